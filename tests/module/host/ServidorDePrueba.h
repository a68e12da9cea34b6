#pragma once
// A fresh demo database behind the in-process application server, on which
// the user of these tests' working context (ADMIN, password "clave") logs
// in: the main form logs in when it is created.

#include "AppServer.h"
#include "TestDatabases.h"

class ServidorDePrueba {
public:
    ServidorDePrueba() : FDb(ztest::Backend::SQLite)
    {
        ztest::CreateDemoDatabase(FDb.Settings(), QStringLiteral("otra clave de demostración"));
        {
            zserver::Database db(FDb.Settings());
            zserver::AddUser(db, {QStringLiteral("ADMIN"), QStringLiteral("ADMIN"), QStringLiteral("ADM"), true},
                             QStringLiteral("clave"), zserver::HashCost::Minimum);
        }
        zserver::SetDefaultDatabaseSettings(FDb.Settings());
    }
    ~ServidorDePrueba() { zserver::SetDefaultDatabaseSettings(std::nullopt); }
    ServidorDePrueba(const ServidorDePrueba&) = delete;
    ServidorDePrueba& operator=(const ServidorDePrueba&) = delete;

private:
    ztest::TestDatabase FDb;
};
