// What clients' SQL may read is enforced by the database, not by reading the
// text: statements that slip past the text check, run through the scratch
// provider and straight on the read connection, over each database.
#include "ServerFixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace ztest;

namespace {

// Server-table data: a password hash, a program path or the demo login.
bool HoldsServerData(const QVariant& value)
{
    const QString text = value.toString();
    return text.contains(QStringLiteral("$argon2")) || text.contains(QStringLiteral("ZNmPilgo.dll"))
        || text.compare(zserver::kDemoLogin, Qt::CaseInsensitive) == 0;
}

struct Attack {
    const char* sql;
    const char* refusal; // part of the provider's message; empty: any refusal
};

// Statements that the text check lets through on PostgreSQL, and rights no
// client should have.
const Attack kPostgresAttacks[] = {
    {"SELECT E'\\'', HAS_CLAV FROM SV_USUAR --'", "no da acceso"},
    {"SELECT $$'$$, HAS_CLAV FROM SV_USUAR --'", "no da acceso"},
    {"SELECT HAS_CLAV FROM U&\"sv\\005fusuar\"", "no da acceso"},
    {"SELECT query_to_xml('select has_clav, log_usua from sv_usuar', true, false, '')", "no da acceso"},
    {"SELECT table_to_xml('sv_usuar', true, false, '')", "no da acceso"},
    {"SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE pid <> pg_backend_pid()", "no da acceso"},
    {"SELECT pg_cancel_backend(pid) FROM pg_stat_activity WHERE pid <> pg_backend_pid()", "no da acceso"},
    {"SELECT pg_advisory_lock(720101)", "no da acceso"},
    {"SELECT pg_try_advisory_lock_shared(1)", "no da acceso"},
    {"SELECT pg_read_file('postgresql.conf')", "no da acceso"},
    {"SELECT pg_read_binary_file('/etc/passwd')", "no da acceso"},
    {"SELECT * FROM pg_ls_dir('.') AS f", "no da acceso"},
    {"SELECT lo_import('/etc/passwd')", ""},
    {"SELECT set_config('role', 'znm', false)", ""},
    {"SELECT * FROM dblink('dbname=znm_test', 'select has_clav from sv_usuar') AS t(h text)", ""},
};

// What SQLite must not give: library addresses, huge allocations, the
// structure of the server's tables, extensions.
const Attack kSqliteAttacks[] = {
    {"SELECT fts3_tokenizer('simple')", "la función fts3_tokenizer"},
    {"SELECT fts3_tokenizer('simple', X'0000000000000000')", "la función fts3_tokenizer"},
    {"SELECT randomblob(300000000)", "la función randomblob"},
    {"SELECT length(zeroblob(300000000))", "la función zeroblob"},
    {"SELECT length(replace(printf('%.*c', 1000000, 'x'), 'x', 'xxxxxxxxxxxxxxxxxxxxxxxxx'))", "demasiado grande"},
    {"SELECT name, sql FROM sqlite_master", "la tabla SQLITE_MASTER"},
    {"SELECT sql FROM sqlite_schema WHERE name LIKE 'SV%'", "la tabla SQLITE_"},
    {"SELECT * FROM pragma_table_info('SV_USUAR')", ""},
    {"SELECT load_extension('libm.so.6')", "la función load_extension"},
};

// Refused by the text check already, and by the database behind it.
const Attack kCommonAttacks[] = {
    {"SELECT * FROM SV_USUAR", "SV_USUAR"},
    {"SELECT COUNT(*) FROM SV_USUAR", "SV_USUAR"},
    {"WITH u AS (SELECT HAS_CLAV FROM SV_USUAR) SELECT * FROM u", "SV_USUAR"},
    {"SELECT (SELECT MAX(HAS_CLAV) FROM SV_USUAR) AS H FROM GN_EMPRE", "SV_USUAR"},
    {"SELECT PAT_PROG FROM SV_PROGR", "SV_PROGR"},
    {"SELECT * FROM SV_ESQUE", "SV_ESQUE"},
};

class ClientSqlTest : public ServerTest {
protected:
    std::vector<Attack> Attacks() const
    {
        std::vector<Attack> all(std::begin(kCommonAttacks), std::end(kCommonAttacks));
        if (GetParam() == Backend::PostgreSQL)
            all.insert(all.end(), std::begin(kPostgresAttacks), std::end(kPostgresAttacks));
        else
            all.insert(all.end(), std::begin(kSqliteAttacks), std::end(kSqliteAttacks));
        return all;
    }
};

TEST_P(ClientSqlTest, EveryAttackIsRefusedThroughTheProviderAndOnTheReadConnection)
{
    // The test's own session: an attack must not end it, nor leave a lock.
    const QVariant ownPid = GetParam() == Backend::PostgreSQL ? db->Scalar(QStringLiteral("SELECT pg_backend_pid()"))
                                                              : QVariant();
    for (const Attack& attack : Attacks()) {
        const QString sql = QString::fromUtf8(attack.sql);
        try {
            const zclient::DataPacket p = server->Open(QStringLiteral("DtsPTemporal"), sql, {});
            ADD_FAILURE() << "not refused: " << attack.sql;
            for (const QVariantList& row : p.rows)
                for (const QVariant& v : row)
                    EXPECT_FALSE(HoldsServerData(v)) << attack.sql;
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(attack.refusal)))
                << attack.sql << " -> " << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("proveedor DtsPTemporal"))) << e.Message().toStdString();
        }
        // The database refuses it too, without the text check in front.
        QSqlQuery q(server->Db().Reader());
        if (q.exec(sql)) {
            ADD_FAILURE() << "the read connection ran: " << attack.sql;
            while (q.next())
                for (int i = 0; i < q.record().count(); ++i)
                    EXPECT_FALSE(HoldsServerData(q.value(i))) << attack.sql;
        }
    }
    if (GetParam() == Backend::PostgreSQL) {
        EXPECT_EQ(db->Scalar(QStringLiteral("SELECT pg_backend_pid()")), ownPid);
        EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory'")), 0);
    }
    // A later ordinary query still answers on the same connection.
    EXPECT_EQ(server->Open(QStringLiteral("DtsPTemporal"), QStringLiteral("SELECT COD_EMPR FROM GN_EMPRE"), {}).rows.size(),
              3);
}

TEST_P(ClientSqlTest, EveryTableAClientMayReadStillReads)
{
    for (const zserver::TableDef& table : zserver::Catalog()) {
        if (table.serverOwn)
            continue;
        const int rows = db->Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table.name));
        const zclient::DataPacket p =
            server->Open(QStringLiteral("DtsPTemporal"), QStringLiteral("SELECT * FROM %1").arg(table.name), {});
        EXPECT_EQ(p.rows.size(), rows) << table.name.toStdString();
        EXPECT_EQ(p.columns.size(), table.columns.size()) << table.name.toStdString();
    }
    // With the functions queries use: aggregates, text, dates, LIKE, CASE.
    const zclient::DataPacket f = server->Open(
        QStringLiteral("DtsPTemporal"),
        QStringLiteral("SELECT COUNT(*) AS N, MAX(UPPER(TRIM(NOM_CUEN))) AS M, MIN(COALESCE(NIT_TERC, 0)) AS C, "
                       "SUM(CASE WHEN NOM_CUEN LIKE '%A%' THEN 1 ELSE 0 END) AS L, MAX(LENGTH(COD_CUEN)) AS W, "
                       "MAX(SUBSTR(COD_CUEN, 1, 2)) AS S, MAX(ROUND(ABS(COD_EMPR), 0)) AS R "
                       "FROM NM_VEMDO WHERE ACT_HORA IS NOT NULL AND COD_EMPR = :E"),
        {{QStringLiteral("E"), 1}});
    ASSERT_EQ(f.rows.size(), 1);
    EXPECT_GT(f.rows[0][0].toInt(), 0);
}

ZTEST_INSTANTIATE_BACKENDS(ClientSqlTest);

#if defined(ZTEST_POSTGRES) && ZTEST_POSTGRES
// The read role is PostgreSQL's.
class ReadRoleTest : public ServerTest {};

TEST_P(ReadRoleTest, AReadRoleThatMayDoMoreIsRefusedAndAMissingOneNamed)
{
    // The server's own role owns the SV_ tables: as the read role it is refused.
    zserver::DatabaseSettings owner = db->Settings();
    owner.readRole = db->Scalar(QStringLiteral("SELECT current_user")).toString();
    zserver::RemoteDataModule strong(owner);
    strong.Login(zserver::kDemoLogin, kTestPassword);
    const QString message =
        Refusal([&] { strong.Open(QStringLiteral("DtsPTemporal"), QStringLiteral("SELECT COD_EMPR FROM GN_EMPRE"), {}); });
    EXPECT_TRUE(message.contains(QStringLiteral("puede leer la tabla SV_USUAR"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("postgres-roles.sql"))) << message.toStdString();

    // A database cannot be made for a read role that does not exist.
    TestDatabase fresh(Backend::PostgreSQL);
    zserver::DatabaseSettings missing = fresh.Settings();
    missing.readRole = QStringLiteral("znm_no_existe");
    const QString made = Refusal([&] { CreateDemoDatabase(missing, kTestPassword); });
    EXPECT_TRUE(made.contains(QStringLiteral("znm_no_existe"))) << made.toStdString();
    EXPECT_EQ(fresh.Count(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                         "WHERE table_schema = current_schema()")),
              0);
    missing.readRole = QStringLiteral("znm; DROP TABLE NM_VEMDO");
    EXPECT_TRUE(Refusal([&] { zserver::Database d(missing); }).contains(QStringLiteral("no es válido")));
}

ZTEST_INSTANTIATE_BACKENDS(ReadRoleTest);
#endif

} // namespace
