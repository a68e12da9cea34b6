#include "RNmVemdo.h"

TRptNmVemdo* RptNmVemdo = nullptr;

TRptNmVemdo::TRptNmVemdo(TComponent* owner) : TRptReporteMaestro(owner)
{
    SetName(QStringLiteral("RptNmVemdo"));
}

TRptNmVemdo::~TRptNmVemdo() = default;
