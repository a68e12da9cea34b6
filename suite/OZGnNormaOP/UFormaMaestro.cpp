/*
 * Runs a master form over an application server: it logs in, fills the company selector and, at
 * each company change, reopens the form's records restricted to that company. Components are
 * looked up by name at each use, so a form description may lack some of them and the steps that
 * need them are skipped. FormCreate must open the connection before the companies can be read, and
 * Construct raises the first company change only after that session has started. The login and the
 * chosen company are passed on through the shared globals.
 */
#include "UFormaMaestro.h"

#include "Application.h"
#include "Buttons.h"
#include "ClassRegistry.h"
#include "DataSource.h"
#include "ExtCtrls.h"
#include "Globales.h"
#include "Menus.h"
#include "PendingConnection.h"
#include "SClientDataSet.h"
#include "SDCOMConnection.h"
#include "SqlCondicion.h"
#include "ZNavegador.h"
#include "ZNotas.h"
#include "ZSDBQbe.h"
#include "ZelmorDBgrid.h"
#include "ZsCmbCodigo.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <memory>

Z_REGISTER_DESCRIPTION(TfrmFormaMaestro, ":/OZGnNormaOP/UFormaMaestro.dfm");

namespace {

// The grid keeps at least its titles and a few rows.
constexpr int kAlturaMinimaGrid = 120;

// The companies the selector offers, in code order.
const QString kSqlEmpresas = QStringLiteral("SELECT COD_EMPR, NOM_EMPR, EMP_DEFA FROM GN_EMPRE ORDER BY COD_EMPR");
const QString kProveedorEmpresas = QStringLiteral("DtsPEmpresa");

} // namespace

TfrmFormaMaestro::TfrmFormaMaestro(TComponent* owner) : TForm(owner) {}

TfrmFormaMaestro::~TfrmFormaMaestro() = default;

QString TfrmFormaMaestro::ParametroEmpresa() { return QStringLiteral("PEMPRESAFRM"); }

namespace {
// The working context a connection logs in with.
zclient::ConnectionSettings ContextoDeTrabajo()
{
    zclient::ConnectionSettings contexto;
    contexto.protocol = gStProtocolo;
    contexto.alias = gStAliasCnx;
    contexto.server = gStParSrv;
    contexto.user = gStParUsu;
    contexto.password = gStParPas;
    contexto.company = gStParEmp;
    return contexto;
}
} // namespace

void TfrmFormaMaestro::AnticiparConexion()
{
    // FormCreate refuses a blank user, so there is no login to prepare for one.
    if (Trim(gStParUsu).isEmpty())
        return;
    // The server's name is preferred and its GUID serves only when there is no name. The settings
    // come from ContextoDeTrabajo, as in FormCreate, so both agree as long as the globals do not
    // change in between.
    const QString servidor = !gStServerName.isEmpty() ? gStServerName : gStServerGUID;
    if (!servidor.isEmpty())
        zclient::StartPendingConnection(servidor, ContextoDeTrabajo());
}

template <class T>
T* TfrmFormaMaestro::Componente(const char* nombre) const
{
    // The cast gives null for a component of another class as well as for a missing one, so one
    // null check covers both cases.
    return qobject_cast<T*>(FindComponent(QString::fromLatin1(nombre)));
}

TZelmorDBgrid* TfrmFormaMaestro::DBGFrm() const { return Componente<TZelmorDBgrid>("DBGFrm"); }
TZNavegador* TfrmFormaMaestro::ZNvgdrFrm() const { return Componente<TZNavegador>("ZNvgdrFrm"); }
TZSDBQbe* TfrmFormaMaestro::DBQbe1() const { return Componente<TZSDBQbe>("DBQbe1"); }
TZsCmbCodigo* TfrmFormaMaestro::cmbEmpresa() const { return Componente<TZsCmbCodigo>("cmbEmpresa"); }
TScrollBox* TfrmFormaMaestro::ScBFrm() const { return Componente<TScrollBox>("ScBFrm"); }
TDataSource* TfrmFormaMaestro::dtsFrm() const { return Componente<TDataSource>("dtsFrm"); }
SDCOMConnection* TfrmFormaMaestro::DCOMCnction() const { return Componente<SDCOMConnection>("DCOMCnction"); }
TZNotas* TfrmFormaMaestro::NotasZelmor() const { return Componente<TZNotas>("NotasZelmor"); }
TSpeedButton* TfrmFormaMaestro::spbReporte() const { return Componente<TSpeedButton>("spbReporte"); }
TSpeedButton* TfrmFormaMaestro::spbPreview() const { return Componente<TSpeedButton>("spbPreview"); }
TMenuItem* TfrmFormaMaestro::Imprimir1() const { return Componente<TMenuItem>("Imprimir1"); }
TMenuItem* TfrmFormaMaestro::Imprimir3() const { return Componente<TMenuItem>("Imprimir3"); }
TMenuItem* TfrmFormaMaestro::PrepararPgina1() const { return Componente<TMenuItem>("PrepararPgina1"); }

void TfrmFormaMaestro::Construct()
{
    // Goes first because the rest depends on it: the panel and the selector must exist, and
    // FSesionIniciada is set at the end of FormCreate.
    TForm::Construct();
    if (auto* herramientas = Componente<TPanel>("PnlHerramientas"); herramientas && herramientas->Widget()) {
        // The filter sees only resizes from now on, so the width the panel already has is handled
        // by the direct call that follows.
        herramientas->Widget()->installEventFilter(this);
        AjustarSelector();
    }
    // The first company change comes once the whole creation has run (the
    // derived form's steps after the base creation step included). Like any
    // change of the selector, its failure is shown and the form stays.
    TZsCmbCodigo* selector = cmbEmpresa();
    // An empty company list leaves the index at -1, and then no change is raised.
    if (FSesionIniciada && selector && selector->ItemIndex() >= 0)
        Application()->Guard([selector] { selector->OnChange(selector); });
}

// On a narrow window the tool bar ends before the company selector does:
// the selector keeps its place and gives up width, never more than the
// description gives it nor less than its arrow and a few letters.
void TfrmFormaMaestro::AjustarSelector()
{
    auto* herramientas = Componente<TPanel>("PnlHerramientas");
    TZsCmbCodigo* selector = cmbEmpresa();
    if (!herramientas || !selector || !herramientas->Widget())
        return;
    // The described width is recorded once. If it were read at each call, every narrowing would
    // become the new maximum and the selector could not grow back.
    if (FAnchoSelector < 0)
        FAnchoSelector = selector->Width();
    constexpr int kMargen = 6;
    constexpr int kMinimo = 60;
    const int libre = herramientas->Widget()->width() - selector->Left() - kMargen;
    // With a described width of 300 at left 100, a tool bar 350 wide leaves 244 and the selector
    // takes it; one 120 wide leaves 14 and the selector stays at 60. A selector described narrower
    // than 60 keeps its own width as the minimum.
    const int ancho = std::max(std::min(FAnchoSelector, libre), std::min(kMinimo, FAnchoSelector));
    if (ancho != selector->Width())
        selector->SetBounds(selector->Left(), selector->Top(), ancho, selector->Height());
}

bool TfrmFormaMaestro::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        auto* herramientas = Componente<TPanel>("PnlHerramientas");
        // The resize is only observed here; the event goes on to the base filter in every case.
        if (herramientas && watched == herramientas->Widget())
            AjustarSelector();
    }
    return TForm::eventFilter(watched, event);
}

// A window no larger than the screens can show: a host's larger numbers make
// windows that Qt cannot paint. A form held inside a host's window is part
// of that window and only kept within Qt's own limit.
QSize TfrmFormaMaestro::TamanoMaximo() const
{
    const QSize limite(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (!Widget() || !Widget()->isWindow())
        return limite;
    QScreen* pantalla = Widget()->screen() ? Widget()->screen() : QGuiApplication::primaryScreen();
    // The virtual geometry covers the sibling screens together, so a window may span several
    // monitors. With no screen at all, Qt's own limit applies.
    return pantalla ? pantalla->availableVirtualGeometry().size() : limite;
}

void TfrmFormaMaestro::CambiarTamano(int ancho, int alto)
{
    const QSize tope = TamanoMaximo();
    // The position stays and negative sizes become 0. With 1920 by 1040 available, a request for
    // 5000 by 900 gives 1920 by 900.
    SetBounds(Left(), Top(), std::clamp(ancho, 0, tope.width()), std::clamp(alto, 0, tope.height()));
}

void TfrmFormaMaestro::CambiarAltura(int alto)
{
    SetBounds(Left(), Top(), Width(), std::clamp(alto, 0, TamanoMaximo().height()));
}

void TfrmFormaMaestro::FormCreate(TObject*)
{
    SDCOMConnection* conexion = DCOMCnction();
    if (!conexion)
        throw EComponentError(QStringLiteral("El formulario %1 no tiene la conexión DCOMCnction").arg(Name()));
    if (Trim(gStParUsu).isEmpty())
        throw EDatabaseError(QStringLiteral("No se indicó el usuario para iniciar sesión en el servidor de aplicaciones."));
    // A server given in the form's description wins; the globals fill in only when it has neither
    // name nor GUID.
    if (conexion->ServerName().isEmpty() && conexion->ServerGUID().isEmpty()) {
        conexion->SetServerName(gStServerName);
        conexion->SetServerGUID(gStServerGUID);
    }
    // Closed before its settings change, so that the Open below logs in with the current context.
    conexion->Close();
    conexion->SetSettings(ContextoDeTrabajo());
    conexion->Open();

    const zclient::LoginResult& sesion = conexion->LoginInfo();
    // Written only once Open has returned: if the login raises, the globals keep their earlier
    // values.
    gStCodiUsua = sesion.userCode;
    gStTipoUsuario = sesion.userType;
    gBoUsuaAudi = sesion.audit;
    gStPassUsua = gStParPas;

    // The notes button keeps its notes under the user, the form and the
    // records' key field, unless the description says otherwise.
    if (TZNotas* notas = NotasZelmor()) {
        notas->SetUsuario(gStCodiUsua);
        if (!notas->DataSource() && !notas->DataSet())
            notas->SetDataSource(dtsFrm());
        if (notas->DataField().isEmpty())
            notas->SetDataField(gStCampoLlave);
        if (notas->NombreForma().isEmpty())
            notas->SetNombreForma(Name());
    }

    LlenarEmpresas();
    // Raised last, so a failure in any step above leaves it down and Construct does not ask for
    // records without a session.
    FSesionIniciada = true;
}

void TfrmFormaMaestro::LlenarEmpresas()
{
    TZsCmbCodigo* selector = cmbEmpresa();
    if (!selector)
        return;
    // The deleter calls Free, so this temporary dataset is released also when the open or a field
    // access raises.
    std::unique_ptr<SClientDataSet, void (*)(SClientDataSet*)> empresas(new SClientDataSet(nullptr),
                                                                          [](SClientDataSet* d) { d->Free(); });
    empresas->SetProviderName(kProveedorEmpresas);
    empresas->SetRemoteServer(DCOMCnction());
    empresas->SQL()->SetText(kSqlEmpresas);
    empresas->Open();

    QStringList items;
    QStringList codigos;
    int porDefecto = -1;
    for (empresas->First(); !empresas->Eof(); empresas->Next()) {
        // The code passes through an integer so that it has a single spelling, which the search
        // for gStParEmp below counts on.
        const QString codigo = QString::number(empresas->FieldByName(QStringLiteral("COD_EMPR"))->AsInteger());
        const QString nombre = Trim(empresas->FieldByName(QStringLiteral("NOM_EMPR"))->AsString());
        items << (nombre.isEmpty() ? codigo : QStringLiteral("%1 - %2").arg(codigo, nombre));
        codigos << codigo;
        // The first company marked "S" wins; its index is that of the code just appended.
        if (porDefecto < 0 && empresas->FieldByName(QStringLiteral("EMP_DEFA"))->AsString() == QStringLiteral("S"))
            porDefecto = int(codigos.size()) - 1;
    }
    empresas->Close();

    // The two lists run in parallel: an index chosen in one must mean the same company in the
    // other, so they are always filled together.
    selector->SetItems(items);
    selector->SetCodigos(codigos);
    // The choice falls through in order: the company handed over in gStParEmp, the one marked as
    // default, the first of the list, and -1 when the list is empty.
    int elegida = -1;
    int pedida = 0;
    // Both sides are compared as plain integers in text, so "007" finds the company listed as "7".
    // Text that is not a number falls to the default.
    if (TryStrToInt(Trim(gStParEmp), pedida))
        elegida = int(codigos.indexOf(QString::number(pedida)));
    if (elegida < 0)
        elegida = porDefecto;
    if (elegida < 0 && !codigos.isEmpty())
        elegida = 0;
    selector->SetItemIndex(elegida);
    // Set here already, so steps that run before the first company change can read the company.
    gStCodiEmpr = elegida >= 0 ? codigos.at(elegida) : QString();
}

void TfrmFormaMaestro::cmbEmpresaChange(TObject*)
{
    TZsCmbCodigo* selector = cmbEmpresa();
    if (!selector)
        return;
    const int indice = selector->ItemIndex();
    const QStringList codigos = selector->Codigos();
    // Covers both no selection (-1) and an index beyond the codes. It raises before the tag, the
    // global or the records are touched, so the previous company stays in force.
    if (indice < 0 || indice >= codigos.size())
        throw Exception(QStringLiteral("Seleccione una empresa de la lista."));
    const int empresa = StrToInt(Trim(codigos.at(indice)));
    // The tag and the global change before the records reopen, so handlers that run during the
    // open see the new company.
    Application()->SetTag(empresa);
    gStCodiEmpr = QString::number(empresa);
    if (TDataSource* fuente = dtsFrm(); fuente && fuente->DataSet())
        ReabrirRegistros(fuente->DataSet(), empresa);
}

void TfrmFormaMaestro::ReabrirRegistros(TDataSet* registros, int empresa)
{
    // The text and the parameter below are changed while the dataset is closed, and the final Open
    // runs with both.
    registros->Close();
    if (auto* cliente = qobject_cast<TClientDataSet*>(registros)) {
        // An SClientDataSet keeps its statement in its SQL lines, a plain TClientDataSet in
        // CommandText; the text must be written back to the same place it was read from.
        auto* conLineas = qobject_cast<SClientDataSet*>(cliente);
        QString texto = conLineas ? conLineas->SQL()->Text() : cliente->CommandText();
        // A derived form that did not give the records back their own text
        // still gets one condition, not two.
        if (!FTextoConEmpresa.isEmpty() && texto == FTextoConEmpresa)
            texto = FTextoSinEmpresa;
        // The company goes in as a parameter, so the restricted text is the same for every company
        // and only the value changes.
        const QString restringido =
            AgregarCondicion(texto, QStringLiteral("COD_EMPR = :%1").arg(ParametroEmpresa()));
        // The pair remembers the last text before and after the restriction. On a second company
        // change the dataset still holds FTextoConEmpresa, so the work starts again from
        // FTextoSinEmpresa; a text that the derived form has replaced does not match and becomes
        // the new base.
        FTextoSinEmpresa = texto;
        FTextoConEmpresa = restringido;
        if (conLineas)
            conLineas->SQL()->SetText(restringido);
        else
            cliente->SetCommandText(restringido);
        // It is the restricted text that names this parameter, so the value is given after the
        // text is set.
        cliente->ParamByName(ParametroEmpresa())->SetAsSmallInt(empresa);
    }
    // The query by example builds on the restricted text from now on, so
    // the user's criteria never reach another company's records; that text
    // holds a WHERE, which its tag 1 says.
    if (TZSDBQbe* qbe = DBQbe1(); qbe && qbe->Dataset() == registros && qobject_cast<TClientDataSet*>(registros)) {
        qbe->SetTag(1);
        qbe->Inicializar(gBoUsuaAudi);
    }
    // A dataset that is not a client dataset skips the restriction and is simply closed and opened
    // again.
    registros->Open();
}

void TfrmFormaMaestro::AlignControls()
{
    TZelmorDBgrid* grid = DBGFrm();
    TScrollBox* detalle = ScBFrm();
    // The height is shared out only in the standard layout, with the grid on top and the detail
    // filling the rest; a form that changes either alignment gets the plain alignment of the base.
    if (!FRepartiendo && grid && detalle && grid->Visible() && detalle->Visible() && grid->Align() == alTop
        && detalle->Align() == alClient) {
        // Resizing the grid can bring the alignment back into this method; the flag makes such a
        // nested call skip the sharing instead of repeating it.
        FRepartiendo = true;
        const QRect area = ClientRect();
        // What is left once the other visible top and bottom controls have their height. The grid
        // is left out because its height is what is being worked out.
        int libre = area.height();
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            if (c != grid && c->Visible() && (c->Align() == alTop || c->Align() == alBottom))
                libre -= c->Height();
        }
        // With 600 high, 60 taken by bars and a detail that needs 300, the grid gets 240. If the
        // detail needs 500, only 40 would remain, so the grid keeps 120 and the detail has 420.
        const int alto = std::max(kAlturaMinimaGrid, libre - detalle->HeightFor(area.width()));
        if (alto != grid->Height())
            grid->SetBounds(grid->Left(), grid->Top(), grid->Width(), alto);
        FRepartiendo = false;
    }
    TForm::AlignControls();
}

bool TfrmFormaMaestro::CloseQuery()
{
    TDataSource* fuente = dtsFrm();
    TDataSet* registros = fuente ? fuente->DataSet() : nullptr;
    // A pending edit must be settled before the window closes. When CheckBrowseMode fails, Guard
    // shows the error and returns false, and the form stays open with the edit; the base is asked
    // only after this has passed.
    if (registros && registros->Active() && registros->Editing()
        && !Application()->Guard([registros] { registros->CheckBrowseMode(); }))
        return false;
    return TForm::CloseQuery();
}

// Raises the data change once by hand, so the form's rules are applied to the current record when
// the window appears, even if the records were opened earlier. The null field stands for the
// record as a whole.
void TfrmFormaMaestro::DoShow()
{
    TForm::DoShow();
    TDataSource* fuente = dtsFrm();
    TDataSet* registros = fuente ? fuente->DataSet() : nullptr;
    // The data source reports nothing while the records' controls are off.
    if (registros && registros->Active() && !registros->ControlsDisabled())
        fuente->OnDataChange(fuente, nullptr);
}

// The base form's own data-change and key steps do nothing: the modules'
// forms add their rules and call these first.
void TfrmFormaMaestro::dtsFrmDataChange(TObject*, TField*) {}
void TfrmFormaMaestro::FormKeyPress(TObject*, QChar&) {}

int TfrmFormaMaestro::ExecRemoteFunction(const QString& funcion, const QVariant& parametros, QVariant& resultado,
                                         QString& mensaje)
{
    SDCOMConnection* conexion = DCOMCnction();
    if (!conexion)
        throw EComponentError(QStringLiteral("El formulario %1 no tiene la conexión DCOMCnction").arg(Name()));
    QVariantList argumentos;
    // A list is spread out, one argument per element; any other valid value is a single argument
    // and an invalid one means none. A function that takes one list as its argument therefore
    // needs that list wrapped in another.
    if (parametros.typeId() == QMetaType::QVariantList || parametros.typeId() == QMetaType::QStringList)
        argumentos = parametros.toList();
    else if (parametros.isValid())
        argumentos << parametros;
    const QVariant respuesta = CallServer([&] { return conexion->AppServer()->Call(funcion, argumentos); });
    const QVariantMap campos = respuesta.toMap();
    bool esEntero = false;
    // The flag tells a real 0 from a reply with no "result", which would also read as 0.
    const int codigo = campos.value(QStringLiteral("result")).toInt(&esEntero);
    if (!esEntero)
        throw EDatabaseError(
            QStringLiteral("El servidor de aplicaciones no devolvió el resultado de la función %1.").arg(funcion));
    // The outputs are written only after the reply has been accepted, so they keep their values
    // when this method raises. The meaning of the returned code is left to the caller.
    resultado = campos.value(QStringLiteral("value"));
    mensaje = campos.value(QStringLiteral("message")).toString();
    return codigo;
}
