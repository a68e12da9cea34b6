/*
 * Runs AgregarCondicion over a table of texts and compares each result whole, so line breaks,
 * letter case and the dropped semicolon count too. All the texts get the same condition, COD_EMPR
 * = :P. Where a text has a WHERE at its top level, the condition goes in front of the old one;
 * otherwise a new WHERE line is put before GROUP BY or ORDER BY, or at the end.
 */
#include "SqlCondicion.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* texto;
    const char* esperado;
};

TEST(AgregarCondicion, JoinsTheTopLevelWhereOrStartsOneBeforeTheClausesThatFollowIt)
{
    const QString c = QStringLiteral("COD_EMPR = :P");
    // The parentheses matter with OR: A = 1 OR B = 2 becomes COD_EMPR = :P AND (A = 1 OR B = 2).
    // Without them AND would bind first, and rows with B = 2 would pass whatever their COD_EMPR.
    const Caso casos[] = {
        {"SELECT * FROM NM_VEMDO", "SELECT * FROM NM_VEMDO\nWHERE COD_EMPR = :P\n"},
        {"SELECT * FROM NM_VEMDO\n", "SELECT * FROM NM_VEMDO\nWHERE COD_EMPR = :P\n"},
        {"SELECT * FROM NM_VEMDO;", "SELECT * FROM NM_VEMDO\nWHERE COD_EMPR = :P\n"},
        {"SELECT * FROM T WHERE A = 1 OR B = 2", "SELECT * FROM T WHERE COD_EMPR = :P AND (A = 1 OR B = 2)\n"},
        {"select * from T where A = 1 order by A", "select * from T where COD_EMPR = :P AND (A = 1)\norder by A\n"},
        {"SELECT * FROM T ORDER BY A", "SELECT * FROM T\nWHERE COD_EMPR = :P\nORDER BY A\n"},
        {"SELECT A, COUNT(*) FROM T GROUP BY A HAVING COUNT(*) > 1",
         "SELECT A, COUNT(*) FROM T\nWHERE COD_EMPR = :P\nGROUP BY A HAVING COUNT(*) > 1\n"},
        // Words inside quotes, comments and sub-queries are no keywords.
        {"SELECT * FROM T WHERE N = 'x where y order by z'", "SELECT * FROM T WHERE COD_EMPR = :P AND (N = 'x where y order by z')\n"},
        {"SELECT * FROM T WHERE N = 'it''s' ORDER BY N", "SELECT * FROM T WHERE COD_EMPR = :P AND (N = 'it''s')\nORDER BY N\n"},
        {"SELECT * FROM T WHERE A IN (SELECT A FROM U WHERE B = 1 ORDER BY A)",
         "SELECT * FROM T WHERE COD_EMPR = :P AND (A IN (SELECT A FROM U WHERE B = 1 ORDER BY A))\n"},
        {"SELECT * FROM (SELECT * FROM U WHERE X = 1) V", "SELECT * FROM (SELECT * FROM U WHERE X = 1) V\nWHERE COD_EMPR = :P\n"},
        {"SELECT * FROM T -- where\n", "SELECT * FROM T -- where\nWHERE COD_EMPR = :P\n"},
        {"SELECT \"ORDER\" FROM T", "SELECT \"ORDER\" FROM T\nWHERE COD_EMPR = :P\n"},
        {"SELECT ORDERS FROM T", "SELECT ORDERS FROM T\nWHERE COD_EMPR = :P\n"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(AgregarCondicion(QString::fromUtf8(caso.texto), c).toStdString(), std::string(caso.esperado))
            << caso.texto;
}

} // namespace
