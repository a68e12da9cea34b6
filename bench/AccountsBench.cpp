// The account records through the data module, its client dataset and the
// in-process application server, against plain Qt SQL on the same SQLite
// file: reading a company's 10,000 accounts with every field; and
// scrolling the grid through them with the record rules and display names
// bound, against the same with them unbound.
#include "BenchDemo.h"
#include "BenchSupport.h"

#include "Application.h"
#include "DBGrids.h"
#include "DNmVemdo.h"
#include "DataSource.h"
#include "Forms.h"
#include "SClientDataSet.h"

#include <QApplication>
#include <QPixmap>
#include <QSqlRecord>
#include <QTableView>

namespace {

using namespace zbench;

constexpr int kCompany = 9;
constexpr int kAccounts = 10000;

// One demo database with the company's accounts and schemes, the data
// module over it as the module makes it, and a grid over the accounts.
class World {
public:
    World() : db(Db::SQLite), module((Fill(db), db.Settings())) {}
    ~World()
    {
        if (gridForm)
            gridForm->Free();
    }

    // A window with a grid over the account records, as the main form shows them.
    TDBGrid* Grid()
    {
        if (!gridForm) {
            gridForm = Create<TForm>(Application());
            gridForm->SetBounds(0, 0, 1024, 600);
            auto* source = Create<TDataSource>(gridForm);
            source->SetDataSet(module.Accounts());
            grid = Create<TDBGrid>(gridForm);
            grid->SetParent(gridForm);
            grid->SetBounds(0, 0, 1000, 580);
            for (const char* name : {"COD_CONT", "DtfNmbConta", "COD_CUEN", "NOM_CUEN", "MAN_CCOS", "MAN_TERC",
                                     "TIP_TERC", "NIT_TERC", "OBS_ACUM", "DtfNmbEmpresa"})
                grid->Columns()->AddColumn()->SetFieldName(QString::fromLatin1(name));
            grid->SetDataSource(source);
            gridForm->Show();
            QApplication::processEvents();
        }
        return grid;
    }
    BenchDatabase db;
    DataModuleWorld module;
    TForm* gridForm = nullptr;
    TDBGrid* grid = nullptr;

private:
    static void Fill(BenchDatabase& db)
    {
        db.AddAccounts(kCompany, kAccounts);
        // The company's schemes, so its scheme names are found.
        QSqlQuery q(db.Plain());
        for (int scheme = 1; scheme <= 3; ++scheme)
            Check(q.exec(QStringLiteral("INSERT INTO NM_PILGO (COD_EMPR, COD_CONT, NOM_CONT, MAN_CLAV) "
                                        "VALUES (%1, %2, 'ESQUEMA %2', '%3')")
                             .arg(kCompany)
                             .arg(scheme)
                             .arg(scheme == 2 ? u'N' : u'S')),
                  q);
    }
};

// Made by the first benchmark that runs; freed by main while the
// application object still lives.
World* gWorld = nullptr;

World& TheWorld()
{
    if (!gWorld)
        gWorld = new World;
    return *gWorld;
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

// Opens the company's accounts and moves through every one of them in the
// grid; with range(0) 1 the grid draws its page at each step.
void ScrollAccounts(benchmark::State& state, bool rules)
{
    const bool draw = state.range(0) != 0;
    World& w = TheWorld();
    TDBGrid* grid = w.Grid();
    w.module.BindRules(rules);
    Application()->SetTag(kCompany);
    const int rowsBefore = grid->Model()->RowsRead();
    for (auto _ : state) {
        w.module.OpenAccounts(kCompany);
        SClientDataSet* q = w.module.Accounts();
        int rows = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            if (draw) {
                QPixmap page = grid->View()->viewport()->grab();
                benchmark::DoNotOptimize(page);
            }
            ++rows;
        }
        if (rows != kAccounts)
            state.SkipWithError("wrong row count");
    }
    w.module.BindRules(true);
    state.SetItemsProcessed(state.iterations() * kAccounts);
    state.counters["grid_rows_read_per_step"] =
        benchmark::Counter(double(grid->Model()->RowsRead() - rowsBefore) / double(state.iterations() * kAccounts));
}

void BM_ScrollAccounts_WithRules(benchmark::State& state) { ScrollAccounts(state, true); }
void BM_ScrollAccounts_WithoutRules(benchmark::State& state) { ScrollAccounts(state, false); }

BENCHMARK(BM_ReadAccounts_DataModule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAccounts_PlainQtSql)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollAccounts_WithRules)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ScrollAccounts_WithoutRules)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return zbench::GuiBenchmarkMain(argc, argv, [] {
        benchmark::RunSpecifiedBenchmarks();
        delete gWorld;
    });
}
