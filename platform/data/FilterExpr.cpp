/*
 * Turns a filter text into a tree once and then tests rows against that tree. Tokenize cuts the
 * text into tokens, Parser builds nodes from them by recursive descent, and Eval walks the nodes
 * for each row. Field names are resolved to indexes during parsing, so a row must list its values
 * in field order, and the text must be parsed again when that order changes. Syntax errors and
 * unknown fields raise while parsing, before a row is tested.
 */
#include "FilterExpr.h"

#include "DataSet.h"
#include "FieldTypes.h"
#include "SysUtils.h"

#include <QList>

// The kind decides which members count: Or, And and Compare use both sides, Not and IsNull only
// left, Field the index, Constant the value. op is filled for Compare alone.
struct TFilterExpression::Node {
    enum Kind { Or, And, Not, Compare, IsNull, Field, Constant } kind;
    QString op;
    std::unique_ptr<Node> left, right;
    int field = -1;
    QVariant constant;
};

namespace {
using Node = TFilterExpression::Node;

struct Token {
    enum Kind { End, Name, Number, String, Op, LParen, RParen } kind;
    QString text;
};

QList<Token> Tokenize(const QString& s)
{
    QList<Token> tokens;
    qsizetype i = 0;
    const qsizetype n = s.size();
    auto bad = [&] { throw EDatabaseError(QStringLiteral("El filtro '%1' no es válido").arg(s)); };
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == u'(') {
            tokens.append({Token::LParen, QStringLiteral("(")});
            ++i;
        } else if (c == u')') {
            tokens.append({Token::RParen, QStringLiteral(")")});
            ++i;
        } else if (c == u'\'') {
            QString text;
            for (++i;; ++i) {
                // An unclosed string ends here; bad() raises, so the reads below stay inside the
                // text.
                if (i >= n)
                    bad();
                if (s[i] == u'\'') {
                    // Two quotes in a row stand for one inside a string: 'it''s' gives it's.
                    if (i + 1 < n && s[i + 1] == u'\'') {
                        text += u'\'';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += s[i];
            }
            tokens.append({Token::String, text});
        } else if (c == u'[') {
            // Brackets allow names with blanks, such as [Unit Price]; the text between them is
            // taken unchanged.
            const qsizetype end = s.indexOf(u']', i);
            if (end < 0)
                bad();
            tokens.append({Token::Name, s.mid(i + 1, end - i - 1)});
            i = end + 1;
        } else if (c.isDigit() || ((c == u'-' || c == u'.') && i + 1 < n && s[i + 1].isDigit())) {
            // A minus belongs to the number, as there is no arithmetic. Points are not counted
            // here: "1.2.3" becomes one token, which ParseOperand then refuses.
            qsizetype j = i + 1;
            while (j < n && (s[j].isDigit() || s[j] == u'.'))
                ++j;
            tokens.append({Token::Number, s.mid(i, j - i)});
            i = j;
        } else if (c.isLetter() || c == u'_') {
            qsizetype j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_'))
                ++j;
            tokens.append({Token::Name, s.mid(i, j - i)});
            i = j;
        } else if (QStringLiteral("=<>!").contains(c)) {
            QString op(c);
            if (i + 1 < n && (s[i + 1] == u'=' || (c == u'<' && s[i + 1] == u'>')))
                op += s[i + 1];
            if (op == QStringLiteral("!"))
                bad();
            // Both spellings of "not equal" become "<>", so Eval has only one to test.
            tokens.append({Token::Op, op == QStringLiteral("!=") ? QStringLiteral("<>") : op});
            i += op.size();
        } else {
            bad();
        }
    }
    // The closing End token lets Peek look ahead without a bounds check. Where Take can consume
    // it, the parser raises at once and never reads past it.
    tokens.append({Token::End, QString()});
    return tokens;
}

class Parser {
public:
    Parser(const QString& text, const TDataSet& dataSet) : FText(text), FDataSet(dataSet), FTokens(Tokenize(text)) {}

    std::unique_ptr<Node> Parse()
    {
        auto node = ParseOr();
        // Tokens left after a complete condition make the filter invalid, as in "A = 1 B". An
        // empty text raises as well, because ParseOperand meets End.
        if (Peek().kind != Token::End)
            Bad();
        return node;
    }

private:
    [[noreturn]] void Bad() const { throw EDatabaseError(QStringLiteral("El filtro '%1' no es válido").arg(FText)); }
    const Token& Peek() const { return FTokens[FPos]; }
    Token Take() { return FTokens[FPos++]; }
    bool IsWord(const char* word) const
    {
        return Peek().kind == Token::Name && Peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    static std::unique_ptr<Node> Make(Node::Kind kind, std::unique_ptr<Node> l = {}, std::unique_ptr<Node> r = {})
    {
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->left = std::move(l);
        node->right = std::move(r);
        return node;
    }

    // One method per level sets the precedence: OR binds loosest, then AND, then NOT. "A = 1 OR B
    // = 2 AND C = 3" groups as A = 1 OR (B = 2 AND C = 3). Equal operators group from the left.
    std::unique_ptr<Node> ParseOr()
    {
        auto node = ParseAnd();
        while (IsWord("OR")) {
            Take();
            node = Make(Node::Or, std::move(node), ParseAnd());
        }
        return node;
    }
    std::unique_ptr<Node> ParseAnd()
    {
        auto node = ParseNot();
        while (IsWord("AND")) {
            Take();
            node = Make(Node::And, std::move(node), ParseNot());
        }
        return node;
    }
    std::unique_ptr<Node> ParseNot()
    {
        if (IsWord("NOT")) {
            Take();
            // Calls itself, so NOT can be repeated, and takes just one condition: in "NOT A = 1
            // AND B = 2" it covers only A = 1.
            return Make(Node::Not, ParseNot());
        }
        return ParsePrimary();
    }
    std::unique_ptr<Node> ParsePrimary()
    {
        if (Peek().kind == Token::LParen) {
            Take();
            // Parentheses enclose whole conditions, not single operands, so "(A) = 1" is refused.
            auto node = ParseOr();
            if (Take().kind != Token::RParen)
                Bad();
            return node;
        }
        auto left = ParseOperand();
        if (IsWord("IS")) {
            Take();
            bool negate = false;
            if (IsWord("NOT")) {
                Take();
                negate = true;
            }
            if (!IsWord("NULL"))
                Bad();
            Take();
            auto node = Make(Node::IsNull, std::move(left));
            // IS NOT NULL has no node kind of its own; it is a Not above an IsNull.
            return negate ? Make(Node::Not, std::move(node)) : std::move(node);
        }
        // A field alone is no condition; it needs an operator or IS.
        if (Peek().kind != Token::Op)
            Bad();
        auto node = Make(Node::Compare, std::move(left));
        node->op = Take().text;
        node->right = ParseOperand();
        return node;
    }
    std::unique_ptr<Node> ParseOperand()
    {
        const Token t = Take();
        auto node = std::make_unique<Node>();
        switch (t.kind) {
        case Token::Name: {
            // Tested before the field lookup. The constant stays a null variant, so "A = NULL" is
            // false for every row; IS NULL is the test for nulls.
            if (t.text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
                node->kind = Node::Constant;
                return node;
            }
            TField* field = FDataSet.FindField(t.text);
            if (!field)
                FieldNotFound(t.text);
            node->kind = Node::Field;
            node->field = field->Index();
            return node;
        }
        case Token::Number: {
            node->kind = Node::Constant;
            double d = 0;
            if (!TextToFloat(t.text, d))
                Bad();
            node->constant = d;
            return node;
        }
        case Token::String:
            node->kind = Node::Constant;
            node->constant = t.text;
            return node;
        default:
            Bad();
        }
    }

    QString FText;
    const TDataSet& FDataSet;
    QList<Token> FTokens;
    int FPos = 0;
};

bool AsNumber(const QVariant& v, double& d)
{
    if (v.typeId() == QMetaType::QString)
        return TextToFloat(v.toString(), d);
    // Dates and bytes are never taken as numbers, which sends CompareValues on to its later cases.
    if (v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QByteArray)
        return false;
    bool ok = false;
    d = v.toDouble(&ok);
    return ok;
}

QVariant ValueOf(const Node& node, const QVariantList& row)
{
    // An index outside the row reads as null, so comparisons with it are false.
    if (node.kind == Node::Field)
        return node.field >= 0 && node.field < row.size() ? row[node.field] : QVariant();
    return node.constant;
}

int CompareValues(const QVariant& a, const QVariant& b)
{
    double x = 0, y = 0;
    // Two texts are compared as text, where "10" comes before "9". With one real number, as in a
    // text field holding "10" against 9, both sides are read as numbers and 10 is greater.
    const bool numeric = (a.typeId() != QMetaType::QString || b.typeId() != QMetaType::QString) && AsNumber(a, x) && AsNumber(b, y);
    if (numeric)
        return x < y ? -1 : (x > y ? 1 : 0);
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime)
        return a.toDateTime() < b.toDateTime() ? -1 : (a.toDateTime() > b.toDateTime() ? 1 : 0);
    // The order here is case-sensitive: 'abc' and 'ABC' differ.
    return QString::compare(a.toString(), b.toString());
}

bool Eval(const Node& node, const QVariantList& row)
{
    switch (node.kind) {
    case Node::Or:
        return Eval(*node.left, row) || Eval(*node.right, row);
    case Node::And:
        return Eval(*node.left, row) && Eval(*node.right, row);
    case Node::Not:
        return !Eval(*node.left, row);
    case Node::IsNull:
        return ValueOf(*node.left, row).isNull();
    case Node::Compare: {
        const QVariant a = ValueOf(*node.left, row);
        const QVariant b = ValueOf(*node.right, row);
        // A null makes any comparison false, "<>" included, but NOT turns that into true: with A
        // null, "A <> 1" is false and "NOT A = 1" is true.
        if (a.isNull() || b.isNull())
            return false;
        const int c = CompareValues(a, b);
        if (node.op == u"=")
            return c == 0;
        if (node.op == u"<>")
            return c != 0;
        if (node.op == u"<")
            return c < 0;
        if (node.op == u"<=")
            return c <= 0;
        if (node.op == u">")
            return c > 0;
        return c >= 0;
    }
    // The parser puts these only below Compare or IsNull, where ValueOf reads them.
    case Node::Field:
    case Node::Constant:
        break;
    }
    return false;
}
} // namespace

TFilterExpression::TFilterExpression(std::unique_ptr<Node> root) : FRoot(std::move(root)) {}
// Defined here because destroying FRoot needs the complete Node type.
TFilterExpression::~TFilterExpression() = default;

std::unique_ptr<TFilterExpression> TFilterExpression::Parse(const QString& text, const TDataSet& dataSet)
{
    // The dataset is used only during parsing; the finished tree keeps indexes and no reference to
    // it.
    Parser parser(text, dataSet);
    return std::unique_ptr<TFilterExpression>(new TFilterExpression(parser.Parse()));
}

bool TFilterExpression::Evaluate(const QVariantList& row) const { return Eval(*FRoot, row); }
