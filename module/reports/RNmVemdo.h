#pragma once
// Banded accounts report form; its printer set-up serves the main form.

#include "Printers.h"
#include "UREPORQ2.h"

class TRptNmVemdo : public TRptReporteMaestro {
    Q_OBJECT
    Q_PROPERTY(TPrinterSetupDialog* PrinterSetupDialog1 MEMBER PrinterSetupDialog1)

public:
    explicit TRptNmVemdo(TComponent* owner);
    ~TRptNmVemdo() override;

    // The printer set-up that the main form's page set-up command runs.
    TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;
};

extern TRptNmVemdo* RptNmVemdo;
