#pragma once
// The module's main form: the accounts of the current company.

#include "UFormaMaestro.h"

class TFrmNmVemdo : public TfrmFormaMaestro {
    Q_OBJECT

public:
    explicit TFrmNmVemdo(TComponent* owner);
    ~TFrmNmVemdo() override;
};

extern TFrmNmVemdo* FrmNmVemdo;
