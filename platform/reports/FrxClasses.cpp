/*
 * Implements the template side of the report engine: the object tree, dataset access, variables,
 * page geometry and the way to preview and designer. SetParent links an object into its parent's
 * list, and Pages, Bands and FindObject read the tree back from those lists. A dataset is
 * initialized, walked with First and Next until Eof, then finalized. ShowReport fills FPrepared
 * and hands it to the preview, together with callbacks that prepare again or open the designer.
 */
#include "FrxClasses.h"

#include "ClassRegistry.h"
#include "DataSet.h"
#include "FieldTypes.h"
#include "ReportPreview.h"

// The classes listed have a Q_INVOKABLE constructor taking the owner; bases such as TfrxBand and
// TfrxView have neither that nor an entry here.
Z_REGISTER_CLASS(TfrxReport);
Z_REGISTER_CLASS(TfrxReportPage);
Z_REGISTER_CLASS(TfrxPageHeader);
Z_REGISTER_CLASS(TfrxPageFooter);
Z_REGISTER_CLASS(TfrxMasterData);
Z_REGISTER_CLASS(TfrxReportSummary);
Z_REGISTER_CLASS(TfrxMemoView);
Z_REGISTER_CLASS(TfrxPictureView);
Z_REGISTER_CLASS(TfrxShapeView);
Z_REGISTER_CLASS(TfrxLineView);
Z_REGISTER_CLASS(TfrxDBDataset);

namespace {
// The constant exists to run the lambda during static initialization. The type names must match
// the arguments of TfrxGetValueEvent, so a new event signature has to be changed here too.
const bool gFrxEventsRegistered = [] {
    RegisterEventType<const QString&, QVariant&>({"QString", "QVariant&"});
    return true;
}();

TfrxDesignFunction& Designer()
{
    // Built on the first call, so a designer can be installed even from another unit's static
    // initializer.
    static TfrxDesignFunction designer;
    return designer;
}
} // namespace

// One designer serves the whole program: a later call replaces the earlier one, and an empty
// function uninstalls it.
void SetFrxDesigner(TfrxDesignFunction designer) { Designer() = std::move(designer); }
bool FrxDesignerAvailable() { return bool(Designer()); }

// ---- fonts, frames, colours -------------------------------------------------------------

TReportFont TfrxFont::ToReportFont() const
{
    TReportFont font;
    font.Family = FName;
    font.SizePt = FSize;
    font.Bold = FStyle.contains(QLatin1String("fsBold"), Qt::CaseInsensitive);
    font.Italic = FStyle.contains(QLatin1String("fsItalic"), Qt::CaseInsensitive);
    font.Underline = FStyle.contains(QLatin1String("fsUnderline"), Qt::CaseInsensitive);
    // With fill false, a system colour gives black text instead of an invalid colour.
    font.Color = FrxColor(FColor, false);
    return font;
}

void TfrxFont::Assign(const TfrxFont* other)
{
    FName = other->FName;
    FSize = other->FSize;
    FStyle = other->FStyle;
    FColor = other->FColor;
    FCharset = other->FCharset;
}

int TfrxFrame::Sides() const
{
    // Sides combine as bits, so a repeated name changes nothing and an unknown one is ignored.
    int sides = fsNone;
    for (const QString& typ : FTyp) {
        if (typ.compare(QLatin1String("ftLeft"), Qt::CaseInsensitive) == 0)
            sides |= fsLeft;
        else if (typ.compare(QLatin1String("ftRight"), Qt::CaseInsensitive) == 0)
            sides |= fsRight;
        else if (typ.compare(QLatin1String("ftTop"), Qt::CaseInsensitive) == 0)
            sides |= fsTop;
        else if (typ.compare(QLatin1String("ftBottom"), Qt::CaseInsensitive) == 0)
            sides |= fsBottom;
    }
    return sides;
}

void TfrxFrame::Assign(const TfrxFrame* other)
{
    FTyp = other->FTyp;
    FWidth = other->FWidth;
    FColor = other->FColor;
}

QColor FrxColor(int color, bool fill)
{
    // Unsigned, so that a negative colour also shows its high byte. A view's default 0x1FFFFFFF
    // has one, which means no fill.
    const unsigned value = unsigned(color);
    if (value & 0xFF000000u)  // clNone, clDefault, system colours
        return fill ? QColor() : QColor(Qt::black);
    // Red is the low byte: 0x0080FF gives red 255, green 128, blue 0.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// ---- the object tree ---------------------------------------------------------------------

TfrxComponent::TfrxComponent(TComponent* owner) : TComponent(owner) {}

// Leaves the parent's list while the object is still whole, so no dead entry stays behind.
TfrxComponent::~TfrxComponent() { SetParent(nullptr); }

void TfrxComponent::SetParent(TfrxComponent* parent)
{
    // Setting the same parent again keeps the object's place; a move to another parent puts it
    // last there.
    if (FParent == parent)
        return;
    if (FParent)
        FParent->FObjects.removeAll(this);
    FParent = parent;
    if (parent)
        parent->FObjects.append(this);
}

void TfrxComponent::SetParentComponent(TComponent* parent)
{
    // A null parent or one of another class is ignored, and the present parent stays.
    if (auto* frx = qobject_cast<TfrxComponent*>(parent))
        SetParent(frx);
}

QList<TfrxComponent*> TfrxComponent::Objects() const
{
    // A fresh list, so callers may add or remove children while they loop over it.
    QList<TfrxComponent*> objects;
    for (const QPointer<TfrxComponent>& object : FObjects)
        if (object && !object->Destroying())
            objects.append(object);
    return objects;
}

TfrxReport* TfrxComponent::Report()
{
    for (TfrxComponent* c = this; c; c = c->Parent())
        if (auto* report = qobject_cast<TfrxReport*>(c))
            return report;
    return nullptr;
}

TfrxView::TfrxView(TComponent* owner) : TfrxComponent(owner), FFont(new TfrxFont(this)), FFrame(new TfrxFrame(this)) {}

// ---- datasets and variables ----------------------------------------------------------------

void TfrxDBDataset::Initialize()
{
    if (!FDataSet)
        throw Exception(QStringLiteral("El conjunto de datos «%1» del reporte no tiene origen.").arg(FUserName));
    if (!FDataSet->Active() && FOpenDataSource)
        FDataSet->Open();
}

void TfrxDBDataset::Finalize()
{
    // Closes the source even if it was already open before Initialize.
    if (FDataSet && FCloseDataSource)
        FDataSet->Close();
}

void TfrxDBDataset::First()
{
    if (FDataSet && FDataSet->Active())
        FDataSet->First();
}

void TfrxDBDataset::Next()
{
    if (FDataSet && FDataSet->Active())
        FDataSet->Next();
}

// A missing, closed or empty source counts as ended, so a loop until Eof runs zero times.
bool TfrxDBDataset::Eof() const { return !FDataSet || !FDataSet->Active() || FDataSet->IsEmpty() || FDataSet->Eof(); }

bool TfrxDBDataset::HasField(const QString& name) const { return FDataSet && FDataSet->FindField(name); }

QVariant TfrxDBDataset::Value(const QString& field) const
{
    if (!FDataSet)
        return {};
    // Looked up before the row check, so an unknown field raises even when the dataset is closed.
    TField* f = FDataSet->FieldByName(field);
    // A closed or empty dataset has no current row: every field reads null.
    return FDataSet->Active() && !FDataSet->IsEmpty() ? f->Value() : QVariant();
}

QString TfrxDBDataset::DisplayText(const QString& field) const
{
    if (!FDataSet)
        return {};
    TField* f = FDataSet->FieldByName(field);
    return FDataSet->Active() && !FDataSet->IsEmpty() ? f->AsString() : QString();
}

TfrxVariable* TfrxVariables::Find(const QString& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (!Item(i)->IsCategory() && Item(i)->FName == name)
            return Item(i);
    return nullptr;
}

QString TfrxVariables::CategoryOf(const QString& name) const
{
    QString category;
    for (int i = 0; i < Count(); ++i) {
        // Remembers the latest category passed, without its leading blank: after " Totals", the
        // variable "Sum" yields "Totals". A variable ahead of the first category yields an empty
        // text, as does an unknown name.
        if (Item(i)->IsCategory())
            category = Item(i)->FName.mid(1);
        else if (Item(i)->FName == name)
            return category;
    }
    return {};
}

TfrxVariable* TfrxVariables::AddVariable(const QString& name, const QString& value)
{
    auto* variable = static_cast<TfrxVariable*>(Add());
    variable->FName = name;
    variable->FValue = value;
    return variable;
}

// ---- page -----------------------------------------------------------------------------------

void TfrxReportPage::SetPaperSize(int size)
{
    // Other codes keep the width and height already set. For Letter and A4 the size is
    // overwritten, so a custom size must be assigned after the code.
    FPaperSize = size;
    if (size == kLetter) {
        FPaperWidth = 215.9;
        FPaperHeight = 279.4;
    } else if (size == kA4) {
        FPaperWidth = 210;
        FPaperHeight = 297;
    }
}

QSizeF TfrxReportPage::SheetSize() const
{
    // Landscape puts the longer side across whichever way the size was stored: 210 x 297 becomes
    // 297 x 210, and 297 x 210 stays. Portrait returns the stored size unsorted.
    const double shortSide = std::min(FPaperWidth, FPaperHeight);
    const double longSide = std::max(FPaperWidth, FPaperHeight);
    if (FOrientation == poLandscape)
        return {longSide, shortSide};
    return {FPaperWidth, FPaperHeight};
}

QList<TfrxBand*> TfrxReportPage::Bands() const
{
    QList<TfrxBand*> bands;
    for (TfrxComponent* object : Objects())
        if (auto* band = qobject_cast<TfrxBand*>(object))
            bands.append(band);
    return bands;
}

// ---- report ---------------------------------------------------------------------------------

TfrxReport::TfrxReport(TComponent* owner)
    : TfrxComponent(owner), FDataSets(new TfrxDataSets(this)), FVariables(new TfrxVariables(this)),
      FPreviewOptions(new TfrxPreviewOptions(this)), FPrintOptions(new TfrxPrintOptions(this))
{
}

TfrxReport::~TfrxReport() = default;

QList<TfrxReportPage*> TfrxReport::Pages() const
{
    QList<TfrxReportPage*> pages;
    for (TfrxComponent* object : Objects())
        if (auto* page = qobject_cast<TfrxReportPage*>(object))
            pages.append(page);
    return pages;
}

TfrxDataSet* TfrxReport::FindDataSet(const QString& userName) const
{
    for (int i = 0; i < FDataSets->Count(); ++i) {
        TfrxDataSetItem* item = FDataSets->Item(i);
        // Either name matches, the dataset's own or the one kept in the item; the first hit wins,
        // and items whose dataset is gone are skipped.
        if (item->FDataSet && (item->FDataSet->FUserName == userName || item->FDataSetName == userName))
            return item->FDataSet;
    }
    return nullptr;
}

namespace {
TfrxComponent* FindIn(const TfrxComponent* parent, const QString& name)
{
    // Depth first: an object is tested before its children, and its whole subtree before the next
    // sibling. The starting parent itself is not tested.
    for (TfrxComponent* object : parent->Objects()) {
        if (object->Name().compare(name, Qt::CaseInsensitive) == 0)
            return object;
        if (TfrxComponent* found = FindIn(object, name))
            return found;
    }
    return nullptr;
}
} // namespace

TfrxComponent* TfrxReport::FindObject(const QString& name) const { return FindIn(this, name); }

TfrxReportPage* TfrxReport::AddPage()
{
    auto* page = new TfrxReportPage(this);
    // The new page has no parent yet, so it is not counted: with two pages the search starts at
    // Page3, and moves to Page4 if the report or its owner already uses that name.
    int n = Pages().size() + 1;
    while (FindObject(QStringLiteral("Page%1").arg(n)) || (Owner() && Owner()->FindComponent(QStringLiteral("Page%1").arg(n))))
        ++n;
    page->SetName(QStringLiteral("Page%1").arg(n));
    page->SetParent(this);
    return page;
}

void TfrxReport::ShowReport(bool clearLastReport)
{
    PrepareReport(clearLastReport);
    ShowPreparedReport();
}

void TfrxReport::ShowPreparedReport()
{
    TPreviewOptions options;
    options.Caption = FTitle;
    options.ZoomPercent = qRound(FPreviewOptions->FZoom * 100);
    // Both callbacks capture this report, so it must outlive their use by the preview.
    options.Prepare = [this] {
        PrepareReport(true);
        return FPrepared;
    };
    // Left unset without a designer. The preview passes a prepared page, which is mapped to the
    // template page that printed it.
    if (FrxDesignerAvailable())
        options.OnEdit = [this](int page) { DesignReport(TemplatePageOf(page)); };
    ::ShowPreparedReport(FPrepared, options);
}

void TfrxReport::DesignReport(int page)
{
    // Checked first because calling an empty std::function would throw std::bad_function_call
    // instead of this message.
    if (!FrxDesignerAvailable())
        throw Exception(QStringLiteral("No hay un diseñador de reportes disponible."));
    Designer()(this, page);
}

QString FrxValueText(const QVariant& value)
{
    // Covers invalid values as well as typed nulls, so a null number prints as nothing rather than
    // 0.
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return FloatToText(value.toDouble());
    case QMetaType::QDateTime: return DateTimeToText(value.toDateTime());
    case QMetaType::QDate: return value.toDate().toString(ShortDateFormat());
    case QMetaType::QByteArray: return QString::fromUtf8(value.toByteArray());
    default: return value.toString();
    }
}
