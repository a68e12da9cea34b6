#pragma once
// Error report: prints a text file line by line under a company header.

#include "Forms.h"

class SDCOMConnection;

class TFrmRptErr : public TForm {
    Q_OBJECT

public:
    explicit TFrmRptErr(TComponent* owner);
    ~TFrmRptErr() override;

    bool EvaAudi(SDCOMConnection* DComConnection, TFrmRptErr* FrmRep, const QString& pStArch,
                 const QString& CodiUsua, const QString& Nombprog, bool Audi, const QString& Tipo);
};

extern TFrmRptErr* FrmRptErr;
