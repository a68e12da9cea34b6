/*
 * Maintains the faRequired mark, finds definitions by name, fills new ones and splits the field
 * lists of indexes. Both Find methods ignore case, give the first match and return nullptr when
 * there is none.
 */
#include "Defs.h"

#include "SysUtils.h"

void TFieldDef::SetRequired(bool required)
{
    // Removes the mark in whatever case it was written, so repeated calls leave one entry at most.
    FAttributes.removeIf([](const QString& a) { return a.compare(QStringLiteral("faRequired"), Qt::CaseInsensitive) == 0; });
    if (required)
        FAttributes << QStringLiteral("faRequired");
}

TFieldDef* TFieldDefs::Find(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Name().compare(name, Qt::CaseInsensitive) == 0)
            return Items(i);
    return nullptr;
}

TFieldDef* TFieldDefs::AddFieldDef(const QString& name, TFieldType type, int size, bool required)
{
    TFieldDef* def = AddTyped();
    def->SetName(name);
    def->SetDataType(type);
    def->SetSize(size);
    def->SetRequired(required);
    return def;
}

QStringList TIndexDef::FieldNames() const { return SplitFieldNames(FFields); }

TIndexDef* TIndexDefs::Find(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Name().compare(name, Qt::CaseInsensitive) == 0)
            return Items(i);
    return nullptr;
}

TIndexDef* TIndexDefs::AddIndexDef(const QString& name, const QString& fields, const QStringList& options)
{
    TIndexDef* def = AddTyped();
    def->SetName(name);
    def->SetFields(fields);
    def->SetOptions(options);
    return def;
}

QStringList SplitFieldNames(const QString& fields)
{
    // Empty and blank parts are dropped: "A;; B;" gives {"A", "B"}, and an empty text gives an
    // empty list.
    QStringList names;
    for (const QString& part : fields.split(u';'))
        if (!Trim(part).isEmpty())
            names << Trim(part);
    return names;
}
