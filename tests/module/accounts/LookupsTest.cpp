// The seven lookups of the main form over the real server and demo data:
// the query lines each handler builds, their guards, and each lookup end to
// end (the button pressed, the list driven with Qt Test events, the chosen
// row written into the account and, after a post, read back by plain SQL).
#include "FormaFixture.h"

#include "DLLUFORM.h"
#include "SDCOMConnection.h"

#include <QScopeGuard>

using namespace ztest;

namespace {

// The local rule below throws this text and the nature test expects it as the only message, so a
// rule that the data module brings itself must use the same words.
const QString kNaturaleza = QStringLiteral("La Naturaleza de la cuenta no es válida");

// Tests start on the first account of company 1 with the form shown and the list form Captura
// already created, since the steps run inside the list reach it through that global.
class Lookups : public FormaCuentas {
protected:
    void SetUp() override
    {
        FormaCuentas::SetUp();
        Crear(QStringLiteral("1"));
        Application()->CreateForm(Captura);
        Mostrar();
        IrALaPrimera();
        // The nature's rule of the record, where the data module has none yet.
        TField* naturaleza = Cuentas()->FieldByName(QStringLiteral("NAT_CUEN"));
        // Installed only where no rule exists, so one set by the data module is left in force. An
        // empty nature passes, as do texts starting with C or D; 'X' throws.
        if (!naturaleza->OnValidate)
            naturaleza->OnValidate = [](TField* f) {
                const QString v = f->AsString();
                if (!v.isEmpty() && v[0] != u'C' && v[0] != u'D')
                    throw Exception(kNaturaleza);
            };
    }
    void TearDown() override
    {
        // The list goes before the base fixture takes down the rest, and the global is left null
        // for the next test.
        FreeAndNil(Captura);
        FormaCuentas::TearDown();
    }
    TFrmNmVemdo* F() const { return FrmNmVemdo; }

    // As a user presses it: with the mouse when it shows, else its click.
    static void Pulsar(TZPField* boton)
    {
        // Callers do not catch anything around this call: the tests that count Messages rely on a
        // handler's exception ending as a message on either path.
        if (boton->Widget() && boton->Widget()->isVisible())
            QTest::mouseClick(boton->Widget(), Qt::LeftButton);
        else
            Application()->Guard([boton] { boton->Click(); });
    }
    // Inside the list: types the code into the incremental search and
    // accepts with Enter.
    static void Elegir(const QString& codigo)
    {
        // Focus set in a window that is not active takes effect only once it is activated, so the
        // wait comes before SetFocus.
        Captura->Widget()->activateWindow();
        // A failed ASSERT returns from Elegir alone; the calling test goes on and has to notice
        // through its own checks.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Captura->Widget()));
        Captura->edtBusqueda->SetFocus();
        QTest::keyClicks(Captura->edtBusqueda->Widget(), codigo);
        // Enter accepts whichever row is current, so the search must have landed on the typed code
        // first. This needs the code to be the first column of the query, as it is in the seven
        // lookups.
        ASSERT_EQ(Captura->CdsTmp->Fields()[0]->AsString(), codigo);
        QTest::keyClick(Captura->edtBusqueda->Widget(), Qt::Key_Return);
    }
};

using Boton = TZPField* TFrmNmVemdo::*;
using Manejador = void (TFrmNmVemdo::*)(TObject*);

} // namespace

TEST_F(Lookups, EachHandlerBuildsItsLinesForTheCurrentCompanyAndScheme)
{
    // The operating-centre and business-unit handlers do nothing on a browsed record, so the
    // account is put in edit first. Scheme 3 is what should appear in the second lookup's last
    // line.
    Cuentas()->Edit();
    Cuentas()->FieldByName(QStringLiteral("COD_CONT"))->SetAsInteger(3);
    const int empresa = Application()->Tag();
    // The account belongs to company 1, so a 12 in the lines can only come from the application's
    // Tag and not from the record.
    Application()->SetTag(12);
    // Application outlives this test; the guard puts the company back even when an exception
    // leaves the body.
    auto restaurar = qScopeGuard([empresa] { Application()->SetTag(empresa); });
    const struct {
        Boton boton;
        Manejador manejador;
        // Compared as whole strings, so leading and trailing blanks count: " FROM GN_NIVEL"
        // without its padding would fail.
        QStringList lineas;
    } casos[] = {
        {&TFrmNmVemdo::ZPField1, &TFrmNmVemdo::ZPField1Click,
         {"SELECT COD_CONT, NOM_CONT", "FROM NM_PILGO", "WHERE COD_EMPR = 12"}},
        {&TFrmNmVemdo::ZPField2, &TFrmNmVemdo::ZPField2Click,
         {"SELECT COD_CLAV, DES_CLA1", "FROM NM_SARNU", "WHERE COD_EMPR = 12", "  AND COD_CONT = 3"}},
        {&TFrmNmVemdo::ZPFldConta, &TFrmNmVemdo::ZPFldContaClick,
         {"SELECT COD_CUEN, NOM_CUEN, NAT_CUEN, MAN_CCOS, MAN_TERC", "FROM CN_CUENT", "WHERE COD_EMPR = 12"}},
        {&TFrmNmVemdo::ZPField3, &TFrmNmVemdo::ZPField3Click,
         {"SELECT COD_CUEN, NOM_CUEN", "FROM VI_CFLUJ", "WHERE COD_EMPR = 12"}},
        {&TFrmNmVemdo::ZPFldCost, &TFrmNmVemdo::ZPFldCostClick,
         {" SELECT COD_CCOS, NOM_CCOS ", " FROM GN_CCOST ", " WHERE COD_EMPR = 12"}},
        {&TFrmNmVemdo::ZpfCodCeop, &TFrmNmVemdo::ZpfCodCeopClick,
         {" SELECT COD_NIVE, NOM_NIVE ", " FROM GN_NIVEL             ", " WHERE COD_EMPR = 12", "   AND COD_ARBO = 1",
          "   AND IDE_ARBO = :IDE_ARBO", "   AND NUM_NIVE = 2", "   AND COD_NIVE <> 0 "}},
        {&TFrmNmVemdo::ZpfCodUnes, &TFrmNmVemdo::ZpfCodUnesClick,
         {" SELECT COD_UNES, NOM_UNES ", " FROM NM_UNEST             ", " WHERE COD_EMPR = 12"}},
    };
    for (const auto& caso : casos) {
        TZPField* boton = F()->*caso.boton;
        SCOPED_TRACE(boton->Name().toStdString());
        // A flat glyph button, wired to its handler, over the account record.
        EXPECT_TRUE(boton->Caption().isEmpty());
        EXPECT_FALSE(boton->Glyph()->Empty());
        EXPECT_TRUE(boton->Flat());
        EXPECT_TRUE(bool(boton->OnClick));
        EXPECT_EQ(boton->DataSet(), Cuentas());
        EXPECT_EQ(boton->Tag(), 0);
        EXPECT_EQ(boton->property("DataBaseName").toString(), QStringLiteral("DBZelmor"));

        ModalDriver modal;
        // The step is registered before the handler runs because the handler does not return until
        // the list is closed.
        modal.Then([](TForm*) {
            EXPECT_EQ(Captura->CdsTmp->RecordCount(), 0); // company 12 has nothing
            Captura->BitBtn2->Click();
        });
        (F()->*caso.manejador)(boton);
        // An empty result still opens the list, once per handler call.
        EXPECT_EQ(modal.Seen(), 1);
        EXPECT_EQ(boton->SQL()->Strings(), caso.lineas);
    }
    // The identifier of the tree travels as a bound value.
    EXPECT_EQ(F()->ZpfCodCeop->Params()->ParamByName(QStringLiteral("IDE_ARBO"))->AsString(), QStringLiteral("OR"));
    // Only the key and accounting-accounts lookups go without a server.
    EXPECT_EQ(F()->ZPField2->Servidor(), nullptr);
    EXPECT_EQ(F()->ZPFldConta->Servidor(), nullptr);
    EXPECT_EQ(F()->ZPField1->Servidor(), F()->DCOMCnction());
}

TEST_F(Lookups, TheOperatingCentreAndBusinessUnitLookupsNeedAnEditedRecordAndTheTree)
{
    {
        // No step is registered: the driver is here only to count lists, and the expected count is
        // zero. The block ends it before the second driver is made.
        ModalDriver ninguna;
        Pulsar(F()->ZpfCodCeop);
        Pulsar(F()->ZpfCodUnes);
        EXPECT_EQ(ninguna.Seen(), 0);
    }
    // Empty lines show that the guard acts before the query is built, not merely before the list
    // opens.
    EXPECT_TRUE(F()->ZpfCodCeop->SQL()->Strings().isEmpty());
    EXPECT_TRUE(F()->ZpfCodUnes->SQL()->Strings().isEmpty());

    // Company 2 has no payroll parameters: no tree, no operating-centre list.
    Escoger(2);
    // A new record counts as edited, which leaves the absent tree as the only reason for the
    // handler to stop.
    Cuentas()->Insert();
    ModalDriver ninguna;
    F()->ZpfCodCeopClick(F()->ZpfCodCeop);
    EXPECT_EQ(ninguna.Seen(), 0);
    EXPECT_TRUE(F()->ZpfCodCeop->SQL()->Strings().isEmpty());
    Cuentas()->Cancel();
}

TEST_F(Lookups, EachLookupWritesTheChosenRowIntoTheAccountAndThePostKeepsIt)
{
    const struct {
        Boton boton;
        QString codigo;
        // Rows the list must hold for company 1; adding demo rows to one of these tables changes
        // the number.
        int filas;
        // Paired by position with valores, which must be at least as long because the loops run
        // over campos.
        QStringList campos;
        QStringList valores;
    } casos[] = {
        {&TFrmNmVemdo::ZPField1, "3", 3, {"COD_CONT"}, {"3"}},
        // The account now has scheme 3: only its two keys are listed.
        {&TFrmNmVemdo::ZPField2, "AFP002", 2, {"COD_CLAV"}, {"AFP002"}},
        {&TFrmNmVemdo::ZPFldConta, "510530", 5, {"COD_CUEN", "NOM_CUEN", "NAT_CUEN", "MAN_CCOS", "MAN_TERC"},
         {"510530", "CESANTÍAS", "D", "S", "N"}},
        {&TFrmNmVemdo::ZPField3, "51050601", 4, {"COD_CUEN", "NOM_CUEN"}, {"51050601", "SUELDOS NÓMINA"}},
        {&TFrmNmVemdo::ZPFldCost, "20", 3, {"COD_CCOS"}, {"20"}},
        {&TFrmNmVemdo::ZpfCodCeop, "12", 3, {"COD_CEOP", "DtfNmbCeop"}, {"12", "SEDE SUR"}},
        {&TFrmNmVemdo::ZpfCodUnes, "2", 2, {"COD_UNES", "DtfNmbUnes"}, {"2", "UNIDAD INDUSTRIAL"}},
    };
    for (const auto& caso : casos) {
        TZPField* boton = F()->*caso.boton;
        SCOPED_TRACE(boton->Name().toStdString());
        // The cases share one account, the row CAS_CONT = 1 that the SQL below reads, and their
        // order matters: the first stores scheme 3, which the second uses to filter its keys.
        IrALaPrimera();
        Cuentas()->Edit();
        ModalDriver modal;
        modal.Then([&](TForm*) {
            EXPECT_EQ(Captura->CdsTmp->RecordCount(), caso.filas);
            Elegir(caso.codigo);
        });
        Pulsar(boton);
        ASSERT_EQ(modal.Seen(), 1);
        // The lookup only fills fields; posting is left to the user, here to the Post below.
        EXPECT_EQ(Cuentas()->State(), dsEdit);
        for (int i = 0; i < caso.campos.size(); ++i)
            EXPECT_EQ(Valor(caso.campos[i].toLatin1().constData()), caso.valores[i]) << caso.campos[i].toStdString();
        // The chosen values arrive through the fields, and ValorLookUp is empty once the lookup
        // has finished.
        EXPECT_EQ(boton->ValorLookUp(), QString());

        Cuentas()->Post();
        for (int i = 0; i < caso.campos.size(); ++i) {
            if (caso.campos[i].startsWith(QLatin1String("Dtf")))
                continue; // a calculated name is not stored
            // Compared as text so that numeric and character columns share one check: a stored 3
            // reads as "3".
            EXPECT_EQ(db->Scalar(QStringLiteral("SELECT %1 FROM NM_VEMDO WHERE CAS_CONT = 1").arg(caso.campos[i])).toString(),
                      caso.valores[i])
                << caso.campos[i].toStdString();
        }
    }
}

TEST_F(Lookups, WhileTheAccountIsBrowsedTheListOpensButWritesNothing)
{
    // The comparison has force only while the first account's scheme is something other than the 3
    // chosen below.
    const QString antes = Valor("COD_CONT");
    ModalDriver modal;
    modal.Then([](TForm*) { Elegir(QStringLiteral("3")); });
    Pulsar(F()->ZPField1);
    EXPECT_EQ(modal.Seen(), 1);
    // The button keeps the chosen code even though the record takes nothing. It is one value,
    // although the query selects two columns.
    EXPECT_EQ(F()->ZPField1->Valores()->Strings(), QStringList{"3"});
    EXPECT_EQ(Valor("COD_CONT"), antes);
    EXPECT_EQ(Cuentas()->State(), dsBrowse);
    EXPECT_EQ(db->Scalar(QStringLiteral("SELECT COD_CONT FROM NM_VEMDO WHERE CAS_CONT = 1")).toString(), antes);
}

TEST_F(Lookups, AKeyLookupOnAnAccountWithoutSchemeIsRefusedByTheServerAndOpensNothing)
{
    Cuentas()->Edit();
    // A null scheme reads as empty text, so the condition ends right after the equals sign and the
    // statement is incomplete.
    Cuentas()->FieldByName(QStringLiteral("COD_CONT"))->Clear();
    Messages mensajes;
    ModalDriver ninguna;
    Pulsar(F()->ZPField2);
    EXPECT_EQ(ninguna.Seen(), 0);
    EXPECT_EQ(F()->ZPField2->SQL()->Strings().last(), QStringLiteral("  AND COD_CONT = "));
    ASSERT_EQ(mensajes.Count(), 1);
    // The wording comes from the database, so the test only asks that there is some.
    EXPECT_FALSE(mensajes.Texts()[0].isEmpty());
    EXPECT_EQ(Valor("COD_CLAV"), QStringLiteral("SAL001"));
    EXPECT_EQ(Cuentas()->State(), dsEdit);
}

TEST_F(Lookups, AnAccountingAccountWhoseNatureTheRecordRefusesStopsTheCopyThere)
{
    // 'X' is neither C nor D. The change is made before the lookup runs, so the list already
    // brings the bad nature.
    db->Exec(QStringLiteral("UPDATE CN_CUENT SET NAT_CUEN = 'X' WHERE COD_EMPR = 1 AND COD_CUEN = '510530'"));
    Cuentas()->Edit();
    Messages mensajes;
    ModalDriver modal;
    modal.Then([](TForm*) { Elegir(QStringLiteral("510530")); });
    Pulsar(F()->ZPFldConta);
    EXPECT_EQ(mensajes.Texts(), QStringList{kNaturaleza});
    // Code and name were written before the refusal; the flags after it not.
    EXPECT_EQ(Valor("COD_CUEN"), QStringLiteral("510530"));
    EXPECT_EQ(Valor("NOM_CUEN"), QStringLiteral("CESANTÍAS"));
    // The row carries X and, for third parties, N. The account still showing D and S proves that
    // the copy stopped at the nature and did not skip over it.
    EXPECT_EQ(Valor("NAT_CUEN"), QStringLiteral("D"));
    EXPECT_EQ(Valor("MAN_TERC"), QStringLiteral("S"));
    EXPECT_EQ(Cuentas()->State(), dsEdit);
    // The field's Tag must read 0 even though the copy was broken off by an exception.
    EXPECT_EQ(Cuentas()->FieldByName(QStringLiteral("NAT_CUEN"))->Tag(), 0);
}

namespace {
// Gives company 1 a tree whose identifier contains a quote, together with one node in that tree
// for the lookup to find.
class LookupsComilla : public Lookups {
protected:
    void PrepararDatos() override
    {
        // Within an SQL literal a doubled quote stands for one, so 'O''' stores the two characters
        // O'.
        db->Exec(QStringLiteral("UPDATE NM_PARIC SET IDE_ARBO = 'O''' WHERE COD_EMPR = 1"));
        // The node meets the fixed conditions of the lookup: tree code 1, level 2 and a code other
        // than 0. Its identifier must match the one above or the list would be empty.
        db->Exec(QStringLiteral("INSERT INTO GN_NIVEL (COD_EMPR, COD_ARBO, IDE_ARBO, NUM_NIVE, COD_NIVE, NOM_NIVE) "
                                "VALUES (1, 1, 'O''', 2, 21, 'NODO CON COMILLA')"));
    }
};
} // namespace

TEST_F(LookupsComilla, AQuoteInTheTreesIdentifierReachesTheDatabaseAsData)
{
    Cuentas()->Edit();
    ModalDriver modal;
    modal.Then([](TForm*) {
        EXPECT_EQ(Captura->CdsTmp->RecordCount(), 1); // only the node of the tree O'
        Elegir(QStringLiteral("21"));
    });
    Pulsar(F()->ZpfCodCeop);
    ASSERT_EQ(modal.Seen(), 1);
    EXPECT_EQ(Valor("COD_CEOP"), QStringLiteral("21"));
    EXPECT_EQ(Valor("DtfNmbCeop"), QStringLiteral("NODO CON COMILLA"));
    // The text holds only the marker :IDE_ARBO. A quote in a line would mean that the identifier
    // had been pasted into the statement.
    for (const QString& linea : F()->ZpfCodCeop->SQL()->Strings())
        EXPECT_FALSE(linea.contains(u'\'')) << linea.toStdString();
    // The bound value has a single quote, not doubled: escaping it here would look for another
    // tree.
    EXPECT_EQ(F()->ZpfCodCeop->Params()->ParamByName(QStringLiteral("IDE_ARBO"))->AsString(), QStringLiteral("O'"));
}
