#pragma once
// The scripted-template report engine: a template of pages, bands and
// views, report datasets over the data layer's datasets, variables, the
// value event and a script (JavaScript, run by QJSEngine) that is text of
// the template. Preparing walks the template into a TPreparedReport; the
// engine never paints. Sizes and positions are millimetres; a view's
// position is relative to its band.

#include "Classes.h"
#include "Collections.h"
#include "DataSet.h"
#include "ReportModel.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <cstdlib>
#include <functional>
#include <memory>

class TfrxReport;
class TfrxScript;

// The value event: VarName in, Value in and out (left invalid: not set).
using TfrxGetValueEvent = TEvent<const QString&, QVariant&>;
Q_DECLARE_METATYPE(TfrxGetValueEvent)

// A font of the template: Size in points; Height is the platform's pixel
// height at 96 dpi (negative: character height) and sets Size.
class TfrxFont : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name MEMBER FName)
    Q_PROPERTY(int Size MEMBER FSize)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QStringList Style MEMBER FStyle)
    Q_PROPERTY(int Color MEMBER FColor)
    Q_PROPERTY(int Charset MEMBER FCharset)

public:
    explicit TfrxFont(QObject* parent = nullptr) : QObject(parent) {}
    int Height() const { return -(FSize * 96 + 36) / 72; }
    void SetHeight(int height) { FSize = (std::abs(height) * 72 + 48) / 96; }
    TReportFont ToReportFont() const;
    void Assign(const TfrxFont* other);

    QString FName = QStringLiteral("Arial");
    int FSize = 10;
    QStringList FStyle;  // fsBold, fsItalic, fsUnderline
    int FColor = 0;      // a TColor: $00BBGGRR
    int FCharset = 1;
};

// Which sides of a view carry a line, and the line.
class TfrxFrame : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Typ MEMBER FTyp)  // ftLeft, ftRight, ftTop, ftBottom
    Q_PROPERTY(double Width MEMBER FWidth)   // mm
    Q_PROPERTY(int Color MEMBER FColor)

public:
    explicit TfrxFrame(QObject* parent = nullptr) : QObject(parent) {}
    int Sides() const;
    void Assign(const TfrxFrame* other);

    QStringList FTyp;
    double FWidth = 0.2;
    int FColor = 0;
};

// A TColor ($00BBGGRR) as printed; clNone (and any system colour) stands
// for "no colour" where a fill is meant, and for black where a line is.
QColor FrxColor(int color, bool fill);

// What every template object is: a box in its parent and the objects it holds.
class TfrxComponent : public TComponent {
    Q_OBJECT
    Q_PROPERTY(double Left MEMBER FLeft)
    Q_PROPERTY(double Top MEMBER FTop)
    Q_PROPERTY(double Width MEMBER FWidth)
    Q_PROPERTY(double Height MEMBER FHeight)
    Q_PROPERTY(bool Visible MEMBER FVisible)

public:
    explicit TfrxComponent(TComponent* owner);
    ~TfrxComponent() override;

    TfrxComponent* Parent() const { return FParent; }
    void SetParent(TfrxComponent* parent);
    void SetParentComponent(TComponent* parent) override;
    QList<TfrxComponent*> Objects() const;
    TfrxReport* Report();

    double FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    bool FVisible = true;

private:
    QPointer<TfrxComponent> FParent;
    QList<QPointer<TfrxComponent>> FObjects;
};

// A report dataset: the engine's view of a dataset, by the name that
// expressions and the script use.
class TfrxDataSet : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString UserName MEMBER FUserName)
    Q_PROPERTY(bool CloseDataSource MEMBER FCloseDataSource)
    Q_PROPERTY(bool OpenDataSource MEMBER FOpenDataSource)

public:
    explicit TfrxDataSet(TComponent* owner) : TComponent(owner) {}
    // Before and after a run: opens the source when allowed and closed;
    // closes it afterwards only with CloseDataSource.
    virtual void Initialize() = 0;
    virtual void Finalize() = 0;
    virtual void First() = 0;
    virtual void Next() = 0;
    virtual bool Eof() const = 0;
    virtual bool HasField(const QString& name) const = 0;
    // Null for a null field; raises for a field the dataset lacks.
    virtual QVariant Value(const QString& field) const = 0;
    virtual QString DisplayText(const QString& field) const = 0;

    QString FUserName;
    bool FCloseDataSource = false;
    bool FOpenDataSource = true;
};

class TfrxDBDataset : public TfrxDataSet {
    Q_OBJECT
    Q_PROPERTY(TDataSet* DataSet READ DataSet WRITE SetDataSet)

public:
    Q_INVOKABLE explicit TfrxDBDataset(TComponent* owner) : TfrxDataSet(owner) {}
    void Initialize() override;
    void Finalize() override;
    void First() override;
    void Next() override;
    bool Eof() const override;
    bool HasField(const QString& name) const override;
    QVariant Value(const QString& field) const override;
    QString DisplayText(const QString& field) const override;
    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

    QPointer<TDataSet> FDataSet;
};

// The report's list of the datasets it may use.
class TfrxDataSetItem : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(TfrxDataSet* DataSet READ DataSet WRITE SetDataSet)
    Q_PROPERTY(QString DataSetName MEMBER FDataSetName)

public:
    using TCollectionItem::TCollectionItem;
    TfrxDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TfrxDataSet* dataSet) { FDataSet = dataSet; }
    QPointer<TfrxDataSet> FDataSet;
    QString FDataSetName;
};

class TfrxDataSets : public TCollection {
    Q_OBJECT
public:
    using TCollection::TCollection;
    TfrxDataSetItem* Item(int i) const { return static_cast<TfrxDataSetItem*>(Items(i)); }

protected:
    TCollectionItem* CreateItem() override { return new TfrxDataSetItem(this); }
};

// A variable: a name beginning with a blank is a category, and the
// variables after it belong to it. Value is an expression (empty: none).
class TfrxVariable : public TCollectionItem {
    Q_OBJECT
    Q_PROPERTY(QString Name MEMBER FName)
    Q_PROPERTY(QString Value MEMBER FValue)

public:
    using TCollectionItem::TCollectionItem;
    bool IsCategory() const { return FName.startsWith(QLatin1Char(' ')); }
    QString FName;
    QString FValue;
};

class TfrxVariables : public TCollection {
    Q_OBJECT
public:
    using TCollection::TCollection;
    TfrxVariable* Item(int i) const { return static_cast<TfrxVariable*>(Items(i)); }
    TfrxVariable* Find(const QString& name) const;  // variables only, exact name
    // The category a variable stands under (empty when none).
    QString CategoryOf(const QString& name) const;
    TfrxVariable* AddVariable(const QString& name, const QString& value = {});

protected:
    TCollectionItem* CreateItem() override { return new TfrxVariable(this); }
};

// ---- views ---------------------------------------------------------------------

class TfrxView : public TfrxComponent {
    Q_OBJECT
    Q_PROPERTY(TfrxFont* Font READ Font)
    Q_PROPERTY(TfrxFrame* Frame READ Frame)
    Q_PROPERTY(int Color MEMBER FColor)
    Q_PROPERTY(QString DataSetName MEMBER FDataSetName)
    Q_PROPERTY(QString DataField MEMBER FDataField)

public:
    explicit TfrxView(TComponent* owner);
    TfrxFont* Font() const { return FFont; }
    TfrxFrame* Frame() const { return FFrame; }

    int FColor = 0x1FFFFFFF;  // clNone
    QString FDataSetName;
    QString FDataField;

private:
    TfrxFont* FFont;
    TfrxFrame* FFrame;
};

class TfrxMemoView : public TfrxView {
    Q_OBJECT
    Q_PROPERTY(QStringList Memo MEMBER FMemo)
    Q_PROPERTY(TfrxHAlign HAlign MEMBER FHAlign)
    Q_PROPERTY(TfrxVAlign VAlign MEMBER FVAlign)
    Q_PROPERTY(bool WordWrap MEMBER FWordWrap)
    Q_PROPERTY(bool AllowExpressions MEMBER FAllowExpressions)
    Q_PROPERTY(TfrxStretchMode StretchMode MEMBER FStretchMode)
    Q_PROPERTY(bool ShrinkToFit MEMBER FShrinkToFit)

public:
    enum TfrxHAlign { haLeft, haRight, haCenter, haBlock };
    Q_ENUM(TfrxHAlign)
    enum TfrxVAlign { vaTop, vaBottom, vaCenter };
    Q_ENUM(TfrxVAlign)
    // smActualHeight: the memo grows (never shrinks) to its text's height.
    enum TfrxStretchMode { smDontStretch, smActualHeight };
    Q_ENUM(TfrxStretchMode)

    Q_INVOKABLE explicit TfrxMemoView(TComponent* owner) : TfrxView(owner) {}
    QString Text() const { return FMemo.join(QLatin1Char('\n')); }
    void SetText(const QString& text) { FMemo = text.split(QLatin1Char('\n')); }

    QStringList FMemo;
    TfrxHAlign FHAlign = haLeft;
    TfrxVAlign FVAlign = vaTop;
    bool FWordWrap = true;
    bool FAllowExpressions = true;
    TfrxStretchMode FStretchMode = smDontStretch;
    // A text too long for its box prints in a smaller letter, down to
    // kShrinkMinPt, so it stays whole inside the box; the box keeps its size.
    bool FShrinkToFit = false;
    static constexpr double kShrinkMinPt = 5.0;
};

// A picture from a blob field of a report dataset (any format Qt reads),
// scaled into its box keeping its aspect and centred.
class TfrxPictureView : public TfrxView {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrxPictureView(TComponent* owner) : TfrxView(owner) {}
};

// A rectangle: its frame line and fill colour.
class TfrxShapeView : public TfrxView {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrxShapeView(TComponent* owner) : TfrxView(owner) {}
};

// A line from (Left, Top) to (Left + Width, Top + Height), drawn with the frame's line.
class TfrxLineView : public TfrxView {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrxLineView(TComponent* owner) : TfrxView(owner) {}
};

// ---- bands ---------------------------------------------------------------------

class TfrxBand : public TfrxComponent {
    Q_OBJECT
    Q_PROPERTY(bool Stretched MEMBER FStretched)
    Q_PROPERTY(bool StartNewPage MEMBER FStartNewPage)
    Q_PROPERTY(QString OnBeforePrint MEMBER FOnBeforePrint)  // a function of the script

public:
    explicit TfrxBand(TComponent* owner) : TfrxComponent(owner) {}
    bool FStretched = false;
    bool FStartNewPage = false;
    QString FOnBeforePrint;
};

class TfrxPageHeader : public TfrxBand {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrxPageHeader(TComponent* owner) : TfrxBand(owner) {}
};

class TfrxPageFooter : public TfrxBand {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrxPageFooter(TComponent* owner) : TfrxBand(owner) {}
};

class TfrxReportSummary : public TfrxBand {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrxReportSummary(TComponent* owner) : TfrxBand(owner) {}
};

// Prints once per record of its dataset, from the first to the last.
class TfrxMasterData : public TfrxBand {
    Q_OBJECT
    Q_PROPERTY(TfrxDataSet* DataSet READ DataSet WRITE SetDataSet)
    Q_PROPERTY(QString DataSetName MEMBER FDataSetName)

public:
    Q_INVOKABLE explicit TfrxMasterData(TComponent* owner) : TfrxBand(owner) {}
    TfrxDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TfrxDataSet* dataSet) { FDataSet = dataSet; }
    QPointer<TfrxDataSet> FDataSet;
    QString FDataSetName;
};

// ---- page and report ---------------------------------------------------------------

class TfrxReportPage : public TfrxComponent {
    Q_OBJECT
    Q_PROPERTY(int PaperSize READ PaperSize WRITE SetPaperSize)
    Q_PROPERTY(double PaperWidth MEMBER FPaperWidth)
    Q_PROPERTY(double PaperHeight MEMBER FPaperHeight)
    Q_PROPERTY(TPrinterOrientation Orientation MEMBER FOrientation)
    Q_PROPERTY(double LeftMargin MEMBER FLeftMargin)
    Q_PROPERTY(double RightMargin MEMBER FRightMargin)
    Q_PROPERTY(double TopMargin MEMBER FTopMargin)
    Q_PROPERTY(double BottomMargin MEMBER FBottomMargin)

public:
    enum TPrinterOrientation { poPortrait, poLandscape };
    Q_ENUM(TPrinterOrientation)
    // The paper codes the platform's printers use: 1 Letter, 9 A4.
    static constexpr int kLetter = 1;
    static constexpr int kA4 = 9;

    Q_INVOKABLE explicit TfrxReportPage(TComponent* owner) : TfrxComponent(owner) {}
    int PaperSize() const { return FPaperSize; }
    void SetPaperSize(int size);
    // The sheet as printed (landscape turns it).
    QSizeF SheetSize() const;
    QList<TfrxBand*> Bands() const;

    int FPaperSize = kA4;
    double FPaperWidth = 210, FPaperHeight = 297;
    TPrinterOrientation FOrientation = poPortrait;
    double FLeftMargin = 10, FRightMargin = 10, FTopMargin = 10, FBottomMargin = 10;
};

class TfrxPreviewOptions : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Buttons MEMBER FButtons)
    Q_PROPERTY(double Zoom MEMBER FZoom)
public:
    using QObject::QObject;
    QStringList FButtons;
    double FZoom = 1.0;
};

class TfrxPrintOptions : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Printer MEMBER FPrinter)
    Q_PROPERTY(int PrintOnSheet MEMBER FPrintOnSheet)
public:
    using QObject::QObject;
    QString FPrinter = QStringLiteral("Default");
    int FPrintOnSheet = 0;
};

// Opens a designer on a page of the report; a designer component installs
// one while it exists (SetFrxDesigner), and the preview's edit command uses it.
using TfrxDesignFunction = std::function<void(TfrxReport* report, int page)>;
void SetFrxDesigner(TfrxDesignFunction designer);
bool FrxDesignerAvailable();

class TfrxReport : public TfrxComponent {
    Q_OBJECT
    Q_PROPERTY(TfrxDataSets* DataSets READ DataSets)
    Q_PROPERTY(TfrxVariables* Variables READ Variables)
    Q_PROPERTY(QStringList ScriptText MEMBER FScriptText)
    Q_PROPERTY(QString ScriptLanguage MEMBER FScriptLanguage)
    Q_PROPERTY(TfrxPreviewOptions* PreviewOptions READ PreviewOptions)
    Q_PROPERTY(TfrxPrintOptions* PrintOptions READ PrintOptions)
    Q_PROPERTY(QString Title MEMBER FTitle)
    Q_PROPERTY(TfrxGetValueEvent OnGetValue MEMBER OnGetValue)

public:
    Q_INVOKABLE explicit TfrxReport(TComponent* owner);
    ~TfrxReport() override;

    TfrxDataSets* DataSets() const { return FDataSets; }
    TfrxVariables* Variables() const { return FVariables; }
    TfrxPreviewOptions* PreviewOptions() const { return FPreviewOptions; }
    TfrxPrintOptions* PrintOptions() const { return FPrintOptions; }
    QList<TfrxReportPage*> Pages() const;
    // The report dataset of that user name among DataSets (exact name).
    TfrxDataSet* FindDataSet(const QString& userName) const;
    TfrxComponent* FindObject(const QString& name) const;

    // Prepares the pages: with clearLastReport the earlier prepared pages are
    // discarded first, else the new ones follow them. Raises on any error;
    // no half-prepared page is kept. The report datasets are finalized
    // whatever happens.
    void PrepareReport(bool clearLastReport = true);
    const TPreparedReport& PreparedPages() const { return FPrepared; }
    // Prepares and shows the preview; returns when the user closes it.
    void ShowReport(bool clearLastReport = true);
    void ShowPreparedReport();
    // Opens the designer on a page (index from 0) of the template.
    void DesignReport(int page = 0);
    // The template page (index) that printed a prepared page.
    int TemplatePageOf(int preparedPage) const { return FPageSource.value(preparedPage, 0); }

    // Value of an expression: the value event first, then system values,
    // fields (Ds."Field"), variables, script texts, COUNT(Band), then the
    // script engine. Valid only while the report is being prepared.
    QVariant Calc(const QString& expression);
    // A memo's text with every [expression] replaced by its value's text.
    QString ExpandText(const QString& text);

    // fr3 files: the template (pages, variables, script) as JSON text.
    void SaveToFile(const QString& fileName) const;
    void LoadFromFile(const QString& fileName);
    // A new page: A4 portrait, margins of 10 mm.
    TfrxReportPage* AddPage();

    TfrxGetValueEvent OnGetValue;

    QStringList FScriptText;
    QString FScriptLanguage = QStringLiteral("JavaScript");
    QString FTitle;

private:
    friend class TfrxEngine;
    TfrxDataSets* FDataSets;
    TfrxVariables* FVariables;
    TfrxPreviewOptions* FPreviewOptions;
    TfrxPrintOptions* FPrintOptions;
    TPreparedReport FPrepared;
    QList<int> FPageSource;
    class TfrxEngine* FEngine = nullptr;  // while preparing
};

// How long one run of a template's script (its top-level code, one function
// call or one expression) may take before it is stopped (10 s unless set):
// the script is the user's own text, and a loop that never ends must not
// hang the program.
void SetFrxScriptTimeLimit(int milliseconds);

// The text of a value as a memo prints it: numbers without grouping,
// dates in the short date format.
QString FrxValueText(const QVariant& value);
