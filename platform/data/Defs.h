/*
 * Holds column and index definitions as collection items with readable and writable properties, in
 * typed collections that find and add them by name. Attributes and options are kept as lists of
 * words instead of flags. Yes/no questions such as Required and Unique search those lists on every
 * call and have no storage of their own, so a change to a list shows in the answers at once.
 */
#pragma once
// Column and index definitions that a dataset stores with it. A unique (or
// primary) index makes Post refuse a record whose key another record holds.

#include "TypedCollection.h"
#include "DBTypes.h"

#include <QStringList>

class TFieldDef : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(DB::TFieldType DataType READ DataType WRITE SetDataType)
    Q_PROPERTY(int Size READ Size WRITE SetSize)
    // Set of faRequired, faReadonly, ... as written in descriptions.
    Q_PROPERTY(QStringList Attributes READ Attributes WRITE SetAttributes)

public:
    explicit TFieldDef(TCollection* collection) : TCollectionItem(collection) {}

    QString Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    TFieldType DataType() const { return FDataType; }
    void SetDataType(TFieldType type) { FDataType = type; }
    int Size() const { return FSize; }
    void SetSize(int size) { FSize = size; }
    QStringList Attributes() const { return FAttributes; }
    // Replaces the whole list: a faRequired added earlier by SetRequired is lost unless the new
    // list holds it too.
    void SetAttributes(const QStringList& attributes) { FAttributes = attributes; }
    bool Required() const { return FAttributes.contains(QStringLiteral("faRequired"), Qt::CaseInsensitive); }
    void SetRequired(bool required);

private:
    QString FName;
    TFieldType FDataType = ftUnknown;
    int FSize = 0;
    QStringList FAttributes;
};

class TFieldDefs : public TTypedCollection<TFieldDef> {
    Q_OBJECT
public:
    explicit TFieldDefs(QObject* owner = nullptr) : TTypedCollection<TFieldDef>(owner) {}
    TFieldDef* Find(const QString& name) const;
    TFieldDef* AddFieldDef(const QString& name, TFieldType type, int size = 0, bool required = false);
};

// The field list stays in FFields as it was written; FieldNames splits it again on each call, so
// there is no second copy to keep in step.
class TIndexDef : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    // Field names separated by ";".
    Q_PROPERTY(QString Fields READ Fields WRITE SetFields)
    // Set of ixPrimary, ixUnique, ixCaseInsensitive, ixDescending.
    Q_PROPERTY(QStringList Options READ Options WRITE SetOptions)

public:
    explicit TIndexDef(TCollection* collection) : TCollectionItem(collection) {}

    QString Name() const { return FName; }
    void SetName(const QString& name) { FName = name; }
    QString Fields() const { return FFields; }
    void SetFields(const QString& fields) { FFields = fields; }
    QStringList FieldNames() const;
    QStringList Options() const { return FOptions; }
    void SetOptions(const QStringList& options) { FOptions = options; }
    // Compares whole words in any case, so "IXUNIQUE" counts as ixUnique. SetOptions takes any
    // word, and one that is never asked for has no effect on the answers here.
    bool HasOption(const QString& option) const { return FOptions.contains(option, Qt::CaseInsensitive); }
    // A primary index is unique too.
    bool Unique() const { return HasOption(QStringLiteral("ixUnique")) || HasOption(QStringLiteral("ixPrimary")); }
    bool CaseInsensitive() const { return HasOption(QStringLiteral("ixCaseInsensitive")); }

private:
    QString FName;
    QString FFields;
    QStringList FOptions;
};

class TIndexDefs : public TTypedCollection<TIndexDef> {
    Q_OBJECT
public:
    explicit TIndexDefs(QObject* owner = nullptr) : TTypedCollection<TIndexDef>(owner) {}
    TIndexDef* Find(const QString& name) const;
    TIndexDef* AddIndexDef(const QString& name, const QString& fields, const QStringList& options);
};

// "A;B; C" -> {"A", "B", "C"}.
QStringList SplitFieldNames(const QString& fields);
