#pragma once
// Selection dialog of the import of accounts from the accounting system:
// the account master's rows of the current company that the query by
// example selected, and the command that copies them.

#include "Buttons.h"
#include "DBGrids.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "ZSDBQbe.h"

class TFrmTrasOrv : public TForm {
    Q_OBJECT
    Q_PROPERTY(TPanel* PnlLogoOrvex MEMBER PnlLogoOrvex)
    Q_PROPERTY(TPanel* PnlLogoZelmor MEMBER PnlLogoZelmor)
    Q_PROPERTY(TDBGrid* DBGrid1 MEMBER DBGrid1)
    Q_PROPERTY(TPanel* Panel2 MEMBER Panel2)
    Q_PROPERTY(TBitBtn* BitBtn1 MEMBER BitBtn1)
    Q_PROPERTY(TBitBtn* BitBtn2 MEMBER BitBtn2)
    Q_PROPERTY(TZSDBQbe* ZSDBQbe1 MEMBER ZSDBQbe1)
    Q_PROPERTY(TBitBtn* BitBtnErrores MEMBER BitBtnErrores)

public:
    explicit TFrmTrasOrv(TComponent* owner);
    ~TFrmTrasOrv() override;

    TPanel* PnlLogoOrvex = nullptr;
    TPanel* PnlLogoZelmor = nullptr;
    TDBGrid* DBGrid1 = nullptr;
    TPanel* Panel2 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TZSDBQbe* ZSDBQbe1 = nullptr;
    TBitBtn* BitBtnErrores = nullptr;

    // True while a copy runs: the dialog's own buttons then do nothing.
    bool Copiando() const { return FCopiando; }

    Q_INVOKABLE void BitBtn1Click(TObject* Sender);
    Q_INVOKABLE void BitBtnErroresClick(TObject* Sender);
    Q_INVOKABLE void ZSDBQbe1SetupParametros(TObject* Sender);

private:
    bool FCopiando = false;
};

extern TFrmTrasOrv* FrmTrasOrv;
