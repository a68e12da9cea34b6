#pragma once
// The DB grid: one row per record of its data source's dataset, one column
// per entry of Columns (or per visible field while Columns is empty). Rows
// are read by record number as the view asks for them, so drawing a page
// never reads the whole dataset. The current row follows the dataset and the
// dataset follows the current row; a cell written goes through the dataset
// (edit, then the field's write with all its rules).

#include "Collections.h"
#include "Controls.h"
#include "DataSet.h"
#include "DataSource.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <exception>

class QTableView;
class TDBGrid;
class TDBGridModel;
class TDataSet;
class TField;

// A column's title.
class TColumnTitle : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TControl::TAlignment Alignment MEMBER FAlignment)
    Q_PROPERTY(int Color MEMBER FColor)
    Q_PROPERTY(TFont* Font READ Font)

public:
    explicit TColumnTitle(class TColumn* column);

    // The field's display label unless a caption was given.
    QString Caption() const;
    void SetCaption(const QString& caption);
    TFont* Font() const { return FFont; }

private:
    TColumn* FColumn;
    QString FCaption;
    bool FCaptionSet = false;
    TControl::TAlignment FAlignment = TControl::taLeftJustify;
    TColor FColor = clBtnFace;
    TFont* FFont;
};

class TColumn : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString FieldName READ FieldName WRITE SetFieldName)
    Q_PROPERTY(TColumnTitle* Title READ Title)
    Q_PROPERTY(QStringList PickList READ PickList WRITE SetPickList)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(TControl::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(TColumnButtonStyle ButtonStyle MEMBER FButtonStyle)
    Q_PROPERTY(int DropDownRows MEMBER FDropDownRows)
    Q_PROPERTY(bool Expanded MEMBER FExpanded)
    Q_PROPERTY(TFont* Font READ Font)

public:
    enum TColumnButtonStyle { cbsAuto, cbsEllipsis, cbsNone };
    Q_ENUM(TColumnButtonStyle)

    explicit TColumn(TCollection* collection);
    ~TColumn() override;

    TDBGrid* Grid() const { return FGrid; }
    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString& name);
    // The field of that name in the grid's dataset; nullptr when none.
    TField* Field() const;
    TColumnTitle* Title() const { return FTitle; }
    QStringList PickList() const { return FPickList; }
    void SetPickList(const QStringList& list) { FPickList = list; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly);
    // The grid's colour until one is given.
    TColor Color() const;
    void SetColor(TColor color);
    bool IsColorAssigned() const { return FColorAssigned; }
    // Back to the grid's colour (and its row colours), as if none was given.
    void RestoreDefaultColor();
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    // The field's display width in characters until one is given.
    int Width() const;
    void SetWidth(int width);
    TControl::TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TControl::TAlignment alignment);
    TFont* Font() const { return FFont; }

private:
    void Changed();

    QPointer<TDBGrid> FGrid;
    QString FFieldName;
    TColumnTitle* FTitle;
    QStringList FPickList;
    bool FReadOnly = false;
    TColor FColor = clWindow;
    bool FColorAssigned = false;
    bool FVisible = true;
    int FWidth = -1;
    TControl::TAlignment FAlignment = TControl::taLeftJustify;
    TColumnButtonStyle FButtonStyle = cbsAuto;
    int FDropDownRows = 7;
    bool FExpanded = true;
    TFont* FFont;
};

class TDBGridColumns : public TCollection {
    Q_OBJECT
public:
    explicit TDBGridColumns(TDBGrid* grid);
    TDBGrid* Grid() const { return FGrid; }
    TColumn* operator[](int index) const { return Column(index); }
    TColumn* Column(int index) const;
    TColumn* AddColumn() { return static_cast<TColumn*>(Add()); }

protected:
    TCollectionItem* CreateItem() override;

private:
    TDBGrid* FGrid;
};

class TDBGrid : public TWinControl {
    Q_OBJECT
    Q_MOC_INCLUDE("DataSet.h")
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(TDBGridColumns* Columns READ Columns)
    Q_PROPERTY(QStringList Options READ Options WRITE SetOptions)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(int SelectedIndex READ SelectedIndex WRITE SetSelectedIndex STORED false)
    Q_PROPERTY(int FixedColor MEMBER FFixedColor)
    Q_PROPERTY(TFont* TitleFont READ TitleFont)
    Q_PROPERTY(int DefaultRowHeight READ DefaultRowHeight WRITE SetDefaultRowHeight)
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
    Q_PROPERTY(TNotifyEvent OnCellClick MEMBER OnCellClick)
    Q_PROPERTY(TNotifyEvent OnColEnter MEMBER OnColEnter)
    Q_PROPERTY(TNotifyEvent OnColExit MEMBER OnColExit)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)

public:
    explicit TDBGrid(TComponent* owner);
    ~TDBGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    TDBGridColumns* Columns() const { return FColumns; }
    // dgEditing, dgTitles, dgIndicator, dgColumnResize, dgColLines,
    // dgRowLines, dgTabs, dgRowSelect, dgAlwaysShowSelection,
    // dgConfirmDelete, dgCancelOnExit, dgMultiSelect.
    QStringList Options() const { return FOptions; }
    void SetOptions(const QStringList& options);
    bool HasOption(const QString& option) const;
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    int DefaultRowHeight() const { return FRowHeight; }
    void SetDefaultRowHeight(int height);
    TFont* TitleFont() const { return FTitleFont; }

    // The current column, counted among Columns from 0.
    int SelectedIndex() const;
    void SetSelectedIndex(int index);
    TColumn* SelectedColumn() const;
    TField* SelectedField() const;
    // The number of field columns (Columns).
    int FieldCount() const { return FColumns->Count(); }

    // The colour of a cell: record recNo (1-based), column; current: the
    // dataset's current record. The default is the column's colour.
    virtual TColor CellColor(int recNo, const TColumn* column, bool current) const;

    // The view and its model, for tests and for drawing.
    QTableView* View() const;
    TDBGridModel* Model() const { return FModel; }
    QWidget* FocusWidget() const override;

    TNotifyEvent OnDblClick;
    TNotifyEvent OnCellClick;
    TNotifyEvent OnColEnter;
    TNotifyEvent OnColExit;

protected:
    void Loaded() override;
    void ApplyColor() override;
    void DoExit() override;
    // Esc with no cell editor open cancels the record in edit or insert (the
    // first Esc, with an editor open, only takes the cell back).
    void KeyPress(QChar& key) override;

private:
    friend class TDBGridModel;
    friend class TColumn;
    class GridLink;
    class Delegate;

    void LinkActiveChanged();
    void LinkDataChanged();
    void LinkRecordChanged(TField* field);
    // The columns changed; except: one being freed.
    void ColumnsChanged(TColumn* except = nullptr);
    void LayoutColumns();
    // Makes the columns of the visible fields, unless the grid has columns
    // of its own; true when it made them (the view has heard).
    bool UpdateDefaultColumns();
    void ShowCurrent();
    void ViewCurrentChanged(int row, int column);
    bool FocusField(TField* field);
    // Moves the dataset to the row (0-based) when it is not current.
    bool GoToRow(int row);
    // Writes a cell through its field; false when it cannot be edited, a
    // refusal raises.
    bool WriteCell(int row, int column, const QString& text);

    GridLink* FLink;
    TDBGridColumns* FColumns;
    TDBGridModel* FModel;
    Delegate* FDelegate;
    QStringList FOptions;
    bool FReadOnly = false;
    bool FDefaultColumns = false;
    TColor FFixedColor = clBtnFace;
    TFont* FTitleFont;
    int FRowHeight = 17;
    int FSelectedIndex = 0;
    bool FSyncing = false;
    bool FBuildingDefaults = false;
    bool FDestroying = false;
    int FLastRow = -1;
    // The columns as the model shows them (Columns, less one being freed).
    QList<TColumn*> FColumnList;
};

// The dataset as a table: rows read by record number when the view asks,
// kept until the data change.
class TDBGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDBGridModel(TDBGrid* grid);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // Reads rows held back until the row (0-based; -1: every row) is held,
    // and shows them: for keys that go to or past the last row shown.
    void FetchTo(int row);
    // The rows the view shows for a dataset.
    static int RowsOf(const TDataSet* ds);

    // Records read from the dataset since the last reset, for tests.
    int RowsRead() const { return FRowsRead; }

    // The rows or the columns changed as a whole / one record changed.
    void Reload();
    void RecordChanged(int row);
    // Colours or alignment changed: drawn again, nothing read again.
    void Repaint();

private:
    friend class TDBGrid;
    bool InRange(const QModelIndex& index) const;
    const QVariantList& Row(int row) const;
    void ShowLater(std::exception_ptr error) const;
    // Shows every row held that the view has not heard of yet.
    void ShowHeld();

    TDBGrid* FGrid;
    mutable QHash<int, QVariantList> FCache;
    mutable int FRowsRead = 0;
    mutable bool FErrorPending = false;
    int FRowCount = 0;
    bool FInsertShown = false; // FRowCount counts a record being inserted
};
