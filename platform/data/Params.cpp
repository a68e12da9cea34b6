/*
 * Keeps the named values of an SQL text and turns each into its declared type. ParseParamNames
 * takes the names out of the text, SetNames fits the collection to such a list, and the values
 * then come by position through AssignValues or one at a time through the setters. A typed setter
 * stores a value together with its type, while SetValue leaves the type alone. Nothing is checked
 * on storing: TypedValue converts on reading, so a value that does not fit its type raises only
 * then.
 */
#include "Params.h"

#include "FieldTypes.h"
#include "SysUtils.h"

#include <cmath>

TParam::TParam(TCollection* collection) : TCollectionItem(collection) {}

QString TParam::AsString() const
{
    if (FValue.isNull())
        return QString();
    // Doubles and dates take the platform's own text form, not the one QVariant::toString would
    // give them.
    if (FValue.typeId() == QMetaType::Double)
        return FloatToText(FValue.toDouble());
    if (FValue.typeId() == QMetaType::QDateTime)
        return DateTimeToText(FValue.toDateTime());
    return FValue.toString();
}

void TParam::SetAsString(const QString& value)
{
    FDataType = ftString;
    FValue = value;
}

int TParam::AsInteger() const
{
    // Going through TypedValue lets the declared type take part: the text "12" in an ftInteger
    // parameter is parsed and gives 12. A fraction is rounded with halves away from zero, so 2.5
    // in an ftFloat parameter reads as 3.
    const QVariant v = TypedValue();
    return v.isNull() ? 0 : int(std::llround(v.toDouble()));
}

void TParam::SetAsInteger(int value)
{
    FDataType = ftInteger;
    FValue = value;
}

void TParam::SetAsSmallInt(int value)
{
    FDataType = ftSmallint;
    FValue = value;
}

double TParam::AsFloat() const
{
    if (FValue.isNull())
        return 0;
    double d = 0;
    if (FValue.canConvert<double>() && FValue.typeId() != QMetaType::QString)
        return FValue.toDouble();
    if (!TextToFloat(FValue.toString(), d))
        throw EConvertError(QStringLiteral("'%1' no es un valor válido para el parámetro %2").arg(FValue.toString(), FName));
    return d;
}

void TParam::SetAsFloat(double value)
{
    FDataType = ftFloat;
    FValue = value;
}

QDateTime TParam::AsDateTime() const { return FValue.toDateTime(); }

void TParam::SetAsDateTime(const QDateTime& value)
{
    FDataType = ftDateTime;
    FValue = value;
}

QVariant TParam::TypedValue() const
{
    if (FValue.isNull())
        return QVariant();
    // Always throws; the QVariant return type only lets it stand in a return statement or a
    // conditional expression.
    auto refuse = [this]() -> QVariant {
        throw EConvertError(QStringLiteral("'%1' no es un valor válido para el parámetro %2").arg(FValue.toString(), FName));
    };
    switch (FDataType) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftLargeint: {
        // A Double is rounded, not cut: 2.5 gives 3 and -2.5 gives -3. It comes back as qint64 for
        // all four integer types.
        if (FValue.typeId() == QMetaType::Double)
            return QVariant::fromValue(qint64(std::llround(FValue.toDouble())));
        qint64 n = 0;
        if (FValue.typeId() == QMetaType::QString) {
            if (!TextToInteger(FValue.toString(), n))
                return refuse();
        } else {
            bool ok = false;
            n = FValue.toLongLong(&ok);
            if (!ok)
                return refuse();
        }
        if (FDataType == ftLargeint)
            return QVariant::fromValue(n);
        return int(n);
    }
    case ftFloat:
    case ftCurrency: {
        double d = 0;
        if (FValue.typeId() == QMetaType::QString) {
            if (!TextToFloat(FValue.toString(), d))
                return refuse();
            return d;
        }
        bool ok = false;
        d = FValue.toDouble(&ok);
        return ok ? QVariant(d) : refuse();
    }
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftMemo:
        return AsString();
    case ftDate:
    case ftTime:
    case ftDateTime: {
        // A plain date becomes the start of that day.
        if (FValue.typeId() == QMetaType::QDateTime || FValue.typeId() == QMetaType::QDate)
            return FValue.toDateTime();
        QDateTime d;
        if (!TextToDateTime(FValue.toString(), d))
            return refuse();
        return d;
    }
    default:
        // Reached by ftUnknown, the type SetNames gives a new parameter: the value goes out as it
        // was stored.
        return FValue;
    }
}

// --- TParams ---------------------------------------------------------------

TParam* TParams::FindParam(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items(i)->Name().compare(name, Qt::CaseInsensitive) == 0)
            return Items(i);
    return nullptr;
}

TParam* TParams::ParamByName(const QString& name) const
{
    TParam* param = FindParam(name);
    if (!param)
        throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
    return param;
}

TParam* TParams::CreateParam(TFieldType type, const QString& name, TParamType kind)
{
    TParam* param = AddTyped();
    param->SetName(name);
    param->SetDataType(type);
    param->SetParamType(kind);
    return param;
}

QStringList TParams::Names() const
{
    QStringList names;
    for (int i = 0; i < Count(); ++i)
        names << Items(i)->Name();
    return names;
}

void TParams::SetNames(const QStringList& names)
{
    // A parameter whose name survives stays the same object, with its type
    // and value, so references to it held by callers remain good.
    QList<TParam*> order;
    for (const QString& name : names) {
        TParam* param = nullptr;
        // An object already placed in the order is passed over, so each is used once. With one
        // parameter A and the names "A", "a", the first keeps the object and the second gets a new
        // one.
        for (int i = 0; i < Count() && !param; ++i)
            if (Items(i)->Name().compare(name, Qt::CaseInsensitive) == 0 && !order.contains(Items(i)))
                param = Items(i);
        if (!param)
            param = CreateParam(ftUnknown, name);
        // The match ignores case, so a surviving parameter still has to take the new spelling.
        param->SetName(name);
        order << param;
    }
    // Runs from the end so that an item leaving the collection does not shift those still to be
    // looked at.
    for (int i = Count() - 1; i >= 0; --i)
        if (!order.contains(Items(i)))
            delete Items(i);
    // Filling the places from 0 upward leaves the ones already settled undisturbed.
    for (int i = 0; i < order.size(); ++i)
        order[i]->SetIndex(i);
}

void TParams::AssignValues(const QVariantList& values)
{
    // Checked before anything is set, so a list that is too long changes nothing. A shorter list
    // is accepted, and the parameters beyond it keep their values.
    if (values.size() > Count())
        throw EDatabaseError(QStringLiteral("Se dieron %1 valores para %2 parámetros").arg(values.size()).arg(Count()));
    for (int i = 0; i < values.size(); ++i)
        Items(i)->SetValue(values[i]);
}

QStringList ParseParamNames(const QString& sql)
{
    QStringList names;
    const qsizetype n = sql.size();
    auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // Quoted text or identifier: skip to the closing quote; a doubled
            // quote stands for one inside it.
            for (++i; i < n; ++i) {
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c)
                        ++i;
                    else
                        break;
                }
            }
            // Quoted text that is never closed runs to the end of the SQL, so no name is found
            // after it.
            continue;
        }
        if (c != u':')
            continue;
        if (i + 1 < n && sql[i + 1] == u':') {
            ++i; // a cast ("x::int"), not a parameter
            continue;
        }
        qsizetype j = i + 1;
        while (j < n && isNameChar(sql[j]))
            ++j;
        // A colon with no name after it adds nothing. For "A = :ID OR B = :id" the result is just
        // "ID", the first spelling.
        if (j > i + 1) {
            const QString name = sql.mid(i + 1, j - i - 1);
            bool seen = false;
            for (const QString& s : names)
                seen = seen || s.compare(name, Qt::CaseInsensitive) == 0;
            if (!seen)
                names << name;
        }
        // The loop's own step then lands on the character right after the name, so a quote
        // standing there is still seen.
        i = j - 1;
    }
    return names;
}
