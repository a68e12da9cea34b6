// A connection started ahead: the login's check runs on a worker thread and
// the connection that asks for the same server and context takes it over.
#include "PendingConnection.h"
#include "RemoteServer.h"
#include "SysUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

const QString kProgId = QStringLiteral("Prueba.Anticipada");

// What the servers of one test saw.
struct Seen {
    // Every server made must also be destroyed; TearDown compares the two counts after each test.
    int created = 0;
    int destroyed = 0;
    int logins = 0;      // whole logins
    int begun = 0;       // split logins begun
    int finished = 0;
    // A plain field written by the worker. The tests read it only after the connection was taken
    // over, when the check has ended.
    std::thread::id checkThread;
    // This flag and the next are atomic because the worker and the test's threads use them at the
    // same time.
    std::atomic<bool> checkDone{false};
    std::atomic<bool> release{true}; // the check ends once released
};
// The servers are created by a registered factory that receives only the settings, so they reach
// the counters of the running test through this pointer. It must be set before the first server is
// made and outlive the last one.
Seen* gSeen = nullptr;

// Accepts the password "clave"; the split check runs on whatever thread the
// caller gives it.
class SplitServer : public zclient::IAppServer {
public:
    SplitServer() { ++gSeen->created; }
    ~SplitServer() override { ++gSeen->destroyed; }

    // The part of the login that may run on another thread. It carries the verdict with it and
    // does not touch the server object.
    class Checking : public PendingLogin {
    public:
        explicit Checking(bool right) : FRight(right) {}
        void Check() noexcept override
        {
            gSeen->checkThread = std::this_thread::get_id();
            // Holds the worker here until the test sets release, which lets a test keep a check
            // unfinished for as long as it needs.
            while (!gSeen->release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // Set before checkDone, so whoever sees checkDone also sees the check as made.
            FChecked = true;
            gSeen->checkDone = true;
        }
        bool FRight;
        bool FChecked = false;
    };

    zclient::LoginResult Login(const QString& user, const QString& password) override
    {
        ++gSeen->logins;
        return Answer(user, password == QLatin1String("clave"));
    }
    std::unique_ptr<PendingLogin> BeginLogin(const QString& user, const QString& password) override
    {
        ++gSeen->begun;
        // FinishLogin receives only the pending object, so the user has to be remembered here for
        // the answer.
        FUser = user;
        // A wrong password is only noted at this point. The refusal is raised in FinishLogin, on
        // the thread that takes the connection over.
        return std::make_unique<Checking>(password == QLatin1String("clave"));
    }
    zclient::LoginResult FinishLogin(std::unique_ptr<PendingLogin> pending) override
    {
        ++gSeen->finished;
        // The cast holds because BeginLogin of this class creates nothing but Checking objects.
        // The expectation below fails if a login is finished before its check has run.
        auto* check = static_cast<Checking*>(pending.get());
        EXPECT_TRUE(check->FChecked);
        return Answer(FUser, check->FRight);
    }
    zclient::DataPacket Open(const QString&, const QString&, const zclient::ParamList&) override { return {}; }
    void ApplyDelta(const QString&, const zclient::Delta&) override {}
    QVariant Call(const QString&, const QVariantList&) override { return {}; }

private:
    // Both routes, whole and split, end here, so a refusal reads the same on either. The user code
    // is the first three letters: ADMIN gives ADM.
    static zclient::LoginResult Answer(const QString& user, bool right)
    {
        if (!right)
            throw EDatabaseError(QStringLiteral("Usuario o contraseña incorrectos"));
        zclient::LoginResult r;
        r.userCode = user.left(3);
        r.warning = QStringLiteral("solo lectura");
        return r;
    }
    QString FUser;
};

// A server that keeps the default split: the whole login at the take.
class PlainServer : public SplitServer {
public:
    // Goes past SplitServer straight to the interface's own implementation, so the split counters
    // stay untouched while the inherited Login() still counts.
    std::unique_ptr<PendingLogin> BeginLogin(const QString& user, const QString& password) override
    {
        return IAppServer::BeginLogin(user, password);
    }
    zclient::LoginResult FinishLogin(std::unique_ptr<PendingLogin> pending) override
    {
        return IAppServer::FinishLogin(std::move(pending));
    }
};

zclient::ConnectionSettings Context(const QString& password = QStringLiteral("clave"))
{
    zclient::ConnectionSettings s;
    s.protocol = QStringLiteral("TCP");
    s.alias = QStringLiteral("ZELMOR");
    s.server = QStringLiteral("srv01");
    s.user = QStringLiteral("ADMIN");
    s.password = password;
    s.company = QStringLiteral("3");
    return s;
}

// Gives each test its own counters and a fresh registration of the split server, and cleans up
// whatever pending or open connection the test leaves behind.
class PendingConnection : public ::testing::Test {
protected:
    void SetUp() override
    {
        gSeen = &seen;
        zclient::RegisterServer(kProgId, [](const zclient::ConnectionSettings&) {
            return std::unique_ptr<zclient::IAppServer>(new SplitServer);
        });
    }
    void TearDown() override
    {
        // Both the pending connection and the opened one may hold a server, so they go first. Only
        // then can the counts match, and gSeen is cleared last because the server's destructor
        // counts through it.
        zclient::DropPendingConnection();
        delete connection;
        EXPECT_EQ(seen.created, seen.destroyed);
        gSeen = nullptr;
    }
    // The fixture keeps one connection and deletes it in TearDown. A test that calls this again
    // must delete the earlier one first, or its pointer is lost.
    TDCOMConnection* Connection(const zclient::ConnectionSettings& settings, const QString& progId = kProgId)
    {
        connection = new TDCOMConnection(nullptr);
        connection->SetServerName(progId);
        connection->SetSettings(settings);
        return connection;
    }
    // Opens the current connection and returns the message it was refused with. If the login
    // succeeds the test fails and the text is empty; other kinds of exception pass through.
    QString Refusal()
    {
        try {
            connection->Open();
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        ADD_FAILURE() << "the login was not refused";
        return QString();
    }
    Seen seen;
    TDCOMConnection* connection = nullptr;
};

TEST_F(PendingConnection, IsTakenOverWithItsLoginCheckedOffTheMainThread)
{
    zclient::StartPendingConnection(kProgId, Context());
    EXPECT_EQ(seen.created, 1);
    EXPECT_EQ(seen.begun, 1);
    EXPECT_TRUE(zclient::HasPendingConnection());

    // The connection names the server in other letters.
    Connection(Context(), kProgId.toUpper())->Open();
    EXPECT_TRUE(connection->Connected());
    EXPECT_FALSE(zclient::HasPendingConnection());
    // One server, one login.
    EXPECT_EQ(seen.created, 1);
    // The split login was finished once and the whole login never ran, which shows that the
    // started server was used.
    EXPECT_EQ(seen.finished, 1);
    EXPECT_EQ(seen.logins, 0);
    // A default id would mean that the check never ran; the next line tells the worker from the
    // main thread.
    EXPECT_NE(seen.checkThread, std::thread::id());
    EXPECT_NE(seen.checkThread, std::this_thread::get_id());
    EXPECT_EQ(connection->LoginInfo().userCode, QStringLiteral("ADM"));
    EXPECT_EQ(connection->LoginInfo().warning, QStringLiteral("solo lectura"));

    // Reconnecting later logs in as always.
    connection->Close();
    // The started connection was used up by the first Open(), so this one makes a second server
    // and logs in whole.
    connection->Open();
    EXPECT_EQ(seen.created, 2);
    EXPECT_EQ(seen.logins, 1);
}

TEST_F(PendingConnection, ARefusedLoginIsRefusedWhenTakenAndLeavesTheConnectionClosed)
{
    Connection(Context(QStringLiteral("mala")));
    // The refusal of an ordinary login is the reference: the one raised at the take must read the
    // same. The whole-login count stays at 1 afterwards, so the second refusal came from the split
    // login.
    const QString direct = Refusal();
    EXPECT_EQ(seen.logins, 1);

    zclient::StartPendingConnection(kProgId, Context(QStringLiteral("mala")));
    EXPECT_EQ(Refusal(), direct);
    EXPECT_EQ(direct, QStringLiteral("Usuario o contraseña incorrectos"));
    EXPECT_FALSE(connection->Connected());
    EXPECT_TRUE(connection->LoginInfo().userCode.isEmpty());
    EXPECT_EQ(seen.logins, 1);
    EXPECT_EQ(seen.finished, 1);
    EXPECT_FALSE(zclient::HasPendingConnection());
    EXPECT_EQ(seen.created, seen.destroyed);
}

TEST_F(PendingConnection, AnotherServerOrContextIsNotTakenOver)
{
    // Builds a context that differs from the started one in a single member, for example "TCPx"
    // instead of "TCP". Each setting is thus shown to matter by itself.
    const auto field = [](QString zclient::ConnectionSettings::*f) {
        zclient::ConnectionSettings s = Context();
        s.*f += QLatin1String("x");
        return s;
    };
    const struct {
        const char* what;
        zclient::ConnectionSettings settings;
        QString progId;
    } cases[] = {
        {"protocol", field(&zclient::ConnectionSettings::protocol), kProgId},
        {"alias", field(&zclient::ConnectionSettings::alias), kProgId},
        {"server", field(&zclient::ConnectionSettings::server), kProgId},
        {"user", field(&zclient::ConnectionSettings::user), kProgId},
        {"password", field(&zclient::ConnectionSettings::password), kProgId},
        {"company", field(&zclient::ConnectionSettings::company), kProgId},
        {"ProgID", Context(), QStringLiteral("Prueba.Otra")},
    };
    // Registered as well, so that the connection with the other ProgID can open by itself.
    zclient::RegisterServer(QStringLiteral("Prueba.Otra"), [](const zclient::ConnectionSettings&) {
        return std::unique_ptr<zclient::IAppServer>(new SplitServer);
    });
    for (const auto& c : cases) {
        // Started anew on each turn; it replaces the one that the previous turn left waiting.
        zclient::StartPendingConnection(kProgId, Context());
        const int logins = seen.logins;
        TDCOMConnection* other = Connection(c.settings, c.progId);
        // "clavex" is the one changed setting the server refuses. Its attempt still counts as a
        // whole login, because Login() counts before it checks.
        if (c.settings.password == QLatin1String("clave")) {
            other->Open();
            EXPECT_TRUE(other->Connected()) << c.what;
        } else {
            Refusal();
        }
        // It connected by itself; the pending one waits to be dropped.
        EXPECT_EQ(seen.logins, logins + 1) << c.what;
        EXPECT_EQ(seen.finished, 0) << c.what;
        EXPECT_TRUE(zclient::HasPendingConnection()) << c.what;
        // Makes room for the next turn's connection. The pointer is cleared so that TearDown does
        // not delete it a second time.
        delete connection;
        connection = nullptr;
    }
    zclient::DropPendingConnection();
    EXPECT_FALSE(zclient::HasPendingConnection());
}

TEST_F(PendingConnection, DropWaitsForAWorkerStillRunning)
{
    // Two calls discard a started connection: dropping it, and starting another in its place. Both
    // must wait for its worker.
    for (const bool secondStart : {false, true}) {
        seen.release = false;
        seen.checkDone = false;
        const int destroyed = seen.destroyed;
        zclient::StartPendingConnection(kProgId, Context());
        // Releases the worker from a third thread, since this one is blocked inside the call under
        // test until the check ends.
        std::thread opener([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            seen.release = true;
        });
        EXPECT_FALSE(seen.checkDone);
        if (secondStart)
            zclient::StartPendingConnection(kProgId, Context(QStringLiteral("otra")));
        else
            zclient::DropPendingConnection();
        // The call came back only after the check was done, and by then the old server was
        // destroyed. Its login was never finished.
        EXPECT_TRUE(seen.checkDone) << secondStart;
        EXPECT_EQ(seen.destroyed, destroyed + 1) << secondStart;
        EXPECT_EQ(seen.finished, 0);
        opener.join();
        // The second start leaves a connection of its own pending; it is dropped here so that the
        // next turn begins with none.
        zclient::DropPendingConnection();
    }
}

TEST_F(PendingConnection, WhatTheStartRaisesIsRaisedAtTheTake)
{
    // A server whose login is refused before any check.
    zclient::RegisterServer(QStringLiteral("Prueba.Rechazo"), [](const zclient::ConnectionSettings&) -> std::unique_ptr<zclient::IAppServer> {
        // Thrown while the server is being created, during the start. The start itself must not
        // raise it: the error is kept for the connection that takes over.
        throw EDatabaseError(QStringLiteral("No se pudo abrir la base de datos"));
    });
    zclient::StartPendingConnection(QStringLiteral("Prueba.Rechazo"), Context());
    Connection(Context(), QStringLiteral("Prueba.Rechazo"));
    EXPECT_EQ(Refusal(), QStringLiteral("No se pudo abrir la base de datos"));
    EXPECT_FALSE(zclient::HasPendingConnection());
}

TEST_F(PendingConnection, AServerWithoutASplitLoginLogsInWholeAtTheTake)
{
    // Replaces the factory that SetUp registered under the same name.
    zclient::RegisterServer(kProgId, [](const zclient::ConnectionSettings&) {
        return std::unique_ptr<zclient::IAppServer>(new PlainServer);
    });
    zclient::StartPendingConnection(kProgId, Context());
    EXPECT_EQ(seen.logins, 0);
    Connection(Context())->Open();
    // The server made at the start is the one used, although its whole login waits until the take.
    EXPECT_EQ(seen.created, 1);
    EXPECT_EQ(seen.logins, 1);
    EXPECT_EQ(connection->LoginInfo().userCode, QStringLiteral("ADM"));
}

} // namespace
