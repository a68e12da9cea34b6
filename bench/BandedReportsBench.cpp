// The banded reports end to end over the in-process server on a demo
// database: the error report of an error log of 1,000 and 10,000 lines, and
// the banded accounts report of 100 and 1,000 accounts, each run alone
// (Prepare: the pages) and printed (to a PDF file, as there is no printer).
#include "AppServer.h"
#include "BenchDemo.h"
#include "Application.h"
#include "DGnLibre.h"
#include "DNmVemdo.h"
#include "Descriptions.h"
#include "Printers.h"
#include "RNmVemdo.h"
#include "SDCOMConnection.h"
#include "URERRLQ2.h"
#include "WinPaths.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

const QString kPassword = QStringLiteral("contraseña de los reportes en banda");
// The log as the error report is given it; Log writes the file that LocalPath makes of this path.
const QString kLog = QStringLiteral("C:\\Zelmor\\Tolp\\nm\\wrk\\ZNmVemdo.Err");
constexpr int kCompany = 7; // holds only the bench's accounts


void Must(bool ok, const QString& what)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", qPrintable(what));
        std::abort();
    }
}

class World {
public:
    World()
    {
        qputenv("ZELMOR_ROOT", dir.filePath(QStringLiteral("root")).toUtf8());
        settings.sqliteFile = dir.filePath(QStringLiteral("bench.sqlite"));
        zbench::CreateDemoFile(settings, kPassword);
        Application()->SetTag(1);
        // The modules log in and hand back the connection, which EvaAudi needs later. The report
        // forms are made after them, and the destructor frees those forms before them.
        modules.emplace(settings, kPassword, &connection);
        Application()->CreateForm(FrmRptErr);
        Application()->CreateForm(RptNmVemdo);
        // The .pdf ending makes Qt print to a PDF file instead of a printer.
        Printer()->setOutputFileName(Printed());
        DtmGnLibre->ReConsultar(DtmNmVemdo->QryNmParic, {1});
    }
    ~World()
    {
        FreeAndNil(RptNmVemdo);
        FreeAndNil(FrmRptErr);
        modules.reset();
    }

    QString Printed() const { return dir.filePath(QStringLiteral("impreso.pdf")); }

    // An import's error log: account code, three blanks, message; every
    // 25th line long enough to wrap onto three lines.
    void Log(int lines)
    {
        const QString path = LocalPath(kLog);
        ForceDirectories(QFileInfo(path).path());
        QFile f(path);
        // Truncate matters when a log of 1,000 lines follows one of 10,000: no tail of the longer
        // one may remain.
        Must(f.open(QIODevice::WriteOnly | QIODevice::Truncate), path);
        for (int n = 0; n < lines; ++n) {
            QString line = QStringLiteral("5%1   La cuenta no se pudo trasladar: ya existe con otra naturaleza").arg(n, 7, 10, QChar(u'0'));
            if (n % 25 == 0)
                line += QStringLiteral(" y el centro de costo fijo no corresponde a ninguno de los centros de costo de la "
                                       "empresa, por lo que se dejó sin trasladar hasta revisar el plan de cuentas");
            // The lines go out as UTF-8. f is closed when Log returns, so the report finds a
            // complete file.
            f.write(line.toUtf8() + '\n');
        }
    }

    // The company's accounts: n cards of every kind of third party.
    void Accounts(int n)
    {
        // The library may call a benchmark several times for one size; the rows in place are then
        // kept. The start value of -1 lets the first call through whatever its size.
        if (n == FAccounts)
            return;
        QSqlDatabase plain = zbench::OpenPlain(settings.sqliteFile, QStringLiteral("bench-banded"));
        {
            // The inner block ends the query's life before removeDatabase, which expects that
            // nothing uses the connection any more.
            QSqlQuery q(plain);
            Must(q.exec(QStringLiteral("DELETE FROM NM_VEMDO WHERE COD_EMPR = %1").arg(kCompany)), q.lastError().text());
            plain.transaction();
            Must(q.prepare(QStringLiteral(
                     "INSERT INTO NM_VEMDO (COD_EMPR, COD_CONT, COD_CUEN, NOM_CUEN, NAT_CUEN, MAN_CCOS, MAN_TERC, TIP_TERC, "
                     "NIT_TERC, SUB_CUE1, SUB_CUE2, SUB_CUE3, SUB_CUE4, SUB_CUE5, MAN_BASE, OBS_ACUM, TIP_NOMI, MAN_ARBO, "
                     "TIP_CUEN, MAN_CEOP, MAN_UNES) VALUES (:E, 1, :C, :N, :NAT, 'S', 'S', :T, :NIT, '01', '.', '.', '.', "
                     "'.', 'N', 'S', 'S', 'N', 'G', 'G', 'N')")),
                 q.lastError().text());
            // The kinds go round by i % 7: 0 gives O, 5 gives N, 6 gives A and 7 gives O again.
            const char* types = "OECMBNA";
            for (int i = 0; i < n; ++i) {
                q.bindValue(QStringLiteral(":E"), kCompany);
                q.bindValue(QStringLiteral(":C"), QStringLiteral("5%1").arg(i, 7, 10, QChar(u'0')));
                q.bindValue(QStringLiteral(":N"), QStringLiteral("CUENTA DE NÓMINA %1").arg(i));
                q.bindValue(QStringLiteral(":NAT"), i % 2 ? QStringLiteral("D") : QStringLiteral("C"));
                q.bindValue(QStringLiteral(":T"), QString(QLatin1Char(types[i % 7])));
                // Kind N gets a small code from 1 to 23, the others a number from 800000000 up: i
                // = 5 gives 6, i = 26 gives 4, i = 7 gives 800000007.
                q.bindValue(QStringLiteral(":NIT"), types[i % 7] == 'N' ? double(1 + i % 23) : 800000000.0 + i);
                Must(q.exec(), q.lastError().text());
            }
            // The commit comes before the dataset is opened, which reads over the server's
            // connection and would not see uncommitted rows.
            plain.commit();
        }
        plain.close();
        plain = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bench-banded"));
        SClientDataSet* q = DtmNmVemdo->QryNmVemdo;
        q->Close();
        q->SetCommandText(QStringLiteral("SELECT * FROM NM_VEMDO WHERE COD_EMPR = %1").arg(kCompany));
        q->Open();
        // Stops the program if the dataset does not hold all the cards. FAccounts is set only
        // after this check, so a size counts as loaded once its rows have been seen.
        Must(q->RecordCount() == n, QStringLiteral("cuentas: %1").arg(q->RecordCount()));
        FAccounts = n;
    }

    QTemporaryDir dir;
    zserver::DatabaseSettings settings;
    SDCOMConnection* connection = nullptr;
    std::optional<zbench::DemoModules> modules;
    int FAccounts = -1;
};

World* gWorld = nullptr;

World& TheWorld()
{
    if (!gWorld)
        gWorld = new World;
    return *gWorld;
}

// The rate is items times iterations over the time: 1,000 lines prepared 10 times in 2 s give
// 5,000 per second. The pages are those of the last run.
void Report(benchmark::State& state, const TPreparedReport& prepared, double items)
{
    state.counters["pages"] = double(prepared.Pages.size());
    state.counters["items_per_s"] = benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ErrorReport_Prepare(benchmark::State& state)
{
    World& w = TheWorld();
    w.Log(int(state.range(0)));
    // The datasets and the header as EvaAudi leaves them, then the runs alone.
    FrmRptErr->EvaAudi(w.connection, FrmRptErr, kLog, QStringLiteral("DEMO"), QStringLiteral("ZNmVemdo"), false,
                       QStringLiteral("R"));
    for (auto _ : state)
        benchmark::DoNotOptimize(FrmRptErr->QCKReporte->Prepare());
    Report(state, FrmRptErr->QCKReporte->Prepared(), double(state.range(0)));
}
BENCHMARK(BM_ErrorReport_Prepare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ErrorReport_PrintToPdf(benchmark::State& state)
{
    World& w = TheWorld();
    w.Log(int(state.range(0)));
    // Unlike the Prepare benchmark, each iteration goes through the whole of EvaAudi, so what it
    // does before printing is timed too.
    for (auto _ : state)
        FrmRptErr->EvaAudi(w.connection, FrmRptErr, kLog, QStringLiteral("DEMO"), QStringLiteral("ZNmVemdo"), false,
                           QStringLiteral("R"));
    Report(state, FrmRptErr->QCKReporte->Prepared(), double(state.range(0)));
    state.counters["file_kb"] = double(QFileInfo(w.Printed()).size()) / 1024.0;
}
BENCHMARK(BM_ErrorReport_PrintToPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_AccountsReport_Prepare(benchmark::State& state)
{
    TheWorld().Accounts(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RptNmVemdo->QCKReporte->Prepare());
    Report(state, RptNmVemdo->QCKReporte->Prepared(), double(state.range(0)));
}
BENCHMARK(BM_AccountsReport_Prepare)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_AccountsReport_PrintToPdf(benchmark::State& state)
{
    World& w = TheWorld();
    w.Accounts(int(state.range(0)));
    for (auto _ : state)
        RptNmVemdo->QCKReporte->Print();
    Report(state, RptNmVemdo->QCKReporte->Prepared(), double(state.range(0)));
    // The size of the PDF as the last Print left it, in units of 1,024 bytes.
    state.counters["file_kb"] = double(QFileInfo(w.Printed()).size()) / 1024.0;
}
BENCHMARK(BM_AccountsReport_PrintToPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must stand before QApplication, whose constructor picks the platform; a value set by the
    // user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    // The reports and data modules go while app still exists. If no benchmark ran, the pointer is
    // null and nothing happens.
    delete gWorld;
    return 0;
}
