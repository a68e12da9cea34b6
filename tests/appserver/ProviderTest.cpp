// Providers opening data packets, over each database of the table.
#include "ServerFixture.h"

#include <QDateTime>

using namespace ztest;
using zclient::ColumnType;
using zclient::DataPacket;

namespace {

// Searches in order for an exact, case-sensitive name and gives the first match, or -1 when the
// packet has no such column. The tests index rows and columns straight with the result, so a name
// passed here has to be one the packet really carries.
int ColumnIndex(const DataPacket& p, const QString& name)
{
    for (int i = 0; i < p.columns.size(); ++i)
        if (p.columns[i].name == name)
            return i;
    return -1;
}

class ProviderTest : public ServerTest {
protected:
    // A fingerprint of the account table read through plain SQL.
    QString AccountsFingerprint()
    {
        // Row count, smallest name and largest name are enough to notice the writes tried below: a
        // DELETE lowers the first part, and an UPDATE that sets every name to 'X' turns the last
        // two into "X|X". The values are read through db and not through the server under test.
        return QStringLiteral("%1|%2|%3")
            .arg(db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO")))
            .arg(db->Scalar(QStringLiteral("SELECT MIN(NOM_CUEN) FROM NM_VEMDO")).toString())
            .arg(db->Scalar(QStringLiteral("SELECT MAX(NOM_CUEN) FROM NM_VEMDO")).toString());
    }
};

TEST_P(ProviderTest, AccountRecordsCarryTheCatalogsColumnsInTableOrder)
{
    // The statement ends in a line break, which the server has to take as part of an ordinary
    // query.
    const DataPacket p = server->Open(QStringLiteral("DtsPNmVemdo"), QStringLiteral("SELECT * FROM NM_VEMDO\r\n"), {});
    const zserver::TableDef& table = zserver::Table(QStringLiteral("NM_VEMDO"));
    // This must stop the test when it fails, because the loop below indexes thirty columns without
    // asking again. The column name streamed after each check tells which of the thirty went
    // wrong.
    ASSERT_EQ(p.columns.size(), 30);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(p.columns[i].name, table.columns[i].name);
        EXPECT_EQ(p.columns[i].type, table.columns[i].type) << table.columns[i].name.toStdString();
        EXPECT_EQ(p.columns[i].size, table.columns[i].size) << table.columns[i].name.toStdString();
        EXPECT_EQ(p.columns[i].key, table.columns[i].key) << table.columns[i].name.toStdString();
        // Even the key columns are not marked required by this provider, unlike those of GN_EMPRE
        // further down, where the first column is both.
        EXPECT_FALSE(p.columns[i].required);
    }
    // The statement has no WHERE, so one packet has to bring the accounts of all companies
    // together.
    EXPECT_EQ(p.rows.size(), db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO")));
    // Values come in the form of their column's type on every database.
    const QVariantList& row = p.rows.first();
    // typeId looks at the type held, not at what the value could be converted to. A driver that
    // hands over a time as text would pass a toDateTime() check but fails here.
    EXPECT_EQ(row[ColumnIndex(p, "COD_EMPR")].typeId(), QMetaType::Int);
    EXPECT_EQ(row[ColumnIndex(p, "COD_CUEN")].typeId(), QMetaType::QString);
    EXPECT_EQ(row[ColumnIndex(p, "ACT_HORA")].typeId(), QMetaType::QDateTime);
    EXPECT_EQ(row[ColumnIndex(p, "CAS_CONT")].typeId(), QMetaType::Int);
    // Every third-party type is among the demo accounts.
    QSet<QString> types;
    for (const QVariantList& r : p.rows)
        types.insert(r[ColumnIndex(p, "TIP_TERC")].toString());
    for (const char* t : {"O", "E", "C", "M", "B", "N", "A"})
        EXPECT_TRUE(types.contains(QString::fromLatin1(t))) << t;
    const int nit = ColumnIndex(p, "NIT_TERC");
    bool sawNull = false, sawNumber = false;
    // The column is optional, so both forms have to turn up somewhere in the rows: a null that
    // stays null instead of becoming 0, and a number held as a double. The two flags may be set by
    // different rows.
    for (const QVariantList& r : p.rows) {
        sawNull = sawNull || r[nit].isNull();
        sawNumber = sawNumber || r[nit].typeId() == QMetaType::Double;
    }
    EXPECT_TRUE(sawNull && sawNumber);
}

TEST_P(ProviderTest, LowerCaseStatementsAndParametersMatchTheCatalogAndTheText)
{
    const DataPacket p = server->Open(QStringLiteral("DtsPNmParic"),
                                      QStringLiteral("select * from nm_paric where cod_empr = :pcodempr"),
                                      {{QStringLiteral("pcodempr"), 1}});
    ASSERT_EQ(p.columns.size(), 61);
    // The statement was written in lower case, yet the column comes back with the catalog's
    // upper-case name.
    EXPECT_EQ(p.columns[0].name, QStringLiteral("FLU_PRSE"));
    EXPECT_EQ(p.columns[ColumnIndex(p, "IDE_ARBO")].size, 2);
    EXPECT_EQ(p.columns[ColumnIndex(p, "NUM_CONS")].type, ColumnType::Integer);
    ASSERT_EQ(p.rows.size(), 1);
    EXPECT_EQ(p.rows[0][ColumnIndex(p, "FLU_PRSE")], QVariant(QStringLiteral("S")));

    // A parameter name matches its placeholder without regard to case.
    const DataPacket e = server->Open(QStringLiteral("DtsPGnEmpre"),
                                      QStringLiteral("select * from gn_empre where cod_empr = :pCodEmpr"),
                                      {{QStringLiteral("PCODEMPR"), 3}});
    ASSERT_EQ(e.columns.size(), 28);
    ASSERT_EQ(e.rows.size(), 1);
    EXPECT_TRUE(e.columns[0].required && e.columns[0].key);
    // A company without payroll parameters gives an empty packet, not an error.
    EXPECT_TRUE(server->Open(QStringLiteral("DtsPNmParic"), QStringLiteral("select * from nm_paric where cod_empr = :p"),
                             {{QStringLiteral("p"), 2}})
                    .rows.isEmpty());
}

// This provider is given only a parameter, never a statement it will run. The test opens it
// without text, with another table's SELECT, with a company that does not exist and with no
// parameter at all.
TEST_P(ProviderTest, CompanyProviderRunsItsOwnStatementForTheParameter)
{
    const DataPacket p =
        server->Open(QStringLiteral("DtsGnEmpre"), QString(), {{QStringLiteral("PSM_COD_EMPR"), 1}});
    const QStringList names = {"COD_EMPR", "INI_EMPR", "NOM_EMPR", "BMP_REPO", "NIT_EMPR", "PAI_EMPR"};
    ASSERT_EQ(p.columns.size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(p.columns[i].name, names[i]);
    EXPECT_TRUE(p.columns[0].required);
    EXPECT_EQ(p.columns[2].size, 80);
    EXPECT_EQ(p.columns[3].type, ColumnType::Blob);
    EXPECT_FALSE(p.columns[5].required);
    ASSERT_EQ(p.rows.size(), 1);
    EXPECT_EQ(p.rows[0][2].toString(), QStringLiteral("ZELMOR DEMOSTRACIÓN S.A."));
    // "BM" is the signature that opens a Windows bitmap file, so this shows the picture arriving
    // as raw bytes, not as text that was converted on the way.
    EXPECT_TRUE(p.rows[0][3].toByteArray().startsWith("BM"));
    EXPECT_EQ(p.rows[0][4].toDouble(), 900123456.0);
    // The client's text cannot take the statement's place.
    const DataPacket q = server->Open(QStringLiteral("DtsGnEmpre"), QStringLiteral("SELECT * FROM NM_VEMDO"),
                                      {{QStringLiteral("PSM_COD_EMPR"), 2}});
    // Had the client's SELECT on NM_VEMDO been run, there would be thirty columns here, not six.
    ASSERT_EQ(q.columns.size(), 6);
    EXPECT_EQ(q.rows[0][0].toInt(), 2);
    // A value that matches nothing and a value that was not given are different cases: company 99
    // yields an empty packet, while the missing parameter is an error that names it.
    EXPECT_TRUE(server->Open(QStringLiteral("DtsGnEmpre"), QString(), {{QStringLiteral("PSM_COD_EMPR"), 99}})
                    .rows.isEmpty());
    EXPECT_TRUE(Refusal([&] { server->Open(QStringLiteral("DtsGnEmpre"), QString(), {}); })
                    .contains(QStringLiteral("PSM_COD_EMPR")));
}

TEST_P(ProviderTest, ScratchQueriesDeriveMetadataByNameOrFromTheDriver)
{
    // Line breaks, runs of blanks and a leading space are left in the statement on purpose of the
    // check: the table and the five placeholders have to be found all the same. The values mix
    // integers with a text, "OR".
    const DataPacket p = server->Open(
        QStringLiteral("DtsPTemporal"),
        QStringLiteral(" SELECT NOM_NIVE \n FROM GN_NIVEL             \n WHERE COD_EMPR = :P_COD_EMPR \n"
                       "   AND COD_ARBO = :P_COD_ARBO \n   AND IDE_ARBO = :P_IDE_ARBO \n"
                       "   AND NUM_NIVE = :P_NUM_NIVE \n   AND COD_NIVE = :P_COD_NIVE \n"),
        {{"P_COD_EMPR", 1}, {"P_COD_ARBO", 1}, {"P_IDE_ARBO", "OR"}, {"P_NUM_NIVE", 2}, {"P_COD_NIVE", 12}});
    ASSERT_EQ(p.columns.size(), 1);
    EXPECT_EQ(p.columns[0].name, QStringLiteral("NOM_NIVE"));
    // The width is that of the catalog's column. It cannot have been taken from the data, since
    // the only value, "SEDE SUR", has eight characters.
    EXPECT_EQ(p.columns[0].size, 80);
    ASSERT_EQ(p.rows.size(), 1);
    EXPECT_EQ(p.rows[0][0].toString(), QStringLiteral("SEDE SUR"));

    // A computed column gets the driver's type; a catalog name under an alias
    // of another table still finds its column by name.
    const DataPacket c = server->Open(
        QStringLiteral("DtsPTemporal"),
        QStringLiteral("SELECT COUNT(*) AS TOTAL, MAX(E.NOM_EMPR) AS NOM_EMPR FROM GN_EMPRE E WHERE E.EMP_DEFA = 'S'"),
        {});
    ASSERT_EQ(c.columns.size(), 2);
    EXPECT_EQ(c.columns[0].type, ColumnType::Integer);
    EXPECT_EQ(c.rows[0][0].toInt(), 1);
    // MAX(E.NOM_EMPR) is a computed column too, but its output name is that of a known column and
    // this decides: it gets the fixed text type and width 80, the same width the company provider
    // reports for NOM_EMPR.
    EXPECT_EQ(c.columns[1].type, ColumnType::FixedText);
    EXPECT_EQ(c.columns[1].size, 80);
}

TEST_P(ProviderTest, AStatementMissingAParameterValueIsRefusedNamingIt)
{
    const QString message = Refusal([&] {
        // The value is supplied under CODEMPRE, one letter longer than the placeholder CODEMPR.
        // Names have to match whole, so this value must not be taken for the missing one.
        server->Open(QStringLiteral("DtsPIcCuent"), QStringLiteral("SELECT * FROM IC_CUENT WHERE COD_EMPR = :CODEMPR"),
                     {{QStringLiteral("CODEMPRE"), 1}});
    });
    EXPECT_TRUE(message.contains(QStringLiteral("CODEMPR"))) << message.toStdString();
    // Quoted colons and casts are no placeholders.
    const DataPacket p = server->Open(QStringLiteral("DtsPTemporal"),
                                      QStringLiteral("SELECT COD_EMPR FROM GN_EMPRE WHERE NOM_EMPR <> 'a:b' "
                                                     "AND COD_EMPR = :E -- :NADA"),
                                      {{QStringLiteral("E"), 1}});
    // Of the three colons in the statement only :E is a placeholder. Taking :b inside the quotes
    // or :NADA after the comment dashes for one would refuse the statement for a missing value, as
    // above.
    EXPECT_EQ(p.rows.size(), 1);
}

TEST_P(ProviderTest, WritingStatementsAreRefusedAndChangeNothing)
{
    struct Case {
        const char* provider;
        const char* sql;
    };
    // The list goes past plain writes: a DELETE behind a semicolon, behind a WITH clause or behind
    // a comment holding the word SELECT, statements that make or drop tables, reads of SV_USUAR
    // both bare and as a quoted lower-case name, and a bare question mark in place of a named
    // parameter. The providers of single tables get writes to their own tables.
    std::vector<Case> cases = {
        {"DtsPTemporal", "UPDATE NM_VEMDO SET NOM_CUEN = 'X'"},
        {"DtsPTemporal", "DELETE FROM NM_VEMDO"},
        {"DtsPTemporal", "INSERT INTO NM_CTACO (COD_EMPR, COD_CUEN) VALUES (1, 'X')"},
        {"DtsPTemporal", "SELECT 1 FROM GN_EMPRE; DELETE FROM NM_VEMDO"},
        {"DtsPTemporal", "WITH x AS (SELECT 1 AS A) DELETE FROM NM_VEMDO"},
        {"DtsPTemporal", "DROP TABLE NM_VEMDO"},
        {"DtsPTemporal", "CREATE TABLE XX_PRUEB (A INTEGER)"},
        {"DtsPTemporal", "/* SELECT */ DELETE FROM NM_VEMDO"},
        {"DtsPTemporal", "SELECT * FROM SV_USUAR"},
        {"DtsPTemporal", "SELECT HAS_CLAV FROM \"sv_usuar\""},
        {"DtsPIcCuent", "DELETE FROM IC_CUENT"},
        {"DtsPNmVemdo", "DELETE FROM NM_VEMDO"},
        {"DtsPEmpresa", "UPDATE GN_EMPRE SET NOM_EMPR = 'X'"},
        {"DtsPTemporal", "SELECT * FROM NM_VEMDO WHERE COD_EMPR = ?"},
    };
    // These two begin with SELECT and still have an effect beyond reading: in PostgreSQL, SELECT
    // INTO makes a table and set_config changes a setting of the session. They are PostgreSQL's
    // own, so SQLite is not given them.
    if (GetParam() == Backend::PostgreSQL) {
        cases.push_back({"DtsPTemporal", "SELECT * INTO XX_COPIA FROM NM_VEMDO"});
        cases.push_back({"DtsPTemporal", "SELECT set_config('default_transaction_read_only', 'off', false)"});
    }
    // Both values are taken before the first case runs, since the checks after the loop compare
    // with them and do not assume what the demo data holds.
    const QString before = AccountsFingerprint();
    const int empresas = db->Count(QStringLiteral("SELECT COUNT(*) FROM GN_EMPRE WHERE NOM_EMPR = 'X'"));
    for (const Case& c : cases) {
        try {
            server->Open(QString::fromLatin1(c.provider), QString::fromLatin1(c.sql), {});
            // The harmless set_config goes through, but only inside a
            // transaction that is rolled back.
            if (QByteArray(c.sql).contains("set_config"))
                continue;
            // ADD_FAILURE records the failure without leaving the loop, so one accepted statement
            // does not hide the results of the cases after it. Only EDatabaseError counts as a
            // refusal; an exception of another type leaves the loop and fails the test.
            ADD_FAILURE() << "not refused: " << c.sql;
        } catch (const EDatabaseError& e) {
            EXPECT_FALSE(e.Message().isEmpty());
        }
    }
    EXPECT_EQ(AccountsFingerprint(), before);
    // The fingerprint covers NM_VEMDO alone, so the writes aimed at GN_EMPRE and NM_CTACO are
    // looked for separately.
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM GN_EMPRE WHERE NOM_EMPR = 'X'")), empresas);
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_CTACO WHERE COD_CUEN = 'X'")), 0);
    // The read-only connection is still read-only after all that.
    EXPECT_TRUE(Refusal([&] {
                    // This statement opens with WITH and is expected to fail with "solo lectura",
                    // not with the "solo admite consultas" that a plain DELETE receives in the
                    // next test. On PostgreSQL it also shows that the set_config above did not
                    // outlast its transaction: with the setting still off, the DELETE could go
                    // through.
                    server->Open(QStringLiteral("DtsPTemporal"),
                                 QStringLiteral("WITH x AS (SELECT 1 AS A) DELETE FROM NM_VEMDO"), {});
                }).contains(QStringLiteral("solo lectura")));
    EXPECT_EQ(AccountsFingerprint(), before);
    // And an ordinary query still answers.
    EXPECT_EQ(server->Open(QStringLiteral("DtsPTemporal"), QStringLiteral("SELECT COD_EMPR FROM GN_EMPRE"), {}).rows.size(),
              3);
}

TEST_P(ProviderTest, RefusalsSayWhatWasWrong)
{
    struct Case {
        const char* provider;
        const char* sql;
        const char* expected;
    };
    // Each message has to contain the part that helps its reader. Two harmless SELECTs are refused
    // for being two, an unknown table is reported with the provider that was asked, and an unknown
    // provider with its own name.
    const Case cases[] = {
        {"DtsPTemporal", "DELETE FROM NM_VEMDO", "solo admite consultas"},
        {"DtsPTemporal", "SELECT 1 FROM GN_EMPRE; SELECT 2 FROM GN_EMPRE", "una sola sentencia"},
        {"DtsPTemporal", "", "ninguna consulta"},
        {"DtsPTemporal", "SELECT * FROM SV_USUAR", "SV_USUAR"},
        {"DtsPTemporal", "SELECT 'sin cerrar FROM GN_EMPRE", "sin cerrar"},
        {"DtsPTemporal", "SELECT * FROM NO_EXISTE", "DtsPTemporal"},
        {"DtsPNoExiste", "SELECT 1", "DtsPNoExiste"},
    };
    for (const Case& c : cases) {
        const QString m = Refusal([&] { server->Open(QString::fromLatin1(c.provider), QString::fromLatin1(c.sql), {}); });
        // The message is only searched for the expected part, so its remaining words may change or
        // differ between databases.
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.expected))) << c.sql << " -> " << m.toStdString();
    }
    // A trailing semicolon is still one statement.
    EXPECT_EQ(server->Open(QStringLiteral("DtsPTemporal"), QStringLiteral("SELECT COD_EMPR FROM GN_EMPRE;  "), {})
                  .rows.size(),
              3);
}

// The bodies written with TEST_P run only through this instantiation, and GetParam() gives each
// run its database.
ZTEST_INSTANTIATE_BACKENDS(ProviderTest);

} // namespace
