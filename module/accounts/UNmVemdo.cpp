#include "UNmVemdo.h"

TFrmNmVemdo* FrmNmVemdo = nullptr;

TFrmNmVemdo::TFrmNmVemdo(TComponent* owner) : TfrmFormaMaestro(owner)
{
    SetName(QStringLiteral("FrmNmVemdo"));
    SetCaption(QStringLiteral("GESTIÓN DE RECURSOS HUMANOS - Nómina - Definición de Cuentas Contables"));
}

TFrmNmVemdo::~TFrmNmVemdo() = default;
