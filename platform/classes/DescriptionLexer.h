#pragma once
// The tokens of a form description, read one at a time. Knows nothing of
// components: the parser (DescriptionParser.h) builds on it, and the reader
// (Descriptions.cpp) applies what the parser builds.

#include <QByteArray>
#include <QString>

namespace zdfm {

enum class Kind { End, Ident, Integer, Float, String, Binary, Symbol, Set, List, Collection };

struct Token {
    Kind kind = Kind::End;
    QString text; // as written; for a string its value
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;
    int line = 0;
};

// Raises EReadError "file(line): message".
[[noreturn]] void Fail(const QString& file, int line, const QString& message);

// Each token costs time in its own length only, so a description reads in
// time linear in its size.
class Lexer {
public:
    // Refuses a text that is not valid UTF-16 (a lone surrogate).
    Lexer(const QString& text, const QString& file);

    // The next token; Kind::End at the end of the text (and after it).
    Token Next();

private:
    void Number(Token& token, bool real);
    void Unquote(Token& token);
    void Unhex(Token& token);

    QString FText;
    QString FFile;
    qsizetype FPos = 0;
    int FLine = 1;
};

} // namespace zdfm
