/*
 * Gives each test database storage of its own and a plain Qt SQL connection to look at it. The
 * constructor chooses a file or a schema and fills FSettings; the first Plain call opens the
 * connection under FPlainName and later calls reuse it. The destructor closes that connection
 * before it drops the schema. A connection that cannot be opened throws, while a failing statement
 * in Scalar or Exec is recorded as a test failure and the test goes on.
 */
#include "TestDatabases.h"

#include "DemoData.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

namespace ztest {

namespace {
// Numbers the databases of this process, which keeps their connection names and schemas distinct.
std::atomic<int> gCounter{0};

QString PgBase() { return qEnvironmentVariable("ZNM_TEST_PG").trimmed(); }

QSqlDatabase OpenPlain(const QString& name, const zserver::DatabaseSettings& s)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(
        s.dialect == zserver::Dialect::SQLite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
    if (s.dialect == zserver::Dialect::SQLite) {
        db.setDatabaseName(s.sqliteFile);
        // Wait up to ten seconds for a lock held by another connection instead of failing at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        db.setConnectOptions(s.connection);
    }
    if (!db.open())
        throw std::runtime_error(("cannot open test database: " + db.lastError().text()).toStdString());
    return db;
}
} // namespace

QString BackendName(Backend backend)
{
    return backend == Backend::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

QString BackendUnavailable(Backend backend)
{
    if (backend == Backend::PostgreSQL && PgBase().isEmpty())
        return QStringLiteral("ZNM_TEST_PG is not set: no PostgreSQL server for the tests");
    return QString();
}

// Only the exact value 1 allows skipping; unset or "true" does not.
bool SkipPostgresAllowed() { return qEnvironmentVariable("ZNM_SKIP_POSTGRES") == QLatin1String("1"); }

TestDatabase::TestDatabase(Backend backend) : FBackend(backend)
{
    const int n = ++gCounter;
    FPlainName = QStringLiteral("ztest-plain-%1").arg(n);
    if (backend == Backend::SQLite) {
        FDir = std::make_unique<QTemporaryDir>();
        FSettings.dialect = zserver::Dialect::SQLite;
        FSettings.sqliteFile = FDir->filePath(QStringLiteral("test.sqlite"));
        return;
    }
    FSettings.dialect = zserver::Dialect::PostgreSQL;
    // The process id keeps test programs running side by side apart: process 4711 names its third
    // database's schema t_4711_3.
    FSchema = QStringLiteral("t_%1_%2").arg(QCoreApplication::applicationPid()).arg(n);
    {
        zserver::DatabaseSettings admin{zserver::Dialect::PostgreSQL, QString(), PgBase()};
        QSqlDatabase db = OpenPlain(FPlainName + QStringLiteral("-admin"), admin);
        QSqlQuery q(db);
        q.exec(QStringLiteral("SET client_min_messages TO WARNING"));
        q.exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(FSchema));
        if (!q.exec(QStringLiteral("CREATE SCHEMA %1").arg(FSchema)))
            throw std::runtime_error(q.lastError().text().toStdString());
    }
    // Qt wants no query or handle in use when a connection is removed, hence the inner block
    // above.
    QSqlDatabase::removeDatabase(FPlainName + QStringLiteral("-admin"));
    // Connections opened with these settings start in the new schema, so unqualified table names
    // resolve there.
    FSettings.connection = PgBase() + QStringLiteral(" options='-c search_path=%1'").arg(FSchema);
}

TestDatabase::~TestDatabase()
{
    if (QSqlDatabase::contains(FPlainName)) {
        // The false keeps Qt from reopening a closed connection just to close it.
        QSqlDatabase::database(FPlainName, false).close();
        QSqlDatabase::removeDatabase(FPlainName);
    }
    // Empty for SQLite, whose file goes when FDir is destroyed after this body.
    if (!FSchema.isEmpty()) {
        {
            zserver::DatabaseSettings admin{zserver::Dialect::PostgreSQL, QString(), PgBase()};
            QSqlDatabase db = OpenPlain(FPlainName + QStringLiteral("-drop"), admin);
            QSqlQuery q(db);
            q.exec(QStringLiteral("SET client_min_messages TO WARNING"));
            q.exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(FSchema));
        }
        QSqlDatabase::removeDatabase(FPlainName + QStringLiteral("-drop"));
    }
}

QSqlDatabase TestDatabase::Plain()
{
    if (QSqlDatabase::contains(FPlainName))
        return QSqlDatabase::database(FPlainName);
    return OpenPlain(FPlainName, FSettings);
}

QVariant TestDatabase::Scalar(const QString& sql)
{
    QSqlQuery q(Plain());
    // A missing row counts as a failure too, but a row holding NULL does not.
    if (!q.exec(sql) || !q.next()) {
        ADD_FAILURE() << "plain SQL failed: " << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return QVariant();
    }
    return q.value(0);
}

void TestDatabase::Exec(const QString& sql)
{
    QSqlQuery q(Plain());
    if (!q.exec(sql))
        ADD_FAILURE() << "plain SQL failed: " << sql.toStdString() << ": " << q.lastError().text().toStdString();
}

void CreateDemoDatabase(const zserver::DatabaseSettings& settings, const QString& password)
{
    zserver::Database db(settings);
    zserver::Transaction tx(db);
    zserver::CreateSchema(db);
    zserver::LoadDemoData(db, password, zserver::HashCost::Minimum);
    tx.Commit();
}

} // namespace ztest
