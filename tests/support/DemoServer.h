#pragma once
// A fresh demo database that the in-process application server uses for
// every connection while it lives; when it goes, no default is left behind.
// For PostgreSQL, call ZTEST_REQUIRE_DATABASE(backend) first.

#include "Login.h"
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

} // namespace ztest
