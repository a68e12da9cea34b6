/*
 * Converts between text and the values that fields hold, and builds the field object for a column
 * type. The number and date fields take values of fitting types directly and send the rest through
 * TextOf and the parsers at the top; what cannot be read ends in ConvertError. Blank text becomes
 * null for numbers and dates, while text fields turn only an empty text into null. The parsers
 * report failure by returning false and leave it to the caller to raise.
 */
#include "FieldTypes.h"

#include "SysUtils.h"

#include <QLocale>
#include <cmath>

bool TextToInteger(const QString& text, qint64& value)
{
    bool ok = false;
    value = Trim(text).toLongLong(&ok);
    return ok;
}

bool TextToFloat(const QString& text, double& value)
{
    // A point or a comma separates the decimals, as users type them here.
    QString t = Trim(text);
    // Only a comma without a point is replaced: "1,5" reads as 1.5, while a text with both goes to
    // the parser as it is.
    if (t.contains(u',') && !t.contains(u'.'))
        t.replace(u',', u'.');
    bool ok = false;
    value = QLocale::c().toDouble(t, &ok);
    return ok && std::isfinite(value);
}

bool TextToDateTime(const QString& text, QDateTime& value)
{
    const QString t = Trim(text);
    if (t.isEmpty())
        return false;
    const QString date = ShortDateFormat().isEmpty() ? QStringLiteral("dd/MM/yyyy") : ShortDateFormat();
    // A format must match the whole text, so the three are tried in turn; a date alone gets
    // midnight. ISO text is the last resort.
    for (const QString& format : {date + QStringLiteral(" hh:mm:ss"), date + QStringLiteral(" hh:mm"), date}) {
        value = QDateTime::fromString(t, format);
        if (value.isValid())
            return true;
    }
    value = QDateTime::fromString(t, Qt::ISODate);
    return value.isValid();
}

// 15 digits hide binary rounding: 0.1 + 0.2 shows as 0.3, not 0.30000000000000004.
QString FloatToText(double value) { return QString::number(value, 'g', 15); }

QString DateTimeToText(const QDateTime& value)
{
    if (!value.isValid())
        return QString();
    const QString date = ShortDateFormat().isEmpty() ? QStringLiteral("dd/MM/yyyy") : ShortDateFormat();
    // The time is left out at midnight, as the platform shows dates.
    if (value.time() == QTime(0, 0))
        return value.toString(date);
    return value.toString(date + QStringLiteral(" hh:mm:ss"));
}

// --- text ------------------------------------------------------------------

TStringField::TStringField(TComponent* owner) : TField(owner) { SetSize(20); }

QVariant TStringField::Convert(const QVariant& value) const
{
    if (value.isNull())
        return QVariant();
    QString text = value.typeId() == QMetaType::QString ? value.toString() : TextOf(value);
    if (Size() > 0 && text.size() > Size())
        text.truncate(Size());
    // Tested after the cut and without trimming, so a text of blanks is kept.
    if (text.isEmpty())
        return QVariant();
    return text;
}

// --- numbers ---------------------------------------------------------------

QVariant TIntegerField::Convert(const QVariant& value) const
{
    if (value.isNull())
        return QVariant();
    qint64 n = 0;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        n = value.toLongLong();
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // Keeps llround within 64 bits, whose limit is about 9.22e18, and refuses NaN and
        // infinity.
        if (!std::isfinite(d) || std::fabs(d) > 9e18)
            ConvertError(value);
        n = std::llround(d);
        break;
    }
    default: {
        const QString text = TextOf(value);
        if (Trim(text).isEmpty())
            return QVariant();
        if (!TextToInteger(text, n))
            ConvertError(value);
    }
    }
    // The limits are virtual: 40000 passes in a TIntegerField but not in a TSmallintField. A
    // number out of range raises EDatabaseError, unreadable text EConvertError.
    if (n < MinValue() || n > MaxValue())
        throw EDatabaseError(QStringLiteral("%1 no es un valor válido para el campo %2. El rango permitido es de %3 a %4")
                                 .arg(n)
                                 .arg(DisplayName())
                                 .arg(MinValue())
                                 .arg(MaxValue()));
    return int(n);
}

QVariant TFloatField::Convert(const QVariant& value) const
{
    if (value.isNull())
        return QVariant();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default: {
        const QString text = TextOf(value);
        if (Trim(text).isEmpty())
            return QVariant();
        double d = 0;
        if (!TextToFloat(text, d))
            ConvertError(value);
        return d;
    }
    }
}

QVariant TDateTimeField::Convert(const QVariant& value) const
{
    if (value.isNull())
        return QVariant();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().isValid() ? value : QVariant();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString text = TextOf(value);
    if (Trim(text).isEmpty())
        return QVariant();
    QDateTime d;
    if (!TextToDateTime(text, d))
        ConvertError(value);
    return d;
}

QVariant TBlobField::Convert(const QVariant& value) const
{
    if (value.isNull())
        return QVariant();
    if (value.typeId() == QMetaType::QByteArray)
        return value;
    // TextOf reads bytes as UTF-8 too, so written text reads back the same.
    if (value.typeId() == QMetaType::QString)
        return value.toString().toUtf8();
    ConvertError(value);
}

// The field may report another type than the one asked for: ftMemo gives an ftWideString field and
// ftBoolean an ftInteger one. Size is not set here, so text fields start with the 20 of their
// constructor.
TField* CreateFieldOfType(TFieldType type, TComponent* owner)
{
    switch (type) {
    case ftString:
    case ftFixedChar:
        return new TStringField(owner);
    case ftWideString:
    case ftMemo:
        return new TWideStringField(owner);
    case ftSmallint:
        return new TSmallintField(owner);
    case ftInteger:
    case ftWord:
    case ftLargeint:
    case ftBoolean:
        return new TIntegerField(owner);
    case ftFloat:
    case ftCurrency:
        return new TFloatField(owner);
    case ftDate:
    case ftTime:
    case ftDateTime:
        return new TDateTimeField(owner);
    case ftBlob:
        return new TBlobField(owner);
    case ftGraphic:
        return new TGraphicField(owner);
    case ftUnknown:
        break;
    }
    return new TWideStringField(owner);
}
