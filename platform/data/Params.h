#pragma once
// Parameters of a dataset's SQL text: a collection of named values, matched
// by name without regard to case, kept in the order of their declaration or
// of their first appearance in the text.

#include "TypedCollection.h"
#include "DBTypes.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

class TParam : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(DB::TFieldType DataType READ DataType WRITE SetDataType)
    Q_PROPERTY(DB::TParamType ParamType READ ParamType WRITE SetParamType)
    Q_PROPERTY(QVariant Value READ Value WRITE SetValue)

public:
    explicit TParam(TCollection* collection);

    QString Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType type) { FDataType = type; }
    TParamType ParamType() const { return FParamType; }
    void SetParamType(TParamType type) { FParamType = type; }

    QVariant Value() const { return FValue; }
    void SetValue(const QVariant& value) { FValue = value; }
    bool IsNull() const { return FValue.isNull(); }
    void Clear() { FValue = QVariant(); }

    // Setting through a typed accessor also sets the type, as the platform did.
    QString AsString() const;
    void SetAsString(const QString& value);
    int AsInteger() const;
    void SetAsInteger(int value);
    int AsSmallInt() const { return AsInteger(); }
    void SetAsSmallInt(int value);
    double AsFloat() const;
    void SetAsFloat(double value);
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& value);

    // The value in the declared type, as it is sent to the server; a value
    // that does not convert raises EConvertError naming the parameter.
    QVariant TypedValue() const;

private:
    QString FName;
    TFieldType FDataType = ftUnknown;
    TParamType FParamType = ptInput;
    QVariant FValue;
};

class TParams : public TTypedCollection<TParam> {
    Q_OBJECT
public:
    explicit TParams(QObject* owner = nullptr) : TTypedCollection<TParam>(owner) {}

    TParam* FindParam(const QString& name) const;
    // Raises EDatabaseError "Parameter 'X' not found".
    TParam* ParamByName(const QString& name) const;
    TParam* CreateParam(TFieldType type, const QString& name, TParamType kind = ptInput);
    QStringList Names() const;

    // Replaces the parameters by the given names in order; a parameter whose
    // name survives keeps its type and value.
    void SetNames(const QStringList& names);
    // Sets the values in the order of the parameters; extra values raise.
    void AssignValues(const QVariantList& values);
};

// The named parameters of an SQL text in order of first appearance, each
// once: ":NAME" outside quoted text; "::" is not a parameter.
QStringList ParseParamNames(const QString& sql);
