#pragma once
// A logged-in remote data module over a fresh demo database of the case's
// backend, a second user on it, and the message of a refusal.

#include "AppServer.h"
#include "TestDatabases.h"

#include <gtest/gtest.h>

namespace ztest {

inline const QString kTestPassword = QStringLiteral("contraseña de prueba 1");

class ServerTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        ZTEST_REQUIRE_DATABASE(GetParam());
        db = std::make_unique<TestDatabase>(GetParam());
        CreateDemoDatabase(db->Settings(), kTestPassword);
        server = std::make_unique<zserver::RemoteDataModule>(db->Settings());
        server->Login(zserver::kDemoLogin, kTestPassword);
    }
    void TearDown() override
    {
        server.reset();
        db.reset();
    }

    // A second user on the same database.
    std::unique_ptr<zserver::RemoteDataModule> OtherUser()
    {
        auto other = std::make_unique<zserver::RemoteDataModule>(db->Settings());
        other->Login(zserver::kDemoLogin, kTestPassword);
        return other;
    }

    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<zserver::RemoteDataModule> server;
};

// The refusal's message, or a failure when nothing was refused.
template <typename F>
QString Refusal(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    ADD_FAILURE() << "nothing was refused";
    return QString();
}

} // namespace ztest
