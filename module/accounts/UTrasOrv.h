#pragma once
// Selection dialog of the import of accounts from the accounting system.

#include "Forms.h"

class TFrmTrasOrv : public TForm {
    Q_OBJECT

public:
    explicit TFrmTrasOrv(TComponent* owner);
    ~TFrmTrasOrv() override;
};

extern TFrmTrasOrv* FrmTrasOrv;
