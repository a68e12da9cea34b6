// Lookup combo box and lookup list box.
#include "DBCtrls.h"

#include "Application.h"
#include "DataSet.h"
#include "Field.h"

#include <QComboBox>
#include <QListWidget>

namespace {
// Keys of different variant types (an integer field and a text key) still
// match when they read the same.
bool SameKey(const QVariant& a, const QVariant& b)
{
    // A null key matches only another null. Without this test, a null would equal an empty text
    // key, since both read as empty text. The integer 12 and the text "12" match through the text
    // comparison below.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    return a == b || a.toString() == b.toString();
}
} // namespace

// Follows the list dataset: any change reloads the list.
class TDBLookupControl::ListLink : public TDataLink {
public:
    explicit ListLink(TDBLookupControl* control) : FControl(control) {}

protected:
    void ActiveChanged() override { FControl->LoadList(); }
    void DataSetChanged() override { FControl->LoadList(); }
    // Moving through the list dataset changes neither keys nor texts, so nothing is read again.
    void DataSetScrolled() override {}
    void RecordChanged(TField* field) override
    {
        // A change reported without a field reloads the list; one that names a field does not.
        if (!field)
            FControl->LoadList();
    }

private:
    TDBLookupControl* FControl;
};

TDBLookupControl::TDBLookupControl(TComponent* owner) : TWinControl(owner), FListLink(new ListLink(this))
{
    FTabStop = true;
    FColor = clWindow;
    FParentColor = false;
    FDataLink.OnDataChange = [this] { DataChange(); };
    // Choose only stores the key and marks the link modified. The field receives it here, when the
    // link asks for the data.
    FDataLink.OnUpdateData = [this] { FDataLink.Field()->SetValue(FKeyValue); };
    FDataLink.OnActiveChange = [this] { ApplyReadOnly(FDataLink.RefusesInput()); };
}

TDBLookupControl::~TDBLookupControl() { delete FListLink; }

TDataSource* TDBLookupControl::ListSource() const { return FListLink->DataSource(); }

void TDBLookupControl::SetListSource(TDataSource* source)
{
    FListLink->SetDataSource(source);
    LoadList();
}

void TDBLookupControl::SetKeyField(const QString& name)
{
    FKeyField = name;
    LoadList();
}

void TDBLookupControl::SetListField(const QString& name)
{
    FListField = name;
    LoadList();
}

void TDBLookupControl::SetReadOnly(bool readOnly)
{
    FDataLink.SetReadOnly(readOnly);
    ApplyReadOnly(FDataLink.RefusesInput());
}

// Rebuilds both lists from the list dataset, one entry per record. With no active dataset or no
// key field they stay empty, and the widget is emptied too. FKeyValue is left alone, so the same
// key is selected again once the list holds it.
void TDBLookupControl::LoadList()
{
    FKeys.clear();
    FTexts.clear();
    TDataSet* list = FListLink->Active() ? FListLink->DataSet() : nullptr;
    // ListField may name several fields ("A;B"); the first is shown.
    TField* keyField = list ? list->FindField(FKeyField) : nullptr;
    TField* textField = list ? list->FindField(FListField.section(QLatin1Char(';'), 0, 0)) : nullptr;
    // An unknown or blank list field falls back to showing the keys themselves.
    if (keyField && !textField)
        textField = keyField;
    if (keyField) {
        const int count = list->RecordCount();
        // Record numbers start at 1, list rows at 0: record 3 becomes row 2. Each pass appends to
        // both lists, which must stay equally long because a row indexes either one.
        for (int recNo = 1; recNo <= count; ++recNo) {
            const QVariantList values = list->RecordValues(recNo);
            FKeys << values.value(keyField->Index());
            FTexts << textField->TextOf(values.value(textField->Index()));
        }
    }
    // Filling the widget can raise its change signals; the flag stops Choose from taking them for
    // a user's choice. The selection comes last, as refilling loses it.
    FShowing = true;
    ShowList();
    ShowSelection();
    FShowing = false;
}

void TDBLookupControl::DataChange()
{
    const TField* field = FDataLink.Field();
    // Without a field the key is null, which selects a row only if the list holds a null key.
    FKeyValue = field ? field->Value() : QVariant();
    FShowing = true;
    ShowSelection();
    FShowing = false;
    ApplyReadOnly(FDataLink.RefusesInput());
}

// Changes only the key held and the row shown; the field is not written.
void TDBLookupControl::SetKeyValue(const QVariant& key)
{
    FKeyValue = key;
    FShowing = true;
    ShowSelection();
    FShowing = false;
}

// The first match wins: key 7 among 3, 7, 7 gives row 1. No match gives -1.
int TDBLookupControl::SelectedRow() const
{
    for (int i = 0; i < FKeys.size(); ++i)
        if (SameKey(FKeys.at(i), FKeyValue))
            return i;
    return -1;
}

QString TDBLookupControl::Text() const
{
    const int row = SelectedRow();
    return row >= 0 ? FTexts.at(row) : QString();
}

void TDBLookupControl::Choose(int index)
{
    if (FShowing || index < 0 || index >= FKeys.size())
        return;
    // The widget already shows the new row here, so DataChange is handed over as the way back to
    // the field's value.
    if (!FDataLink.BeginUserEdit([this] { DataChange(); }))
        return;
    // Stored only after editing has begun, because DataChange overwrites FKeyValue with the
    // field's value.
    SetKeyValue(FKeys.at(index));
    FDataLink.Modified();
    OnClick(this);
}

void TDBLookupControl::DoExit()
{
    // A pending choice goes to the record before the inherited exit handling runs.
    FDataLink.UpdateRecordOnExit();
    TWinControl::DoExit();
}

// ------------------------------------------------------ TDBLookupComboBox

TDBLookupComboBox::TDBLookupComboBox(TComponent* owner) : TDBLookupControl(owner)
{
    FWidth = 145;
    FHeight = 21;
    auto* combo = new QComboBox();
    combo->setEditable(false);
    combo->setMaxVisibleItems(FDropDownRows);
    SetWidget(combo);
    // Must exist before ApplyReadOnly is called, which uses it without a test.
    FGuard = new TReadOnlyGuard(combo);
    combo->installEventFilter(FGuard);
    // Only a choice of the user: changes made from code do not emit it.
    connect(combo, &QComboBox::activated, this, [this](int index) {
        QPointer<TDBLookupComboBox> self(this);
        Application()->Guard([self, index] {
            if (self)
                self->Choose(index);
        });
    });
    ApplyColor();
}

QComboBox* TDBLookupComboBox::Combo() const { return static_cast<QComboBox*>(FWidget.data()); }

void TDBLookupComboBox::SetDropDownRows(int rows)
{
    FDropDownRows = rows;
    // The property keeps the number given, but the widget gets at least 1: 0 becomes 1.
    if (Combo())
        Combo()->setMaxVisibleItems(std::max(1, rows));
}

void TDBLookupComboBox::ShowList()
{
    if (!Combo())
        return;
    Combo()->clear();
    Combo()->addItems(ListTexts());
}

void TDBLookupComboBox::ShowSelection()
{
    // Qt may select the first item when an empty combo is filled; -1 clears that when no key
    // matches.
    if (Combo())
        Combo()->setCurrentIndex(SelectedRow());
}

void TDBLookupComboBox::ApplyReadOnly(bool readOnly) { FGuard->Active = readOnly; }

void TDBLookupComboBox::ApplyColor() { ApplyWidgetColor({QPalette::Base, QPalette::Button}, false); }

// ------------------------------------------------------- TDBLookupListBox

TDBLookupListBox::TDBLookupListBox(TComponent* owner) : TDBLookupControl(owner)
{
    FWidth = 121;
    FHeight = 97;
    auto* list = new QListWidget();
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    SetWidget(list);
    FGuard = new TReadOnlyGuard(list);
    list->installEventFilter(FGuard);
    // Mouse events arrive at the viewport and keys at the list itself, so the guard filters both.
    list->viewport()->installEventFilter(FGuard);
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Unlike the combo's activated, this signal also comes for changes made from code.
        if (FShowing)
            return;
        QPointer<TDBLookupListBox> self(this);
        Application()->Guard([self, row] {
            if (self)
                self->Choose(row);
        });
    });
    ApplyColor();
}

TDBLookupListBox::~TDBLookupListBox()
{
    // The list may still report a change while it is freed.
    if (List())
        List()->disconnect(this);
}

QListWidget* TDBLookupListBox::List() const { return static_cast<QListWidget*>(FWidget.data()); }

void TDBLookupListBox::ShowList()
{
    if (!List())
        return;
    List()->clear();
    List()->addItems(ListTexts());
}

void TDBLookupListBox::ShowSelection()
{
    if (List())
        List()->setCurrentRow(SelectedRow());
}

void TDBLookupListBox::ApplyReadOnly(bool readOnly) { FGuard->Active = readOnly; }

void TDBLookupListBox::ApplyColor() { ApplyWidgetColor({QPalette::Base}, false); }
