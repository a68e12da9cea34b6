#pragma once
// Data-aware controls: each shows one field of its data source's current
// record, follows the record's changes, puts the dataset into edit when the
// user changes it, and writes its pending value into the field when it loses
// the focus (also on Perform(CM_EXIT)) and before a post. A write that the
// field refuses raises; the control keeps what the user entered.

#include "Choices.h"
#include "DataSet.h"
#include "DataSource.h"
#include "Images.h"
#include "Lists.h"
#include "StdCtrls.h"

#include <functional>

class TDataSet;
class TField;
class QLabel;

// Links one control to one field of a data source.
class TFieldDataLink : public TDataLink {
public:
    explicit TFieldDataLink(TWinControl* control = nullptr) : FControl(control) {}

    // Also finds the field again in the new source's dataset.
    void SetDataSource(TDataSource* source);

    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString& name);
    // The field when the data source's dataset is open and has it.
    TField* Field() const { return FField; }

    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    // Neither the link nor the field is read-only and there is a field.
    bool CanModify() const;
    // Puts the dataset into edit for a change the user makes; the control's
    // display is left alone. False when the record cannot be edited.
    bool EditForUser();
    // EditForUser for a change already shown: when the record refuses it
    // (or raises), reshow() puts the field's value back in the control.
    bool BeginUserEdit(const std::function<void()>& reshow);
    // The user changed the control: the record goes into edit, unless it
    // already is, and the value becomes pending. Going into edit shows the
    // stored value again, so keep() puts back what the user entered. False
    // when the record refused (the control shows the field again).
    bool TakeUserChange(const std::function<void()>& reshow, const std::function<void()>& keep);
    // The control refuses input: it is read-only, or its open record's field
    // cannot be changed.
    bool RefusesInput() const { return FReadOnly || (Active() && !CanModify()); }

    // The control holds a value not yet written.
    bool IsModified() const { return FModified; }
    void Modified() { FModified = true; }
    // Shows the field's value again, dropping what is pending.
    void Reset();
    // Writes the pending value; a refusal raises and keeps it pending.
    void UpdateRecord();
    // UpdateRecord as the control loses the focus: a refusal runs refused(),
    // gives the control the focus back, when it can, and raises.
    void UpdateRecordOnExit(const std::function<void()>& refused = {});

    // Show the field's value (also when there is no field).
    std::function<void()> OnDataChange;
    // Write the pending value into Field().
    std::function<void()> OnUpdateData;
    std::function<void()> OnEditingChange;
    std::function<void()> OnActiveChange;

protected:
    void ActiveChanged() override;
    void EditingChanged() override;
    void LayoutChanged() override;
    void RecordChanged(TField* field) override;
    void UpdateData() override;
    bool FocusControl(TField* field) override;

private:
    void UpdateField();

    TWinControl* FControl;
    QString FFieldName;
    QPointer<TField> FField;
    bool FReadOnly = false;
    bool FModified = false;
};

// What every data-aware control offers about its link (published as
// DataSource and DataField by each class).
#define Z_DATA_CONTROL_METHODS                                                        \
public:                                                                               \
    TDataSource* DataSource() const { return FDataLink.DataSource(); }                \
    void SetDataSource(TDataSource* source) { FDataLink.SetDataSource(source); }       \
    QString DataField() const { return FDataLink.FieldName(); }                       \
    void SetDataField(const QString& name) { FDataLink.SetFieldName(name); }           \
    TField* Field() const { return FDataLink.Field(); }                               \
    TFieldDataLink* DataLink() { return &FDataLink; }

class TDBEdit : public TEdit {
    Q_OBJECT
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Z_DATA_CONTROL_METHODS

public:
    explicit TDBEdit(TComponent* owner);
    void SetReadOnly(bool readOnly) override;
    void KeyPress(QChar& key) override;
    void DoExit() override;

protected:
    void Change() override;

private:
    void DataChange();
    // Shows text without taking it for the user's change.
    void ShowText(const QString& text);
    void UpdateData();
    void ApplyEditable();

    TFieldDataLink FDataLink{this};
    bool FShowing = false;
};

class TDBMemo : public TMemo {
    Q_OBJECT
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)

public:
    Z_DATA_CONTROL_METHODS
    explicit TDBMemo(TComponent* owner);
    void SetReadOnly(bool readOnly) override;
    void KeyPress(QChar& key) override;
    void DoExit() override;

protected:
    void Change() override;

private:
    void DataChange();
    void ShowText(const QString& text);
    void ApplyEditable();
    QString EditorText() const;

    TFieldDataLink FDataLink{this};
    bool FShowing = false;
};

// Shows the field's text; it has no read-only state and takes no input.
class TDBText : public TLabel {
    Q_OBJECT
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)

public:
    Z_DATA_CONTROL_METHODS
    explicit TDBText(TComponent* owner);

private:
    TFieldDataLink FDataLink;
};

// Ticked when the field holds ValueChecked, not ticked for ValueUnchecked,
// grayed for anything else. Each value may list alternatives separated by
// ";"; the first is the one written.
class TDBCheckBox : public TCheckBox {
    Q_OBJECT
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(QString ValueChecked READ ValueChecked WRITE SetValueChecked)
    Q_PROPERTY(QString ValueUnchecked READ ValueUnchecked WRITE SetValueUnchecked)

public:
    Z_DATA_CONTROL_METHODS
    explicit TDBCheckBox(TComponent* owner);

    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool readOnly) { FDataLink.SetReadOnly(readOnly); }
    QString ValueChecked() const { return FValueChecked; }
    void SetValueChecked(const QString& value);
    QString ValueUnchecked() const { return FValueUnchecked; }
    void SetValueUnchecked(const QString& value);

    void Click() override;
    void DoExit() override;

private:
    void DataChange();
    void ShowState(TCheckBoxState state);
    TCheckBoxState FieldState() const;

    TFieldDataLink FDataLink{this};
    QString FValueChecked = QStringLiteral("True");
    QString FValueUnchecked = QStringLiteral("False");
    bool FReverting = false;
};

// One button per item; the field gets the item's entry in Values (the item's
// text when Values has none for it). OnChange runs whenever Value changes.
class TDBRadioGroup : public TRadioGroup {
    Q_OBJECT
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(QStringList Values READ Values WRITE SetValues)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)

public:
    Z_DATA_CONTROL_METHODS
    explicit TDBRadioGroup(TComponent* owner);

    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool readOnly) { FDataLink.SetReadOnly(readOnly); }
    QStringList Values() const { return FValues; }
    void SetValues(const QStringList& values);
    // The value of the chosen button (what is written).
    QString Value() const { return FValue; }
    void SetValue(const QString& value);

    void Click() override;
    void DoExit() override;

    TNotifyEvent OnChange;

protected:
    virtual void Change() { OnChange(this); }
    void Loaded() override;

private:
    QString ButtonValue(int index) const;
    int IndexOfValue(const QString& value) const;
    // Checks the button of Value (none when no button has it).
    void ShowValue();
    void DataChange();

    TFieldDataLink FDataLink{this};
    QStringList FValues;
    QString FValue;
    bool FInSetValue = false;
};

// A combo box over the field's text: the edit part (or the chosen item of a
// drop-down list) is written.
class TDBComboBox : public TComboBox {
    Q_OBJECT
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)

public:
    Z_DATA_CONTROL_METHODS
    explicit TDBComboBox(TComponent* owner);

    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool readOnly);
    void KeyPress(QChar& key) override;
    void DoExit() override;

protected:
    void Click() override;
    void Change() override;
    // Shows the field's value; writes the control's value into the field.
    virtual void ShowField(TField* field);
    virtual void WriteField(TField* field);
    // Shows the field again (a descendant's list changed).
    void RefreshFromField() { DataChange(); }

private:
    void DataChange();
    // The user changed the choice or the text: true when the record took
    // it (it is in edit and the value pending).
    bool UserChanged();
    void ApplyEditable();

    TFieldDataLink FDataLink{this};
    bool FShowing = false;
};

// The item equal to the field's text is selected; the chosen item is written.
class TDBListBox : public TListBox {
    Q_OBJECT
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)

public:
    Z_DATA_CONTROL_METHODS
    explicit TDBListBox(TComponent* owner);

    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool readOnly);
    void DoExit() override;

protected:
    void Click() override;

private:
    void DataChange();
    void ApplyEditable();

    TFieldDataLink FDataLink{this};
    bool FShowing = false;
};

// Shows the picture stored in a blob field. Pictures are not edited here.
class TDBImage : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)

public:
    Z_DATA_CONTROL_METHODS
    explicit TDBImage(TComponent* owner);

    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool readOnly) { FDataLink.SetReadOnly(readOnly); }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch);
    bool Center() const { return FCenter; }
    void SetCenter(bool center);
    // The picture shown; null when the field holds none.
    QImage Picture() const { return FImage; }

protected:
    void ApplyColor() override;

private:
    void DataChange();
    void ShowPicture();
    QLabel* Label() const;

    TFieldDataLink FDataLink{this};
    QImage FImage;
    bool FStretch = false;
    bool FCenter = true;
};

// Lookup controls: the field holds a key of another dataset (ListSource);
// the control lists that dataset's ListField and writes the KeyField of the
// chosen row.
class TDBLookupControl : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_PROPERTY(QString DataField READ DataField WRITE SetDataField)
    Q_PROPERTY(TDataSource* ListSource READ ListSource WRITE SetListSource)
    Q_PROPERTY(QString KeyField READ KeyField WRITE SetKeyField)
    Q_PROPERTY(QString ListField READ ListField WRITE SetListField)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)

public:
    Z_DATA_CONTROL_METHODS
    explicit TDBLookupControl(TComponent* owner);
    ~TDBLookupControl() override;

    TDataSource* ListSource() const;
    void SetListSource(TDataSource* source);
    QString KeyField() const { return FKeyField; }
    void SetKeyField(const QString& name);
    QString ListField() const { return FListField; }
    void SetListField(const QString& name);
    bool ReadOnly() const { return FDataLink.ReadOnly(); }
    void SetReadOnly(bool readOnly);

    // The key shown (the field's value, or the one chosen and not yet written).
    QVariant KeyValue() const { return FKeyValue; }
    void SetKeyValue(const QVariant& key);
    // The list text of the key shown; empty when it is not in the list.
    QString Text() const;
    // The rows listed: their keys and texts, in the list dataset's order.
    QVariantList ListKeys() const { return FKeys; }
    QStringList ListTexts() const { return FTexts; }

    void DoExit() override;

    TNotifyEvent OnClick;

protected:
    // The user chose row index of the list.
    void Choose(int index);
    virtual void ShowList() = 0;
    virtual void ShowSelection() = 0;
    virtual void ApplyReadOnly(bool readOnly) = 0;
    int SelectedRow() const;

    bool FShowing = false;

private:
    class ListLink;
    void DataChange();
    void LoadList();

    TFieldDataLink FDataLink{this};
    ListLink* FListLink;
    QString FKeyField;
    QString FListField;
    QVariant FKeyValue;
    QVariantList FKeys;
    QStringList FTexts;
};

class TDBLookupComboBox : public TDBLookupControl {
    Q_OBJECT
    Q_PROPERTY(int DropDownRows READ DropDownRows WRITE SetDropDownRows)

public:
    explicit TDBLookupComboBox(TComponent* owner);
    int DropDownRows() const { return FDropDownRows; }
    void SetDropDownRows(int rows);

protected:
    void ShowList() override;
    void ShowSelection() override;
    void ApplyReadOnly(bool readOnly) override;
    void ApplyColor() override;

private:
    QComboBox* Combo() const;
    int FDropDownRows = 7;
    TReadOnlyGuard* FGuard;
};

class TDBLookupListBox : public TDBLookupControl {
    Q_OBJECT

public:
    explicit TDBLookupListBox(TComponent* owner);
    ~TDBLookupListBox() override;

protected:
    void ShowList() override;
    void ShowSelection() override;
    void ApplyReadOnly(bool readOnly) override;
    void ApplyColor() override;

private:
    QListWidget* List() const;
    TReadOnlyGuard* FGuard;
};
