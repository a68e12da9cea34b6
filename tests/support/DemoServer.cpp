/*
 * Fills the demo database, adds the extra users, and only then makes its settings the process-wide
 * default, which the destructor clears again.
 */
#include "DemoServer.h"

#include "AppServer.h"
#include "Database.h"

namespace ztest {

DemoServer::DemoServer(const QString& password, Backend backend, const std::vector<ExtraUser>& users)
    : TestDatabase(backend)
{
    CreateDemoDatabase(Settings(), password);
    // Without extra users no connection is opened here.
    if (!users.empty()) {
        zserver::Database db(Settings());
        for (const ExtraUser& extra : users)
            zserver::AddUser(db, extra.user, extra.password, zserver::HashCost::Minimum);
    }
    zserver::SetDefaultDatabaseSettings(Settings());
}

DemoServer::~DemoServer() { zserver::SetDefaultDatabaseSettings(std::nullopt); }

} // namespace ztest
