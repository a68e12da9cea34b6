/*
 * Builds the syntax tree by recursive descent with one token of lookahead. The constructor reads
 * the first token; after that a parsing method starts with FToken on its first token and leaves it
 * on the first one past what it read. Object and ParseValue call themselves, the latter also
 * through PropertyLine for collection items, and a Level in each bounds the recursion. A mismatch
 * throws through Fail, so a caller gets a whole tree or none.
 */
#include "DescriptionParser.h"

namespace zdfm {

namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

class Parser {
public:
    Parser(const QString& text, const QString& file) : FLexer(text, file), FFile(file) { Advance(); }

    Node Root()
    {
        Node node = Object();
        if (FToken.kind != Kind::End)
            Error(QStringLiteral("end of file"));
        return node;
    }

private:
    void Advance() { FToken = FLexer.Next(); }
    bool IsSymbol(char c) const { return FToken.kind == Kind::Symbol && FToken.text == QLatin1Char(c); }
    bool IsWord(const char* word) const
    {
        return FToken.kind == Kind::Ident && SameName(FToken.text, QLatin1String(word));
    }
    bool IsObjectStart() const { return IsWord("object") || IsWord("inherited") || IsWord("inline"); }

    [[noreturn]] void Error(const QString& expected) const
    {
        const QString found = FToken.kind == Kind::End      ? QStringLiteral("end of file")
                              : FToken.kind == Kind::String ? QStringLiteral("string")
                                                            : QStringLiteral("'%1'").arg(FToken.text);
        Fail(FFile, FToken.line, QStringLiteral("%1 expected but %2 found").arg(expected, found));
    }

    void Expect(char c)
    {
        if (!IsSymbol(c))
            Error(QStringLiteral("'%1'").arg(QLatin1Char(c)));
        Advance();
    }

    QString Name()
    {
        // The lexer lets dots into an identifier for property paths; component and class names may
        // not have them.
        if (FToken.kind != Kind::Ident || FToken.text.contains(QLatin1Char('.')))
            Error(QStringLiteral("Identifier"));
        QString name = FToken.text;
        Advance();
        return name;
    }

    // Counts one level of nesting while it lives.
    class Level {
    public:
        explicit Level(Parser& parser) : FParser(parser)
        {
            // Objects and values share the count: a number property of the root stands at level 2.
            // Level 200 passes and 201 fails. A throw here skips the destructor and leaves FDepth
            // raised, but the exception ends the parse anyway.
            if (++FParser.FDepth > kMaxDepth)
                Fail(FParser.FFile, FParser.FToken.line,
                     QStringLiteral("La descripción anida más de %1 niveles de objetos o valores").arg(kMaxDepth));
        }
        ~Level() { --FParser.FDepth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Parser& FParser;
    };

    Node Object()
    {
        const Level level(*this);
        Node node;
        node.line = FToken.line;
        if (!IsObjectStart())
            Error(QStringLiteral("'object'"));
        node.keyword = FToken.text.toLower();
        Advance();
        node.className = Name();
        // The first identifier is the name only when a colon follows: Button1: TButton gives both,
        // a lone TButton gives a class and an empty name.
        if (IsSymbol(':')) {
            Advance();
            node.name = node.className;
            node.className = Name();
        }
        for (;;) {
            // The keywords are identifiers too, so they are tested before the branch that takes an
            // identifier as a property.
            if (IsWord("end")) {
                Advance();
                return node;
            }
            if (IsObjectStart())
                node.children.push_back(Object());
            else if (FToken.kind == Kind::Ident)
                node.properties.push_back(PropertyLine());
            else
                Error(QStringLiteral("'end'"));
        }
    }

    Property PropertyLine()
    {
        Property property;
        property.line = FToken.line;
        property.path = FToken.text;
        Advance();
        Expect('=');
        property.value = ParseValue();
        return property;
    }

    Value ParseValue()
    {
        const Level level(*this);
        Value value;
        // Copies the token part, so a plain value is complete once its token is passed; the
        // bracketed forms below replace the kind.
        static_cast<Token&>(value) = FToken;
        switch (FToken.kind) {
        case Kind::Integer:
            value.text = QString::number(FToken.integer); // lists keep "$FF" as "255"
            [[fallthrough]];
        case Kind::Float:
        case Kind::Ident:
        case Kind::Binary:
            Advance();
            return value;
        case Kind::String:
            Advance();
            // Joins parts written over several lines: 'ab' + 'cd' becomes abcd.
            while (IsSymbol('+')) {
                Advance();
                if (FToken.kind != Kind::String)
                    Error(QStringLiteral("String"));
                value.text += FToken.text;
                Advance();
            }
            return value;
        default:
            break;
        }
        if (IsSymbol('[')) {
            value.kind = Kind::Set;
            Advance();
            // Leaves at the first element with no comma after it. A comma before the closing
            // bracket is accepted, as in [a, b,].
            while (!IsSymbol(']')) {
                if (FToken.kind != Kind::Ident && FToken.kind != Kind::Integer)
                    Error(QStringLiteral("']'"));
                value.set << FToken.text;
                Advance();
                if (!IsSymbol(','))
                    break;
                Advance();
            }
            Expect(']');
        } else if (IsSymbol('(')) {
            value.kind = Kind::List;
            Advance();
            while (!IsSymbol(')')) {
                // Symbols are refused, so a list cannot hold a set, a collection or another list.
                if (FToken.kind == Kind::End || FToken.kind == Kind::Symbol)
                    Error(QStringLiteral("')'"));
                value.list.push_back(ParseValue());
            }
            Advance();
        } else if (IsSymbol('<')) {
            value.kind = Kind::Collection;
            Advance();
            while (!IsSymbol('>')) {
                if (!IsWord("item"))
                    Error(QStringLiteral("'item'"));
                Advance();
                std::vector<Property> item;
                while (!IsWord("end")) {
                    // Also stops at the end of the text, which is not an identifier, so an
                    // unclosed item cannot loop.
                    if (FToken.kind != Kind::Ident)
                        Error(QStringLiteral("'end'"));
                    item.push_back(PropertyLine());
                }
                Advance();
                value.items.push_back(std::move(item));
            }
            Advance();
        } else {
            Error(QStringLiteral("Property value"));
        }
        return value;
    }

    Lexer FLexer;
    QString FFile;
    Token FToken;
    int FDepth = 0;
};

} // namespace

Node Parse(const QString& text, const QString& file) { return Parser(text, file).Root(); }

} // namespace zdfm
