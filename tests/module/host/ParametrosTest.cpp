/*
 * Checks how ProcesarParametros takes a parameter text apart. The function gives two results: the
 * items go into the global list gSlParams, and the filter, the last item beginning with AND in any
 * case, replaces the text passed in. A table of cases runs through one parameterised test, and two
 * plain tests cover repeated calls and a very long text. The global list is shared by all of them,
 * so each test parses before it looks at the list.
 */
#include "CNmVemdo.h"
#include "Globales.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nombre;
    QString texto;
    QStringList items;
    QString filtro;
};

// GoogleTest finds this by the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class ProcesarParametrosTest : public ::testing::TestWithParam<Caso> {};

TEST_P(ProcesarParametrosTest, SplitsTheItemsAndKeepsTheLastFilter)
{
    const Caso& c = GetParam();
    // An old item is put in first, so a parse that added to the list instead of replacing it would
    // fail.
    gSlParams = QStringList{QStringLiteral("de antes")};
    // A copy, because the function writes the filter over its argument and the parameter is const.
    QString texto = c.texto;
    ProcesarParametros(texto);
    EXPECT_EQ(gSlParams, c.items);
    EXPECT_EQ(texto, c.filtro);
}

const QString kTab = QStringLiteral("\t");

// Tests are named by index because GoogleTest accepts no blanks in names. Any number of leading
// blanks makes a single empty first item, while several blanks between items make none.
INSTANTIATE_TEST_SUITE_P(
    Casos, ProcesarParametrosTest,
    ::testing::Values(
        Caso{"quoted item among plain ones", R"(a b "c d" e)", {"a", "b", "c d", "e"}, ""},
        Caso{"one leading blank", " a b", {"", "a", "b"}, ""},
        Caso{"several leading blanks", "   a", {"", "a"}, ""},
        Caso{"several blanks between items", "a    b", {"a", "b"}, ""},
        Caso{"quoted item followed by text", R"("c d"e)", {"c d", "e"}, ""},
        Caso{"two quoted items without a blank", R"("a b""c")", {"a b", "c"}, ""},
        Caso{"empty quotes", R"("")", {""}, ""},
        Caso{"blanks inside the quotes", R"(" c d " x)", {"c d", "x"}, ""},
        Caso{"opening quote without a closing one", R"("a b c)", {"", "a", "b", "c"}, ""},
        Caso{"quoted filter comes through whole", R"(x "AND COD_EMPR = 1")", {"x", "AND COD_EMPR = 1"},
             "AND COD_EMPR = 1"},
        Caso{"unquoted filter is cut at its blanks", "AND COD_EMPR = 1", {"AND", "COD_EMPR", "=", "1"}, "AND"},
        Caso{"filter in small letters keeps its letters", R"("and cod = 2")", {"and cod = 2"}, "and cod = 2"},
        Caso{"a longer word starting with AND counts", "ANDREA x", {"ANDREA", "x"}, "ANDREA"},
        Caso{"the later of two filters wins", R"("AND a=1" x "aNd b=2")", {"AND a=1", "x", "aNd b=2"}, "aNd b=2"},
        Caso{"no filter", "uno dos", {"uno", "dos"}, ""},
        Caso{"a tab does not end an item", "a" + kTab + "b c", {"a" + kTab + "b", "c"}, ""},
        Caso{"control characters at the ends are trimmed", kTab + "a b" + kTab, {"a", "b"}, ""},
        // A double quote after the start of an item is dropped from it.
        Caso{"quote inside an item", R"(ab"c d)", {"abc", "d"}, ""},
        Caso{"quote at the end of an item", R"(ab" d)", {"ab", "d"}, ""},
        Caso{"quote ending the string", R"(ab")", {"ab"}, ""}),
    [](const ::testing::TestParamInfo<Caso>& info) { return "caso" + std::to_string(info.index); });

TEST(ProcesarParametros, MakesANewListOnEveryParse)
{
    QString texto = QStringLiteral("a b");
    ProcesarParametros(texto);
    texto = QStringLiteral("c");
    // Only c may remain; a list that grew would hold a, b and c.
    ProcesarParametros(texto);
    EXPECT_EQ(gSlParams, QStringList{QStringLiteral("c")});
}

TEST(ProcesarParametros, TextsLongerThanTheOldLimitFollowTheSameRules)
{
    // 20000 times three characters plus the quoted filter's seven make 60007, well above 32767.
    // The items are the 20000 xy and the filter, 20001 in all.
    QString texto = QString(QStringLiteral("xy ")).repeated(20000) + QStringLiteral("\"AND z\"");
    ASSERT_GT(texto.size(), 32767);
    ProcesarParametros(texto);
    ASSERT_EQ(gSlParams.size(), 20001);
    EXPECT_EQ(gSlParams.first(), QStringLiteral("xy"));
    EXPECT_EQ(texto, QStringLiteral("AND z"));
}

} // namespace
