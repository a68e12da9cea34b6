/*
 * Holds the process's printer and runs the set-up and print dialogs. Each dialog has a runner in a
 * function-local static: an installed runner answers, otherwise the Qt dialog opens. The set-up
 * dialog edits a copy and writes it back when accepted, while the print dialog works directly on
 * the printer it is given.
 */
#include "Printers.h"

#include "ClassRegistry.h"

#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

Z_REGISTER_CLASS(TPrinterSetupDialog);

QPrinter* Printer()
{
    // Made on the first call and never deleted here; callers share it and must not delete it.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return printer;
}

namespace {
PrinterSetupRunner& Runner()
{
    // Being local, the runner is built on first use, so it can be installed even during static
    // initialisation.
    static PrinterSetupRunner runner;
    return runner;
}

bool RunQtDialog(QPrinter* printer)
{
    // The dialog works on a copy of the settings: a cancel leaves the
    // printer as it was.
    QPrinter choice(QPrinter::HighResolution);
    choice.setPrinterName(printer->printerName());
    choice.setPageLayout(printer->pageLayout());
    choice.setCopyCount(printer->copyCount());
    choice.setOutputFileName(printer->outputFileName());
    QPrintDialog dialog(&choice);
    dialog.setWindowTitle(QStringLiteral("Configurar impresora"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Only these four settings come back; anything else chosen in the dialog is dropped with the
    // copy.
    printer->setPrinterName(choice.printerName());
    printer->setOutputFileName(choice.outputFileName());
    printer->setPageLayout(choice.pageLayout());
    printer->setCopyCount(choice.copyCount());
    return true;
}
} // namespace

PrinterSetupRunner SetPrinterSetupRunner(PrinterSetupRunner runner)
{
    // The old runner is moved out before being overwritten, so a caller can put it back
    // afterwards.
    PrinterSetupRunner previous = std::move(Runner());
    Runner() = std::move(runner);
    return previous;
}

TPrinterSetupDialog::TPrinterSetupDialog(TComponent* owner) : TComponent(owner) {}

bool TPrinterSetupDialog::Execute()
{
    OnShow(this);
    const bool accepted = Runner() ? Runner()(Printer()) : RunQtDialog(Printer());
    // OnClose runs after a cancel too.
    OnClose(this);
    return accepted;
}

namespace {
PrintDialogRunner& PrintRunner()
{
    static PrintDialogRunner runner;
    return runner;
}

bool RunQtPrintDialog(QPrinter* printer, int pageCount)
{
    QPrintDialog dialog(printer);
    dialog.setWindowTitle(QStringLiteral("Imprimir"));
    // A page count of 0 would give the range 1 to 0; it is raised to 1 to 1.
    dialog.setMinMax(1, std::max(pageCount, 1));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}
} // namespace

PrintDialogRunner SetPrintDialogRunner(PrintDialogRunner runner)
{
    PrintDialogRunner previous = std::move(PrintRunner());
    PrintRunner() = std::move(runner);
    return previous;
}

bool ExecutePrintDialog(QPrinter* printer, int pageCount)
{
    return PrintRunner() ? PrintRunner()(printer, pageCount) : RunQtPrintDialog(printer, pageCount);
}
