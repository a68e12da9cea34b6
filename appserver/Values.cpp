/*
 * Converts values between the variants callers use and the forms the database stores, guided by
 * the column's type. Writing is strict: a value that does not fit raises an error naming the
 * column. Reading raises nothing and falls back on Qt's conversions. Date-times are written as
 * local-time text and read back as local time, and null passes both ways before the type is looked
 * at.
 */
#include "Values.h"

#include "SysUtils.h"

#include <QDateTime>
#include <cmath>
#include <optional>
#include <limits>

namespace zserver {

namespace {
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz");

[[noreturn]] void Invalid(const ColumnMeta& column, const QVariant& value)
{
    throw EDatabaseError(QStringLiteral("El valor '%1' no es válido para la columna %2")
                             .arg(value.toString(), column.name));
}

bool IsNull(const QVariant& v) { return !v.isValid() || v.isNull(); }

QVariant IntegerValue(const ColumnMeta& column, const QVariant& value, qint64 low, qint64 high)
{
    bool ok = false;
    qint64 n = 0;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
        const double d = value.toDouble();
        // Fractions are refused, not rounded: 3.0 gives 3 and 3.5 is an error, as are infinities,
        // NaN and magnitudes from 1e15 up.
        ok = std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15;
        n = qint64(d);
    } else if (value.typeId() == QMetaType::QString) {
        n = value.toString().trimmed().toLongLong(&ok);
    } else if (value.typeId() == QMetaType::Bool) {
        // Refused here because the general conversion below would quietly store 1 or 0.
        ok = false;
    } else {
        n = value.toLongLong(&ok);
    }
    if (!ok)
        Invalid(column, value);
    // Both callers pass limits that fit an int, so the final narrowing loses nothing. For a
    // SmallInt column 40000 exceeds 32767 and raises this error.
    if (n < low || n > high)
        throw EDatabaseError(QStringLiteral("El valor %1 está fuera del rango de la columna %2 (%3 a %4)")
                                 .arg(n)
                                 .arg(column.name)
                                 .arg(low)
                                 .arg(high));
    return QVariant(int(n));
}

// "yyyy-MM-dd HH:mm:ss.zzz", as the server stores it on SQLite, read
// without the general parser; nullopt for any other form.
std::optional<QDateTime> StoredDateTime(const QString& t)
{
    // The length is tested first, so the fixed positions that follow exist.
    if (t.size() != 23 || t[4] != u'-' || t[7] != u'-' || t[10] != u' ' || t[13] != u':' || t[16] != u':'
        || t[19] != u'.')
        return std::nullopt;
    bool ok = true;
    const auto number = [&](int from, int length) {
        int n = 0;
        for (int i = from; i < from + length; ++i) {
            const char16_t c = t[i].unicode();
            // A character that is no digit clears the flag for good, and the number built from it
            // is dropped below. The digits 250 build up as 2, 25, 250.
            ok = ok && c >= u'0' && c <= u'9';
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
    // Right shape but impossible content, such as month 13, also goes on to the general parser.
    if (!ok || !date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

QDateTime ParseDateTime(const QString& text)
{
    if (const std::optional<QDateTime> stored = StoredDateTime(text))
        return *stored;
    QString t = text.trimmed();
    // Position 10 is just past a yyyy-MM-dd date; the ISO form has a T there.
    if (t.size() > 10 && t[10] == u' ')
        t[10] = u'T';
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, Qt::ISODate);
    // The last try reads a date alone, at midnight. Text that is no date either leaves the result
    // invalid, which the callers test.
    if (!dt.isValid())
        dt = QDateTime(QDate::fromString(t, Qt::ISODate), QTime(0, 0));
    // Text carrying a Z or an offset names a moment elsewhere; it is moved to the server's local
    // time.
    if (dt.isValid() && dt.timeSpec() != Qt::LocalTime)
        dt = dt.toLocalTime();
    return dt;
}
} // namespace

QString DateTimeText(const QDateTime& value)
{
    // The text holds no zone, so it must be local before it is written: 12:00 UTC on a server two
    // hours ahead becomes 14:00:00.000.
    const QDateTime local = value.timeSpec() == Qt::LocalTime ? value : value.toLocalTime();
    return local.toString(kDateTimeFormat);
}

QVariant ToDbValue(const ColumnMeta& column, const QVariant& value)
{
    if (IsNull(value))
        return QVariant();
    switch (column.type) {
    case ColumnType::FixedText:
    case ColumnType::VarText: {
        // Numbers are accepted as text, but bytes are not, since Qt would convert them without
        // complaint.
        if (!value.canConvert<QString>() || value.typeId() == QMetaType::QByteArray)
            Invalid(column, value);
        const QString text = value.toString();
        // Text that is too long is refused, never cut. The length counts UTF-16 units, so a
        // character outside the basic plane counts as two, and a size of 0 means no limit.
        if (column.size > 0 && text.size() > column.size)
            throw EDatabaseError(QStringLiteral("El valor de %1 tiene %2 caracteres; el máximo es %3")
                                     .arg(column.name)
                                     .arg(text.size())
                                     .arg(column.size));
        return text;
    }
    case ColumnType::SmallInt:
        return IntegerValue(column, value, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    case ColumnType::Integer:
        return IntegerValue(column, value, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    case ColumnType::Float: {
        bool ok = false;
        const double d = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok)
                                                              : value.toDouble(&ok);
        // Qt turns true into 1 and reads the texts inf and nan as numbers, so success of the
        // conversion alone is not enough.
        if (!ok || !std::isfinite(d) || value.typeId() == QMetaType::Bool)
            Invalid(column, value);
        return d;
    }
    case ColumnType::DateTime: {
        // Stays invalid for types not listed below, so a plain number is refused as a date.
        QDateTime dt;
        if (value.typeId() == QMetaType::QDateTime)
            dt = value.toDateTime();
        else if (value.typeId() == QMetaType::QDate)
            dt = QDateTime(value.toDate(), QTime(0, 0));
        else if (value.typeId() == QMetaType::QString)
            dt = ParseDateTime(value.toString());
        if (!dt.isValid())
            Invalid(column, value);
        return DateTimeText(dt);
    }
    case ColumnType::Blob:
    case ColumnType::Graphic:
        // Text is not encoded to bytes here; the caller must pass a byte array.
        if (value.typeId() != QMetaType::QByteArray)
            Invalid(column, value);
        return value.toByteArray();
    }
    return value;
}

QVariant FromDbValue(const ColumnMeta& column, const QVariant& value)
{
    if (IsNull(value))
        return QVariant();
    switch (column.type) {
    case ColumnType::FixedText:
    case ColumnType::VarText:
        return value.toString();
    case ColumnType::SmallInt:
    case ColumnType::Integer:
        return QVariant(value.toInt());
    case ColumnType::Float:
        return QVariant(value.toDouble());
    case ColumnType::DateTime: {
        // Accepts both a driver that returns date-times and one that returns the stored text. Text
        // that cannot be read as a date becomes null instead of an error.
        QDateTime dt = value.typeId() == QMetaType::QDateTime ? value.toDateTime() : ParseDateTime(value.toString());
        if (dt.isValid() && dt.timeSpec() != Qt::LocalTime)
            dt = dt.toLocalTime();
        return dt.isValid() ? QVariant(dt) : QVariant();
    }
    case ColumnType::Blob:
    case ColumnType::Graphic:
        return QVariant(value.toByteArray());
    }
    return value;
}

QVariant ToDbParameter(const QVariant& value)
{
    if (IsNull(value))
        return QVariant();
    // With no column to go by, only date-times change, into the same text ToDbValue produces, so
    // comparisons with stored text match. Text and plain dates go on as given.
    if (value.typeId() == QMetaType::QDateTime)
        return DateTimeText(value.toDateTime());
    return value;
}

} // namespace zserver
