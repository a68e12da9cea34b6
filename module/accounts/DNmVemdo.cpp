#include "DNmVemdo.h"

#include "ClassRegistry.h"

TDtmNmVemdo* DtmNmVemdo = nullptr;

Z_REGISTER_DESCRIPTION(TDtmNmVemdo, ":/forms/DNmVemdo.dfm");

TDtmNmVemdo::TDtmNmVemdo(TComponent* owner) : TDataModule(owner) {}

TDtmNmVemdo::~TDtmNmVemdo() = default;
