/*
 * Creates the catalog's tables, the version row and optional demo data when the database lacks
 * them. Each entry point first checks without a lock, then opens a transaction, takes a lock on
 * PostgreSQL and checks again before creating anything. The presence of SV_ESQUE stands for the
 * whole schema.
 */
#include "Schema.h"

#include "DemoData.h"
#include "ReadGuard.h"

namespace zserver {

bool TableExists(Database& db, const QString& table)
{
    // PostgreSQL folds unquoted names to lower case, so only the argument is lowered there; SQLite
    // keeps the case as written, so both sides are folded.
    const QString sql = db.GetDialect() == Dialect::SQLite
        ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND UPPER(name) = UPPER(:T)")
        : QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                         "WHERE table_schema = current_schema() AND table_name = LOWER(:T)");
    BoundStatement st(db.Writer(), sql);
    st.Bind(QStringLiteral("T"), table);
    QSqlQuery& q = st.Exec();
    return q.next() && q.value(0).toInt() > 0;
}

bool SchemaExists(Database& db) { return TableExists(db, QStringLiteral("SV_ESQUE")); }

void EnsureTable(Database& db, const QString& table)
{
    if (TableExists(db, table))
        return;
    Transaction tx(db);
    if (db.GetDialect() == Dialect::PostgreSQL)
        ExecSql(db.Writer(), QStringLiteral("SELECT pg_advisory_xact_lock(720101)"));
    // Another server may have created the table while this one waited for the lock. MakeDatabase
    // locks the same key, so the two also exclude each other.
    if (TableExists(db, table))
        return;
    ExecSql(db.Writer(), CreateStatement(Table(table), db.GetDialect()));
    tx.Commit();
}

void CreateSchema(Database& db)
{
    for (const QString& ddl : CreateStatements(db.GetDialect()))
        ExecSql(db.Writer(), ddl);
    BoundStatement st(db.Writer(), QStringLiteral("INSERT INTO SV_ESQUE (NUM_VERS) VALUES (:V)"));
    st.Bind(QStringLiteral("V"), kSchemaVersion);
    st.Exec();
    // Comes last because the grants apply only to tables that already exist.
    if (db.GetDialect() == Dialect::PostgreSQL)
        GrantClientReads(db.Writer(), db.Settings().readRole);
}

namespace {
void MakeDatabase(Database& db, bool withDemoData)
{
    if (SchemaExists(db)) {
        // A database made before the read role existed gets its grants.
        if (db.GetDialect() == Dialect::PostgreSQL)
            GrantClientReads(db.Writer(), db.Settings().readRole);
        return;
    }
    // Settled before the transaction: it may write the generated password file.
    const QString password = withDemoData ? DemoPassword() : QString();
    Transaction tx(db);
    if (db.GetDialect() == Dialect::PostgreSQL)
        ExecSql(db.Writer(), QStringLiteral("SELECT pg_advisory_xact_lock(720101)"));
    if (SchemaExists(db))
        return;
    CreateSchema(db);
    if (withDemoData)
        LoadDemoData(db, password);
    tx.Commit();
}
} // namespace

void EnsureDatabase(Database& db, bool withDemoData)
{
    try {
        MakeDatabase(db, withDemoData);
    } catch (const ESqlError& e) {
        // Only SQL errors gain the database's name; other exception types leave unchanged.
        const QString where = db.GetDialect() == Dialect::SQLite ? db.Settings().sqliteFile
                                                                 : QStringLiteral("PostgreSQL");
        throw EDatabaseError(QStringLiteral("No se pudo crear la base de datos %1: %2").arg(where, e.Message()));
    }
}

} // namespace zserver
