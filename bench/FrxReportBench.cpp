// The accounts report of 1,000 and of 10,000 accounts: the data module's
// scripted template prepared over QryNmVemdo (opened through the in-process
// server) and written to PDF, against a plain program that reads the same
// rows with QSqlQuery and paints the same card texts into a QPdfWriter.
#include "AppServer.h"
#include "Application.h"
#include "BenchDemo.h"
#include "BenchSupport.h"
#include "DGnLibre.h"
#include "DNmVemdo.h"
#include "Descriptions.h"
#include "SDCOMConnection.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Creates the demo file and opens the data modules, so both get the same password.
const QString kPassword = QStringLiteral("contraseña del banco de pruebas");

using zbench::Check;

// The company that holds n accounts: 7 for 1,000, 8 for 10,000.
int CompanyOf(int accounts) { return accounts == 1000 ? 7 : 8; }

// Holds both sides of the comparison over one SQLite file: the data modules, and a plain
// connection that stays open for the hand-written program.
class World {
public:
    World()
    {
        settings.sqliteFile = dir.filePath(QStringLiteral("bench.sqlite"));
        zbench::CreateDemoFile(settings, kPassword);
        plain = zbench::OpenPlain(settings.sqliteFile, QStringLiteral("bench-plain"));
        QSqlQuery q(plain);
        // The recursive query counts i from 0 to accounts - 1, and each i copies the demo account
        // whose CAS_CONT is 1 + i % 26: i = 0 takes 1, i = 25 takes 26, i = 26 takes 1 again. The
        // new codes run from 90000000 and the new CAS_CONT is i + 1. The two arg calls fill %1 and
        // %2; the %07d stays for SQLite's printf, because Qt replaces the lowest-numbered marker
        // first.
        for (int accounts : {1000, 10000}) {
            // Copies of the demo's accounts of company 1 under new codes.
            Check(q.exec(QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                      "INSERT INTO NM_VEMDO (ACT_USUA, ACT_HORA, ACT_ESTA, COD_EMPR, COD_CONT, COD_CUEN, NOM_CUEN, NAT_CUEN, "
                      "MAN_CCOS, MAN_TERC, TIP_TERC, NIT_TERC, COD_CLAV, SUB_CUE1, SUB_CUE2, SUB_CUE3, SUB_CUE4, SUB_CUE5, "
                      "MAN_BASE, TIP_EMBA, OBS_ACUM, COD_CCOS, TIP_NOMI, MAN_ARBO, TIP_CUEN, MAN_CEOP, COD_CEOP, MAN_UNES, "
                      "COD_UNES, CAS_CONT) "
                      "SELECT v.ACT_USUA, v.ACT_HORA, v.ACT_ESTA, %2, v.COD_CONT, printf('9%07d', n.i), v.NOM_CUEN || ' ' || n.i, "
                      "v.NAT_CUEN, v.MAN_CCOS, v.MAN_TERC, v.TIP_TERC, v.NIT_TERC, v.COD_CLAV, v.SUB_CUE1, v.SUB_CUE2, "
                      "v.SUB_CUE3, v.SUB_CUE4, v.SUB_CUE5, v.MAN_BASE, v.TIP_EMBA, v.OBS_ACUM, v.COD_CCOS, v.TIP_NOMI, "
                      "v.MAN_ARBO, v.TIP_CUEN, v.MAN_CEOP, v.COD_CEOP, v.MAN_UNES, v.COD_UNES, n.i + 1 "
                      "FROM n JOIN NM_VEMDO v ON v.COD_EMPR = 1 AND v.CAS_CONT = 1 + n.i % 26")
                                 .arg(accounts - 1)
                                 .arg(CompanyOf(accounts))),
                  q);
        }
        // Made here and not as a plain member, because the modules need the finished database.
        modules.emplace(settings, kPassword);
        // The header's company and the payroll parameters, as a company change leaves them.
        DtmGnLibre->ReConsultar(DtmNmVemdo->QryGnEmpre2, {1});
        DtmGnLibre->ReConsultar(DtmNmVemdo->QryNmParic, {1});
    }
    ~World()
    {
        // The modules are let go before the plain connection closes and before the temporary
        // folder, the first member, is removed.
        modules.reset();
        zbench::ClosePlain(plain);
    }

    void Accounts(int company) { zbench::OpenCompanyAccounts(company); }

    QTemporaryDir dir;
    zserver::DatabaseSettings settings;
    QSqlDatabase plain;
    std::optional<zbench::DemoModules> modules;
};

// A pointer and not a static object, so that main can delete it while the application object is
// still alive.
World* gWorld = nullptr;

// Builds the world on first use. The benchmarks call it before their timed loop, so filling the
// database is never in the figures.
World& TheWorld()
{
    if (!gWorld)
        gWorld = new World;
    return *gWorld;
}

void BM_AccountsReport_Prepare(benchmark::State& state)
{
    World& w = TheWorld();
    const int accounts = int(state.range(0));
    for (auto _ : state) {
        // The accounts are opened again in every iteration, so the time covers the query as well
        // as the report.
        w.Accounts(CompanyOf(accounts));
        DtmNmVemdo->FrxRptNmVemdo->PrepareReport(true);
        // One page per account and one more: 1,000 accounts give 1,001 pages. The test would also
        // fail in the second iteration if pages of the first were left over.
        if (DtmNmVemdo->FrxRptNmVemdo->PreparedPages().Pages.size() != accounts + 1)
            state.SkipWithError("wrong page count");
    }
    state.SetItemsProcessed(state.iterations() * accounts);
}

// Opening, preparing and exporting together; the difference from the benchmark above is the cost
// of the PDF. Each iteration writes over the same file.
void BM_AccountsReport_PreparePdf(benchmark::State& state)
{
    World& w = TheWorld();
    const int accounts = int(state.range(0));
    const QString file = w.dir.filePath(QStringLiteral("frx.pdf"));
    for (auto _ : state) {
        w.Accounts(CompanyOf(accounts));
        DtmNmVemdo->FrxRptNmVemdo->PrepareReport(true);
        DtmNmVemdo->frxPDFExport1->ExportTo(DtmNmVemdo->FrxRptNmVemdo->PreparedPages(), file);
    }
    state.SetItemsProcessed(state.iterations() * accounts);
}

// The card's captions and values painted straight into the PDF.
void BM_PlainQtSqlPdf(benchmark::State& state)
{
    World& w = TheWorld();
    const int accounts = int(state.range(0));
    const QString file = w.dir.filePath(QStringLiteral("plain.pdf"));
    const QStringList captions = {"Contabilización", "Clave", "Cuenta Contable", "Nombre", "Naturaleza", "Nit Tercero",
                                  "Maneja Centro de Costo", "Maneja Tercero", "Tipo Tercero",
                                  "Maneja Base Concepto Rtención en la fuente",
                                  "Llevar observaciones de acomulados al movimiento", "SubCuenta 1", "SubCuenta 2",
                                  "SubCuenta 3", "SubCuenta 4", "SubCuenta 5", "Tipo de Nomina", "Maneja Árbol",
                                  "Tipo de Cuenta", "Centro de Observaciones", "Maneja", "Código",
                                  "Centro de Observaciones", "Maneja", "Código"};
    // Runs parallel to the captions, 25 entries each, and the drawing loop uses one index for
    // both. MAN_CEOP and MAN_UNES appear twice because a group heading and the caption after it
    // both show that column.
    const QStringList columns = {"COD_CONT", "COD_CLAV", "COD_CUEN", "NOM_CUEN", "NAT_CUEN", "NIT_TERC", "MAN_CCOS",
                                 "MAN_TERC", "TIP_TERC", "MAN_BASE", "OBS_ACUM", "SUB_CUE1", "SUB_CUE2", "SUB_CUE3",
                                 "SUB_CUE4", "SUB_CUE5", "TIP_NOMI", "MAN_ARBO", "TIP_CUEN", "MAN_CEOP", "MAN_CEOP",
                                 "COD_CEOP", "MAN_UNES", "MAN_UNES", "COD_UNES"};
    for (auto _ : state) {
        QSqlQuery q(w.plain);
        // Set before exec, where it takes effect; it lets the driver skip keeping rows already
        // passed.
        q.setForwardOnly(true);
        Check(q.exec(QStringLiteral("SELECT * FROM NM_VEMDO WHERE COD_EMPR = %1").arg(CompanyOf(accounts))), q);
        QPdfWriter pdf(file);
        // Page size and resolution are set before the painter starts, since the first page and the
        // painter's scale are fixed at that point. The size is Letter, in millimetres.
        pdf.setPageSize(QPageSize(QSizeF(215.9, 279.4), QPageSize::Millimeter));
        pdf.setResolution(300);
        QPainter p(&pdf);
        // Device units per millimetre, about 11.8 at 300 dpi, so the layout below can be given in
        // millimetres.
        const double dpmm = 300 / 25.4;
        QFont bold(QStringLiteral("Arial"), 8, QFont::Bold);
        QFont normal(QStringLiteral("Arial"), 9);
        int page = 0;
        while (q.next()) {
            // The painter starts on a first page of its own, so a new one is asked for only from
            // the second row on. Afterwards page is the current page's number and, at the end, the
            // number of rows.
            if (page++)
                pdf.newPage();
            p.setFont(bold);
            p.drawText(QRectF(52 * dpmm, 10 * dpmm, 108 * dpmm, 5 * dpmm), QStringLiteral("ZELMOR DEMOSTRACIÓN S.A."));
            p.setFont(normal);
            p.drawText(QRectF(162 * dpmm, 10 * dpmm, 40 * dpmm, 5 * dpmm), QStringLiteral("Página: %1").arg(page));
            p.drawRect(QRectF(10 * dpmm, 36 * dpmm, 195.9 * dpmm, 89 * dpmm));
            for (qsizetype i = 0; i < captions.size(); ++i) {
                const double x = 14 + (i % 4) * 46, y = 38 + (i / 4) * 10;
                p.setFont(bold);
                p.drawText(QRectF(x * dpmm, y * dpmm, 44 * dpmm, 4.5 * dpmm), captions.at(i));
                p.setFont(normal);
                // The value is looked up by column name on each call, and a null comes out as
                // empty text.
                p.drawText(QRectF(x * dpmm, (y + 4.5) * dpmm, 44 * dpmm, 5 * dpmm), q.value(columns.at(i)).toString());
            }
            p.drawText(QRectF(10 * dpmm, 265 * dpmm, 60 * dpmm, 4 * dpmm), QStringLiteral("Zelmor: ZNmVemdo"));
        }
        // Finishes the document inside the iteration, so completing the file is part of the time.
        p.end();
        if (page != accounts)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * accounts);
}

// Two fixed iterations instead of the library's own search for a count, which keeps the run short;
// the three benchmarks use the same sizes so their lines can be compared.
BENCHMARK(BM_AccountsReport_Prepare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AccountsReport_PreparePdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PlainQtSqlPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    return zbench::GuiBenchmarkMain(argc, argv, [] {
        benchmark::RunSpecifiedBenchmarks();
        // Done here, while the application object exists. With no benchmark run the pointer is
        // still null and the delete does nothing.
        delete gWorld;
    });
}
