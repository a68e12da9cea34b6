// The list-of-values dialog over a company's 10,000 accounting accounts
// (CN_CUENT) through the in-process server: opening the list (the query for
// its columns, the query for its rows, the first page of the grid drawn),
// and an incremental search typed key by key up to the last row's code.
#include "AppServer.h"
#include "BenchDemo.h"
#include "BenchSupport.h"
#include "Application.h"
#include "DLLUFORM.h"
#include "SDCOMConnection.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Used twice: to create the demo file and to log in, so both places must keep the same value or
// the login is refused.
const QString kPassword = QStringLiteral("contraseña del banco de pruebas");
constexpr int kCompany = 9;
constexpr int kRows = 10000;

// Codes have a fixed width, so text order equals numeric order: Code(0) is 10000000 and Code(9999)
// is 10009999, the last row of the list.
QString Code(int n) { return QStringLiteral("1%1").arg(n, 7, 10, QChar(u'0')); }

using zbench::Check;

// Sets process-wide state (the default database settings and the global Captura), so one World
// lives at a time and it needs the application object.
class World {
public:
    World()
    {
        settings.sqliteFile = dir.filePath(QStringLiteral("bench.sqlite"));
        zbench::CreateDemoFile(settings, kPassword);
        {
            // This block ends the life of the connection handle and its query before
            // removeDatabase below; Qt warns and breaks queries when a connection is removed while
            // still in use.
            QSqlDatabase plain = zbench::OpenPlain(settings.sqliteFile, QStringLiteral("bench-plain"));
            QSqlQuery q(plain);
            // One transaction for all the rows; otherwise SQLite would commit each INSERT by
            // itself and the setup would be far slower.
            plain.transaction();
            Check(q.prepare(QStringLiteral(
                      "INSERT INTO CN_CUENT (COD_EMPR, RMT_CUEN, COD_CUEN, NOM_CUEN, ACT_INAC, GRU_CUEN, NIV_CUEN, "
                      "NAT_CUEN, COD_SUMA, TIP_CUEN, MAN_CCOS, MAN_TERC, COD_COFI, MAN_BASE, POR_BASE, MAN_CTER, "
                      "MAN_REFE, COD_REGL, SUB_REGL, ACT_USUA, ACT_HORA, ACT_ESTA) VALUES (:E, :R, :C, :N, 'A', 'M', 4, "
                      ":NAT, '5105', 'N', 'S', 'N', 0, 'N', 0, 'N', 'N', 0, 0, 'DEMO', '2024-03-05 10:20:30.000', 'A')")),
                  q);
            // The statement is prepared once and bound again per row. RMT_CUEN runs from 1 to
            // 10000 while the codes count from 0.
            for (int n = 0; n < kRows; ++n) {
                q.bindValue(QStringLiteral(":E"), kCompany);
                q.bindValue(QStringLiteral(":R"), n + 1);
                q.bindValue(QStringLiteral(":C"), Code(n));
                q.bindValue(QStringLiteral(":N"), QStringLiteral("CUENTA CONTABLE %1").arg(n));
                q.bindValue(QStringLiteral(":NAT"), n % 2 ? QStringLiteral("D") : QStringLiteral("C"));
                Check(q.exec(), q);
            }
            plain.commit();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-plain"));

        // The in-process server finds its database through these defaults, so they are set once
        // the file is complete and before a connection is made.
        zserver::SetDefaultDatabaseSettings(settings);
        root = new TComponent(nullptr);
        auto* connection = new SDCOMConnection(root);
        connection->SetServerName(zserver::kProgId);
        zclient::ConnectionSettings login;
        login.user = zserver::kDemoLogin;
        login.password = kPassword;
        connection->SetSettings(login);
        button = new TZPField(root);
        button->SetName(QStringLiteral("ZPFldConta"));
        button->SetServidor(connection);
        button->SQL()->SetStrings({QStringLiteral("SELECT COD_CUEN, NOM_CUEN, NAT_CUEN, MAN_CCOS, MAN_TERC"),
                                   QStringLiteral("FROM CN_CUENT"),
                                   QStringLiteral("WHERE COD_EMPR = %1").arg(kCompany)});
        button->Variables()->SetStrings({QStringLiteral("COD_CUEN")});
        // One title for each of the five selected columns, in the order of the SELECT; a column
        // added there needs its title here.
        button->Titulos()->SetStrings({QStringLiteral("Codigo Cuenta"), QStringLiteral("Nombre"),
                                       QStringLiteral("Naturaleza"), QStringLiteral("Maneja Ctro. Costo"),
                                       QStringLiteral("Maneja Tercero")});
        Application()->CreateForm(Captura);
    }
    // The dialog goes first, then the root with the connection and button it owns, and the default
    // settings last, while the database file still exists.
    ~World()
    {
        FreeAndNil(Captura);
        root->Free();
        zserver::SetDefaultDatabaseSettings(std::nullopt);
    }

    // Declared first, so destroyed last: the folder and its file are removed after everything else
    // here.
    QTemporaryDir dir;
    zserver::DatabaseSettings settings;
    TComponent* root = nullptr;
    TZPField* button = nullptr;
};

// Made by main, inside the application's lifetime.
World* gWorld = nullptr;

// The first page of the grid, drawn as the screen would.
void DrawGrid()
{
    benchmark::DoNotOptimize(Captura->DBGrid1->View()->grab());
}

// The hook stands in for the user: it gets the dialog when it is shown, draws the grid, takes the
// figures and cancels. Each iteration therefore times one whole opening, from the button to the
// closed dialog.
void BM_OpenList10000(benchmark::State& state)
{
    World& w = *gWorld;
    qint64 rowsRead = 0;
    int rowsHeld = 0;
    int rows = 0;
    SetModalHook([&](TForm* form) {
        // The model's counter keeps running from one opening to the next, so the figure is a
        // difference.
        const int before = Captura->DBGrid1->Model()->RowsRead();
        DrawGrid();
        // Taken before RecordCount below, which reads every row and would hide how few the opening
        // needed.
        rowsHeld = Captura->CdsTmp->FetchedCount();
        // The count reads every row: a check, not part of opening the list.
        state.PauseTiming();
        rows = Captura->CdsTmp->RecordCount();
        state.ResumeTiming();
        rowsRead = Captura->DBGrid1->Model()->RowsRead() - before;
        form->SetModalResult(mrCancel);
    });
    for (auto _ : state) {
        AbrirCaptura(w.button);
        if (rows != kRows)
            state.SkipWithError("wrong row count");
    }
    // The hook refers to locals of this function and must not outlive it.
    SetModalHook(nullptr);
    state.counters["rows_read_per_open"] = double(rowsRead);
    state.counters["rows_held_at_show"] = double(rowsHeld);
}

// Here the timed loop runs inside the hook, so the dialog is opened once and its opening is not in
// the figures.
void BM_IncrementalSearchToTheLastRow(benchmark::State& state)
{
    World& w = *gWorld;
    const QString last = Code(kRows - 1);
    SetModalHook([&](TForm* form) {
        TEdit* search = Captura->edtBusqueda;
        for (auto _ : state) {
            search->Clear();
            // Key by key, as typed: every change searches the rows held.
            for (int i = 1; i <= last.size(); ++i)
                search->SetText(last.left(i));
            // A prefix such as 1000999 still fits ten rows; the full code fits only the last one,
            // whose record number, counted from 1, is 10000.
            if (Captura->CdsTmp->RecNo() != kRows)
                state.SkipWithError("the last row was not found");
        }
        form->SetModalResult(mrCancel);
    });
    AbrirCaptura(w.button);
    SetModalHook(nullptr);
    // An item is one key typed, eight per iteration, so the rate reads as keys per second.
    state.SetItemsProcessed(state.iterations() * last.size());
}

BENCHMARK(BM_OpenList10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IncrementalSearchToTheLastRow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return zbench::GuiBenchmarkMain(argc, argv, [] {
        World world;
        // The world is a local of this function: it is built before the benchmarks run and
        // destroyed before GuiBenchmarkMain returns.
        gWorld = &world;
        benchmark::RunSpecifiedBenchmarks();
        gWorld = nullptr;
    });
}
