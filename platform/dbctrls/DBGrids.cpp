/*
 * Shows a dataset as a table of rows and columns and writes edited cells back into its fields. The
 * dataset's notices arrive through GridLink, which makes the grid rebuild its columns, reload the
 * model or move the selection. The view then pulls texts, colours and header marks from
 * TDBGridModel, which reads records on demand and caches them. Edits travel the other way, from
 * the delegate's editor through WriteCell into the field. Rows in the model count from 0 while the
 * dataset's RecNo counts from 1, hence the many +1 and -1. FDestroying, FBuildingDefaults and
 * FSyncing suppress the callbacks that the grid's own work sets off.
 */
#include "DBGrids.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "DataSet.h"
#include "Field.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

Z_REGISTER_CLASS(TDBGrid);

namespace {
// Rows kept from the dataset between changes; more are read again.
constexpr int kCachedRows = 4096;

// A null field gives false, so a column whose field is not found, or whose dataset is closed,
// cannot be edited.
bool IsEditableStyle(const TField* field) { return field && !field->ReadOnly() && !field->IsCalculated(); }

// The view asks for rows held back only as it scrolls: keys that go to or
// past the last row shown read what they need first, so Ctrl+End reaches
// the last record (as the dataset's Last does) and Down or Page Down go on
// past the end of a packet.
class GridView : public QTableView {
protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        // The base class picks its target from the model's current row count, so the fetch has to
        // come before the call to it.
        if (auto* grid = qobject_cast<TDBGridModel*>(model())) {
            const int row = currentIndex().row();
            // One row more than fits, and at least 1: a 200 pixel viewport with 20 pixel rows
            // gives 11. As page is at least 1, row + page cannot become -1, which asks FetchTo for
            // everything, even when no cell is current and row is -1.
            const int page = viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()) + 1;
            if (action == MoveEnd && modifiers.testFlag(Qt::ControlModifier))
                grid->FetchTo(-1);
            else if (action == MoveDown)
                grid->FetchTo(row + 1);
            else if (action == MovePageDown)
                grid->FetchTo(row + page);
        }
        return QTableView::moveCursor(action, modifiers);
    }
};
} // namespace

// ------------------------------------------------------------ TColumnTitle

TColumnTitle::TColumnTitle(TColumn* column) : QObject(column), FColumn(column), FFont(new TFont(this)) {}

// A caption that was set wins, even an empty one; otherwise the title follows the field's label,
// and falls back to the field name while there is no field.
QString TColumnTitle::Caption() const
{
    if (FCaptionSet)
        return FCaption;
    if (const TField* field = FColumn->Field())
        return field->DisplayLabel();
    return FColumn->FieldName();
}

void TColumnTitle::SetCaption(const QString& caption)
{
    FCaption = caption;
    FCaptionSet = true;
    // The title does not know its column's position, so the whole header is announced as changed.
    if (TDBGrid* grid = FColumn->Grid(); grid && grid->Model())
        emit grid->Model()->headerDataChanged(Qt::Horizontal, 0, std::max(0, grid->Model()->columnCount() - 1));
}

// ----------------------------------------------------------------- TColumn

TColumn::TColumn(TCollection* collection)
    : TCollectionItem(collection), FTitle(new TColumnTitle(this)), FFont(new TFont(this))
{
    if (auto* columns = qobject_cast<TDBGridColumns*>(collection))
        FGrid = columns->Grid();
    if (FGrid) {
        // Clearing the flag makes UpdateDefaultColumns return early from now on, as long as there
        // are columns, so they are no longer rebuilt from the dataset's fields. Columns made by
        // UpdateDefaultColumns itself leave the flag alone.
        if (!FGrid->FBuildingDefaults && FGrid->FDefaultColumns) {
            // A column of one's own replaces the default ones.
            FGrid->FDefaultColumns = false;
        }
        FGrid->ColumnsChanged();
    }
}

TColumn::~TColumn()
{
    // Passing this keeps the dying column out of the rebuilt FColumnList, even if the collection
    // still lists it, so the model is not left with a pointer to freed memory.
    if (FGrid && !FGrid->FDestroying)
        FGrid->ColumnsChanged(this);
}

void TColumn::Changed()
{
    if (FGrid && !FGrid->FDestroying)
        FGrid->LayoutColumns();
}

void TColumn::SetFieldName(const QString& name)
{
    FFieldName = name;
    if (FGrid && !FGrid->FDestroying)
        FGrid->ColumnsChanged();
}

// Looked up by name at each call and not stored, so there is no stale field pointer after the
// dataset closes or its fields are rebuilt. Callers must expect null.
TField* TColumn::Field() const
{
    TDataSet* dataSet = FGrid ? FGrid->DataSet() : nullptr;
    return dataSet && dataSet->Active() && !FFieldName.isEmpty() ? dataSet->FindField(FFieldName) : nullptr;
}

void TColumn::SetReadOnly(bool readOnly) { FReadOnly = readOnly; }

TColor TColumn::Color() const
{
    if (FColorAssigned)
        return FColor;
    return FGrid ? FGrid->Color() : clWindow;
}

void TColumn::SetColor(TColor color)
{
    FColor = color;
    FColorAssigned = true;
    if (FGrid && FGrid->Model())
        FGrid->Model()->Repaint();
}

void TColumn::RestoreDefaultColor()
{
    FColorAssigned = false;
    if (FGrid && FGrid->Model())
        FGrid->Model()->Repaint();
}

void TColumn::SetVisible(bool visible)
{
    FVisible = visible;
    Changed();
}

int TColumn::Width() const
{
    // A negative width means none was set, and the width is then worked out from the field and the
    // title.
    if (FWidth >= 0)
        return FWidth;
    const TField* field = Field();
    if (!field)
        return 64;
    // A field 10 characters wide gets 10 * 7 + 4 = 74 pixels; one of 2 characters would get 18 and
    // is raised to 24.
    int width = std::max(24, field->DisplayWidth() * 7 + 4);
    // As the platform's grid did, a shown title is never cut: the current
    // column's title is drawn in bold, so its bold width counts.
    if (FGrid && FGrid->View() && FGrid->HasOption(QStringLiteral("dgTitles"))) {
        QHeaderView* header = FGrid->View()->horizontalHeader();
        QFont font = header->font();
        font.setBold(true);
        // The style's header margin on both sides plus 4 spare pixels. With a style margin of 4
        // this is 12, so a bold caption of 80 pixels widens a 74 pixel column to 92.
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4;
        width = std::max(width, QFontMetrics(font).horizontalAdvance(FTitle->Caption()) + margin);
    }
    return width;
}

void TColumn::SetWidth(int width)
{
    FWidth = width;
    Changed();
}

void TColumn::SetAlignment(TControl::TAlignment alignment)
{
    FAlignment = alignment;
    if (FGrid && FGrid->Model())
        FGrid->Model()->Repaint();
}

// ---------------------------------------------------------- TDBGridColumns

TDBGridColumns::TDBGridColumns(TDBGrid* grid) : TCollection(grid), FGrid(grid) {}

// The cast relies on CreateItem below, which makes nothing but TColumn items.
TColumn* TDBGridColumns::Column(int index) const { return static_cast<TColumn*>(Items(index)); }

TCollectionItem* TDBGridColumns::CreateItem() { return new TColumn(this); }

// ------------------------------------------------------------ the data link

class TDBGrid::GridLink : public TDataLink {
public:
    explicit GridLink(TDBGrid* grid) : FGrid(grid) {}

protected:
    void ActiveChanged() override { FGrid->LinkActiveChanged(); }
    // A change of state alone needs no full reload: the current row and its indicator are
    // refreshed, unless the row count shows that an insert began or ended.
    void EditingChanged() override { FGrid->LinkRecordChanged(nullptr); }
    void DataSetChanged() override { FGrid->LinkDataChanged(); }
    // A plain move leaves the cached rows alone and just brings the view's current cell to the
    // dataset's record.
    void DataSetScrolled() override { FGrid->ShowCurrent(); }
    void LayoutChanged() override
    {
        // The columns come first, since the reload that follows announces its changes for the
        // columns then in FColumnList.
        FGrid->UpdateDefaultColumns();
        FGrid->LinkDataChanged();
    }
    void RecordChanged(TField* field) override { FGrid->LinkRecordChanged(field); }
    void UpdateData() override;
    bool FocusControl(TField* field) override { return FGrid->FocusField(field); }

private:
    TDBGrid* FGrid;
};

// ------------------------------------------------------------ the delegate

// Pick-list columns edit in a combo box with the list's entries; the others
// in a line edit. What is written goes through the model to the field.
class TDBGrid::Delegate : public QStyledItemDelegate {
public:
    // The view is the parent and so frees the delegate; it must already be set as the grid's
    // widget when the delegate is made.
    explicit Delegate(TDBGrid* grid) : QStyledItemDelegate(grid->View()), FGrid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The user starts changing the cell: the record goes into edit, as
        // typing into a data-aware control puts it. An empty dataset gets
        // its new record only when the cell is written.
        TDataSet* ds = FGrid->DataSet();
        // This applies just to the row that is the dataset's current record. A record already in
        // edit or being inserted needs no further Edit call.
        if (ds && ds->State() == dsBrowse && ds->RecNo() - 1 == index.row() && !ds->IsEmpty()) {
            // Starts false, so an Edit that does not run to its end counts as a refusal. A null
            // editor tells the view to open none.
            bool editing = false;
            Application()->Guard([&] { editing = FGrid->FLink->Edit(); });
            if (!editing)
                return nullptr;
        }
        QWidget* editor = nullptr;
        const TColumn* column = index.column() < FGrid->FColumnList.size() ? FGrid->FColumnList.at(index.column()) : nullptr;
        if (column && !column->PickList().isEmpty()) {
            auto* combo = new QComboBox(parent);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->addItems(column->PickList());
            combo->setMaxVisibleItems(std::max(1, column->property("DropDownRows").toInt()));
            editor = combo;
        } else {
            editor = QStyledItemDelegate::createEditor(parent, option, index);
        }
        // Remembered for Commit, which the grid calls from outside the view's own editing and
        // which gets no editor or index passed in.
        FEditor = editor;
        FIndex = index;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor)) {
            const QString text = index.data(Qt::EditRole).toString();
            // A text that is not in the pick list gives index -1, which empties the edit part.
            // Setting the text afterwards shows the stored value in either case, so the order of
            // these two lines matters.
            combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive));
            combo->setEditText(text);
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // Unchanged text writes nothing, as an untouched cell did.
        const QString text = EditorText(editor);
        // The comparison uses the same text the editor was filled with, so opening and closing a
        // cell does not mark the field as changed.
        if (text != index.data(Qt::EditRole).toString())
            model->setData(index, text, Qt::EditRole);
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // The base class frees the editor later, from the event loop. Forgetting it here makes
        // EditorOpen false at once, and the test keeps a newer editor that was opened in the
        // meantime.
        if (editor == FEditor)
            FEditor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // Writes what the open editor holds; a refusal raises (a post stops).
    void Commit()
    {
        // The index turns invalid when the model is reset under an open editor; there is then no
        // cell left to write to. Unlike setModelData, this calls WriteCell without Guard, so an
        // exception reaches the caller and can stop a post or a loss of focus.
        if (!FEditor || !FIndex.isValid())
            return;
        const QString text = EditorText(FEditor);
        if (text != FIndex.data(Qt::EditRole).toString())
            FGrid->WriteCell(FIndex.row(), FIndex.column(), text);
    }

    bool EditorOpen() const { return FEditor; }

    static QString EditorText(QWidget* editor)
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            return combo->currentText();
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            return line->text();
        return editor->property("text").toString();
    }

private:
    TDBGrid* FGrid;
    // Mutable because Qt declares the editor methods const. The pointer clears itself when the
    // widget is deleted, and the persistent index follows its row when others are inserted above
    // it.
    mutable QPointer<QWidget> FEditor;
    mutable QPersistentModelIndex FIndex;
};

// Defined down here because it needs the complete Delegate class.
void TDBGrid::GridLink::UpdateData() { FGrid->FDelegate->Commit(); }

// ----------------------------------------------------------------- TDBGrid

TDBGrid::TDBGrid(TComponent* owner) : TWinControl(owner), FLink(new GridLink(this)), FTitleFont(new TFont(this))
{
    FWidth = 320;
    FHeight = 120;
    FTabStop = true;
    FColor = clWindow;
    FParentColor = false;
    FOptions = {QStringLiteral("dgEditing"), QStringLiteral("dgTitles"), QStringLiteral("dgIndicator"),
                QStringLiteral("dgColumnResize"), QStringLiteral("dgColLines"), QStringLiteral("dgRowLines"),
                QStringLiteral("dgTabs"), QStringLiteral("dgConfirmDelete"), QStringLiteral("dgCancelOnExit")};
    // The order matters from here on: the model and the delegate need the widget to be set, and
    // setModel gives the view a new selection model, so connecting to currentChanged must wait
    // until after it. Options and colour come last, once the view and the model exist.
    auto* view = new GridView();
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    view->verticalHeader()->setDefaultSectionSize(FRowHeight);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SetWidget(view);
    FModel = new TDBGridModel(this);
    FColumns = new TDBGridColumns(this);
    view->setModel(FModel);
    FDelegate = new Delegate(this);
    view->setItemDelegate(FDelegate);
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (current.isValid())
                    ViewCurrentChanged(current.row(), current.column());
            });
    connect(view, &QAbstractItemView::doubleClicked, this, [this] {
        QPointer<TDBGrid> self(this);
        Application()->Guard([self] {
            if (self)
                self->OnDblClick(self);
        });
    });
    connect(view, &QAbstractItemView::clicked, this, [this] {
        QPointer<TDBGrid> self(this);
        Application()->Guard([self] {
            if (self)
                self->OnCellClick(self);
        });
    });
    // Titles take TitleFont once a description or code sets it.
    connect(FTitleFont, &TFont::Changed, this, [this] {
        if (View())
            View()->horizontalHeader()->setFont(FTitleFont->ToQFont());
    });
    SetOptions(FOptions);
    ApplyColor();
}

TDBGrid::~TDBGrid()
{
    // Set first, so that the columns and the link freed below do not call back into a
    // half-destroyed grid. The view lets go of the model before the columns it shows are freed.
    FDestroying = true;
    if (View())
        View()->setModel(nullptr);
    delete FLink;
    // With a null link DataSource and DataSet return null, so a late call from the model, which
    // outlives this body, finds no dataset.
    FLink = nullptr;
    delete FColumns;
    FColumns = nullptr;
    FColumnList.clear();
}

QTableView* TDBGrid::View() const { return static_cast<QTableView*>(FWidget.data()); }

QWidget* TDBGrid::FocusWidget() const { return FWidget; }

TDataSource* TDBGrid::DataSource() const { return FLink ? FLink->DataSource() : nullptr; }

void TDBGrid::SetDataSource(TDataSource* source)
{
    if (source == DataSource())
        return;
    FLink->SetDataSource(source);
    // Rebuilds the columns for the new source here, whether or not the link reported a change of
    // its active state itself.
    LinkActiveChanged();
}

// Null also while the dataset is closed, so the rest of the grid can treat closed and missing
// alike.
TDataSet* TDBGrid::DataSet() const { return FLink && FLink->Active() ? FLink->DataSet() : nullptr; }

void TDBGrid::SetOptions(const QStringList& options)
{
    FOptions = options;
    QTableView* view = View();
    if (!view)
        return;
    view->horizontalHeader()->setVisible(HasOption(QStringLiteral("dgTitles")));
    view->verticalHeader()->setVisible(HasOption(QStringLiteral("dgIndicator")));
    // The view has a single switch for its grid, so either line option turns on both the column
    // and the row lines.
    view->setShowGrid(HasOption(QStringLiteral("dgColLines")) || HasOption(QStringLiteral("dgRowLines")));
    view->setSelectionBehavior(HasOption(QStringLiteral("dgRowSelect")) ? QAbstractItemView::SelectRows
                                                                         : QAbstractItemView::SelectItems);
    view->horizontalHeader()->setSectionResizeMode(HasOption(QStringLiteral("dgColumnResize")) ? QHeaderView::Interactive
                                                                                               : QHeaderView::Fixed);
    view->setEditTriggers(HasOption(QStringLiteral("dgEditing"))
                              ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked
                              : QAbstractItemView::NoEditTriggers);
    view->setTabKeyNavigation(HasOption(QStringLiteral("dgTabs")));
}

bool TDBGrid::HasOption(const QString& option) const
{
    for (const QString& o : FOptions)
        if (o.compare(option, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TDBGrid::SetDefaultRowHeight(int height)
{
    FRowHeight = std::max(1, height);
    if (View())
        View()->verticalHeader()->setDefaultSectionSize(FRowHeight);
}

int TDBGrid::SelectedIndex() const { return FSelectedIndex; }

void TDBGrid::SetSelectedIndex(int index)
{
    // An index out of range is ignored. Choosing the column already selected just shows the
    // current cell again, without the exit and enter events.
    if (FColumnList.isEmpty() || index < 0 || index >= FColumnList.size() || index == FSelectedIndex) {
        if (!FColumnList.isEmpty() && index >= 0 && index < FColumnList.size())
            ShowCurrent();
        return;
    }
    // The exit event still sees the old SelectedIndex and the enter event sees the new one.
    OnColExit(this);
    FSelectedIndex = index;
    ShowCurrent();
    OnColEnter(this);
}

TColumn* TDBGrid::SelectedColumn() const
{
    return FSelectedIndex >= 0 && FSelectedIndex < FColumnList.size() ? FColumnList.at(FSelectedIndex) : nullptr;
}

TField* TDBGrid::SelectedField() const
{
    const TColumn* column = SelectedColumn();
    return column ? column->Field() : nullptr;
}

TColor TDBGrid::CellColor(int, const TColumn* column, bool) const { return column->Color(); }

void TDBGrid::ApplyColor()
{
    ApplyWidgetColor({QPalette::Base}, false);
    if (FModel)
        FModel->Repaint();
}

void TDBGrid::Loaded()
{
    TWinControl::Loaded();
    UpdateDefaultColumns();
    // Needed when the grid has columns of its own: UpdateDefaultColumns then returns early and
    // lays out nothing.
    LayoutColumns();
}

void TDBGrid::DoExit()
{
    // Written before the inherited exit runs; a refusal raises here and the inherited part is
    // skipped.
    FDelegate->Commit();
    TWinControl::DoExit();
}

void TDBGrid::KeyPress(QChar& key)
{
    TWinControl::KeyPress(key);
    // While an editor is open Escape belongs to it, so it takes another Escape to cancel the whole
    // record. The inherited call above comes first, so one that changes the key prevents the
    // cancel. Clearing the key marks it as used.
    if (key != QChar(27) || FDelegate->EditorOpen())
        return;
    if (TDataSet* ds = DataSet(); ds && ds->Editing()) {
        ds->Cancel();
        key = QChar();
    }
}

void TDBGrid::ColumnsChanged(TColumn* except)
{
    // While the default columns are made, the view hears once at the end.
    if (FDestroying || !FModel || FBuildingDefaults)
        return;
    // The columns, the cache and the row count change together inside the reset, so the view does
    // not ask for a cell by a mix of old and new sizes.
    FModel->beginResetModel();
    FColumnList.clear();
    for (int i = 0; i < FColumns->Count(); ++i)
        if (TColumn* column = FColumns->Column(i); column != except)
            FColumnList << column;
    FModel->FCache.clear();
    FModel->FRowCount = TDBGridModel::RowsOf(DataSet());
    FModel->FInsertShown = DataSet() && DataSet()->State() == dsInsert;
    FModel->endResetModel();
    // With index 4 and three columns left the selection moves to 2; with none left it becomes 0.
    if (FSelectedIndex >= FColumnList.size())
        FSelectedIndex = std::max(0, int(FColumnList.size()) - 1);
    LayoutColumns();
    ShowCurrent();
}

void TDBGrid::LayoutColumns()
{
    QTableView* view = View();
    if (!view || FDestroying)
        return;
    for (int i = 0; i < FColumnList.size(); ++i) {
        view->setColumnHidden(i, !FColumnList.at(i)->Visible());
        view->setColumnWidth(i, FColumnList.at(i)->Width());
    }
}

bool TDBGrid::UpdateDefaultColumns()
{
    // Goes on when there are no columns or when those present are defaults. False means nothing
    // was rebuilt, and LinkActiveChanged then calls ColumnsChanged itself.
    if ((FColumns->Count() > 0 && !FDefaultColumns) || !FModel || FDestroying)
        return false;
    // The view lets the old columns go before they are freed.
    FModel->beginResetModel();
    FColumnList.clear();
    FModel->FCache.clear();
    FModel->FRowCount = 0;
    FModel->endResetModel();
    // Silences ColumnsChanged for each column freed or added below, and keeps the TColumn
    // constructor from taking them for the user's own. It must be off again before the final
    // ColumnsChanged, which would otherwise return at once.
    FBuildingDefaults = true;
    FColumns->Clear();
    if (TDataSet* ds = DataSet()) {
        for (TField* field : ds->Fields())
            if (field->Visible())
                FColumns->AddColumn()->SetFieldName(field->FieldName());
    }
    FDefaultColumns = FColumns->Count() > 0;
    FBuildingDefaults = false;
    ColumnsChanged();
    return true;
}

void TDBGrid::LinkActiveChanged()
{
    if (FDestroying)
        return;
    // The fields are new: titles and widths follow them.
    if (!UpdateDefaultColumns())
        ColumnsChanged();
}

void TDBGrid::LinkDataChanged()
{
    if (FDestroying)
        return;
    FModel->Reload();
    ShowCurrent();
}

void TDBGrid::LinkRecordChanged(TField*)
{
    if (FDestroying)
        return;
    if (TDataSet* ds = DataSet()) {
        // The counts differ when an insert starts or is cancelled: with 10 rows held, inserting
        // makes 11. Refreshing one row would then leave the table a row short or long.
        if (TDBGridModel::RowsOf(ds) != FModel->rowCount()) {
            FModel->Reload();
            ShowCurrent();
            return;
        }
        FModel->RecordChanged(ds->RecNo() - 1);
    }
}

void TDBGrid::ShowCurrent()
{
    QTableView* view = View();
    if (!view || FDestroying)
        return;
    TDataSet* ds = DataSet();
    const int row = ds ? ds->RecNo() - 1 : -1;
    // A move past the rows shown read more of them.
    if (row >= FModel->rowCount() && TDBGridModel::RowsOf(ds) > FModel->rowCount())
        FModel->Reload();
    if (row != FLastRow) {
        // The indicator and the row colours of both rows change.
        const int previous = FLastRow;
        // Stored before the two refreshes; RecordChanged ignores rows out of range, so the -1 for
        // no record does no harm.
        FLastRow = row;
        FModel->RecordChanged(previous);
        FModel->RecordChanged(row);
    }
    if (row < 0 || row >= FModel->rowCount() || FColumnList.isEmpty())
        return;
    const QModelIndex index = FModel->index(row, std::clamp(FSelectedIndex, 0, int(FColumnList.size()) - 1));
    if (view->currentIndex() == index)
        return;
    // Tells ViewCurrentChanged that this move came from the dataset. Without it the grid would
    // answer its own selection change by moving the dataset again.
    FSyncing = true;
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(index);
    FSyncing = false;
}

void TDBGrid::ViewCurrentChanged(int row, int column)
{
    if (FSyncing || FDestroying)
        return;
    // The column events and the move can run code that frees the grid, so it is checked again
    // before it is used below.
    QPointer<TDBGrid> self(this);
    Application()->Guard([&] {
        if (column != FSelectedIndex && column >= 0 && column < FColumnList.size()) {
            OnColExit(this);
            FSelectedIndex = column;
            OnColEnter(this);
        }
        GoToRow(row);
    });
    // A move that was refused (the record could not be posted) shows the
    // current record again.
    if (self)
        ShowCurrent();
}

bool TDBGrid::GoToRow(int row)
{
    TDataSet* ds = DataSet();
    if (!ds)
        return false;
    // Already there, so a record in edit stays in edit when just the column changes.
    if (ds->RecNo() - 1 == row)
        return true;
    if (ds->State() == dsInsert) {
        // Leaving the new record: posted when modified, else dropped; a
        // dropped one takes its row away, so the rows below it move up.
        const int insertRow = ds->RecNo() - 1;
        const int stored = ds->FetchedCount();
        ds->CheckBrowseMode();
        // Say 10 records are stored, the new one shows at row 3 and the user picks row 6. Dropped,
        // the count stays 10 and the picked record is now at row 5; posted, the count becomes 11
        // and it stays at 6. Rows above the new one do not shift.
        if (ds->FetchedCount() == stored && row > insertRow)
            --row;
        if (ds->RecNo() - 1 == row)
            return true;
    }
    ds->SetRecNo(row + 1);
    return ds->RecNo() - 1 == row;
}

bool TDBGrid::WriteCell(int row, int column, const QString& text)
{
    // The flags check also covers the ranges of row and column and a missing field, so the lines
    // below can use both without testing them again.
    if (!FModel->flags(FModel->index(row, column)).testFlag(Qt::ItemIsEditable))
        return false;
    TField* field = FColumnList.at(column)->Field();
    TDataSet* ds = DataSet();
    if (!GoToRow(row) || !FLink->Edit())
        return false;
    // The record may have moved (an insert into an empty dataset).
    if (ds->RecNo() - 1 != row && ds->State() != dsInsert)
        return false;
    // An emptied cell clears the field and does not hand it an empty string to convert.
    if (text.isEmpty())
        field->Clear();
    else
        field->SetAsString(text);
    return true;
}

bool TDBGrid::FocusField(TField* field)
{
    for (int i = 0; i < FColumnList.size(); ++i) {
        TColumn* column = FColumnList.at(i);
        // The test for a null field matters: a column without a field also returns null and would
        // otherwise match it.
        if (column->Visible() && column->Field() == field && field) {
            SetSelectedIndex(i);
            if (CanFocus())
                SetFocus();
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------ TDBGridModel

TDBGridModel::TDBGridModel(TDBGrid* grid) : QAbstractTableModel(grid), FGrid(grid) {}

// Returns the count last announced to the view, not the dataset's present one. Qt requires a
// change of rows to be announced, so the two may differ until ShowHeld or a reset brings them
// together.
int TDBGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FRowCount; }

int TDBGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(FGrid->FColumnList.size());
}

int TDBGridModel::RowsOf(const TDataSet* ds)
{
    // The rows held: the rest of a result that arrives in packets comes as
    // the view scrolls to it (canFetchMore, fetchMore).
    return ds ? ds->FetchedCount() + (ds->State() == dsInsert ? 1 : 0) : 0;
}

void TDBGridModel::Reload()
{
    // A move or a refresh keeps the rows: the view keeps its state (the row
    // under the mouse, so a double click after the press that moved there
    // still counts) and asks again for the rows it shows. Rows read on to
    // the end of those held are added, with the same effect.
    TDataSet* shown = FGrid->DataSet();
    const int rows = RowsOf(shown);
    // Rows can be appended just when no insert is involved, as a new record may stand in the
    // middle and shift those below it. A count above FRowCount is above 0, so shown is not null
    // where its state is read.
    const bool grown = rows > FRowCount && FRowCount > 0 && shown->State() != dsInsert && !FInsertShown;
    if ((rows == FRowCount || grown) && rows > 0 && columnCount() > 0) {
        FCache.clear();
        // Kept because ShowHeld raises FRowCount. Going from 50 rows to 100, it announces rows 50
        // to 99 as new, and the signals below refresh just 0 to 49.
        const int before = FRowCount;
        ShowHeld();
        emit dataChanged(index(0, 0), index(before - 1, columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, 0, before - 1);
        return;
    }
    beginResetModel();
    FCache.clear();
    FRowCount = RowsOf(FGrid->DataSet());
    FInsertShown = shown && shown->State() == dsInsert;
    endResetModel();
    FGrid->LayoutColumns();
}

bool TDBGridModel::canFetchMore(const QModelIndex& parent) const
{
    const TDataSet* ds = FGrid->DataSet();
    return !parent.isValid() && ds && ds->CanFetchMore();
}

void TDBGridModel::fetchMore(const QModelIndex& parent)
{
    TDataSet* ds = FGrid->DataSet();
    if (parent.isValid() || !ds)
        return;
    int added = 0;
    // Called from within the view's scrolling, so the exception is caught here and shown later.
    try {
        added = ds->FetchMore();
    } catch (...) {
        ShowLater(std::current_exception());
    }
    if (added > 0)
        ShowHeld();
}

void TDBGridModel::FetchTo(int row)
{
    TDataSet* ds = FGrid->DataSet();
    if (!ds || !ds->CanFetchMore() || (row >= 0 && row < RowsOf(ds)))
        return;
    try {
        if (row < 0)
            ds->FetchAll();
        else
            while (row >= RowsOf(ds) && ds->CanFetchMore() && ds->FetchMore() > 0) {
            }
    } catch (...) {
        ShowLater(std::current_exception());
    }
    // Runs after an error too, so packets that arrived before it are shown.
    ShowHeld();
}

void TDBGridModel::ShowHeld()
{
    // Every row held is shown, also any read since the view last heard.
    const int rows = RowsOf(FGrid->DataSet());
    if (rows <= FRowCount)
        return;
    // Both ends are inclusive, and FRowCount must change between the begin and end calls.
    beginInsertRows({}, FRowCount, rows - 1);
    FRowCount = rows;
    endInsertRows();
}

void TDBGridModel::ShowLater(std::exception_ptr error) const
{
    // Met while the view draws or scrolls, where no error may pass: shown
    // once that is over.
    if (FErrorPending)
        return;
    FErrorPending = true;
    QMetaObject::invokeMethod(
        const_cast<TDBGridModel*>(this),
        [self = const_cast<TDBGridModel*>(this), error] {
            // Cleared before the error is handled, so that a new error met in the meantime is
            // queued and not lost. Should the model be destroyed first, Qt discards the queued
            // call.
            self->FErrorPending = false;
            Application()->HandleException(error);
        },
        Qt::QueuedConnection);
}

void TDBGridModel::Repaint()
{
    // Announces colours and alignment alone; the cached values stay. Without rows or columns there
    // would be no valid index to name.
    if (FRowCount > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(FRowCount - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::TextAlignmentRole});
}

void TDBGridModel::RecordChanged(int row)
{
    if (row < 0 || row >= FRowCount || columnCount() == 0)
        return;
    // Drops just this row, so the view's next request reads it afresh; the header signal redraws
    // its indicator.
    FCache.remove(row);
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, row, row);
}

// The reference points into the cache, which a later call may clear, so use it at once and do not
// keep it.
const QVariantList& TDBGridModel::Row(int row) const
{
    auto it = FCache.constFind(row);
    if (it != FCache.constEnd())
        return *it;
    // A full cache is emptied as a whole; the rows in view are read again as they are drawn.
    if (FCache.size() >= kCachedRows)
        FCache.clear();
    ++FRowsRead;
    TDataSet* ds = FGrid->DataSet();
    QVariantList values;
    try {
        values = ds ? ds->RecordValues(row + 1) : QVariantList();
    } catch (...) {
        // Read while drawing: the row shows empty.
        ShowLater(std::current_exception());
    }
    // A row that failed to read is cached as empty as well, so repainting does not repeat the
    // failing read until the row changes or the cache is cleared.
    return *FCache.insert(row, values);
}

bool TDBGridModel::InRange(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() < FRowCount && index.column() < columnCount();
}

QVariant TDBGridModel::data(const QModelIndex& index, int role) const
{
    if (!InRange(index))
        return {};
    const TColumn* column = FGrid->FColumnList.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const TField* field = column->Field();
        if (!field)
            return QString();
        // For an empty row value() yields an invalid variant and not an out-of-range access.
        // Display and edit share this text, which the delegate relies on to tell whether a cell
        // was changed.
        return field->TextOf(Row(index.row()).value(field->Index()));
    }
    case Qt::BackgroundRole: {
        TDataSet* ds = FGrid->DataSet();
        const bool current = ds && ds->RecNo() - 1 == index.row();
        // CellColor takes the row counted from 1, as RecNo does.
        return QBrush(ColorToQColor(FGrid->CellColor(index.row() + 1, column, current)));
    }
    case Qt::TextAlignmentRole:
        switch (column->Alignment()) {
        case TControl::taRightJustify: return int(Qt::AlignRight | Qt::AlignVCenter);
        case TControl::taCenter: return int(Qt::AlignCenter);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    default: return {};
    }
}

QVariant TDBGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount())
            return {};
        return FGrid->FColumnList.at(section)->Title()->Caption();
    }
    if (section < 0 || section >= FRowCount)
        return {};
    // The indicator: the current record, in edit or being inserted.
    TDataSet* ds = FGrid->DataSet();
    // Every row but the current one gets an empty mark.
    if (!ds || ds->RecNo() - 1 != section)
        return QString();
    switch (ds->State()) {
    case dsInsert: return QStringLiteral("*");
    case dsEdit: return QStringLiteral("I");
    default: return QStringLiteral("\u25B6");
    }
}

Qt::ItemFlags TDBGridModel::flags(const QModelIndex& index) const
{
    if (!InRange(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const TColumn* column = FGrid->FColumnList.at(index.column());
    // All four must agree: the grid's option, the grid, the column and the field. WriteCell and
    // setData check through here, so a new condition belongs in this place.
    if (FGrid->HasOption(QStringLiteral("dgEditing")) && !FGrid->ReadOnly() && !column->ReadOnly()
        && IsEditableStyle(column->Field()))
        result |= Qt::ItemIsEditable;
    return result;
}

bool TDBGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    bool written = false;
    // Guarded because the view calls this from its event handling; written stays false when
    // WriteCell raises. No dataChanged is sent from here: RecordChanged sends it when the link
    // reports the change.
    Application()->Guard([&] { written = FGrid->WriteCell(index.row(), index.column(), value.toString()); });
    return written;
}
