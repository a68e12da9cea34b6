/*
 * Puts a recording layer between the client connection and the demo server, and builds the dialog,
 * connection and destination record that a test works on. Opens made through the connection are
 * logged, then either refused by a countdown or passed on. The log and the countdown are shared
 * with the fixture by pointer, so a test can set or read them while the connection is in use. The
 * server registration is process-wide: SetUp replaces it before making the connection and TearDown
 * puts the default back.
 */
#include "CapturaFixture.h"

#include "SysUtils.h"

namespace ztest {

namespace {

const QString kClave = QStringLiteral("clave de la captura 3");

class ServidorObservado : public zclient::IAppServer {
public:
    ServidorObservado(std::unique_ptr<zclient::IAppServer> real, std::shared_ptr<QList<AperturaVista>> vistas,
                      std::shared_ptr<int> rehusar)
        : FReal(std::move(real)), FVistas(std::move(vistas)), FRehusar(std::move(rehusar))
    {
    }
    zclient::LoginResult Login(const QString& user, const QString& password) override
    {
        return FReal->Login(user, password);
    }
    zclient::DataPacket Open(const QString& provider, const QString& text, const zclient::ParamList& params) override
    {
        // Logged before the refusal and the real open, so a query that fails still shows in the
        // log.
        if (FVistas)
            FVistas->append({provider, text, params});
        Rehusar(provider);
        return FReal->Open(provider, text, params);
    }
    // Opens in packets as the real server does, so the list meets held rows.
    zclient::DataPacket OpenPacket(const QString& provider, const QString& text, const zclient::ParamList& params,
                                   int packetRecords) override
    {
        if (FVistas)
            FVistas->append({provider, text, params});
        Rehusar(provider);
        return FReal->OpenPacket(provider, text, params, packetRecords);
    }
    QList<QVariantList> FetchPacket(int cursor, int count) override { return FReal->FetchPacket(cursor, count); }
    void CloseCursor(int cursor) override { FReal->CloseCursor(cursor); }
    void ApplyDelta(const QString& provider, const zclient::Delta& delta) override { FReal->ApplyDelta(provider, delta); }
    QVariant Call(const QString& method, const QVariantList& args) override { return FReal->Call(method, args); }

private:
    void Rehusar(const QString& provider)
    {
        // The provider is compared first, so opens of other providers do not use up the countdown.
        // Starting at 1, the first open passes and leaves 0, the second throws and leaves -1, and
        // later ones pass.
        if (FRehusar && provider == QLatin1String("DtsPTemporal") && *FRehusar >= 0 && (*FRehusar)-- == 0)
            throw EDatabaseError(QStringLiteral("Consulta rehusada por el servidor"));
    }
    std::unique_ptr<zclient::IAppServer> FReal;
    std::shared_ptr<QList<AperturaVista>> FVistas;
    std::shared_ptr<int> FRehusar;
};

} // namespace

void CapturaFixture::SetUp()
{
    // Opening the dialog can overwrite this process-wide format, so TearDown needs the earlier
    // value.
    formatoAntes = ShortDateFormat();
    db = std::make_unique<DemoServer>(kClave);
    // The registered factory holds weak pointers, so it does not keep the fixture's log and
    // countdown alive. If they are gone, lock() gives null, which the wrapper checks for.
    std::weak_ptr<QList<AperturaVista>> vistas = aperturas;
    std::weak_ptr<int> rehusar = rehusarTemporal;
    zclient::RegisterServer(zserver::kProgId, [vistas, rehusar](const zclient::ConnectionSettings& s) {
        return std::unique_ptr<zclient::IAppServer>(
            std::make_unique<ServidorObservado>(zserver::CreateDefaultServer(s), vistas.lock(), rehusar.lock()));
    });

    duenio = new TComponent(nullptr);
    conexion = DemoConnection<SDCOMConnection>(duenio, kClave);
    conexion->SetName(QStringLiteral("DCOMCnction"));

    destino = new TMemDataSet(duenio);
    destino->SetName(QStringLiteral("QryEsquemas"));
    codCont = AddField<TSmallintField>(destino, QStringLiteral("COD_CONT"));
    nomCont = AddField<TStringField>(destino, QStringLiteral("NOM_CONT"), 60);
    manClav = AddField<TStringField>(destino, QStringLiteral("MAN_CLAV"), 1);
    // No test picks code 9 or the name ANTES, so a partial write shows: 3|ANTES|N means that only
    // the code was copied.
    destino->Data = {{9, QStringLiteral("ANTES"), QStringLiteral("N")}};
    destino->Open();

    Application()->CreateForm(Captura);
}

// The dialog goes first, while the button and dataset it worked with still exist; the database
// goes after the connection.
void CapturaFixture::TearDown()
{
    FreeAndNil(Captura);
    duenio->Free();
    zclient::RegisterServer(zserver::kProgId, &zserver::CreateDefaultServer);
    db.reset();
    SetShortDateFormat(formatoAntes);
}

TZPField* CapturaFixture::Boton(const QStringList& sql, const QStringList& variables, const QStringList& destinoLineas,
                                const QStringList& titulos)
{
    auto* boton = new TZPField(duenio);
    // The expected LookUpField message quotes this name.
    boton->SetName(QStringLiteral("ZPFPrueba"));
    boton->SetServidor(conexion);
    boton->SetDataSet(destino);
    boton->SQL()->SetStrings(sql);
    boton->Variables()->SetStrings(variables);
    boton->Destino()->SetStrings(destinoLineas);
    boton->Titulos()->SetStrings(titulos);
    boton->SetTitulo(QStringLiteral(" Lista de Valores"));
    return boton;
}

QString CapturaFixture::Registro() const
{
    return codCont->AsString() + u'|' + nomCont->AsString() + u'|' + manClav->AsString();
}

QStringList CapturaFixture::TextosTemporal() const
{
    QStringList textos;
    for (const AperturaVista& a : *aperturas)
        if (a.provider == QLatin1String("DtsPTemporal"))
            textos << a.texto;
    return textos;
}

// Key events go to the focused widget, and there is none without an active window. A failed ASSERT
// leaves only this function, not the caller's hook.
void CapturaFixture::Activar(TForm* forma)
{
    forma->Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(forma->Widget()));
}

QStringList TitulosDeLaGrilla()
{
    QStringList titulos;
    TDBGridModel* modelo = Captura->DBGrid1->Model();
    for (int i = 0; i < modelo->columnCount(); ++i)
        titulos << modelo->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    return titulos;
}

} // namespace ztest
