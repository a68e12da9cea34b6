#pragma once
// The account data module: the account datasets and their rules.

#include "DataModule.h"

class TDtmNmVemdo : public TDataModule {
    Q_OBJECT

public:
    explicit TDtmNmVemdo(TComponent* owner);
    ~TDtmNmVemdo() override;
};

extern TDtmNmVemdo* DtmNmVemdo;
