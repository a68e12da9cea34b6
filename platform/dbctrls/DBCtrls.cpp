/*
 * Ties controls to one field of a dataset's current record through a TFieldDataLink. The field
 * reaches the control through OnDataChange, and pending input goes back through OnUpdateData. A
 * user's change first puts the record into edit and then marks the link modified; the write itself
 * waits until the control loses the focus or UpdateData is called. Showing a value can set off the
 * same events as the user's hand, so the editing controls raise a flag while they do it.
 */
#include "DBCtrls.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "DataSet.h"
#include "Field.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

Z_REGISTER_CLASS(TDBEdit);
Z_REGISTER_CLASS(TDBMemo);
Z_REGISTER_CLASS(TDBText);
Z_REGISTER_CLASS(TDBCheckBox);
Z_REGISTER_CLASS(TDBRadioGroup);
Z_REGISTER_CLASS(TDBComboBox);
Z_REGISTER_CLASS(TDBListBox);
Z_REGISTER_CLASS(TDBImage);
Z_REGISTER_CLASS(TDBLookupComboBox);
Z_REGISTER_CLASS(TDBLookupListBox);

namespace {

// Characters that change a text: printable ones, Backspace, Ctrl+V, Ctrl+X.
bool ChangesText(QChar key)
{
    const ushort code = key.unicode();
    return code == 8 || code == 22 || code == 24 || code >= 32;
}

// Writes a control's text: the empty text clears the field.
void WriteText(TField* field, const QString& text)
{
    if (text.isEmpty())
        field->Clear();
    else
        field->SetAsString(text);
}

// A key pressed in a text control. Esc drops what is pending (true when
// something was: the key is eaten); a key that changes the text puts the
// record into edit before it lands, so the record's own display cannot
// overwrite it (the key is eaten when the record cannot be edited).
bool TextKeyPress(TFieldDataLink& link, QChar& key, bool enterChangesText)
{
    if (key.unicode() == 27) {
        // With nothing pending, Esc is left in place for whatever handles the key next.
        if (!link.IsModified())
            return false;
        link.Reset();
        // A null character is how the caller learns that the key was eaten.
        key = QChar();
        return true;
    }
    // EditForUser stands last because it starts the edit: a key that changes no text must not
    // reach it. Enter counts only where it breaks a line, as in the memo.
    if (!key.isNull() && (ChangesText(key) || (enterChangesText && key.unicode() == 13)) && !link.EditForUser())
        key = QChar();
    return false;
}

QString FieldText(const TField* field) { return field ? field->AsString() : QString(); }

// A write that the field refused: the control takes the focus back, when it
// can, so the user corrects what they entered.
void RefocusAfterRefusal(TWinControl* control)
{
    if (control->CanFocus() && control->Widget() && control->Widget()->isVisible()) {
        // This runs while a refusal is being handled, so a failure to set the focus is dropped and
        // the refusal remains the error the user gets.
        try {
            control->SetFocus();
        } catch (...) {
        }
    }
}

} // namespace

// ------------------------------------------------------------ TFieldDataLink

void TFieldDataLink::SetDataSource(TDataSource* source)
{
    if (source == DataSource())
        return;
    TDataLink::SetDataSource(source);
    UpdateField();
}

void TFieldDataLink::SetFieldName(const QString& name)
{
    if (name == FFieldName)
        return;
    FFieldName = name;
    UpdateField();
}

void TFieldDataLink::UpdateField()
{
    // The field is looked up only while the link is active; otherwise it becomes null and the
    // control shows nothing. Input still pending is dropped either way.
    TField* field = nullptr;
    if (Active() && !FFieldName.isEmpty())
        field = DataSet()->FindField(FFieldName);
    FField = field;
    FModified = false;
    if (OnDataChange)
        OnDataChange();
}

bool TFieldDataLink::CanModify() const
{
    return FField && !FReadOnly && !FField->ReadOnly() && !FField->IsCalculated();
}

bool TFieldDataLink::EditForUser()
{
    if (!CanModify())
        return false;
    return Edit();
}

bool TFieldDataLink::BeginUserEdit(const std::function<void()>& reshow)
{
    // Whether the edit is refused by false or by an exception, the control is shown again from the
    // field, so it never keeps a value the record did not take.
    bool editing = false;
    try {
        editing = EditForUser();
    } catch (...) {
        reshow();
        throw;
    }
    if (!editing)
        reshow();
    return editing;
}

bool TFieldDataLink::TakeUserChange(const std::function<void()>& reshow, const std::function<void()>& keep)
{
    // Starting the edit shows the stored value again, so keep has to put the user's value back. If
    // "ABC" is pasted over "X", the control returns to "X" and keep restores "ABC". Modified comes
    // last because that same redisplay clears the mark.
    if (!Editing()) {
        if (!BeginUserEdit(reshow))
            return false;
        keep();
    }
    Modified();
    return true;
}

void TFieldDataLink::Reset()
{
    FModified = false;
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::UpdateRecord()
{
    // Passing through a control without changing it writes nothing.
    if (!FModified)
        return;
    if (FField && OnUpdateData)
        OnUpdateData(); // raising keeps the value pending
    FModified = false;
}

void TFieldDataLink::UpdateRecordOnExit(const std::function<void()>& refused)
{
    // The control's own reaction runs before the focus returns. The exception then goes on, so the
    // inherited DoExit of the calling control does not run.
    try {
        UpdateRecord();
    } catch (...) {
        if (refused)
            refused();
        if (FControl)
            RefocusAfterRefusal(FControl);
        throw;
    }
}

void TFieldDataLink::ActiveChanged()
{
    // The field is settled first, because the OnActiveChange handlers ask CanModify, which depends
    // on it.
    UpdateField();
    if (OnActiveChange)
        OnActiveChange();
}

void TFieldDataLink::EditingChanged()
{
    if (OnEditingChange)
        OnEditingChange();
}

void TFieldDataLink::LayoutChanged() { UpdateField(); }

void TFieldDataLink::RecordChanged(TField* field)
{
    if (!field) {
        // The fields may have been made anew (a dataset opened again).
        if (Active() && (!FField || FField->DataSet() != DataSet()))
            FField = FFieldName.isEmpty() ? nullptr : DataSet()->FindField(FFieldName);
    } else if (field != FField) {
        // A change to another field leaves this control and its pending input alone.
        return;
    }
    // The field itself or the whole record changed, so the pending input gives way to the stored
    // value.
    FModified = false;
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::UpdateData() { UpdateRecord(); }

bool TFieldDataLink::FocusControl(TField* field)
{
    if (!field || field != FField || !FControl || !FControl->CanFocus())
        return false;
    FControl->SetFocus();
    return true;
}

// ---------------------------------------------------------------- TDBEdit

TDBEdit::TDBEdit(TComponent* owner) : TEdit(owner)
{
    FDataLink.OnDataChange = [this] { DataChange(); };
    FDataLink.OnUpdateData = [this] { UpdateData(); };
    FDataLink.OnActiveChange = [this] { ApplyEditable(); };
    // No field is linked yet, so the edit starts read-only.
    ApplyEditable();
}

void TDBEdit::DataChange()
{
    // Without a length of its own the edit takes no more than a text field
    // holds, so nothing typed is cut off unseen.
    if (LineEdit() && MaxLength() == 0) {
        const TField* field = FDataLink.Field();
        const int size = field && field->IsText() ? field->Size() : 0;
        // A text field of size 20 limits the edit to 20 characters. Without a size the limit is
        // 32767, QLineEdit's own default.
        const int length = size > 0 ? size : 32767;
        if (LineEdit()->maxLength() != length) // setting it drops the selection
            LineEdit()->setMaxLength(length);
    }
    ShowText(FieldText(FDataLink.Field()));
    ApplyEditable();
}

void TDBEdit::ShowText(const QString& text)
{
    // The flag keeps Change from taking the shown text for the user's input and putting the record
    // into edit.
    FShowing = true;
    SetText(text);
    FShowing = false;
}

void TDBEdit::UpdateData() { WriteText(FDataLink.Field(), Text()); }

void TDBEdit::ApplyEditable()
{
    if (LineEdit())
        LineEdit()->setReadOnly(ReadOnly() || !FDataLink.CanModify());
}

void TDBEdit::SetReadOnly(bool readOnly)
{
    TEdit::SetReadOnly(readOnly);
    // The link needs the setting too, since CanModify decides whether a key may start an edit.
    FDataLink.SetReadOnly(readOnly);
    ApplyEditable();
}

void TDBEdit::KeyPress(QChar& key)
{
    // The inherited handling comes first, and a key it sets to null starts no edit.
    TEdit::KeyPress(key);
    if (TextKeyPress(FDataLink, key, false))
        SelectAll();
}

void TDBEdit::Change()
{
    // For a typed key the edit has already begun in KeyPress, so TakeUserChange only marks the
    // link. Once it is marked, later changes go straight to the inherited Change.
    if (!FShowing && !FDataLink.IsModified()) {
        // A change not typed through KeyPress (Delete, paste, code).
        const QString typed = Text();
        if (!FDataLink.TakeUserChange([this] { DataChange(); }, [this, &typed] { ShowText(typed); }))
            return;
    }
    TEdit::Change();
}

void TDBEdit::DoExit()
{
    // A refused text is selected so that typing replaces it.
    FDataLink.UpdateRecordOnExit([this] { SelectAll(); });
    TEdit::DoExit();
}

// ---------------------------------------------------------------- TDBMemo

TDBMemo::TDBMemo(TComponent* owner) : TMemo(owner)
{
    FDataLink.OnDataChange = [this] { DataChange(); };
    FDataLink.OnUpdateData = [this] { WriteText(FDataLink.Field(), EditorText()); };
    FDataLink.OnActiveChange = [this] { ApplyEditable(); };
    ApplyEditable();
}

QString TDBMemo::EditorText() const
{
    // Lines end with CR LF, as the platform stored them; the last has none.
    QString text = Editor() ? Editor()->toPlainText() : QString();
    // toPlainText separates lines with a bare LF, so "a", LF, "b" becomes "a", CR LF, "b" with no
    // CR doubled.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

void TDBMemo::DataChange()
{
    ShowText(FieldText(FDataLink.Field()));
    ApplyEditable();
}

void TDBMemo::ShowText(const QString& text)
{
    FShowing = true;
    SetText(text);
    FShowing = false;
}

void TDBMemo::ApplyEditable()
{
    if (Editor())
        Editor()->setReadOnly(ReadOnly() || !FDataLink.CanModify());
}

void TDBMemo::SetReadOnly(bool readOnly)
{
    TMemo::SetReadOnly(readOnly);
    FDataLink.SetReadOnly(readOnly);
    ApplyEditable();
}

void TDBMemo::KeyPress(QChar& key)
{
    TMemo::KeyPress(key);
    // Enter is passed as a key that changes the text, since it adds a line here. After Esc the
    // memo selects nothing, unlike the edit.
    TextKeyPress(FDataLink, key, true);
}

void TDBMemo::Change()
{
    if (!FShowing && !FDataLink.IsModified()) {
        const QString typed = EditorText();
        if (!FDataLink.TakeUserChange([this] { DataChange(); }, [this, &typed] { ShowText(typed); }))
            return;
    }
    TMemo::Change();
}

void TDBMemo::DoExit()
{
    FDataLink.UpdateRecordOnExit();
    TMemo::DoExit();
}

// ---------------------------------------------------------------- TDBText

TDBText::TDBText(TComponent* owner) : TLabel(owner)
{
    // Display only: with no OnUpdateData nothing is ever written back.
    FDataLink.OnDataChange = [this] { SetCaption(FieldText(FDataLink.Field())); };
}

// ------------------------------------------------------------ TDBCheckBox

TDBCheckBox::TDBCheckBox(TComponent* owner) : TCheckBox(owner)
{
    FDataLink.OnDataChange = [this] { DataChange(); };
    FDataLink.OnUpdateData = [this] {
        TField* field = FDataLink.Field();
        switch (State()) {
        // Of several alternatives only the first is written: with "S;Y;1" a tick stores "S",
        // though FieldState recognises all three.
        case cbChecked: WriteText(field, FValueChecked.section(QLatin1Char(';'), 0, 0)); break;
        case cbUnchecked: WriteText(field, FValueUnchecked.section(QLatin1Char(';'), 0, 0)); break;
        case cbGrayed: field->Clear(); break;
        }
    };
    ShowState(cbUnchecked);
}

void TDBCheckBox::SetValueChecked(const QString& value)
{
    FValueChecked = value;
    DataChange();
}

void TDBCheckBox::SetValueUnchecked(const QString& value)
{
    FValueUnchecked = value;
    DataChange();
}

TCheckBox::TCheckBoxState TDBCheckBox::FieldState() const
{
    const TField* field = FDataLink.Field();
    // No field at all shows as unticked, whereas a field holding null shows as grayed.
    if (!field)
        return cbUnchecked;
    if (field->IsNull())
        return cbGrayed;
    const QString text = field->AsString();
    const auto matches = [&text](const QString& values) {
        for (const QString& value : values.split(QLatin1Char(';')))
            if (value.compare(text, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    // The checked values are tried first, so a text found in both lists shows as ticked. A text in
    // neither shows as grayed.
    if (matches(FValueChecked))
        return cbChecked;
    if (matches(FValueUnchecked))
        return cbUnchecked;
    return cbGrayed;
}

void TDBCheckBox::ShowState(TCheckBoxState state)
{
    // The earlier setting is put back instead of false, so showing a state while clicks are
    // already disabled does not enable them.
    const bool disabled = FClicksDisabled;
    FClicksDisabled = true;
    SetState(state);
    FClicksDisabled = disabled;
    // Showing a null value made the box three-state; the user's clicks
    // still only tick and untick it.
    if (state != cbGrayed && Box())
        Box()->setTristate(AllowGrayed());
}

void TDBCheckBox::DataChange() { ShowState(FieldState()); }

void TDBCheckBox::Click()
{
    if (FReverting)
        return;
    // Read before the edit starts, because the redisplay would replace it with the stored state.
    const TCheckBoxState wanted = State();
    if (!FDataLink.BeginUserEdit([this] { DataChange(); }))
        return;
    // Putting the record into edit showed the stored state again.
    ShowState(wanted);
    FDataLink.Modified();
    TCheckBox::Click();
}

void TDBCheckBox::DoExit()
{
    FDataLink.UpdateRecordOnExit();
    TCheckBox::DoExit();
}

// ---------------------------------------------------------- TDBRadioGroup

TDBRadioGroup::TDBRadioGroup(TComponent* owner) : TRadioGroup(owner)
{
    FDataLink.OnDataChange = [this] { DataChange(); };
    // Writes FValue, not the text of the selected button, so FValue must be current before a
    // write.
    FDataLink.OnUpdateData = [this] { WriteText(FDataLink.Field(), FValue); };
}

QString TDBRadioGroup::ButtonValue(int index) const
{
    // An empty or absent entry falls back to the button's caption: with the values "1", "" and the
    // items "Yes", "No", the buttons stand for "1" and "No".
    if (index < FValues.size() && !FValues.at(index).isEmpty())
        return FValues.at(index);
    return index >= 0 && index < Items().size() ? Items().at(index) : QString();
}

void TDBRadioGroup::SetValues(const QStringList& values)
{
    FValues = values;
    ShowValue();
}

int TDBRadioGroup::IndexOfValue(const QString& value) const
{
    // The comparison is exact, case included, unlike the check box. A value that no button has
    // gives -1 and leaves none selected.
    for (int i = 0; i < Items().size(); ++i)
        if (ButtonValue(i) == value)
            return i;
    return -1;
}

void TDBRadioGroup::ShowValue()
{
    // Keeps Click from treating this selection as the user's and starting an edit.
    FInSetValue = true;
    SetItemIndex(IndexOfValue(FValue));
    FInSetValue = false;
}

void TDBRadioGroup::SetValue(const QString& value)
{
    // Changes only the control; it is Click that marks the value for writing. Setting the same
    // value again runs no Change.
    if (value == FValue)
        return;
    FValue = value;
    ShowValue();
    if (!IsLoading())
        Change();
}

void TDBRadioGroup::DataChange() { SetValue(FieldText(FDataLink.Field())); }

void TDBRadioGroup::Loaded()
{
    TRadioGroup::Loaded();
    // The items may have come after the value.
    ShowValue();
}

void TDBRadioGroup::Click()
{
    if (FInSetValue)
        return;
    // Kept aside because starting the edit may select the stored button again; it is put back just
    // below.
    const int chosen = ItemIndex();
    if (!FDataLink.BeginUserEdit([this] { ShowValue(); }))
        return;
    FInSetValue = true;
    SetItemIndex(chosen);
    FInSetValue = false;
    TRadioGroup::Click();
    // Pending before OnChange, so a handler that sends CM_EXIT writes it.
    FDataLink.Modified();
    // SetValue stores FValue before it calls Change, so a write made from a Change handler already
    // carries the new choice.
    if (chosen >= 0)
        SetValue(ButtonValue(chosen));
}

void TDBRadioGroup::DoExit()
{
    FDataLink.UpdateRecordOnExit();
    TRadioGroup::DoExit();
}

// ------------------------------------------------------------ TDBComboBox

TDBComboBox::TDBComboBox(TComponent* owner) : TComboBox(owner)
{
    FDataLink.OnDataChange = [this] { DataChange(); };
    FDataLink.OnUpdateData = [this] { WriteField(FDataLink.Field()); };
    FDataLink.OnActiveChange = [this] { ApplyEditable(); };
}

void TDBComboBox::ShowField(TField* field)
{
    const QString text = FieldText(field);
    // The two styles with an edit box can show any text. The others show only a listed item, and a
    // text not in the list leaves nothing selected.
    if (Style() == csDropDown || Style() == csSimple)
        SetText(text);
    else
        SetItemIndex(int(Items().indexOf(text)));
}

void TDBComboBox::WriteField(TField* field)
{
    // No selected item means an empty text, which clears the field.
    if (Style() == csDropDown || Style() == csSimple)
        WriteText(field, Text());
    else
        WriteText(field, ItemIndex() >= 0 ? Items().at(ItemIndex()) : QString());
}

void TDBComboBox::DataChange()
{
    FShowing = true;
    ShowField(FDataLink.Field());
    FShowing = false;
    ApplyEditable();
}

void TDBComboBox::ApplyEditable() { SetReadOnlyState(FDataLink.RefusesInput()); }

void TDBComboBox::SetReadOnly(bool readOnly)
{
    FDataLink.SetReadOnly(readOnly);
    ApplyEditable();
}

bool TDBComboBox::UserChanged()
{
    if (FShowing)
        return false;
    // Both are read before the edit starts, since the redisplay replaces them; the style then
    // decides which one is put back.
    const int index = ItemIndex();
    const QString text = Text();
    return FDataLink.TakeUserChange([this] { DataChange(); }, [this, index, &text] {
        FShowing = true;
        if (Style() == csDropDown || Style() == csSimple)
            SetText(text);
        else
            SetItemIndex(index);
        FShowing = false;
    });
}

// A choice that the record refuses runs no event.
void TDBComboBox::Click()
{
    // One choice may run both Click and Change. The first starts the edit, and the second finds
    // the record in edit and only marks the link again.
    if (UserChanged())
        TComboBox::Click();
}

void TDBComboBox::Change()
{
    if (UserChanged())
        TComboBox::Change();
}

void TDBComboBox::KeyPress(QChar& key)
{
    TComboBox::KeyPress(key);
    TextKeyPress(FDataLink, key, false);
}

void TDBComboBox::DoExit()
{
    FDataLink.UpdateRecordOnExit();
    TComboBox::DoExit();
}

// ------------------------------------------------------------- TDBListBox

TDBListBox::TDBListBox(TComponent* owner) : TListBox(owner)
{
    FDataLink.OnDataChange = [this] { DataChange(); };
    FDataLink.OnUpdateData = [this] {
        WriteText(FDataLink.Field(), ItemIndex() >= 0 ? Items().at(ItemIndex()) : QString());
    };
    FDataLink.OnActiveChange = [this] { ApplyEditable(); };
}

void TDBListBox::DataChange()
{
    FShowing = true;
    // A value that is not in the list selects nothing, and the field keeps it unless the user
    // picks an item.
    SetItemIndex(int(Items().indexOf(FieldText(FDataLink.Field()))));
    FShowing = false;
    ApplyEditable();
}

void TDBListBox::ApplyEditable() { SetReadOnlyState(FDataLink.RefusesInput()); }

void TDBListBox::SetReadOnly(bool readOnly)
{
    FDataLink.SetReadOnly(readOnly);
    ApplyEditable();
}

void TDBListBox::Click()
{
    if (FShowing)
        return;
    // Held so the user's item can be selected again after the edit has shown the stored one.
    const int index = ItemIndex();
    if (!FDataLink.TakeUserChange([this] { DataChange(); }, [this, index] {
            FShowing = true;
            SetItemIndex(index);
            FShowing = false;
        }))
        return;
    TListBox::Click();
}

void TDBListBox::DoExit()
{
    FDataLink.UpdateRecordOnExit();
    TListBox::DoExit();
}

// --------------------------------------------------------------- TDBImage

TDBImage::TDBImage(TComponent* owner) : TWinControl(owner)
{
    FWidth = 105;
    FHeight = 105;
    FTabStop = true;
    FColor = clWindow;
    FParentColor = false;
    auto* label = new QLabel();
    label->setAutoFillBackground(true);
    // A QLabel takes no focus by default, so it has to be told to accept it by Tab and by click.
    label->setFocusPolicy(Qt::StrongFocus);
    label->setAlignment(Qt::AlignCenter);
    SetWidget(label);
    // There is no OnUpdateData, so the picture is only shown and never written to the field.
    FDataLink.OnDataChange = [this] { DataChange(); };
    ApplyColor();
}

// The cast holds because the constructor gives the control a QLabel as its widget.
QLabel* TDBImage::Label() const { return static_cast<QLabel*>(FWidget.data()); }

void TDBImage::ApplyColor() { ApplyWidgetColor({QPalette::Window}, true); }

void TDBImage::SetStretch(bool stretch)
{
    FStretch = stretch;
    // Draws again from the image already decoded, without reading the field.
    ShowPicture();
}

void TDBImage::SetCenter(bool center)
{
    FCenter = center;
    ShowPicture();
}

void TDBImage::DataChange()
{
    const TField* field = FDataLink.Field();
    // The format is recognised from the bytes themselves. Bytes that cannot be read give a null
    // image, so the control is blank, as for a null field.
    FImage = field && !field->IsNull() ? QImage::fromData(field->Value().toByteArray()) : QImage();
    ShowPicture();
}

void TDBImage::ShowPicture()
{
    if (!Label())
        return;
    Label()->setAlignment(FCenter ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    // Stretching fills the whole label without keeping the proportions, so the alignment shows
    // only when it is off.
    Label()->setScaledContents(FStretch);
    Label()->setPixmap(FImage.isNull() ? QPixmap() : QPixmap::fromImage(FImage));
}
