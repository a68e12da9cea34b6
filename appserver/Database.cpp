/*
 * Opens and closes the database connections of one server instance and runs SQL on them for SQLite
 * and PostgreSQL. Each Database has one writer, opened at once, a reader opened on first use, and
 * a pool of further readers lent out through ReaderLease. BoundStatement runs SQL with named
 * values and takes its prepared query from a cache kept per connection, which must be emptied
 * before that connection is removed. Transaction brackets work on the writer and rolls back unless
 * it was committed. Failures pass through RaiseFailure, which tells a lost PostgreSQL connection
 * from a refused statement.
 */
#include "Database.h"

#include "Failures.h"
#include "PrivateFiles.h"
#include "SqlText.h"
#include "WinPaths.h"

#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>

#include <atomic>
#include <utility>
#include <sqlite3.h>

namespace zserver {

namespace {
// Guards gDefaultOverride, which can be set on one thread and read on another.
QMutex gDefaultMutex;
std::optional<DatabaseSettings> gDefaultOverride;
// Numbers the Database objects. Qt keeps connections by name for the whole process, and adding a
// name twice would replace the earlier connection.
std::atomic<quint64> gConnectionCounter{0};

// A failed statement: a broken connection (PostgreSQL reports it through the
// driver's state) or the database's refusal, worded by Failures.
[[noreturn]] void RaiseFailure(const QSqlDatabase& db, const QSqlError& error)
{
    // The driver name is tested first, so a failure on SQLite always becomes ESqlError, also when
    // its connection is closed.
    if (db.driverName() == QLatin1String("QPSQL") && !db.isOpen())
        throw ELostConnection(QStringLiteral("Se perdió la conexión con el servidor PostgreSQL; inténtelo de nuevo"));
    throw ESqlError(FailureCause(db, error), error);
}

// Text that is not a number, including an empty code, gives 0.
int SqliteCode(const QSqlError& error) { return error.nativeErrorCode().toInt(); }

// SQLite opened the file read-only: its mode or its disk refuse writing.
bool SqliteReadOnly(const QSqlDatabase& db)
{
    sqlite3* handle = SqliteHandle(db);
    // SQLite answers 1 for read-only, 0 for writable and -1 for an unknown database name. A
    // missing handle counts as not read-only.
    return handle && sqlite3_db_readonly(handle, "main") == 1;
}
} // namespace

QString DefaultSqliteFile() { return ZelmorRoot() + QStringLiteral("/db/ZNmVemdo.sqlite"); }

// The override wins, then the environment variable, then the default SQLite file. A variable
// holding only blanks counts as unset.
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
        // Without the variable the role keeps the default of DatabaseSettings.
        if (!role.isEmpty())
            s.readRole = role;
    } else {
        s.dialect = Dialect::SQLite;
        s.sqliteFile = DefaultSqliteFile();
    }
    return s;
}

// Passing no value removes the override, and the next DefaultDatabaseSettings call reads the
// environment again.
void SetDefaultDatabaseSettings(std::optional<DatabaseSettings> settings)
{
    QMutexLocker lock(&gDefaultMutex);
    gDefaultOverride = std::move(settings);
}

bool ESqlError::IsUniqueViolation() const
{
    const QString code = FError.nativeErrorCode();
    // PostgreSQL reports a five-character SQLSTATE, SQLite a decimal number; the last two codes
    // are SQLite's, for a primary key and for a unique index.
    return code == QLatin1String("23505") || code == QLatin1String("1555") || code == QLatin1String("2067");
}

bool ESqlError::IsReadOnlyViolation() const
{
    const QString code = FError.nativeErrorCode();
    if (code == QLatin1String("25006"))
        return true;
    // The length keeps a SQLSTATE from being read as a SQLite number. SQLite's extended codes
    // carry the primary code in the low byte: 264 is 256 + 8, so it counts as 8.
    return code.size() < 5 && (SqliteCode(FError) & 0xff) == 8;
}

bool ESqlError::IsConstraintViolation() const
{
    const QString code = FError.nativeErrorCode();
    // The first two characters of a SQLSTATE are its class, so this covers every integrity
    // violation, not just duplicates.
    if (code.size() == 5)
        return code.startsWith(QLatin1String("23"));
    // 1555 is 6 * 256 + 19 and 2067 is 8 * 256 + 19, so both unique violations are constraint
    // violations too.
    return (SqliteCode(FError) & 0xff) == 19;
}

bool ESqlError::IsAccessDenied() const
{
    const QString code = FError.nativeErrorCode();
    if (code.size() == 5)
        return code == QLatin1String("42501");
    return (SqliteCode(FError) & 0xff) == SQLITE_AUTH;
}

// Checks the settings before anything is opened, then opens the writer, so an unreachable database
// fails here and not at the first request. The creating thread is remembered for CheckThread.
Database::Database(const DatabaseSettings& settings) : FSettings(settings), FThread(QThread::currentThread())
{
    const quint64 id = ++gConnectionCounter;
    FWriterName = QStringLiteral("zserver-%1-rw").arg(id);
    FReaderName = QStringLiteral("zserver-%1-ro").arg(id);
    if (FSettings.dialect == Dialect::SQLite) {
        if (FSettings.sqliteFile.isEmpty())
            throw EDatabaseError(QStringLiteral("No se indicó el archivo de la base de datos"));
        // SQLite creates a missing file itself when it opens for writing, so both calls have to
        // come before Writer().
        ForcePrivateDirectory(QFileInfo(FSettings.sqliteFile).absolutePath());
        EnsurePrivateFile(FSettings.sqliteFile, QStringLiteral("la base de datos"));
    } else if (FSettings.connection.trimmed().isEmpty()) {
        throw EDatabaseError(QStringLiteral("No se indicó la conexión con PostgreSQL"));
    } else if (!QRegularExpression(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$")).match(FSettings.readRole).hasMatch()) {
        // OpenConnection appends the role to the connection string without quotes, so a blank
        // inside it would begin another setting.
        throw EDatabaseError(QStringLiteral("El nombre del rol de lectura de PostgreSQL no es válido: %1").arg(FSettings.readRole));
    }
    Writer();
}

Database::~Database()
{
    for (PooledReader& r : FPool)
        CloseConnection(r.name);
    CloseConnection(FReaderName);
    CloseConnection(FWriterName);
}

void Database::CloseConnection(const QString& name)
{
    // Cached queries belong to the connection and have to be released before it, or Qt reports it
    // as still in use and leaves them unusable.
    ForgetStatements(name);
    if (!QSqlDatabase::contains(name))
        return;
    {
        // The inner block ends the local handle before removeDatabase. The false argument keeps a
        // closed connection from being opened just to close it.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// Qt allows a connection to be used only from the thread that created it.
void Database::CheckThread() const
{
    if (QThread::currentThread() != FThread)
        throw EDatabaseError(QStringLiteral("La conexión del servidor de aplicaciones se usó desde otro hilo"));
}

// Opens and registers a connection under the name, and removes the name again on each failure, so
// the same name can be tried later. With readOnly set, guard must point to a place for the
// ReadGuard.
QSqlDatabase Database::OpenConnection(const QString& name, bool readOnly, std::unique_ptr<ReadGuard>* guard)
{
    const bool sqlite = FSettings.dialect == Dialect::SQLite;
    QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), name);
    if (!db.isValid()) {
        // The handle lets go of the connection first; removeDatabase expects no copy of it to be
        // left.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw EDatabaseError(QStringLiteral("No está instalado el controlador de base de datos %1")
                                 .arg(sqlite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL")));
    }
    if (sqlite) {
        db.setDatabaseName(FSettings.sqliteFile);
        // A locked file is waited for up to 10000 ms, ten seconds, before the statement fails.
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
        // The reason is read while the handle still has its driver; the next line drops it.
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
            // The file is already opened read-only; this makes the session refuse changes as well.
            ExecSql(db, QStringLiteral("PRAGMA query_only=ON"));
        } else if (readOnly) {
            ExecSql(db, QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
        }
        // The guard reaches the caller only when the steps before it have succeeded. LeaseReader
        // relies on this and takes a null guard to mean a connection that is not open.
        if (readOnly)
            *guard = ReadGuard::Apply(db, FSettings.dialect);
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
        // Set only after OpenConnection has returned, so a failed opening is tried again on the
        // next call.
        FWriterOpen = true;
    }
    return Usable(FWriterName);
}

QSqlDatabase Database::Reader()
{
    CheckThread();
    if (!FReaderOpen) {
        OpenConnection(FReaderName, true, &FReadGuard);
        FReaderOpen = true;
    }
    return Usable(FReaderName);
}

QSqlDatabase Database::Usable(const QString& name) const
{
    // Without the false argument Qt would quietly reopen a closed connection, and it would come
    // back without its session settings and read guard.
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isOpen())
        RaiseFailure(db, QSqlError());
    return db;
}

// Closes every connection but reopens only the writer; readers follow when they are next asked
// for. If the writer cannot be opened this raises, and the cleared flags let a later call try
// again.
void Database::Reconnect()
{
    CheckThread();
    // The slots stay in the pool with their lent marks, because leases refer to them by index.
    // Resetting the guard marks a slot for reopening.
    for (PooledReader& r : FPool) {
        CloseConnection(r.name);
        r.guard.reset();
    }
    CloseConnection(FReaderName);
    FReaderOpen = false;
    FReadGuard.reset();
    CloseConnection(FWriterName);
    FWriterOpen = false;
    Writer();
}

// Tells whether a result may stay open while the writer works. PostgreSQL readers do not block
// writers; in SQLite that holds in WAL mode, while in the other journal modes an open read can
// keep a commit waiting.
bool Database::HoldsReads()
{
    QSqlDatabase db = Writer();
    if (FSettings.dialect == Dialect::PostgreSQL)
        return true;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA journal_mode")) || !q.next())
        RaiseFailure(db, q.lastError());
    return q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0;
}

ReaderLease Database::LeaseReader()
{
    CheckThread();
    size_t slot = 0;
    // Takes the first free slot and adds one when all are lent. With slots 0 and 1 lent, slot 2 is
    // added and its connection name ends in "-3".
    while (slot < FPool.size() && FPool[slot].lent)
        ++slot;
    if (slot == FPool.size())
        FPool.push_back({QStringLiteral("%1-%2").arg(FReaderName).arg(slot + 1), nullptr, false});
    PooledReader& r = FPool[slot];
    if (!r.guard)
        OpenConnection(r.name, true, &r.guard);
    // Tested before the slot is marked as lent, so a broken connection raises here and the slot
    // stays free.
    Usable(r.name);
    r.lent = true;
    return ReaderLease(this, slot);
}

// The source is left without a database, so only one of the two destructors gives the slot back.
ReaderLease::ReaderLease(ReaderLease&& other) noexcept : FDb(std::exchange(other.FDb, nullptr)), FSlot(other.FSlot) {}

ReaderLease::~ReaderLease()
{
    // The connection stays open for the next lease. The lease must end before its Database does.
    if (FDb)
        FDb->FPool[FSlot].lent = false;
}

// Usable raises when the connection was closed in the meantime, for example by Reconnect.
QSqlDatabase ReaderLease::Db() const { return FDb->Usable(FDb->FPool[FSlot].name); }

ReadGuard& ReaderLease::Guard() const { return *FDb->FPool[FSlot].guard; }

bool Database::Writable()
{
    QSqlDatabase db = Writer();
    if (FSettings.dialect == Dialect::SQLite)
        return !SqliteReadOnly(db);
    QSqlQuery q(db);
    // The server is asked because this can be on for reasons outside the connection string, such
    // as a standby server or a read-only default for the role.
    if (!q.exec(QStringLiteral("SELECT current_setting('transaction_read_only')")) || !q.next())
        RaiseFailure(db, q.lastError());
    return q.value(0).toString() != QLatin1String("on");
}

// Speaks for the shared reader only; leased readers have guards of their own. Before the first
// Reader() call there is no guard and the answer is an empty refusal.
ReadGuard::Refusal Database::ReadRefusal() const { return FReadGuard ? FReadGuard->LastRefusal() : ReadGuard::Refusal(); }

void Database::ClearReadRefusal()
{
    if (FReadGuard)
        FReadGuard->ClearRefusal();
}

// Runs the text directly, without values or the statement cache, and drops any result when it
// returns.
void ExecSql(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        RaiseFailure(db, q.lastError());
}

// One SQL text of one connection, read once and prepared on first use.
struct PreparedStatement {
    // The placeholders and keys run in parallel: entry i of both belongs to bind position i in
    // Exec.
    QString positional;
    QStringList placeholders; // as written
    QStringList keys;         // upper-cased, to match the bound names
    // Empty until the first Exec, and again after a failed prepare.
    std::optional<QSqlQuery> query;
    bool inUse = false; // a BoundStatement runs it now
};

namespace {
// Client texts vary with their values: the cache of a connection is bounded.
constexpr qsizetype kMaxStatements = 256;

// Guards the map, which all connections and their threads share. The statements themselves are
// used without it, since each belongs to one connection and so to one thread.
QMutex gStatementsMutex;
QHash<QString, QHash<QString, std::shared_ptr<PreparedStatement>>> gStatements; // connection -> text -> statement

// Schema changes are not kept: a prepared plan would outlive the table it
// read. SQLite prepares a kept statement again when the schema changed;
// PostgreSQL does so for a change of rows, but refuses a kept query whose
// columns changed ("cached plan must not change result type"), so there only
// the changes of rows are kept.
bool Cacheable(const ScannedSql& scanned, const QSqlDatabase& db)
{
    static const QStringList kChanges = {QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE")};
    static const QStringList kQueries = {QStringLiteral("SELECT"), QStringLiteral("WITH")};
    // A prepared query stands for a single statement, so a text with several is not kept.
    if (scanned.statements != 1)
        return false;
    return kChanges.contains(scanned.firstWord)
        || (db.driverName() == QLatin1String("QSQLITE") && kQueries.contains(scanned.firstWord));
}

std::shared_ptr<PreparedStatement> StatementFor(const QSqlDatabase& db, const QString& sql)
{
    const QString connection = db.connectionName();
    {
        QMutexLocker lock(&gStatementsMutex);
        const auto c = gStatements.constFind(connection);
        if (c != gStatements.constEnd())
            if (const auto it = c->constFind(sql); it != c->constEnd())
                return it.value();
    }
    // Scanned without the lock. No other thread can add the same text meanwhile, because the
    // connection belongs to this one.
    const ScannedSql scanned = ScanSql(sql);
    auto statement = std::make_shared<PreparedStatement>();
    statement->positional = scanned.positional;
    statement->placeholders = scanned.placeholders;
    for (const QString& p : scanned.placeholders)
        statement->keys << p.toUpper();
    // The caller is then the sole owner, and the statement ends with its BoundStatement.
    if (connection.isEmpty() || !Cacheable(scanned, db))
        return statement;
    QList<std::shared_ptr<PreparedStatement>> dropped; // freed outside the lock
    QMutexLocker lock(&gStatementsMutex);
    auto& statements = gStatements[connection];
    // At 256 texts, every statement that only the map still holds is dropped, not just the oldest.
    // Those in use stay, so the map can exceed the limit while many are being read.
    if (statements.size() >= kMaxStatements) {
        for (auto it = statements.begin(); it != statements.end();) {
            if (it.value().use_count() == 1) {
                dropped << it.value();
                it = statements.erase(it);
            } else {
                ++it;
            }
        }
    }
    statements.insert(sql, statement);
    lock.unlock();
    return statement;
}
} // namespace

void ForgetStatements(const QString& connectionName)
{
    QHash<QString, std::shared_ptr<PreparedStatement>> statements;
    {
        QMutexLocker lock(&gStatementsMutex);
        // Taken out under the lock but destroyed after it is released, when the function ends. A
        // statement that a BoundStatement still holds lives on until that one goes.
        statements = gStatements.take(connectionName);
    }
}

// FStatement is looked up with FDb, so FDb has to be the member declared first.
BoundStatement::BoundStatement(QSqlDatabase db, const QString& sql)
    : FDb(std::move(db)), FStatement(StatementFor(FDb, sql))
{
}

BoundStatement::~BoundStatement()
{
    // Without the shared query there is nothing to give back; a query of its own ends with this
    // object.
    if (!FHolding)
        return;
    // Ends the result, so no read stays open on the connection.
    if (FStatement->query)
        FStatement->query->finish();
    FStatement->inUse = false;
}

const QStringList& BoundStatement::Placeholders() const { return FStatement->placeholders; }

// ":cod" and "COD" are the same key, and binding a name again replaces its value.
void BoundStatement::Bind(const QString& name, const QVariant& value)
{
    QString key = name.toUpper();
    if (key.startsWith(u':'))
        key.remove(0, 1);
    FValues.insert(key, value);
}

// Checks that values and placeholders match before touching the database, then picks a query,
// prepares it if needed, binds and runs it. The returned reference belongs to this object or to
// the cached statement, so it must not be kept longer than this object.
QSqlQuery& BoundStatement::Exec()
{
    const PreparedStatement& st = *FStatement;
    for (qsizetype i = 0; i < st.keys.size(); ++i)
        if (!FValues.contains(st.keys[i]))
            throw EDatabaseError(QStringLiteral("Falta el valor del parámetro %1").arg(st.placeholders[i]));
    if (!FAllowUnused) {
        for (auto it = FValues.constBegin(); it != FValues.constEnd(); ++it)
            if (!st.keys.contains(it.key()))
                throw EDatabaseError(QStringLiteral("La sentencia no tiene el parámetro %1").arg(it.key()));
    }
    // The connection's own prepared statement of this text, unless another
    // statement of the same text is still being read: then one of its own.
    if (!FHolding && !FQuery && !FStatement->inUse
        && (!FStatement->query || FStatement->query->isForwardOnly() == FForwardOnly)) {
        // A query already prepared is taken only when its forward-only mode is the one wanted,
        // since that mode has to be set before preparing.
        FStatement->inUse = true;
        FHolding = true;
    }
    std::optional<QSqlQuery>& slot = FHolding ? FStatement->query : FQuery;
    if (!slot) {
        slot.emplace(FDb);
        slot->setForwardOnly(FForwardOnly);
        if (!slot->prepare(st.positional)) {
            // Copied first, because reset destroys the query that holds the error. The emptied
            // slot lets a later Exec prepare again.
            const QSqlError error = slot->lastError();
            slot.reset();
            RaiseFailure(FDb, error);
        }
    }
    QSqlQuery* query = &*slot;
    for (qsizetype i = 0; i < st.keys.size(); ++i)
        query->bindValue(int(i), FValues.value(st.keys[i]));
    // Cleared before running, so after a failed exec Next answers false and does not read an
    // earlier result.
    FActive = nullptr;
    if (!query->exec())
        RaiseFailure(FDb, query->lastError());
    FActive = query;
    return *query;
}

bool BoundStatement::Next()
{
    if (!FActive)
        return false;
    if (FActive->next())
        return true;
    // QSqlQuery::next answers false both at the end and on an error. Without this test a read that
    // broke off would pass for a complete result.
    if (FActive->lastError().isValid())
        RaiseFailure(FDb, FActive->lastError());
    return false;
}

Transaction::Transaction(Database& db) : FDb(db)
{
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so waiting for another writer happens
    // here and not halfway through the changes.
    ExecSql(FDb.Writer(), FDb.GetDialect() == Dialect::SQLite ? QStringLiteral("BEGIN IMMEDIATE")
                                                              : QStringLiteral("BEGIN"));
}

Transaction::~Transaction()
{
    // Set once the COMMIT succeeded or its outcome is unknown; in both cases a ROLLBACK has
    // nothing left to undo here.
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
        // Keeps the destructor from sending a ROLLBACK over the lost connection. When COMMIT fails
        // for another reason the mark stays unset, and the destructor rolls back.
        FDone = true;
        throw ECommitUncertain(QStringLiteral("Se perdió la conexión con la base de datos mientras se confirmaba el "
                                              "cambio: no se sabe si quedó guardado. Vuelva a consultar los datos "
                                              "antes de repetirlo"));
    }
    FDone = true;
}

} // namespace zserver
