// The catalog, the SQL reader, value forms and the binding helper.
#include "Catalog.h"
#include "Database.h"
#include "SqlText.h"
#include "TestDatabases.h"
#include "Values.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace zserver;

namespace {

TEST(Catalog, TablesHaveTheirColumnsKeysAndSizes)
{
    struct Case {
        const char* table;
        int columns;
        QStringList key;
    };
    // Key order counts, since the lists are compared element by element. GN_WEBSE expects an empty
    // list: a table may have no key.
    const Case cases[] = {
        {"NM_VEMDO", 30, {"COD_EMPR", "COD_CONT", "COD_CUEN", "SUB_CUE1", "SUB_CUE2", "SUB_CUE3", "SUB_CUE4", "SUB_CUE5"}},
        {"NM_PARIC", 61, {"COD_EMPR"}},
        {"GN_EMPRE", 28, {"COD_EMPR"}},
        {"CN_CUENT", 22, {"COD_EMPR", "COD_CUEN"}},
        {"IC_CUENT", 9, {"COD_EMPR", "CUE_CONT"}},
        {"GN_WEBSE", 10, {}},
    };
    for (const Case& c : cases) {
        const TableDef& t = Table(QString::fromLatin1(c.table));
        EXPECT_EQ(t.columns.size(), c.columns) << c.table;
        QStringList key;
        for (const ColumnMeta& k : t.KeyColumns())
            key << k.name;
        EXPECT_EQ(key, c.key) << c.table;
    }
    // Tables and columns are found without regard to case, hence the lower-case names here.
    const TableDef& vemdo = Table(QStringLiteral("nm_vemdo"));
    EXPECT_EQ(vemdo.Column(QStringLiteral("cod_cuen"))->size, 30);
    EXPECT_EQ(vemdo.Column(QStringLiteral("NIT_TERC"))->type, ColumnType::Float);
    EXPECT_EQ(vemdo.Column(QStringLiteral("CAS_CONT"))->type, ColumnType::Integer);
    const TableDef& empre = Table(QStringLiteral("GN_EMPRE"));
    EXPECT_TRUE(empre.Column(QStringLiteral("TIP_ENTI"))->required);
    EXPECT_FALSE(empre.Column(QStringLiteral("TIP_CUEN"))->required);
    EXPECT_THROW(Table(QStringLiteral("NO_EXISTE")), EDatabaseError);
}

TEST(Catalog, ColumnsKnownOnlyByNameTakeTheWidestAgreeingType)
{
    ColumnMeta m;
    ASSERT_TRUE(FindColumnByName(QStringLiteral("cod_cuen"), m));
    EXPECT_EQ(m.size, 30); // NM_VEMDO's 30 over CN_CUENT's 16
    // COD_CUEN is a key column in both NM_VEMDO and CN_CUENT, yet a column found by name alone
    // belongs to no particular table and so is not marked as key.
    EXPECT_FALSE(m.key);
    ASSERT_TRUE(FindColumnByName(QStringLiteral("NOM_UNES"), m));
    EXPECT_EQ(m.type, ColumnType::VarText);
    EXPECT_FALSE(FindColumnByName(QStringLiteral("TOTAL"), m));
    // The server's own tables lend no metadata.
    EXPECT_FALSE(FindColumnByName(QStringLiteral("HAS_CLAV"), m));
}

TEST(Catalog, DdlDiffersBetweenDialectsOnlyInTheLargeObjectType)
{
    const QStringList lite = CreateStatements(Dialect::SQLite);
    const QStringList pg = CreateStatements(Dialect::PostgreSQL);
    // The loop indexes both lists together, so a difference in length has to stop the test here.
    ASSERT_EQ(lite.size(), pg.size());
    // Swapping the type word in the SQLite text must give the PostgreSQL text exactly, so any
    // other difference fails. The copy is needed because replace() changes the string in place.
    for (int i = 0; i < lite.size(); ++i)
        EXPECT_EQ(QString(lite[i]).replace(QStringLiteral(" BLOB"), QStringLiteral(" BYTEA")), pg[i]);
    const QString vemdo = lite.first();
    EXPECT_TRUE(vemdo.startsWith(QStringLiteral("CREATE TABLE NM_VEMDO (ACT_USUA VARCHAR(8), ACT_HORA TIMESTAMP(3),")));
    EXPECT_TRUE(vemdo.contains(QStringLiteral("COD_CONT SMALLINT NOT NULL")));
    EXPECT_TRUE(vemdo.endsWith(QStringLiteral(
        "PRIMARY KEY (COD_EMPR, COD_CONT, COD_CUEN, SUB_CUE1, SUB_CUE2, SUB_CUE3, SUB_CUE4, SUB_CUE5))")));
}

TEST(ScanSql, FindsPlaceholdersStatementsAndTheFirstWordOnlyOutsideLiterals)
{
    struct Case {
        const char* sql;
        QStringList placeholders;
        int statements;
        const char* firstWord;
    };
    // The second case hides :x in a literal, a:b in a quoted name, :y in a line comment and :z in
    // a block comment. The line comment ends at the newline, so :C still counts. A :: cast is no
    // placeholder, and :P used twice is listed twice, one entry per position. A closing semicolon
    // adds no statement, and comments with a bare semicolon make none. The first word comes back
    // in upper case, past any opening parenthesis.
    const Case cases[] = {
        {"SELECT * FROM T WHERE A = :A AND B = :b_2", {"A", "b_2"}, 1, "SELECT"},
        {"select ':x' , \"a:b\" from t -- :y\n where c = :C /* :z ; */", {"C"}, 1, "SELECT"},
        {"SELECT a::text FROM t WHERE a = :P OR b = :P", {"P", "P"}, 1, "SELECT"},
        {"  ( SELECT 1 ) ;  ", {}, 1, "SELECT"},
        {"/* SELECT */ DELETE FROM t", {}, 1, "DELETE"},
        {"SELECT 1; DELETE FROM t", {}, 2, "SELECT"},
        {"WITH x AS (SELECT 1) SELECT * FROM x", {}, 1, "WITH"},
        {"SELECT 'it''s; fine' FROM t", {}, 1, "SELECT"},
        {" -- nothing\n ; ", {}, 0, ""},
    };
    for (const Case& c : cases) {
        const ScannedSql s = ScanSql(QString::fromUtf8(c.sql));
        EXPECT_EQ(s.placeholders, c.placeholders) << c.sql;
        EXPECT_EQ(s.statements, c.statements) << c.sql;
        EXPECT_EQ(s.firstWord, QString::fromLatin1(c.firstWord)) << c.sql;
        // Only the second case contains :y, inside its comment, so this shows that the comment's
        // text does not reach the positional form.
        EXPECT_FALSE(s.positional.contains(QStringLiteral(":y"))) << c.sql;
    }
    EXPECT_EQ(ScanSql(QStringLiteral("SELECT * FROM T WHERE A = :A AND B = 'x:y'")).positional,
              QStringLiteral("SELECT * FROM T WHERE A = ? AND B = 'x:y'"));
    // Other placeholder notations are refused, as a literal ? could not be told from one put in
    // for a named placeholder. So are a literal and a comment that never close.
    for (const char* bad : {"SELECT ? FROM t", "SELECT @a FROM t", "SELECT $1 FROM t", "SELECT 'open", "SELECT /* x"})
        EXPECT_THROW(ScanSql(QString::fromLatin1(bad)), EDatabaseError) << bad;
}

TEST(Values, ClientValuesAreCheckedAndTakeTheColumnsForm)
{
    const TableDef& t = Table(QStringLiteral("NM_VEMDO"));
    const ColumnMeta& hora = *t.Column(QStringLiteral("ACT_HORA"));
    // A leap day with 7 milliseconds: the text must pad them to .007, or reading it back would
    // give another moment.
    const QDateTime moment(QDate(2024, 2, 29), QTime(23, 59, 58, 7));
    EXPECT_EQ(ToDbValue(hora, moment), QVariant(QStringLiteral("2024-02-29 23:59:58.007")));
    EXPECT_EQ(FromDbValue(hora, QStringLiteral("2024-02-29 23:59:58.007")), QVariant(moment));
    EXPECT_EQ(FromDbValue(hora, QStringLiteral("2024-02-29T23:59:58.007")), QVariant(moment));
    // The same instant given in UTC is turned into local time before it is written, so the stored
    // text does not depend on the form the client used.
    EXPECT_EQ(ToDbValue(hora, moment.toUTC()), QVariant(QStringLiteral("2024-02-29 23:59:58.007")));

    const ColumnMeta& empr = *t.Column(QStringLiteral("COD_EMPR"));
    EXPECT_EQ(ToDbValue(empr, 12.0), QVariant(12));
    EXPECT_EQ(ToDbValue(empr, QStringLiteral(" 7 ")), QVariant(7));
    // A fraction is refused rather than rounded, and 40000 lies beyond the 16-bit maximum of
    // 32767. QVariant itself would turn true into 1, so a boolean has to be refused explicitly.
    for (const QVariant& bad : {QVariant(12.5), QVariant(40000), QVariant(QStringLiteral("x")), QVariant(true)})
        EXPECT_THROW(ToDbValue(empr, bad), EDatabaseError) << bad.toString().toStdString();
    EXPECT_TRUE(ToDbValue(empr, QVariant()).isNull());
    // A typed null must stay null; a plain toInt() would make it 0.
    EXPECT_TRUE(FromDbValue(empr, QVariant(QMetaType(QMetaType::Int))).isNull());
    // A 64-bit integer from the driver is narrowed to the int that the column's form calls for.
    EXPECT_EQ(FromDbValue(empr, QVariant(qlonglong(3))).typeId(), QMetaType::Int);

    const ColumnMeta& nombre = *t.Column(QStringLiteral("NOM_CUEN"));
    // The limit counts characters, not bytes: 60 of these letters take 120 bytes in UTF-8 and
    // still fit, while 61 do not.
    EXPECT_EQ(ToDbValue(nombre, QString(60, u'Ñ')).toString().size(), 60);
    EXPECT_THROW(ToDbValue(nombre, QString(61, u'Ñ')), EDatabaseError);
    EXPECT_THROW(ToDbValue(*Table(QStringLiteral("GN_EMPRE")).Column(QStringLiteral("BMP_REPO")), 5), EDatabaseError);
}

TEST(BoundStatement, EveryPlaceholderGetsAValueOrTheStatementDoesNotRun)
{
    ztest::TestDatabase tdb(ztest::Backend::SQLite);
    Database db(tdb.Settings());
    ExecSql(db.Writer(), QStringLiteral("CREATE TABLE T (A INTEGER, B VARCHAR(5))"));
    {
        BoundStatement st(db.Writer(), QStringLiteral("INSERT INTO T (A, B) VALUES (:A, :B)"));
        st.Bind(QStringLiteral("a"), 1); // without regard to case
        // B has no value yet. The refusal leaves the statement usable, so binding can go on below.
        EXPECT_THROW(st.Exec(), EDatabaseError);
        st.Bind(QStringLiteral(":B"), QStringLiteral("x"));
        // Bind accepts the unknown name without complaint; the error comes from Exec.
        st.Bind(QStringLiteral("C"), 3);
        EXPECT_THROW(st.Exec(), EDatabaseError); // a value for a name the statement lacks
    }
    EXPECT_EQ(tdb.Count(QStringLiteral("SELECT COUNT(*) FROM T")), 0);
    {
        BoundStatement st(db.Writer(), QStringLiteral("INSERT INTO T (A, B) VALUES (:A, :B)"));
        st.Bind(QStringLiteral("A"), 1);
        // An empty QVariant counts as a value and is stored as NULL, unlike a placeholder that was
        // never bound.
        st.Bind(QStringLiteral("B"), QVariant());
        st.Exec();
    }
    EXPECT_EQ(tdb.Count(QStringLiteral("SELECT COUNT(*) FROM T WHERE A = 1 AND B IS NULL")), 1);
    {
        // One Bind fills both positions of :X. With A = 1 and X = 2 the first comparison fails and
        // 1 + 1 = 2 holds, so the count of 1 depends on the second position.
        BoundStatement st(db.Writer(), QStringLiteral("SELECT COUNT(*) FROM T WHERE A = :X OR A + 1 = :X"));
        st.Bind(QStringLiteral("X"), 2);
        QSqlQuery& q = st.Exec();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
    }
}

TEST(BoundStatement, ATextRunsAgainWithNewValuesAndAResultBeingReadKeepsItsRows)
{
    ztest::TestDatabase tdb(ztest::Backend::SQLite);
    Database db(tdb.Settings());
    ExecSql(db.Writer(), QStringLiteral("CREATE TABLE T (A INTEGER, B VARCHAR(5))"));
    const QString insert = QStringLiteral("INSERT INTO T (A, B) VALUES (:A, :B)");
    // Each pass makes a new statement from the same text, and values left from an earlier pass
    // would show in the rows, which must be 1/'10', 2/'20' and 3/'30'.
    for (int a = 1; a <= 3; ++a) {
        BoundStatement st(db.Writer(), insert);
        st.Bind(QStringLiteral("A"), a);
        st.Bind(QStringLiteral("B"), QString::number(a * 10));
        st.Exec();
    }
    EXPECT_EQ(tdb.Count(QStringLiteral("SELECT COUNT(*) FROM T WHERE B = CAST(A * 10 AS TEXT)")), 3);

    const QString select = QStringLiteral("SELECT A FROM T WHERE A >= :LOW ORDER BY A");
    BoundStatement outer(db.Writer(), select);
    outer.Bind(QStringLiteral("LOW"), 1);
    QSqlQuery& rows = outer.Exec();
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toInt(), 1);
    {
        // The same text runs again while outer is still on its first row. If both shared one
        // query, this run would replace outer's result and its bound LOW of 1.
        BoundStatement inner(db.Writer(), select);
        inner.Bind(QStringLiteral("LOW"), 3);
        QSqlQuery& q = inner.Exec();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), 3);
        EXPECT_FALSE(q.next());
    }
    QList<int> rest;
    // Outer goes on from where it stood, with the rows 2 and 3.
    while (rows.next())
        rest << rows.value(0).toInt();
    EXPECT_EQ(rest, QList<int>({2, 3}));
}

TEST(Database, ConnectionsAreRemovedWithTheInstanceAndKeepToTheirThread)
{
    ztest::TestDatabase tdb(ztest::Backend::SQLite);
    // Other connections may already exist, so the counts below are relative to this list.
    const QStringList before = QSqlDatabase::connectionNames();
    {
        Database a(tdb.Settings());
        Database b(tdb.Settings());
        a.Reader();
        b.Reader();
        // Two instances with two connections each make four, although only the readers were asked
        // for.
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), before.size() + 4);
        bool refused = false;
        // The exception is caught inside the thread, since one that escaped it would end the whole
        // test program. The join comes before refused is read, so the two threads never touch it
        // at once.
        std::thread other([&] {
            try {
                a.Writer();
            } catch (const EDatabaseError&) {
                refused = true;
            }
        });
        other.join();
        EXPECT_TRUE(refused);
    }
    EXPECT_EQ(QSqlDatabase::connectionNames(), before);
    // The embedded file is in WAL mode.
    EXPECT_EQ(tdb.Scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
    EXPECT_THROW(Database(DatabaseSettings{Dialect::PostgreSQL, QString(), QString()}), EDatabaseError);
}

} // namespace
