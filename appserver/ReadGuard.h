#pragma once
// What the clients' SQL may do, enforced by the database itself rather than
// by reading the text: it may read the catalog's tables that are not the
// server's own, with the functions queries need, and nothing else.
//
// SQLite: the read connection gets an authorizer (tables, functions, no
// pragmas, attach or schema tables) and length limits. PostgreSQL: the read
// connection logs in as a role of its own that the server grants SELECT on
// the clients' tables only; the guard refuses a role that may do more.

#include "Catalog.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

struct sqlite3;

namespace zserver {

// The SQLite connection under a Qt SQLite connection; nullptr for another driver.
sqlite3* SqliteHandle(const QSqlDatabase& db);

class ReadGuard {
public:
    // Applied right after the read connection opens. Raises EDatabaseError
    // when the PostgreSQL read role has rights clients must not have.
    static std::unique_ptr<ReadGuard> Apply(QSqlDatabase reader, Dialect dialect);
    ~ReadGuard();
    ReadGuard(const ReadGuard&) = delete;
    ReadGuard& operator=(const ReadGuard&) = delete;

    // SQLite: what the last refused statement asked for ("la tabla
    // SV_USUAR", "la función fts3_tokenizer"), or that it would write.
    struct Refusal {
        QString what;
        bool write = false;
    };
    Refusal LastRefusal() const;
    void ClearRefusal();

    struct State;

private:
    ReadGuard();
    std::unique_ptr<State> FState;
};

// PostgreSQL: gives the read role USAGE on the current schema and SELECT on
// every clients' table that exists and lacks it (inside the caller's
// transaction, on the writing connection, which owns the tables). Raises
// EDatabaseError when the role does not exist.
void GrantClientReads(QSqlDatabase writer, const QString& readRole);

// The longest text or blob a client query may make or read, in bytes.
constexpr int kClientValueLimit = 16 * 1024 * 1024;
// The longest client SQL text, in bytes.
constexpr int kClientSqlLimit = 1024 * 1024;

} // namespace zserver
