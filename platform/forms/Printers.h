#pragma once
// The process's printer and the printer set-up dialog. The dialog runs
// through a replaceable function, as message boxes do, so that tests answer
// it instead of a person.

#include "Classes.h"

#include <functional>

class QPrinter;

// The printer that printing uses: one for the process, chosen in the
// printer set-up dialog.
QPrinter* Printer();

// Shows the printer set-up for printer; true when the user accepted.
using PrinterSetupRunner = std::function<bool(QPrinter* printer)>;
// Installs a runner and returns the one it replaces; nullptr restores Qt's
// printer dialog.
PrinterSetupRunner SetPrinterSetupRunner(PrinterSetupRunner runner);

class TPrinterSetupDialog : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnShow MEMBER OnShow)
    Q_PROPERTY(TNotifyEvent OnClose MEMBER OnClose)

public:
    explicit TPrinterSetupDialog(TComponent* owner);

    // Runs the dialog modally on Printer(); true when accepted. A cancelled
    // dialog changes nothing.
    bool Execute();

    TNotifyEvent OnShow;
    TNotifyEvent OnClose;
};

// The print dialog (printer, copies, page range) runs through a replaceable
// function too; true when the user chose to print.
using PrintDialogRunner = std::function<bool(QPrinter* printer, int pageCount)>;
PrintDialogRunner SetPrintDialogRunner(PrintDialogRunner runner);
bool ExecutePrintDialog(QPrinter* printer, int pageCount);
