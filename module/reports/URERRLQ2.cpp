/*
 * Prints or previews a text file line by line. EvaAudi keeps the path, points both datasets at the
 * connection, settles the company code, loads the company record and starts the report. The report
 * then calls back into QCKReporteBeforePrint, which opens the file, and QCKReporteNeedData, which
 * hands over one line per call. The path, the file and its reader are shared by all instances, so
 * a new run replaces the reader of an earlier one.
 */
#include "URERRLQ2.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "WinPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <memory>

TFrmRptErr* FrmRptErr = nullptr;

Z_REGISTER_DESCRIPTION(TFrmRptErr, ":/forms/URERRLQ2.dfm");

namespace {
// The unit's state, shared by every instance of the form: the path of the
// file to print, and the file while a run reads it. The error log is UTF-8
// (the base-form library writes it so).
QString gStArchivo;
// Declared before gLector, so at exit the reader is destroyed first, while the file it points to
// still exists.
std::unique_ptr<QFile> gArchivo;
std::unique_ptr<QTextStream> gLector;
// Counts the openings, so a call knows whether its own run opened the file.
int gAperturas = 0;

void CerrarArchivo()
{
    gLector.reset();
    gArchivo.reset();
}

void AbrirArchivo()
{
    CerrarArchivo();
    const QString ruta = LocalPath(gStArchivo);
    auto archivo = std::make_unique<QFile>(ruta);
    if (ruta.isEmpty() || !QFileInfo(ruta).isFile())
        throw EInOutError(QStringLiteral("No se encontró el archivo %1.").arg(gStArchivo));
    if (!archivo->open(QIODevice::ReadOnly | QIODevice::Text))
        throw EInOutError(QStringLiteral("No se pudo abrir el archivo %1: %2").arg(gStArchivo, archivo->errorString()));
    // Moving the unique_ptr below leaves the QFile at the same address, so the reader's plain
    // pointer stays valid. Both shared pointers are still null up to here, so a failed open leaves
    // no half-set reader and no counted opening.
    gLector = std::make_unique<QTextStream>(archivo.get());
    gLector->setEncoding(QStringConverter::Utf8);
    gArchivo = std::move(archivo);
    ++gAperturas;
}

const QString kEmpresaDefecto = QStringLiteral(" select cod_empr from gn_empre where emp_defa = 'S' ");
} // namespace

TFrmRptErr::TFrmRptErr(TComponent* owner) : TForm(owner) {}

TFrmRptErr::~TFrmRptErr() = default;

bool TFrmRptErr::EvaAudi(SDCOMConnection* DComConnection, TFrmRptErr* FrmRep, const QString& pStArch,
                         const QString& CodiUsua, const QString& Nombprog, bool /*Audi*/, const QString& Tipo)
{
    // With a null FrmRep this form prints itself.
    TFrmRptErr* forma = FrmRep ? FrmRep : this;
    gStArchivo = pStArch;

    for (SClientDataSet* dataset : {forma->QryEmpresa, forma->qryTemp}) {
        dataset->SetRemoteServer(DComConnection);
        dataset->SetProviderName(QStringLiteral("DtsPTemporal"));
    }

    forma->QRLForFecha->SetCaption(ShortDateFormat());
    forma->QRLNomUsua->SetCaption(CodiUsua);
    forma->QRLNomProg->SetCaption(Nombprog);

    // Tag carries the company code; at 0 the company marked as default is looked up instead.
    int empresa = Application()->Tag();
    if (empresa == 0) {
        SClientDataSet* temp = forma->qryTemp;
        temp->Close();
        temp->SetCommandText(QString());
        temp->SetCommandText(kEmpresaDefecto);
        temp->Open();
        TField* codigo = temp->IsEmpty() ? nullptr : temp->FindField(QStringLiteral("cod_empr"));
        if (!codigo || codigo->IsNull()) {
            temp->Close();
            throw EVariantError(QStringLiteral(
                "No se puede mostrar el reporte de errores: ninguna empresa está marcada como empresa por defecto."));
        }
        empresa = codigo->AsInteger();
        temp->Close();
    }

    forma->QryEmpresa->Close();
    forma->QryEmpresa->Params()->Items(0)->SetAsInteger(empresa);
    forma->QryEmpresa->Open();

    // Only the file that this call's run opened is closed here; a preview
    // already showing keeps its own.
    const int aperturas = gAperturas;
    // The destructor runs on return and on an exception alike. With antes at 4, a run that opened
    // the file leaves gAperturas at 5 and the file is closed; if it is still 4, nothing is closed.
    struct Cierre {
        int antes;
        ~Cierre()
        {
            if (gAperturas != antes)
                CerrarArchivo();
        }
    } cierre{aperturas};
    if (Tipo == QLatin1String("R") || Tipo == QLatin1String("B"))
        forma->QCKReporte->Print();
    else
        forma->QCKReporte->Preview();
    return true;
}

void TFrmRptErr::FormCreate(TObject* /*Sender*/)
{
    QCKReporte->SetReportTitle(QString());
    QRLDesc->SetCaption(QStringLiteral("Reporte de Errores"));
}

void TFrmRptErr::FormClose(TObject* /*Sender*/, TCloseAction& /*Action*/)
{
    if (Widget())
        Widget()->unsetCursor();
    Application()->ProcessMessages();
}

void TFrmRptErr::QCKReporteBeforePrint(TQuickRep* /*Sender*/, bool& /*PrintReport*/) { AbrirArchivo(); }

void TFrmRptErr::QCKReporteNeedData(TObject* /*Sender*/, bool& MoreData)
{
    // A missing reader or an exhausted file ends the report, so an empty file yields no detail
    // lines.
    if (!gLector || gLector->atEnd()) {
        MoreData = false;
        return;
    }
    const QString linea = gLector->readLine();
    // readLine does not signal a device failure itself, so the file is asked; gArchivo is set
    // whenever gLector is.
    if (gArchivo->error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("No se pudo leer el archivo %1: %2").arg(gStArchivo, gArchivo->errorString()));
    // A blank line in the file still prints a band, since MoreData is true for it too.
    QRLTexto->SetCaption(Trim(linea));
    MoreData = true;
}
