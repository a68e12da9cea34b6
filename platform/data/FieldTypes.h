#pragma once
// The typed fields. Each converts what is written into its own type; text
// fields cut it to their size, and an empty text is stored as null, as the
// client datasets of the platform store it.

#include "Field.h"

#include <limits>

// Fixed text of Size characters.
class TStringField : public TField {
    Q_OBJECT
public:
    explicit TStringField(TComponent* owner);
    TFieldType DataType() const override { return ftString; }
    QVariant Convert(const QVariant& value) const override;
};

// Variable text of up to Size characters.
class TWideStringField : public TStringField {
    Q_OBJECT
public:
    explicit TWideStringField(TComponent* owner) : TStringField(owner) {}
    TFieldType DataType() const override { return ftWideString; }
};

// 32-bit integer.
class TIntegerField : public TField {
    Q_OBJECT
public:
    explicit TIntegerField(TComponent* owner) : TField(owner) {}
    TFieldType DataType() const override { return ftInteger; }
    QVariant Convert(const QVariant& value) const override;

protected:
    virtual qint64 MinValue() const { return std::numeric_limits<qint32>::min(); }
    virtual qint64 MaxValue() const { return std::numeric_limits<qint32>::max(); }
};

// 16-bit integer.
class TSmallintField : public TIntegerField {
    Q_OBJECT
public:
    explicit TSmallintField(TComponent* owner) : TIntegerField(owner) {}
    TFieldType DataType() const override { return ftSmallint; }

protected:
    qint64 MinValue() const override { return -32768; }
    qint64 MaxValue() const override { return 32767; }
};

// Double-precision float.
class TFloatField : public TField {
    Q_OBJECT
public:
    explicit TFloatField(TComponent* owner) : TField(owner) {}
    TFieldType DataType() const override { return ftFloat; }
    QVariant Convert(const QVariant& value) const override;
};

class TDateTimeField : public TField {
    Q_OBJECT
public:
    explicit TDateTimeField(TComponent* owner) : TField(owner) {}
    TFieldType DataType() const override { return ftDateTime; }
    QVariant Convert(const QVariant& value) const override;
};

// Large object: bytes.
class TBlobField : public TField {
    Q_OBJECT
public:
    explicit TBlobField(TComponent* owner) : TField(owner) {}
    TFieldType DataType() const override { return ftBlob; }
    QVariant Convert(const QVariant& value) const override;
    QByteArray AsBytes() const { return Value().toByteArray(); }
};

// Large object holding a picture.
class TGraphicField : public TBlobField {
    Q_OBJECT
public:
    explicit TGraphicField(TComponent* owner) : TBlobField(owner) {}
    TFieldType DataType() const override { return ftGraphic; }
};

// A field of the given type, owned by owner (for fields made from column
// definitions or data packets).
TField* CreateFieldOfType(TFieldType type, TComponent* owner);

// Text conversions of the fields, also used by parameters.
bool TextToInteger(const QString& text, qint64& value);
bool TextToFloat(const QString& text, double& value);
bool TextToDateTime(const QString& text, QDateTime& value);
QString FloatToText(double value);
QString DateTimeToText(const QDateTime& value);
