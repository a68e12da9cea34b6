#include "UNmVemdo.h"

#include "ClassRegistry.h"

TFrmNmVemdo* FrmNmVemdo = nullptr;

Z_REGISTER_DESCRIPTION(TFrmNmVemdo, ":/forms/UNmVemdo.dfm");

TFrmNmVemdo::TFrmNmVemdo(TComponent* owner) : TfrmFormaMaestro(owner) {}

TFrmNmVemdo::~TFrmNmVemdo() = default;
