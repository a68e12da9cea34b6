#pragma once
// The server's database: which one (the embedded SQLite file by default,
// PostgreSQL by setting) and its two connections, one that writes and one
// that can only read.

#include "Catalog.h"
#include "SysUtils.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QThread>
#include <QVariant>

#include <memory>
#include <optional>

namespace zserver {

struct DatabaseSettings {
    Dialect dialect = Dialect::SQLite;
    QString sqliteFile; // SQLite: the database file, made on first use
    QString connection; // PostgreSQL: libpq "key=value ..." connection string
};

// <ZelmorRoot()>/db/ZNmVemdo.sqlite
QString DefaultSqliteFile();
// The database the in-process server uses: the override set below, else
// PostgreSQL when ZNM_DATABASE holds a connection string, else the default
// SQLite file.
DatabaseSettings DefaultDatabaseSettings();
// Replaces the default for this process (tools and tests); nullopt clears it.
void SetDefaultDatabaseSettings(std::optional<DatabaseSettings> settings);

// A failure reported by the database, with the driver's error kept for
// telling a duplicate key or a read-only refusal from other failures.
class ESqlError : public EDatabaseError {
public:
    ESqlError(const QString& message, QSqlError error) : EDatabaseError(message), FError(std::move(error)) {}
    const QSqlError& Error() const { return FError; }
    bool IsUniqueViolation() const;
    bool IsReadOnlyViolation() const;
    bool IsConstraintViolation() const;

private:
    QSqlError FError;
};

// The connections of one server instance. The names are unique to the
// instance; both connections are closed and removed when it is destroyed.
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
    // Opened on first use: SQLite read-only, PostgreSQL read-only session.
    QSqlDatabase Reader();

private:
    void CheckThread() const;
    QSqlDatabase OpenConnection(const QString& name, bool readOnly);

    DatabaseSettings FSettings;
    QString FWriterName;
    QString FReaderName;
    bool FReaderOpen = false;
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
    // Runs the statement; raises ESqlError with the database's message.
    QSqlQuery& Exec();
    const QStringList& Placeholders() const;

private:
    QSqlDatabase FDb;
    std::shared_ptr<PreparedStatement> FStatement;
    QHash<QString, QVariant> FValues; // by upper-cased name
    bool FAllowUnused = false;
    bool FHolding = false;           // runs the connection's prepared statement
    std::optional<QSqlQuery> FQuery; // when that one is in use already
};

// Drops the prepared statements of a connection; called before it closes.
void ForgetStatements(const QString& connectionName);

// One transaction on the writing connection; rolled back unless committed.
// SQLite takes the write lock at the start, so a check made inside holds
// until the commit.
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

// Runs a statement without parameters; raises ESqlError.
void ExecSql(QSqlDatabase db, const QString& sql);

} // namespace zserver
