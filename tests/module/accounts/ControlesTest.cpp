// The detail panel of the main form driven through its real controls: the
// states that follow the current account, the six controls that write at
// once, the entity combo's hint, the keyboard and the report commands.
#include "FormaFixture.h"

#include "Printers.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QTableView>

using namespace ztest;

namespace {

// Drives the form through real widgets: SetUp creates and shows it, a test moves to a known
// account with IrA or IrALaPrimera, then acts by click, key event or field write. The outcome is
// read on both sides, from the state of the controls and from the field through Valor or
// Cuentas(). Many tests run a table of cases in order on the same form, so a case may start from
// what the one before left. Pending edits are mostly dropped with Cancel, and a few checks go to
// the table itself through db.
class Controles : public FormaCuentas {
protected:
    void SetUp() override
    {
        FormaCuentas::SetUp();
        Crear(QStringLiteral("1"));
        Mostrar();
    }
    TFrmNmVemdo* F() const { return FrmNmVemdo; }

    // Chooses the next item of a combo with the keyboard.
    static void Siguiente(TWinControl* c)
    {
        c->SetFocus();
        // One Down on a closed combo moves its choice by one item, so repeated calls walk down the
        // list: MAN_CEOP goes from "N" to "G" and then to "E". The key goes to the inner widget
        // that holds the focus, hence SetFocus first.
        QTest::keyClick(c->FocusWidget(), Qt::Key_Down);
    }
    static void Escribir(const QString& texto)
    {
        // The focus widget is asked again for each character, so the text follows the focus if a
        // key moves it. Qt's key codes for letters are those of the capitals, while the event's
        // text keeps the case as typed: "a" goes out as key A with the text "a", and any
        // upper-casing seen later is the form's own work. An empty text sends nothing.
        for (QChar ch : texto)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(ch.toUpper().unicode()),
                                QString(ch), Qt::NoModifier);
    }
};

} // namespace

TEST_F(Controles, TheRecordsThirdPartyTypeChoosesTheNotebookPage)
{
    // 237045 stands first and last on purpose: the last pass shows that the number field is
    // enabled again after accounts that disabled it.
    const struct {
        const char* cuenta;
        int pagina;
        bool nit;
    } casos[] = {
        {"237045", 0, true},  // "O"
        {"237005", 1, false}, // "N"
        {"237030", 3, false}, // "M"
        {"510506", 2, false}, // "E"
        {"261005", 2, false}, // none
        {"237045", 0, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cuenta);
        IrA(QString::fromLatin1(c.cuenta));
        EXPECT_EQ(F()->NTercero->PageIndex(), c.pagina);
        EXPECT_EQ(F()->DBENIT_TERC->Enabled(), c.nit);
        EXPECT_EQ(F()->DBENIT_TERC->Color(), c.nit ? clWindow : clInactiveBorder);
    }
}

TEST_F(Controles, AWrittenTypeIsComparedWholeAndWithCase)
{
    // The field can only be written in edit state. Nothing is posted, so the page has to follow
    // the field's change and not a move to another record.
    IrA(QStringLiteral("510506"));
    Cuentas()->Edit();
    // Page 2 is the fallback: "E", an empty type, the lower-case "o" and the unknown "A" all lead
    // there. "O" comes back after "A" to show that the number field, enabled on page 0 alone,
    // recovers.
    const struct {
        const char* tipo;
        int pagina;
    } casos[] = {{"O", 0}, {"o", 2}, {"N", 1}, {"M", 3}, {"", 2}, {"A", 2}, {"O", 0}, {"E", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        Cuentas()->FieldByName("TIP_TERC")->SetAsString(QString::fromLatin1(c.tipo));
        EXPECT_EQ(F()->NTercero->PageIndex(), c.pagina);
        EXPECT_EQ(F()->DBENIT_TERC->Enabled(), c.pagina == 0);
    }
}

TEST_F(Controles, ThirdPartiesAndCostCentreOfTheRecordSetTheTypeComboAndTheCostCentreNotebook)
{
    // The account with both settings comes first, so the second half shows the controls being
    // switched off and not merely a starting state.
    IrA(QStringLiteral("510506")); // third parties and cost centre
    EXPECT_TRUE(F()->DBCBTIP_TERC->Enabled());
    EXPECT_EQ(F()->DBCBTIP_TERC->Color(), clWindow);
    EXPECT_TRUE(F()->NbkCCost->Visible());
    IrA(QStringLiteral("261005")); // neither
    EXPECT_FALSE(F()->DBCBTIP_TERC->Enabled());
    EXPECT_EQ(F()->DBCBTIP_TERC->Color(), clInactiveBorder);
    EXPECT_FALSE(F()->NbkCCost->Visible());
}

// Six controls write as soon as the user changes them; the cost-centre
// group and the type combo wait for the focus to leave.
TEST_F(Controles, ImmediateWritesReachTheFieldBeforeTheFocusLeaves)
{
    const struct {
        const char* nombre;
        const char* campo;
        // Each action focuses its control before using it, because the loop checks Focused() while
        // the write is still fresh. Button(1) is the second radio button, which stands for "N".
        std::function<void(TFrmNmVemdo*)> accion;
        const char* valor;
        // False for the two controls that wait: after the action the field must still hold the
        // value it had before.
        bool enSeguida;
    } casos[] = {
        {"DBRGMAN_TERC", "MAN_TERC", [](TFrmNmVemdo* f) { f->DBRGMAN_TERC->SetFocus(); f->DBRGMAN_TERC->Button(1)->click(); }, "N", true},
        {"DBChkTipNomi", "TIP_NOMI", [](TFrmNmVemdo* f) { f->DBChkTipNomi->SetFocus(); qobject_cast<QCheckBox*>(f->DBChkTipNomi->Widget())->click(); }, "N", true},
        {"DBChkManArbo", "MAN_ARBO", [](TFrmNmVemdo* f) { f->DBChkManArbo->SetFocus(); qobject_cast<QCheckBox*>(f->DBChkManArbo->Widget())->click(); }, "N", true},
        {"DBCmbTipCuen", "TIP_CUEN", [](TFrmNmVemdo* f) { Siguiente(f->DBCmbTipCuen); }, "N", true},
        {"DBCmbManCeop", "MAN_CEOP", [](TFrmNmVemdo* f) { Siguiente(f->DBCmbManCeop); }, "E", true},
        {"DBCmbManUnes", "MAN_UNES", [](TFrmNmVemdo* f) { Siguiente(f->DBCmbManUnes); }, "E", true},
        {"DBRadGrpman_ccos", "MAN_CCOS", [](TFrmNmVemdo* f) { f->DBRadGrpman_ccos->SetFocus(); f->DBRadGrpman_ccos->Button(1)->click(); }, "N", false},
        {"DBCBTIP_TERC", "TIP_TERC", [](TFrmNmVemdo* f) { Siguiente(f->DBCBTIP_TERC); }, "M", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Going back to the first record, together with the Cancel at the end of the pass, gives
        // each case the same stored values. The expected letters of the combos depend on this,
        // being one item below what that record holds.
        IrALaPrimera();
        const QString antes = Valor(c.campo);
        auto* control = qobject_cast<TWinControl*>(F()->FindComponent(QString::fromLatin1(c.nombre)));
        ASSERT_TRUE(control);
        c.accion(F());
        // Holds for the waiting controls too: the record enters edit on the user's change, even
        // though the field is written later.
        EXPECT_EQ(Cuentas()->State(), dsEdit);
        EXPECT_TRUE(control->Focused());
        EXPECT_EQ(Valor(c.campo), c.enSeguida ? QString::fromLatin1(c.valor) : antes);
        // This is the focus loss that makes the waiting controls write. For the others it shows
        // that leaving does not alter the value already stored.
        F()->DBECod_Clav->SetFocus();
        EXPECT_EQ(Valor(c.campo), QString::fromLatin1(c.valor));
        Cuentas()->Cancel();
    }
}

TEST_F(Controles, NoForThirdPartiesDisablesTheTypeComboAtOnce)
{
    // An employee account, and one of type "O" whose page and number show.
    const struct {
        // For 250505 the page is 2 before and after, so it tests the combo and the cleared fields;
        // 237045 also shows the page going from 0 to 2 and back.
        const char* cuenta;
        int pagina;
    } casos[] = {{"250505", 2}, {"237045", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cuenta);
        IrA(QString::fromLatin1(c.cuenta));
        ASSERT_TRUE(F()->DBCBTIP_TERC->Enabled());
        ASSERT_EQ(F()->NTercero->PageIndex(), c.pagina);
        F()->DBRGMAN_TERC->SetFocus();
        F()->DBRGMAN_TERC->Button(1)->click();
        EXPECT_TRUE(F()->DBRGMAN_TERC->Focused());
        EXPECT_EQ(Valor("MAN_TERC"), "N");
        // Writing "N" clears the type and the number as well, and the empty type is what leads to
        // page 2.
        EXPECT_TRUE(Cuentas()->FieldByName("TIP_TERC")->IsNull());
        EXPECT_TRUE(Cuentas()->FieldByName("NIT_TERC")->IsNull());
        EXPECT_FALSE(F()->DBCBTIP_TERC->Enabled());
        EXPECT_EQ(F()->DBCBTIP_TERC->Color(), clInactiveBorder);
        EXPECT_EQ(F()->NTercero->PageIndex(), 2);
        EXPECT_FALSE(F()->DBENIT_TERC->Enabled());
        // Cancel restores the field values without leaving the record, and the controls must
        // follow that too.
        Cuentas()->Cancel();
        EXPECT_TRUE(F()->DBCBTIP_TERC->Enabled());
        EXPECT_EQ(F()->NTercero->PageIndex(), c.pagina);
    }
}

TEST_F(Controles, YesForCostCentreShowsTheFixedCostCentreOnlyOnFocusLossOrPost)
{
    // The focus pass has to come first: it ends in Cancel, while the post pass stores "S" in the
    // table, after which the account would no longer start with the notebook hidden.
    for (bool alGuardar : {false, true}) {
        SCOPED_TRACE(alGuardar ? "post" : "focus");
        IrA(QStringLiteral("250505"));
        ASSERT_FALSE(F()->NbkCCost->Visible());
        F()->DBRadGrpman_ccos->SetFocus();
        F()->DBRadGrpman_ccos->Button(0)->click();
        EXPECT_FALSE(F()->NbkCCost->Visible());
        if (alGuardar)
            Cuentas()->Post();
        else
            F()->DBECod_Clav->SetFocus();
        EXPECT_TRUE(F()->NbkCCost->Visible());
        EXPECT_EQ(Valor("MAN_CCOS"), "S");
        // Only the focus pass still has an edit to drop; Post has already ended the other one.
        if (Cuentas()->State() == dsEdit)
            Cuentas()->Cancel();
    }
    // Reads the table and not the dataset, so it proves that the post pass reached the database.
    EXPECT_EQ(db->Scalar("SELECT MAN_CCOS FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CUEN = '250505'").toString(), "S");
}

TEST_F(Controles, GenericOperatingCentreOrBusinessUnitEnablesCodeNameAndLookupAtOnce)
{
    IrA(QStringLiteral("250505")); // MAN_CEOP "N", MAN_UNES "E"
    const QList<TControl*> centro = {F()->DBEdtCodCeop, F()->DBEdtNmbCeop, F()->ZpfCodCeop};
    const QList<TControl*> unidad = {F()->DBEdtCodUnes, F()->DBEdtNmbUnes, F()->ZpfCodUnes};
    // Counts the enabled controls of a group, from 0 to 3. Comparing with 0 or 3 therefore means
    // none or all, and a group enabled in part fails either way.
    auto habilitados = [](const QList<TControl*>& controles) {
        int n = 0;
        for (TControl* c : controles)
            n += c->Enabled();
        return n;
    };
    EXPECT_EQ(habilitados(centro), 0);
    EXPECT_EQ(habilitados(unidad), 0);

    Siguiente(F()->DBCmbManCeop); // "G - Genérico"
    EXPECT_EQ(Valor("MAN_CEOP"), "G");
    EXPECT_EQ(habilitados(centro), 3);
    // The two groups are independent: "G" in MAN_CEOP must leave the business unit controls alone.
    EXPECT_EQ(habilitados(unidad), 0);
    Siguiente(F()->DBCmbManCeop); // "E - Empleado"
    EXPECT_EQ(Valor("MAN_CEOP"), "E");
    EXPECT_EQ(habilitados(centro), 0);

    F()->DBCmbManUnes->SetFocus(); // from "E - Empleado" up to "G - Genérico"
    QTest::keyClick(F()->DBCmbManUnes->FocusWidget(), Qt::Key_Up);
    EXPECT_EQ(Valor("MAN_UNES"), "G");
    EXPECT_EQ(habilitados(unidad), 3);
    // Cancel takes MAN_UNES from "G" back to "E", so its group must drop from 3 to 0 with no key
    // pressed.
    Cuentas()->Cancel();
    EXPECT_EQ(habilitados(centro), 0);
    EXPECT_EQ(habilitados(unidad), 0);
}

TEST_F(Controles, WhileTheFormIsHiddenTheOperatingCentreControlsStayAsTheyWere)
{
    IrA(QStringLiteral("250505"));
    ASSERT_FALSE(F()->DBEdtCodCeop->Enabled());
    F()->Hide();
    // On a visible form "G" would enable the group, so a control that stays disabled here shows
    // that the hidden form skips the update.
    IrALaPrimera(); // MAN_CEOP "G"
    EXPECT_FALSE(F()->DBEdtCodCeop->Enabled());
    // Called directly, the method must hold back as well while the form is hidden.
    F()->SetCodlCeopUnes();
    EXPECT_FALSE(F()->ZpfCodCeop->Enabled());
    Mostrar();
    // The same call now takes effect. The test makes it itself, so it does not claim that showing
    // the form is enough to refresh these controls.
    F()->SetCodlCeopUnes();
    EXPECT_TRUE(F()->ZpfCodCeop->Enabled());
}

TEST_F(Controles, TheEntityComboShowsItsHintAndColourByKind)
{
    IrA(QStringLiteral("237005"));
    Cuentas()->Edit();
    // The order matters for 99 and 0, which match no entity and keep the hint and colour of the
    // row before: those of 16 for the first, those of 17 for the second.
    const struct {
        int nit;
        TColor color;
        const char* hint;
    } casos[] = {
        {11, clInfoBk, "11 - Cuotas Partes Pensionales"},
        {1, clWindow, "1 - Entidad Promotora de Salud (EPS)"},
        {17, clInfoBk, "17 - Aportes Patronales Voluntarios 1"},
        {18, clInfoBk, "18 - Aportes Patronales Voluntarios 2"},
        {16, clWindow, "16 - Sindicato (SIN)"},
        // No entity of that code: the combo keeps what the last one gave it.
        {99, clWindow, "16 - Sindicato (SIN)"},
        {17, clInfoBk, "17 - Aportes Patronales Voluntarios 1"},
        {0, clInfoBk, "17 - Aportes Patronales Voluntarios 1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nit);
        Cuentas()->FieldByName("NIT_TERC")->SetAsInteger(c.nit);
        // Entities 1 to 23 sit at zero-based positions, so 17 gives index 16, while 99 and 0 give
        // -1.
        EXPECT_EQ(F()->CBNIT_TERC->ItemIndex(), c.nit >= 1 && c.nit <= 23 ? c.nit - 1 : -1);
        EXPECT_EQ(F()->CBNIT_TERC->Color(), c.color);
        EXPECT_EQ(F()->CBNIT_TERC->Hint(), QString::fromUtf8(c.hint));
    }
}

TEST_F(Controles, ChoosingAnEntityByKeyboardSetsTheHintAtOnce)
{
    IrA(QStringLiteral("237020")); // entity 11
    ASSERT_EQ(F()->NTercero->PageIndex(), 1);
    EXPECT_EQ(F()->CBNIT_TERC->Hint(), "11 - Cuotas Partes Pensionales");
    // From entity 11 at index 10 one Down reaches index 11, entity 12. The checks follow with the
    // focus still in the combo, so the hint cannot depend on leaving it.
    Siguiente(F()->CBNIT_TERC);
    EXPECT_EQ(F()->CBNIT_TERC->ItemIndex(), 11);
    EXPECT_EQ(F()->CBNIT_TERC->Color(), clWindow);
    EXPECT_EQ(F()->CBNIT_TERC->Hint(), QString::fromUtf8("12 - Pensión Voluntaria 1 (PV1)"));
}

TEST_F(Controles, TheUnboundEntityListOnlyPutsTheRecordsIntoEditOrInsert)
{
    IrA(QStringLiteral("237005"));
    const QString nombre = Valor("NOM_CUEN");
    // Choosing here starts an edit but writes nothing: NIT_TERC still reads "1" after two choices.
    // The second choice finds the record already in edit and must leave that state as it is.
    Siguiente(F()->CBNIT_TERCo);
    EXPECT_EQ(Cuentas()->State(), dsEdit);
    Siguiente(F()->CBNIT_TERCo);
    EXPECT_EQ(Cuentas()->State(), dsEdit);
    EXPECT_EQ(Valor("NOM_CUEN"), nombre);
    EXPECT_EQ(Valor("NIT_TERC"), "1");
    Cuentas()->Cancel();

    // A company without accounts gets a new one.
    db->Exec("DELETE FROM NM_VEMDO WHERE COD_EMPR = 2");
    // Comes after the DELETE, so that company 2 is read without accounts.
    Escoger(2);
    ASSERT_TRUE(Cuentas()->IsEmpty());
    // With no record to edit, the handler has to insert one. It is called directly, with the combo
    // as its sender.
    F()->CBNIT_TERCoClick(F()->CBNIT_TERCo);
    EXPECT_EQ(Cuentas()->State(), dsInsert);
    // With the defaults of a new account.
    EXPECT_EQ(Valor("COD_EMPR"), "2");
    EXPECT_EQ(Valor("ACT_ESTA"), "A");
    EXPECT_EQ(Valor("TIP_CUEN"), "N");
    Cuentas()->Cancel();
}

TEST_F(Controles, PickListEntriesAreStoredAsTheirFirstCharacter)
{
    IrALaPrimera();
    QAbstractItemModel* modelo = F()->DBGFrm()->Model();
    // The observation column is locked until the record's rule opens it.
    F()->DBGFrm()->Columns()->Column(kColumnaObsAcum)->SetReadOnly(false);
    const struct {
        int columna;
        const char* entrada;
        const char* campo;
        const char* guardado;
    } casos[] = {
        {kColumnaTipCuen, "N-Ninguno (N)", "TIP_CUEN", "N"}, {kColumnaTipCuen, "C-CXC (C)", "TIP_CUEN", "C"},
        {kColumnaTipNomi, "N-No", "TIP_NOMI", "N"},          {kColumnaManArbo, "S-Si", "MAN_ARBO", "S"},
        {kColumnaObsAcum, "No", "OBS_ACUM", "N"},            {kColumnaObsAcum, "Sí", "OBS_ACUM", "S"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        // The entry must be in the column's list exactly once and letter for letter, so the case
        // uses a text the user can really pick.
        ASSERT_EQ(F()->DBGFrm()->Columns()->Column(c.columna)->PickList().count(QString::fromUtf8(c.entrada)), 1);
        // RecNo counts from 1 and the model's rows from 0, so the first record is row 0.
        const QModelIndex celda = modelo->index(Cuentas()->RecNo() - 1, c.columna);
        // setData with EditRole is how a Qt cell editor hands over its text, so this takes the
        // path of a pick without opening the list.
        EXPECT_TRUE(modelo->setData(celda, QString::fromUtf8(c.entrada), Qt::EditRole));
        EXPECT_EQ(Valor(c.campo), QString::fromLatin1(c.guardado));
    }
    Cuentas()->Cancel();
}

TEST_F(Controles, KeysAreUpperCasedAndEnterMovesToTheNextControl)
{
    Escoger(3); // code and name writable
    IrA(QStringLiteral("237045"));
    F()->DBEcod_cuen->SetFocus();
    // With the old code selected, the first character typed replaces it.
    F()->DBEcod_cuen->SelectAll();
    Escribir(QString::fromUtf8("ab9ñé"));
    // Only the plain letters are raised: "ab9ñé" becomes "AB9ñé", with the accented ones left as
    // typed.
    EXPECT_EQ(F()->DBEcod_cuen->Text(), QString::fromUtf8("AB9ñé"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The name has no tab stop: the first sub-account follows.
    EXPECT_TRUE(F()->DBESub_Cuen1->Focused());
    // Enter moved the focus, and with that the typed text reached the field.
    EXPECT_EQ(Valor("COD_CUEN"), QString::fromUtf8("AB9ñé"));
    Cuentas()->Cancel();

    // In the grid Enter selects the next column, from the last one the first.
    TZelmorDBgrid* grid = F()->DBGFrm();
    grid->SetFocus();
    grid->SetSelectedIndex(3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->SelectedIndex(), 4);
    EXPECT_TRUE(grid->Focused());
    // Column 23 is the last one, so Enter wraps round to 0, whereas from 3 it goes to 4.
    grid->SetSelectedIndex(23);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(grid->SelectedIndex(), 0);
}

TEST_F(Controles, EnterAfterTypingInAGridCellMovesOneColumnAndPassesHiddenOnes)
{
    Escoger(3); // hides the columns 15 to 17
    IrA(QStringLiteral("237045"));
    TZelmorDBgrid* grid = F()->DBGFrm();
    QTableView* vista = grid->View();
    grid->SetFocus();
    // Typing must not change the step: from 4 Enter leads to 5 both with "N" typed and without.
    // With 15 to 17 hidden, the column after 14 is 18, while 13 still goes to 14.
    const struct {
        int desde;
        const char* texto; // typed into the cell first; empty: Enter alone
        int hasta;
    } casos[] = {{4, "N", 5}, {4, "", 5}, {1, "7", 2}, {13, "", 14}, {14, "", 18}, {14, "S", 18}, {22, "", 23}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desde);
        grid->SetSelectedIndex(c.desde);
        Escribir(QString::fromLatin1(c.texto));
        // Typing may have moved the focus into a cell editor, so Enter goes to whatever holds it
        // now.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Lets queued events run before the position is read, so that a late second move would
        // show.
        QApplication::processEvents();
        EXPECT_EQ(grid->SelectedIndex(), c.hasta);
        // The view shows the same cell as current, on a column that shows.
        EXPECT_EQ(vista->currentIndex().column(), c.hasta);
        EXPECT_FALSE(vista->isColumnHidden(vista->currentIndex().column()));
        Cuentas()->Cancel();
    }
}

TEST_F(Controles, PageSetUpOpensThePrinterSetUpAndNothingElse)
{
    for (bool respuesta : {true, false}) {
        int vistas = 0;
        // Stands in for the printer dialog: it counts its calls and gives the user's answer,
        // accepted in one pass and cancelled in the other. Neither answer may bring up a message.
        PrinterSetupRunner anterior = SetPrinterSetupRunner([&](QPrinter*) {
            ++vistas;
            return respuesta;
        });
        Messages mensajes;
        F()->PrepararPgina1()->Click();
        // Put back within the pass, because the lambda refers to vistas and respuesta, which end
        // with it.
        SetPrinterSetupRunner(anterior);
        EXPECT_EQ(vistas, 1);
        EXPECT_EQ(mensajes.Count(), 0);
    }
    // Without the report form there is nothing to set up: it says so.
    FreeAndNil(RptNmVemdo);
    Messages mensajes;
    // The click runs inside Guard, and its outcome is read as a message to the user rather than
    // caught as an exception.
    Application()->Guard([this] { F()->PrepararPgina1()->Click(); });
    EXPECT_EQ(mensajes.Texts(), QStringList{QString::fromUtf8("La configuración de la impresora no está disponible.")});
}

TEST_F(Controles, AnImmediateWriteThatTheFieldRefusesShowsTheMessageAndKeepsTheValue)
{
    IrA(QStringLiteral("250505"));
    TField* terceros = Cuentas()->FieldByName("MAN_TERC");
    // Refuses "N" alone, by throwing while the field is being set, which is how a business rule
    // would stop the write.
    terceros->OnValidate = [](TField* f) {
        if (f->AsString() == QLatin1String("N"))
            throw Exception(QStringLiteral("No se puede quitar el manejo de terceros."));
    };
    Messages mensajes;
    F()->DBRGMAN_TERC->SetFocus();
    F()->DBRGMAN_TERC->Button(1)->click();
    // The click has already made its attempt, so the rule can go before the checks and does not
    // outlast the test.
    terceros->OnValidate = nullptr;
    EXPECT_EQ(mensajes.Texts(), QStringList{"No se puede quitar el manejo de terceros."});
    EXPECT_EQ(Valor("MAN_TERC"), "S");
    // The edit began before the field refused, so the record stays in edit with the old "S", and
    // the user can go on or cancel.
    EXPECT_EQ(Cuentas()->State(), dsEdit);
    EXPECT_TRUE(F()->DBRGMAN_TERC->Focused());
    // A refused "N" must not have its side effects either: the type combo stays enabled.
    EXPECT_TRUE(F()->DBCBTIP_TERC->Enabled());
    Cuentas()->Cancel();
}
