// The DB grid: a model the view reads by record number, the current row and
// column in step with the dataset, cells written through the fields' rules,
// pick lists, and only the rows on screen read.
#include "DBFixture.h"
#include "DBGrids.h"
#include "TestSupport.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

class DBGridTest : public DBFixture {
protected:
    TDBGrid* AddGrid(const QStringList& fields = {}, bool withTester = true)
    {
        auto* grid = Add<TDBGrid>(nullptr, 0, 0, 380, 280);
        for (const QString& field : fields)
            grid->Columns()->AddColumn()->SetFieldName(field);
        grid->SetDataSource(src);
        if (withTester)
            tester = std::make_unique<QAbstractItemModelTester>(grid->Model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        return grid;
    }
    // Opens the cell's editor, lets edit change it, and commits with Enter.
    template <class E>
    void EditCell(TDBGrid* grid, int row, int column, const std::function<void(E*)>& edit)
    {
        const QModelIndex index = grid->Model()->index(row, column);
        grid->View()->setCurrentIndex(index);
        grid->View()->edit(index);
        auto* editor = qobject_cast<E*>(grid->View()->indexWidget(index));
        ASSERT_NE(editor, nullptr);
        edit(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the view commits on its next turn
    }
    QString Cell(TDBGrid* grid, int row, int column) { return grid->Model()->index(row, column).data().toString(); }
    // A grid over rows "fila 1" ... that arrive packet at a time, shown.
    TDBGrid* ShowInPackets(int rows, int packet)
    {
        ds->Close();
        ds->Data.clear();
        for (int i = 1; i <= rows; ++i)
            ds->Data.append({QString::number(i), QStringLiteral("S"), QStringLiteral("fila %1").arg(i)});
        ds->Packet = packet;
        ds->Open();
        // The model tester asks for more rows on every change: not here.
        TDBGrid* grid = AddGrid({"COD", "NAME"}, false);
        ShowActive();
        QApplication::processEvents();
        return grid;
    }

    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(DBGridTest, ShowsTheRecordsUnderTitlesThatDefaultToDisplayLabels)
{
    TDBGrid* grid = AddGrid({"COD", "NAME"});
    grid->Columns()->Column(0)->Title()->SetCaption(QStringLiteral("Código"));
    ASSERT_EQ(grid->Model()->rowCount(), 3);
    ASSERT_EQ(grid->Model()->columnCount(), 2);
    EXPECT_EQ(grid->Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Código"));
    EXPECT_EQ(grid->Model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
    EXPECT_EQ(Cell(grid, 1, 1), QStringLiteral("dos"));
    EXPECT_EQ(grid->FieldCount(), 2);

    // Without columns of its own the grid shows every visible field.
    TDBGrid* plain = Add<TDBGrid>(nullptr, 0, 0);
    plain->SetDataSource(src);
    EXPECT_EQ(plain->Columns()->Count(), 3);
    EXPECT_EQ(plain->Model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Nombre"));

    // Inserting, posting, deleting and closing keep the model consistent.
    ds->Insert();
    EXPECT_EQ(grid->Model()->rowCount(), 4);
    code->SetAsString(QStringLiteral("Z"));
    ds->Post();
    EXPECT_EQ(grid->Model()->rowCount(), 4);
    EXPECT_EQ(Cell(grid, 0, 0), QStringLiteral("Z"));
    ds->Delete();
    EXPECT_EQ(grid->Model()->rowCount(), 3);
    ds->Close();
    EXPECT_EQ(grid->Model()->rowCount(), 0);
}

TEST_F(DBGridTest, TheCurrentRowFollowsTheDatasetAndTheDatasetTheRow)
{
    TDBGrid* grid = AddGrid({"COD", "FLAG", "NAME"});
    ShowActive();
    ds->SetRecNo(3);
    EXPECT_EQ(grid->View()->currentIndex().row(), 2);
    grid->View()->setCurrentIndex(grid->Model()->index(0, 2));
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(grid->SelectedIndex(), 2);
    EXPECT_EQ(grid->SelectedField(), name);
    grid->SetSelectedIndex(1);
    EXPECT_EQ(grid->View()->currentIndex().column(), 1);
    // Moving off a record being edited posts it.
    ds->Edit();
    name->SetAsString(QStringLiteral("cambiado"));
    QTest::keyClick(grid->View(), Qt::Key_Down);
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(Stored(1, name), QVariant(QStringLiteral("cambiado")));
    // Leaving an untouched new record drops it: the row clicked is still
    // the record the user saw there.
    ds->First();
    ds->Insert();
    ASSERT_EQ(Cell(grid, 2, 2), QStringLiteral("dos"));
    grid->View()->setCurrentIndex(grid->Model()->index(2, 2));
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(name->AsString(), QStringLiteral("dos"));
    EXPECT_EQ(grid->View()->currentIndex().row(), 1);
    // A post that is refused keeps the record and the row.
    RefuseMal(name);
    ds->Edit();
    name->SetAsString(QStringLiteral("bien"));
    ds->BeforePost = [](TDataSet*) { throw Exception(QStringLiteral("No se puede grabar")); };
    ztest::Messages messages;
    QTest::keyClick(grid->View(), Qt::Key_Down);
    EXPECT_EQ(messages.Texts(), QStringList{"No se puede grabar"});
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(grid->View()->currentIndex().row(), 1);
    EXPECT_EQ(ds->State(), dsEdit);
}

TEST_F(DBGridTest, EditingACellRunsTheFieldsRules)
{
    TDBGrid* grid = AddGrid({"COD", "NAME"});
    RefuseMal(name);
    QStringList changes;
    name->OnChange = [&](TField* f) { changes << f->AsString(); };
    ShowActive();
    EditCell<QLineEdit>(grid, 1, 1, [&](QLineEdit* e) {
        EXPECT_EQ(ds->State(), dsEdit); // opening the editor puts the record into edit
        e->setText(QStringLiteral("nuevo"));
    });
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(name->AsString(), QStringLiteral("nuevo"));
    EXPECT_EQ(changes, QStringList{"nuevo"});
    EXPECT_EQ(Cell(grid, 1, 1), QStringLiteral("nuevo"));

    ztest::Messages messages;
    EditCell<QLineEdit>(grid, 1, 1, [](QLineEdit* e) { e->setText(QStringLiteral("MAL")); });
    EXPECT_EQ(messages.Texts(), QStringList{"Valor no válido"});
    EXPECT_EQ(name->AsString(), QStringLiteral("nuevo"));
    EXPECT_EQ(changes.size(), 1);
    ds->Post();
    EXPECT_EQ(Stored(2, name), QVariant(QStringLiteral("nuevo")));
}

TEST_F(DBGridTest, APostWritesTheOpenCellEditorFirstAndStopsOnARefusal)
{
    TDBGrid* grid = AddGrid({"COD", "NAME"});
    RefuseMal(name);
    ShowActive();
    const QModelIndex index = grid->Model()->index(0, 1);
    grid->View()->setCurrentIndex(index);
    grid->View()->edit(index);
    auto* editor = qobject_cast<QLineEdit*>(grid->View()->indexWidget(index));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("MAL"));
    EXPECT_THROW(ds->Post(), Exception);
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(Stored(1, name), QVariant(QStringLiteral("uno")));
    EXPECT_EQ(editor->text(), QStringLiteral("MAL"));
    editor->setText(QStringLiteral("bien"));
    ds->Post();
    EXPECT_EQ(Stored(1, name), QVariant(QStringLiteral("bien")));
}

TEST_F(DBGridTest, APickListEntryIsStoredThroughTheFieldsSize)
{
    TDBGrid* grid = AddGrid({"COD", "FLAG"});
    grid->Columns()->Column(1)->SetPickList({QStringLiteral("S-Si"), QStringLiteral("N-No")});
    ShowActive();
    EditCell<QComboBox>(grid, 0, 1, [](QComboBox* combo) {
        EXPECT_EQ(combo->count(), 2);
        combo->setCurrentIndex(1);
    });
    EXPECT_EQ(flag->AsString(), QStringLiteral("N"));
    EXPECT_EQ(Cell(grid, 0, 1), QStringLiteral("N"));
}

TEST_F(DBGridTest, ReadOnlyColumnsGridsAndFieldsRefuseEditing)
{
    TDBGrid* grid = AddGrid({"COD", "FLAG", "NAME"});
    const auto editable = [&](int column) { return bool(grid->Model()->flags(grid->Model()->index(0, column)) & Qt::ItemIsEditable); };
    EXPECT_TRUE(editable(0));
    grid->Columns()->Column(0)->SetReadOnly(true);
    name->SetReadOnly(true);
    EXPECT_FALSE(editable(0));
    EXPECT_TRUE(editable(1));
    EXPECT_FALSE(editable(2));
    grid->SetReadOnly(true);
    EXPECT_FALSE(editable(1));
    EXPECT_FALSE(grid->Model()->setData(grid->Model()->index(0, 1), QStringLiteral("N")));
    EXPECT_EQ(ds->State(), dsBrowse);
}

TEST_F(DBGridTest, LockingAColumnOnEveryScrollKeepsTheCurrentCellAndReadsNothing)
{
    TDBGrid* grid = AddGrid({"COD", "FLAG", "NAME"});
    ShowActive();
    ds->SetRecNo(2);
    grid->SetSelectedIndex(1);
    QApplication::processEvents();
    const int read = grid->Model()->RowsRead();
    TColumn* column = grid->Columns()->Column(1);
    column->SetColor(0x00E9E9E9);
    column->SetReadOnly(true);
    QApplication::processEvents();
    EXPECT_EQ(grid->View()->currentIndex(), grid->Model()->index(1, 1));
    EXPECT_EQ(grid->Model()->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(), ColorToQColor(0x00E9E9E9));
    EXPECT_FALSE(grid->Model()->flags(grid->Model()->index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_EQ(grid->Model()->RowsRead(), read);
}

TEST_F(DBGridTest, WithoutAutoEditNoCellEditorOpens)
{
    TDBGrid* grid = AddGrid({"COD", "NAME"});
    src->SetAutoEdit(false);
    ShowActive();
    const QModelIndex index = grid->Model()->index(0, 1);
    grid->View()->setCurrentIndex(index);
    grid->View()->edit(index);
    EXPECT_EQ(grid->View()->indexWidget(index), nullptr);
    EXPECT_EQ(ds->State(), dsBrowse);
}

TEST_F(DBGridTest, AFieldsFocusControlSelectsItsColumn)
{
    TDBGrid* grid = AddGrid({"COD", "FLAG", "NAME"});
    ShowActive();
    name->FocusControl();
    EXPECT_EQ(grid->SelectedIndex(), 2);
    EXPECT_TRUE(grid->Focused());
}

TEST_F(DBGridTest, OnTenThousandRowsOnlyTheRowsShownAreRead)
{
    ds->Close();
    auto* calc = ztest::AddField<TStringField>(ds, QStringLiteral("CALC"), 10, fkCalculated);
    int calculated = 0;
    ds->OnCalcFields = [&](TDataSet*) {
        ++calculated;
        calc->SetAsString(QStringLiteral("c"));
    };
    ds->Data.clear();
    for (int i = 0; i < 10000; ++i)
        ds->Data.append({QString::number(i), QStringLiteral("S"), QStringLiteral("fila %1").arg(i)});
    ds->Open();
    // The model tester walks every row: not here.
    TDBGrid* grid = AddGrid({"COD", "CALC"}, false);
    calculated = 0;
    ShowActive();
    QApplication::processEvents();
    EXPECT_EQ(grid->Model()->rowCount(), 10000);
    const int visible = grid->View()->height() / grid->View()->verticalHeader()->defaultSectionSize() + 2;
    EXPECT_GT(grid->Model()->RowsRead(), 0);
    EXPECT_LE(grid->Model()->RowsRead(), visible + 2);
    EXPECT_LE(calculated, visible + 4);

    ds->Last();
    QApplication::processEvents();
    EXPECT_EQ(grid->View()->currentIndex().row(), 9999);
    EXPECT_EQ(Cell(grid, 9999, 1), QStringLiteral("c"));
    EXPECT_LE(grid->Model()->RowsRead(), 2 * visible + 4);
    EXPECT_LE(calculated, 2 * visible + 8);
}

TEST_F(DBGridTest, RowsThatArriveInPacketsComeAsTheViewScrollsToThem)
{
    TDBGrid* grid = ShowInPackets(200, 20);
    // The rows held, not the whole result: opening read no more.
    EXPECT_EQ(grid->Model()->rowCount(), 20);
    EXPECT_EQ(ds->FetchedCount(), 20);

    grid->View()->scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(grid->Model()->rowCount(), 40);
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(grid->View()->currentIndex().row(), 0);
    EXPECT_EQ(Cell(grid, 39, 1), QStringLiteral("fila 40"));

    // The code moves past the rows held: the grid follows.
    ds->SetRecNo(40);
    ds->Next();
    EXPECT_EQ(grid->View()->currentIndex().row(), 40);
    EXPECT_EQ(Cell(grid, 40, 1), QStringLiteral("fila 41"));
    QApplication::processEvents();
    EXPECT_EQ(grid->Model()->rowCount(), ds->FetchedCount());
    ds->SetRecNo(150);
    QApplication::processEvents();
    EXPECT_GE(grid->Model()->rowCount(), 150);
    EXPECT_EQ(grid->View()->currentIndex().row(), 149);
    EXPECT_EQ(Cell(grid, 149, 1), QStringLiteral("fila 150"));

    ds->Last();
    QApplication::processEvents();
    EXPECT_EQ(grid->Model()->rowCount(), 200);
    EXPECT_FALSE(grid->Model()->canFetchMore({}));
}

TEST_F(DBGridTest, ARowsReadThatFailsWhileScrollingIsShownOnceAndTheGridKeepsItsRows)
{
    TDBGrid* grid = ShowInPackets(100, 20);
    ztest::Messages messages;
    ds->FailFetchWith = QStringLiteral("Se perdió la conexión con el servidor");
    grid->View()->scrollToBottom();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(messages.Texts(), QStringList{ds->FailFetchWith});
    EXPECT_EQ(grid->Model()->rowCount(), 20);
    EXPECT_EQ(Cell(grid, 19, 1), QStringLiteral("fila 20"));
}

TEST_F(DBGridTest, ADoubleClickOnAnotherRowCountsAndLeavesThatRowCurrent)
{
    TDBGrid* grid = AddGrid({"COD", "NAME"});
    ShowActive();
    int dobles = 0;
    int enDoble = 0;
    grid->OnDblClick = [&](TObject*) {
        ++dobles;
        enDoble = ds->RecNo();
    };
    QTableView* view = grid->View();
    const QPoint point = view->visualRect(grid->Model()->index(2, 1)).center();
    // The first press moves the dataset; the view keeps the row it pressed.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(dobles, 1);
    EXPECT_EQ(enDoble, 3);
    // A move from code refreshes the cells the view shows.
    ds->First();
    EXPECT_EQ(view->currentIndex().row(), 0);
    EXPECT_EQ(Cell(grid, 1, 1), QStringLiteral("dos"));
}

TEST_F(DBGridTest, AColumnWithoutAWidthOfItsOwnShowsItsWholeTitle)
{
    flag->SetDisplayLabel(QStringLiteral("Maneja Centro de Costo"));
    TDBGrid* grid = AddGrid();
    QHeaderView* header = grid->View()->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true); // the current column's title is drawn in bold
    // The one-letter field and the long title: wide enough for the title.
    EXPECT_GE(header->sectionSize(1), QFontMetrics(bold).horizontalAdvance(flag->DisplayLabel()));
    // Also for a title given once the grid shows the records.
    code->SetDisplayLabel(QStringLiteral("Código de la cuenta contable"));
    EXPECT_EQ(grid->Model()->headerData(0, Qt::Horizontal).toString(), code->DisplayLabel());
    EXPECT_GE(header->sectionSize(0), QFontMetrics(bold).horizontalAdvance(code->DisplayLabel()));
    // A width given keeps its value, as do data wider than the title.
    EXPECT_EQ(header->sectionSize(2), name->DisplayWidth() * 7 + 4);
    grid->Columns()->Column(1)->SetWidth(30);
    EXPECT_EQ(header->sectionSize(1), 30);
}

// Esc, as the user presses it: the first takes back what the open cell
// editor holds, the next (no editor open) cancels the record, whether it was
// being edited or inserted.
TEST_F(DBGridTest, EscTakesBackTheCellThenCancelsTheRecord)
{
    TDBGrid* grid = AddGrid({"COD", "NAME"});
    ShowActive();
    grid->SetFocus();
    ds->SetRecNo(2);
    grid->SetSelectedIndex(1);

    // Typed, not yet written: the first Esc closes the editor, the record stays in edit.
    Type(QStringLiteral("x"));
    ASSERT_NE(grid->View()->indexWidget(grid->Model()->index(1, 1)), nullptr);
    ASSERT_EQ(ds->State(), dsEdit);
    Press(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(grid->View()->indexWidget(grid->Model()->index(1, 1)), nullptr);
    EXPECT_EQ(ds->State(), dsEdit);
    EXPECT_EQ(name->AsString(), QStringLiteral("dos"));
    Press(Qt::Key_Escape);
    EXPECT_EQ(ds->State(), dsBrowse);

    // A cell already written: Esc gives the record back as stored.
    EditCell<QLineEdit>(grid, 1, 1, [](QLineEdit* e) { e->setText(QStringLiteral("nuevo")); });
    ASSERT_EQ(ds->State(), dsEdit);
    Press(Qt::Key_Escape);
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(name->AsString(), QStringLiteral("dos"));
    EXPECT_EQ(Cell(grid, 1, 1), QStringLiteral("dos"));
    EXPECT_EQ(Stored(2, name), QVariant(QStringLiteral("dos")));

    // A new record: Esc takes its row away.
    ds->Insert();
    ASSERT_EQ(grid->Model()->rowCount(), 4);
    EditCell<QLineEdit>(grid, ds->RecNo() - 1, 0, [](QLineEdit* e) { e->setText(QStringLiteral("Z")); });
    ASSERT_EQ(ds->State(), dsInsert);
    Press(Qt::Key_Escape);
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->RecordCount(), 3);
    EXPECT_EQ(grid->Model()->rowCount(), 3);

    // In browse Esc changes nothing.
    Press(Qt::Key_Escape);
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->RecordCount(), 3);
}
