#pragma once
// A fresh demo database that the in-process application server uses for
// every connection while it lives; when it goes, no default is left behind.
// For PostgreSQL, call ZTEST_REQUIRE_DATABASE(backend) first.

#include "AppServer.h"
#include "Login.h"
#include "RemoteServer.h"
#include "TestDatabases.h"

#include <vector>

namespace ztest {

struct ExtraUser {
    zserver::UserRecord user;
    QString password;
};

class DemoServer : public TestDatabase {
public:
    // The demo data, with this password for the demo user, and these users
    // besides (every hash a fast one).
    explicit DemoServer(const QString& password, Backend backend = Backend::SQLite,
                        const std::vector<ExtraUser>& users = {});
    ~DemoServer();
};

// A connection (TDCOMConnection or a kind of it) to the module's server,
// owned by owner, that logs in as the demo user with this password when it
// connects.
template <class Connection = TDCOMConnection>
Connection* DemoConnection(TComponent* owner, const QString& password)
{
    auto* connection = new Connection(owner);
    connection->SetServerName(zserver::kProgId);
    zclient::ConnectionSettings settings;
    settings.user = zserver::kDemoLogin;
    settings.password = password;
    connection->SetSettings(settings);
    return connection;
}

} // namespace ztest
