#include "UTrasOrv.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "DGnLibre.h"
#include "DNmVemdo.h"
#include "Globales.h"
#include "UNmVemdo.h"
#include "URERRLQ2.h"

TFrmTrasOrv* FrmTrasOrv = nullptr;

Z_REGISTER_DESCRIPTION(TFrmTrasOrv, ":/forms/UTrasOrv.dfm");

namespace {
const QString kSegundaLinea =
    QStringLiteral("Por Favor Verifique los Campos Tipo de Tercero  de las Cuentas que Han Sido Trasladadas");
}

TFrmTrasOrv::TFrmTrasOrv(TComponent* owner) : TForm(owner) {}

TFrmTrasOrv::~TFrmTrasOrv() = default;

// The copy processes pending messages on every row, so the dialog's buttons
// (and Enter and Esc) could act while it runs: a second copy, a new selection
// or closing the dialog under the copy. They are disabled until it ends.
void TFrmTrasOrv::BitBtn1Click(TObject*)
{
    if (FCopiando)
        return;
    FCopiando = true;
    Panel2->SetEnabled(false);
    try {
        DtmNmVemdo->CopiarCuentas();
    } catch (...) {
        FCopiando = false;
        Panel2->SetEnabled(true);
        throw;
    }
    FCopiando = false;
    Panel2->SetEnabled(true);
    const QChar cr(13);
    if (DtmGnLibre->HayLineasEnLog()) {
        BitBtnErrores->SetEnabled(true);
        MessageDlg(QStringLiteral("Proceso Terminado con Errores. Por Favor Verifique.") + cr + kSegundaLinea,
                   mtInformation, mbOK, 0);
    } else {
        BitBtnErrores->SetEnabled(false);
        MessageDlg(QStringLiteral("Proceso Terminado Exitosamente.") + cr + kSegundaLinea, mtInformation, mbOK, 0);
    }
}

void TFrmTrasOrv::BitBtnErroresClick(TObject*)
{
    if (FCopiando)
        return;
    FrmRptErr->EvaAudi(FrmNmVemdo->DCOMCnction(), FrmRptErr, QStringLiteral("C:\\Zelmor\\Tolp\\nm\\wrk\\ZNmVemdo.Err"),
                       FrmNmVemdo->CodiUsua(), gStNombProg, gBoUsuaAudi, QStringLiteral("P"));
}

void TFrmTrasOrv::ZSDBQbe1SetupParametros(TObject*)
{
    DtmNmVemdo->QryIcCuent->ParamByName(QStringLiteral("CODEMPR"))->SetAsInteger(Application()->Tag());
}
