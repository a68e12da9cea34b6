#include "Schema.h"

#include "DemoData.h"

namespace zserver {

bool SchemaExists(Database& db)
{
    const QString sql = db.GetDialect() == Dialect::SQLite
        ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND UPPER(name) = 'SV_ESQUE'")
        : QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                         "WHERE table_schema = current_schema() AND table_name = 'sv_esque'");
    BoundStatement st(db.Writer(), sql);
    QSqlQuery& q = st.Exec();
    return q.next() && q.value(0).toInt() > 0;
}

void CreateSchema(Database& db)
{
    for (const QString& ddl : CreateStatements(db.GetDialect()))
        ExecSql(db.Writer(), ddl);
    BoundStatement st(db.Writer(), QStringLiteral("INSERT INTO SV_ESQUE (NUM_VERS) VALUES (:V)"));
    st.Bind(QStringLiteral("V"), kSchemaVersion);
    st.Exec();
}

void EnsureDatabase(Database& db, bool withDemoData)
{
    if (SchemaExists(db))
        return;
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

} // namespace zserver
