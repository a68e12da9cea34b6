// 2,000 single posts of new accounts through the data module's account
// query (each post one change that the provider applies on its own) against
// 2,000 autocommit INSERTs of the same rows through one prepared QSqlQuery,
// on SQLite and on PostgreSQL. Each round checks that every row reached the
// table. "rate_pct" is the project's rate as a percentage of the plain one.
#include "BenchSupport.h"

#include "SClientDataSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

using namespace zbench;

constexpr int kCompany = 8; // empty before every round
constexpr int kPosts = 2000;

// With rules false the account records' handlers are unbound: the data
// path alone, without the server requests of the record rules and names.
void BM_Posts(benchmark::State& state, Db kind, bool rules)
{
    if (!RequireDatabase(state, kind))
        return;
    BenchDatabase db(kind);
    DataModuleWorld world(db.Settings());
    world.BindRules(rules);
    std::vector<double> project, plain;
    for (auto _ : state) {
        db.ClearAccounts(kCompany);
        world.OpenAccounts(kCompany);
        SClientDataSet* q = world.Accounts();
        QElapsedTimer timer;
        timer.start();
        for (int n = 0; n < kPosts; ++n) {
            q->Append();
            const QVariantMap values = Account(kCompany, n);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                q->FieldByName(it.key())->SetValue(it.value());
            q->Post();
        }
        project.push_back(timer.nsecsElapsed() / 1e6);
        if (db.CountAccounts(kCompany) != kPosts) {
            state.SkipWithError("the data module's posts did not all reach the table");
            return;
        }

        db.ClearAccounts(kCompany);
        QSqlQuery insert(db.Plain());
        Check(insert.prepare(InsertText()), insert);
        timer.restart();
        for (int n = 0; n < kPosts; ++n) {
            BindAccount(insert, Account(kCompany, n));
            Check(insert.exec(), insert);
        }
        plain.push_back(timer.nsecsElapsed() / 1e6);
        if (db.CountAccounts(kCompany) != kPosts) {
            state.SkipWithError("the plain INSERTs did not all reach the table");
            return;
        }
    }
    ReportPair(state, project, plain);
    state.counters["rate_pct"] = 100.0 / state.counters["ratio"];
}

void BM_Posts_SQLite(benchmark::State& state) { BM_Posts(state, Db::SQLite, true); }
void BM_Posts_PostgreSQL(benchmark::State& state) { BM_Posts(state, Db::PostgreSQL, true); }
void BM_Posts_SQLite_WithoutRules(benchmark::State& state) { BM_Posts(state, Db::SQLite, false); }
void BM_Posts_PostgreSQL_WithoutRules(benchmark::State& state) { BM_Posts(state, Db::PostgreSQL, false); }

BENCHMARK(BM_Posts_SQLite)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Posts_PostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Posts_SQLite_WithoutRules)->Unit(benchmark::kMillisecond)->Iterations(7);
BENCHMARK(BM_Posts_PostgreSQL_WithoutRules)->Unit(benchmark::kMillisecond)->Iterations(7);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return zbench::RunBenchmarks(argc, argv);
}
