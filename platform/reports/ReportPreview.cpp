/*
 * Shows a prepared report in a modal preview form, or sends its pages to the application's
 * printer. Printing settles the dialog, the output file and the page range before a painter is
 * opened, then paints page by page through PaintReportPage. False is returned only when the user
 * cancels; a job that cannot be started or finished raises EInOutError.
 */
#include "ReportPreview.h"

#include "FileDialogs.h"
#include "Printers.h"
#include "ReportPainter.h"
#include "ReportPreviewForm.h"
#include "ReportWriting.h"

#include "SysUtils.h"

#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>

void ShowPreparedReport(const TPreparedReport& report, const TPreviewOptions& options)
{
    TReportPreviewForm* form = Create<TReportPreviewForm>(nullptr);
    // Frees the form even when something below throws.
    auto release = qScopeGuard([form] { form->Free(); });
    form->SetReport(report, options);
    if (options.FitPage)
        // The page fits only once the window has its size.
        form->OnShow = [form](TObject*) { form->FitPage(); };
    form->ShowModal();
}

bool PrintPreparedReport(const TPreparedReport& report, bool showDialog)
{
    QPrinter* printer = Printer();
    const int count = int(report.Pages.size());
    if (showDialog && !ExecutePrintDialog(printer, count))
        return false;
    // What the user chose stays for the next printing; the sheet of each page
    // and a file asked for here do not.
    const QPageLayout chosenLayout = printer->pageLayout();
    const QString chosenFile = printer->outputFileName();
    const bool fullPage = printer->fullPage();
    // Set up before the PDF file prompt, so cancelling there restores too. The painter is declared
    // later and so destroyed first, which ends the job before the layout changes back.
    auto restore = qScopeGuard([&] {
        printer->setPageLayout(chosenLayout);
        printer->setOutputFileName(chosenFile);
        printer->setFullPage(fullPage);
    });
    // Without a printer Qt prints into a PDF file: ask which one.
    if (printer->outputFormat() == QPrinter::PdfFormat && printer->outputFileName().isEmpty()) {
        FileDialogRequest request;
        request.kind = FileDialogRequest::kSave;
        request.caption = QStringLiteral("Imprimir en archivo PDF");
        request.fileName = SuggestedFileName(report, QStringLiteral("pdf"));
        request.filters = QStringList{QStringLiteral("Archivo PDF (*.pdf)")};
        request.defaultSuffix = QStringLiteral("pdf");
        const QString fileName = PromptForFileName(request);
        if (fileName.isEmpty())
            return false;
        printer->setOutputFileName(fileName);
    }
    int first = 0, last = count - 1;
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        // The dialog counts pages from 1, the list from 0: pages 2 to 9 of a 4-page report give
        // first = 1 and last = 3.
        first = std::max(printer->fromPage() - 1, 0);
        last = std::min(printer->toPage() - 1, last);
    }
    // Tested before begin(), so no empty job is started; true, because nothing was cancelled.
    if (count == 0 || first > last)
        return true;
    printer->setFullPage(true);
    printer->setPageLayout(ReportPageLayout(report.Pages[first]));
    printer->setDocName(report.Title);
    QPainter painter;
    if (!painter.begin(printer)) {
        const QString where = printer->outputFileName();
        throw EInOutError(where.isEmpty() ? QStringLiteral("No se pudo imprimir en la impresora \"%1\".").arg(printer->printerName())
                                          : CannotWriteMessage(where));
    }
    const double dotsPerMm = printer->resolution() / 25.4;
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            // The layout has to be set before newPage() to apply to the page being started.
            printer->setPageLayout(ReportPageLayout(report.Pages[i]));
            printer->newPage();
        }
        PaintReportPage(painter, report.Pages[i], dotsPerMm);
    }
    // Output can still fail while the job is being finished, so end() is checked as well as
    // begin().
    if (!painter.end())
        throw EInOutError(CannotWriteMessage(printer->outputFileName()));
    return true;
}
