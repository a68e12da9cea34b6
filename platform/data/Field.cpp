/*
 * Gives a field its checked settings, its typed reads and its place in the dataset. The field
 * holds no stored value: Value and SetValue go to the dataset, and AsInteger, AsFloat, AsDateTime
 * and AsString convert what Value returns. While OnValidate runs, Value gives the pending value
 * instead. TFields keeps the ordered list and renews FIndex with each change, so a field's index
 * matches its position.
 */
#include "Field.h"

#include "DataSet.h"
#include "FieldTypes.h"

#include <cmath>

void FieldNotFound(const QString& name)
{
    throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
}

TField::TField(TComponent* owner) : TComponent(owner) {}

TField::~TField()
{
    // FDataSet is a QPointer and turns null when the dataset is destroyed first; otherwise the
    // field must leave the list, which holds plain pointers.
    if (FDataSet)
        FDataSet->RemoveField(this);
}

void TField::SetFieldName(const QString& name)
{
    if (FDataSet && FDataSet->Active())
        throw EDatabaseError(QStringLiteral("No se puede cambiar el nombre del campo %1 con el conjunto de datos abierto").arg(FFieldName));
    FFieldName = name;
}

int TField::DisplayWidth() const
{
    // A width set above 0 wins; then a text field takes its Size, and the rest get 10. A text
    // field of Size 20 is 20 wide, one of Size 0 is 10.
    if (FDisplayWidth > 0)
        return FDisplayWidth;
    return IsText() && FSize > 0 ? FSize : 10;
}

void TField::SetDisplayLabel(const QString& label)
{
    if (FDisplayLabel == label)
        return;
    FDisplayLabel = label;
    if (FDataSet && FDataSet->Active())
        FDataSet->DataEvent(deLayoutChange);
}

void TField::SetVisible(bool visible)
{
    if (FVisible == visible)
        return;
    FVisible = visible;
    // Unlike a new label, this is reported on a closed dataset too.
    if (FDataSet)
        FDataSet->DataEvent(deLayoutChange);
}

void TField::SetFieldKind(TFieldKind kind)
{
    // Refused on an open dataset even when kind is the current one; SetCalculated comes through
    // here as well.
    if (FDataSet && FDataSet->Active())
        throw EDatabaseError(QStringLiteral("No se puede cambiar la clase del campo %1 con el conjunto de datos abierto").arg(FFieldName));
    FFieldKind = kind;
}

TDataSet* TField::DataSet() const { return FDataSet; }

void TField::SetDataSet(TDataSet* dataSet)
{
    if (FDataSet == dataSet)
        return;
    // Checked before the field leaves its old dataset, so a refusal here leaves the links as they
    // were.
    if (dataSet)
        dataSet->CheckInactive();
    if (FDataSet)
        FDataSet->RemoveField(this);
    FDataSet = dataSet;
    if (dataSet)
        dataSet->AddField(this);
}

void TField::SetParentComponent(TComponent* parent)
{
    // A parent that is not a dataset, or nullptr, leaves the field where it is.
    if (auto* dataSet = qobject_cast<TDataSet*>(parent))
        SetDataSet(dataSet);
}

QVariant TField::Value() const
{
    // Lets an OnValidate handler read the new value, through Value or the As methods, before the
    // dataset stores it.
    if (FValidating)
        return FPending;
    return FDataSet ? FDataSet->GetFieldValue(this) : QVariant();
}

void TField::SetValue(const QVariant& value)
{
    if (!FDataSet)
        throw EDatabaseError(QStringLiteral("El campo %1 no pertenece a ningún conjunto de datos").arg(DisplayName()));
    FDataSet->SetFieldValue(this, value);
}

QString TField::AsString() const { return TextOf(Value()); }

namespace {
bool IsIntegral(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}
bool IsFloating(const QVariant& v) { return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float; }
} // namespace

int TField::AsInteger() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    if (IsIntegral(v))
        return v.toInt();
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The text "2.5" is not rounded
    // but raises.
    if (IsFloating(v))
        return int(std::llround(v.toDouble()));
    qint64 n = 0;
    // Parsed in 64 bits first, so "3000000000" is refused by its range instead of being cut to 32
    // bits.
    if (!TextToInteger(TextOf(v), n) || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
        throw EConvertError(QStringLiteral("'%1' no es un número entero válido").arg(TextOf(v)));
    return int(n);
}

double TField::AsFloat() const
{
    const QVariant v = Value();
    if (v.isNull())
        return 0;
    if (IsIntegral(v) || IsFloating(v))
        return v.toDouble();
    double d = 0;
    if (!TextToFloat(TextOf(v), d))
        throw EConvertError(QStringLiteral("'%1' no es un número válido").arg(TextOf(v)));
    return d;
}

QDateTime TField::AsDateTime() const
{
    const QVariant v = Value();
    if (v.isNull())
        return QDateTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    QDateTime d;
    if (!TextToDateTime(TextOf(v), d))
        throw EConvertError(QStringLiteral("'%1' no es una fecha válida").arg(TextOf(v)));
    return d;
}

void TField::FocusControl()
{
    if (FDataSet)
        FDataSet->FocusControlOf(this);
}

QVariant TField::Convert(const QVariant& value) const { return value; }

QString TField::TextOf(const QVariant& v) const
{
    if (v.isNull())
        return QString();
    if (IsFloating(v))
        return FloatToText(v.toDouble());
    if (v.typeId() == QMetaType::QDateTime)
        return DateTimeToText(v.toDateTime());
    if (v.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(v.toByteArray());
    return v.toString();
}

void TField::ConvertError(const QVariant& value) const
{
    throw EConvertError(QStringLiteral("'%1' no es un valor válido para el campo %2").arg(TextOf(value), DisplayName()));
}

void TField::Validate(const QVariant& pending)
{
    if (!OnValidate)
        return;
    // The destructor ends the pending state also when OnValidate raises; otherwise Value would go
    // on returning the refused value.
    struct Restore {
        TField* f;
        ~Restore()
        {
            f->FValidating = false;
            f->FPending = QVariant();
        }
    } restore{this};
    FPending = pending;
    FValidating = true;
    OnValidate(this);
}

// --- TFields ---------------------------------------------------------------

TField* TFields::FindField(const QString& name) const
{
    for (TField* field : FList)
        if (field->FieldName().compare(name, Qt::CaseInsensitive) == 0)
            return field;
    return nullptr;
}

TField* TFields::FieldByName(const QString& name) const
{
    TField* field = FindField(name);
    if (!field)
        FieldNotFound(name);
    return field;
}

void TFields::Add(TField* field)
{
    FList.append(field);
    field->FIndex = int(FList.size()) - 1;
}

void TFields::Remove(TField* field)
{
    FList.removeOne(field);
    field->FIndex = -1;
    // The fields behind the removed one move up: when B leaves A, B, C, the index of C goes from 2
    // to 1.
    Reindex();
}

void TFields::Reindex()
{
    for (int i = 0; i < FList.size(); ++i)
        FList[i]->FIndex = i;
}
