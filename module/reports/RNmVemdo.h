#pragma once
// Banded accounts report form; its printer set-up serves the main form.

#include "UREPORQ2.h"

class TRptNmVemdo : public TRptReporteMaestro {
    Q_OBJECT

public:
    explicit TRptNmVemdo(TComponent* owner);
    ~TRptNmVemdo() override;
};

extern TRptNmVemdo* RptNmVemdo;
