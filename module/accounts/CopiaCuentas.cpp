// The import of accounts from the accounting system's account master
// (IC_CUENT) into the account records: the reachability check, the selection
// dialog and the copy loop. Each account is posted by itself, under the same
// record rules as one typed by hand.
#include "DNmVemdo.h"

#include "Application.h"
#include "DGnLibre.h"
#include "SysUtils.h"
#include "UTrasOrv.h"
#include "Uprogres.h"

#include <QDateTime>

namespace {

// Imported accounts carry no accounting scheme of their own, yet the scheme
// is part of the record's key: they are stored under scheme 0 until the user
// gives them theirs, so the key is complete and a second import of the same
// account is refused by it instead of adding a second row.
constexpr short kContabilizacionImportada = 0;

const QChar kCR(13);

} // namespace

void TDtmNmVemdo::TrasladarCuentasOrvex()
{
    // The copy's first insert would save an account being edited, and its
    // refusal would cancel what the user typed and be logged under an
    // imported account: it is saved here, and a refused save stops the
    // import with the record still as typed.
    if (QryNmVemdo->Active() && QryNmVemdo->Editing())
        QryNmVemdo->CheckBrowseMode();
    TDisabledControls quietos(QryNmVemdo);
    VerificaExitenciaTabla();
    SeleccionDeCuentas();
    quietos.Finish();
}

void TDtmNmVemdo::VerificaExitenciaTabla()
{
    try {
        QryIcCuent->Open();
        QryIcCuent->Close();
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Error al Conectarse al Maestro de Cuentas del Sistema Orvex") + kCR
                        + QStringLiteral("Consulte con el Administrador.") + kCR + kCR + e.Message());
    }
}

void TDtmNmVemdo::SeleccionDeCuentas()
{
    TFrmTrasOrv* anterior = FrmTrasOrv;
    Application()->CreateForm(FrmTrasOrv);
    if (anterior)
        anterior->Free();
    FrmTrasOrv->ZSDBQbe1->SetDataset(QryIcCuent);
    FrmTrasOrv->ZSDBQbe1->Inicializar(false);
    FrmTrasOrv->ZSDBQbe1->Zquery(QStringLiteral("  AND 1=0"));
    FrmTrasOrv->ShowModal();
}

void TDtmNmVemdo::CopiarCuentas()
{
    TFrmProgress* anterior = FrmProgress;
    Application()->CreateForm(FrmProgress);
    if (anterior)
        anterior->Free();
    // However the copy ends, its progress dialog is closed and released and
    // the reference left empty.
    struct Liberacion {
        TFrmProgress* progreso;
        ~Liberacion()
        {
            if (FrmProgress == progreso)
                FrmProgress = nullptr;
            progreso->Finalizar();
            progreso->Free();
        }
    } liberacion{FrmProgress};
    TFrmProgress* progreso = liberacion.progreso;

    progreso->Inicializar(QryIcCuent->RecordCount());
    // A log that cannot be written stops the copy here, before any account
    // is posted, and its message reaches the user instead of a success.
    DtmGnLibre->InicLog();

    try {
        QryIcCuent->First();
        while (!QryIcCuent->Eof()) {
            const QString codigo = QryIcCuentCUE_CODI->AsString();
            try {
                if (!ExisteCuenta(codigo)) {
                    QryNmVemdo->Insert();
                    QryNmVemdoCOD_CUEN->SetAsString(codigo);
                    QryNmVemdoNOM_CUEN->SetAsString(QryIcCuentCUE_NOMB->AsString());
                    QryNmVemdoNAT_CUEN->SetAsString(QryIcCuentCUE_NATU->AsString());
                    QryNmVemdoMAN_CCOS->SetAsString(QryIcCuentCUE_MCCO->AsString());
                    QryNmVemdoMAN_TERC->SetAsString(QryIcCuentCUE_MTER->AsString());
                    if (QryIcCuentCUE_MTER->AsString() == QStringLiteral("S"))
                        QryNmVemdoTIP_TERC->SetAsString(QStringLiteral("E"));
                    if (QryNmVemdoCOD_CONT->IsNull())
                        QryNmVemdoCOD_CONT->SetAsInteger(kContabilizacionImportada);
                    QryNmVemdo->Post();
                }
            } catch (const Exception& e) {
                if (QryNmVemdo->Editing())
                    QryNmVemdo->Cancel();
                DtmGnLibre->GrabarLogQ2(codigo + QStringLiteral("   ") + e.Message());
            }
            if (progreso->gBoCancel)
                break;
            QryIcCuent->Next();
            progreso->Siguiente(QryIcCuentCUE_CODI->AsString());
        }
    } catch (const EInOutError&) {
        throw; // the log itself failed: nothing more can be logged
    } catch (const Exception& e) {
        DtmGnLibre->GrabarLogQ2(e.Message());
    }

    QDateTime fin;
    DtmGnLibre->TimeEllapsed(QDateTime(), QDateTime());
    DtmGnLibre->CerrarLog(QDateTime(), fin);
}

bool TDtmNmVemdo::ExisteCuenta(const QString& pStCUE_CODI)
{
    QryTemporal->Close();
    QryTemporal->SQL()->SetText(QStringLiteral("SELECT * FROM NM_CTACO WHERE cod_empr = %1 AND cod_cuen = :PCODCUEN")
                                    .arg(Application()->Tag()));
    QryTemporal->ParamByName(QStringLiteral("PCODCUEN"))->SetAsString(pStCUE_CODI);
    QryTemporal->Open();
    return !QryTemporal->IsEmpty();
}
