/*
 * Runs the account form on top of TfrmFormaMaestro, with the client datasets of DtmNmVemdo as the
 * shared state behind the grid, the query by example and the detail controls. Choosing a company
 * loads its parameters, which decide what optional columns and controls are shown, and then resets
 * the account query. After that, data changes re-derive the state of the detail panel from the
 * current record. The lookup buttons build their SELECT at each click and pass it to the capture
 * dialog through AbrirCaptura. Application()->Tag() carries the current company code, so what
 * belongs to a new company must read it after the base step of cmbEmpresaChange.
 */
#include "UNmVemdo.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "DGnLibre.h"
#include "DLLUFORM.h"
#include "DNmVemdo.h"
#include "Dialogs.h"
#include "Globales.h"
#include "Printers.h"
#include "RNmVemdo.h"
#include "SDCOMConnection.h"
#include "UtilZelmor.h"
#include "ZSDBQbe.h"
#include "ZelmorDBgrid.h"
#include "ZsCmbCodigo.h"

// The import dialog takes the connection and the user from this pointer for its error report, so
// it has to be set before that report is opened.
TFrmNmVemdo* FrmNmVemdo = nullptr;

Z_REGISTER_DESCRIPTION(TFrmNmVemdo, ":/forms/UNmVemdo.dfm");

namespace {

// Flags count as set on exactly this text: a lower-case "s" or a null reads as not set.
const QString kS = QStringLiteral("S");

// A null field reads as the empty text; codes are compared whole and with case.
QString Texto(TDataSet* dataSet, const char* campo)
{
    return dataSet->FieldByName(QString::fromLatin1(campo))->AsString();
}

// A null field gives false, so callers that treat null as "the whole record changed" test for it
// separately. Case is ignored: "man_terc" matches "MAN_TERC".
bool EsCampo(TField* field, const char* nombre)
{
    return field && field->FieldName().compare(QLatin1String(nombre), Qt::CaseInsensitive) == 0;
}

// The optional fields of the company's payroll parameters.
const QStringList kCamposOpcionales = {QStringLiteral("TIP_NOMI"), QStringLiteral("MAN_ARBO"),
                                       QStringLiteral("TIP_CUEN")};

} // namespace

TFrmNmVemdo::TFrmNmVemdo(TComponent* owner) : TfrmFormaMaestro(owner) {}

TFrmNmVemdo::~TFrmNmVemdo() = default;

QString TFrmNmVemdo::CodiUsua() const { return gStCodiUsua; }

QString TFrmNmVemdo::CodProg() const { return gStNombProg; }

// The dataset, the query by example and the three globals are set before the base FormCreate, so
// that step already finds them in place. CodProg() and the import dialog's error report read
// gStNombProg later.
void TFrmNmVemdo::FormCreate(TObject* Sender)
{
    SClientDataSet* cuentas = DtmNmVemdo->QryNmVemdo;
    dtsFrm()->SetDataSet(cuentas);
    DBQbe1()->SetDataset(cuentas);

    gStNombProg = QStringLiteral("ZNmVemdo");
    gStCampoLlave = QStringLiteral("cod_cuen");
    gByParametro = 3;

    TfrmFormaMaestro::FormCreate(Sender);

    const QStringList empresa = {QStringLiteral("cod_empr")};
    // One list serves both calls, so the company code is treated alike in the form's controls and
    // in the grid's columns.
    ProtegerControles(false, empresa, this);
    ProtegerColumnas(false, empresa, DBGFrm());

    ZNotas1->SetUsuario(CodiUsua());

    // No account is open yet: the observation controls take the locked
    // state until the first record sets its own.
    DtmNmVemdo->ObservacionesAcumuladas(false);
}

// The order of the steps matters: save a pending edit, load the chosen company's parameters, apply
// them to the screen, reset the account query, run the base step, and then prepare whatever reads
// Application()->Tag().
void TFrmNmVemdo::cmbEmpresaChange(TObject* Sender)
{
    TZsCmbCodigo* selector = cmbEmpresa();
    SClientDataSet* parametros = DtmNmVemdo->QryNmParic;
    SClientDataSet* cuentas = DtmNmVemdo->QryNmVemdo;

    // Closing the records would drop an account being edited: it is saved
    // first. A refused save keeps it as typed, on the company it belongs to.
    if (cuentas->Active() && cuentas->Editing()) {
        try {
            cuentas->CheckBrowseMode();
        } catch (...) {
            // The tag still holds the previous company because the base step has not run, so the
            // selector can be set back from it. The rethrow leaves before any dataset is closed.
            selector->SetCodigo(QString::number(Application()->Tag()));
            throw;
        }
    }

    // The selector's code: the base step makes the company current only later.
    parametros->Close();
    const int indice = selector->ItemIndex();
    const QStringList codigos = selector->Codigos();
    // With three codes the valid positions are 0 to 2; -1, meaning nothing chosen, and 3 both
    // raise. The parameters are already closed by then, while the accounts stay as they were.
    if (indice < 0 || indice >= codigos.size())
        throw Exception(QStringLiteral("No hay una empresa escogida en la lista de empresas."));
    parametros->ParamByName(QStringLiteral("pcodempr"))->SetAsSmallInt(StrToInt(codigos.at(indice)));
    parametros->Open();

    // All three flags are needed: "S", "S", "N" hides the optional fields just as three nulls do.
    const bool opcionales = Texto(parametros, "LIQ_DETA") == kS && Texto(parametros, "MAN_ARBO") == kS
        && Texto(parametros, "MAN_TINO") == kS;
    TStringList* excluidos = DBQbe1()->CamposExcluidos();
    // The position test keeps each name in the exclusion list at most once. Moving between two
    // companies without the options adds the three names the first time and nothing the second;
    // moving to one with them removes the names again.
    for (const QString& campo : kCamposOpcionales) {
        const int i = excluidos->IndexOf(campo);
        if (opcionales && i >= 0)
            excluidos->Delete(i);
        else if (!opcionales && i < 0)
            excluidos->Add(campo);
    }
    for (const QString& campo : kCamposOpcionales) {
        // A negative number means the grid has no column for the field, and the field is skipped.
        const int columna = DtmGnLibre->NumeroColumna(DBGFrm(), campo);
        if (columna >= 0)
            DBGFrm()->Columns()->Column(columna)->SetVisible(opcionales);
    }
    // The element type is spelled out because the controls are of different classes, and a plain
    // braced list of them would not deduce a common pointer type.
    for (TControl* control : std::initializer_list<TControl*>{LblTipCuen, DBCmbTipCuen, DBChkTipNomi, DBChkManArbo,
                                                              GbManCeop, GbManUnes})
        control->SetVisible(opcionales);

    cuentas->Close();
    // Going back to the original text drops whatever was changed in the query while the previous
    // company was open. It happens with the dataset closed and before Inicializar prepares the
    // criteria again.
    cuentas->SQL()->SetText(DtmNmVemdo->SqlOrig());
    DBQbe1()->Inicializar(gBoUsuaAudi);
    TfrmFormaMaestro::cmbEmpresaChange(Sender);

    try {
        // The query is only closed and given its company here, not opened. A failure disables the
        // accounting lookup button instead of stopping the change of company.
        SClientDataSet* contables = DtmNmVemdo->QryCnCuentas;
        contables->Close();
        contables->ParamByName(QStringLiteral("P_COD_EMPR"))->SetAsInteger(Application()->Tag());
        ZPFldConta->SetEnabled(true);
    } catch (...) {
        ZPFldConta->SetEnabled(false);
    }

    // With FLU_PRSE "S" code and name come only from the VI_CFLUJ lookup.
    bool soloConsulta = false;
    // Reading the field raises when the parameters do not have it. Without this catch the change
    // of company would end before the edits, the grid and the cost centres were prepared.
    try {
        soloConsulta = Texto(parametros, "FLU_PRSE") == kS;
    } catch (...) {
        // Unreadable: code and name stay writable.
    }
    // Both states are written out because the same edits serve the next company, which may have
    // the other setting.
    for (TDBEdit* edit : {DBEcod_cuen, DBEnom_cuen}) {
        edit->SetReadOnly(soloConsulta);
        edit->SetColor(soloConsulta ? clBtnFace : clWindow);
    }
    // The grid's code and name take no typing either.
    for (const char* campo : {"COD_CUEN", "NOM_CUEN"}) {
        const int indice = DtmGnLibre->NumeroColumna(DBGFrm(), QString::fromLatin1(campo));
        if (indice < 0)
            continue;
        TColumn* columna = DBGFrm()->Columns()->Column(indice);
        columna->SetReadOnly(soloConsulta);
        // The else branch is needed after a company with read-only codes, whose grey would
        // otherwise stay on the column.
        if (soloConsulta)
            columna->SetColor(clBtnFace);
        else
            columna->RestoreDefaultColor();
    }
    // This button runs the VI_CFLUJ lookup, so it shows just when typing the code and name is
    // closed.
    ZPField3->SetVisible(soloConsulta);

    AsignarProgramasHermanos();

    // Closing first makes Open run the query again with the new company's code.
    SClientDataSet* centros = DtmNmVemdo->QryGnCcost;
    centros->Close();
    centros->ParamByName(QStringLiteral("P_COD_EMPR"))->SetAsInteger(Application()->Tag());
    centros->Open();
}

// Asks the server where the two related programs are and hands the answer to the help component,
// which attaches it to the scheme and key labels. A reply of the wrong kind or an empty one raises
// before the labels are touched.
void TFrmNmVemdo::AsignarProgramasHermanos()
{
    // One element holding both program codes, as the server expects.
    const QVariantList programas = {QStringLiteral("\"ZNmPilgo\", \"ZNmSarnu\"")};
    // Spaces separate user, password and company, but the user type follows the company directly:
    // "U", "P", "1" and "A" give "U P 1A".
    QString credenciales = gStCodiUsua + u' ' + gStPassUsua + u' ' + gStCodiEmpr + gStTipoUsuario;
    QVariant respuesta;
    {
        // This list shares the text buffer of credenciales, so it lives in its own block and is
        // gone before the text is overwritten. QString copies on write: filling it while the list
        // still held it would blank a fresh copy and leave the shared buffer as it was.
        QVariantList argumentos = {QVariant(programas), credenciales, gStTipoUsuario, gStCodiUsua, QVariant()};
        SDCOMConnection* conexion = DCOMCnction();
        try {
            respuesta = CallServer([&] {
                return conexion->AppServer()->Call(QStringLiteral("BuscarPathProgramaArreglo"), argumentos);
            });
        } catch (...) {
            // The list is emptied before the fill for the same reason as on the normal path: the
            // text must have no other holder when it is overwritten.
            argumentos.clear();
            credenciales.fill(QChar(u'\0'));
            throw;
        }
    }
    // The password travelled in this text over this call only.
    credenciales.fill(QChar(u'\0'));

    // Both list types are accepted because toList() converts either one. Another type would come
    // out as an empty list and hide what really arrived.
    if (respuesta.typeId() != QMetaType::QVariantList && respuesta.typeId() != QMetaType::QStringList)
        throw EVariantError(QStringLiteral("El servidor no devolvió la lista de programas relacionados."));
    const QVariantList elementos = respuesta.toList();
    // An empty list has no element 0 for the next step to read.
    if (elementos.isEmpty())
        throw EVariantError(QStringLiteral("El servidor devolvió una lista de programas relacionados vacía."));

    // The request put both codes in one element, and the answer is read the same way: element 0 is
    // split at its commas, so "a,b" gives two paths.
    const QStringList rutas = FromCommaText(elementos.at(0).toString());
    QVariantList arreglo;
    for (const QString& ruta : rutas)
        arreglo.append(ruta);
    // The labels stand in the order of the codes requested: COD_CONT is looked up in NM_PILGO and
    // COD_CLAV in NM_SARNU. Keep both orders in step.
    ZInfoAyuda1->AsignarEventosMouseDown({LblCodCont, LblCodClave}, arreglo);
}

// A null Field stands for a change of the whole record and runs every block. A named field runs
// just the block that depends on it, followed by the two calls at the end.
void TFrmNmVemdo::dtsFrmDataChange(TObject* Sender, TField* Field)
{
    TfrmFormaMaestro::dtsFrmDataChange(Sender, Field);
    // The event can arrive without a data module or with the accounts closed, and then there is no
    // record to read.
    SClientDataSet* cuentas = DtmNmVemdo ? DtmNmVemdo->QryNmVemdo : nullptr;
    if (!cuentas || !cuentas->Active())
        return;

    if (!Field || EsCampo(Field, "MAN_TERC")) {
        const bool terceros = Texto(cuentas, "MAN_TERC") == kS;
        DBCBTIP_TERC->SetEnabled(terceros);
        DBCBTIP_TERC->SetColor(terceros ? clWindow : clInactiveBorder);
    }
    if (!Field || EsCampo(Field, "MAN_CCOS")) {
        // Hidden first, so a null or a value other than "S" leaves the cost-centre page out of
        // sight.
        NbkCCost->SetVisible(false);
        if (Texto(cuentas, "MAN_CCOS") == kS)
            NbkCCost->SetVisible(true);
    }
    if (!Field || EsCampo(Field, "TIP_TERC")) {
        // Starts from the state for the remaining kinds, null included: page 2 with the number
        // edit disabled. Kind [0] of the table moves to page 0 and opens the edit, [5] to page 1
        // and [3] to page 3, both with the edit still disabled.
        DBENIT_TERC->SetColor(clInactiveBorder);
        DBENIT_TERC->SetEnabled(false);
        NTercero->SetPageIndex(2);
        const QString tipo = Texto(cuentas, "TIP_TERC");
        if (tipo == QString(gArTipoTercero[0])) {
            DBENIT_TERC->SetColor(clWindow);
            DBENIT_TERC->SetEnabled(true);
            NTercero->SetPageIndex(0);
        } else if (tipo == QString(gArTipoTercero[5])) {
            NTercero->SetPageIndex(1);
        } else if (tipo == QString(gArTipoTercero[3])) {
            NTercero->SetPageIndex(3);
        }
    }
    // These two run whichever field changed, since MAN_CEOP and MAN_UNES have no test of their own
    // above.
    SetHintNitTerc();
    SetCodlCeopUnes();
}

void TFrmNmVemdo::SetHintNitTerc()
{
    const int indice = CBNIT_TERC->ItemIndex();
    if (indice < 0)
        return;
    const QString texto = CBNIT_TERC->Items().value(indice);
    // Kinds 11, 17 and 18 show their text without the short code.
    if (indice == 10 || indice == 16 || indice == 17) {
        CBNIT_TERC->SetColor(clInfoBk);
        // Cuts the last six characters: a text of 20 keeps 14. The lower limit of 0 matters for
        // shorter texts, because left() returns the whole string for a negative length.
        CBNIT_TERC->SetHint(texto.left(qMax<qsizetype>(0, texto.size() - 6)));
    } else {
        CBNIT_TERC->SetColor(clWindow);
        CBNIT_TERC->SetHint(texto);
    }
}

// Only the mode "G" opens the code, name and lookup of each group. A record that arrives while the
// form is hidden changes nothing here, so the call has to be repeated once the form is visible.
void TFrmNmVemdo::SetCodlCeopUnes()
{
    if (!Visible())
        return;
    SClientDataSet* cuentas = DtmNmVemdo->QryNmVemdo;
    const QString generico = QStringLiteral("G");
    DBEdtCodCeop->SetEnabled(Texto(cuentas, "MAN_CEOP") == generico);
    DBEdtNmbCeop->SetEnabled(Texto(cuentas, "MAN_CEOP") == generico);
    ZpfCodCeop->SetEnabled(Texto(cuentas, "MAN_CEOP") == generico);
    DBEdtCodUnes->SetEnabled(Texto(cuentas, "MAN_UNES") == generico);
    DBEdtNmbUnes->SetEnabled(Texto(cuentas, "MAN_UNES") == generico);
    ZpfCodUnes->SetEnabled(Texto(cuentas, "MAN_UNES") == generico);
}

// These controls write their value into the record as soon as it changes, as
// if they had lost the focus; the focus stays where it is.
void TFrmNmVemdo::DBRGMAN_TERCChange(TObject*) { DBRGMAN_TERC->Perform(CM_EXIT, 0, 0); }
void TFrmNmVemdo::DBChkTipNomiClick(TObject*) { DBChkTipNomi->Perform(CM_EXIT, 0, 0); }
void TFrmNmVemdo::DBChkManArboClick(TObject*) { DBChkManArbo->Perform(CM_EXIT, 0, 0); }
void TFrmNmVemdo::DBCmbTipCuenChange(TObject*) { DBCmbTipCuen->Perform(CM_EXIT, 0, 0); }
void TFrmNmVemdo::DBCmbManCeopChange(TObject*) { DBCmbManCeop->Perform(CM_EXIT, 0, 0); }
void TFrmNmVemdo::DBCmbManUnesChange(TObject*) { DBCmbManUnes->Perform(CM_EXIT, 0, 0); }

// The cost-centre group writes when it loses the focus or at post.
void TFrmNmVemdo::DBRadGrpman_ccosChange(TObject*) {}

// Refreshes the hint and colour only; unlike the handlers above, it does not push the value into
// the record.
void TFrmNmVemdo::CBNIT_TERCChange(TObject*) { SetHintNitTerc(); }

void TFrmNmVemdo::CBNIT_TERCoClick(TObject*)
{
    SClientDataSet* cuentas = DtmNmVemdo->QryNmVemdo;
    // A record already open is left alone, since a new Insert would first post it and then start
    // another.
    if (cuentas->State() == dsEdit || cuentas->State() == dsInsert)
        return;
    // An empty dataset has no row to edit, so a new one is started.
    if (cuentas->IsEmpty())
        cuentas->Insert();
    else
        cuentas->Edit();
}

void TFrmNmVemdo::FormKeyPress(TObject* Sender, QChar& Key)
{
    // The key travels by reference, so the second step gets it as the base step left it.
    TfrmFormaMaestro::FormKeyPress(Sender, Key);
    ProcesarTecla(Sender, Key);
}

// ---------------------------------------------------------------- lookups

namespace {

// The code of the current company as digits, ready to be joined to the SQL without quotes.
QString Empresa() { return QString::number(Application()->Tag()); }

// A small integer of data in decimal digits; nothing when the field is null.
QString Digitos(TDataSet* dataSet, const char* campo)
{
    TField* field = dataSet->FieldByName(QString::fromLatin1(campo));
    return field->IsNull() ? QString() : QString::number(field->AsInteger());
}

// Replaces the button's SQL and opens the capture on it. EjecutarCaptura searches these lines for
// WHERE to decide how to join its own condition, so the text should end inside the WHERE clause.
void Consultar(TZPField* boton, const QStringList& lineas)
{
    boton->SQL()->Clear();
    for (const QString& linea : lineas)
        boton->SQL()->Add(linea);
    AbrirCaptura(boton);
}

// A button without a dataset counts as not editing.
bool EnEdicion(TZPField* boton) { return boton->DataSet() && boton->DataSet()->Editing(); }

} // namespace

void TFrmNmVemdo::ZPField1Click(TObject*)
{
    Consultar(ZPField1, {QStringLiteral("SELECT COD_CONT, NOM_CONT"), QStringLiteral("FROM NM_PILGO"),
                         QStringLiteral("WHERE COD_EMPR = ") + Empresa()});
}

void TFrmNmVemdo::ZPField2Click(TObject*)
{
    // The keys listed are those of the current account's COD_CONT, so a change of scheme changes
    // this list.
    Consultar(ZPField2, {QStringLiteral("SELECT COD_CLAV, DES_CLA1"), QStringLiteral("FROM NM_SARNU"),
                         QStringLiteral("WHERE COD_EMPR = ") + Empresa(),
                         QStringLiteral("  AND COD_CONT = ") + Digitos(DtmNmVemdo->QryNmVemdo, "COD_CONT")});
}

void TFrmNmVemdo::ZPFldContaClick(TObject*)
{
    // When the capture has a target dataset, a column named in the button's Variables must be in
    // this list, or TCaptura::Copiar stops with a message.
    Consultar(ZPFldConta, {QStringLiteral("SELECT COD_CUEN, NOM_CUEN, NAT_CUEN, MAN_CCOS, MAN_TERC"),
                           QStringLiteral("FROM CN_CUENT"), QStringLiteral("WHERE COD_EMPR = ") + Empresa()});
}

void TFrmNmVemdo::ZPField3Click(TObject*)
{
    Consultar(ZPField3, {QStringLiteral("SELECT COD_CUEN, NOM_CUEN"), QStringLiteral("FROM VI_CFLUJ"),
                         QStringLiteral("WHERE COD_EMPR = ") + Empresa()});
}

void TFrmNmVemdo::ZPFldCostClick(TObject*)
{
    Consultar(ZPFldCost, {QStringLiteral(" SELECT COD_CCOS, NOM_CCOS "), QStringLiteral(" FROM GN_CCOST "),
                          QStringLiteral(" WHERE COD_EMPR = ") + Empresa()});
}

void TFrmNmVemdo::ZpfCodCeopClick(TObject*)
{
    SClientDataSet* parametros = DtmNmVemdo->QryNmParic;
    // The click does nothing unless the record is being edited and the company works with the
    // tree.
    if (!EnEdicion(ZpfCodCeop) || !parametros->Active() || Texto(parametros, "MAN_ARBO") != kS)
        return;
    // The tree's identifier is text of data: it travels as a bound value.
    ZpfCodCeop->Params()->Clear();
    // The name must match :IDE_ARBO in the text below, since EjecutarCaptura passes a value on
    // only to a parameter of the same name. Clearing first keeps repeated clicks from piling up
    // entries.
    ZpfCodCeop->Params()->CreateParam(ftString, QStringLiteral("IDE_ARBO"))->SetAsString(Texto(parametros, "IDE_ARBO"));
    Consultar(ZpfCodCeop, {QStringLiteral(" SELECT COD_NIVE, NOM_NIVE "), QStringLiteral(" FROM GN_NIVEL             "),
                           QStringLiteral(" WHERE COD_EMPR = ") + Empresa(),
                           QStringLiteral("   AND COD_ARBO = ") + Digitos(parametros, "COD_ARBO"),
                           QStringLiteral("   AND IDE_ARBO = :IDE_ARBO"),
                           QStringLiteral("   AND NUM_NIVE = ") + Digitos(parametros, "NUM_NIVE"),
                           QStringLiteral("   AND COD_NIVE <> 0 ")});
}

void TFrmNmVemdo::ZpfCodUnesClick(TObject*)
{
    // Unlike the operating centre, this lookup needs no parameter of the company, just a record
    // open for editing.
    if (!EnEdicion(ZpfCodUnes))
        return;
    Consultar(ZpfCodUnes, {QStringLiteral(" SELECT COD_UNES, NOM_UNES "), QStringLiteral(" FROM NM_UNEST             "),
                           QStringLiteral(" WHERE COD_EMPR = ") + Empresa()});
}

// ---------------------------------------------------------------- reports

void TFrmNmVemdo::BtnReporteClick(TObject*)
{
    // The report walks the account records: the grid stays still meanwhile,
    // and the account that was current is current again afterwards.
    TDisabledControls quietos(DtmNmVemdo->QryNmVemdo, true);
    DtmNmVemdo->FrxRptNmVemdo->ShowReport(true);
    quietos.Finish();
}

void TFrmNmVemdo::PrepararPgina1Click(TObject*)
{
    // The report form comes after this form at start-up; a start-up that
    // stopped before it leaves no printer set-up to run.
    if (!RptNmVemdo || !RptNmVemdo->PrinterSetupDialog1)
        throw Exception(QStringLiteral("La configuración de la impresora no está disponible."));
    RptNmVemdo->PrinterSetupDialog1->Execute();
}
