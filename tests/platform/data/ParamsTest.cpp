// Parameters: names found in SQL text, values kept by name, typed values.
#include "Params.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

TEST(Params, NamesFoundInSqlText)
{
    struct Case {
        const char* sql;
        QStringList names;
    };
    // A name is listed once, in the order and spelling first met, without regard to case: :X and
    // :x give a single X. Colons inside single or double quotes are skipped, and a doubled quote
    // does not end the text, so :NO in 'it''s :NO' is not a parameter. Neither is a double colon
    // or a colon followed by a blank.
    const Case cases[] = {
        {"SELECT * FROM NM_VEMDO", {}},
        {"SELECT * FROM IC_CUENT WHERE COD_EMPR = :CODEMPR", {"CODEMPR"}},
        {"SELECT MAN_CLAV FROM NM_PILGO WHERE COD_EMPR = :PSMCODEMPR AND COD_CONT = :PSMCODCONT", {"PSMCODEMPR", "PSMCODCONT"}},
        {"WHERE (COD_EMPR = :P_COD_EMPR)", {"P_COD_EMPR"}},
        {"WHERE A = :X AND B = :x AND C = :Y", {"X", "Y"}},
        {"WHERE NOM = ':NOPARAM' AND D = :SI", {"SI"}},
        {"WHERE NOM = 'it''s :NO' AND D = :SI", {"SI"}},
        {"SELECT \"a:b\", x::int FROM t WHERE y = :P1", {"P1"}},
        {"WHERE HORA = '10:30' AND A = :A", {"A"}},
        {"WHERE A = : B", {}},
        {" SELECT NOM_NIVE \n FROM GN_NIVEL \n WHERE COD_EMPR = :P_COD_EMPR \n   AND COD_ARBO = :P_COD_ARBO \n", {"P_COD_EMPR", "P_COD_ARBO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(ParseParamNames(QString::fromUtf8(c.sql)), c.names);
    }
}

TEST(Params, NewNamesKeepTheValuesOfThoseThatSurvive)
{
    TParams params;
    params.SetNames({"P_COD_EMPR", "P_COD_NIVE"});
    params.ParamByName(QStringLiteral("p_cod_empr"))->SetAsSmallInt(3);
    params.ParamByName(QStringLiteral("P_COD_NIVE"))->SetAsInteger(9);
    TParam* kept = params.ParamByName(QStringLiteral("P_COD_EMPR"));
    // P_COD_EMPR moves from place 0 to place 1 and keeps its value 3 and its type, because names
    // are matched and not positions. P_COD_UNES starts as null, and P_COD_NIVE is dropped together
    // with its 9.
    params.SetNames({"P_COD_UNES", "P_COD_EMPR"});
    EXPECT_EQ(params.Items(1), kept); // the same object: a reference to it stays good
    ASSERT_EQ(params.Count(), 2);
    EXPECT_EQ(params.Items(0)->Name(), QStringLiteral("P_COD_UNES"));
    EXPECT_TRUE(params.Items(0)->IsNull());
    EXPECT_EQ(params.Items(1)->Value(), QVariant(3));
    EXPECT_EQ(params.Items(1)->DataType(), ftSmallint);
    EXPECT_EQ(params.FindParam(QStringLiteral("P_COD_NIVE")), nullptr);
    try {
        params.ParamByName(QStringLiteral("P_COD_NIVE"));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Parameter 'P_COD_NIVE' not found"));
    }
}

TEST(Params, PositionalValues)
{
    TParams params;
    params.CreateParam(ftSmallint, QStringLiteral("PSMCODEMPR"));
    params.CreateParam(ftSmallint, QStringLiteral("PSMCODCONT"));
    params.AssignValues({3, 0});
    EXPECT_EQ(params.Items(0)->AsInteger(), 3);
    EXPECT_EQ(params.Items(1)->AsInteger(), 0);
    // Values go in by position, so a third one for two parameters has no place and is refused
    // rather than ignored.
    EXPECT_THROW(params.AssignValues({1, 2, 3}), EDatabaseError);
}

TEST(Params, ValuesAreSentInTheDeclaredType)
{
    TParams params;
    TParam* p = params.CreateParam(ftSmallint, QStringLiteral("CODEMPR"));
    // SetValue keeps what it is given; conversion waits for TypedValue and follows the type set at
    // that time. So doce is accepted here, fails as ftSmallint, and goes through as ftString
    // without being set again.
    p->SetValue(QStringLiteral(" 12"));
    EXPECT_EQ(p->TypedValue(), QVariant(12));
    p->SetValue(QStringLiteral("doce"));
    EXPECT_THROW(p->TypedValue(), EConvertError);
    p->SetDataType(ftString);
    EXPECT_EQ(p->TypedValue(), QVariant(QStringLiteral("doce")));
    p->SetDataType(ftFloat);
    p->SetValue(QStringLiteral("2,5"));
    EXPECT_EQ(p->TypedValue(), QVariant(2.5));
    p->Clear();
    // Null stays null whatever the declared type, so an emptied ftFloat parameter is not sent as
    // 0.
    EXPECT_TRUE(p->TypedValue().isNull());
}
