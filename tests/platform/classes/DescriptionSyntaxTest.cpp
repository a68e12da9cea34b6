// The lexer and parser of descriptions on their own: no component is made.
#include "DescriptionParser.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

using namespace zdfm;

namespace {

// Every token of the text as "kind:value@line", the value as the reader sees it.
QStringList Tokens(const QString& text)
{
    // Indexed by int(t.kind), so the order here must follow the order of the Kind enumerators; a
    // kind inserted in the middle would shift the names.
    static const char* const names[] = {"end", "ident", "int", "float", "string", "binary", "symbol"};
    Lexer lexer(text, QStringLiteral("T.dfm"));
    QStringList out;
    // The end token is added to the list before returning, so each expected list closes with
    // "end:" and the line on which the text ran out.
    for (Token t = lexer.Next();; t = lexer.Next()) {
        QString value = t.text;
        if (t.kind == Kind::Integer)
            value = QString::number(t.integer);
        else if (t.kind == Kind::Float)
            value = QString::number(t.real);
        else if (t.kind == Kind::Binary)
            value = QString::fromLatin1(t.bytes.toHex());
        out << QStringLiteral("%1:%2@%3").arg(QLatin1String(names[int(t.kind)]), value).arg(t.line);
        if (t.kind == Kind::End)
            return out;
    }
}

// Gives the message of the EReadError that f throws, or "no error" when it returns normally, so a
// missing error shows up as a plain string mismatch. Exceptions of other types pass through and
// fail the test.
QString ErrorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EReadError& e) {
        return e.Message();
    }
    return QStringLiteral("no error");
}

// All openings come first and then all closings: depth 2 gives open open close close, one object
// inside the other.
QString Nested(const QString& open, const QString& close, int depth)
{
    return open.repeated(depth) + close.repeated(depth);
}

} // namespace

TEST(DescriptionLexer, ReadsEveryKindOfToken)
{
    struct Case {
        const char* text;
        QStringList tokens;
    };
    // A token carries the line it starts on: the binary value that spans two lines is @1, while
    // the end after it is @2. Quoted pieces and # codes that touch form one string, but a space
    // splits them, so #$41 becomes a second token "A". The + stays a symbol here; joining across
    // it is the parser's work.
    const Case cases[] = {
        {"Font.Size = -8", {"ident:Font.Size@1", "symbol:=@1", "int:-8@1", "end:@1"}},
        {"$FF $7fffffff -5000000000", {"int:255@1", "int:2147483647@1", "int:-5000000000@1", "end:@1"}},
        {"1.5E2 0.25", {"float:150@1", "float:0.25@1", "end:@1"}},
        {"'It''s'#13#10'ok' #$41", {"string:It's\r\nok@1", "string:A@1", "end:@1"}},
        {"'ma'#241'ana' + ''", {"string:mañana@1", "symbol:+@1", "string:@1", "end:@1"}},
        {"{ 0A0b\n  FF }", {"binary:0a0bff@1", "end:@2"}},
        {"[a, b] ( ) < > :", {"symbol:[@1", "ident:a@1", "symbol:,@1", "ident:b@1", "symbol:]@1", "symbol:(@1",
                               "symbol:)@1", "symbol:<@1", "symbol:>@1", "symbol::@1", "end:@1"}},
        {"object\n\n  Año: TFrm\r\nend", {"ident:object@1", "ident:Año@3", "symbol::@3", "ident:TFrm@3", "ident:end@4", "end:@4"}},
        {"", {"end:@1"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tokens(QString::fromUtf8(c.text)), c.tokens) << c.text;
}

TEST(DescriptionLexer, RefusesMalformedTokensNamingTheLine)
{
    // The messages pin how far the lexer reads before giving up: 12abc is reported as '12a', up to
    // the first wrong character. Code 70000 does not fit a 16-bit QChar, and 0A0 has an odd number
    // of hex digits, so its last byte is incomplete.
    const std::pair<const char*, const char*> cases[] = {
        {"a =\n'abc", "T.dfm(2): Unterminated string"},
        {"a = 1 // x", "T.dfm(1): Invalid character '/'"},
        {"\n12abc", "T.dfm(2): Invalid number '12a'"},
        {"#70000", "T.dfm(1): Invalid character code"},
        {"{ 0A0 }", "T.dfm(1): Invalid binary value"},
        {"{ 0G }", "T.dfm(1): Invalid binary value"},
    };
    // The init-capture text = text copies the pointer into the lambda, because before C++20 a
    // structured binding cannot be captured directly.
    for (const auto& [text, message] : cases)
        EXPECT_EQ(ErrorOf([text = text] { Tokens(QString::fromUtf8(text)); }), QString::fromUtf8(message)) << text;

    // A lone surrogate is refused before any token is read.
    const QString broken = QStringLiteral("a\nb ") + QChar(0xD800) + QStringLiteral(" c");
    // Constructing the lexer is enough to get the error, with no call to Next. The surrogate is
    // added as a QChar since it cannot be written as valid UTF-8 in the literal.
    EXPECT_EQ(ErrorOf([&] { Lexer(broken, QStringLiteral("T.dfm")); }), QStringLiteral("T.dfm(2): Invalid character '") + QChar(0xD800) + u'\'');
}

TEST(DescriptionParser, BuildsTheTreeOfObjectsAndValues)
{
    const Node root = Parse(QStringLiteral(R"(inherited Frm: TFrm
  Caption = 'a' +
    'b'
  Options = [opA, 2]
  Items.Strings = ('x' $10 y)
  Columns = <
    item
      Width = 3
    end>
  object Panel1: TPanel
    inline Sub: TSub
    end
  end
  object TNoName
  end
end)"),
                            QStringLiteral("T.dfm"));
    EXPECT_EQ(root.keyword, QStringLiteral("inherited"));
    EXPECT_EQ(root.name, QStringLiteral("Frm"));
    EXPECT_EQ(root.className, QStringLiteral("TFrm"));
    ASSERT_EQ(root.properties.size(), 4u);
    EXPECT_EQ(root.properties[0].path, QStringLiteral("Caption"));
    // The parser joins 'a' + 'b' into one value even though the second piece is on the next line.
    EXPECT_EQ(root.properties[0].value.text, QStringLiteral("ab"));
    EXPECT_EQ(root.properties[1].value.kind, Kind::Set);
    // Set elements are kept as text, the number 2 included.
    EXPECT_EQ(root.properties[1].value.set, (QStringList{"opA", "2"}));
    const Value& list = root.properties[2].value;
    EXPECT_EQ(root.properties[2].line, 5);
    ASSERT_EQ(list.kind, Kind::List);
    ASSERT_EQ(list.list.size(), 3u);
    EXPECT_EQ(list.list[1].text, QStringLiteral("16")); // lists keep hex as decimal text
    EXPECT_EQ(list.list[2].kind, Kind::Ident);
    const Value& columns = root.properties[3].value;
    ASSERT_EQ(columns.kind, Kind::Collection);
    ASSERT_EQ(columns.items.size(), 1u);
    // The first index picks the item of the collection, the second a property within that item.
    EXPECT_EQ(columns.items[0][0].path, QStringLiteral("Width"));
    EXPECT_EQ(columns.items[0][0].line, 8);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].name, QStringLiteral("Panel1"));
    EXPECT_EQ(root.children[0].line, 10);
    ASSERT_EQ(root.children[0].children.size(), 1u);
    EXPECT_EQ(root.children[0].children[0].keyword, QStringLiteral("inline"));
    // An object may leave out its name; the single identifier is then taken as the class.
    EXPECT_EQ(root.children[1].name, QString());
    EXPECT_EQ(root.children[1].className, QStringLiteral("TNoName"));
}

TEST(DescriptionParser, RefusesWhatIsNotADescription)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Frm: TFrm\nend", "T.dfm(1): 'object' expected but 'Frm' found"},
        {"object Frm: TFrm\n  Tag = 1\n", "T.dfm(3): 'end' expected but end of file found"},
        {"object Frm: TFrm\n  Tag 1\nend", "T.dfm(2): '=' expected but '1' found"},
        {"object Frm: TFrm\n  Tag = )\nend", "T.dfm(2): Property value expected but ')' found"},
        {"object Frm: TFrm\n  A = 'x' + 1\nend", "T.dfm(2): String expected but '1' found"},
        {"object Frm: TFrm\n  A = [a b]\nend", "T.dfm(2): ']' expected but 'b' found"},
        {"object Frm: TFrm\n  A = ('x' ('y'))\nend", "T.dfm(2): ')' expected but '(' found"},
        {"object Frm: TFrm\n  A = <x>\nend", "T.dfm(2): 'item' expected but 'x' found"},
        {"object Frm.X: TFrm\nend", "T.dfm(1): Identifier expected but 'Frm.X' found"},
        {"object Frm: TFrm\nend\nend", "T.dfm(3): end of file expected but 'end' found"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(ErrorOf([text = text] { Parse(QString::fromUtf8(text), QStringLiteral("T.dfm")); }),
                  QString::fromUtf8(message))
            << text;
}

// Nesting deep enough to overflow the stack is refused with a message, in
// objects and in collections; the limit itself still reads.
TEST(DescriptionParser, LimitsHowDeepDescriptionsNest)
{
    const QString tooDeep =
        QStringLiteral("La descripción anida más de %1 niveles de objetos o valores").arg(kMaxDepth);
    const QString objects = Nested(QStringLiteral("object A: TA\n"), QStringLiteral("end\n"), 50000);
    // Each object opens on a line of its own, so the first one over the limit is on line kMaxDepth
    // + 1.
    EXPECT_EQ(ErrorOf([&] { Parse(objects, QStringLiteral("T.dfm")); }),
              QStringLiteral("T.dfm(%1): %2").arg(kMaxDepth + 1).arg(tooDeep));
    QString items = QStringLiteral("object A: TA\n  C = ");
    for (int i = 0; i < 50000; ++i)
        items += QStringLiteral("< item C = ");
    EXPECT_EQ(ErrorOf([&] { Parse(items, QStringLiteral("T.dfm")); }), QStringLiteral("T.dfm(2): %1").arg(tooDeep));

    const Node deepest = Parse(Nested(QStringLiteral("object A: TA\n"), QStringLiteral("end\n"), kMaxDepth), QStringLiteral("T.dfm"));
    // The root counts as level 1, and each step down to the first child adds one, so a chain of
    // kMaxDepth objects gives exactly kMaxDepth.
    int depth = 1;
    for (const Node* n = &deepest; !n->children.empty(); n = &n->children.front())
        ++depth;
    EXPECT_EQ(depth, kMaxDepth);
}
