// The main form's creation and its company change, over the real application
// server on a fresh demo database.
#include "FormaFixture.h"

using namespace ztest;

namespace {

// These names serve both as grid column names and as entries of the query by example's exclusion
// list.
const QStringList kOpcionales = {QStringLiteral("TIP_NOMI"), QStringLiteral("MAN_ARBO"), QStringLiteral("TIP_CUEN")};

// A negative index means the grid has no such column, which counts as not visible.
bool ColumnaVisible(const QString& campo)
{
    const int i = DtmGnLibre->NumeroColumna(FrmNmVemdo->DBGFrm(), campo);
    return i >= 0 && FrmNmVemdo->DBGFrm()->Columns()->Column(i)->Visible();
}

// What the company's payroll parameters show: the three optional columns,
// the six controls, and whether the fields are in the query by example.
struct Opcionales {
    // Totals instead of flags, so a half-done change shows up: 2 columns or 5 controls match
    // neither the shown state (3, 6, 0) nor the hidden one (0, 0, 3).
    int columnas = 0;
    int controles = 0;
    int excluidos = 0;
};

// Reads the state from the live grid, controls and exclusion list at each call, so it must be
// called again after every company change.
Opcionales Contar()
{
    Opcionales o;
    for (const QString& campo : kOpcionales) {
        o.columnas += ColumnaVisible(campo);
        o.excluidos += (BotonQbe()->CamposExcluidos()->IndexOf(campo) >= 0);
    }
    const TFrmNmVemdo* f = FrmNmVemdo;
    // The casts give the list a single element type; controls of different classes could not be
    // deduced as one list otherwise.
    for (const TControl* c : {static_cast<const TControl*>(f->LblTipCuen), static_cast<const TControl*>(f->DBCmbTipCuen),
                              static_cast<const TControl*>(f->DBChkTipNomi), static_cast<const TControl*>(f->DBChkManArbo),
                              static_cast<const TControl*>(f->GbManCeop), static_cast<const TControl*>(f->GbManUnes)})
        o.controles += c->Visible();
    return o;
}

} // namespace

TEST_F(FormaCuentas, CreationSetsTheContextLocksTheObservationColumnAndOpensTheCompany)
{
    // Declared before Crear so that messages raised during the form's creation are collected too.
    Messages mensajes;
    Crear(QStringLiteral("2"));
    EXPECT_EQ(mensajes.Count(), 0) << mensajes.Texts().join(u'\n').toStdString();

    EXPECT_EQ(FrmNmVemdo->CodProg(), "ZNmVemdo");
    EXPECT_EQ(gStCampoLlave, "cod_cuen");
    EXPECT_EQ(gByParametro, 3);
    // The user code is the one the server answered to the login.
    EXPECT_EQ(FrmNmVemdo->CodiUsua(), "DEMO");
    // Changes the global after the form exists to show that CodiUsua reads it at each call and
    // keeps no copy. It is put back because the check of the notes' user follows.
    gStCodiUsua = QStringLiteral("OTRO");
    EXPECT_EQ(FrmNmVemdo->CodiUsua(), "OTRO");
    gStCodiUsua = QStringLiteral("DEMO");
    EXPECT_EQ(FrmNmVemdo->ZNotas1->Usuario(), "DEMO");

    EXPECT_EQ(FrmNmVemdo->dtsFrm()->DataSet(), Cuentas());
    EXPECT_FALSE(FrmNmVemdo->DBChkObsAcum->Enabled());
    EXPECT_FALSE(FrmNmVemdo->LblObsAcum->Enabled());
    // The kColumna constants are positions in the grid, so the field name is checked along with
    // each one; moving a column without its constant fails here.
    TColumn* observaciones = FrmNmVemdo->DBGFrm()->Columns()->Column(kColumnaObsAcum);
    EXPECT_EQ(observaciones->FieldName(), "OBS_ACUM");
    EXPECT_EQ(FrmNmVemdo->DBGFrm()->Columns()->Column(kColumnaTipNomi)->FieldName(), "TIP_NOMI");
    EXPECT_EQ(FrmNmVemdo->DBGFrm()->Columns()->Column(kColumnaManArbo)->FieldName(), "MAN_ARBO");
    EXPECT_EQ(FrmNmVemdo->DBGFrm()->Columns()->Column(kColumnaTipCuen)->FieldName(), "TIP_CUEN");
    EXPECT_TRUE(observaciones->ReadOnly());
    // All three colour bytes are E9, a light grey.
    EXPECT_EQ(observaciones->Color(), TColor(0x00E9E9E9));

    // The first company change ran for the working-context company.
    EXPECT_EQ(Application()->Tag(), 2);
    // Asserted because the record count below means nothing on a closed dataset.
    ASSERT_TRUE(Cuentas()->Active());
    EXPECT_EQ(Cuentas()->RecordCount(), db->Count("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = 2"));
    EXPECT_TRUE(DtmNmVemdo->QryGnCcost->Active());
    EXPECT_EQ(DtmNmVemdo->QryGnCcost->ParamByName("P_COD_EMPR")->AsInteger(), 2);
    // The accounting accounts only receive the company as their parameter; unlike the cost centres
    // they are not opened by the change.
    EXPECT_FALSE(DtmNmVemdo->QryCnCuentas->Active());
    EXPECT_EQ(DtmNmVemdo->QryCnCuentas->ParamByName("P_COD_EMPR")->AsInteger(), 2);
    EXPECT_TRUE(FrmNmVemdo->ZPFldConta->Enabled());
}

TEST_F(FormaCuentas, TheObservationControlsAreLockedBeforeAnyAccountIsRead)
{
    // The first company change stops at the payroll parameters: no account
    // is read, so what shows is the creation's own state.
    peticiones->antesDeAbrir = [](const QString& proveedor, const QString&) {
        // Raising from the hook makes just this provider's open fail. Other providers pass, so the
        // form is still created.
        if (proveedor == QLatin1String("DtsPNmParic"))
            throw EDatabaseError(QStringLiteral("NM_PARIC no responde"));
    };
    Messages mensajes;
    Crear(QStringLiteral("1"));
    // The hook must be removed before the company is chosen again below, or that change would fail
    // in the same way.
    peticiones->antesDeAbrir = nullptr;
    EXPECT_EQ(mensajes.Texts(), QStringList{QStringLiteral("NM_PARIC no responde")});
    // Proves the order within the company change: the payroll parameters are read before the
    // accounts are opened, so their failure leaves the accounts closed.
    ASSERT_FALSE(Cuentas()->Active());
    EXPECT_FALSE(FrmNmVemdo->DBChkObsAcum->Enabled());
    EXPECT_FALSE(FrmNmVemdo->LblObsAcum->Enabled());
    TColumn* observaciones = FrmNmVemdo->DBGFrm()->Columns()->Column(kColumnaObsAcum);
    EXPECT_TRUE(observaciones->ReadOnly());
    EXPECT_EQ(observaciones->Color(), TColor(0x00E9E9E9));

    // Chosen again, the company's records open; an employee account with a
    // cost centre opens them.
    Escoger(1);
    // The earlier failure must not block a second attempt at the same company.
    ASSERT_TRUE(Cuentas()->Active());
    IrALaPrimera();
    EXPECT_TRUE(FrmNmVemdo->DBChkObsAcum->Enabled());
    EXPECT_FALSE(observaciones->ReadOnly());
}

TEST_F(FormaCuentas, PayrollParametersShowTheOptionalFieldsOnlyWhenAllThreeFlagsAreS)
{
    // Starting at a company without parameters means the first steps check the hidden state from
    // the start, before anything has been shown.
    Crear(QStringLiteral("2"));
    // 2 has no parameters, 3 only two of the three flags, 1 all three.
    const struct {
        int empresa;
        bool mostrados;
    } pasos[] = {{2, false}, {3, false}, {1, true}, {3, false}, {1, true}, {1, true}};
    // The order of the steps matters as much as the companies. Going 3, 1, 3 covers showing and
    // hiding again, and the final 1, 1 repeats a choice, which must leave the state as it was. For
    // company 3 two flags out of three give 0 columns, 0 controls and 3 exclusions, the same as no
    // parameters at all.
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.empresa);
        Escoger(paso.empresa);
        const Opcionales o = Contar();
        EXPECT_EQ(o.columnas, paso.mostrados ? 3 : 0);
        EXPECT_EQ(o.controles, paso.mostrados ? 6 : 0);
        // Each field left out exactly once while hidden, never while shown.
        EXPECT_EQ(o.excluidos, paso.mostrados ? 0 : 3);
        EXPECT_EQ(DtmNmVemdo->QryNmParic->ParamByName("pcodempr")->AsInteger(), paso.empresa);
        EXPECT_EQ(Application()->Tag(), paso.empresa);
    }
}

TEST_F(FormaCuentas, AccountListCompaniesMakeCodeAndNameLookupOnly)
{
    Crear(QStringLiteral("1"));
    // 1 takes its accounts from VI_CFLUJ, 3 does not, 2 has no parameters.
    const struct {
        int empresa;
        bool soloConsulta;
    } pasos[] = {{1, true}, {3, false}, {1, true}, {2, false}};
    // Locked and unlocked companies alternate, so each state is also reached from the other and a
    // lock that is never lifted would be noticed.
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.empresa);
        Escoger(paso.empresa);
        EXPECT_EQ(FrmNmVemdo->DBEcod_cuen->ReadOnly(), paso.soloConsulta);
        EXPECT_EQ(FrmNmVemdo->DBEnom_cuen->ReadOnly(), paso.soloConsulta);
        // The lookup button appears exactly when typing is blocked.
        EXPECT_EQ(FrmNmVemdo->ZPField3->Visible(), paso.soloConsulta);
        // Read-only edits look it, and the grid's code and name columns take
        // no typing either: the lookup is the only way in.
        const TColor color = paso.soloConsulta ? clBtnFace : clWindow;
        EXPECT_EQ(FrmNmVemdo->DBEcod_cuen->Color(), color);
        EXPECT_EQ(FrmNmVemdo->DBEnom_cuen->Color(), color);
        TZelmorDBgrid* grid = FrmNmVemdo->DBGFrm();
        QAbstractItemModel* modelo = grid->Model();
        // The cell checks below use row 0, which only exists if the company has at least one
        // account.
        ASSERT_GT(modelo->rowCount(), 0);
        for (const char* campo : {"COD_CUEN", "NOM_CUEN"}) {
            SCOPED_TRACE(campo);
            const int columna = DtmGnLibre->NumeroColumna(grid, QString::fromLatin1(campo));
            TColumn* c = grid->Columns()->Column(columna);
            EXPECT_EQ(c->ReadOnly(), paso.soloConsulta);
            // Asks the model as well as the column, because the model's flags are what decide
            // whether a view opens an editor.
            EXPECT_EQ(modelo->flags(modelo->index(0, columna)).testFlag(Qt::ItemIsEditable), !paso.soloConsulta);
            // Writing must fail only while locked; for an unlocked company either result is
            // accepted, since the condition is then false. The write is attempted in both cases,
            // so it can leave the record in edit state with an "X" in it.
            EXPECT_FALSE(modelo->setData(modelo->index(0, columna), QStringLiteral("X")) && paso.soloConsulta);
            // Unlocked, the column shows the grid's own row colours again.
            EXPECT_EQ(c->IsColorAssigned(), paso.soloConsulta);
            if (paso.soloConsulta) {
                EXPECT_EQ(c->Color(), clBtnFace);
            }
        }
        // Drops that trial edit. A company change saves a pending edit first, so without this the
        // next step would try to store the "X".
        if (Cuentas()->State() != dsBrowse)
            Cuentas()->Cancel();
    }
}

TEST_F(FormaCuentas, TheFirstShowingShowsTheOperatingCentreStateOfTheCurrentAccount)
{
    // The first company change and these scrolls run while the form is
    // hidden, when the operating-centre state is not set.
    Crear(QStringLiteral("1"));
    // Counts the enabled ones among the six controls of the operating centre and the business
    // unit: 0 means all off and 6 all on, while any other number is a mixed state.
    const auto habilitados = [] {
        int n = 0;
        for (TControl* c : std::initializer_list<TControl*>{FrmNmVemdo->DBEdtCodCeop, FrmNmVemdo->DBEdtNmbCeop,
                                                            FrmNmVemdo->ZpfCodCeop, FrmNmVemdo->DBEdtCodUnes,
                                                            FrmNmVemdo->DBEdtNmbUnes, FrmNmVemdo->ZpfCodUnes})
            n += c->Enabled() ? 1 : 0;
        return n;
    };
    IrA(QStringLiteral("250505")); // neither "G"
    // The current account is chosen before the form is shown, so the showing itself has to bring
    // the controls into line with it.
    Mostrar();
    EXPECT_EQ(habilitados(), 0);
    FrmNmVemdo->Hide();
    IrALaPrimera(); // both "G"
    // Still 0 although the account now has both values at "G": moving between records while the
    // form is hidden does not update the controls. Only the next showing does, which gives 6.
    EXPECT_EQ(habilitados(), 0);
    Mostrar();
    EXPECT_EQ(habilitados(), 6);
}

TEST_F(FormaCuentas, EachCompanyChangeRestoresTheAccountQueryAndShowsOnlyThatCompany)
{
    Crear(QStringLiteral("1"));
    // Starts with a company other than the one Crear opened and visits each company once, so every
    // pass is a real change.
    for (int empresa : {3, 1, 2}) {
        SCOPED_TRACE(empresa);
        // Plants a query that can return no rows. If the change did not put the account query
        // back, the record count would be 0 instead of the company's total.
        Cuentas()->SQL()->SetText(QStringLiteral("SELECT * FROM NM_VEMDO WHERE 1 = 0"));
        Escoger(empresa);
        EXPECT_EQ(Cuentas()->RecordCount(),
                  db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = %1").arg(empresa)));
        // The matching total alone could hide rows of another company, so each row's company is
        // checked too.
        for (Cuentas()->First(); !Cuentas()->Eof(); Cuentas()->Next())
            EXPECT_EQ(Cuentas()->FieldByName("COD_EMPR")->AsInteger(), empresa);
        EXPECT_EQ(DtmNmVemdo->QryGnCcost->ParamByName("P_COD_EMPR")->AsInteger(), empresa);
    }
}

TEST_F(FormaCuentas, TheServerIsAskedForBothSiblingProgramsInOneElementWithTheWorkingContext)
{
    Crear(QStringLiteral("3"));
    // Creating the form already makes one call, for its first company change. The size is asserted
    // before first() is used.
    ASSERT_EQ(programas->argumentos.size(), 1);
    const QVariantList& a = programas->argumentos.first();
    ASSERT_EQ(a.size(), 5);
    // The list has a single element: both program names, each in double quotes, joined by a comma
    // and a space inside one string.
    EXPECT_EQ(a[0].toList(), QVariantList{QStringLiteral("\"ZNmPilgo\", \"ZNmSarnu\"")});
    // User, password and company with "ADM" joined to it, separated by blanks. For company 3 the
    // last part is "3ADM", and after Escoger(1) it becomes "1ADM".
    EXPECT_EQ(a[1].toString(), QStringLiteral("DEMO ") + kClave + QStringLiteral(" 3ADM"));
    EXPECT_EQ(a[2].toString(), "ADM");
    EXPECT_EQ(a[3].toString(), "DEMO");
    // The fifth argument is passed as an invalid QVariant, not as an empty text.
    EXPECT_FALSE(a[4].isValid());

    Escoger(1);
    // One more company change adds exactly one more call.
    ASSERT_EQ(programas->argumentos.size(), 2);
    EXPECT_EQ(programas->argumentos[1][1].toString(), QStringLiteral("DEMO ") + kClave + QStringLiteral(" 1ADM"));
}

TEST_F(FormaCuentas, AnAnswerThatIsNoListStopsTheChangeBeforeTheCostCentresWithoutShowingThePassword)
{
    Crear(QStringLiteral("1"));
    // Text where a list is expected. It is set after Crear, so the first company change still got
    // the real answer.
    programas->respuesta = QVariant(QStringLiteral("no es una lista"));
    // Crear left the cost centres open. Closing them makes their state telling: if they are open
    // afterwards, the change went past the failed call.
    DtmNmVemdo->QryGnCcost->Close();
    Messages mensajes;
    Escoger(3);
    ASSERT_EQ(mensajes.Count(), 1);
    // The password is among the arguments of the failing call, so an error text that quoted them
    // would show it.
    EXPECT_FALSE(mensajes.Texts().first().contains(kClave));
    EXPECT_FALSE(DtmNmVemdo->QryGnCcost->Active());
    // The steps before the call did run.
    EXPECT_EQ(Application()->Tag(), 3);
    EXPECT_TRUE(Cuentas()->Active());
}

TEST_F(FormaCuentas, ASelectorWithoutACompanyStopsTheChangeWithAClearMessage)
{
    Crear(QStringLiteral("1"));
    Messages mensajes;
    TZsCmbCodigo* selector = FrmNmVemdo->cmbEmpresa();
    // No item selected. The handler is called directly, because Escoger needs a company that is in
    // the selector.
    selector->SetItemIndex(-1);
    Application()->Guard([&] { FrmNmVemdo->cmbEmpresaChange(selector); });
    ASSERT_EQ(mensajes.Count(), 1);
    EXPECT_TRUE(mensajes.Texts().first().contains("empresa")) << mensajes.Texts().first().toStdString();
    EXPECT_FALSE(DtmNmVemdo->QryNmParic->Active());
    // The change stopped before it recorded a new company, so the one from Crear is still current.
    EXPECT_EQ(Application()->Tag(), 1);
}

TEST_F(FormaCuentas, TheSchemeAndKeyLabelsLeadToTheProgramsTheServerNamed)
{
    Crear(QStringLiteral("1"));
    // The demo server knows both programs.
    EXPECT_EQ(FrmNmVemdo->ZInfoAyuda1->Programa(FrmNmVemdo->LblCodCont), "C:\\Zelmor\\Tolp\\nm\\ZNmPilgo.dll");
    EXPECT_EQ(FrmNmVemdo->ZInfoAyuda1->Programa(FrmNmVemdo->LblCodClave), "C:\\Zelmor\\Tolp\\nm\\ZNmSarnu.dll");

    // Each answer is a list whose first element is split at the comma: the first part goes to the
    // scheme label, the second to the key label. Surrounding quotes are removed and blanks inside
    // them kept, so "con blanco" arrives whole. A missing part leaves its label without a program:
    // "solo" gives "solo" and an empty text.
    const struct {
        QVariant respuesta;
        const char* contabilizacion;
        const char* clave;
    } casos[] = {
        {QVariantList{QStringLiteral("primero,segundo")}, "primero", "segundo"},
        {QVariantList{QStringLiteral("\"con blanco\",otro")}, "con blanco", "otro"},
        {QVariantList{QStringLiteral("solo")}, "solo", ""},
        {QVariantList{QString()}, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contabilizacion);
        // Replaced before Escoger, since it is the company change that makes the call and hands
        // the programs to the labels.
        programas->respuesta = c.respuesta;
        Messages mensajes;
        Escoger(3);
        // An answer with fewer programs than labels is accepted without a message.
        EXPECT_EQ(mensajes.Count(), 0);
        EXPECT_EQ(FrmNmVemdo->ZInfoAyuda1->Programa(FrmNmVemdo->LblCodCont), c.contabilizacion);
        EXPECT_EQ(FrmNmVemdo->ZInfoAyuda1->Programa(FrmNmVemdo->LblCodClave), c.clave);
        // The change went on to the cost centres.
        EXPECT_TRUE(DtmNmVemdo->QryGnCcost->Active());
    }
}

TEST_F(FormaCuentas, AnAccountingAccountsQueryThatCannotBePreparedOnlyDisablesItsLookup)
{
    Crear(QStringLiteral("1"));
    ASSERT_TRUE(FrmNmVemdo->ZPFldConta->Enabled());
    // Without its parameter the query cannot take the company.
    DtmNmVemdo->QryCnCuentas->Params()->Clear();
    // Closed so that finding them open at the end shows the change reached its last steps.
    DtmNmVemdo->QryGnCcost->Close();
    Messages mensajes;
    Escoger(3);
    // The failure stays silent; its only visible effect is the disabled lookup.
    EXPECT_EQ(mensajes.Count(), 0);
    EXPECT_FALSE(FrmNmVemdo->ZPFldConta->Enabled());
    // The later steps ran.
    EXPECT_FALSE(FrmNmVemdo->ZPField3->Visible());
    EXPECT_TRUE(DtmNmVemdo->QryGnCcost->Active());
}

TEST_F(FormaCuentas, ACompanyChangeSavesTheAccountBeingEditedFirst)
{
    Crear(QStringLiteral("1"));
    IrALaPrimera();
    const QString codigo = Valor("COD_CUEN");
    Cuentas()->Edit();
    // Left unposted on purpose, so that only the company change can save it.
    Cuentas()->FieldByName("NOM_CUEN")->SetAsString(QStringLiteral("NOMBRE CAMBIADO"));
    Escoger(3);
    EXPECT_EQ(Application()->Tag(), 3);
    // Asks the database and not the dataset, which by now holds company 3. The row must still
    // belong to company 1 under its old code.
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CUEN = '%1' "
                                       "AND NOM_CUEN = 'NOMBRE CAMBIADO'")
                            .arg(codigo)),
              1);
}

TEST_F(FormaCuentas, ARefusedSaveKeepsTheAccountAndItsCompany)
{
    Crear(QStringLiteral("1"));
    IrALaPrimera();
    // The key values are copied while the existing account is current; after Append the current
    // record is the new one, and they could no longer be read from it. The company is not in the
    // map and is set separately.
    QMap<QString, QVariant> clave;
    for (const char* campo : {"COD_CONT", "COD_CUEN", "SUB_CUE1", "SUB_CUE2", "SUB_CUE3", "SUB_CUE4", "SUB_CUE5"})
        clave[QString::fromLatin1(campo)] = Cuentas()->FieldByName(QString::fromLatin1(campo))->Value();
    // Taken before the insert and over all companies, so a row stored under any company would
    // change the total.
    const int antes = db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO"));
    // A second account with the key of an existing one.
    Cuentas()->Append();
    Cuentas()->FieldByName("COD_EMPR")->SetAsInteger(1);
    for (auto it = clave.cbegin(); it != clave.cend(); ++it)
        Cuentas()->FieldByName(it.key())->SetValue(it.value());
    // A name of its own tells the new record from the one whose key it copies, which the check
    // after the refused change relies on.
    Cuentas()->FieldByName("NOM_CUEN")->SetAsString(QStringLiteral("DUPLICADA"));

    Messages mensajes;
    // The change first tries to save the pending record, which the database refuses because its
    // key already exists. The user must then find everything as it was: one message, company 1
    // both in the tag and in the selector, and the new record still being inserted with its typed
    // name.
    Escoger(3);
    EXPECT_EQ(mensajes.Count(), 1);
    EXPECT_EQ(Application()->Tag(), 1);
    EXPECT_EQ(FrmNmVemdo->cmbEmpresa()->Codigo(), QStringLiteral("1"));
    EXPECT_EQ(Cuentas()->State(), dsInsert);
    EXPECT_EQ(Valor("NOM_CUEN"), QStringLiteral("DUPLICADA"));
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO")), antes);
}
