#pragma once
// The server's database: which one (the embedded SQLite file by default,
// PostgreSQL by setting) and its two connections, one that writes and one
// that can only read.

#include "Catalog.h"
#include "ReadGuard.h"
#include "SysUtils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QThread>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace zserver {

struct DatabaseSettings {
    Dialect dialect = Dialect::SQLite;
    QString sqliteFile; // SQLite: the database file, made on first use
    QString connection; // PostgreSQL: libpq "key=value ..." connection string
    // PostgreSQL: the role the read-only connection logs in as (the same
    // connection string with this user), the one that runs clients' SQL.
    QString readRole = QStringLiteral("znm_lectura");
};

// <ZelmorRoot()>/db/ZNmVemdo.sqlite
QString DefaultSqliteFile();
// The database the in-process server uses: the override set below, else
// PostgreSQL when ZNM_DATABASE holds a connection string, else the default
// SQLite file.
DatabaseSettings DefaultDatabaseSettings();
// Replaces the default for this process (tools and tests); nullopt clears it.
void SetDefaultDatabaseSettings(std::optional<DatabaseSettings> settings);

// The connection to the database broke (the PostgreSQL server stopped or
// restarted) before the statement could run to its end. Whatever transaction
// was open is lost, so nothing of it was committed.
class ELostConnection : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

// The connection broke while a COMMIT was on its way: the change may or may
// not have been saved, so it must not be repeated blindly.
class ECommitUncertain : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};

// A failure reported by the database, with the driver's error kept for
// telling a duplicate key or a read-only refusal from other failures.
class ESqlError : public EDatabaseError {
public:
    ESqlError(const QString& message, QSqlError error) : EDatabaseError(message), FError(std::move(error)) {}
    const QSqlError& Error() const { return FError; }
    bool IsUniqueViolation() const;
    bool IsReadOnlyViolation() const;
    bool IsConstraintViolation() const;
    // The database refused the statement access to a table or function.
    bool IsAccessDenied() const;

private:
    QSqlError FError;
};

class Database;

// SQLite: a read connection of the pool, lent to one result that stays open
// between requests. An open statement keeps its connection's snapshot, so it
// must not hold the one read connection that later reads use. The connection
// goes back to the pool with the lease; statements on it must go first.
class ReaderLease {
public:
    ReaderLease(ReaderLease&& other) noexcept;
    ReaderLease& operator=(ReaderLease&&) = delete;
    ReaderLease(const ReaderLease&) = delete;
    ~ReaderLease();
    QSqlDatabase Db() const;
    ReadGuard& Guard() const;

private:
    friend class Database;
    ReaderLease(Database* db, size_t slot) : FDb(db), FSlot(slot) {}
    Database* FDb;
    size_t FSlot;
};

// The connections of one server instance. The names are unique to the
// instance; every connection is closed and removed when it is destroyed.
// Qt SQL connections belong to the thread that opened them, so every use
// must come from that thread.
class Database {
public:
    explicit Database(const DatabaseSettings& settings);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Dialect GetDialect() const { return FSettings.dialect; }
    const DatabaseSettings& Settings() const { return FSettings; }
    QSqlDatabase Writer();
    // Opened on first use: SQLite read-only, PostgreSQL read-only session as
    // the read role; guarded so clients' SQL reads only the clients' tables.
    QSqlDatabase Reader();
    // Closes the connections and opens the writing one again (the reading
    // ones on their next use). Raises EDatabaseError naming the cause when
    // the database cannot be reached. Leases and their statements go first.
    void Reconnect();
    // Whether a result may stay open between requests: PostgreSQL always (the
    // whole result is in client memory); SQLite only for a file in WAL
    // journal mode, where a held read blocks no writer of any process.
    bool HoldsReads();
    // SQLite: a read connection of the pool, opened as Reader() is, with a
    // guard of its own. The pool grows to as many leases as are out at once.
    ReaderLease LeaseReader();
    // False for a read-only SQLite file or a read-only PostgreSQL session.
    bool Writable();
    // What the read connection's guard refused since it was last cleared
    // (SQLite; empty on PostgreSQL, where the role's rights refuse).
    ReadGuard::Refusal ReadRefusal() const;
    void ClearReadRefusal();

private:
    void CheckThread() const;
    // A read-only connection gets its guard in *guard.
    QSqlDatabase OpenConnection(const QString& name, bool readOnly, std::unique_ptr<ReadGuard>* guard = nullptr);
    void CloseConnection(const QString& name);
    // The open connection by name; raises ELostConnection when it broke.
    QSqlDatabase Usable(const QString& name) const;

    DatabaseSettings FSettings;
    QString FWriterName;
    QString FReaderName;
    bool FWriterOpen = false;
    bool FReaderOpen = false;
    std::unique_ptr<ReadGuard> FReadGuard;
    friend class ReaderLease;
    struct PooledReader {
        QString name;
        std::unique_ptr<ReadGuard> guard; // set while the connection is open
        bool lent = false;
    };
    std::vector<PooledReader> FPool;
    QThread* FThread;
};

struct PreparedStatement;

// A prepared statement whose named placeholders (":NAME", matched without
// regard to case) all get a value before it runs; a placeholder left without
// a value, or a value for a name the statement does not hold, raises instead
// of silently running with a null.
// A connection keeps one prepared statement per SQL text: the text is read
// and prepared once, and every later statement of the same text runs the
// prepared one again (on PostgreSQL one EXECUTE, no PREPARE/DEALLOCATE).
class BoundStatement {
public:
    BoundStatement(QSqlDatabase db, const QString& sql);
    ~BoundStatement();
    BoundStatement(const BoundStatement&) = delete;
    BoundStatement& operator=(const BoundStatement&) = delete;
    void Bind(const QString& name, const QVariant& value);
    // Values for names the statement does not hold are then ignored.
    void AllowUnusedValues() { FAllowUnused = true; }
    // Before Exec: the driver reads the whole result at once (PostgreSQL: into
    // client memory, so the result stays readable while other statements run
    // on the connection and after its transaction ended).
    void ReadWholeResult() { FForwardOnly = false; }
    // Runs the statement; raises ESqlError with the cause of a failure, or
    // ELostConnection when the connection broke.
    QSqlQuery& Exec();
    // After Exec: steps to the next row; false at the end. A failure while
    // reading raises as Exec does, never passing for the end of the result.
    bool Next();
    const QStringList& Placeholders() const;

private:
    QSqlDatabase FDb;
    std::shared_ptr<PreparedStatement> FStatement;
    QHash<QString, QVariant> FValues; // by upper-cased name
    bool FAllowUnused = false;
    bool FForwardOnly = true;
    bool FHolding = false;           // runs the connection's prepared statement
    std::optional<QSqlQuery> FQuery; // when that one is in use already
    QSqlQuery* FActive = nullptr;    // the one Exec ran
};

// Drops the prepared statements of a connection; called before it closes.
void ForgetStatements(const QString& connectionName);

// One transaction on the writing connection; rolled back unless committed.
// SQLite takes the write lock at the start, so a check made inside holds
// until the commit. A connection lost at the commit raises ECommitUncertain.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Database& FDb;
    bool FDone = false;
};

// Runs a statement without parameters; raises ESqlError, or ELostConnection
// when the connection broke.
void ExecSql(QSqlDatabase db, const QString& sql);

} // namespace zserver
