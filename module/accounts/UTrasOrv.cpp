#include "UTrasOrv.h"

#include "ClassRegistry.h"

TFrmTrasOrv* FrmTrasOrv = nullptr;

Z_REGISTER_DESCRIPTION(TFrmTrasOrv, ":/forms/UTrasOrv.dfm");

TFrmTrasOrv::TFrmTrasOrv(TComponent* owner) : TForm(owner) {}

TFrmTrasOrv::~TFrmTrasOrv() = default;
