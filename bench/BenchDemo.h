#pragma once
// What the benchmarks share: a demo database made in one transaction (with
// a fast password hash) and a plain Qt SQL connection of their own to it.
#include "AppServer.h"

#include <QSqlDatabase>

#include <cstdlib>

namespace zbench {

inline void CreateDemoFile(const zserver::DatabaseSettings& settings, const QString& password)
{
    zserver::Database db(settings);
    zserver::Transaction tx(db);
    zserver::CreateSchema(db);
    zserver::LoadDemoData(db, password, zserver::HashCost::Minimum);
    tx.Commit();
}

// Opened, or the benchmark stops: nothing can be measured without it.
inline QSqlDatabase OpenPlain(const QString& file, const QString& name)
{
    QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    plain.setDatabaseName(file);
    plain.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!plain.open())
        std::abort();
    return plain;
}

} // namespace zbench
