#include "URERRLQ2.h"

#include "ClassRegistry.h"

TFrmRptErr* FrmRptErr = nullptr;

Z_REGISTER_DESCRIPTION(TFrmRptErr, ":/forms/URERRLQ2.dfm");

TFrmRptErr::TFrmRptErr(TComponent* owner) : TForm(owner) {}

TFrmRptErr::~TFrmRptErr() = default;

bool TFrmRptErr::EvaAudi(SDCOMConnection*, TFrmRptErr*, const QString&, const QString&, const QString&, bool,
                         const QString&)
{
    ShowMessage(QStringLiteral("El reporte de errores todavía no está disponible."));
    return true;
}
