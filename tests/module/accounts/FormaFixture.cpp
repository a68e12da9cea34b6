/*
 * Puts a recording wrapper between the form and the in-process server, and gives the tests the
 * steps of a user's session. SetUp creates the database, registers the wrapper's factory under the
 * server's program id and lets the test class alter the data; the form does not exist until the
 * test calls Crear. The call records are shared between the fixture and the wrapper, so a test can
 * read requests, inject failures or replace an answer while the form is alive. TearDown frees the
 * form and modules before it restores the normal factory and drops the database.
 */
#include "FormaFixture.h"

namespace ztest {

namespace {

// The real server with BuscarPathProgramaArreglo recorded, and answered by
// the test when it says so.
class ServidorObservado : public zclient::IAppServer {
public:
    ServidorObservado(std::unique_ptr<zclient::IAppServer> real, std::shared_ptr<LlamadasProgramas> programas,
                      std::shared_ptr<PeticionesServidor> peticiones)
        : FReal(std::move(real)), FProgramas(std::move(programas)), FPeticiones(std::move(peticiones))
    {
    }
    zclient::LoginResult Login(const QString& user, const QString& password) override
    {
        return FReal->Login(user, password);
    }
    zclient::DataPacket Open(const QString& provider, const QString& text, const zclient::ParamList& params) override
    {
        // The open is recorded before the hook runs, so one that the hook makes fail still counts.
        // Without a record object the call simply passes through.
        if (FPeticiones) {
            FPeticiones->aperturas.append({provider, text});
            if (FPeticiones->antesDeAbrir)
                FPeticiones->antesDeAbrir(provider, text);
        }
        return FReal->Open(provider, text, params);
    }
    // Opens in packets as the real server does, so the form meets held rows.
    zclient::DataPacket OpenPacket(const QString& provider, const QString& text, const zclient::ParamList& params,
                                   int packetRecords) override
    {
        if (FPeticiones) {
            FPeticiones->aperturas.append({provider, text});
            if (FPeticiones->antesDeAbrir)
                FPeticiones->antesDeAbrir(provider, text);
        }
        return FReal->OpenPacket(provider, text, params, packetRecords);
    }
    QList<QVariantList> FetchPacket(int cursor, int count) override { return FReal->FetchPacket(cursor, count); }
    void CloseCursor(int cursor) override { FReal->CloseCursor(cursor); }
    void ApplyDelta(const QString& provider, const zclient::Delta& delta) override
    {
        FReal->ApplyDelta(provider, delta);
    }
    QVariant Call(const QString& method, const QVariantList& args) override
    {
        // Arguments are stored whether or not the test supplies the answer. With respuesta empty
        // the call goes on to the real server, as calls of other methods do.
        if (method == QLatin1String("BuscarPathProgramaArreglo")) {
            FProgramas->argumentos.append(args);
            if (FProgramas->respuesta)
                return *FProgramas->respuesta;
        }
        return FReal->Call(method, args);
    }

private:
    std::unique_ptr<zclient::IAppServer> FReal;
    std::shared_ptr<LlamadasProgramas> FProgramas;
    std::shared_ptr<PeticionesServidor> FPeticiones;
};

} // namespace

// The provider must match exactly, the text only in part. With the default empty text every open
// of that provider counts, since any string contains the empty one.
int PeticionesServidor::Aperturas(const QString& proveedor, const QString& contiene) const
{
    int n = 0;
    for (const auto& [p, texto] : aperturas)
        n += p == proveedor && texto.contains(contiene) ? 1 : 0;
    return n;
}

void FormaCuentas::SetUp()
{
    ZTEST_REQUIRE_DATABASE(Base());
    db = std::make_unique<DemoServer>(kClave, Base());
    // The factory is held by a global registry, so it captures weak pointers: it does not prolong
    // the life of the fixture's records. Each lock() runs when a server is created and hands the
    // wrapper its own share.
    std::weak_ptr<LlamadasProgramas> programasDeLaPrueba = programas;
    std::weak_ptr<PeticionesServidor> peticionesDeLaPrueba = peticiones;
    zclient::RegisterServer(zserver::kProgId, [programasDeLaPrueba,
                                               peticionesDeLaPrueba](const zclient::ConnectionSettings& s) {
        return std::unique_ptr<zclient::IAppServer>(std::make_unique<ServidorObservado>(
            zserver::CreateDefaultServer(s), programasDeLaPrueba.lock(), peticionesDeLaPrueba.lock()));
    });
    // Runs with the database ready but no form yet, so changes made here are already seen by the
    // first company change.
    PrepararDatos();
}

void FormaCuentas::TearDown()
{
    Liberar();
    // The registry is shared by the whole process; without this, later tests would still get
    // servers from this fixture's factory.
    zclient::RegisterServer(zserver::kProgId, &zserver::CreateDefaultServer);
    db.reset();
}

// The globals are filled before any object is created, because creating the form already logs in
// and loads the company given in empresa. The form uses both data modules, so they come first.
void FormaCuentas::Crear(const QString& empresa)
{
    gStProtocolo = QStringLiteral("TCP");
    gStAliasCnx = QStringLiteral("ZELMOR");
    gStParSrv = QString();
    gStParUsu = zserver::kDemoLogin;
    gStParPas = kClave;
    gStParEmp = empresa;
    gStServerGUID = QStringLiteral("{B26DE8BA-55DD-4C87-A4EF-C6529CE2FE98}");
    gStServerName = zserver::kProgId;
    Application()->CreateForm(DtmGnLibre);
    Application()->CreateForm(DtmNmVemdo);
    Application()->CreateForm(FrmNmVemdo);
    Application()->CreateForm(RptNmVemdo);
}

// Frees in the reverse of the creation order, so the form and the report go before the modules
// they use.
void FormaCuentas::Liberar()
{
    FreeAndNil(RptNmVemdo);
    FreeAndNil(FrmNmVemdo);
    FreeAndNil(DtmNmVemdo);
    FreeAndNil(DtmGnLibre);
}

// Finds the company by its code, not by its position, and then fires OnChange itself. A failed
// assertion only leaves this helper: the calling test carries on with the former company.
void FormaCuentas::Escoger(int empresa)
{
    TZsCmbCodigo* selector = FrmNmVemdo->cmbEmpresa();
    const int indice = int(selector->Codigos().indexOf(QString::number(empresa)));
    ASSERT_GE(indice, 0) << "company " << empresa << " is not in the selector";
    selector->SetItemIndex(indice);
    // As a user's choice does: a failure is shown, not thrown.
    Application()->Guard([selector] { selector->OnChange(selector); });
}

void FormaCuentas::Mostrar()
{
    FrmNmVemdo->Show();
    FrmNmVemdo->Widget()->activateWindow();
    // Activation is asynchronous in the window system, so the helper waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(FrmNmVemdo->Widget()));
}

QString FormaCuentas::Valor(const char* campo) const
{
    return Cuentas()->FieldByName(QString::fromLatin1(campo))->AsString();
}

void FormaCuentas::IrA(const QString& codigo)
{
    ASSERT_TRUE(Cuentas()->Locate(QStringLiteral("COD_CUEN"), codigo, {})) << codigo.toStdString();
}

} // namespace ztest

namespace ztest {
// Identifies the account by CAS_CONT 1 and not by its place in the list, so sorting does not
// affect it.
void FormaCuentas::IrALaPrimera()
{
    ASSERT_TRUE(Cuentas()->Locate(QStringLiteral("CAS_CONT"), 1, {}));
}
} // namespace ztest
