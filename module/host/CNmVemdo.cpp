#include "CNmVemdo.h"

#include "Application.h"
#include "DGnLibre.h"
#include "DLLUFORM.h"
#include "DNmVemdo.h"
#include "Globales.h"
#include "PendingConnection.h"
#include "RNmVemdo.h"
#include "UNmVemdo.h"
#include "URERRLQ2.h"
#include "UTrasOrv.h"
#include "Uprogres.h"

#include <QPointer>

#include <exception>
#include <functional>

namespace {

// Identity of the module's application server.
const char16_t kServerGuid[] = u"{B26DE8BA-55DD-4C87-A4EF-C6529CE2FE98}";
const char16_t kServerName[] = u"ZNmVemdo.ZNmVemdoDmr";
const char16_t kServerGuidNet[] = u"{CF1F0082-8BD9-4118-8DFD-953244186C3C}";
const char16_t kServerNameNet[] = u"ZNmVemdoBD.ZNmVemdo";
const char16_t kPublicKeyToken[] = u"5e0b9d2a8f3c6e17";

QPointer<TfrmFormaMaestro> gFormaPrincipal;

QString Texto(const char16_t* s) { return QString::fromUtf16(s); }

// Trim of the platform on a view: every character up to and including the
// space goes at both ends.
QStringView Recortar(QStringView v)
{
    while (!v.isEmpty() && v.front().unicode() <= u' ')
        v = v.mid(1);
    while (!v.isEmpty() && v.back().unicode() <= u' ')
        v.chop(1);
    return v;
}

bool HayObjetos()
{
    return DtmGnLibre || DtmNmVemdo || FrmNmVemdo || Captura || FrmProgress || FrmRptErr || FrmTrasOrv
        || RptNmVemdo;
}

// The unload frees every object even when a close handling fails, so that
// nothing of the module outlives it; the first error is kept for the caller.
void Recordar(std::exception_ptr& error)
{
    if (!error)
        error = std::current_exception();
}

// Runs the form's close query and close handler before it is freed.
template <class T>
void Cerrar(T* forma, std::exception_ptr& error)
{
    if (!forma)
        return;
    try {
        forma->Close();
    } catch (...) {
        Recordar(error);
    }
}

template <class T>
void Liberar(T*& referencia, std::exception_ptr& error)
{
    try {
        FreeAndNil(referencia);
    } catch (...) {
        referencia = nullptr;
        Recordar(error);
    }
}

uint32_t Exportar(const std::function<uint32_t()>& f)
{
    try {
        return f();
    } catch (...) {
        Application()->HandleException(std::current_exception());
        return 0;
    }
}

// A new COM string for the caller, who frees it; null when memory runs out.
BSTR NuevoBstr(const char16_t* texto) noexcept
{
    try {
        return SysAllocString(texto);
    } catch (...) {
        return nullptr;
    }
}

} // namespace

TfrmFormaMaestro* FormaPrincipal() { return gFormaPrincipal.data(); }

void ProcesarParametros(QString& pStParametros)
{
    // The parse reads a view of the text instead of cutting the string after
    // every item; the string gets its final value at the end.
    const QString texto = pStParametros;
    QStringView s(texto);
    gSlParams = QStringList();
    while (!Recortar(s).isEmpty()) {
        const QStringView entero = Recortar(s);
        QString recogido;
        qsizetype leidos = s.size();
        bool entreComillas = false;
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            if (c != u' ' && c != u'"')
                recogido += c;
            if (c == u' ') {
                leidos = i;
                break;
            }
            if (recogido.size() >= entero.size() && Recortar(recogido) == entero) {
                leidos = i + 1;
                break;
            }
            if (c == u'"' && i == 0) {
                entreComillas = true;
                break;
            }
        }
        if (entreComillas) {
            const QStringView resto = s.mid(1);
            const qsizetype cierre = resto.indexOf(u'"');
            if (cierre < 0) {
                gSlParams.append(QString());
                s = Recortar(resto);
            } else {
                gSlParams.append(Recortar(resto.left(cierre)).toString());
                s = Recortar(resto.mid(cierre + 1));
            }
        } else {
            // A double quote after the start of an item is dropped from it.
            gSlParams.append(Recortar(recogido).toString());
            s = Recortar(s.mid(leidos));
        }
    }
    QString filtro;
    for (const QString& item : std::as_const(gSlParams))
        if (UpperCaseAscii(item).startsWith(QLatin1String("AND")))
            filtro = item;
    pStParametros = filtro;
}

void CrearFormas()
{
    Application()->CreateForm(DtmGnLibre);
    Application()->CreateForm(DtmNmVemdo);
    Application()->CreateForm(FrmNmVemdo);
    Application()->CreateForm(Captura);
    Application()->CreateForm(FrmProgress);
    Application()->CreateForm(FrmRptErr);
    Application()->CreateForm(FrmTrasOrv);
    Application()->CreateForm(RptNmVemdo);
}

uint32_t IniciarModulo(const QStringList& argumentos)
{
    Q_ASSERT(argumentos.size() == 9);
    // A second start-up replaces the objects of the first one.
    if (HayObjetos())
        DescargarModulo();

    // Argument 1 is accepted and not read.
    gStParSrv = argumentos[3];
    gStParUsu = argumentos[4];
    gStParPas = argumentos[5];
    gStParEmp = argumentos[6];
    gStParHpv = argumentos[7];
    gStAliasCnx = argumentos[2];
    if (!Trim(gStParHpv).isEmpty())
        ProcesarParametros(gStParHpv);
    gStProtocolo = argumentos[1];

    gStServerGUID = Texto(kServerGuid);
    gStServerName = Texto(kServerName);
    gStServerGUIDNet = Texto(kServerGuidNet);
    gStServerNameNet = Texto(kServerNameNet);
    gStPublicKeyToken = Texto(kPublicKeyToken);

    const QStringList version = argumentos[8].split(u';');
    gStVersionCliente = version.value(0);
    gStFechaCliente = version.value(1);

    // The login is checked on a worker thread while the forms are built;
    // what the main form did not take over goes with the start-up.
    TfrmFormaMaestro::AnticiparConexion();
    try {
        CrearFormas();
    } catch (...) {
        zclient::DropPendingConnection();
        throw;
    }
    zclient::DropPendingConnection();
    gFormaPrincipal = FrmNmVemdo;
    return FrmNmVemdo->Handle();
}

void DescargarModulo()
{
    // Never a worker left running once the library may go.
    zclient::DropPendingConnection();
    std::exception_ptr error;
    gFormaPrincipal = nullptr;
    Cerrar(FrmNmVemdo, error);
    Liberar(FrmNmVemdo, error);
    Liberar(RptNmVemdo, error);
    Cerrar(FrmTrasOrv, error);
    Liberar(FrmTrasOrv, error);
    Cerrar(FrmRptErr, error);
    Liberar(FrmRptErr, error);
    Cerrar(FrmProgress, error);
    Liberar(FrmProgress, error);
    Liberar(Captura, error);
    Liberar(DtmNmVemdo, error);
    Liberar(DtmGnLibre, error);
    if (error)
        std::rethrow_exception(error);
}

void CambiarTamanoTextos(const QString& ancho, const QString& alto)
{
    const int w = StrToInt(ancho);
    const int h = StrToInt(alto);
    CambiarTamano(w, h);
}

// The exports.

uint32_t ZOpLoadDllW(const char16_t* a1, const char16_t* a2, const char16_t* a3, const char16_t* a4,
                     const char16_t* a5, const char16_t* a6, const char16_t* a7, const char16_t* a8,
                     const char16_t* a9)
{
    return Exportar([&] {
        const QStringList argumentos = {QStringFromWide(a1), QStringFromWide(a2), QStringFromWide(a3),
                                        QStringFromWide(a4), QStringFromWide(a5), QStringFromWide(a6),
                                        QStringFromWide(a7), QStringFromWide(a8), QStringFromWide(a9)};
        return IniciarModulo(argumentos);
    });
}

uint32_t ZOpLoadDll(BSTR a1, BSTR a2, BSTR a3, BSTR a4, BSTR a5, BSTR a6, BSTR a7, BSTR a8, BSTR a9)
{
    return Exportar([&] {
        const QStringList argumentos = {QStringFromBstr(a1), QStringFromBstr(a2), QStringFromBstr(a3),
                                        QStringFromBstr(a4), QStringFromBstr(a5), QStringFromBstr(a6),
                                        QStringFromBstr(a7), QStringFromBstr(a8), QStringFromBstr(a9)};
        return IniciarModulo(argumentos);
    });
}

void ZOpUnLoadDll()
{
    Exportar([] {
        DescargarModulo();
        return 0u;
    });
}

BSTR getServerGuidNet() { return NuevoBstr(kServerGuidNet); }
BSTR getServerNameNet() { return NuevoBstr(kServerNameNet); }
BSTR getServerPublicT() { return NuevoBstr(kPublicKeyToken); }

const char16_t* getServerGuidNetW(const char16_t** destino)
{
    if (destino)
        *destino = kServerGuidNet;
    return kServerGuidNet;
}

const char16_t* getServerNameNetW(const char16_t** destino)
{
    if (destino)
        *destino = kServerNameNet;
    return kServerNameNet;
}

const char16_t* getServerPublicTW(const char16_t** destino)
{
    if (destino)
        *destino = kPublicKeyToken;
    return kPublicKeyToken;
}

void CambiarTamano(int32_t ancho, int32_t alto)
{
    Exportar([&] {
        if (gFormaPrincipal)
            gFormaPrincipal->CambiarTamano(ancho, alto);
        return 0u;
    });
}

void CambiarAltura(int32_t alto)
{
    Exportar([&] {
        if (gFormaPrincipal)
            gFormaPrincipal->CambiarAltura(alto);
        return 0u;
    });
}

void CambiarTamanoW(const char16_t* ancho, const char16_t* alto)
{
    Exportar([&] {
        CambiarTamanoTextos(QStringFromWide(ancho), QStringFromWide(alto));
        return 0u;
    });
}
