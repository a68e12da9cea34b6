// Reading a company's 10,000 accounts through the data module, its client
// dataset and the in-process application server, against a forward-only
// QSqlQuery on the same SQLite file: every record with every field.
#include "BenchSupport.h"

#include "SClientDataSet.h"

#include <QCoreApplication>
#include <QSqlRecord>

#include <unistd.h>

namespace {

using namespace zbench;

constexpr int kCompany = 9;
constexpr int kAccounts = 10000;

struct World {
    World() : db(Db::SQLite), module((db.AddAccounts(kCompany, kAccounts), db.Settings())) {}
    BenchDatabase db;
    DataModuleWorld module;
};

World& TheWorld()
{
    static World* world = new World; // freed with the process
    return *world;
}

void BM_ReadAccounts_DataModule(benchmark::State& state)
{
    World& w = TheWorld();
    for (auto _ : state) {
        w.module.OpenAccounts(kCompany);
        SClientDataSet* q = w.module.Accounts();
        int rows = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            for (TField* f : q->Fields())
                benchmark::DoNotOptimize(f->Value());
            ++rows;
        }
        if (rows != kAccounts)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kAccounts);
}

void BM_ReadAccounts_PlainQtSql(benchmark::State& state)
{
    World& w = TheWorld();
    for (auto _ : state) {
        QSqlQuery q(w.db.Plain());
        q.setForwardOnly(true);
        Check(q.exec(QStringLiteral("SELECT * FROM NM_VEMDO WHERE COD_EMPR = %1").arg(kCompany)), q);
        const int columns = q.record().count();
        int rows = 0;
        while (q.next()) {
            for (int i = 0; i < columns; ++i)
                benchmark::DoNotOptimize(q.value(i));
            ++rows;
        }
        if (rows != kAccounts)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kAccounts);
}

BENCHMARK(BM_ReadAccounts_DataModule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAccounts_PlainQtSql)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    _exit(0); // the data module lives to the end of the process
}
