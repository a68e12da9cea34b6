#include "RNmVemdo.h"

#include "ClassRegistry.h"

TRptNmVemdo* RptNmVemdo = nullptr;

Z_REGISTER_DESCRIPTION(TRptNmVemdo, ":/forms/RNmVemdo.dfm");

TRptNmVemdo::TRptNmVemdo(TComponent* owner) : TRptReporteMaestro(owner) {}

TRptNmVemdo::~TRptNmVemdo() = default;
