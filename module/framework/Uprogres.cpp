#include "Uprogres.h"

#include "ClassRegistry.h"

TFrmProgress* FrmProgress = nullptr;

Z_REGISTER_DESCRIPTION(TFrmProgress, ":/forms/Uprogres.dfm");

TFrmProgress::TFrmProgress(TComponent* owner) : TForm(owner) {}

TFrmProgress::~TFrmProgress() = default;
