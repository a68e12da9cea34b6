// The import of accounts from the accounting system's master: 10,000 new
// accounts copied by CopiarCuentas (known-account query, record rules,
// progress dialog and error log on every row), against 10,000 single posts
// of the same accounts through the same client dataset and rules, and
// against 10,000 autocommit INSERTs through plain Qt SQL, on one SQLite file.
#include "AppServer.h"
#include "Application.h"
#include "BenchDemo.h"
#include "BenchSupport.h"
#include "DGnLibre.h"
#include "DNmVemdo.h"
#include "Globales.h"
#include "Uprogres.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The demo file and the demo modules are both given this password, so it is kept in one place.
const QString kPassword = QStringLiteral("contraseña del banco de pruebas");
constexpr int kCompany = 9;
constexpr int kRows = 10000;

// Pads n to seven digits after a 7: Code(0) is 70000000 and Code(9999) is 70009999. Codes stay
// distinct and of equal length for the n used here.
QString Code(int n) { return QStringLiteral("7%1").arg(n, 7, 10, QChar(u'0')); }

using zbench::Check;

class World {
public:
    // The order matters: the database file and its master rows exist before the modules are
    // created on the same settings.
    World()
    {
        qputenv("ZELMOR_ROOT", dir.path().toUtf8());
        settings.sqliteFile = dir.filePath(QStringLiteral("bench.sqlite"));
        zbench::CreateDemoFile(settings, kPassword);
        plain = zbench::OpenPlain(settings.sqliteFile, QStringLiteral("bench-plain"));
        QSqlQuery q(plain);
        // WAL mode is stored in the file and so holds for other connections too, while synchronous
        // on the next line applies to this connection alone.
        Check(q.exec(QStringLiteral("PRAGMA journal_mode=WAL")), q);
        Check(q.exec(QStringLiteral("PRAGMA synchronous=NORMAL")), q);
        // One transaction around the seeding saves a commit for each of the 10,000 master rows.
        plain.transaction();
        Check(q.prepare(QStringLiteral("INSERT INTO IC_CUENT (COD_EMPR, CUE_CONT, CUE_NOMB, CUE_CODI, CUE_NATU, "
                                       "CUE_MTER, CUE_MCCO, CUE_MPRO, CUE_MARE) VALUES (:E, :S, :N, :C, :NA, :T, "
                                       ":CC, 'N', 'N')")),
              q);
        // The flags follow n. Row 3 gets code 70000003, nature D, CUE_MTER S and CUE_MCCO S; every
        // third row from 0 has CUE_MTER S, 3,334 in all.
        for (int n = 0; n < kRows; ++n) {
            q.bindValue(QStringLiteral(":E"), kCompany);
            q.bindValue(QStringLiteral(":S"), n + 1);
            q.bindValue(QStringLiteral(":N"), QStringLiteral("CUENTA IMPORTADA %1").arg(n));
            q.bindValue(QStringLiteral(":C"), Code(n));
            q.bindValue(QStringLiteral(":NA"), n % 2 ? QStringLiteral("D") : QStringLiteral("C"));
            q.bindValue(QStringLiteral(":T"), n % 3 ? QStringLiteral("N") : QStringLiteral("S"));
            q.bindValue(QStringLiteral(":CC"), n % 2 ? QStringLiteral("S") : QStringLiteral("N"));
            Check(q.exec(), q);
        }
        plain.commit();

        // Program name and company tag are global state, set before the modules are constructed.
        gStNombProg = QStringLiteral("ZNmVemdo");
        Application()->SetTag(kCompany);
        modules.emplace(settings, kPassword);
    }
    ~World()
    {
        // The modules go before the plain connection is closed. The temporary directory, declared
        // first, is destroyed last, after everything that uses its file.
        modules.reset();
        zbench::ClosePlain(plain);
    }

    // A round starts on an empty company, its records and its master open.
    void Reset()
    {
        QSqlQuery q(plain);
        Check(q.exec(QStringLiteral("DELETE FROM NM_VEMDO WHERE COD_EMPR = %1").arg(kCompany)), q);
        zbench::OpenCompanyAccounts(kCompany);
        SClientDataSet* maestro = DtmNmVemdo->QryIcCuent;
        // Closed first so that reopening runs the master query again with the company just set.
        maestro->Close();
        maestro->ParamByName(QStringLiteral("CODEMPR"))->SetAsInteger(kCompany);
        maestro->Open();
    }
    // Counts through the plain connection, so it sees only rows committed to the file, not those
    // merely held in a client dataset.
    int Stored()
    {
        QSqlQuery q(plain);
        Check(q.exec(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = %1").arg(kCompany)), q);
        q.next();
        return q.value(0).toInt();
    }

    QTemporaryDir dir;
    zserver::DatabaseSettings settings;
    QSqlDatabase plain;
    // Optional so that construction can wait until the constructor has prepared the file, and the
    // destructor can end it early.
    std::optional<zbench::DemoModules> modules;
};

World* gWorld = nullptr;
// Built on first use and shared by the three benchmarks, so the seeding is done once. Each round's
// Reset removes the rows left by the one before.
World& TheWorld()
{
    if (!gWorld)
        gWorld = new World;
    return *gWorld;
}

void BM_Import_CopiarCuentas(benchmark::State& state)
{
    World& w = TheWorld();
    for (auto _ : state) {
        // Clearing and reopening stay outside the measured time, as does the count after the
        // import.
        state.PauseTiming();
        w.Reset();
        state.ResumeTiming();
        DtmNmVemdo->CopiarCuentas();
        state.PauseTiming();
        // Both conditions are needed: the full row count shows that nothing was lost, and an empty
        // log that no line was written about a row.
        if (w.Stored() != kRows || DtmGnLibre->HayLineasEnLog())
            state.SkipWithError("the import did not store every account");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The same writes and posts the import makes, without its known-account
// query, progress dialog and log.
void BM_Import_BarePosts(benchmark::State& state)
{
    World& w = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        w.Reset();
        state.ResumeTiming();
        TDtmNmVemdo* d = DtmNmVemdo;
        SClientDataSet* maestro = d->QryIcCuent;
        // Walks the master from its first row. The QryIcCuent fields read below follow its current
        // record, so Next moves all of them together.
        for (maestro->First(); !maestro->Eof(); maestro->Next()) {
            d->QryNmVemdo->Insert();
            d->QryNmVemdoCOD_CUEN->SetAsString(d->QryIcCuentCUE_CODI->AsString());
            d->QryNmVemdoNOM_CUEN->SetAsString(d->QryIcCuentCUE_NOMB->AsString());
            d->QryNmVemdoNAT_CUEN->SetAsString(d->QryIcCuentCUE_NATU->AsString());
            d->QryNmVemdoMAN_CCOS->SetAsString(d->QryIcCuentCUE_MCCO->AsString());
            d->QryNmVemdoMAN_TERC->SetAsString(d->QryIcCuentCUE_MTER->AsString());
            // TIP_TERC is assigned only for accounts with CUE_MTER S; the others keep what the new
            // record starts with.
            if (d->QryIcCuentCUE_MTER->AsString() == QStringLiteral("S"))
                d->QryNmVemdoTIP_TERC->SetAsString(QStringLiteral("E"));
            d->QryNmVemdoCOD_CONT->SetAsInteger(0);
            d->QryNmVemdo->Post();
        }
        state.PauseTiming();
        if (w.Stored() != kRows)
            state.SkipWithError("the posts did not store every account");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_Import_PlainQtSqlInserts(benchmark::State& state)
{
    World& w = TheWorld();
    for (auto _ : state) {
        state.PauseTiming();
        w.Reset();
        QSqlQuery q(w.plain);
        // Prepared while the timer is paused, so the measured part is binding and executing.
        // Columns equal for every row are literals in the statement.
        Check(q.prepare(QStringLiteral(
                  "INSERT INTO NM_VEMDO (ACT_USUA, ACT_HORA, ACT_ESTA, COD_EMPR, COD_CONT, COD_CUEN, NOM_CUEN, "
                  "NAT_CUEN, MAN_CCOS, MAN_TERC, TIP_TERC, SUB_CUE1, SUB_CUE2, SUB_CUE3, SUB_CUE4, SUB_CUE5, "
                  "MAN_BASE, TIP_EMBA, OBS_ACUM, TIP_NOMI, MAN_ARBO, TIP_CUEN) VALUES ('DEMO', "
                  "'2024-03-05 10:20:30.000', 'A', :E, 0, :C, :N, :NA, :CC, :T, :TT, '.', '.', '.', '.', '.', 'N', "
                  "'B', 'N', 'N', 'N', 'N')")),
              q);
        state.ResumeTiming();
        for (int n = 0; n < kRows; ++n) {
            q.bindValue(QStringLiteral(":E"), kCompany);
            // Code, name and flags repeat the formulas that seeded the master, so these rows match
            // the imported ones without reading it. A change to one place must be made in the
            // other.
            q.bindValue(QStringLiteral(":C"), Code(n));
            q.bindValue(QStringLiteral(":N"), QStringLiteral("CUENTA IMPORTADA %1").arg(n));
            q.bindValue(QStringLiteral(":NA"), n % 2 ? QStringLiteral("D") : QStringLiteral("C"));
            q.bindValue(QStringLiteral(":CC"), n % 2 ? QStringLiteral("S") : QStringLiteral("N"));
            q.bindValue(QStringLiteral(":T"), n % 3 ? QStringLiteral("N") : QStringLiteral("S"));
            // An empty QVariant binds NULL. Rows 0, 3 and 6 get E, rows 1 and 2 get NULL, in step
            // with MAN_TERC.
            q.bindValue(QStringLiteral(":TT"), n % 3 ? QVariant() : QVariant(QStringLiteral("E")));
            // No transaction is open, so SQLite commits each insert by itself.
            Check(q.exec(), q);
        }
        state.PauseTiming();
        if (w.Stored() != kRows)
            state.SkipWithError("the inserts did not store every account");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The iteration count is fixed at three, so each benchmark writes 30,000 rows over its rounds.
BENCHMARK(BM_Import_CopiarCuentas)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Import_BarePosts)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Import_PlainQtSqlInserts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return zbench::GuiBenchmarkMain(argc, argv, [] {
        benchmark::RunSpecifiedBenchmarks();
        // Deleted inside the callback, before GuiBenchmarkMain returns. If a filter selected no
        // benchmark the pointer is still null, and the delete does nothing.
        delete gWorld;
    });
}
