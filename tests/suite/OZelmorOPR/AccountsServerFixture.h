#pragma once
// A fresh demo database behind the real application server, and the
// company's accounts dataset reaching it through a connection as the demo
// user. Each test runs on SQLite and on PostgreSQL.
#include "AppServer.h"
#include "DemoServer.h"
#include "SClientDataSet.h"
#include "SDCOMConnection.h"

#include <gtest/gtest.h>

#include <memory>

class AccountsServerFixture : public ::testing::TestWithParam<ztest::Backend> {
protected:
    // After ZTEST_REQUIRE_DATABASE(GetParam()) in SetUp: the demo database
    // with the demo user's password, served by default.
    void StartServer(const QString& password)
    {
        db = std::make_unique<ztest::DemoServer>(password, GetParam());
    }
    // The accounts of company 1 (not open yet).
    void ConnectAccounts(const QString& password)
    {
        owner = new TComponent(nullptr);
        connection = ztest::DemoConnection<SDCOMConnection>(owner, password);
        ds = new SClientDataSet(owner);
        ds->SetName(QStringLiteral("QryNmVemdo"));
        ds->SetProviderName(QStringLiteral("DtsPNmVemdo"));
        ds->SetRemoteServer(connection);
        ds->SQL()->Add(QStringLiteral("SELECT * FROM NM_VEMDO WHERE COD_EMPR = :PCODEMPR"));
        ds->ParamByName(QStringLiteral("PCODEMPR"))->SetAsSmallInt(1);
    }
    void TearDown() override
    {
        if (owner)
            owner->Free();
        db.reset();
    }

    std::unique_ptr<ztest::DemoServer> db;
    TComponent* owner = nullptr;
    SDCOMConnection* connection = nullptr;
    SClientDataSet* ds = nullptr;
};
