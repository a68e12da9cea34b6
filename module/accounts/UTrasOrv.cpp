#include "UTrasOrv.h"

TFrmTrasOrv* FrmTrasOrv = nullptr;

TFrmTrasOrv::TFrmTrasOrv(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("FrmTrasOrv"));
    SetCaption(QStringLiteral("Movimiento de Cuentas Contable Zelmor - Orvex"));
}

TFrmTrasOrv::~TFrmTrasOrv() = default;
