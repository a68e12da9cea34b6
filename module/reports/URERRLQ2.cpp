#include "URERRLQ2.h"

TFrmRptErr* FrmRptErr = nullptr;

TFrmRptErr::TFrmRptErr(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("FrmRptErr"));
}

TFrmRptErr::~TFrmRptErr() = default;
