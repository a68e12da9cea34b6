// A program that knows only the transport: connecting by ProgID loads the
// in-process server library, which registers its remote data module.
#include "SysUtils.h"
#include "Transport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(InProcessServer, ConnectingByProgIdLoadsTheServerLibrary)
{
    // The shared test main points ZELMOR_ROOT at a temporary folder, where
    // the default database is made on this first connection.
    qputenv("ZNM_PASSWORD", "clave de carga");
    qunsetenv("ZNM_DATABASE");
    std::unique_ptr<zclient::IAppServer> server = zclient::ConnectServer(QStringLiteral("ZNmVemdo.ZNmVemdoDmr"), {});
    ASSERT_TRUE(server);
    const zclient::LoginResult user = server->Login(QStringLiteral("demo"), QStringLiteral("clave de carga"));
    EXPECT_EQ(user.userCode, QStringLiteral("DEMO"));
    const zclient::DataPacket p = server->Open(QStringLiteral("DtsGnEmpre"), QString(), {{"PSM_COD_EMPR", 1}});
    ASSERT_EQ(p.rows.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(qEnvironmentVariable("ZELMOR_ROOT") + QStringLiteral("/db/ZNmVemdo.sqlite")));

    try {
        zclient::ConnectServer(QStringLiteral("Otro.Servidor"), {});
        ADD_FAILURE() << "an unknown ProgID connected";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Otro.Servidor")));
    }
}
