#include "DNmVemdo.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "DGnLibre.h"
#include "Globales.h"
#include "SysUtils.h"
#include "UNmVemdo.h"
#include "WinPaths.h"
#include "ZelmorDBgrid.h"

#include <QFile>
#include <QFileInfo>

TDtmNmVemdo* DtmNmVemdo = nullptr;

Z_REGISTER_DESCRIPTION(TDtmNmVemdo, ":/forms/DNmVemdo.dfm");

namespace {

const QString kS = QStringLiteral("S");
const QString kN = QStringLiteral("N");
// The module family's service type in GN_WEBSE.
const QString kServicioZelmor = QStringLiteral("Z");
const QString kCarpetaTrabajo = QStringLiteral("C:\\Zelmor\\Tolp\\nm\\wrk\\");

// The main form reads the user code; without it, the working context.
QString CodigoUsuario() { return FrmNmVemdo ? FrmNmVemdo->CodiUsua() : gStCodiUsua; }

bool EsTipo(TField* field, int indice) { return field->AsString() == QString(gArTipoTercero[indice]); }

// Null, the empty text or a text whose first letter is one of the two.
void ValidarLetra(TField* field, QChar a, QChar b, const char* mensaje)
{
    const QString texto = field->AsString();
    if (texto.isEmpty() || texto.at(0) == a || texto.at(0) == b)
        return;
    throw Exception(QString::fromUtf8(mensaje));
}

template <class Handler>
TDataSetNotifyEvent Enlazar(TDtmNmVemdo* dtm, Handler handler, const char* nombre)
{
    TDataSetNotifyEvent event = Method(dtm, handler);
    event.SetMethodName(QString::fromLatin1(nombre));
    return event;
}

} // namespace

TDtmNmVemdo::TDtmNmVemdo(TComponent* owner) : TDataModule(owner) {}

TDtmNmVemdo::~TDtmNmVemdo() = default;

void TDtmNmVemdo::DataModuleCreate(TObject* /*Sender*/)
{
    // After scroll is bound only here; before post and after cancel get the
    // handlers the description gave them already, so each runs once.
    QryNmVemdo->AfterScroll = Enlazar(this, &TDtmNmVemdo::QryNmVemdoAfterScroll, "QryNmVemdoAfterScroll");
    QryNmVemdo->BeforePost = Enlazar(this, &TDtmNmVemdo::QryNmVemdoBeforePost, "QryNmVemdoBeforePost");
    QryNmVemdo->AfterCancel = Enlazar(this, &TDtmNmVemdo::QryNmVemdoAfterCancel, "QryNmVemdoAfterCancel");
    // The lines' text ends in a line break; the saved text does not.
    gStSqlOrig = Trim(QryNmVemdo->SQL()->Text());
}

// --- record rules ------------------------------------------------------------

void TDtmNmVemdo::QryNmVemdoNewRecord(TDataSet* /*DataSet*/)
{
    QryNmVemdoCOD_EMPR->SetAsInteger(Application()->Tag());
    QryNmVemdoACT_USUA->SetAsString(CodigoUsuario());
    QryNmVemdoACT_HORA->SetAsDateTime(QDateTime::currentDateTime());
    QryNmVemdoACT_ESTA->SetAsString(QStringLiteral("A"));
    QryNmVemdoMAN_BASE->SetAsString(kN);
    QryNmVemdoTIP_EMBA->SetAsString(QStringLiteral("B"));
    QryNmVemdoTIP_NOMI->SetAsString(kN);
    QryNmVemdoMAN_ARBO->SetAsString(kN);
    QryNmVemdoTIP_CUEN->SetAsString(kN);
}

void TDtmNmVemdo::QryNmVemdoAfterEdit(TDataSet* /*DataSet*/)
{
    QryNmVemdoACT_USUA->SetAsString(CodigoUsuario());
    QryNmVemdoACT_HORA->SetAsDateTime(QDateTime::currentDateTime());
    QryNmVemdoACT_ESTA->SetAsString(QStringLiteral("M"));
}

void TDtmNmVemdo::QryNmVemdoNAT_CUENValidate(TField* Sender)
{
    ValidarLetra(Sender, u'C', u'D', "La Naturaleza de la cuenta no es válida");
}

void TDtmNmVemdo::QryNmVemdoman_ccosValidate(TField* Sender)
{
    ValidarLetra(Sender, u'N', u'S', "El caracter asignado a Maneja Centro de Costo no es válido");
}

void TDtmNmVemdo::QryNmVemdoman_tercValidate(TField* Sender)
{
    ValidarLetra(Sender, u'N', u'S', "El caracter asignado a Maneja Tercero no es válido");
}

void TDtmNmVemdo::QryNmVemdoman_tercChange(TField* /*Sender*/)
{
    // Clearing the type runs its own rule at once, which clears the number.
    if (QryNmVemdoMAN_TERC->AsString() == kN)
        QryNmVemdoTIP_TERC->Clear();
    ObservacionesAcumuladas(true);
}

void TDtmNmVemdo::QryNmVemdotip_tercChange(TField* /*Sender*/)
{
    if (!EsTipo(QryNmVemdoTIP_TERC, 0) && !EsTipo(QryNmVemdoTIP_TERC, 5))
        QryNmVemdoNIT_TERC->Clear();
    ObservacionesAcumuladas(true);
}

void TDtmNmVemdo::QryNmVemdoMAN_CCOSChange(TField* /*Sender*/) { ObservacionesAcumuladas(true); }

void TDtmNmVemdo::QryNmVemdoBeforePost(TDataSet* /*DataSet*/)
{
    if (QryNmVemdoMAN_TERC->AsString() == kS && QryNmVemdoTIP_TERC->IsNull())
        throw Exception(QStringLiteral("Falta Definición de Tipo de Tercero"));

    if (EsTipo(QryNmVemdoTIP_TERC, 0)) {
        if (QryNmVemdoNIT_TERC->IsNull() || QryNmVemdoNIT_TERC->AsFloat() == 0)
            throw Exception(QStringLiteral("Falta Definición de Nit Tercero"));
    } else if (EsTipo(QryNmVemdoTIP_TERC, 5)) {
        const int entidad = FrmNmVemdo ? FrmNmVemdo->CBNIT_TERC->ItemIndex() : -1;
        if (entidad < 0)
            throw Exception(QStringLiteral("Falta Definición de Nit Tercero"));
        QryNmVemdoNIT_TERC->SetAsFloat(entidad + 1);
    }

    for (TStringField* nivel :
         {QryNmVemdoSUB_CUE1, QryNmVemdoSUB_CUE2, QryNmVemdoSUB_CUE3, QryNmVemdoSUB_CUE4, QryNmVemdoSUB_CUE5})
        if (Trim(nivel->AsString()).isEmpty())
            nivel->SetAsString(QStringLiteral("."));

    if (!ExisteServicioWeb(kServicioZelmor))
        return;
    if (!FrmNmVemdo)
        throw Exception(QStringLiteral("No se puede consultar el servicio web sin el formulario de cuentas."));
    const QVariantList parametros = {FrmNmVemdo->CodProg(), QryNmVemdoCOD_CUEN->AsString()};
    QVariant resultado;
    QString mensaje;
    if (FrmNmVemdo->ExecRemoteFunction(QStringLiteral("ConsumoWeb"), parametros, resultado, mensaje) != 0)
        throw Exception(mensaje.isEmpty() ? QStringLiteral("El servicio web no aceptó la cuenta.") : mensaje);
}

// --- control states ------------------------------------------------------------

void TDtmNmVemdo::ObservacionesAcumuladas(bool forzar)
{
    const bool editable = QryNmVemdoMAN_TERC->AsString() == kS && EsTipo(QryNmVemdoTIP_TERC, 1)
        && QryNmVemdoMAN_CCOS->AsString() == kS;
    if (!editable && forzar)
        QryNmVemdoOBS_ACUM->SetAsString(kN);
    if (!FrmNmVemdo)
        return;
    FrmNmVemdo->DBChkObsAcum->SetEnabled(editable);
    FrmNmVemdo->LblObsAcum->SetEnabled(editable);
    TColumn* columna = FrmNmVemdo->DBGFrm()->Columns()->Column(kColumnaObsAcum);
    columna->SetReadOnly(!editable);
    columna->SetColor(editable ? clWindow : gGrisBloqueado);
}

void TDtmNmVemdo::QryNmVemdoAfterScroll(TDataSet* /*DataSet*/)
{
    const int contabilizacion = QryNmVemdoCOD_CONT->IsNull() ? 0 : QryNmVemdoCOD_CONT->AsInteger();
    DtmGnLibre->ReConsultar(QryManejoClave, {Application()->Tag(), contabilizacion});
    if (FrmNmVemdo) {
        const QString clave = QryManejoClaveMAN_CLAV->AsString();
        if (clave == kN || clave == kS) {
            const bool usaClave = clave == kS;
            FrmNmVemdo->DBECod_Clav->SetEnabled(usaClave);
            FrmNmVemdo->DBECod_Clav->SetColor(usaClave ? clWindow : gGrisBloqueado);
            FrmNmVemdo->ZPField2->SetEnabled(usaClave);
        }
    }
    ObservacionesAcumuladas(false);
    if (FrmNmVemdo)
        FrmNmVemdo->SetCodlCeopUnes();
}

void TDtmNmVemdo::QryNmVemdoAfterCancel(TDataSet* /*DataSet*/) { ObservacionesAcumuladas(false); }

void TDtmNmVemdo::QryNmVemdoAfterInsert(TDataSet* /*DataSet*/) { QryNmVemdoCOD_CONT->FocusControl(); }

// --- display names ------------------------------------------------------------

void TDtmNmVemdo::TextoTemporal(std::initializer_list<const char*> lineas)
{
    QryTemporal->Close();
    TStringList* sql = QryTemporal->SQL();
    sql->BeginUpdate();
    sql->Clear();
    for (const char* linea : lineas)
        sql->Add(QString::fromLatin1(linea));
    sql->EndUpdate();
}

void TDtmNmVemdo::QryNmVemdoCalcFields(TDataSet* /*DataSet*/)
{
    DtfNmbConta->SetAsString(NombreContabilizacion());

    // Located only in what the company change opened.
    DtfNmbCcos->SetAsString(QString());
    if (!QryNmVemdoCOD_CCOS->IsNull() && QryGnCcost->Active()
        && QryGnCcost->Locate(QStringLiteral("COD_CCOS"), QryNmVemdoCOD_CCOS->AsInteger()))
        DtfNmbCcos->SetAsString(QryGnCcostNOM_CCOS->AsString());

    try {
        DtfNmbCeop->SetAsString(NombreCentroOperativo());
        DtfNmbUnes->SetAsString(NombreUnidadNegocio());
    } catch (...) {
        QryTemporal->Close();
        throw;
    }
    QryTemporal->Close();

    if (QryNmVemdoCOD_EMPR->IsNull()) {
        DtfNmbEmpresa->SetAsString(QStringLiteral("No hay empresa seleccionada"));
    } else {
        DtmGnLibre->ReConsultar(QryGnEmpre2, {QryNmVemdoCOD_EMPR->AsInteger()});
        DtfNmbEmpresa->SetAsString(QryGnEmpre2NOM_EMPR->AsString());
    }
}

QString TDtmNmVemdo::NombreContabilizacion()
{
    if (QryNmVemdoCOD_CONT->IsNull())
        return QString();
    // One query per company: an empty result reads company 0 and asks again.
    const int empresa = Application()->Tag();
    if (!QryNmPilgo->Active() || QryNmPilgoCOD_EMPR->AsInteger() != empresa)
        DtmGnLibre->ReConsultar(QryNmPilgo, {empresa});
    if (QryNmPilgo->Locate(QStringLiteral("COD_CONT"), QryNmVemdoCOD_CONT->AsInteger()))
        return QryNmPilgoNOM_CONT->AsString();
    return QString();
}

QString TDtmNmVemdo::NombreCentroOperativo()
{
    if (QryNmParic->FieldByName(QStringLiteral("MAN_ARBO"))->AsString() != kS || QryNmVemdoCOD_CEOP->IsNull()
        || QryNmVemdoMAN_CEOP->AsString() != QStringLiteral("G"))
        return QString();
    TextoTemporal({" SELECT NOM_NIVE ", " FROM GN_NIVEL             ", " WHERE COD_EMPR = :P_COD_EMPR ",
                   "   AND COD_ARBO = :P_COD_ARBO ", "   AND IDE_ARBO = :P_IDE_ARBO ", "   AND NUM_NIVE = :P_NUM_NIVE ",
                   "   AND COD_NIVE = :P_COD_NIVE "});
    QryTemporal->ParamByName(QStringLiteral("P_COD_EMPR"))->SetAsSmallInt(Application()->Tag());
    QryTemporal->ParamByName(QStringLiteral("P_COD_ARBO"))->SetAsInteger(QryNmParicCOD_ARBO->AsInteger());
    QryTemporal->ParamByName(QStringLiteral("P_IDE_ARBO"))->SetAsString(QryNmParicIDE_ARBO->AsString());
    QryTemporal->ParamByName(QStringLiteral("P_NUM_NIVE"))->SetAsInteger(QryNmParicNUM_NIVE->AsInteger());
    QryTemporal->ParamByName(QStringLiteral("P_COD_NIVE"))->SetAsInteger(QryNmVemdoCOD_CEOP->AsInteger());
    QryTemporal->Open();
    return QryTemporal->FieldByName(QStringLiteral("NOM_NIVE"))->AsString();
}

QString TDtmNmVemdo::NombreUnidadNegocio()
{
    // The payroll parameters play no part here.
    if (QryNmVemdoCOD_UNES->IsNull() || QryNmVemdoMAN_UNES->AsString() != QStringLiteral("G"))
        return QString();
    TextoTemporal({" SELECT NOM_UNES ", " FROM NM_UNEST   ", " WHERE COD_EMPR = :P_COD_EMPR ",
                   "   AND COD_UNES = :P_COD_UNES "});
    QryTemporal->ParamByName(QStringLiteral("P_COD_EMPR"))->SetAsSmallInt(Application()->Tag());
    QryTemporal->ParamByName(QStringLiteral("P_COD_UNES"))->SetAsSmallInt(QryNmVemdoCOD_UNES->AsInteger());
    QryTemporal->Open();
    return QryTemporal->FieldByName(QStringLiteral("NOM_UNES"))->AsString();
}

// --- web service ------------------------------------------------------------

bool TDtmNmVemdo::ExisteServicioWeb(const QString& tipoServicio, QString& urlServicio, QString& servicio,
                                    QString& puerto, QString& servidorBd, QString& nombreBd, QString& usuarioBd,
                                    QString& claveBd, QString& motorBd)
{
    try {
        // The company and the service type go as values, not as SQL text.
        TextoTemporal({"SELECT WES_URLU, WES_SERV, WES_PEUR, BDE_SERV, BDE_NOBD, BDE_USER, BDE_PASS, BDE_MOTO",
                       "  FROM GN_WEBSE", " WHERE COD_EMPR = :P_COD_EMPR AND", "       TIP_SERV = :P_TIP_SERV "});
        QryTemporal->ParamByName(QStringLiteral("P_COD_EMPR"))->SetAsSmallInt(Application()->Tag());
        QryTemporal->ParamByName(QStringLiteral("P_TIP_SERV"))->SetAsString(tipoServicio);
        QryTemporal->Open();
        QString* salidas[] = {&urlServicio, &servicio, &puerto, &servidorBd, &nombreBd, &usuarioBd, &claveBd, &motorBd};
        const char* columnas[] = {"WES_URLU", "WES_SERV", "WES_PEUR", "BDE_SERV",
                                  "BDE_NOBD", "BDE_USER", "BDE_PASS", "BDE_MOTO"};
        for (int i = 0; i < 8; ++i)
            *salidas[i] = Trim(QryTemporal->FieldByName(QString::fromLatin1(columnas[i]))->AsString());
        return !QryTemporal->IsEmpty();
    } catch (...) {
        return false;
    }
}

bool TDtmNmVemdo::ExisteServicioWeb(const QString& tipoServicio)
{
    QString url, servicio, puerto, servidor, base, usuario, clave, motor;
    const bool existe = ExisteServicioWeb(tipoServicio, url, servicio, puerto, servidor, base, usuario, clave, motor);
    // The callers want only the answer: the password is not kept.
    clave.fill(QChar(u'\0'));
    return existe;
}

void TDtmNmVemdo::InicializarWS()
{
    // The executable's name without its folder, Windows or local, and with
    // ".ini" in place of its extension.
    const QString ejecutable = Application()->ExeName();
    QString nombre = ejecutable.mid(qMax(ejecutable.lastIndexOf(u'/'), ejecutable.lastIndexOf(u'\\')) + 1);
    const qsizetype punto = nombre.lastIndexOf(u'.');
    if (punto >= 0)
        nombre.truncate(punto);
    gStIni = kCarpetaTrabajo + nombre + QStringLiteral(".ini");

    if (!ExisteServicioWeb(kServicioZelmor))
        return;
    const QString ruta = LocalPath(gStIni);
    if (QFileInfo::exists(ruta))
        return;
    QFile archivo(ruta);
    // NewOnly: a file made meanwhile by someone else stays untouched.
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo::exists(ruta))
            return;
        throw EInOutError(QStringLiteral("No se pudo crear el archivo %1: %2").arg(gStIni, archivo.errorString()));
    }
    const QByteArray contenido = "[ZIntZavaz]\r\nestado=1\r\n";
    if (archivo.write(contenido) != contenido.size() || !archivo.flush())
        throw EInOutError(QStringLiteral("No se pudo escribir el archivo %1: %2").arg(gStIni, archivo.errorString()));
}

void TDtmNmVemdo::FrxRptNmVemdoGetValue(const QString& VarName, QVariant& Value)
{
    if (VarName == QLatin1String("gStDateFormat"))
        Value = ShortDateFormat();
    if (VarName == QLatin1String("gSmCodEmpr"))
        Value = qint32(Application()->Tag());
    if (VarName == QLatin1String("gStCodUsua"))
        Value = gStCodiUsua;
    if (VarName == QLatin1String("gStNomProg"))
        Value = QStringLiteral("ZNmVemdo");
}
