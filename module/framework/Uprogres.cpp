#include "Uprogres.h"

TFrmProgress* FrmProgress = nullptr;

TFrmProgress::TFrmProgress(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("FrmProgress"));
    SetCaption(QStringLiteral("Estado de proceso: "));
}

TFrmProgress::~TFrmProgress() = default;
