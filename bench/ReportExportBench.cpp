// Writing a long prepared report: 1,000 card pages of about forty items each
// (texts, frames, lines, one logo shared by every page), to PDF, against a
// plain QPdfWriter loop painting the same texts and shapes.
#include "ReportExport.h"
#include "ReportPainter.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// One page holds 42 items: five above the rows, twelve rows of three texts, and the footer, so
// 1,000 pages carry 42,000 items.
TPreparedReport CardReport(int pages)
{
    // QImage leaves new pixels uninitialised, so the fill has to come before use. Building it
    // outside the loop gives each page the same image.
    QImage logo(200, 100, QImage::Format_RGB32);
    logo.fill(QColor(20, 60, 160));
    TPreparedReport report;
    report.Title = QStringLiteral("Definición de Cuentas Contables");
    report.Author = QStringLiteral("Motor de informes");
    for (int p = 0; p < pages; ++p) {
        TReportPage page;
        // US Letter in millimetres. Item positions use the same unit: the frame runs from 10 to
        // 205.9, leaving 10 mm on either side.
        page.SizeMm = QSizeF(215.9, 279.4);
        page.Items << ReportImageItem(QRectF(10, 10, 40, 20), logo);
        page.Items << ReportTextItem(QRectF(55, 10, 100, 5), QStringLiteral("Compañía de Prueba S.A."));
        page.Items << ReportTextItem(QRectF(160, 10, 45, 5), QStringLiteral("Página: %1").arg(p + 1));
        page.Items << ReportFrameItem(QRectF(10, 40, 195.9, 91));
        page.Items << ReportLineItem(QPointF(10, 36), QPointF(205.9, 36));
        // Rows step 7 mm. The last one, row 11, puts its value at 48.5 + 77 = 125.5, still inside
        // the frame that ends at 131.
        for (int row = 0; row < 12; ++row) {
            page.Items << ReportTextItem(QRectF(15, 45 + row * 7, 60, 3), QStringLiteral("Caption %1").arg(row));
            page.Items << ReportTextItem(QRectF(15, 48.5 + row * 7, 60, 3), QStringLiteral("Valor %1-%2").arg(p).arg(row));
            page.Items << ReportTextItem(QRectF(110, 48.5 + row * 7, 60, 3), QStringLiteral("SI"));
        }
        page.Items << ReportTextItem(QRectF(10, 265, 195.9, 4), QStringLiteral("Usuario: ADMIN"));
        report.Pages << page;
    }
    return report;
}

void BM_ExportPdf_PreparedReport(benchmark::State& state)
{
    // The report is built before the loop, so only the export is timed.
    const TPreparedReport report = CardReport(int(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.pdf"));
    for (auto _ : state)
        ExportPdf(report, file);
    // The rate counts the pages once per iteration: 1,000 pages at two seconds an iteration give
    // 500.
    state.counters["pages_per_s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["file_kb"] = double(QFileInfo(file).size()) / 1024.0;
}
BENCHMARK(BM_ExportPdf_PreparedReport)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same drawing straight into a QPdfWriter, without the model or the file checks.
void BM_ExportPdf_PlainQPdfWriter(benchmark::State& state)
{
    const TPreparedReport report = CardReport(int(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("plain.pdf"));
    for (auto _ : state) {
        // Writer and painter live for one iteration. The painter is destroyed first, which
        // finishes the document inside the timed part.
        QPdfWriter writer(file);
        writer.setResolution(600);
        writer.setPageLayout(ReportPageLayout(report.Pages.first()));
        QPainter painter(&writer);
        // Dots per millimetre at the resolution set above, about 23.62, so 10 mm lands near dot
        // 236. Both places must hold the same 600.
        const double k = 600 / 25.4;
        for (int i = 0; i < report.Pages.size(); ++i) {
            // A QPdfWriter starts with its first page open; calling newPage before page 0 would
            // leave a blank sheet.
            if (i > 0)
                writer.newPage();
            for (const TReportItem& item : report.Pages[i].Items)
                PaintReportItem(painter, item, k);
        }
    }
    state.counters["pages_per_s"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ExportPdf_PlainQPdfWriter)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_SaveAndLoadPreparedReport(benchmark::State& state)
{
    const TPreparedReport report = CardReport(int(state.range(0)));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("out.zpr"));
    for (auto _ : state) {
        SavePreparedReport(report, file);
        // Keeps the compiler from discarding the loaded report. One iteration times a save plus a
        // load.
        benchmark::DoNotOptimize(LoadPreparedReport(file));
    }
}
BENCHMARK(BM_SaveAndLoadPreparedReport)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must run before the QApplication is constructed, since that is when Qt picks its platform
    // plugin. A value set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
