#pragma once
// Progress dialog of long operations, with its cancel request.

#include "Forms.h"

class TFrmProgress : public TForm {
    Q_OBJECT

public:
    explicit TFrmProgress(TComponent* owner);
    ~TFrmProgress() override;
};

extern TFrmProgress* FrmProgress;
