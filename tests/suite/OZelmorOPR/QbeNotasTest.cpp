// The query-by-example button and the notes button against the real
// application server: criteria travel as bound parameters, notes are kept by
// the server, and the database is checked through a second path.
#include "Application.h"
#include "Buttons.h"
#include "Lists.h"
#include "AccountsServerFixture.h"
#include "StdCtrls.h"
#include "QtPrinting.h"
#include "TestSupport.h"
#include "ZNotas.h"
#include "ZSDBQbe.h"

#include <gtest/gtest.h>

using namespace ztest;
using Op = TZSDBQbe::TOperador;

namespace {
const QString kPassword = QStringLiteral("contraseña de prueba 2");
// Equal to the name of the row that SetUp inserts; the quote is doubled in the SQL there and
// single here.
const QString kRaro = QStringLiteral("O'BRIEN; DELETE FROM NM_VEMDO --");

// A missing component is reported as a failure but still returned as null, so a caller that uses
// the result without a check would crash.
template <class T>
T* Find(TForm* form, const QString& name)
{
    T* c = qobject_cast<T*>(form->FindComponent(name));
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

void Press(TForm* form, const QString& name)
{
    if (auto* b = Find<TButton>(form, name))
        b->Click();
}

// Each test starts with the dataset open on company 1 and the button attached to it without
// criteria. Results are compared with counts that db makes by plain SQL, apart from the dataset's
// own route through the connection.
class Server : public AccountsServerFixture {
protected:
    void SetUp() override
    {
        // Has to come first: the server may be started only once the database of this parameter is
        // known to be available.
        ZTEST_REQUIRE_DATABASE(GetParam());
        StartServer(kPassword);
        // The test's own row: company 1, COD_CONT 2, account 77000001, nature D, and a time in the
        // middle of a day, which the date test depends on.
        db->Exec(QStringLiteral("INSERT INTO NM_VEMDO (COD_EMPR, COD_CONT, COD_CUEN, SUB_CUE1, SUB_CUE2, SUB_CUE3, SUB_CUE4, "
                                "SUB_CUE5, NOM_CUEN, NAT_CUEN, ACT_HORA) VALUES (1, 2, '77000001', '.', '.', '.', '.', '.', "
                                "'O''BRIEN; DELETE FROM NM_VEMDO --', 'D', '2031-03-05 10:20:30.000')"));
        ConnectAccounts(kPassword);
        // Opened before the button gets it, because criteria are checked against the dataset's
        // fields.
        ds->Open();
        qbe = new TZSDBQbe(owner);
        qbe->SetName(QStringLiteral("DBQbe1"));
        // Tag 1 fits a text that already has a WHERE: the criteria are joined to it with AND.
        qbe->SetTag(1);
        qbe->SetDataset(ds);
        // Counts the openings made by the button. The Open above came earlier and is not among
        // them, so a test starts from 0.
        qbe->OnAsignarParametros = [this](TObject*) { ++opens; };
        // Taken after the insert, so later comparisons expect the test's own row to be there.
        rows = Rows();
    }
    int Rows() { return db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO")); }
    // A notes button on the accounts' code, standing on the test's own account.
    TZNotas* NotasDeLaCuenta()
    {
        auto* notas = new TZNotas(owner);
        notas->SetDataSet(ds);
        notas->SetDataField(QStringLiteral("COD_CUEN"));
        notas->SetNombreForma(QStringLiteral("FrmNmVemdo"));
        // EXPECT and not ASSERT, because the ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(ds->Locate(QStringLiteral("COD_CUEN"), QStringLiteral("77000001"), {}));
        return notas;
    }
    // Applies the same company filter as the dataset's parameter; the condition "1 = 1" therefore
    // counts all that the dataset shows without criteria.
    int Company1(const QString& condition)
    {
        return db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = 1 AND ") + condition);
    }

    TZSDBQbe* qbe = nullptr;
    int opens = 0;
    int rows = 0;
};
} // namespace

TEST_P(Server, QuotesSemicolonsAndWildcardsInAValueAreSearchedAsData)
{
    struct Case {
        Op op;
        QString text;
        QString sameAs; // the plain-SQL condition that finds the same rows
    };
    // In LIKE, % and _ are wildcards. A search for % must find names that contain a percent sign,
    // which the plain SQL writes as '%!%%' with ! as the escape character; taken as a wildcard it
    // would match all names.
    const QList<Case> cases = {
        {TZSDBQbe::opIgual, kRaro, QStringLiteral("NOM_CUEN = 'O''BRIEN; DELETE FROM NM_VEMDO --'")},
        {TZSDBQbe::opContiene, QStringLiteral("N; DELETE"), QStringLiteral("NOM_CUEN LIKE '%N; DELETE%'")},
        {TZSDBQbe::opEmpiezaPor, QStringLiteral("O'B"), QStringLiteral("NOM_CUEN LIKE 'O''B%'")},
        {TZSDBQbe::opIgual, QStringLiteral("x' OR '1'='1"), QStringLiteral("1 = 0")},
        {TZSDBQbe::opContiene, QStringLiteral("%"), QStringLiteral("NOM_CUEN LIKE '%!%%' ESCAPE '!'")},
        {TZSDBQbe::opContiene, QStringLiteral("_"), QStringLiteral("NOM_CUEN LIKE '%!_%' ESCAPE '!'")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Criteria add up from one call to the next, so each case has to start from none.
        qbe->LimpiarCriterios();
        // The field is named in lower case here and in capitals further down; both must find
        // NOM_CUEN.
        qbe->AsignarCriterio(QStringLiteral("nom_cuen"), c.op, c.text);
        qbe->Zquery(QString());
        EXPECT_EQ(ds->RecordCount(), Company1(c.sameAs));
        // One-character texts are left out of this check: an underscore occurs in the SQL itself,
        // as in COD_EMPR.
        if (c.text.size() > 1) {
            EXPECT_FALSE(ds->CommandText().contains(c.text));
        }
        // The value travels in a parameter named QBE1, and the text holds just that name.
        EXPECT_TRUE(ds->CommandText().contains(QStringLiteral(":QBE1")));
    }
    qbe->LimpiarCriterios();
    qbe->AsignarCriterio(QStringLiteral("NOM_CUEN"), TZSDBQbe::opIgual, kRaro);
    qbe->Zquery(QString());
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOM_CUEN"))->AsString(), kRaro);
    // The DELETE inside the value has run nothing: the table has as many rows as after SetUp.
    EXPECT_EQ(Rows(), rows);
}

TEST_P(Server, CriteriaJoinTheTextWithAndWhenTagIsOneAndStartWhereOtherwise)
{
    qbe->AsignarCriterio(QStringLiteral("NAT_CUEN"), TZSDBQbe::opIgual, QStringLiteral("C"));
    // The value is given as text and compared as a number, because COD_CONT is a numeric field.
    qbe->AsignarCriterio(QStringLiteral("COD_CONT"), TZSDBQbe::opMayorIgual, QStringLiteral("2"));
    qbe->Zquery(QString());
    EXPECT_EQ(ds->RecordCount(), Company1(QStringLiteral("NAT_CUEN = 'C' AND COD_CONT >= 2")));
    // Two counts of 0 would be equal as well, so the comparison above needs at least one row to
    // mean something.
    EXPECT_GT(ds->RecordCount(), 0);

    // A text without WHERE, given to a button with tag 0.
    ds->Close();
    ds->SQL()->Clear();
    ds->SQL()->Add(QStringLiteral("SELECT * FROM NM_VEMDO"));
    // With an ORDER BY at the end, the new WHERE has to go in before it and not simply after the
    // text.
    ds->SQL()->Add(QStringLiteral("ORDER BY COD_CUEN"));
    qbe->SetTag(0);
    qbe->SetDataset(ds);
    ds->Open(); // the fields the criteria name
    // The expected count below names COD_EMPR alone, so the two criteria given before the new
    // SetDataset must not narrow the result any more.
    qbe->AsignarCriterio(QStringLiteral("COD_EMPR"), TZSDBQbe::opIgual, QStringLiteral("3"));
    qbe->Zquery(QString());
    EXPECT_EQ(ds->RecordCount(), db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = 3")));
    EXPECT_GT(ds->RecordCount(), 0);
    // The added text joins the criteria's WHERE.
    qbe->Zquery(QStringLiteral(" WHERE 1=0"));
    // No rows but an open dataset: the statement was accepted and found nothing, which differs
    // from a failed open.
    EXPECT_TRUE(ds->Active());
    EXPECT_EQ(ds->RecordCount(), 0);
}

TEST_P(Server, ZqueryAppendsItsTextForThatOpeningOnly)
{
    qbe->Zquery(QStringLiteral(" AND NAT_CUEN = 'D'"));
    EXPECT_EQ(ds->RecordCount(), Company1(QStringLiteral("NAT_CUEN = 'D'")));
    qbe->Zquery(QStringLiteral(" AND 1=0"));
    EXPECT_EQ(ds->RecordCount(), 0);
    EXPECT_EQ(ds->FieldCount(), 30); // the columns are known
    // An empty text brings all rows of the company back, so neither of the two additions stayed in
    // the SQL.
    qbe->Zquery(QString());
    EXPECT_EQ(ds->RecordCount(), Company1(QStringLiteral("1 = 1")));
    // Text given to the dataset by someone else is the new base.
    ds->Close();
    ds->SQL()->Clear();
    ds->SQL()->Add(QStringLiteral("SELECT * FROM NM_VEMDO WHERE COD_EMPR = :PCODEMPR AND NAT_CUEN = 'C'"));
    // The text was cleared and written anew, so the parameter needs its value again before the
    // button opens the dataset.
    ds->ParamByName(QStringLiteral("PCODEMPR"))->SetAsSmallInt(1);
    qbe->Zquery(QString());
    EXPECT_EQ(ds->RecordCount(), Company1(QStringLiteral("NAT_CUEN = 'C'")));
    // Inicializar forgets the criteria, and keeps the base text rather than
    // the text the button made with them.
    qbe->AsignarCriterio(QStringLiteral("COD_CUEN"), TZSDBQbe::opIgual, QStringLiteral("nada"));
    qbe->Zquery(QString());
    // First shows that the criterion really applied; otherwise its absence after Inicializar would
    // prove nothing.
    EXPECT_EQ(ds->RecordCount(), 0);
    qbe->Inicializar(false);
    EXPECT_TRUE(qbe->Criterios().isEmpty());
    qbe->Zquery(QString());
    EXPECT_EQ(ds->RecordCount(), Company1(QStringLiteral("NAT_CUEN = 'C'")));
}

TEST_P(Server, ADateOnADateTimeFieldStandsForItsWholeDay)
{
    qbe->SetFormatoFecha(QStringLiteral("dd/mm/yyyy"));
    qbe->SetUsarFormatoFecha(true);
    struct Case {
        Op op;
        QString text;
        bool found;
    };
    // The row's time is 2031-03-05 10:20:30. "Up to 05/03" finds it although it lies after
    // midnight, and "after 05/03" does not, because the day runs until the start of the 6th. As a
    // bare midnight value, the date would give the opposite answer in both cases and find nothing
    // with "equal".
    const QList<Case> cases = {
        {TZSDBQbe::opIgual, QStringLiteral("05/03/2031"), true},
        {TZSDBQbe::opIgual, QStringLiteral("06/03/2031"), false},
        {TZSDBQbe::opMenorIgual, QStringLiteral("05/03/2031"), true},
        {TZSDBQbe::opMenor, QStringLiteral("05/03/2031"), false},
        {TZSDBQbe::opMayorIgual, QStringLiteral("05/03/2031"), true},
        {TZSDBQbe::opMayor, QStringLiteral("05/03/2031"), false},
    };
    // Holds the search to the test's own row, so each count can be just 1 or 0.
    qbe->AsignarCriterio(QStringLiteral("COD_CUEN"), TZSDBQbe::opIgual, QStringLiteral("77000001"));
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(TZSDBQbe::TextoOperador(c.op), c.text).toStdString());
        // A second criterion on the same field replaces the first. If they added up, "equal to
        // 06/03" would still be there in the third case and it would find nothing.
        qbe->AsignarCriterio(QStringLiteral("ACT_HORA"), c.op, c.text);
        qbe->Zquery(QString());
        EXPECT_EQ(ds->RecordCount(), c.found ? 1 : 0);
    }
}

// A dialog made anew puts a new button over the same dataset: its criteria
// start empty and the old button's criteria do not stay in the text.
TEST_P(Server, ANewButtonOverTheDatasetStartsFromTheTextWithoutTheOldCriteria)
{
    qbe->AsignarCriterio(QStringLiteral("COD_CUEN"), TZSDBQbe::opIgual, QStringLiteral("77000001"));
    qbe->Zquery(QString());
    ASSERT_EQ(ds->RecordCount(), 1);

    auto* otro = new TZSDBQbe(owner);
    // The tag belongs to the button and not to the dataset, so the new button has to be told again
    // that the text has a WHERE.
    otro->SetTag(1);
    otro->SetDataset(ds);
    otro->Inicializar(false);
    otro->Zquery(QStringLiteral("  AND 1=0"));
    EXPECT_EQ(ds->RecordCount(), 0);
    otro->Zquery(QString());
    // All rows of company 1 are back: the text that the new button took as its base does not
    // contain the COD_CUEN criterion of the old one.
    EXPECT_EQ(ds->RecordCount(), Company1(QStringLiteral("1 = 1")));
}

TEST_P(Server, TheParameterSetupEventRunsBeforeEveryOpen)
{
    QStringList seen;
    qbe->AsignarCriterio(QStringLiteral("NAT_CUEN"), TZSDBQbe::opIgual, QStringLiteral("D"));
    // Takes the place of the fixture's handler, so opens does not count in this test; seen does
    // that job.
    qbe->OnAsignarParametros = [&](TObject* sender) {
        EXPECT_EQ(sender, qbe);
        // The event comes when the old result is closed and QBE1 already has its value, but before
        // the new open. A parameter set here therefore still takes part in it.
        EXPECT_FALSE(ds->Active());
        seen << ds->Params()->ParamByName(QStringLiteral("QBE1"))->AsString();
        // Moves the query from company 1 to company 3, which the count below confirms.
        ds->ParamByName(QStringLiteral("PCODEMPR"))->SetAsSmallInt(3);
    };
    qbe->Zquery(QString());
    EXPECT_EQ(ds->RecordCount(), db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_EMPR = 3 AND NAT_CUEN = 'D'")));
    qbe->Zquery(QStringLiteral(" AND 1=0"));
    ModalDriver driver;
    // The step has to be waiting before Click, because Click shows the dialog as modal and the
    // test goes on only after it closes.
    driver.Then([](TForm* form) { Press(form, QStringLiteral("BtnAceptar")); });
    qbe->Click();
    // One entry for each way of opening: Zquery without text, Zquery with text, and the dialog.
    EXPECT_EQ(seen, (QStringList{"D", "D", "D"}));
}

TEST_P(Server, AValueThatDoesNotFitItsFieldIsRefusedAndNothingOpens)
{
    struct Case {
        QString field;
        Op op;
        QString text;
        QString says;
    };
    // 70000 is a whole number but does not fit COD_CONT, and 31/02/2024 has the right form but is
    // no date. The last case fails for its operator: "contains" is for text fields, whatever the
    // value.
    const QList<Case> cases = {
        {QStringLiteral("COD_CONT"), TZSDBQbe::opIgual, QStringLiteral("abc"), QStringLiteral("número entero")},
        {QStringLiteral("COD_CONT"), TZSDBQbe::opIgual, QStringLiteral("70000"), QStringLiteral("número entero")},
        {QStringLiteral("NIT_TERC"), TZSDBQbe::opMayor, QStringLiteral("1,2,3"), QStringLiteral("número")},
        {QStringLiteral("ACT_HORA"), TZSDBQbe::opIgual, QStringLiteral("31/02/2024"), QStringLiteral("dd/MM/yyyy")},
        {QStringLiteral("COD_CONT"), TZSDBQbe::opContiene, QStringLiteral("1"), QStringLiteral("campos de texto")},
    };
    qbe->SetFormatoFecha(QStringLiteral("dd/MM/yyyy"));
    qbe->SetUsarFormatoFecha(true);
    // One good criterion beforehand, so the checks below can tell that a refusal neither adds to
    // the list nor clears it.
    qbe->AsignarCriterio(QStringLiteral("NAT_CUEN"), TZSDBQbe::opIgual, QStringLiteral("D"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        try {
            qbe->AsignarCriterio(c.field, c.op, c.text);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_TRUE(e.Message().contains(c.says)) << e.Message().toStdString();
            // For "contains" the fault lies in the operator, so that message is not required to
            // quote the value.
            if (c.op != TZSDBQbe::opContiene) {
                EXPECT_TRUE(e.Message().contains(c.text)) << e.Message().toStdString();
            }
        }
        ASSERT_EQ(qbe->Criterios().size(), 1);
    }
    // An unknown field is another kind of error than an unsuitable value: EDatabaseError and not
    // EConvertError.
    EXPECT_THROW(qbe->AsignarCriterio(QStringLiteral("NO_EXISTE"), TZSDBQbe::opIgual, QStringLiteral("1")), EDatabaseError);

    // Through the dialog: the message, the dialog stays open, nothing opens.
    Messages messages;
    ModalDriver driver;
    driver.Then([&](TForm* form) {
        Find<TEdit>(form, QStringLiteral("EdtValor_COD_CONT"))->SetText(QStringLiteral("dos"));
        Press(form, QStringLiteral("BtnAceptar"));
        // Accepting with a bad value leaves the dialog open, so the step has to cancel it for
        // Click to return.
        EXPECT_TRUE(form->Visible());
        EXPECT_EQ(messages.Count(), 1);
        Press(form, QStringLiteral("BtnCancelar"));
    });
    qbe->Click();
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_TRUE(messages.Texts().first().contains(QStringLiteral("«dos»")));
    EXPECT_EQ(opens, 0);
    EXPECT_EQ(qbe->Criterios().size(), 1);
    // All rows of company 1 are still shown: the NAT_CUEN criterion was stored, but no opening has
    // applied it.
    EXPECT_EQ(ds->RecordCount(), Company1(QStringLiteral("1 = 1")));
}

TEST_P(Server, ARecordBeingEditedIsSavedBeforeTheCriteriaAndARefusalKeepsItAsTyped)
{
    ASSERT_TRUE(ds->Locate(QStringLiteral("COD_CUEN"), QStringLiteral("77000001"), {}));
    TField* nombre = ds->FieldByName(QStringLiteral("NOM_CUEN"));
    // Reads the name straight from the database, since the dataset shows what was typed whether or
    // not it was saved. Padding is trimmed before the comparison.
    const auto nombreGuardado = [this] {
        return db->Scalar(QStringLiteral("SELECT NOM_CUEN FROM NM_VEMDO WHERE COD_CUEN = '77000001'")).toString().trimmed();
    };
    // Refused: the message, no criteria dialog, the record still as typed.
    ds->Edit();
    nombre->SetAsString(QStringLiteral("ESCRITO Y RECHAZADO"));
    // Stands for a rule of the form that refuses the record; the exception has to leave Click and
    // stop it before the dialog.
    ds->BeforePost = [](TDataSet*) { throw Exception(QStringLiteral("Falta Definición de Tipo de Tercero")); };
    {
        // A driver without steps, used just to count dialogs. The block ends it before the second
        // driver is made.
        ModalDriver ninguno;
        EXPECT_THROW(qbe->Click(), Exception);
        EXPECT_EQ(ninguno.Seen(), 0);
    }
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(nombre->AsString(), QStringLiteral("ESCRITO Y RECHAZADO"));
    EXPECT_EQ(nombreGuardado(), kRaro);
    EXPECT_EQ(opens, 0);
    // Accepted: saved, then the criteria run.
    ds->BeforePost = nullptr;
    nombre->SetAsString(QStringLiteral("ESCRITO Y GUARDADO"));
    ModalDriver driver;
    driver.Then([](TForm* form) { Press(form, QStringLiteral("BtnAceptar")); });
    qbe->Click();
    EXPECT_EQ(driver.Seen(), 1);
    EXPECT_EQ(nombreGuardado(), QStringLiteral("ESCRITO Y GUARDADO"));
    // The record was changed and not added a second time.
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(opens, 1);
}

TEST_P(Server, TheDialogOffersOneRowPerFieldButTheLeftOutOnesAndItsCriteriaReopen)
{
    qbe->SetSQLUpperCase(true); // so "brien" finds "BRIEN" on both databases
    // Given in lower case and still expected to leave out TIP_NOMI.
    qbe->CamposExcluidos()->Add(QStringLiteral("tip_nomi"));
    qbe->CamposExcluidos()->Add(QStringLiteral("MAN_ARBO"));
    ModalDriver driver;
    driver.Then([](TForm* form) {
        // FindComponent is called directly because Find would report the missing component as a
        // failure, and here it has to be missing.
        EXPECT_EQ(form->FindComponent(QStringLiteral("CmbOper_TIP_NOMI")), nullptr);
        EXPECT_EQ(form->FindComponent(QStringLiteral("EdtValor_MAN_ARBO")), nullptr);
        auto* label = Find<TLabel>(form, QStringLiteral("LblCampo_COD_CUEN"));
        // Inside the lambda ASSERT leaves the lambda and not the test, so the calls after Click
        // still run.
        ASSERT_NE(label, nullptr);
        auto* op = Find<TComboBox>(form, QStringLiteral("CmbOper_NOM_CUEN"));
        ASSERT_NE(op, nullptr);
        // The operator is chosen by its text, so the test does not depend on its position in the
        // list.
        op->SetItemIndex(int(op->Items().indexOf(QStringLiteral("contiene"))));
        Find<TEdit>(form, QStringLiteral("EdtValor_NOM_CUEN"))->SetText(QStringLiteral("brien;"));
        Press(form, QStringLiteral("BtnAceptar"));
    });
    qbe->Click();
    EXPECT_EQ(driver.Seen(), 1);
    // The dataset has 30 fields, and the two left out above make it 28.
    EXPECT_EQ(qbe->CamposConsultables().size(), 28);
    EXPECT_EQ(opens, 1);
    ASSERT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOM_CUEN"))->AsString(), kRaro);
}

TEST_P(Server, ANoteIsStoredByTheServerAndReadBackForItsRecord)
{
    auto* notas = new TZNotas(owner);
    notas->SetName(QStringLiteral("ZNotas1"));
    notas->SetDataSet(ds);
    notas->SetDataField(QStringLiteral("cod_cuen"));
    notas->SetNombreForma(QStringLiteral("FrmNmVemdo"));
    notas->SetTituloForma(QStringLiteral("Definición de Cuentas Contables"));
    notas->SetUsuario(QStringLiteral("DEMO"));
    // A database made before notes existed gets the table on first use.
    db->Exec(QStringLiteral("DROP TABLE SV_NOTAS"));
    ASSERT_TRUE(ds->Locate(QStringLiteral("COD_CUEN"), QStringLiteral("77000001"), {}));

    // Has a quote, a semicolon, a double dash and accented letters, all of which must come back
    // unchanged.
    const QString note = QStringLiteral("Revisar con contabilidad; 'urgente' -- ñandú");
    ModalDriver driver;
    // Two steps are queued, one for each Click below: the first dialog writes and saves the note,
    // the second must show it.
    driver.Then([&](TForm* form) {
        EXPECT_EQ(form->Caption(), QStringLiteral("Notas - Definición de Cuentas Contables"));
        auto* memo = Find<TMemo>(form, QStringLiteral("MemNota"));
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->Text(), QString());
        memo->SetText(note);
        Press(form, QStringLiteral("BtnGuardar"));
    });
    driver.Then([&](TForm* form) {
        EXPECT_EQ(Find<TMemo>(form, QStringLiteral("MemNota"))->Lines(), QStringList{note});
        Press(form, QStringLiteral("BtnCancelar"));
    });
    notas->Click();
    // The key of a note is the form's name together with the current record's value in the chosen
    // data field.
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT TEX_NOTA FROM SV_NOTAS WHERE NOM_FORM = 'FrmNmVemdo' AND VAL_LLAV = '77000001'")).toString(), note);
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT ACT_USUA FROM SV_NOTAS")).toString().trimmed(), zserver::kDemoUserCode);
    notas->Click();
    EXPECT_EQ(driver.Seen(), 2);

    // Another record has its own note; an emptied note is removed.
    ds->First();
    EXPECT_EQ(notas->LeerNota(), QString());
    ASSERT_TRUE(ds->Locate(QStringLiteral("COD_CUEN"), QStringLiteral("77000001"), {}));
    EXPECT_EQ(notas->LeerNota(), note);
    // Too long for the table: refused, and the note stays as it was.
    EXPECT_THROW(notas->GuardarNota(QString(4001, u'x')), EDatabaseError);
    EXPECT_EQ(notas->LeerNota(), note);
    notas->GuardarNota(QString());
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM SV_NOTAS")), 0);

    // The notes table is the server's own: client SQL cannot reach it.
    auto* tmp = new SClientDataSet(owner);
    tmp->SetProviderName(QStringLiteral("DtsPTemporal"));
    tmp->SetRemoteServer(connection);
    tmp->SQL()->Add(QStringLiteral("SELECT * FROM SV_NOTAS"));
    EXPECT_THROW(tmp->Open(), EDatabaseError);
}

// Two companies' records with the same key value have notes of their own.
TEST_P(Server, NotesAreKeptPerCompany)
{
    TZNotas* notas = NotasDeLaCuenta();
    // The application's tag tells which company the notes belong to. It outlives the test and is
    // therefore put back before the end; the checks in between are EXPECT, so a failed one does
    // not skip that.
    const int before = Application()->Tag();
    Application()->SetTag(1);
    notas->GuardarNota(QStringLiteral("de la empresa 1"));
    Application()->SetTag(2);
    EXPECT_EQ(notas->LeerNota(), QString());
    notas->GuardarNota(QStringLiteral("de la empresa 2"));
    Application()->SetTag(1);
    EXPECT_EQ(notas->LeerNota(), QStringLiteral("de la empresa 1"));
    // Emptying the note of company 1 must remove its row alone; the read under company 2 that
    // follows would otherwise come back empty.
    notas->GuardarNota(QString());
    Application()->SetTag(2);
    EXPECT_EQ(notas->LeerNota(), QStringLiteral("de la empresa 2"));
    Application()->SetTag(before);
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM SV_NOTAS WHERE COD_EMPR = 2 AND VAL_LLAV = '77000001'")), 1);
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM SV_NOTAS")), 1);
}

// A note stored before notes had a company is found again under every
// company, and each company changes its own copy from then on.
TEST_P(Server, NotesOfTheEarlierLayoutAreFoundUnderEveryCompany)
{
    // The old table has to be in place before the first use of the notes, so that the server meets
    // it and converts it. Its primary key is form and value, without a company.
    db->Exec(QStringLiteral("DROP TABLE SV_NOTAS"));
    db->Exec(QStringLiteral("CREATE TABLE SV_NOTAS (NOM_FORM VARCHAR(60) NOT NULL, VAL_LLAV VARCHAR(255) NOT NULL, "
                            "TEX_NOTA VARCHAR(4000) NOT NULL, ACT_USUA CHAR(8), ACT_HORA TIMESTAMP, "
                            "PRIMARY KEY (NOM_FORM, VAL_LLAV))"));
    db->Exec(QStringLiteral("INSERT INTO SV_NOTAS (NOM_FORM, VAL_LLAV, TEX_NOTA, ACT_USUA) "
                            "VALUES ('FrmNmVemdo', '77000001', 'nota de antes', 'DEMO')"));
    const int companies = db->Count(QStringLiteral("SELECT COUNT(*) FROM GN_EMPRE"));
    // With a single company there would be no second copy, and the checks on separate notes would
    // say nothing.
    ASSERT_GE(companies, 2);
    TZNotas* notas = NotasDeLaCuenta();
    const int before = Application()->Tag();
    Application()->SetTag(1);
    EXPECT_EQ(notas->LeerNota(), QStringLiteral("nota de antes"));
    // One read under company 1 has already made a copy for each row of GN_EMPRE, not just for the
    // company that asked.
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM SV_NOTAS WHERE TEX_NOTA = 'nota de antes'")), companies);
    notas->GuardarNota(QStringLiteral("cambiada en la 1"));
    Application()->SetTag(3);
    // Company 3 still has the old text although company 1 changed its copy in between.
    EXPECT_EQ(notas->LeerNota(), QStringLiteral("nota de antes"));
    Application()->SetTag(1);
    EXPECT_EQ(notas->LeerNota(), QStringLiteral("cambiada en la 1"));
    Application()->SetTag(before);
    // The copy keeps the user of the old note.
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT ACT_USUA FROM SV_NOTAS WHERE COD_EMPR = 3")).toString().trimmed(), "DEMO");
}

TEST_P(Server, NotesWithoutACurrentRecordSaySoAndOpenNothing)
{
    auto* notas = new TZNotas(owner);
    notas->SetDataSet(ds);
    notas->SetDataField(QStringLiteral("COD_CUEN"));
    notas->SetNombreForma(QStringLiteral("FrmNmVemdo"));
    const QString none = QStringLiteral("No hay un registro actual: elija un registro para ver o escribir sus notas.");
    // Leaves the dataset open but empty, which is the first way to have no current record; closing
    // it below is the second.
    qbe->Zquery(QStringLiteral(" AND 1=0"));
    try {
        notas->Click();
        ADD_FAILURE() << "opened";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), none);
    }
    ds->Close();
    // GuardarNota is called directly here, so the check cannot lie in the click alone.
    EXPECT_THROW(notas->GuardarNota(QStringLiteral("x")), EDatabaseError);
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM SV_NOTAS")), 0);
}

// TEST_P only defines the tests; this line makes them run, once for each database backend.
ZTEST_INSTANTIATE_BACKENDS(Server);
