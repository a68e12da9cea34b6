// The suite's data-aware code combo, record grid and navigator, and a form
// description that places every data-aware kind with the settings the
// module's forms give them.
#include "DBCmbCodigoBox.h"
#include "DBFixture.h"
#include "Descriptions.h"
#include "TestSupport.h"
#include "ZNavegador.h"
#include "ZelmorDBgrid.h"

#include <QComboBox>
#include <QTableView>

// The inherited dataset is open on its first record, and its COD values A, B and C run in record
// order, so record n answers to position n - 1 of the lists given to the combo.
class ZControls : public DBFixture {
protected:
    // Items and codes are parallel lists joined by position: record B finds code B at position 1
    // and shows "B - Segundo". The fixture's form owns the combo, so no test frees it.
    TDBCmbCodigoBox* AddCodeCombo()
    {
        auto* combo = Add<TDBCmbCodigoBox>(nullptr, 10, 10, 200);
        combo->SetStyle(TComboBox::csOwnerDrawFixed);
        combo->SetCodeItems({QStringLiteral("A - Primero"), QStringLiteral("B - Segundo"), QStringLiteral("C - Tercero")});
        combo->SetCodigos({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        combo->SetDataSource(src);
        combo->SetDataField(QStringLiteral("COD"));
        return combo;
    }
};

TEST_F(ZControls, CodeComboShowsTheItemOfTheFieldsCodeAndStoresTheCode)
{
    TDBCmbCodigoBox* combo = AddCodeCombo();
    EXPECT_EQ(combo->ItemIndex(), 0);
    ds->Next();
    EXPECT_EQ(combo->ItemIndex(), 1);
    // Codes compare whole and with case; no match leaves nothing chosen.
    for (const char* code : {"Z", "b", "BB", ""}) {
        SCOPED_TRACE(code);
        ds->Edit();
        // this-> is needed because the loop variable hides the fixture's field of the same name.
        // The field takes 5 characters, so BB arrives whole and must fail to match B.
        this->code->SetAsString(QString::fromLatin1(code));
        EXPECT_EQ(combo->ItemIndex(), -1);
        // Cancelling drops the edit, so each round starts again from the stored B.
        ds->Cancel();
    }
    EXPECT_EQ(combo->ItemIndex(), 1);

    // Press sends keys to the application's focus widget, so the form must be active and the combo
    // focused first.
    ShowActive();
    combo->SetFocus();
    Press(Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(code->AsString(), QStringLiteral("B")); // pending until CM_EXIT
    // Performs the leave message without moving the focus, so the next key press still reaches the
    // combo. The write looks up position 2 in the codes and stores C, not the item's text.
    combo->Perform(CM_EXIT, 0, 0);
    EXPECT_EQ(code->AsString(), QStringLiteral("C"));
    EXPECT_EQ(combo->Codigo(), QStringLiteral("C"));
    // The immediate write from the change handler.
    combo->OnChange = [&](TObject*) { combo->Perform(CM_EXIT, 0, 0); };
    // The handler performs the exit while the key press is still being handled, so going from
    // position 2 to 1 stores B with no further step.
    Press(Qt::Key_Up);
    EXPECT_EQ(code->AsString(), QStringLiteral("B"));
    // New codes show the field again against them.
    combo->SetCodigos({QStringLiteral("X"), QStringLiteral("B"), QStringLiteral("Y")});
    EXPECT_EQ(combo->ItemIndex(), 1);
}

TEST_F(ZControls, RecordGridAlternatesRowColoursAndMarksTheCurrentRecord)
{
    auto* grid = Add<TZelmorDBgrid>(nullptr, 0, 0, 300, 200);
    grid->SetColorFilaA(0x00FFFFFF);
    grid->SetColorFilaB(0x00E0E0E0);
    grid->SetColorFoco(0x0000FFFF);
    grid->Columns()->AddColumn()->SetFieldName(QStringLiteral("COD"));
    grid->Columns()->AddColumn()->SetFieldName(QStringLiteral("NAME"));
    grid->SetDataSource(src);
    // Asks the grid's model for a cell's background brush, so nothing has to be painted. Rows
    // count from 0, and a cell without a background would give the black of a default brush, which
    // matches none of the expected colours.
    const auto colour = [&](int row, int column) {
        return grid->Model()->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    };
    // The current record's colour wins over the alternation; the other rows go by position, even
    // ones taking ColorFilaA and odd ones ColorFilaB.
    EXPECT_EQ(colour(0, 0), ColorToQColor(0x0000FFFF)); // current
    EXPECT_EQ(colour(1, 0), ColorToQColor(0x00E0E0E0));
    EXPECT_EQ(colour(2, 0), ColorToQColor(0x00FFFFFF));
    ds->Next();
    EXPECT_EQ(colour(0, 0), ColorToQColor(0x00FFFFFF));
    EXPECT_EQ(colour(1, 0), ColorToQColor(0x0000FFFF));
    // A column given its own colour (a locked column) keeps it.
    grid->Columns()->Column(1)->SetColor(0x00E9E9E9);
    EXPECT_EQ(colour(2, 1), ColorToQColor(0x00E9E9E9));
    EXPECT_EQ(colour(2, 0), ColorToQColor(0x00FFFFFF));
}

namespace {
// The description names its handlers as text (OnChange = GrpChange), so they are Q_INVOKABLE to be
// reachable by name; renaming one here means renaming it there too. Q_OBJECT in a .cpp also needs
// the .moc include at the end of the file.
class TFrmPrueba : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    QStringList calls;
    Q_INVOKABLE void GrpChange(TObject*) { calls << QStringLiteral("change"); }
    Q_INVOKABLE void NavClick(TObject*, TNavigateBtn button) { calls << QStringLiteral("nav %1").arg(int(button)); }
};

// NAT_CUEN feeds the group and the code combo alike, so one write to the field must show in both.
// Values.Strings and Codigos.Strings pair by position with their Items.Strings. Accented letters
// stand as character numbers outside the quotes: 'D'#233'bito' is Débito.
const char* kForm = R"(object FrmPrueba: TFrmPrueba
  Left = 0
  Top = 0
  Width = 500
  Height = 400
  object Qry: TDataSet
    FieldDefs = <
      item
        Name = 'COD_EMPR'
        DataType = ftSmallint
      end
      item
        Name = 'NAT_CUEN'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'NOM_CUEN'
        DataType = ftString
        Size = 60
      end>
  end
  object Dts: TDataSource
    DataSet = Qry
  end
  object DBEdit1: TDBEdit
    Left = 8
    Top = 8
    Width = 121
    Height = 21
    Color = clWindow
    DataField = 'cod_empr'
    DataSource = Dts
    ReadOnly = True
    TabOrder = 0
  end
  object DBGrp: TDBRadioGroup
    Left = 8
    Top = 40
    Width = 185
    Height = 40
    Caption = '  Naturaleza  '
    Columns = 2
    DataField = 'NAT_CUEN'
    DataSource = Dts
    Items.Strings = (
      'D'#233'bito'
      'Cr'#233'dito')
    TabOrder = 1
    Values.Strings = (
      'D'
      'C')
    OnChange = GrpChange
  end
  object DBChk: TDBCheckBox
    Left = 8
    Top = 90
    Width = 97
    Height = 17
    Caption = 'Maneja Base'
    DataField = 'NAT_CUEN'
    DataSource = Dts
    TabOrder = 2
    ValueChecked = 'S'
    ValueUnchecked = 'N'
  end
  object DBCmb: TDBComboBox
    Left = 8
    Top = 110
    DataField = 'NAT_CUEN'
    DataSource = Dts
    Items.Strings = (
      'D'
      'C')
    TabOrder = 3
  end
  object DBCod: TDBCmbCodigoBox
    Left = 8
    Top = 140
    Width = 200
    Height = 22
    Style = csOwnerDrawFixed
    Color = clInactiveBorder
    DataField = 'NAT_CUEN'
    DataSource = Dts
    Enabled = False
    ItemHeight = 16
    Items.Strings = (
      'D - D'#233'bito'
      'C - Cr'#233'dito')
    Codigos.Strings = (
      'D'
      'C')
    TabOrder = 4
  end
  object DBLst: TDBListBox
    DataField = 'NAT_CUEN'
    DataSource = Dts
  end
  object DBMem: TDBMemo
    DataField = 'NOM_CUEN'
    DataSource = Dts
  end
  object DBTxt: TDBText
    DataField = 'NOM_CUEN'
    DataSource = Dts
  end
  object DBImg: TDBImage
    DataField = 'NOM_CUEN'
    DataSource = Dts
    Stretch = True
  end
  object DBLkc: TDBLookupComboBox
    DataField = 'NAT_CUEN'
    DataSource = Dts
    KeyField = 'NAT_CUEN'
    ListField = 'NOM_CUEN'
    ListSource = Dts
  end
  object DBLkl: TDBLookupListBox
    DataField = 'NAT_CUEN'
    DataSource = Dts
    KeyField = 'NAT_CUEN'
    ListField = 'NOM_CUEN'
    ListSource = Dts
  end
  object DBGFrm: TZelmorDBgrid
    Left = 8
    Top = 200
    Width = 400
    Height = 120
    ColorFilaA = clWindow
    ColorFilaB = 15790320
    ColorFoco = clInfoBk
    DataSource = Dts
    Options = [dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete, dgCancelOnExit]
    TabOrder = 5
    TitleFont.Charset = DEFAULT_CHARSET
    TitleFont.Color = clWindowText
    TitleFont.Height = -11
    TitleFont.Name = 'MS Sans Serif'
    TitleFont.Style = []
    Columns = <
      item
        Expanded = False
        FieldName = 'COD_EMPR'
        Title.Caption = 'Empresa'
        Width = 50
        Visible = True
      end
      item
        Color = 15329769
        Expanded = False
        FieldName = 'NAT_CUEN'
        PickList.Strings = (
          'D-D'#233'bito'
          'C-Cr'#233'dito')
        ReadOnly = True
        Visible = True
      end>
  end
  object ZNvgdrFrm: TZNavegador
    Left = 8
    Top = 330
    Width = 240
    Height = 25
    DataSource = Dts
    Flat = True
    Hints.Strings = ()
    ShowHint = True
    TabOrder = 6
    OnClick = NavClick
  end
end
)";
} // namespace

// Settings are checked while the dataset is still closed; only then is it opened, to see the bound
// controls and the named handlers at work.
TEST(ZDescription, EveryDataAwareKindLoadsWithItsSettings)
{
    auto* form = Create<TFrmPrueba>(Application());
    ReadDescription(form, QString::fromUtf8(kForm), QStringLiteral("UPrueba.dfm"));
    // A missing name or a component of another class ends as a null pointer after qobject_cast, so
    // the ASSERT_NE that follows stops the test before the pointer is used.
    const auto find = [&](const char* name) { return form->FindComponent(QString::fromLatin1(name)); };
    auto* edit = qobject_cast<TDBEdit*>(find("DBEdit1"));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->ReadOnly());
    EXPECT_EQ(edit->DataField(), QStringLiteral("cod_empr"));
    auto* group = qobject_cast<TDBRadioGroup*>(find("DBGrp"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Values(), (QStringList{"D", "C"}));
    auto* codes = qobject_cast<TDBCmbCodigoBox*>(find("DBCod"));
    ASSERT_NE(codes, nullptr);
    EXPECT_TRUE(codes->inherits("TDBComboBox"));
    EXPECT_EQ(codes->Codigos(), (QStringList{"D", "C"}));
    EXPECT_EQ(codes->Items().size(), 2);
    EXPECT_FALSE(codes->Enabled());
    auto* grid = qobject_cast<TZelmorDBgrid*>(find("DBGFrm"));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->inherits("TDBGrid"));
    ASSERT_EQ(grid->Columns()->Count(), 2);
    EXPECT_EQ(grid->Columns()->Column(0)->Title()->Caption(), QStringLiteral("Empresa"));
    EXPECT_EQ(grid->Columns()->Column(1)->PickList().size(), 2);
    EXPECT_TRUE(grid->Columns()->Column(1)->ReadOnly());
    // 15329769 is 0xE9E9E9 written in decimal, the column colour the grid test uses too.
    EXPECT_EQ(grid->Columns()->Column(1)->Color(), 15329769);
    EXPECT_EQ(grid->ColorFilaB(), 15790320);
    auto* nav = qobject_cast<TZNavegador*>(find("ZNvgdrFrm"));
    ASSERT_NE(nav, nullptr);
    EXPECT_TRUE(nav->Hints().isEmpty());
    // The description gives an empty hint list, so the button answers with its default text.
    EXPECT_EQ(nav->HintOf(nbFirst), QStringLiteral("Primer registro"));
    for (const char* name : {"DBChk", "DBCmb", "DBLst", "DBMem", "DBTxt", "DBImg", "DBLkc", "DBLkl"})
        EXPECT_NE(find(name), nullptr) << name;

    // Bound once the records open.
    auto* ds = qobject_cast<TDataSet*>(find("Qry"));
    ds->Open();
    ds->Insert();
    ds->FieldByName(QStringLiteral("NAT_CUEN"))->SetAsString(QStringLiteral("C"));
    EXPECT_EQ(group->ItemIndex(), 1);
    EXPECT_EQ(codes->ItemIndex(), 1);
    // The whole list is compared, so a further call on opening or inserting would fail here.
    EXPECT_EQ(form->calls, QStringList{"change"});
    // Only the last entry is compared, since cancelling may change the group again and log that
    // first.
    nav->BtnClick(nbCancel);
    EXPECT_EQ(form->calls.last(), QStringLiteral("nav %1").arg(int(nbCancel)));
    // There is no fixture here, so the test frees the form itself, and with it the components it
    // owns.
    form->Free();
}

#include "ZControlsTest.moc"
