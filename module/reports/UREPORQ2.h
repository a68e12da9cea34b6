#pragma once
// Master template of the module's banded reports; only derived forms are
// created.

#include "Forms.h"

class TRptReporteMaestro : public TForm {
    Q_OBJECT

public:
    explicit TRptReporteMaestro(TComponent* owner);
    ~TRptReporteMaestro() override;
};
