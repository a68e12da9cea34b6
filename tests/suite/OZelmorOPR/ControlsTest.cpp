// The component library's controls that need no server.
#include "Application.h"
#include "DataSet.h"
#include "Descriptions.h"
#include "RemoteServer.h"
#include "SClientDataSet.h"
#include "SDCOMConnection.h"
#include "StdCtrls.h"
#include "TestSupport.h"
#include "ZInfoAyuda.h"
#include "ZNotas.h"
#include "ZSDBQbe.h"
#include "ZPField.h"
#include "ZsCmbCodigo.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Items and codes are parallel lists matched by index, here on purpose of unequal length: three
// items against two codes, so item 2 has no code.
class CmbCodigo : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner = new TComponent(nullptr);
        cmb = new TZsCmbCodigo(owner);
        cmb->SetStyle(TComboBox::csDropDownList);
        cmb->SetItems({QStringLiteral("Empresa Uno"), QStringLiteral("Empresa Dos"), QStringLiteral("Sin código")});
        cmb->SetCodigos({QStringLiteral("1"), QStringLiteral("20")});
        // The handler reads the code while the event runs, so the list shows whether the selection
        // had already changed by then.
        cmb->OnChange = [this](TObject*) { changes << cmb->Codigo(); };
    }
    void TearDown() override { owner->Free(); }

    TComponent* owner = nullptr;
    TZsCmbCodigo* cmb = nullptr;
    QStringList changes;
};
} // namespace

TEST_F(CmbCodigo, TheSelectedItemGivesItsParallelCode)
{
    EXPECT_EQ(cmb->Codigo(), QString()); // nothing selected
    cmb->SetItemIndex(1);
    EXPECT_EQ(cmb->Codigo(), QStringLiteral("20"));
    cmb->SetItemIndex(2); // an item beyond the codes has none
    EXPECT_EQ(cmb->Codigo(), QString());
    cmb->SetCodigo(QStringLiteral("1"));
    EXPECT_EQ(cmb->ItemIndex(), 0);
    // An unknown code clears the selection and does not keep item 0, which the previous call had
    // chosen.
    cmb->SetCodigo(QStringLiteral("999"));
    EXPECT_EQ(cmb->ItemIndex(), -1);
    EXPECT_TRUE(changes.isEmpty()); // selecting from code runs no event
}

TEST_F(CmbCodigo, AUserChoiceRunsOnChangeWithTheNewCode)
{
    // Starting from item 0 makes the step to 1 a real change; QComboBox signals nothing when the
    // index stays the same.
    cmb->SetItemIndex(0);
    // The choice is made on the Qt widget because SetItemIndex on the component runs no event.
    auto* combo = qobject_cast<QComboBox*>(cmb->Widget());
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    EXPECT_EQ(changes, QStringList{QStringLiteral("20")});
}

// ---------------------------------------------------------------- TZInfoAyuda

namespace {
// The labels are ordinary components of the same owner; info gives them their mouse action, and a
// press on one ends in the application's OnOpenProgram or in a message.
class InfoAyuda : public ::testing::Test {
protected:
    void SetUp() override
    {
        owner = new TComponent(nullptr);
        info = new TZInfoAyuda(owner);
        for (const char* caption : {"Contabilización", "Código Clave", "Otra"}) {
            auto* label = new TLabel(owner);
            label->SetCaption(QString::fromUtf8(caption));
            labels << label;
        }
        // OnOpenProgram belongs to the application and outlives the test. TearDown puts the old
        // handler back, since the one a test sets refers to local variables that are gone by then.
        previous = Application()->OnOpenProgram;
    }
    void TearDown() override
    {
        Application()->OnOpenProgram = previous;
        owner->Free();
    }
    // A press of the mouse on the label's widget, as the user makes it.
    static void Press(TLabel* label) { QTest::mousePress(label->Widget(), Qt::LeftButton); }

    TComponent* owner = nullptr;
    TZInfoAyuda* info = nullptr;
    QList<TLabel*> labels;
    std::function<void(const QString&)> previous;
};
} // namespace

TEST_F(InfoAyuda, APressOnLabelIAsksTheHostForProgramI)
{
    QStringList asked;
    Application()->OnOpenProgram = [&](const QString& program) { asked << program; };
    // An action set beforehand on the third label: if it survived the assignment below, "antes"
    // would appear in the list.
    labels[2]->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { asked << QStringLiteral("antes"); };
    info->AsignarEventosMouseDown(labels, QVariantList{QStringLiteral("C:\\Zelmor\\Tolp\\nm\\ZNmPilgo.dll"),
                                                       QStringLiteral("C:\\Zelmor\\Tolp\\nm\\ZNmSarnu.dll")});
    // Pressed in the order 1, 0, 2, so that the recorded programs show the pairing by index and
    // not just the order of the array.
    Press(labels[1]);
    Press(labels[0]);
    Press(labels[2]); // beyond the last element: its old action is gone
    EXPECT_EQ(asked, (QStringList{"C:\\Zelmor\\Tolp\\nm\\ZNmSarnu.dll", "C:\\Zelmor\\Tolp\\nm\\ZNmPilgo.dll"}));

    // Assigned again with an empty array: no label has an action any more.
    info->AsignarEventosMouseDown(labels, QVariantList{});
    Press(labels[0]);
    // The size is still 2 from the first round, so the press on label 0 asked for nothing.
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(InfoAyuda, WithoutAHostHandlerOrAProgramThePressSaysSoClearly)
{
    Application()->OnOpenProgram = nullptr;
    // The first label has a program but no host to open it, the second an empty program name. The
    // two cases give different messages, and the second names the label by its caption.
    info->AsignarEventosMouseDown(labels, QVariantList{QStringLiteral("ZNmPilgo"), QString()});
    // Has to exist before the presses, because it collects the messages they show.
    ztest::Messages messages;
    Press(labels[0]);
    Press(labels[1]);
    EXPECT_EQ(messages.Texts(),
              (QStringList{"No se puede abrir el programa ZNmPilgo: esta aplicación no abre otros programas.",
                           "«Código Clave» no tiene un programa asociado."}));
}

// ---------------------------------------------------------------- TZPField

TEST(ZPField, AClickRunsTheOwnersHandlerOnlyWhileEnabled)
{
    TComponent* owner = new TComponent(nullptr);
    auto* button = new TZPField(owner);
    button->Click(); // without a handler nothing happens
    int handled = 0;
    button->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, button);
        ++handled;
    };
    button->Click();
    button->SetEnabled(false);
    button->Click();
    // Of the three clicks one counts: the first came before there was a handler and the last while
    // the button was disabled.
    EXPECT_EQ(handled, 1);
    owner->Free();
}

// ---------------------------------------------------------------- descriptions

TEST(ComponentDescriptions, AFormDescriptionCreatesAndSetsEveryComponent)
{
    // Cnx and Cds stand before the components that refer to them by name. In the strings #243 is
    // the character with code 243, so 'C'#243'digo' reads as Código.
    const char* text = R"(object FrmPrueba: TForm
  Caption = 'Prueba'
  object Cnx: SDCOMConnection
    ServerName = 'Test.Ninguno'
  end
  object Cds: SClientDataSet
    ProviderName = 'DtsPNmVemdo'
    RemoteServer = Cnx
  end
  object cmbEmpresa: TZsCmbCodigo
    Style = csDropDownList
    Items.Strings = (
      'Uno'
      'Dos')
    Codigos.Strings = (
      '1'
      '2')
  end
  object DBQbe1: TZSDBQbe
    Tag = 1
    Caption = 'Query     '
    PermiteFiltro = False
    Refrescar = True
    SQLUpperCase = True
    FormatoFecha = 'dd/mm/yyyy'
    CamposExcluidos.Strings = (
      'TIP_NOMI')
  end
  object ZPField1: TZPField
    Tag = 1
    Servidor = Cnx
    DataSet = Cds
    Titulo = 'Contabilizaciones'
    LookUpField = 'NOM_CONT'
    Variables.Strings = (
      'cod_cont')
    Destino.Strings = (
      'COD_CONT')
    Titulos.Strings = (
      'C'#243'digo'
      'Nombre')
  end
  object ZNotas1: TZNotas
    Hint = 'Notas Zelmor'
    DataSet = Cds
    DataField = 'cod_cuen'
    TituloForma = 'Definici'#243'n de Cuentas Contables'
    NombreForma = 'FrmNmVemdo'
  end
  object ZInfoAyuda1: TZInfoAyuda
  end
end
)";
    TForm root(nullptr);
    ReadDescription(&root, QString::fromUtf8(text), QStringLiteral("Prueba.dfm"));
    auto* cds = qobject_cast<TDataSet*>(root.FindComponent(QStringLiteral("Cds")));
    auto* cmb = qobject_cast<TZsCmbCodigo*>(root.FindComponent(QStringLiteral("cmbEmpresa")));
    auto* qbe = qobject_cast<TZSDBQbe*>(root.FindComponent(QStringLiteral("DBQbe1")));
    auto* lookup = qobject_cast<TZPField*>(root.FindComponent(QStringLiteral("ZPField1")));
    auto* notas = qobject_cast<TZNotas*>(root.FindComponent(QStringLiteral("ZNotas1")));
    // The pointers are used without further checks below, so a missing component or one of another
    // class has to end the test here.
    ASSERT_TRUE(cds && cmb && qbe && lookup && notas);
    EXPECT_NE(qobject_cast<TZInfoAyuda*>(root.FindComponent(QStringLiteral("ZInfoAyuda1"))), nullptr);
    // Choosing the second item and getting "2" shows that both string lists were read, and in step
    // with each other.
    cmb->SetItemIndex(1);
    EXPECT_EQ(cmb->Codigo(), QStringLiteral("2"));
    EXPECT_EQ(qbe->Tag(), 1);
    EXPECT_FALSE(qbe->PermiteFiltro());
    EXPECT_TRUE(qbe->SQLUpperCase());
    EXPECT_EQ(qbe->FormatoFecha(), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(qbe->CamposExcluidos()->Strings(), QStringList{"TIP_NOMI"});
    // Compared by address: the name Cds in the text must have become a pointer to the very
    // component created from it.
    EXPECT_EQ(lookup->DataSet(), cds);
    EXPECT_EQ(lookup->Servidor(), root.FindComponent(QStringLiteral("Cnx")));
    // Both the accented character code and the split into lines have to be read correctly for this
    // to match.
    EXPECT_EQ(lookup->Titulos()->Strings(), (QStringList{"Código", "Nombre"}));
    EXPECT_EQ(lookup->Variables()->Strings(), QStringList{"cod_cont"});
    EXPECT_EQ(lookup->LookUpField(), QStringLiteral("NOM_CONT"));
    EXPECT_EQ(notas->DataSet(), cds);
    EXPECT_EQ(notas->TituloForma(), QStringLiteral("Definición de Cuentas Contables"));
    EXPECT_EQ(notas->DataField(), QStringLiteral("cod_cuen"));
}

// ---------------------------------------------------------------- TZSDBQbe without what it needs

TEST(ZSDBQbe, WithoutAClientDatasetOrFieldsItSaysSoAndOpensNothing)
{
    TComponent* owner = new TComponent(nullptr);
    auto* qbe = new TZSDBQbe(owner);
    qbe->SetName(QStringLiteral("DBQbe1"));
    // Gives the text of the EDatabaseError that f throws, or an empty string when f ends normally,
    // so a call that wrongly succeeds fails the comparison. Another kind of exception passes
    // through and fails the test.
    auto message = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return QString();
    };
    // Click without a dataset gives a message without the button's name, while Zquery in the same
    // state does name it.
    EXPECT_EQ(message([&] { qbe->Click(); }), QStringLiteral("La consulta por ejemplo no tiene un conjunto de datos asociado."));
    EXPECT_EQ(message([&] { qbe->Zquery(QString()); }),
              QStringLiteral("La consulta por ejemplo «DBQbe1» no tiene un conjunto de datos cliente asociado."));
    // This dataset has a name but no SQL, no provider and no fields, which takes Click past the
    // first check and on to the next one.
    auto* cds = new SClientDataSet(owner);
    cds->SetName(QStringLiteral("QryNada"));
    qbe->SetDataset(cds);
    EXPECT_EQ(message([&] { qbe->Click(); }), QStringLiteral("No hay campos para consultar en «QryNada»."));
    // The complaint about fields comes before an attempt to open the dataset.
    EXPECT_FALSE(cds->Active());
    owner->Free();
}
