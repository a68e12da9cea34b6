#pragma once
// Error report: prints a text file line by line under a company header.

#include "Forms.h"

class TFrmRptErr : public TForm {
    Q_OBJECT

public:
    explicit TFrmRptErr(TComponent* owner);
    ~TFrmRptErr() override;
};

extern TFrmRptErr* FrmRptErr;
