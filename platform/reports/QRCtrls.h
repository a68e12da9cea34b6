#pragma once
// The items a band prints: labels, data texts, system data, shapes and the
// data image. An item nested in a band's block of a description stands on
// that band. An item that is disabled, or has no width or no height, prints
// nothing.

#include "QuickRpt.h"

#include "Graphics.h"
class TDataSet;
class TField;

class TQRPrintable : public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

public:
    explicit TQRPrintable(TComponent* owner);
    ~TQRPrintable() override;

    int Left() const { return FLeft; }
    void SetLeft(int v) { FLeft = v; }
    int Top() const { return FTop; }
    void SetTop(int v) { FTop = v; }
    int Width() const { return FWidth; }
    void SetWidth(int v) { FWidth = v; }
    int Height() const { return FHeight; }
    void SetHeight(int v) { FHeight = v; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v) { FEnabled = v; }

    TQRBand* Band() const { return FBand; }
    void SetBand(TQRBand* band);
    void SetParentComponent(TComponent* parent) override;
    TQuickRep* Report() const;

    // Whether it prints anything at all.
    bool Printable() const { return FEnabled && FWidth > 0 && FHeight > 0; }
    // How far below the band's top the item reaches when it prints now, in mm.
    virtual double PrintBottomMm() const { return QRUnitsToMm(FTop + FHeight); }
    // Adds what the item prints, the band's top-left corner at originMm.
    virtual void Print(const QPointF& originMm, QList<TReportItem>& out) const = 0;

protected:
    QRectF RectMm(const QPointF& originMm) const;

private:
    int FLeft = 0;
    int FTop = 0;
    int FWidth = 65;
    int FHeight = 17;
    bool FEnabled = true;
    QPointer<TQRBand> FBand;
};

// An item that prints one text: its font, alignment and wrapping.
class TQRCustomLabel : public TQRPrintable {
    Q_OBJECT
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(TQRAlignment Alignment MEMBER FAlignment)
    Q_PROPERTY(bool AutoSize MEMBER FAutoSize)
    Q_PROPERTY(bool AutoStretch MEMBER FAutoStretch)
    Q_PROPERTY(bool WordWrap MEMBER FWordWrap)
    Q_PROPERTY(bool Transparent MEMBER FTransparent)

public:
    enum TQRAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TQRAlignment)

    explicit TQRCustomLabel(TComponent* owner);

    TFont* Font() const { return FFont; }
    TQRAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TQRAlignment alignment) { FAlignment = alignment; }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool on) { FAutoSize = on; }
    // With WordWrap: the item grows with its lines and its band with it.
    bool AutoStretch() const { return FAutoStretch; }
    void SetAutoStretch(bool on) { FAutoStretch = on; }
    // A text wider than the item goes on at blanks on further lines.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool on) { FWordWrap = on; }

    // The text it prints now.
    virtual QString PrintText() const = 0;
    // The lines the text prints in, wrapped to the item's width when wrapping.
    QStringList PrintLines() const;

    double PrintBottomMm() const override;
    void Print(const QPointF& originMm, QList<TReportItem>& out) const override;

private:
    TReportFont ReportFont() const;

    TFont* FFont;
    TQRAlignment FAlignment = taLeftJustify;
    bool FAutoSize = true;
    bool FAutoStretch = false;
    bool FWordWrap = false;
    bool FTransparent = false;
};

class TQRLabel : public TQRCustomLabel {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TQRLabel(TComponent* owner) : TQRCustomLabel(owner) {}
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption) { FCaption = caption; }
    QString PrintText() const override { return FCaption; }

private:
    QString FCaption;
};

// A field's text in the current record; nothing when no dataset and field
// are named, or the dataset is closed.
class TQRDBText : public TQRCustomLabel {
    Q_OBJECT
    Q_MOC_INCLUDE("DataSet.h")
    Q_PROPERTY(TDataSet* DataSet READ DataSet WRITE SetDataSet)
    Q_PROPERTY(QString DataField MEMBER FDataField)

public:
    explicit TQRDBText(TComponent* owner) : TQRCustomLabel(owner) {}
    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    QString DataField() const { return FDataField; }
    void SetDataField(const QString& field) { FDataField = field; }
    // The field it prints now; nullptr when unbound.
    TField* Field() const;
    QString PrintText() const override;

private:
    QPointer<TDataSet> FDataSet;
    QString FDataField;
};

// A value the run knows: page number, date, time, report title, the count
// of detail bands printed; Text stands before it.
class TQRSysData : public TQRCustomLabel {
    Q_OBJECT
    Q_PROPERTY(TQRSysDataType Data MEMBER FData)
    Q_PROPERTY(QString Text MEMBER FText)

public:
    enum TQRSysDataType { qrsPageNumber, qrsDate, qrsTime, qrsDateTime, qrsReportTitle, qrsDetailCount, qrsDetailNo };
    Q_ENUM(TQRSysDataType)

    explicit TQRSysData(TComponent* owner) : TQRCustomLabel(owner) {}
    TQRSysDataType Data() const { return FData; }
    void SetData(TQRSysDataType data) { FData = data; }
    QString PrintText() const override;

private:
    TQRSysDataType FData = qrsTime;
    QString FText;
};

// A frame or a line in the middle of the item's box.
class TQRShape : public TQRPrintable {
    Q_OBJECT
    Q_PROPERTY(TQRShapeType Shape MEMBER FShape)
    Q_PROPERTY(int PenWidth MEMBER FPenWidth)

public:
    enum TQRShapeType { qrsRectangle, qrsHorLine, qrsVertLine };
    Q_ENUM(TQRShapeType)

    explicit TQRShape(TComponent* owner) : TQRPrintable(owner) {}
    TQRShapeType Shape() const { return FShape; }
    void SetShape(TQRShapeType shape) { FShape = shape; }
    void Print(const QPointF& originMm, QList<TReportItem>& out) const override;

private:
    TQRShapeType FShape = qrsRectangle;
    int FPenWidth = 1;
};

// The picture held in a blob field of the current record; nothing when the
// field is null or holds no picture.
class TQRDBImage : public TQRPrintable {
    Q_OBJECT
    Q_MOC_INCLUDE("DataSet.h")
    Q_PROPERTY(TDataSet* DataSet READ DataSet WRITE SetDataSet)
    Q_PROPERTY(QString DataField MEMBER FDataField)
    Q_PROPERTY(bool Stretch MEMBER FStretch)
    Q_PROPERTY(bool Center MEMBER FCenter)

public:
    explicit TQRDBImage(TComponent* owner) : TQRPrintable(owner) {}
    TDataSet* DataSet() const;
    void SetDataSet(TDataSet* dataSet);
    QString DataField() const { return FDataField; }
    void SetDataField(const QString& field) { FDataField = field; }
    QImage Picture() const;
    void Print(const QPointF& originMm, QList<TReportItem>& out) const override;

private:
    QPointer<TDataSet> FDataSet;
    QString FDataField;
    bool FStretch = false;
    bool FCenter = true;
};

// Text measures of the report fonts, in millimetres, as the renderers print them.
double QRTextWidthMm(const TReportFont& font, const QString& text);
double QRLineHeightMm(const TReportFont& font);
// The text in lines no wider than widthMm, broken at blanks (a word wider
// than a line is broken where it must); blanks inside a line stay.
QStringList QRWrapText(const TReportFont& font, const QString& text, double widthMm);
