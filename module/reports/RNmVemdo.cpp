/*
 * Fills the account report one record at a time. FormCreate binds the report to the accounts
 * dataset and sets its title and description; then, before each detail band,
 * DetailBand1BeforePrint reads the current record's fields through DtmNmVemdo and writes the
 * computed texts into the labels. The labels keep their captions and heights from one record to
 * the next, so that handler has to set them afresh for each card.
 */
#include "RNmVemdo.h"

#include "ClassRegistry.h"
#include "DNmVemdo.h"

#include <cmath>

TRptNmVemdo* RptNmVemdo = nullptr;

Z_REGISTER_DESCRIPTION(TRptNmVemdo, ":/forms/RNmVemdo.dfm");

namespace {
// The type codes in the order the card tests them: elements 1 to 5, then 7, then 6.
constexpr int kOrdenTipos[7] = {0, 1, 2, 3, 4, 6, 5};

QString Texto(const TField* campo) { return campo ? campo->AsString() : QString(); }

// Only an exact capital S counts as yes; a null pointer, an empty text or a lower-case s gives
// false.
bool EsSi(const TField* campo) { return Texto(campo) == QLatin1String("S"); }

// A number in plain decimal notation: no grouping, no exponent.
QString NumeroPlano(double valor)
{
    // Below 9.0e15 a whole double converts to qint64 exactly, so 1500.0 becomes 1500 without any
    // decimals to strip.
    if (std::isfinite(valor) && valor == std::trunc(valor) && std::fabs(valor) < 9.0e15)
        return QString::number(qint64(valor));
    QString texto = QString::number(valor, 'f', 6);
    // Trailing zeros go first and then the point: 1234.5 passes through 1234.500000 to 1234.5. The
    // loop stops at the point, so zeros of the whole part stay.
    while (texto.endsWith(QLatin1Char('0')))
        texto.chop(1);
    if (texto.endsWith(QLatin1Char('.')))
        texto.chop(1);
    return texto;
}
} // namespace

TRptNmVemdo::TRptNmVemdo(TComponent* owner) : TRptReporteMaestro(owner) {}

TRptNmVemdo::~TRptNmVemdo() = default;

void TRptNmVemdo::FormCreate(TObject* Sender)
{
    QCKReporte->SetDataSet(DtmNmVemdo ? DtmNmVemdo->QryNmVemdo : nullptr);
    TRptReporteMaestro::FormCreate(Sender);
    // The reference names the form being created; a form made outside the
    // start-up sets its own.
    TRptNmVemdo* forma = RptNmVemdo ? RptNmVemdo : this;
    forma->QCKReporte->SetReportTitle(QStringLiteral("NOMINA - Cuentas Contables"));
    forma->QRLblDescripcion->SetCaption(QStringLiteral("Definición de Cuentas Contables"));
}

void TRptNmVemdo::DetailBand1BeforePrint(TQRBand* /*Sender*/, bool& /*PrintBand*/)
{
    const TDtmNmVemdo* d = DtmNmVemdo;
    if (!d)
        return;

    // 1. Identity number.
    const TField* nit = d->QryNmVemdoNIT_TERC;
    QRLBNitTerc->SetCaption(nit->IsNull() ? QString() : NumeroPlano(nit->AsFloat()));

    // 2. Type of third party, and 3. the entity's short code for type "N".
    const QString tipo = Texto(d->QryNmVemdoTIP_TERC);
    // Cleared first, so a code that matches no element prints blank instead of the previous card's
    // words.
    QRLBTipTerc->SetCaption(QString());
    for (int indice : kOrdenTipos) {
        if (tipo != QString(gArTipoTercero[indice]))
            continue;
        QRLBTipTerc->SetCaption(gReporteTipoTercero[indice].toString());
        // Index 5 replaces the number with a short code: 3 prints gEntidades[2].Reporte. A null,
        // 0, 3.5 or 24 equals no k from 1 to 23, and the caption stays empty.
        if (indice == 5) {
            const double clase = nit->IsNull() ? 0.0 : nit->AsFloat();
            QRLBNitTerc->SetCaption(QString());
            for (int k = 1; k <= 23; ++k)
                if (clase == double(k)) {
                    QRLBNitTerc->SetCaption(gEntidades[k - 1].Reporte.toString());
                    break;
                }
        }
        break;
    }

    // 4. Nature.
    const QString naturaleza = Texto(d->QryNmVemdoNAT_CUEN);
    QRDLnat_cuen->SetCaption(naturaleza == QLatin1String("D")   ? gReporteNaturaleza[0].toString()
                             : naturaleza == QLatin1String("C") ? gReporteNaturaleza[1].toString()
                                                                : QString());

    // 5. Yes/no flags.
    const auto siNo = [](const TField* campo) { return EsSi(campo) ? QStringLiteral("SI") : QStringLiteral("NO"); };
    QRDLman_ccos->SetCaption(siNo(d->QryNmVemdoMAN_CCOS));
    QRDLManTerc->SetCaption(siNo(d->QryNmVemdoMAN_TERC));
    QrlManejaBase->SetCaption(siNo(d->QryNmVemdoMAN_BASE));
    QRLblObsAcum->SetCaption(siNo(d->QryNmVemdoOBS_ACUM));

    // 6. The three optional rows, when the payroll parameters enable them.
    const SClientDataSet* parametros = d->QryNmParic;
    // This test comes first so that the flags are read only from an open dataset with a record.
    // One flag other than S hides all three rows.
    const bool hayParametros = parametros->Active() && !parametros->IsEmpty();
    const bool mostrar = hayParametros && EsSi(d->QryNmParicLIQ_DETA) && EsSi(d->QryNmParicMAN_ARBO)
                         && EsSi(d->QryNmParicMAN_TINO);
    if (mostrar) {
        const auto siNoFila = [](const TField* campo) { return EsSi(campo) ? QStringLiteral("Si") : QStringLiteral("No"); };
        QRLblTipNomi->SetHeight(15);
        QRLblTipNomiTxt->SetHeight(15);
        QRLblTipNomiTxt->SetCaption(siNoFila(d->QryNmVemdoTIP_NOMI));
        QRLblManArbo->SetHeight(15);
        QRLblManArboTxt->SetHeight(15);
        QRLblManArboTxt->SetCaption(siNoFila(d->QryNmVemdoMAN_ARBO));
        QRLblTipCuen->SetHeight(15);
        QRLblTipCuenTxt->SetHeight(15);
        const QString tipoCuenta = Texto(d->QryNmVemdoTIP_CUEN);
        QString texto;
        // The loop has no break: should a code occur twice, the last text wins. An unlisted code
        // leaves the caption empty.
        for (const TCodigoTexto& item : gItemsTipoCuenta)
            if (tipoCuenta == QString(item.Codigo))
                texto = item.Texto.toString();
        QRLblTipCuenTxt->SetCaption(texto);
    } else {
        // Zero height collapses captions and values together. Old values may remain in the labels,
        // but the other branch rewrites them and sets the heights back to 15 before they show
        // again.
        for (TQRLabel* etiqueta :
             {QRLblTipNomi, QRLblTipNomiTxt, QRLblManArbo, QRLblManArboTxt, QRLblTipCuen, QRLblTipCuenTxt})
            etiqueta->SetHeight(0);
    }
    // 7. Every card prints.
}

void TRptNmVemdo::ColumnHeaderBand1BeforePrint(TQRBand* /*Sender*/, bool& PrintBand) { PrintBand = false; }
