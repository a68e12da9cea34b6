#include "Database.h"

#include "Failures.h"
#include "PrivateFiles.h"
#include "SqlText.h"
#include "WinPaths.h"

#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

#include <atomic>
#include <sqlite3.h>

namespace zserver {

namespace {
QMutex gDefaultMutex;
std::optional<DatabaseSettings> gDefaultOverride;
std::atomic<quint64> gConnectionCounter{0};

// A failed statement: a broken connection (PostgreSQL reports it through the
// driver's state) or the database's refusal, worded by Failures.
[[noreturn]] void RaiseFailure(const QSqlDatabase& db, const QSqlError& error)
{
    if (db.driverName() == QLatin1String("QPSQL") && !db.isOpen())
        throw ELostConnection(QStringLiteral("Se perdió la conexión con el servidor PostgreSQL; inténtelo de nuevo"));
    throw ESqlError(FailureCause(db, error), error);
}

int SqliteCode(const QSqlError& error) { return error.nativeErrorCode().toInt(); }

// SQLite opened the file read-only: its mode or its disk refuse writing.
bool SqliteReadOnly(const QSqlDatabase& db)
{
    sqlite3* handle = SqliteHandle(db);
    return handle && sqlite3_db_readonly(handle, "main") == 1;
}
} // namespace

QString DefaultSqliteFile() { return ZelmorRoot() + QStringLiteral("/db/ZNmVemdo.sqlite"); }

DatabaseSettings DefaultDatabaseSettings()
{
    {
        QMutexLocker lock(&gDefaultMutex);
        if (gDefaultOverride)
            return *gDefaultOverride;
    }
    DatabaseSettings s;
    const QString pg = qEnvironmentVariable("ZNM_DATABASE").trimmed();
    if (!pg.isEmpty()) {
        s.dialect = Dialect::PostgreSQL;
        s.connection = pg;
        const QString role = qEnvironmentVariable("ZNM_DATABASE_READ_ROLE").trimmed();
        if (!role.isEmpty())
            s.readRole = role;
    } else {
        s.dialect = Dialect::SQLite;
        s.sqliteFile = DefaultSqliteFile();
    }
    return s;
}

void SetDefaultDatabaseSettings(std::optional<DatabaseSettings> settings)
{
    QMutexLocker lock(&gDefaultMutex);
    gDefaultOverride = std::move(settings);
}

bool ESqlError::IsUniqueViolation() const
{
    const QString code = FError.nativeErrorCode();
    return code == QLatin1String("23505") || code == QLatin1String("1555") || code == QLatin1String("2067");
}

bool ESqlError::IsReadOnlyViolation() const
{
    const QString code = FError.nativeErrorCode();
    if (code == QLatin1String("25006"))
        return true;
    return code.size() < 5 && (SqliteCode(FError) & 0xff) == 8;
}

bool ESqlError::IsConstraintViolation() const
{
    const QString code = FError.nativeErrorCode();
    if (code.size() == 5)
        return code.startsWith(QLatin1String("23"));
    return (SqliteCode(FError) & 0xff) == 19;
}

bool ESqlError::IsAccessDenied() const
{
    const QString code = FError.nativeErrorCode();
    if (code.size() == 5)
        return code == QLatin1String("42501");
    return (SqliteCode(FError) & 0xff) == SQLITE_AUTH;
}

Database::Database(const DatabaseSettings& settings) : FSettings(settings), FThread(QThread::currentThread())
{
    const quint64 id = ++gConnectionCounter;
    FWriterName = QStringLiteral("zserver-%1-rw").arg(id);
    FReaderName = QStringLiteral("zserver-%1-ro").arg(id);
    if (FSettings.dialect == Dialect::SQLite) {
        if (FSettings.sqliteFile.isEmpty())
            throw EDatabaseError(QStringLiteral("No se indicó el archivo de la base de datos"));
        ForcePrivateDirectory(QFileInfo(FSettings.sqliteFile).absolutePath());
        EnsurePrivateFile(FSettings.sqliteFile, QStringLiteral("la base de datos"));
    } else if (FSettings.connection.trimmed().isEmpty()) {
        throw EDatabaseError(QStringLiteral("No se indicó la conexión con PostgreSQL"));
    } else if (!QRegularExpression(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$")).match(FSettings.readRole).hasMatch()) {
        throw EDatabaseError(QStringLiteral("El nombre del rol de lectura de PostgreSQL no es válido: %1").arg(FSettings.readRole));
    }
    Writer();
}

Database::~Database()
{
    CloseConnection(FReaderName);
    CloseConnection(FWriterName);
}

void Database::CloseConnection(const QString& name)
{
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void Database::CheckThread() const
{
    if (QThread::currentThread() != FThread)
        throw EDatabaseError(QStringLiteral("La conexión del servidor de aplicaciones se usó desde otro hilo"));
}

QSqlDatabase Database::OpenConnection(const QString& name, bool readOnly)
{
    const bool sqlite = FSettings.dialect == Dialect::SQLite;
    QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
    if (!db.isValid()) {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw EDatabaseError(QStringLiteral("No está instalado el controlador de base de datos %1")
                                 .arg(sqlite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL")));
    }
    if (sqlite) {
        db.setDatabaseName(FSettings.sqliteFile);
        db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000")
                                      : QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        // The whole libpq connection string goes through unchanged; the
        // string may hold a password, so it is never shown. A later key wins
        // in libpq: the reader logs in as the read role.
        db.setConnectOptions(readOnly ? FSettings.connection + QStringLiteral(" user=") + FSettings.readRole
                                      : FSettings.connection);
    }
    if (!db.open()) {
        const QString why = FailureCause(db, db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw EDatabaseError(sqlite ? QStringLiteral("No se pudo abrir la base de datos %1: %2")
                                          .arg(FSettings.sqliteFile, why)
                                    : QStringLiteral("No se pudo conectar con la base de datos PostgreSQL (el "
                                                     "servidor no responde o rechazó la conexión): %1")
                                          .arg(why));
    }
    try {
        if (sqlite && !readOnly) {
            // Per-row posts are the clients' design: WAL with NORMAL sync
            // makes each small transaction cheap and still crash-safe. A
            // read-only file opens all the same and keeps its journal mode.
            if (!SqliteReadOnly(db)) {
                ExecSql(db, QStringLiteral("PRAGMA journal_mode=WAL"));
                ExecSql(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
            }
        } else if (sqlite) {
            ExecSql(db, QStringLiteral("PRAGMA query_only=ON"));
        } else if (readOnly) {
            ExecSql(db, QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
        }
        if (readOnly)
            FReadGuard = ReadGuard::Apply(db, FSettings.dialect);
    } catch (...) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw;
    }
    return db;
}

QSqlDatabase Database::Writer()
{
    CheckThread();
    if (!FWriterOpen) {
        OpenConnection(FWriterName, false);
        FWriterOpen = true;
    }
    return Usable(FWriterName);
}

QSqlDatabase Database::Reader()
{
    CheckThread();
    if (!FReaderOpen) {
        OpenConnection(FReaderName, true);
        FReaderOpen = true;
    }
    return Usable(FReaderName);
}

QSqlDatabase Database::Usable(const QString& name) const
{
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isOpen())
        RaiseFailure(db, QSqlError());
    return db;
}

void Database::Reconnect()
{
    CheckThread();
    CloseConnection(FReaderName);
    FReaderOpen = false;
    FReadGuard.reset();
    CloseConnection(FWriterName);
    FWriterOpen = false;
    Writer();
}

bool Database::Writable()
{
    QSqlDatabase db = Writer();
    if (FSettings.dialect == Dialect::SQLite)
        return !SqliteReadOnly(db);
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT current_setting('transaction_read_only')")) || !q.next())
        RaiseFailure(db, q.lastError());
    return q.value(0).toString() != QLatin1String("on");
}

ReadGuard::Refusal Database::ReadRefusal() const { return FReadGuard ? FReadGuard->LastRefusal() : ReadGuard::Refusal(); }

void Database::ClearReadRefusal()
{
    if (FReadGuard)
        FReadGuard->ClearRefusal();
}

void ExecSql(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        RaiseFailure(db, q.lastError());
}

BoundStatement::BoundStatement(QSqlDatabase db, const QString& sql) : FDb(std::move(db))
{
    const ScannedSql scanned = ScanSql(sql);
    FPositional = scanned.positional;
    FPlaceholders = scanned.placeholders;
}

void BoundStatement::Bind(const QString& name, const QVariant& value)
{
    QString key = name.toUpper();
    if (key.startsWith(u':'))
        key.remove(0, 1);
    FValues.insert(key, value);
}

QSqlQuery& BoundStatement::Exec()
{
    for (const QString& p : FPlaceholders)
        if (!FValues.contains(p.toUpper()))
            throw EDatabaseError(QStringLiteral("Falta el valor del parámetro %1").arg(p));
    if (!FAllowUnused) {
        for (auto it = FValues.constBegin(); it != FValues.constEnd(); ++it) {
            bool used = false;
            for (const QString& p : FPlaceholders)
                used = used || p.toUpper() == it.key();
            if (!used)
                throw EDatabaseError(QStringLiteral("La sentencia no tiene el parámetro %1").arg(it.key()));
        }
    }
    FQuery.reset();
    FQuery.emplace(FDb);
    FQuery->setForwardOnly(true);
    if (!FQuery->prepare(FPositional))
        RaiseFailure(FDb, FQuery->lastError());
    for (const QString& p : FPlaceholders)
        FQuery->addBindValue(FValues.value(p.toUpper()));
    if (!FQuery->exec())
        RaiseFailure(FDb, FQuery->lastError());
    return *FQuery;
}

Transaction::Transaction(Database& db) : FDb(db)
{
    ExecSql(FDb.Writer(), FDb.GetDialect() == Dialect::SQLite ? QStringLiteral("BEGIN IMMEDIATE")
                                                              : QStringLiteral("BEGIN"));
}

Transaction::~Transaction()
{
    if (FDone)
        return;
    try {
        ExecSql(FDb.Writer(), QStringLiteral("ROLLBACK"));
    } catch (const std::exception&) {
        // The connection is gone; the database has rolled back on its own.
    }
}

void Transaction::Commit()
{
    // A connection found broken before the COMMIT is sent committed nothing.
    QSqlDatabase writer = FDb.Writer();
    try {
        ExecSql(writer, QStringLiteral("COMMIT"));
    } catch (const ELostConnection&) {
        FDone = true;
        throw ECommitUncertain(QStringLiteral("Se perdió la conexión con la base de datos mientras se confirmaba el "
                                              "cambio: no se sabe si quedó guardado. Vuelva a consultar los datos "
                                              "antes de repetirlo"));
    }
    FDone = true;
}

} // namespace zserver
