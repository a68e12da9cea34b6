// The base form over the in-process application server on a fresh SQLite
// database with the demo data: login, company selector, company change,
// remote functions; the database is checked through a plain connection.
#include "AppServer.h"
#include "Application.h"
#include "DGnLibre.h"
#include "DataSource.h"
#include "Globales.h"
#include "SClientDataSet.h"
#include "SDCOMConnection.h"
#include "DemoServer.h"
#include "TestSupport.h"
#include "UFormaMaestro.h"
#include "ZNotas.h"
#include "ZSDBQbe.h"
#include "ZelmorDBgrid.h"
#include "ZsCmbCodigo.h"

#include <QComboBox>
#include <QMetaMethod>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace ztest;

namespace {

// The demo server and the login parameters both take this value; a login with another password is
// refused, as a test below shows.
const QString kClave = QStringLiteral("clave de la forma 1");

// A module's main form: its handlers take the place of the base form's. It
// binds its records before the base creation step and does steps of its own
// after it, as the accounts form does.
class TFormaDerivada : public TfrmFormaMaestro {
    Q_OBJECT
public:
    using TfrmFormaMaestro::TfrmFormaMaestro;
    // Runs while the form is being created. The dataset gets its provider, connection and text,
    // and is tied to the data source and to the query by example, before the base step, which can
    // then work with it.
    Q_INVOKABLE void FormCreate(TObject* Sender)
    {
        Registros = new SClientDataSet(this);
        Registros->SetName(QStringLiteral("QryCuentas"));
        Registros->SetProviderName(QStringLiteral("DtsPNmVemdo"));
        Registros->SetRemoteServer(DCOMCnction());
        Registros->SQL()->SetText(TextoPropio);
        dtsFrm()->SetDataSet(Registros);
        DBQbe1()->SetDataset(Registros);
        TfrmFormaMaestro::FormCreate(Sender);
        // Set only after the base step has returned, so a company change started from inside that
        // step would still find it false.
        PasosPosteriores = true;
    }
    // Closes the records, puts back their text and clears the criteria before the base handler
    // runs, because that handler adds the company restriction to the text it finds and opens the
    // records.
    Q_INVOKABLE void cmbEmpresaChange(TObject* Sender)
    {
        // Taken at the start of every change, so after creation it tells whether the first change
        // waited for FormCreate to finish.
        CambioTrasLaCreacion = PasosPosteriores;
        ++Cambios;
        Registros->Close();
        // Putting the text back drops the restriction of the previous company. When the flag is
        // off the restricted text stays, and the base handler has to cope with it.
        if (DevolverTexto)
            Registros->SQL()->SetText(TextoPropio);
        DBQbe1()->Inicializar(gBoUsuaAudi);
        TfrmFormaMaestro::cmbEmpresaChange(Sender);
    }
    Q_INVOKABLE void dtsFrmDataChange(TObject* Sender, TField* Field)
    {
        TfrmFormaMaestro::dtsFrmDataChange(Sender, Field);
        ++CambiosDeDatos;
    }
    Q_INVOKABLE void FormKeyPress(TObject* Sender, QChar& Key)
    {
        TfrmFormaMaestro::FormKeyPress(Sender, Key);
        // Applied after the base handler, so the upper-case letter is what the caller gets back in
        // Key.
        Key = Key.toUpper();
    }

    // Static because FormCreate reads it during creation, before a test holds the form. Later
    // company changes read it as well, so a test that alters it sets it back once the form exists.
    static inline QString TextoPropio = QStringLiteral("SELECT * FROM NM_VEMDO");
    static inline bool DevolverTexto = true;
    SClientDataSet* Registros = nullptr;
    bool PasosPosteriores = false;
    bool CambioTrasLaCreacion = false;
    int Cambios = 0;
    int CambiosDeDatos = 0;
};

// Gives each test its own demo server and a known working context, with company 2 asked for. The
// tests create the form themselves with Crear, so they can change the context or the data first.
class FormaMaestra : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<DemoServer>(kClave);
        // TearDown puts these back by position, so the order here and the indexes there must be
        // changed together.
        FAntes = {gStParUsu, gStParPas, gStParEmp, gStServerName, gStCodiUsua, gStPassUsua, gStCodiEmpr, gStTipoUsuario};
        FTagAntes = Application()->Tag();
        gStParUsu = zserver::kDemoLogin;
        gStParPas = kClave;
        gStParEmp = QStringLiteral("2");
        gStServerName = zserver::kProgId;
        // The login results start out empty, so what a test finds in them later was put there by
        // the form.
        gStCodiUsua.clear();
        gStPassUsua.clear();
        gStCodiEmpr.clear();
        gStTipoUsuario.clear();
        gBoUsuaAudi = false;
        TFormaDerivada::DevolverTexto = true;
    }
    void TearDown() override
    {
        // The form goes before the server it is connected to. It is null when a test never created
        // it or when its creation raised.
        if (forma)
            forma->Free();
        gStParUsu = FAntes[0];
        gStParPas = FAntes[1];
        gStParEmp = FAntes[2];
        gStServerName = FAntes[3];
        gStCodiUsua = FAntes[4];
        gStPassUsua = FAntes[5];
        gStCodiEmpr = FAntes[6];
        gStTipoUsuario = FAntes[7];
        Application()->SetTag(FTagAntes);
        db.reset();
    }
    // When creation raises, the assignment does not take place and forma stays null.
    void Crear() { forma = Create<TFormaDerivada>(Application()); }
    // The user chooses the company in the selector's list.
    void Elegir(const QString& codigo)
    {
        // Goes through the visible list, so the change handlers run as they do for a user.
        // Choosing the entry that is already current changes nothing and runs no handler; a code
        // that is not listed gives -1, which leaves no entry selected.
        TZsCmbCodigo* selector = forma->cmbEmpresa();
        auto* lista = qobject_cast<QComboBox*>(selector->Widget());
        ASSERT_NE(lista, nullptr);
        lista->setCurrentIndex(int(selector->Codigos().indexOf(codigo)));
    }
    // The companies of the records that are open, in the form's dataset.
    QSet<int> EmpresasAbiertas() const
    {
        // Comparing the set with a single company proves two things: no row of another company is
        // present and there is at least one row. The loop leaves the dataset at its end.
        QSet<int> empresas;
        for (forma->Registros->First(); !forma->Registros->Eof(); forma->Registros->Next())
            empresas << forma->Registros->FieldByName(QStringLiteral("COD_EMPR"))->AsInteger();
        return empresas;
    }
    int Cuentas(int empresa) { return db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = %1").arg(empresa)); }

    std::unique_ptr<DemoServer> db;
    TFormaDerivada* forma = nullptr;
    QStringList FAntes;
    int FTagAntes = 0;
};

TEST_F(FormaMaestra, TheLoginFillsTheWorkingContextAndTheSelectorListsTheCompanies)
{
    Crear();
    EXPECT_EQ(gStCodiUsua, zserver::kDemoUserCode);
    EXPECT_EQ(gStTipoUsuario, QStringLiteral("ADM"));
    EXPECT_TRUE(gBoUsuaAudi);
    EXPECT_EQ(gStPassUsua, kClave);
    TZsCmbCodigo* selector = forma->cmbEmpresa();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->Codigos(), QStringList({"1", "2", "3"}));
    EXPECT_EQ(selector->Items().size(), db->Count(QStringLiteral("SELECT COUNT(*) FROM GN_EMPRE")));
    EXPECT_EQ(selector->Items().value(0), QStringLiteral("1 - ZELMOR DEMOSTRACIÓN S.A."));
    // Company 2, asked for in SetUp, is the second of the codes 1, 2 and 3.
    EXPECT_EQ(selector->ItemIndex(), 1);
    EXPECT_EQ(gStCodiEmpr, QStringLiteral("2"));
}

TEST_F(FormaMaestra, TheFirstCompanyChangeRunsAfterTheWholeCreationAndOpensThatCompanysRecords)
{
    // Neither the company from SetUp nor the default one, so the result can come only from this
    // setting.
    gStParEmp = QStringLiteral("3");
    Crear();
    // Exactly one change: creation must not open the records twice.
    EXPECT_EQ(forma->Cambios, 1);
    EXPECT_TRUE(forma->CambioTrasLaCreacion);
    EXPECT_EQ(Application()->Tag(), 3);
    ASSERT_TRUE(forma->Registros->Active());
    // Without rows for company 3 the comparison of counts would hold even for an empty result.
    ASSERT_GT(Cuentas(3), 0);
    EXPECT_EQ(forma->Registros->RecordCount(), Cuentas(3));
    EXPECT_EQ(EmpresasAbiertas(), QSet<int>({3}));
    EXPECT_GT(forma->CambiosDeDatos, 0); // the data source reaches the derived form's handler
}

TEST_F(FormaMaestra, WithoutCompaniesTheFormOpensOnNothingAndSaysSoOnAChange)
{
    db->Exec(QStringLiteral("DELETE FROM GN_EMPRE"));
    // An arbitrary mark: it must survive creation, as no company becomes current.
    Application()->SetTag(7);
    Crear();
    EXPECT_TRUE(forma->cmbEmpresa()->Items().isEmpty());
    EXPECT_EQ(forma->Cambios, 0);
    EXPECT_EQ(Application()->Tag(), 7);
    EXPECT_TRUE(gStCodiEmpr.isEmpty());
    EXPECT_FALSE(forma->Registros->Active());
    // The qualified call goes straight to the base handler and passes over the derived one, so the
    // exception is the base form's own.
    EXPECT_THROW(forma->TfrmFormaMaestro::cmbEmpresaChange(forma), Exception);
}

TEST_F(FormaMaestra, AnUnknownOrMissingCompanyOfTheWorkingContextSelectsTheDefaultCompany)
{
    // A number that is not listed, no value and a text that is no number all lead to the first
    // company.
    for (const QString& empresa : {QStringLiteral("99"), QString(), QStringLiteral("abc")}) {
        SCOPED_TRACE(empresa.toStdString());
        gStParEmp = empresa;
        Crear();
        EXPECT_EQ(forma->cmbEmpresa()->ItemIndex(), 0);
        EXPECT_EQ(Application()->Tag(), 1);
        EXPECT_EQ(EmpresasAbiertas(), QSet<int>({1}));
        forma->Free();
        // Cleared so that TearDown does not free the form a second time.
        forma = nullptr;
    }
}

TEST_F(FormaMaestra, ACompanyChangeMakesItCurrentAndReopensOnItsRowsWithABoundParameter)
{
    Crear();
    // The form starts on company 2, so each of the three steps is a real change, and the last
    // returns to a company already visited.
    for (int empresa : {1, 3, 1}) {
        SCOPED_TRACE(empresa);
        Elegir(QString::number(empresa));
        EXPECT_EQ(Application()->Tag(), empresa);
        EXPECT_EQ(gStCodiEmpr, QString::number(empresa));
        EXPECT_EQ(forma->Registros->RecordCount(), Cuentas(empresa));
        EXPECT_EQ(EmpresasAbiertas(), QSet<int>({empresa}));
        const QString texto = forma->Registros->CommandText();
        EXPECT_EQ(texto.count(QStringLiteral("COD_EMPR")), 1) << texto.toStdString();
        // The form's own text has no digits, so a 1 or a 3 here would mean that the company was
        // written into the query instead of being passed as a parameter.
        EXPECT_FALSE(texto.contains(QString::number(empresa))) << texto.toStdString();
        EXPECT_EQ(forma->Registros->ParamByName(TfrmFormaMaestro::ParametroEmpresa())->AsInteger(), empresa);
    }
}

TEST_F(FormaMaestra, TheUsersQueryByExampleStaysWithinTheCurrentCompany)
{
    Crear();
    Elegir(QStringLiteral("1"));
    TZSDBQbe* qbe = forma->DBQbe1();
    // The criterion is only assigned here; Zquery applies it and reopens the records.
    qbe->AsignarCriterio(QStringLiteral("NAT_CUEN"), TZSDBQbe::opIgual, QStringLiteral("C"));
    qbe->Zquery(QString());
    const int esperadas = db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = 1 AND NAT_CUEN = 'C'"));
    ASSERT_GT(esperadas, 0);
    // The count covers both conditions, so it would differ if the criterion had replaced the
    // company restriction instead of joining it.
    EXPECT_EQ(forma->Registros->RecordCount(), esperadas);
    EXPECT_EQ(EmpresasAbiertas(), QSet<int>({1}));
    // The next company starts without the criteria, on its own rows.
    Elegir(QStringLiteral("3"));
    EXPECT_TRUE(qbe->Criterios().isEmpty());
    EXPECT_EQ(forma->Registros->RecordCount(), Cuentas(3));
}

TEST_F(FormaMaestra, AFormThatKeepsTheRestrictedTextIsNotRestrictedTwice)
{
    // The derived handler now leaves the restricted text in place, so the changes to 3 and 1 both
    // start from a text that already names COD_EMPR.
    TFormaDerivada::DevolverTexto = false;
    Crear();
    Elegir(QStringLiteral("3"));
    Elegir(QStringLiteral("1"));
    EXPECT_EQ(forma->Registros->CommandText().count(QStringLiteral("COD_EMPR")), 1);
    EXPECT_EQ(EmpresasAbiertas(), QSet<int>({1}));
}

TEST_F(FormaMaestra, TheRestrictionJoinsTheRecordsOwnConditions)
{
    // AND binds tighter than OR, so a restriction joined without brackets would let in accounts of
    // other companies through one side of the OR. It also has to go before the ORDER BY.
    TFormaDerivada::TextoPropio = QStringLiteral("SELECT * FROM NM_VEMDO WHERE NAT_CUEN = 'D' OR NAT_CUEN = 'C' ORDER BY COD_CUEN");
    Crear();
    TFormaDerivada::TextoPropio = QStringLiteral("SELECT * FROM NM_VEMDO");
    EXPECT_EQ(EmpresasAbiertas(), QSet<int>({2}));
    EXPECT_EQ(forma->Registros->RecordCount(),
              db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = 2 AND NAT_CUEN IN ('D', 'C')")));
}

TEST_F(FormaMaestra, AWrongPasswordOrNoUserIsRefusedWithAClearMessageAndNothingIsLeft)
{
    // Compared at the end to show that neither refused start leaves a half-made form behind in the
    // application.
    const int antes = Application()->ComponentCount();
    gStParPas = QStringLiteral("no es la clave");
    try {
        Crear();
        FAIL() << "the login was not refused";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Usuario o contraseña incorrectos"));
    }
    EXPECT_EQ(forma, nullptr);
    EXPECT_TRUE(gStCodiUsua.isEmpty());
    // Blanks only count as no user.
    gStParUsu = QStringLiteral("  ");
    try {
        Crear();
        FAIL() << "a start without user was not refused";
    } catch (const EDatabaseError& e) {
        // The comparison is case-sensitive, so the wrong-password message, which begins with
        // "Usuario", would not match: this case needs a message of its own.
        EXPECT_TRUE(e.Message().contains(QStringLiteral("usuario"))) << e.Message().toStdString();
    }
    EXPECT_EQ(Application()->ComponentCount(), antes);
}

TEST_F(FormaMaestra, AFailingFirstCompanyChangeIsShownAndTheFormStays)
{
    TFormaDerivada::TextoPropio = QStringLiteral("SELECT * FROM NO_EXISTE");
    // Has to exist before Crear, because the failure is shown during creation.
    Messages mensajes;
    Crear();
    TFormaDerivada::TextoPropio = QStringLiteral("SELECT * FROM NM_VEMDO");
    ASSERT_NE(forma, nullptr);
    EXPECT_EQ(mensajes.Count(), 1);
    EXPECT_FALSE(forma->Registros->Active());
    // The handler reads the valid text set just above, so the form recovers at the next change
    // without being created again.
    Elegir(QStringLiteral("1"));
    EXPECT_EQ(EmpresasAbiertas(), QSet<int>({1}));
}

TEST_F(FormaMaestra, ExecRemoteFunctionAnswersTheServersResultAndMessage)
{
    // Echoes its parameters so that each part of the answer can be checked: 7 and "x" come back as
    // result 7, message "respuesta x" and value "x".
    zserver::RegisterRemoteFunction(QStringLiteral("PruebaForma"), [](zserver::Database&, const QVariantList& p) {
        return zserver::RemoteAnswer{p.value(0).toInt(), QStringLiteral("respuesta %1").arg(p.value(1).toString()),
                                     p.value(1)};
    });
    Crear();
    QVariant resultado;
    QString mensaje;
    EXPECT_EQ(forma->ExecRemoteFunction(QStringLiteral("ConsumoWeb"), QVariantList{"ZNmVemdo", "1105"}, resultado, mensaje), 0);
    // A refusal by the function itself is an ordinary answer with a result other than 0 and a
    // message; only a name the server does not know raises.
    EXPECT_NE(forma->ExecRemoteFunction(QStringLiteral("ConsumoWeb"), QVariantList{"ZNmVemdo", ""}, resultado, mensaje), 0);
    EXPECT_FALSE(mensaje.isEmpty());
    EXPECT_EQ(forma->ExecRemoteFunction(QStringLiteral("PruebaForma"), QVariantList{7, "x"}, resultado, mensaje), 7);
    EXPECT_EQ(mensaje, QStringLiteral("respuesta x"));
    EXPECT_EQ(resultado, QVariant(QStringLiteral("x")));
    EXPECT_THROW(forma->ExecRemoteFunction(QStringLiteral("NoExiste"), QVariantList{}, resultado, mensaje), EDatabaseError);
}

TEST_F(FormaMaestra, CambiarTamanoSizesTheWindowAndCambiarAlturaItsHeight)
{
    Crear();
    forma->CambiarTamano(800, 600);
    EXPECT_EQ(forma->ClientWidth(), 800);
    EXPECT_EQ(forma->Widget()->size(), QSize(800, 600));
    // Only the height changes; the 800 from the call before stays.
    forma->CambiarAltura(300);
    EXPECT_EQ(forma->Widget()->size(), QSize(800, 300));
    forma->CambiarTamano(-5, -1); // a host's nonsense gives an empty area, not a broken one
    EXPECT_EQ(forma->Widget()->size(), QSize(0, 0));
}

// A narrow window keeps the company selector whole inside the tool bar, at
// its place; a wide one gives it back the description's width.
TEST_F(FormaMaestra, TheCompanySelectorStaysWithinTheToolBarOfANarrowWindow)
{
    Crear();
    // Held in a host's window, as the host shows it: wider than the screen too.
    QWidget anfitrion;
    forma->Widget()->setParent(&anfitrion);
    forma->Widget()->move(0, 0);
    forma->Widget()->show();
    anfitrion.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&anfitrion));
    QWidget* selector = forma->cmbEmpresa()->Widget();
    QWidget* barra = selector->parentWidget();
    // Below 686 pixels it keeps the least width (its arrow and a few letters) and the bar cuts it.
    const struct {
        int ancho;
        int anchoSelector;
    } casos[] = {{800, 800 - 620 - 6}, {1016, 390}, {1280, 390}, {700, 700 - 620 - 6}, {640, 60}, {1016, 390}};
    // The selector starts at 620 and keeps 6 free at the right, with a width between 60 and 390:
    // 800 gives 174, 700 gives 74, 1016 would give 390 exactly and 640 would give 14, so it is
    // held at 60. The limit of 686 is 620 + 60 + 6. The last case shows that the width comes back
    // after the narrowest one.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ancho);
        forma->CambiarTamano(c.ancho, 600);
        // Lets pending resize and layout events run before the sizes are read.
        QCoreApplication::processEvents();
        EXPECT_EQ(barra->width(), c.ancho);
        EXPECT_EQ(selector->x(), 620);
        EXPECT_EQ(selector->width(), c.anchoSelector);
        if (c.ancho >= 686) {
            // QRect's right() is the last column inside the rectangle, hence the bar's width less
            // one.
            EXPECT_LE(selector->geometry().right(), barra->width() - 1);
        }
        EXPECT_EQ(forma->cmbEmpresa()->Width(), c.anchoSelector);
    }
    forma->Widget()->hide();
    // A QWidget deletes its children, so the form's window has to leave the local host before that
    // goes out of scope; the form still needs it until TearDown.
    forma->Widget()->setParent(nullptr);
}

TEST_F(FormaMaestra, AWindowIsNeverSizedBeyondWhatTheScreenHolds)
{
    Crear();
    forma->Show();
    QWidget* ventana = forma->Widget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana));
    // The available area leaves out what the desktop reserves, such as a task bar.
    const QSize pantalla = ventana->screen()->availableGeometry().size();
    const struct {
        int ancho, alto;
    } casos[] = {{16777215, 600}, {100000, 100000}, {600, 16777215}, {2147483647, 2147483647}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ancho);
        forma->CambiarTamano(c.ancho, c.alto);
        ventana->repaint();
        QCoreApplication::processEvents();
        EXPECT_LE(ventana->width(), pantalla.width());
        EXPECT_LE(ventana->height(), pantalla.height());
        // The form reports the size the window really got, not the one asked for.
        EXPECT_EQ(forma->Width(), ventana->width());
        // The height alone goes through another method, so its limit is checked separately.
        forma->CambiarAltura(c.alto);
        ventana->repaint();
        EXPECT_LE(ventana->height(), pantalla.height());
    }
    // Within the screen the size is taken as given.
    forma->CambiarTamano(pantalla.width() - 10, pantalla.height() - 20);
    EXPECT_EQ(ventana->size(), pantalla - QSize(10, 20));
}

TEST_F(FormaMaestra, TheBaseComponentsExistByNameAndTheDescriptionBindsTheDerivedHandlers)
{
    Crear();
    EXPECT_NE(forma->DBGFrm(), nullptr);
    EXPECT_NE(forma->ZNvgdrFrm(), nullptr);
    EXPECT_NE(forma->ScBFrm(), nullptr);
    EXPECT_NE(forma->DBQbe1(), nullptr);
    ASSERT_NE(forma->NotasZelmor(), nullptr);
    // The notes component must have received the user code from the login.
    EXPECT_EQ(forma->NotasZelmor()->Usuario(), zserver::kDemoUserCode);
    EXPECT_NE(forma->spbReporte(), nullptr);
    EXPECT_NE(forma->spbPreview(), nullptr);
    EXPECT_EQ(forma->Imprimir1()->Caption(), QStringLiteral("&Imprimir"));
    EXPECT_EQ(forma->Imprimir3()->Caption(), QStringLiteral("Vista &Previa"));
    EXPECT_EQ(forma->PrepararPgina1()->Caption(), QStringLiteral("&Preparar Página"));
    QChar key = u'a';
    // The key is raised through the form's event. It comes back as a capital only if the derived
    // handler was bound, since the change to upper case is made there.
    forma->OnKeyPress(forma, key);
    EXPECT_EQ(key, u'A');
    const QMetaObject& mo = TfrmFormaMaestro::staticMetaObject;
    // indexOfMethod compares normalized signatures, so these are written without blanks; it gives
    // -1 for a method that is not invokable or has other parameters.
    for (const char* signature : {"FormCreate(TObject*)", "cmbEmpresaChange(TObject*)",
                                  "dtsFrmDataChange(TObject*,TField*)", "FormKeyPress(TObject*,QChar&)"})
        EXPECT_GE(mo.indexOfMethod(signature), 0) << signature;
}

} // namespace

#include "FormaMaestroTest.moc"
