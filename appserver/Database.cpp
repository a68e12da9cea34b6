#include "Database.h"

#include "SqlText.h"
#include "WinPaths.h"

#include <QFileInfo>
#include <QMutex>

#include <atomic>

namespace zserver {

namespace {
QMutex gDefaultMutex;
std::optional<DatabaseSettings> gDefaultOverride;
std::atomic<quint64> gConnectionCounter{0};

QString CleanDbText(const QSqlError& error)
{
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    // PostgreSQL: "ERROR:  message\nDETAIL: ...\n(23505)"; the first line is
    // the message a user can read.
    if (text.startsWith(QStringLiteral("ERROR:")))
        text = text.mid(6).trimmed();
    const qsizetype nl = text.indexOf(u'\n');
    if (nl > 0)
        text = text.left(nl).trimmed();
    return text;
}

int SqliteCode(const QSqlError& error) { return error.nativeErrorCode().toInt(); }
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

Database::Database(const DatabaseSettings& settings) : FSettings(settings), FThread(QThread::currentThread())
{
    const quint64 id = ++gConnectionCounter;
    FWriterName = QStringLiteral("zserver-%1-rw").arg(id);
    FReaderName = QStringLiteral("zserver-%1-ro").arg(id);
    if (FSettings.dialect == Dialect::SQLite) {
        if (FSettings.sqliteFile.isEmpty())
            throw EDatabaseError(QStringLiteral("No se indicó el archivo de la base de datos"));
        ForceDirectories(QFileInfo(FSettings.sqliteFile).absolutePath());
    } else if (FSettings.connection.trimmed().isEmpty()) {
        throw EDatabaseError(QStringLiteral("No se indicó la conexión con PostgreSQL"));
    }
    OpenConnection(FWriterName, false);
}

Database::~Database()
{
    for (const QString& name : {FWriterName, FReaderName}) {
        ForgetStatements(name);
        if (!QSqlDatabase::contains(name))
            continue;
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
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
        // string may hold a password, so it is never shown.
        db.setConnectOptions(FSettings.connection);
    }
    if (!db.open()) {
        const QString why = CleanDbText(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw EDatabaseError(sqlite ? QStringLiteral("No se pudo abrir la base de datos %1: %2")
                                          .arg(FSettings.sqliteFile, why)
                                    : QStringLiteral("No se pudo conectar con la base de datos PostgreSQL: %1")
                                          .arg(why));
    }
    try {
        if (sqlite && !readOnly) {
            // Per-row posts are the clients' design: WAL with NORMAL sync
            // makes each small transaction cheap and still crash-safe.
            ExecSql(db, QStringLiteral("PRAGMA journal_mode=WAL"));
            ExecSql(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
        } else if (sqlite) {
            ExecSql(db, QStringLiteral("PRAGMA query_only=ON"));
        } else if (readOnly) {
            ExecSql(db, QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
        }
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
    return QSqlDatabase::database(FWriterName, false);
}

QSqlDatabase Database::Reader()
{
    CheckThread();
    if (!FReaderOpen) {
        OpenConnection(FReaderName, true);
        FReaderOpen = true;
    }
    return QSqlDatabase::database(FReaderName, false);
}

void ExecSql(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw ESqlError(CleanDbText(q.lastError()), q.lastError());
}

// One SQL text of one connection, read once and prepared on first use.
struct PreparedStatement {
    QString positional;
    QStringList placeholders; // as written
    QStringList keys;         // upper-cased, to match the bound names
    std::optional<QSqlQuery> query;
    bool inUse = false; // a BoundStatement runs it now
};

namespace {
// Client texts vary with their values: the cache of a connection is bounded.
constexpr qsizetype kMaxStatements = 256;

QMutex gStatementsMutex;
QHash<QString, QHash<QString, std::shared_ptr<PreparedStatement>>> gStatements; // connection -> text -> statement

// Schema changes are not kept: a prepared plan would outlive the table it read.
bool Cacheable(const ScannedSql& scanned)
{
    static const QStringList kWords = {QStringLiteral("SELECT"), QStringLiteral("WITH"), QStringLiteral("INSERT"),
                                       QStringLiteral("UPDATE"), QStringLiteral("DELETE")};
    return scanned.statements == 1 && kWords.contains(scanned.firstWord);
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
    const ScannedSql scanned = ScanSql(sql);
    auto statement = std::make_shared<PreparedStatement>();
    statement->positional = scanned.positional;
    statement->placeholders = scanned.placeholders;
    for (const QString& p : scanned.placeholders)
        statement->keys << p.toUpper();
    if (connection.isEmpty() || !Cacheable(scanned))
        return statement;
    QList<std::shared_ptr<PreparedStatement>> dropped; // freed outside the lock
    QMutexLocker lock(&gStatementsMutex);
    auto& statements = gStatements[connection];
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
        statements = gStatements.take(connectionName);
    }
}

BoundStatement::BoundStatement(QSqlDatabase db, const QString& sql)
    : FDb(std::move(db)), FStatement(StatementFor(FDb, sql))
{
}

BoundStatement::~BoundStatement()
{
    if (!FHolding)
        return;
    // Ends the result, so no read stays open on the connection.
    if (FStatement->query)
        FStatement->query->finish();
    FStatement->inUse = false;
}

const QStringList& BoundStatement::Placeholders() const { return FStatement->placeholders; }

void BoundStatement::Bind(const QString& name, const QVariant& value)
{
    QString key = name.toUpper();
    if (key.startsWith(u':'))
        key.remove(0, 1);
    FValues.insert(key, value);
}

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
    if (!FHolding && !FQuery && !FStatement->inUse) {
        FStatement->inUse = true;
        FHolding = true;
    }
    std::optional<QSqlQuery>& slot = FHolding ? FStatement->query : FQuery;
    if (!slot) {
        slot.emplace(FDb);
        slot->setForwardOnly(true);
        if (!slot->prepare(st.positional)) {
            const QSqlError error = slot->lastError();
            slot.reset();
            throw ESqlError(CleanDbText(error), error);
        }
    }
    QSqlQuery* query = &*slot;
    for (qsizetype i = 0; i < st.keys.size(); ++i)
        query->bindValue(int(i), FValues.value(st.keys[i]));
    if (!query->exec())
        throw ESqlError(CleanDbText(query->lastError()), query->lastError());
    return *query;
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
    ExecSql(FDb.Writer(), QStringLiteral("COMMIT"));
    FDone = true;
}

} // namespace zserver
