#pragma once
// The syntax tree of a form description, built from its tokens. Knows nothing
// of components: the reader (Descriptions.cpp) creates and sets them from it.

#include "DescriptionLexer.h"

#include <QStringList>

#include <vector>

namespace zdfm {

struct Property;

// A token, or a set, list or collection.
struct Value : Token {
    QStringList set;
    std::vector<Value> list;
    std::vector<std::vector<Property>> items;
};

struct Property {
    QString path;
    Value value;
    int line = 0;
};

struct Node {
    QString keyword; // "object", "inherited" or "inline", lower case
    QString name;
    QString className;
    int line = 0;
    std::vector<Property> properties;
    std::vector<Node> children;
};

// How deep objects, lists and collections may nest inside one another: far
// beyond any form, and far below what the stack holds.
inline constexpr int kMaxDepth = 200;

// The root object of a description; errors are EReadError "file(line): ...".
Node Parse(const QString& text, const QString& file);

} // namespace zdfm
