// Start-up, unload and resize of the module through its exports, with the
// module's globals and references read directly.
#include "Application.h"
#include "CNmVemdo.h"
#include "ClassRegistry.h"
#include "DGnLibre.h"
#include "DemoServer.h"
#include "DLLUFORM.h"
#include "DNmVemdo.h"
#include "Globales.h"
#include "PendingConnection.h"
#include "RNmVemdo.h"
#include "TestSupport.h"
#include "UNmVemdo.h"
#include "URERRLQ2.h"
#include "UTrasOrv.h"
#include "Uprogres.h"

#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>

using ztest::Messages;

namespace {

using Argumentos = std::array<QString, 9>;

// Starts, resizes and unloads the module through its exported functions, then inspects the globals
// and the application's component list. The fixture records the components present before a test,
// and its teardown unloads the module and requires that same list back with the module's
// references empty. Between the two, a start takes nine texts, copies them to globals, begins a
// login and creates eight objects, of which the main form provides the returned handle. The demo
// server in the fixture accepts the login that the normal arguments carry. The last tests cover
// the functions that return the server's identity and need no start.
const char16_t* W(const QString& s) { return reinterpret_cast<const char16_t*>(s.utf16()); }

// A set of arguments that starts the module. Tests change single entries by index: 0 is ignored, 3
// is the server, 4 the user, 5 the password, 7 the extra parameters and 8 the client version with
// its date.
Argumentos Normales()
{
    return {QStringLiteral("no se lee"), QStringLiteral("TCP"), QStringLiteral("ZELMOR"), QStringLiteral("srv01"),
            QStringLiteral("ADMIN"), QStringLiteral("clave"), QStringLiteral("3"), QString(),
            QStringLiteral("7.1.2;15/01/2024")};
}

uint32_t IniciarW(const Argumentos& a)
{
    // W returns pointers into the strings of a and copies nothing. They stay valid because a
    // outlives this call.
    return ZOpLoadDllW(W(a[0]), W(a[1]), W(a[2]), W(a[3]), W(a[4]), W(a[5]), W(a[6]), W(a[7]), W(a[8]));
}

// Names in the application's own order, so comparing two lists checks the order of creation as
// well as the presence of each object.
QStringList Componentes()
{
    QStringList nombres;
    for (int i = 0; i < Application()->ComponentCount(); ++i)
        nombres << Application()->Components(i)->Name();
    return nombres;
}

// Creation order: the two data modules come before the main form, the other objects after it.
const QStringList kLosOcho = {"DtmGnLibre", "DtmNmVemdo", "FrmNmVemdo", "Captura",
                              "FrmProgress", "FrmRptErr", "FrmTrasOrv", "RptNmVemdo"};

// Covers the eight references and the main form that FormaPrincipal reports, which has to be empty
// too after an unload.
bool TodasVacias()
{
    return !DtmGnLibre && !DtmNmVemdo && !FrmNmVemdo && !Captura && !FrmProgress && !FrmRptErr && !FrmTrasOrv
        && !RptNmVemdo && !FormaPrincipal();
}

// Every global the entry point writes, for comparing two start-ups.
QStringList Globales()
{
    // The parameter list is joined into one entry so that the whole state can be compared as a
    // flat list of strings.
    return {gStProtocolo, gStAliasCnx, gStParSrv, gStParUsu, gStParPas, gStParEmp, gStParHpv,
            gSlParams.join(u'|'), gStVersionCliente, gStFechaCliente, gStServerGUID, gStServerName,
            gStServerGUIDNet, gStServerNameNet, gStPublicKeyToken};
}

class Arranque : public ::testing::Test {
protected:
    void SetUp() override
    {
        FAntes = Componentes();
        // A start with blank extra parameters leaves this list alone, so entries from an earlier
        // test would otherwise still be there.
        gSlParams.clear();
    }
    void TearDown() override
    {
        // Runs after tests that have already unloaded as well; a repeated unload has no effect.
        // The checks that follow make a leftover object fail the test that caused it.
        ZOpUnLoadDll();
        EXPECT_TRUE(TodasVacias());
        EXPECT_EQ(Componentes(), FAntes);
    }
    // Component names from before the start. Its size is also the index of the module's first
    // object, so mid(FAntes.size()) gives just what the module created.
    QStringList FAntes;
    // The working context's user (ADMIN, password "clave") logs in when the
    // main form is created.
    ztest::DemoServer FServidor{QStringLiteral("otra clave de demostración"), ztest::Backend::SQLite,
                                {{{QStringLiteral("ADMIN"), QStringLiteral("ADMIN"), QStringLiteral("ADM"), true}, QStringLiteral("clave")}}};
};

TEST_F(Arranque, CopiesTheArgumentsAndCreatesTheEightObjectsInOrder)
{
    const uint32_t handle = IniciarW(Normales());
    ASSERT_NE(handle, 0u);

    EXPECT_EQ(gStProtocolo, "TCP");
    EXPECT_EQ(gStAliasCnx, "ZELMOR");
    EXPECT_EQ(gStParSrv, "srv01");
    EXPECT_EQ(gStParUsu, "ADMIN");
    EXPECT_EQ(gStParPas, "clave");
    EXPECT_EQ(gStParEmp, "3");
    EXPECT_EQ(gStServerGUID, "{B26DE8BA-55DD-4C87-A4EF-C6529CE2FE98}");
    EXPECT_EQ(gStServerName, "ZNmVemdo.ZNmVemdoDmr");
    EXPECT_EQ(gStServerGUIDNet, "{CF1F0082-8BD9-4118-8DFD-953244186C3C}");
    EXPECT_EQ(gStServerNameNet, "ZNmVemdoBD.ZNmVemdo");
    EXPECT_EQ(gStPublicKeyToken, "5e0b9d2a8f3c6e17");

    EXPECT_EQ(Componentes().mid(FAntes.size()), kLosOcho);
    const QList<TComponent*> referencias = {DtmGnLibre, DtmNmVemdo, FrmNmVemdo, Captura,
                                            FrmProgress, FrmRptErr, FrmTrasOrv, RptNmVemdo};
    // Ties each global to the actual object: reference i must be the component at FAntes.size() +
    // i, not merely one with the same name.
    for (int i = 0; i < referencias.size(); ++i)
        EXPECT_EQ(referencias[i], Application()->Components(int(FAntes.size()) + i)) << i;
    EXPECT_TRUE(qobject_cast<TDataModule*>(DtmNmVemdo));
    EXPECT_TRUE(qobject_cast<TfrmFormaMaestro*>(FrmNmVemdo));
    EXPECT_TRUE(qobject_cast<TRptReporteMaestro*>(RptNmVemdo));

    // The result leads to the main form's window, which the module does not show.
    EXPECT_EQ(FormaPrincipal(), FrmNmVemdo);
    // The handle is a number to the host, so it is resolved back to a widget to show that it
    // stands for the main form's window.
    EXPECT_EQ(WidgetOfHandle(handle), FrmNmVemdo->Widget());
    EXPECT_EQ(FrmNmVemdo->Caption(), "GESTIÓN DE RECURSOS HUMANOS - Nómina - Definición de Cuentas Contables");
    EXPECT_FALSE(FrmNmVemdo->Widget()->isVisible());
}

TEST_F(Arranque, ClientVersionArgumentSplitsAtTheFirstTwoSemicolons)
{
    // Without a semicolon the whole text is the version and the date is empty. With two,
    // "7.1.2;15/01/2024;otra cosa" gives version and date, and the third part is dropped.
    const struct {
        const char* argumento;
        const char* version;
        const char* fecha;
    } casos[] = {
        {"7.1.2;15/01/2024", "7.1.2", "15/01/2024"},
        {"7.1.2", "7.1.2", ""},
        {"7.1.2;", "7.1.2", ""},
        {"", "", ""},
        {";15/01/2024", "", "15/01/2024"},
        {"7.1.2;15/01/2024;otra cosa", "7.1.2", "15/01/2024"},
    };
    for (const auto& c : casos) {
        Argumentos a = Normales();
        a[8] = QString::fromUtf8(c.argumento);
        ASSERT_NE(IniciarW(a), 0u);
        EXPECT_EQ(gStVersionCliente, QString::fromUtf8(c.version)) << c.argumento;
        EXPECT_EQ(gStFechaCliente, QString::fromUtf8(c.fecha)) << c.argumento;
        ZOpUnLoadDll();
    }
}

TEST_F(Arranque, BlankExtraParametersAreKeptAsPassedAndNotParsed)
{
    for (const QString& blanco : {QString(), QStringLiteral("   "), QStringLiteral(" \t \r\n ")}) {
        // The marker entry must survive the start: blank text is copied to gStParHpv as it is, but
        // the list is neither parsed nor cleared.
        gSlParams = QStringList{QStringLiteral("sin tocar")};
        Argumentos a = Normales();
        a[7] = blanco;
        ASSERT_NE(IniciarW(a), 0u);
        EXPECT_EQ(gStParHpv, blanco);
        EXPECT_EQ(gSlParams, QStringList{QStringLiteral("sin tocar")});
        ZOpUnLoadDll();
    }
    Argumentos a = Normales();
    // The text is split at blanks, with a quoted part kept whole and its quotes removed. The
    // leading blank yields an empty first entry, then comes x, then the quoted condition, which
    // also replaces the raw text in gStParHpv.
    a[7] = QStringLiteral(R"( x "AND cod_cont = 2")");
    ASSERT_NE(IniciarW(a), 0u);
    EXPECT_EQ(gStParHpv, "AND cod_cont = 2");
    EXPECT_EQ(gSlParams, (QStringList{"", "x", "AND cod_cont = 2"}));
}

TEST_F(Arranque, FirstArgumentIsNotRead)
{
    ASSERT_NE(IniciarW(Normales()), 0u);
    // The globals of a normal start serve as the reference for each variation of the first
    // argument.
    const QStringList esperadas = Globales();
    ZOpUnLoadDll();
    Argumentos a = Normales();
    // Empty, numeric and 5000 characters long: none of these may change a global or the objects
    // created. The call after the loop adds a null pointer.
    for (const QString& primero : {QString(), QStringLiteral("12345"), QString(5000, u'x')}) {
        a[0] = primero;
        ASSERT_NE(IniciarW(a), 0u);
        EXPECT_EQ(Globales(), esperadas);
        EXPECT_EQ(Componentes().mid(FAntes.size()), kLosOcho);
        ZOpUnLoadDll();
    }
    ASSERT_NE(ZOpLoadDllW(nullptr, W(a[1]), W(a[2]), W(a[3]), W(a[4]), W(a[5]), W(a[6]), W(a[7]), W(a[8])), 0u);
    EXPECT_EQ(Globales(), esperadas);
}

TEST_F(Arranque, NullTextsFromTheHostReadAsEmpty)
{
    // Without a user the main form cannot log in: the start-up says so.
    gStParSrv = QStringLiteral("viejo");
    Messages mensajes;
    EXPECT_EQ(ZOpLoadDllW(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(gStParSrv, QString());
    EXPECT_EQ(gStProtocolo, QString());
    EXPECT_EQ(gStParUsu, QString());
    EXPECT_EQ(gStVersionCliente, QString());
    EXPECT_EQ(gStFechaCliente, QString());
    EXPECT_FALSE(FrmNmVemdo);
    ZOpUnLoadDll();
    // The marker is set again because the first call has already emptied it, and the second entry
    // point needs its own proof.
    gStParSrv = QStringLiteral("viejo");
    EXPECT_EQ(ZOpLoadDll(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(gStParSrv, QString());
    // Each of the two failed starts shows one message, so two in total.
    ASSERT_EQ(mensajes.Count(), 2);
    EXPECT_TRUE(mensajes.Texts().first().contains(QStringLiteral("usuario"))) << mensajes.Texts().first().toStdString();
}

TEST_F(Arranque, ComStringEntryPointTakesTheSameStepsAndCopiesTheTexts)
{
    ASSERT_NE(IniciarW(Normales()), 0u);
    // The wide-character start provides the expected globals; the second entry point must arrive
    // at the same ones.
    const QStringList esperadas = Globales();
    ZOpUnLoadDll();

    std::array<BSTR, 9> b;
    const Argumentos a = Normales();
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = BstrFromQString(a[i]);
    const uint32_t handle = ZOpLoadDll(b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8]);
    // What the host passed stays the host's: freeing it leaves the module's copies.
    for (BSTR s : b)
        SysFreeString(s);
    ASSERT_NE(handle, 0u);
    EXPECT_EQ(Globales(), esperadas);
    EXPECT_EQ(WidgetOfHandle(handle), FrmNmVemdo->Widget());
}

TEST_F(Arranque, UnloadBeforeAnyStartAndTwiceDoesNothing)
{
    // No start has happened yet in this test, so the unload finds its references empty and must
    // leave the other components alone.
    ZOpUnLoadDll();
    EXPECT_TRUE(TodasVacias());
    EXPECT_EQ(Componentes(), FAntes);
    ASSERT_NE(IniciarW(Normales()), 0u);
    ZOpUnLoadDll();
    EXPECT_TRUE(TodasVacias());
    ZOpUnLoadDll();
    EXPECT_EQ(Componentes(), FAntes);
    // And the module starts anew after an unload.
    EXPECT_NE(IniciarW(Normales()), 0u);
    EXPECT_EQ(Componentes().mid(FAntes.size()), kLosOcho);
}

TEST_F(Arranque, UnloadClosesAndFreesInItsOrder)
{
    ASSERT_NE(IniciarW(Normales()), 0u);
    QStringList visto;
    // Attaches handlers that log closing and freeing. The name is captured by value, so the log
    // does not have to ask an object for it while that object is being destroyed.
    auto cuidar = [&visto](TComponent* objeto) {
        const QString nombre = objeto->Name();
        // Forms report both closing and freeing, data modules just freeing. TForm is tried first,
        // and an object that is neither gets no handler.
        if (auto* forma = qobject_cast<TForm*>(objeto)) {
            forma->OnClose = [&visto, nombre](TObject*, TCloseAction&) { visto << "cierra " + nombre; };
            forma->OnDestroy = [&visto, nombre](TObject*) { visto << "libera " + nombre; };
        } else if (auto* datos = qobject_cast<TDataModule*>(objeto)) {
            datos->OnDestroy = [&visto, nombre](TObject*) { visto << "libera " + nombre; };
        }
    };
    for (TComponent* objeto : QList<TComponent*>{DtmGnLibre, DtmNmVemdo, FrmNmVemdo, Captura, FrmProgress,
                                                 FrmRptErr, FrmTrasOrv, RptNmVemdo})
        cuidar(objeto);
    bool vaciaAlLiberar = false;
    // Replaces the handler that cuidar attached to the main form. It logs the same entry and also
    // notes whether the global and FormaPrincipal are already empty while the form is being
    // destroyed.
    FrmNmVemdo->OnDestroy = [&](TObject*) {
        visto << "libera FrmNmVemdo";
        vaciaAlLiberar = !FrmNmVemdo && !FormaPrincipal();
    };
    ZOpUnLoadDll();
    // The main form goes first, and the other seven follow in the reverse of their creation order,
    // which leaves the data modules for last. The log shows a close before the free for four of
    // the forms.
    EXPECT_EQ(visto, (QStringList{"cierra FrmNmVemdo", "libera FrmNmVemdo", "libera RptNmVemdo",
                                  "cierra FrmTrasOrv", "libera FrmTrasOrv", "cierra FrmRptErr", "libera FrmRptErr",
                                  "cierra FrmProgress", "libera FrmProgress", "libera Captura", "libera DtmNmVemdo",
                                  "libera DtmGnLibre"}));
    EXPECT_TRUE(vaciaAlLiberar);
}

// Makes the main form's creation fail: its class gets a description that
// cannot be read.
class DescripcionRota {
public:
    // Remembers the registered description so that the destructor can put it back; the replacement
    // lasts as long as the object's scope.
    DescripcionRota() : FAntes(FindDescription(QStringLiteral("TFrmNmVemdo")))
    {
        RegisterDescription(QStringLiteral("TFrmNmVemdo"), QStringLiteral(":/pruebas/RotoNmVemdo.dfm"));
    }
    ~DescripcionRota() { RegisterDescription(QStringLiteral("TFrmNmVemdo"), FAntes); }

private:
    QString FAntes;
};

TEST_F(Arranque, AFailureCreatingTheMainFormLeavesTheDataModulesForTheUnload)
{
    // Guarded pointers turn null when their object is destroyed, so they can show after the unload
    // that the data modules were really freed.
    QPointer<TComponent> general, cuentas;
    {
        // The inner block ends before the last start of the test, which needs the proper
        // description again to succeed.
        DescripcionRota rota;
        Messages mensajes;
        EXPECT_EQ(IniciarW(Normales()), 0u);
        ASSERT_EQ(mensajes.Count(), 1);
        // The failure does not reach the caller as an exception: the start returns 0 and shows one
        // error message that names the unreadable description.
        EXPECT_EQ(mensajes.Shown().first().type, mtError);
        EXPECT_TRUE(mensajes.Texts().first().contains(QStringLiteral("RotoNmVemdo.dfm"))) << mensajes.Texts().first().toStdString();
    }
    general = DtmGnLibre;
    cuentas = DtmNmVemdo;
    EXPECT_TRUE(general);
    EXPECT_TRUE(cuentas);
    EXPECT_FALSE(FrmNmVemdo);
    EXPECT_FALSE(Captura || FrmProgress || FrmRptErr || FrmTrasOrv || RptNmVemdo);
    EXPECT_FALSE(FormaPrincipal());
    // Creation stops at the main form, the third object, so just the first two remain.
    EXPECT_EQ(Componentes().mid(FAntes.size()), (QStringList{"DtmGnLibre", "DtmNmVemdo"}));
    // The globals set before the failure stay set.
    EXPECT_EQ(gStParSrv, "srv01");
    EXPECT_EQ(gStVersionCliente, "7.1.2");
    CambiarTamano(800, 600); // no main form: nothing to resize

    ZOpUnLoadDll();
    EXPECT_FALSE(general);
    EXPECT_FALSE(cuentas);
    EXPECT_TRUE(TodasVacias());
    // A failed start followed by an unload must not keep the next start from working.
    EXPECT_NE(IniciarW(Normales()), 0u);
}

TEST_F(Arranque, UnloadAfterAnImportSkipsTheProgressDialogAndFreesTheNewImportDialog)
{
    ASSERT_NE(IniciarW(Normales()), 0u);
    // What an import leaves: no progress dialog, and an import dialog of its own.
    FreeAndNil(FrmProgress);
    FreeAndNil(FrmTrasOrv);
    // The new dialog is created last, so it stands at another place in the component list than the
    // one from the start. The unload has to go by the FrmTrasOrv reference and free it exactly
    // once.
    Application()->CreateForm(FrmTrasOrv);
    int liberado = 0;
    FrmTrasOrv->OnDestroy = [&](TObject*) { ++liberado; };
    QPointer<TFrmTrasOrv> dialogo = FrmTrasOrv;
    ZOpUnLoadDll();
    EXPECT_EQ(liberado, 1);
    EXPECT_FALSE(dialogo);
}

TEST_F(Arranque, UnloadFreesEverythingEvenWhenACloseHandlerFails)
{
    ASSERT_NE(IniciarW(Normales()), 0u);
    // The exception is raised while the form is being closed, that is, before the unload comes to
    // free it.
    FrmRptErr->OnCloseQuery = [](TObject*, bool&) { throw Exception(QStringLiteral("No se puede cerrar el reporte")); };
    QPointer<TComponent> reporte = FrmRptErr, general = DtmGnLibre;
    Messages mensajes;
    ZOpUnLoadDll();
    EXPECT_EQ(mensajes.Texts(), QStringList{"No se puede cerrar el reporte"});
    EXPECT_FALSE(reporte);
    // DtmGnLibre is the last object the unload frees, so its absence shows that the steps after
    // the failed close were carried out too.
    EXPECT_FALSE(general);
}

TEST_F(Arranque, ASecondStartReplacesTheObjectsOfTheFirst)
{
    ASSERT_NE(IniciarW(Normales()), 0u);
    QPointer<TComponent> primera = FrmNmVemdo, general = DtmGnLibre;
    Argumentos a = Normales();
    a[3] = QStringLiteral("srv02");
    // There is no unload between the two starts: the second one has to remove the first set of
    // objects itself, or the component list would hold both.
    const uint32_t handle = IniciarW(a);
    ASSERT_NE(handle, 0u);
    EXPECT_FALSE(primera);
    EXPECT_FALSE(general);
    EXPECT_EQ(Componentes().mid(FAntes.size()), kLosOcho);
    EXPECT_EQ(WidgetOfHandle(handle), FrmNmVemdo->Widget());
    EXPECT_EQ(gStParSrv, "srv02");
}

// The login starts with the arguments and is checked while the forms are
// built: the main form takes it over, so the server logs in once.
TEST_F(Arranque, TheMainFormTakesOverTheLoginStartedWithTheArguments)
{
    int servidores = 0;
    // Replaces the registered factory with one that counts its calls and then builds the usual
    // server, so the count equals the number of servers created.
    zclient::RegisterServer(zserver::kProgId, [&](const zclient::ConnectionSettings& s) {
        ++servidores;
        return zserver::CreateDefaultServer(s);
    });
    ASSERT_NE(IniciarW(Normales()), 0u);
    // One server for the whole start means that the main form used the pending login and did not
    // open a second one.
    EXPECT_EQ(servidores, 1);
    EXPECT_FALSE(zclient::HasPendingConnection());
    EXPECT_EQ(gStCodiUsua, "ADMIN");
    ZOpUnLoadDll();

    // Refused, it says what a login always says, and nothing is left pending.
    Argumentos a = Normales();
    a[5] = QStringLiteral("mala");
    {
        Messages mensajes;
        EXPECT_EQ(IniciarW(a), 0u);
        EXPECT_EQ(mensajes.Texts(), QStringList{"Usuario o contraseña incorrectos"});
    }
    // The count includes the first start, so the refused login also created just one server and
    // was not tried again.
    EXPECT_EQ(servidores, 2);
    EXPECT_FALSE(zclient::HasPendingConnection());
    EXPECT_FALSE(FrmNmVemdo);
    // The counting factory holds a reference to the local servidores, so it must be replaced
    // before this test returns.
    zclient::RegisterServer(zserver::kProgId, &zserver::CreateDefaultServer);
}

namespace {
// Shared between the test and the threads that run and release the check, hence atomic: gSuelta
// lets the check go on, gComprobado records that it ended, and gVivos counts the servers that
// exist.
std::atomic<bool> gSuelta{false};
std::atomic<bool> gComprobado{false};
std::atomic<int> gVivos{0};

// A server whose login check waits until it is let go.
class ServidorLento : public zclient::IAppServer {
public:
    ServidorLento() { ++gVivos; }
    ~ServidorLento() override { --gVivos; }
    class Lento : public PendingLogin {
    public:
        void Check() noexcept override
        {
            // Sleeps a millisecond per turn, so that waiting does not keep a processor busy, and
            // ends once another thread sets gSuelta.
            while (!gSuelta)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            gComprobado = true;
        }
    };
    std::unique_ptr<PendingLogin> BeginLogin(const QString&, const QString&) override
    {
        // The returned login holds no reference to the server; it works on the globals alone.
        return std::make_unique<Lento>();
    }
    // This and the methods below return empty results, because the test needs nothing from the
    // server beyond its slow login check.
    zclient::LoginResult Login(const QString&, const QString&) override { return {}; }
    zclient::DataPacket Open(const QString&, const QString&, const zclient::ParamList&) override { return {}; }
    void ApplyDelta(const QString&, const zclient::Delta&) override {}
    QVariant Call(const QString&, const QVariantList&) override { return {}; }
};
} // namespace

TEST_F(Arranque, UnloadWaitsForALoginCheckStillRunning)
{
    zclient::RegisterServer(QStringLiteral("Prueba.Lento"), [](const zclient::ConnectionSettings&) {
        return std::unique_ptr<zclient::IAppServer>(new ServidorLento);
    });
    zclient::ConnectionSettings contexto;
    contexto.user = QStringLiteral("ADMIN");
    contexto.password = QStringLiteral("clave");
    zclient::StartPendingConnection(QStringLiteral("Prueba.Lento"), contexto);
    // The server exists as soon as the pending connection is started, while its check is still
    // waiting.
    EXPECT_EQ(gVivos, 1);
    // The release comes from another thread because this one will be blocked in the unload until
    // the check ends.
    std::thread suelta([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        gSuelta = true;
    });
    EXPECT_FALSE(gComprobado);
    ZOpUnLoadDll();
    // Already true when the unload returns, which shows that it waited; a server destroyed earlier
    // would have left the check running without it.
    EXPECT_TRUE(gComprobado);
    EXPECT_EQ(gVivos, 0);
    EXPECT_FALSE(zclient::HasPendingConnection());
    // The thread has to be joined before its object goes out of scope, since destroying a joinable
    // std::thread terminates the program.
    suelta.join();
}

TEST_F(Arranque, ResizeExportsActOnTheMainForm)
{
    ASSERT_NE(IniciarW(Normales()), 0u);
    QWidget* ventana = FrmNmVemdo->Widget();
    CambiarTamanoW(u"800", u"600");
    EXPECT_EQ(ventana->size(), QSize(800, 600));
    // The window takes the size, menu bar included.
    EXPECT_EQ(FrmNmVemdo->Width(), 800);
    EXPECT_EQ(FrmNmVemdo->Height(), 600);
    CambiarTamano(640, 480);
    EXPECT_EQ(ventana->size(), QSize(640, 480));
    CambiarAltura(300);
    // Only the height is given, so the width of 640 from the previous call remains.
    EXPECT_EQ(ventana->size(), QSize(640, 300));

    // Both texts are converted before anything is resized.
    const struct {
        const char16_t* ancho;
        const char16_t* alto;
        const char* mensaje;
    } malos[] = {
        {u"abc", u"600", "'abc' is not a valid integer value"},
        {u"800", u"abc", "'abc' is not a valid integer value"},
        {nullptr, u"600", "'' is not a valid integer value"},
        {u"8 00", u"600", "'8 00' is not a valid integer value"},
    };
    for (const auto& c : malos) {
        Messages mensajes;
        CambiarTamanoW(c.ancho, c.alto);
        // The wide export turns the conversion error into a message; CambiarTamanoTextos, called
        // directly after the loop, lets the exception through.
        EXPECT_EQ(mensajes.Texts(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(ventana->size(), QSize(640, 300));
    }
    EXPECT_THROW(CambiarTamanoTextos(QStringLiteral("abc"), QStringLiteral("600")), EConvertError);
    EXPECT_EQ(ventana->size(), QSize(640, 300));
}

TEST_F(Arranque, ResizeWithoutAMainFormDoesNothing)
{
    // Tried before a start and again after an unload, the two times when there is no main form to
    // resize.
    CambiarTamanoW(u"800", u"600");
    CambiarTamano(800, 600);
    CambiarAltura(300);
    ASSERT_NE(IniciarW(Normales()), 0u);
    ZOpUnLoadDll();
    CambiarTamanoW(u"800", u"600");
    EXPECT_TRUE(TodasVacias());
}

TEST(IdentidadDelServidor, WideExportsHandOutTheSameConstantEveryTime)
{
    using GetW = const char16_t* (*)(const char16_t**);
    const struct {
        GetW funcion;
        const char* texto;
    } casos[] = {
        {getServerGuidNetW, "{CF1F0082-8BD9-4118-8DFD-953244186C3C}"},
        {getServerNameNetW, "ZNmVemdoBD.ZNmVemdo"},
        {getServerPublicTW, "5e0b9d2a8f3c6e17"},
    };
    for (const auto& c : casos) {
        const char16_t* primero = nullptr;
        const char16_t* segundo = nullptr;
        // The function hands out the pointer twice, as its result and through the argument, and
        // both must agree.
        EXPECT_EQ(c.funcion(&primero), primero);
        EXPECT_EQ(c.funcion(&segundo), segundo);
        // Compares addresses, not texts: repeated calls give the same constant, so there is
        // nothing for the caller to free.
        EXPECT_EQ(primero, segundo) << c.texto;
        EXPECT_EQ(QStringFromWide(primero), QString::fromUtf8(c.texto));
        // The argument may be null when the caller wants just the result.
        EXPECT_EQ(c.funcion(nullptr), primero);
    }
}

TEST(IdentidadDelServidor, ComStringExportsReturnANewStringForTheCallerToFree)
{
    using Get = BSTR (*)();
    const struct {
        Get funcion;
        const char* texto;
    } casos[] = {
        {getServerGuidNet, "{CF1F0082-8BD9-4118-8DFD-953244186C3C}"},
        {getServerNameNet, "ZNmVemdoBD.ZNmVemdo"},
        {getServerPublicT, "5e0b9d2a8f3c6e17"},
    };
    for (const auto& c : casos) {
        BSTR uno = c.funcion();
        BSTR otro = c.funcion();
        ASSERT_TRUE(uno && otro);
        // Two calls must give two separate strings, because the caller frees each of them.
        EXPECT_NE(uno, otro);
        EXPECT_EQ(SysStringLen(uno), uint32_t(strlen(c.texto)));
        // The first string is freed before the second is read, so shared storage between them
        // would show up here.
        SysFreeString(uno);
        // Each call's string is the caller's own.
        EXPECT_EQ(QStringFromBstr(otro), QString::fromUtf8(c.texto));
        SysFreeString(otro);
    }
}

} // namespace
