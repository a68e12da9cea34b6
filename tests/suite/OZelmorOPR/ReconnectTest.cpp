// The test PostgreSQL server stopped and started again in the middle of a
// session: the account dataset's posts and reads fail with a clear message
// while it is down, nothing typed is lost, and the session goes on once it is
// back. These tests stop the server that every PostgreSQL test shares, so
// CTest runs them alone (SERIAL).
#include "AccountsServerFixture.h"
#include "ServerFixture.h"

#include <QDateTime>
#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace ztest;

namespace {
const QString kPassword = QStringLiteral("contraseña de prueba 1");

// pg_ctl of the test server (scripts/common.sh): "stop" or "start".
bool ServerControl(const QString& action)
{
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("ZNM_TEST_PG_CTL"));
    if (command.isEmpty())
        return false;
    const QString program = command.takeFirst();
    command << QStringLiteral("-w") << QStringLiteral("-t") << QStringLiteral("60");
    if (action == QLatin1String("stop"))
        command << QStringLiteral("-m") << QStringLiteral("fast");
    command << action;
    QProcess p;
    p.start(program, command);
    return p.waitForFinished(90000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

class Reconnect : public AccountsServerFixture {
protected:
    void SetUp() override
    {
        ZTEST_REQUIRE_DATABASE(GetParam());
        ASSERT_FALSE(qEnvironmentVariable("ZNM_TEST_PG_CTL").isEmpty())
            << "ZNM_TEST_PG_CTL is not set: run ./test.sh, which starts the test server";
        StartServer(kPassword);
        ConnectAccounts(kPassword);
    }
    void TearDown() override
    {
        if (stopped) {
            EXPECT_TRUE(Start());
        }
        AccountsServerFixture::TearDown();
    }
    bool Stop() { return stopped = ServerControl(QStringLiteral("stop")); }
    bool Start()
    {
        stopped = !ServerControl(QStringLiteral("start"));
        // The test's own connection for checks opens again on its next use.
        db->Plain().close();
        return !stopped;
    }

    void Fill(const QString& code)
    {
        ds->FieldByName(QStringLiteral("COD_EMPR"))->SetAsInteger(1);
        ds->FieldByName(QStringLiteral("COD_CONT"))->SetAsInteger(2);
        ds->FieldByName(QStringLiteral("COD_CUEN"))->SetAsString(code);
        ds->FieldByName(QStringLiteral("NOM_CUEN"))->SetAsString(QStringLiteral("CUENTA ESCRITA"));
        ds->FieldByName(QStringLiteral("ACT_HORA"))->SetAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
        for (int i = 1; i <= 5; ++i)
            ds->FieldByName(QStringLiteral("SUB_CUE%1").arg(i))->SetAsString(QStringLiteral("."));
    }
    int Accounts(const QString& code)
    {
        return db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CUEN = '%1'").arg(code));
    }
    void ExpectAsTyped(const QString& code)
    {
        EXPECT_EQ(ds->State(), dsInsert);
        EXPECT_EQ(ds->FieldByName(QStringLiteral("COD_CUEN"))->AsString(), code);
        EXPECT_EQ(ds->FieldByName(QStringLiteral("NOM_CUEN"))->AsString(), QStringLiteral("CUENTA ESCRITA"));
    }
    static void ExpectClear(const QString& message)
    {
        EXPECT_FALSE(message.trimmed().endsWith(u':')) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("PostgreSQL"))) << message.toStdString();
    }

    bool stopped = false;
};

TEST_P(Reconnect, PostsAndReadsFailClearlyWhileTheServerIsDownAndGoOnOnceItIsBack)
{
    ds->Open();
    const int before = ds->RecordCount();
    ASSERT_TRUE(Stop());

    ds->Append();
    Fill(QStringLiteral("77001"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QString message = Refusal([&] { ds->Post(); });
        ExpectClear(message);
        EXPECT_TRUE(message.contains(QStringLiteral("no se pudo conectar"), Qt::CaseInsensitive)) << message.toStdString();
        ExpectAsTyped(QStringLiteral("77001"));
    }
    // A read says the same.
    ExpectClear(Refusal([&] {
        connection->AppServer()->Open(QStringLiteral("DtsPTemporal"), QStringLiteral("SELECT COD_EMPR FROM GN_EMPRE"), {});
    }));

    ASSERT_TRUE(Start());
    ds->Post(); // the same record, posted once
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(Accounts(QStringLiteral("77001")), 1);
    ds->Close();
    ds->Open();
    EXPECT_EQ(ds->RecordCount(), before + 1);
}

TEST_P(Reconnect, AReadAndAPostAfterARestartReconnectWithoutTheUserNoticing)
{
    ds->Open();
    const int before = ds->RecordCount();
    ASSERT_TRUE(Stop());
    ASSERT_TRUE(Start());
    // Both connections of the server are broken now; each request reopens.
    ds->Close();
    ds->Open();
    EXPECT_EQ(ds->RecordCount(), before);
    ds->Append();
    Fill(QStringLiteral("77002"));
    ds->Post();
    EXPECT_EQ(Accounts(QStringLiteral("77002")), 1);
    ASSERT_TRUE(Stop());
    ASSERT_TRUE(Start());
    ds->Edit();
    ds->FieldByName(QStringLiteral("NOM_CUEN"))->SetAsString(QStringLiteral("CAMBIADA"));
    ds->Post();
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT NOM_CUEN FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CUEN = '77002'")),
              QVariant(QStringLiteral("CAMBIADA")));
}

TEST_P(Reconnect, ACommitCutOffIsReportedAsUncertainNotRepeatedAndTheRecordStaysAsTyped)
{
    // The commit of an insert waits in a deferred trigger while the server stops.
    db->Exec(QStringLiteral("CREATE FUNCTION nm_vemdo_lenta() RETURNS trigger LANGUAGE plpgsql AS "
                            "$$BEGIN PERFORM pg_sleep(20); RETURN NULL; END$$"));
    db->Exec(QStringLiteral("CREATE CONSTRAINT TRIGGER nm_vemdo_lenta AFTER INSERT ON NM_VEMDO "
                            "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION nm_vemdo_lenta()"));
    ds->Open();
    ds->Append();
    Fill(QStringLiteral("77003"));
    bool stoppedInTime = false;
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        stoppedInTime = ServerControl(QStringLiteral("stop"));
    });
    const QString message = Refusal([&] { ds->Post(); });
    stopper.join();
    stopped = stoppedInTime;
    ASSERT_TRUE(stoppedInTime);
    EXPECT_TRUE(message.contains(QStringLiteral("no se sabe si quedó guardado"))) << message.toStdString();
    ExpectAsTyped(QStringLiteral("77003"));

    ASSERT_TRUE(Start());
    // The server did not repeat it: the stopped server rolled it back.
    EXPECT_EQ(Accounts(QStringLiteral("77003")), 0);
    db->Exec(QStringLiteral("DROP TRIGGER nm_vemdo_lenta ON NM_VEMDO"));
    ds->Post();
    EXPECT_EQ(Accounts(QStringLiteral("77003")), 1);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Databases, Reconnect, ::testing::Values(Backend::PostgreSQL), BackendParamName);
