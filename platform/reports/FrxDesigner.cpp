/*
 * Edits a report template in place, in a modal window opened through a process-wide hook that a
 * living designer component installs. Rebuild draws the current page from the report, the scene
 * items carry the component they stand for, and picking one goes through Select to FillPanel,
 * which loads the side panel. Edits travel back by two paths: ApplyPanel writes the panel into the
 * selection, and a dropped view reports through Moved. FSelected and FPage are the state that
 * outlives a redraw. Changes reach the report at once, so closing the window neither applies nor
 * cancels them.
 */
#include "FrxDesigner.h"

#include "ClassRegistry.h"
#include "FileDialogs.h"
#include "ReportPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

Z_REGISTER_CLASS(TfrxDesigner);

namespace {

constexpr double kScale = 3.0;  // pixels per millimetre in the page view
// Data key under which band and view items keep their component. The sheet rectangle and the
// labels set nothing under it.
constexpr int kObjectRole = 0;

// The designer that the hook calls. The hook captures nothing and looks the component up here on
// each call, so it holds no pointer that could outlive the component.
TfrxDesigner*& Current()
{
    static TfrxDesigner* current = nullptr;
    return current;
}

// A view of the template: drawn where it prints, moved by the mouse.
class ViewItem : public QGraphicsRectItem {
public:
    ViewItem(TfrxDesignerForm* form, TfrxView* view, QGraphicsItem* band)
        : QGraphicsRectItem(0, 0, view->FWidth * kScale, view->FHeight * kScale, band), FForm(form), FView(view)
    {
        // The band's item is the parent, so this position is relative to the band, just as FLeft
        // and FTop are.
        setPos(view->FLeft * kScale, view->FTop * kScale);
        setFlags(ItemIsMovable | ItemIsSelectable);
        // Stored as QObject*, the type the selection handler and ViewPoint ask for when they read
        // it back.
        setData(kObjectRole, QVariant::fromValue<QObject*>(view));
        setPen(QPen(Qt::darkGray, 0, Qt::DotLine));
        if (auto* memo = qobject_cast<TfrxMemoView*>(view)) {
            auto* text = new QGraphicsSimpleTextItem(memo->Text(), this);
            QFont font(memo->Font()->FName);
            // Points to millimetres to view pixels: 10 pt is 3.53 mm, or 10.58 pixels, set as 11.
            // Below 6 pixels the text would be unreadable, so it stops there.
            font.setPixelSize(std::max(6, qRound(memo->Font()->FSize * 25.4 / 72 * kScale)));
            font.setBold(memo->Font()->FStyle.contains(QLatin1String("fsBold")));
            font.setItalic(memo->Font()->FStyle.contains(QLatin1String("fsItalic")));
            text->setFont(font);
        } else if (qobject_cast<TfrxPictureView*>(view)) {
            new QGraphicsSimpleTextItem(QStringLiteral("[%1]").arg(view->FDataField), this);
        }
    }

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        QGraphicsRectItem::mouseReleaseEvent(event);
        // A plain click also ends in a release. Comparing with the stored position keeps it from
        // counting as a move. FView is a QPointer because the view may be gone while its item is
        // still drawn.
        if (FView && pos() != QPointF(FView->FLeft * kScale, FView->FTop * kScale))
            FForm->Moved(FView, pos() / kScale);
    }

private:
    TfrxDesignerForm* FForm;
    QPointer<TfrxView> FView;
};

// One decimal matches the tenths that Moved stores, so a dragged position within the range shows
// in the box unchanged and is written back unchanged.
QDoubleSpinBox* MmBox(double maximum = 1000)
{
    auto* box = new QDoubleSpinBox;
    box->setRange(0, maximum);
    box->setDecimals(1);
    box->setSuffix(QStringLiteral(" mm"));
    return box;
}

} // namespace

// ---- the component -------------------------------------------------------------------------

TfrxDesigner::TfrxDesigner(TComponent* owner) : TComponent(owner), FDefaultFont(new TfrxFont(this))
{
    // The newest designer takes over the hook.
    Current() = this;
    SetFrxDesigner([](TfrxReport* report, int page) {
        if (Current())
            Current()->Design(report, page);
    });
}

TfrxDesigner::~TfrxDesigner()
{
    // An older designer that is destroyed after a newer one took over must leave the newer one's
    // hook alone.
    if (Current() == this) {
        Current() = nullptr;
        SetFrxDesigner(nullptr);
    }
}

void TfrxDesigner::Design(TfrxReport* report, int page)
{
    auto* form = new TfrxDesignerForm(this, report, this);
    form->Construct();
    // Frees the form on every way out, also when ShowPage or the modal loop throws.
    struct FreeForm {
        TfrxDesignerForm* f;
        ~FreeForm() { f->Free(); }
    } freeForm{form};
    form->ShowPage(page);
    form->ShowModal();
}

// ---- the window ------------------------------------------------------------------------------

TfrxDesignerForm::TfrxDesignerForm(TComponent* owner, TfrxReport* report, TfrxDesigner* settings)
    : TForm(owner), FReport(report), FSettings(settings)
{
    SetName(QStringLiteral("frxDesignerForm"));
    SetCaption(QStringLiteral("Diseñador de reportes"));
    SetBounds(0, 0, 1100, 800);
    QWidget* client = ClientWidget();
    auto* layout = new QVBoxLayout(client);

    auto* toolbar = new QHBoxLayout;
    OpenButton = new QPushButton(QStringLiteral("Abrir..."));
    SaveButton = new QPushButton(QStringLiteral("Guardar..."));
    NewPageButton = new QPushButton(QStringLiteral("Nueva página"));
    NewMemoButton = new QPushButton(QStringLiteral("Nuevo texto"));
    PreviewButton = new QPushButton(QStringLiteral("Vista previa"));
    CloseButton = new QPushButton(QStringLiteral("Cerrar"));
    PageBox = new QComboBox;
    for (QWidget* w : std::initializer_list<QWidget*>{OpenButton, SaveButton, NewPageButton, NewMemoButton, PreviewButton, PageBox})
        toolbar->addWidget(w);
    toolbar->addStretch();
    toolbar->addWidget(CloseButton);
    layout->addLayout(toolbar);

    Tabs = new QTabWidget;
    auto* designPage = new QWidget;
    auto* designLayout = new QHBoxLayout(designPage);
    Scene = new QGraphicsScene(designPage);
    View = new QGraphicsView(Scene);
    View->setBackgroundBrush(Qt::lightGray);
    designLayout->addWidget(View, 1);

    auto* panel = new QWidget;
    auto* form = new QFormLayout(panel);
    SelectedName = new QLabel;
    TextEdit = new QPlainTextEdit;
    TextEdit->setMaximumHeight(90);
    FontName = new QLineEdit;
    FontSize = new QSpinBox;
    FontSize->setRange(1, 200);
    FontBold = new QCheckBox(QStringLiteral("Negrita"));
    FontItalic = new QCheckBox(QStringLiteral("Cursiva"));
    LeftBox = MmBox();
    TopBox = MmBox();
    WidthBox = MmBox();
    HeightBox = MmBox();
    BandHeightBox = MmBox();
    form->addRow(QStringLiteral("Objeto:"), SelectedName);
    form->addRow(QStringLiteral("Texto:"), TextEdit);
    form->addRow(QStringLiteral("Fuente:"), FontName);
    form->addRow(QStringLiteral("Tamaño:"), FontSize);
    form->addRow(QString(), FontBold);
    form->addRow(QString(), FontItalic);
    form->addRow(QStringLiteral("Izquierda:"), LeftBox);
    form->addRow(QStringLiteral("Arriba:"), TopBox);
    form->addRow(QStringLiteral("Ancho:"), WidthBox);
    form->addRow(QStringLiteral("Alto:"), HeightBox);
    form->addRow(QStringLiteral("Alto de la banda:"), BandHeightBox);
    panel->setFixedWidth(320);
    designLayout->addWidget(panel);
    Tabs->addTab(designPage, QStringLiteral("Diseño"));

    ScriptEdit = new QPlainTextEdit;
    // Filled before textChanged is connected, so loading the script is not taken for an edit.
    ScriptEdit->setPlainText(report->FScriptText.join(QLatin1Char('\n')));
    Tabs->addTab(ScriptEdit, QStringLiteral("Guion"));
    layout->addWidget(Tabs, 1);

    QObject::connect(ScriptEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (FReport)
            FReport->FScriptText = ScriptEdit->toPlainText().split(QLatin1Char('\n'));
    });
    QObject::connect(Scene, &QGraphicsScene::selectionChanged, this, [this] {
        // An empty selection is ignored: a click on bare paper leaves the panel on the last
        // component, and AddMemo still finds its band.
        const QList<QGraphicsItem*> items = Scene->selectedItems();
        if (!items.isEmpty())
            Select(qobject_cast<TfrxComponent*>(items.first()->data(kObjectRole).value<QObject*>()));
    });
    // Apart from editingFinished, the signals that lead to ApplyPanel also fire when code sets a
    // value, which is why FillPanel raises FFilling. The font name waits for editingFinished so
    // that half-typed names are not applied letter by letter.
    QObject::connect(TextEdit, &QPlainTextEdit::textChanged, this, [this] { ApplyPanel(); });
    QObject::connect(FontName, &QLineEdit::editingFinished, this, [this] { ApplyPanel(); });
    for (QSpinBox* box : {FontSize})
        QObject::connect(box, &QSpinBox::valueChanged, this, [this] { ApplyPanel(); });
    for (QCheckBox* box : {FontBold, FontItalic})
        QObject::connect(box, &QCheckBox::toggled, this, [this] { ApplyPanel(); });
    for (QDoubleSpinBox* box : {LeftBox, TopBox, WidthBox, HeightBox, BandHeightBox})
        QObject::connect(box, &QDoubleSpinBox::valueChanged, this, [this] { ApplyPanel(); });
    // activated fires for the user's choice only. With currentIndexChanged, the clearing and
    // refilling of PageBox in Rebuild would call ShowPage again from inside Rebuild.
    QObject::connect(PageBox, &QComboBox::activated, this, [this](int index) { ShowPage(index); });
    QObject::connect(NewPageButton, &QPushButton::clicked, this, [this] { AddPage(); });
    QObject::connect(NewMemoButton, &QPushButton::clicked, this, [this] { AddMemo(); });
    QObject::connect(PreviewButton, &QPushButton::clicked, this, [this] { Preview(); });
    QObject::connect(CloseButton, &QPushButton::clicked, this, [this] { SetModalResult(mrOk); });
    QObject::connect(SaveButton, &QPushButton::clicked, this, [this] {
        if (const QString name = AskTemplateFile(FileDialogRequest::kSave); !name.isEmpty())
            SaveTemplate(name);
    });
    QObject::connect(OpenButton, &QPushButton::clicked, this, [this] {
        if (const QString name = AskTemplateFile(FileDialogRequest::kOpen); !name.isEmpty())
            OpenTemplate(name);
    });
}

// Brings the number into range before drawing: with three pages, 7 shows page 2 and -1 shows page
// 0. No pages is a case of its own because std::clamp needs an upper bound that is not below the
// lower.
void TfrxDesignerForm::ShowPage(int page)
{
    const int count = FReport ? int(FReport->Pages().size()) : 0;
    FPage = count == 0 ? 0 : std::clamp(page, 0, count - 1);
    Rebuild();
}

// Distance in mm from the top of the sheet to the band. Needs a live report and a valid FPage,
// which Rebuild checks before it calls. With a top margin of 10, a header of 20 and data bands of
// 5 and 8, the tops are 10, 30 and 35.
double TfrxDesignerForm::BandTop(TfrxBand* band) const
{
    TfrxReportPage* page = FReport->Pages().value(FPage);
    // Footers hang from the bottom margin and take no part in the stacking below.
    if (qobject_cast<TfrxPageFooter*>(band))
        return page->SheetSize().height() - page->FBottomMargin - band->FHeight;
    double top = page->FTopMargin;
    // Header first, then the other bands in their order, as the first page prints them.
    QList<TfrxBand*> order;
    for (TfrxBand* b : page->Bands())
        if (qobject_cast<TfrxPageHeader*>(b))
            order.append(b);
    for (TfrxBand* b : page->Bands())
        if (!qobject_cast<TfrxPageHeader*>(b) && !qobject_cast<TfrxPageFooter*>(b))
            order.append(b);
    for (TfrxBand* b : order) {
        // Returns before adding the band's own height, so the sum holds just the bands above it.
        if (b == band)
            return top;
        top += b->FHeight;
    }
    return top;
}

void TfrxDesignerForm::Rebuild()
{
    // Remembered here because FSelected is emptied further down, to make Select see a change.
    const QPointer<TfrxComponent> selected = FSelected;
    Scene->clear();
    PageBox->clear();
    if (!FReport)
        return;
    const QList<TfrxReportPage*> pages = FReport->Pages();
    for (TfrxReportPage* page : pages)
        PageBox->addItem(page->Name());
    PageBox->setCurrentIndex(FPage);
    TfrxReportPage* page = pages.value(FPage);
    // A report without pages leaves an empty scene.
    if (!page)
        return;
    const QSizeF sheet = page->SheetSize();
    Scene->addRect(0, 0, sheet.width() * kScale, sheet.height() * kScale, QPen(Qt::black), QBrush(Qt::white));
    // Bands span the sheet less its side margins: 210 mm with margins of 10 gives 190 mm, drawn
    // 570 pixels wide.
    const double width = sheet.width() - page->FLeftMargin - page->FRightMargin;
    for (TfrxBand* band : page->Bands()) {
        auto* bandItem = Scene->addRect(0, 0, width * kScale, band->FHeight * kScale, QPen(Qt::blue, 0, Qt::DashLine));
        bandItem->setPos(page->FLeftMargin * kScale, BandTop(band) * kScale);
        bandItem->setFlag(QGraphicsItem::ItemIsSelectable);
        bandItem->setData(kObjectRole, QVariant::fromValue<QObject*>(band));
        auto* label = new QGraphicsSimpleTextItem(band->Name(), bandItem);
        label->setBrush(Qt::blue);
        // Negative x puts the name in the margin left of the band, with a gap of 4 pixels.
        label->setPos(-label->boundingRect().width() - 4, 0);
        // The views become children of the band's item, which puts them in the scene, stacks them
        // over the band and lets Scene->clear() delete them with it.
        for (TfrxComponent* object : band->Objects())
            if (auto* view = qobject_cast<TfrxView*>(object))
                new ViewItem(this, view, bandItem);
    }
    Scene->setSceneRect(Scene->itemsBoundingRect().adjusted(-80, -10, 10, 10));
    // Select returns early for the component it already holds. Emptying FSelected first makes it
    // refill the panel for a surviving selection.
    FSelected = nullptr;
    Select(selected);
}

// Finds the item by the component it carries and returns its centre, or (0, 0) when the component
// is not drawn on the current page.
QPoint TfrxDesignerForm::ViewPoint(TfrxComponent* object) const
{
    for (QGraphicsItem* item : Scene->items())
        if (item->data(kObjectRole).value<QObject*>() == object)
            return View->mapFromScene(item->mapToScene(item->boundingRect().center()));
    return {};
}

// Climbs from the object itself, so a band yields itself, a view yields the band it sits in, and
// null yields null.
TfrxBand* TfrxDesignerForm::BandOf(TfrxComponent* object) const
{
    for (TfrxComponent* c = object; c; c = c->Parent())
        if (auto* band = qobject_cast<TfrxBand*>(c))
            return band;
    return nullptr;
}

void TfrxDesignerForm::Select(TfrxComponent* object)
{
    if (object == FSelected)
        return;
    FSelected = object;
    FillPanel();
}

// Loads the panel from the selection; a null selection empties the name and text and disables the
// fields.
void TfrxDesignerForm::FillPanel()
{
    // Without this flag the first setter to emit a signal would run ApplyPanel while the other
    // boxes still hold the previous view's values, and these would be written into the new one.
    FFilling = true;
    auto* view = qobject_cast<TfrxView*>(FSelected.data());
    auto* memo = qobject_cast<TfrxMemoView*>(FSelected.data());
    TfrxBand* band = BandOf(FSelected);
    SelectedName->setText(FSelected ? FSelected->Name() : QString());
    TextEdit->setEnabled(memo);
    TextEdit->setPlainText(memo ? memo->Text() : QString());
    for (QWidget* w : std::initializer_list<QWidget*>{FontName, FontSize, FontBold, FontItalic, LeftBox, TopBox, WidthBox, HeightBox})
        w->setEnabled(view);
    if (view) {
        FontName->setText(view->Font()->FName);
        FontSize->setValue(view->Font()->FSize);
        FontBold->setChecked(view->Font()->FStyle.contains(QLatin1String("fsBold")));
        FontItalic->setChecked(view->Font()->FStyle.contains(QLatin1String("fsItalic")));
        LeftBox->setValue(view->FLeft);
        TopBox->setValue(view->FTop);
        WidthBox->setValue(view->FWidth);
        HeightBox->setValue(view->FHeight);
    }
    // Enabled for a view too, so its band can be resized without selecting the band.
    BandHeightBox->setEnabled(band);
    BandHeightBox->setValue(band ? band->FHeight : 0);
    FFilling = false;
}

void TfrxDesignerForm::ApplyPanel()
{
    if (FFilling || !FSelected)
        return;
    bool geometry = false;
    if (auto* memo = qobject_cast<TfrxMemoView*>(FSelected.data()))
        if (memo->Text() != TextEdit->toPlainText())
            memo->SetText(TextEdit->toPlainText());
    if (auto* view = qobject_cast<TfrxView*>(FSelected.data())) {
        view->Font()->FName = FontName->text();
        view->Font()->FSize = FontSize->value();
        QStringList style;
        if (FontBold->isChecked())
            style << QStringLiteral("fsBold");
        if (FontItalic->isChecked())
            style << QStringLiteral("fsItalic");
        view->Font()->FStyle = style;
        // Compared before the assignments below, which would make both sides equal.
        geometry = view->FLeft != LeftBox->value() || view->FTop != TopBox->value() || view->FWidth != WidthBox->value()
                   || view->FHeight != HeightBox->value();
        view->FLeft = LeftBox->value();
        view->FTop = TopBox->value();
        view->FWidth = WidthBox->value();
        view->FHeight = HeightBox->value();
    }
    if (TfrxBand* band = BandOf(FSelected); band && band->FHeight != BandHeightBox->value()) {
        band->FHeight = BandHeightBox->value();
        geometry = true;
    }
    // Redraws for a changed position or size. Rebuild reselects the component and refills the
    // panel under FFilling, so this does not loop.
    if (geometry)
        Rebuild();
}

// Rounds to tenths of a millimetre: a drop at 31 pixels is 10.33 mm and is stored as 10.3. There
// is no Rebuild here, since it would delete the item whose mouse event is still running; FillPanel
// is called directly because Select would skip an unchanged selection.
void TfrxDesignerForm::Moved(TfrxComponent* object, QPointF bandPosMm)
{
    object->FLeft = qRound(bandPosMm.x() * 10) / 10.0;
    object->FTop = qRound(bandPosMm.y() * 10) / 10.0;
    if (object == FSelected)
        FillPanel();
}

QString TfrxDesignerForm::AskTemplateFile(int kind) const
{
    // Falls back to fr3 when the settings component is gone. The extension serves as both the
    // filter and the default suffix.
    const QString ext = FSettings ? FSettings->FTemplateExt : QStringLiteral("fr3");
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind(kind);
    request.caption = kind == FileDialogRequest::kSave ? QStringLiteral("Guardar plantilla") : QStringLiteral("Abrir plantilla");
    request.filters = QStringList{QStringLiteral("Plantilla de reporte (*.%1)").arg(ext)};
    request.defaultSuffix = ext;
    return PromptForFileName(request);
}

void TfrxDesignerForm::SaveTemplate(const QString& fileName) { FReport->SaveToFile(fileName); }

void TfrxDesignerForm::OpenTemplate(const QString& fileName)
{
    // Dropped before loading so that Rebuild does not carry the old template's selection over.
    FSelected = nullptr;
    FReport->LoadFromFile(fileName);
    ScriptEdit->setPlainText(FReport->FScriptText.join(QLatin1Char('\n')));
    ShowPage(0);
}

void TfrxDesignerForm::AddPage()
{
    TfrxReportPage* page = FReport->AddPage();
    if (FSettings) {
        page->SetPaperSize(FSettings->FDefaultPaperSize);
        page->FOrientation = FSettings->FDefaultOrientation;
        page->FLeftMargin = FSettings->FDefaultLeftMargin;
        page->FRightMargin = FSettings->FDefaultRightMargin;
        page->FTopMargin = FSettings->FDefaultTopMargin;
        page->FBottomMargin = FSettings->FDefaultBottomMargin;
    }
    // The new page is taken to be the last one, so its index is the count less one.
    ShowPage(int(FReport->Pages().size()) - 1);
}

TfrxMemoView* TfrxDesignerForm::AddMemo()
{
    // The band comes from the selection, so something must be selected first; otherwise the user
    // gets a message and nothing is created.
    TfrxBand* band = BandOf(FSelected);
    if (!band)
        throw Exception(QStringLiteral("Seleccione la banda donde va el texto."));
    auto* memo = new TfrxMemoView(FReport);
    int n = 1;
    // Tries numbers until neither lookup knows the name: with Memo1 and Memo2 taken, the new one
    // is Memo3.
    while (FReport->FindObject(QStringLiteral("Memo%1").arg(n)) || FReport->FindComponent(QStringLiteral("Memo%1").arg(n)))
        ++n;
    memo->SetName(QStringLiteral("Memo%1").arg(n));
    memo->FWidth = 40;
    memo->FHeight = 5;
    memo->SetText(QStringLiteral("Texto"));
    if (FSettings)
        memo->Font()->Assign(FSettings->DefaultFont());
    memo->SetParent(band);
    // Rebuild restores the earlier selection, so the new memo can be selected only after it.
    Rebuild();
    Select(memo);
    return memo;
}

void TfrxDesignerForm::Preview()
{
    // Prepares afresh, so the preview shows the template as edited so far, saved or not.
    FReport->PrepareReport(true);
    TPreviewOptions options;
    options.Caption = FReport->FTitle;
    // FZoom is a factor and the preview wants percent: 0.75 becomes 75.
    options.ZoomPercent = qRound(FReport->PreviewOptions()->FZoom * 100);
    ShowPreparedReport(FReport->PreparedPages(), options);
}
