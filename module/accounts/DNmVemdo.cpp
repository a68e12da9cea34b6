#include "DNmVemdo.h"

TDtmNmVemdo* DtmNmVemdo = nullptr;

TDtmNmVemdo::TDtmNmVemdo(TComponent* owner) : TDataModule(owner)
{
    SetName(QStringLiteral("DtmNmVemdo"));
}

TDtmNmVemdo::~TDtmNmVemdo() = default;
