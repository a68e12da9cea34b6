#pragma once
// Fields: one column of a dataset's current record, with its published
// settings and its two rules, OnValidate (before a written value is stored;
// raising refuses it) and OnChange (after it is stored). A persistent field
// is declared in a description inside its dataset; a dynamic one is made by
// the dataset when it opens and freed when it closes.

#include "Classes.h"
#include "DBTypes.h"

#include <QDateTime>
#include <QPointer>
#include <QVariant>

class TField : public TComponent {
    Q_OBJECT
    Q_MOC_INCLUDE("DataSet.h")
    Q_PROPERTY(QString FieldName READ FieldName WRITE SetFieldName)
    Q_PROPERTY(QString DisplayLabel READ DisplayLabel WRITE SetDisplayLabel)
    Q_PROPERTY(int DisplayWidth READ DisplayWidth WRITE SetDisplayWidth)
    Q_PROPERTY(int Size READ Size WRITE SetSize)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Required READ Required WRITE SetRequired)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(DB::TFieldKind FieldKind READ FieldKind WRITE SetFieldKind)
    Q_PROPERTY(bool Calculated READ Calculated WRITE SetCalculated STORED false)
    Q_PROPERTY(TDataSet* DataSet READ DataSet WRITE SetDataSet)
    Q_PROPERTY(TFieldNotifyEvent OnValidate MEMBER OnValidate)
    Q_PROPERTY(TFieldNotifyEvent OnChange MEMBER OnChange)

public:
    explicit TField(TComponent* owner);
    ~TField() override;

    virtual TFieldType DataType() const { return ftUnknown; }
    bool IsText() const { return DataType() == ftString || DataType() == ftWideString || DataType() == ftFixedChar; }

    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString& name);
    QString DisplayLabel() const { return FDisplayLabel.isEmpty() ? FFieldName : FDisplayLabel; }
    // A new title is a change of layout: grids show and size it at once.
    void SetDisplayLabel(const QString& label);
    // The label when one is set, else the field name.
    QString DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const;
    void SetDisplayWidth(int width) { FDisplayWidth = width; }
    int Size() const { return FSize; }
    virtual void SetSize(int size) { FSize = size; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    bool Required() const { return FRequired; }
    void SetRequired(bool required) { FRequired = required; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    TFieldKind FieldKind() const { return FFieldKind; }
    void SetFieldKind(TFieldKind kind);
    bool Calculated() const { return FFieldKind == fkCalculated; }
    void SetCalculated(bool calculated) { SetFieldKind(calculated ? fkCalculated : fkData); }
    bool IsCalculated() const { return FFieldKind != fkData; }

    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    void SetParentComponent(TComponent* parent) override;
    // Position among the dataset's fields; -1 without a dataset.
    int Index() const { return FIndex; }

    // Values. A null value reads as the empty text, 0 and an invalid date.
    QVariant Value() const;
    void SetValue(const QVariant& value);
    QVariant AsVariant() const { return Value(); }
    void SetAsVariant(const QVariant& value) { SetValue(value); }
    QString AsString() const;
    void SetAsString(const QString& text) { SetValue(QVariant(text)); }
    int AsInteger() const;
    void SetAsInteger(int value) { SetValue(QVariant(value)); }
    double AsFloat() const;
    void SetAsFloat(double value) { SetValue(QVariant(value)); }
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& value) { SetValue(QVariant(value)); }
    bool IsNull() const { return Value().isNull(); }
    void Clear() { SetValue(QVariant()); }

    // Asks the data-aware controls of the field's dataset to focus the
    // first control bound to this field that can take the focus.
    void FocusControl();

    // What a written value becomes in this field's type (null stays null);
    // raises EConvertError when it does not convert.
    virtual QVariant Convert(const QVariant& value) const;
    // The text of a stored value.
    virtual QString TextOf(const QVariant& stored) const;

    TFieldNotifyEvent OnValidate;
    TFieldNotifyEvent OnChange;

protected:
    [[noreturn]] void ConvertError(const QVariant& value) const;

private:
    friend class TDataSet;
    friend class TFields;
    // Runs OnValidate while the field reads the value being written.
    void Validate(const QVariant& pending);

    QString FFieldName;
    QString FDisplayLabel;
    int FDisplayWidth = 0;
    int FSize = 0;
    bool FVisible = true;
    bool FRequired = false;
    bool FReadOnly = false;
    TFieldKind FFieldKind = fkData;
    QPointer<TDataSet> FDataSet;
    int FIndex = -1;
    bool FValidating = false;
    QVariant FPending;
};

// The fields of a dataset, in their order; names match without regard to case.
class TFields {
public:
    int Count() const { return int(FList.size()); }
    TField* operator[](int index) const { return FList.at(index); }
    TField* Fields(int index) const { return FList.at(index); }
    TField* FindField(const QString& name) const;
    // Raises EDatabaseError "Field 'X' not found".
    TField* FieldByName(const QString& name) const;
    int IndexOf(const TField* field) const { return int(FList.indexOf(const_cast<TField*>(field))); }
    QList<TField*>::const_iterator begin() const { return FList.begin(); }
    QList<TField*>::const_iterator end() const { return FList.end(); }

private:
    friend class TDataSet;
    void Add(TField* field);
    void Remove(TField* field);
    void Reindex();
    QList<TField*> FList;
};

[[noreturn]] void FieldNotFound(const QString& name);
