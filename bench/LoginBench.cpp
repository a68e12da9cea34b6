// Refusing an unknown user and a wrong password take the same time: both
// verify one Argon2id hash of the interactive limits.
#include "AppServer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A database with a single user, demo, whose password is hashed at the Interactive cost that the
// comparison is about.
struct LoginDatabase {
    LoginDatabase()
    {
        settings.sqliteFile = dir.filePath(QStringLiteral("login.sqlite"));
        zserver::Database db(settings);
        // Schema and user are written in one transaction, which ends before the connection
        // declared above it.
        zserver::Transaction tx(db);
        zserver::CreateSchema(db);
        zserver::AddUser(db, {QStringLiteral("demo"), QStringLiteral("DEMO"), QStringLiteral("ADM"), true},
                         QStringLiteral("clave correcta"), zserver::HashCost::Interactive);
        tx.Commit();
    }
    QTemporaryDir dir;
    zserver::DatabaseSettings settings;
};

// Built on the first call and shared by both benchmarks, so the hashing done for the new user
// stays out of their loops.
LoginDatabase& Shared()
{
    static LoginDatabase db;
    return db;
}

// The one path for both cases; only the user name differs. A refusal arrives as EDatabaseError and
// is the expected result, while a normal return means the login was let in.
void Refused(benchmark::State& state, const QString& user)
{
    // Connected once, outside the timed loop.
    zserver::Database db(Shared().settings);
    for (auto _ : state) {
        try {
            zserver::CheckLogin(db, user, QStringLiteral("clave equivocada"));
            state.SkipWithError("the login was accepted");
        } catch (const EDatabaseError&) {
        }
    }
}

void BM_Login_WrongPassword(benchmark::State& state) { Refused(state, QStringLiteral("demo")); }
void BM_Login_UnknownUser(benchmark::State& state) { Refused(state, QStringLiteral("nadie")); }

BENCHMARK(BM_Login_WrongPassword)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Login_UnknownUser)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
