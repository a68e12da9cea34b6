// The built module loaded with dlopen and driven through its exports, as the
// host does it; the globals are read through the shared base-form library.
#include "Application.h"
#include "Controls.h"
#include "DGnLibre.h"
#include "DemoServer.h"
#include "Globales.h"
#include "HostWindow.h"
#include "ModuleLibrary.h"
#include "Operations.h"
#include "Password.h"
#include "TestSupport.h"

#include <QImage>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using ztest::Messages;

namespace {

// The result points into the string's own UTF-16 buffer, so it is valid only while that string
// lives unchanged. A temporary is good enough as an argument, because it lasts until the whole
// call has ended.
const char16_t* W(const QString& s) { return reinterpret_cast<const char16_t*>(s.utf16()); }

// The order counts too: this is compared as a list with the application object's components, so
// the same eight created in another order would fail.
const QStringList kLosOcho = {"DtmGnLibre", "DtmNmVemdo", "FrmNmVemdo", "Captura",
                              "FrmProgress", "FrmRptErr", "FrmTrasOrv", "RptNmVemdo"};

// Reads the names through the test's own Application(), so it sees the module's components only
// because host and module share that object. An empty list is the sign that an unload left
// nothing.
QStringList Componentes()
{
    QStringList nombres;
    for (int i = 0; i < Application()->ComponentCount(); ++i)
        nombres << Application()->Components(i)->Name();
    return nombres;
}

// The library is opened once for the whole suite, while the module inside it is started by the
// tests and unloaded after each of them. FServidor is a member, so every test gets a new server
// before its body, and that server outlives the unload in TearDown.
class Carga : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FModulo = new ModuleLibrary;
        FModulo->Open(QStringLiteral(ZNM_MODULE_FILE));
    }
    static void TearDownTestSuite()
    {
        delete FModulo;
        FModulo = nullptr;
    }
    // Runs even when an ASSERT ended the test early, so the next test does not meet a started
    // module. For tests that have already unloaded, the second call must change nothing.
    void TearDown() override
    {
        F().ZOpUnLoadDll();
        EXPECT_EQ(Componentes(), QStringList());
        EXPECT_EQ(DtmGnLibre, nullptr);
    }
    static const ModuleLibrary::Exports& F() { return FModulo->Functions(); }
    // Starts the module with nine texts, of which only the server name varies between calls. The
    // texts are named locals so that their buffers stay valid for the whole call.
    static uint32_t Iniciar(const QString& servidor = QStringLiteral("srv01"))
    {
        // These two values are taken apart by the module: extra gives the items uno and AND a = 1,
        // and version is split at the semicolon into the client's version and its date.
        const QString vacio, protocolo("TCP"), alias("ZELMOR"), usuario("ADMIN"), clave("clave"), empresa("3"),
            extra(R"(uno "AND a = 1")"), version("7.1.2;15/01/2024");
        return F().ZOpLoadDllW(W(vacio), W(protocolo), W(alias), W(servidor), W(usuario), W(clave), W(empresa),
                               W(extra), W(version));
    }
    // Null when no component of that name exists or when it is not a TForm, so callers check it,
    // or the start-up's handle, before using the result.
    static TForm* FormaPrincipal() { return qobject_cast<TForm*>(Application()->FindComponent("FrmNmVemdo")); }

    static ModuleLibrary* FModulo;
    // The working context's user (ADMIN, password "clave") logs in when the
    // main form is created.
    ztest::DemoServer FServidor{QStringLiteral("otra clave de demostración"), ztest::Backend::SQLite,
                                {{{QStringLiteral("ADMIN"), QStringLiteral("ADMIN"), QStringLiteral("ADM"), true}, QStringLiteral("clave")}}};
};
ModuleLibrary* Carga::FModulo = nullptr;

TEST_F(Carga, StartsAndUnloadsThroughTheExportsFoundByName)
{
    F().ZOpUnLoadDll(); // before any start-up: nothing
    const uint32_t handle = Iniciar();
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(Componentes(), kLosOcho);
    ASSERT_TRUE(FormaPrincipal());
    // The returned number is a window handle: looked up again, it must lead to the main form's own
    // widget.
    EXPECT_EQ(WidgetOfHandle(handle), FormaPrincipal()->Widget());
    // One set of globals and one application object for host and module.
    EXPECT_EQ(DtmGnLibre, Application()->FindComponent("DtmGnLibre"));
    EXPECT_EQ(gStParSrv, "srv01");
    EXPECT_EQ(gStParPas, "clave");
    // The filter is the item that begins with AND. It is copied here but also stays in the list,
    // as the next check shows.
    EXPECT_EQ(gStParHpv, "AND a = 1");
    EXPECT_EQ(gSlParams, (QStringList{"uno", "AND a = 1"}));
    EXPECT_EQ(gStVersionCliente, "7.1.2");
    EXPECT_EQ(gStFechaCliente, "15/01/2024");
    EXPECT_EQ(gStServerName, "ZNmVemdo.ZNmVemdoDmr");

    F().ZOpUnLoadDll();
    EXPECT_EQ(Componentes(), QStringList());
    // A handle kept from before the unload must no longer lead to a widget, since the form it
    // stood for is gone.
    EXPECT_EQ(WidgetOfHandle(handle), nullptr);
    F().ZOpUnLoadDll();

    // The COM-string entry point, on the unloaded module.
    std::array<BSTR, 9> b {};
    for (BSTR& s : b)
        s = SysAllocString(u"x");
    // The user and password of the test database, so the main form logs in.
    SysFreeString(b[4]);
    // The two fillers are freed before their slots are overwritten; afterwards nothing would point
    // to them and they would leak.
    SysFreeString(b[5]);
    b[4] = SysAllocString(u"ADMIN");
    b[5] = SysAllocString(u"clave");
    EXPECT_NE(F().ZOpLoadDll(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8]), 0u);
    // The caller still owns the nine strings after the call and frees them here. The check of
    // gStParSrv comes after this on purpose: the module must have kept a text of its own.
    for (BSTR s : b)
        SysFreeString(s);
    EXPECT_EQ(gStParSrv, "x");
    EXPECT_EQ(Componentes(), kLosOcho);
}

TEST_F(Carga, ResizesTheMainForm)
{
    ASSERT_NE(Iniciar(), 0u);
    QWidget* ventana = FormaPrincipal()->Widget();
    F().CambiarTamanoW(u"800", u"600");
    EXPECT_EQ(ventana->size(), QSize(800, 600));
    {
        Messages mensajes;
        // One bad number cancels the whole change: the valid height 600 is not applied alone, and
        // the window stays at 800 by 600. The error reaches the user as a message and does not
        // leave the export as an exception.
        F().CambiarTamanoW(u"abc", u"600");
        EXPECT_EQ(mensajes.Texts(), QStringList{"'abc' is not a valid integer value"});
    }
    EXPECT_EQ(ventana->size(), QSize(800, 600));
    F().CambiarTamano(640, 480);
    // Changes the height alone, so the width of 640 from the call before must remain.
    F().CambiarAltura(300);
    EXPECT_EQ(ventana->size(), QSize(640, 300));
}

TEST_F(Carga, ServerIdentityAnswersAtAnyTime)
{
    const char16_t* primero = nullptr;
    const char16_t* segundo = nullptr;
    // Asked before the module is started, to show that the answer does not depend on a start-up.
    F().getServerGuidNetW(&primero);
    ASSERT_NE(Iniciar(), 0u);
    F().getServerGuidNetW(&segundo);
    // Compares the two addresses, not the texts: the wide getter must hand out the same storage
    // before and after the start-up. The caller therefore does not free it, unlike the COM strings
    // further down.
    EXPECT_EQ(primero, segundo);
    EXPECT_EQ(QStringFromWide(primero), "{CF1F0082-8BD9-4118-8DFD-953244186C3C}");
    const char16_t* nombre = nullptr;
    const char16_t* token = nullptr;
    EXPECT_EQ(QStringFromWide(F().getServerNameNetW(&nombre)), "ZNmVemdoBD.ZNmVemdo");
    EXPECT_EQ(QStringFromWide(F().getServerPublicTW(&token)), "5e0b9d2a8f3c6e17");
    for (auto get : {F().getServerGuidNet, F().getServerNameNet, F().getServerPublicT}) {
        BSTR s = get();
        EXPECT_GT(SysStringLen(s), 0u);
        SysFreeString(s); // the host frees what the module allocated
    }
}

TEST_F(Carga, HostWindowHoldsTheMainFormAndPassesItsSizeOn)
{
    HostWindow ventana(*FModulo);
    ventana.resize(900, 700);
    ventana.show();
    HostOptions opciones;
    opciones.protocol = QStringLiteral("TCP");
    opciones.user = QStringLiteral("ADMIN");
    opciones.company = QStringLiteral("3");
    opciones.clientVersion = QStringLiteral("1.0.0");
    opciones.clientDate = QStringLiteral("02/03/2024");
    ASSERT_TRUE(ventana.StartModule(opciones, QStringLiteral("clave")));
    EXPECT_EQ(gStParPas, "clave");
    EXPECT_EQ(gStFechaCliente, "02/03/2024");

    QWidget* area = ventana.centralWidget();
    QWidget* modulo = FormaPrincipal()->Widget();
    EXPECT_EQ(modulo->parentWidget(), area);
    EXPECT_TRUE(modulo->isVisible());
    // The new size may arrive only after events have been processed, so the test waits for it.
    EXPECT_TRUE(ztest::WaitFor([&] { return modulo->size() == area->size(); }));
    ventana.resize(1000, 800);
    // The width condition is needed because form and area already have equal sizes before the
    // resize; without it the wait could end at once on the old size.
    EXPECT_TRUE(ztest::WaitFor([&] { return area->width() > 900 && modulo->size() == area->size(); }));
    EXPECT_EQ(FormaPrincipal()->ClientWidth(), area->width());
    // One menu bar, the host's, with the form's menus before its own: the
    // whole area the host gives is the form's client area.
    QStringList menus;
    for (QAction* a : ventana.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Archivo", "&Módulo"}));
    EXPECT_EQ(modulo->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(FormaPrincipal()->ClientHeight(), area->height());
    // Held in the host's window, the form may be larger than the screen;
    // a host's nonsense numbers still paint.
    F().CambiarTamano(16777215, 600);
    ventana.repaint();
    // 16777215 is the largest size Qt allows a widget, so the width asked for must arrive whole,
    // not cut down to the screen.
    EXPECT_EQ(modulo->width(), QWIDGETSIZE_MAX);
    // Brings the form back to the area's size before the screenshot is taken.
    F().CambiarTamanoW(W(QString::number(area->width())), W(QString::number(area->height())));

    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("host.png"));
    ASSERT_TRUE(ventana.SaveScreenshot(archivo));
    // The picture is loaded again from the disk, so the check covers the written file and not just
    // the result of the call.
    const QImage imagen(archivo);
    EXPECT_EQ(imagen.size(), ventana.size());

    ventana.StopModule();
    EXPECT_EQ(Componentes(), QStringList());
    // Stopping a window whose module is already stopped must do no harm.
    ventana.StopModule();
}

// A small component whose Q_INVOKABLE methods can be called by name through Qt's meta-object. As
// it is declared in a .cpp file with Q_OBJECT, the .moc include at the end of the file is
// required.
class DtmPrueba : public TComponent {
    Q_OBJECT
public:
    using TComponent::TComponent;
    Q_INVOKABLE void Contar() { ++FVeces; }
    Q_INVOKABLE void Fallar() { throw Exception(QStringLiteral("La operación falló")); }
    int FVeces = 0;
};

TEST(OperacionesPublicadas, AreInvokedByNameOrReportedAsMissing)
{
    {
        Messages mensajes;
        // No such component exists at this point, and the user gets the same message as for a
        // missing method.
        EXPECT_FALSE(InvokePublishedOperation(QStringLiteral("DtmNmVemdo"), "TrasladarCuentasOrvex"));
        EXPECT_EQ(mensajes.Texts(), QStringList{"La operación TrasladarCuentasOrvex no está disponible."});
    }
    // Owned by the application object, so it must be freed at the end: Carga's tests expect an
    // empty component list.
    auto* dtm = new DtmPrueba(Application());
    dtm->SetName(QStringLiteral("DtmPrueba"));
    // The component is found although its name is written here in small letters.
    EXPECT_TRUE(InvokePublishedOperation(QStringLiteral("dtmprueba"), "Contar"));
    EXPECT_EQ(dtm->FVeces, 1);
    {
        Messages mensajes;
        EXPECT_FALSE(InvokePublishedOperation(QStringLiteral("DtmPrueba"), "InicializarWS"));
        // An exception thrown by the operation also gives false, but its own text is shown in
        // place of the "not available" message.
        EXPECT_FALSE(InvokePublishedOperation(QStringLiteral("DtmPrueba"), "Fallar"));
        EXPECT_EQ(mensajes.Texts(),
                  (QStringList{"La operación InicializarWS no está disponible.", "La operación falló"}));
    }
    dtm->Free();
}

// The in-process server reads the same settings when it creates the demo
// database, so they stay until the host has started the module.
TEST(Contrasena, ComesFromTheEnvironmentOrAFileAndLeavesNoTraceOnceStarted)
{
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("clave"));
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Only the first line is the password. Its line end, CR and LF, is removed, but the blank
        // before it belongs to the password and must survive.
        f.write("secreto con espacios \r\nsegunda linea\n");
    }
    qputenv("ZNM_PASSWORD", "del entorno");
    qputenv("ZNM_PASSWORD_FILE", archivo.toUtf8());
    // With both settings present, the variable wins over the file.
    EXPECT_EQ(ReadPassword(), "del entorno");
    // Reading must not clear the setting; only ForgetPasswordSettings does that.
    EXPECT_TRUE(qEnvironmentVariableIsSet("ZNM_PASSWORD"));
    qunsetenv("ZNM_PASSWORD");
    EXPECT_EQ(ReadPassword(), "secreto con espacios ");
    EXPECT_TRUE(qEnvironmentVariableIsSet("ZNM_PASSWORD_FILE"));
    // Set again so that both settings exist when they are forgotten together.
    qputenv("ZNM_PASSWORD", "del entorno");
    ForgetPasswordSettings();
    EXPECT_FALSE(qEnvironmentVariableIsSet("ZNM_PASSWORD"));
    EXPECT_FALSE(qEnvironmentVariableIsSet("ZNM_PASSWORD_FILE"));

    qputenv("ZNM_PASSWORD_FILE", carpeta.filePath(QStringLiteral("no existe")).toUtf8());
    // A file that cannot be read is an error and must not pass as an empty password.
    EXPECT_THROW(ReadPassword(), Exception);
    qunsetenv("ZNM_PASSWORD_FILE");
}

} // namespace

#include "CargaTest.moc"
