/*
 * Builds the preview window and runs its commands over its own copy of a prepared report. The
 * constructor creates the controls, then SetReport supplies the data; after that the state is
 * mainly the current page, the zoom and the last found item, and Refresh brings the controls and
 * the page image in line with them. DotsPerMm is the one scale behind drawing, scrolling and the
 * find mark. Whoever replaces the report must also reset the found item, refill the outline and
 * keep the page index in range, as SetReport and Edit do.
 */
#include "ReportPreviewForm.h"

#include "Application.h"
#include "Dialogs.h"
#include "FileDialogs.h"
#include "Printers.h"
#include "ReportExport.h"
#include "ReportPainter.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Must stay ascending: zooming out takes the last step below the current zoom, zooming in the
// first one above it.
const int kZoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};
// The two fit commands share the zoom box's item data with the percentages; being negative, they
// cannot equal a zoom, which is at least kMinZoom.
constexpr int kFitPage = -1;
constexpr int kFitWidth = -2;
// The limits are wider than the list of steps, because fitting a page can give a zoom such as 89
// or 17.
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 800;

const QString kPreparedFilter = QStringLiteral("Informe preparado (*.zpr)");

// Also the key by which ExportWith recognises the filters it was offered, so both places must
// build the text here.
QString FilterLine(TReportExportFilter* filter)
{
    return QStringLiteral("%1 (*.%2)").arg(filter->FilterCaption(), filter->FilterExtension());
}

// A progress window for a long export: it shows itself only when the export
// lasts, and goes when the export ends.
class TExportProgressWindow {
public:
    explicit TExportProgressWindow(QWidget* parent, const QString& caption)
        : FDialog(QStringLiteral("Exportando %1...").arg(caption), QString(), 0, 0, parent)
    {
        FDialog.setWindowTitle(QStringLiteral("Exportar"));
        // No cancel button, as the progress callback returns nothing and could not tell the export
        // to stop.
        FDialog.setCancelButton(nullptr);
        // For a modal progress dialog setValue() also processes events, so the window repaints
        // while the export keeps the thread busy.
        FDialog.setWindowModality(Qt::WindowModal);
        FDialog.setMinimumDuration(500);
        // Without these two the dialog would reset and hide itself as soon as the value reached
        // the maximum, even if the export still had work to do.
        FDialog.setAutoClose(false);
        FDialog.setAutoReset(false);
    }
    // The callback holds a pointer to this window, so it must be dropped before the window is
    // destroyed.
    TExportProgress Callback()
    {
        return [this](int done, int total) {
            FDialog.setMaximum(total);
            FDialog.setValue(done);
            FDialog.setLabelText(QStringLiteral("Página %1 de %2").arg(done).arg(total));
        };
    }

private:
    QProgressDialog FDialog;
};

} // namespace

TReportPreviewForm::TReportPreviewForm(TComponent* owner) : TForm(owner)
{
    SetName(QStringLiteral("FrmVistaPrevia"));
    SetCaption(QStringLiteral("Vista previa"));
    SetPosition(poScreenCenter);
    SetClientWidth(900);
    SetClientHeight(700);
    BuildWindow();
}

// Adds to whichever toolbar FBar points at when it is called. The object name matters beyond
// styling: the shortcuts and Refresh look the actions up by it.
QAction* TReportPreviewForm::AddAction(const QString& name, const QString& caption, const QString& hint,
                                       std::function<void()> command)
{
    QAction* action = FBar->addAction(caption);
    action->setObjectName(name);
    action->setToolTip(hint.isEmpty() ? caption : hint);
    // An error of a command is shown; it never leaves the event loop.
    connect(action, &QAction::triggered, this, [command] { Application()->Guard(command); });
    return action;
}

void TReportPreviewForm::BuildWindow()
{
    QWidget* client = ClientWidget();
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto newBar = [&](const QString& name) {
        auto* bar = new QToolBar(client);
        bar->setObjectName(name);
        bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
        layout->addWidget(bar);
        return bar;
    };

    // The commands.
    FBar = newBar(QStringLiteral("tbVistaPrevia"));
    AddAction(QStringLiteral("actImprimir"), QStringLiteral("Imprimir"), {}, [this] { Print(); });
    AddAction(QStringLiteral("actConfigurarPagina"), QStringLiteral("Configurar página"), {}, [this] { PageSetup(); });
    FBar->addSeparator();
    AddAction(QStringLiteral("actAbrir"), QStringLiteral("Abrir"), QStringLiteral("Abrir un informe preparado"),
              [this] { Open(); });
    AddAction(QStringLiteral("actGuardar"), QStringLiteral("Guardar"), QStringLiteral("Guardar el informe preparado"),
              [this] { Save(); });
    FExport = AddAction(QStringLiteral("actExportar"), QStringLiteral("Exportar"), {}, [this] { Export(); });
    FQuickExport = AddAction(QStringLiteral("actExportacionRapida"), QStringLiteral("Exportación rápida"), {},
                             [this] { QuickExport(); });
    FBar->addSeparator();
    FEdit = AddAction(QStringLiteral("actEditar"), QStringLiteral("Editar"), QStringLiteral("Editar el diseño en esta página"),
                      [this] { Edit(); });
    // Made without AddAction because it runs no command: its toggled signal shows or hides the
    // outline tree directly.
    FShowOutline = FBar->addAction(QStringLiteral("Índice"));
    FShowOutline->setObjectName(QStringLiteral("actIndice"));
    FShowOutline->setCheckable(true);
    FBar->addSeparator();
    AddAction(QStringLiteral("actCerrar"), QStringLiteral("Cerrar"), {}, [this] { SetModalResult(mrOk); });

    // Pages, zoom and find.
    FBar = newBar(QStringLiteral("tbPaginas"));
    AddAction(QStringLiteral("actPrimera"), QStringLiteral("|<"), QStringLiteral("Primera página"), [this] { GoToPage(0); });
    AddAction(QStringLiteral("actAnterior"), QStringLiteral("<"), QStringLiteral("Página anterior"),
              [this] { GoToPage(FPage - 1); });
    FPageNumber = new QSpinBox(FBar);
    FPageNumber->setObjectName(QStringLiteral("edtPagina"));
    // Otherwise typing 12 would jump to page 1 after the first digit.
    FPageNumber->setKeyboardTracking(false);
    FPageNumber->setMinimumWidth(70);
    FBar->addWidget(FPageNumber);
    FPageCount = new QLabel(FBar);
    FPageCount->setObjectName(QStringLiteral("lblPaginas"));
    FBar->addWidget(FPageCount);
    AddAction(QStringLiteral("actSiguiente"), QStringLiteral(">"), QStringLiteral("Página siguiente"),
              [this] { GoToPage(FPage + 1); });
    AddAction(QStringLiteral("actUltima"), QStringLiteral(">|"), QStringLiteral("Última página"),
              [this] { GoToPage(int(FReport.Pages.size()) - 1); });
    FBar->addSeparator();
    AddAction(QStringLiteral("actAlejar"), QStringLiteral("-"), QStringLiteral("Alejar"), [this] {
        // Each smaller step overwrites the one before, so 110 goes to 100. With no smaller step
        // next stays 25, and the min() keeps a zoom of 20 from growing to 25.
        int next = kZoomSteps[0];
        for (int step : kZoomSteps)
            if (step < FZoom)
                next = step;
        SetZoomPercent(std::min(next, FZoom));
    });
    FZoomBox = new QComboBox(FBar);
    FZoomBox->setObjectName(QStringLiteral("cbZoom"));
    FZoomBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int step : kZoomSteps)
        FZoomBox->addItem(QStringLiteral("%1 %").arg(step), step);
    FZoomBox->addItem(QStringLiteral("Página completa"), kFitPage);
    FZoomBox->addItem(QStringLiteral("Ancho de página"), kFitWidth);
    FBar->addWidget(FZoomBox);
    // activated is emitted for the user's choice only, so Refresh can set the current index
    // without zooming again.
    connect(FZoomBox, &QComboBox::activated, this, [this](int index) {
        const int value = FZoomBox->itemData(index).toInt();
        if (value == kFitPage)
            FitPage();
        else if (value == kFitWidth)
            FitWidth();
        else
            SetZoomPercent(value);
    });
    AddAction(QStringLiteral("actAcercar"), QStringLiteral("+"), QStringLiteral("Acercar"), [this] {
        // From 110 this goes to 125; at 400 or more no step is larger and nothing happens.
        for (int step : kZoomSteps)
            if (step > FZoom)
                return SetZoomPercent(step);
    });
    FBar->addSeparator();
    FFindText = new QLineEdit(FBar);
    FFindText->setObjectName(QStringLiteral("edtBuscar"));
    FFindText->setPlaceholderText(QStringLiteral("Texto a buscar"));
    FFindText->setMaximumWidth(200);
    FBar->addWidget(FFindText);
    QAction* find = AddAction(QStringLiteral("actBuscar"), QStringLiteral("Buscar"), QStringLiteral("Buscar siguiente"),
                              [this] { Find(FFindText->text()); });
    // Enter goes through the action, so errors of the search pass the same guard as a click on the
    // button.
    connect(FFindText, &QLineEdit::returnPressed, find, &QAction::trigger);
    // The keys of a reader: pages, find, close.
    auto keys = [this](const char* name, QKeySequence key) {
        Widget()->findChild<QAction*>(QLatin1String(name))->setShortcut(key);
    };
    keys("actSiguiente", Qt::Key_PageDown);
    keys("actAnterior", Qt::Key_PageUp);
    keys("actPrimera", Qt::CTRL | Qt::Key_Home);
    keys("actUltima", Qt::CTRL | Qt::Key_End);
    keys("actBuscar", QKeySequence::FindNext);
    keys("actCerrar", Qt::Key_Escape);
    auto* findKey = new QAction(Widget());
    findKey->setShortcut(QKeySequence::Find);
    // This action sits on no toolbar; adding it to the window is what makes its shortcut work.
    Widget()->addAction(findKey);
    connect(findKey, &QAction::triggered, FFindText, [this] {
        FFindText->setFocus();
        FFindText->selectAll();
    });
    // The box counts pages from 1. FUpdating marks the changes Refresh makes itself, which must
    // not navigate.
    connect(FPageNumber, &QSpinBox::valueChanged, this, [this](int value) {
        if (!FUpdating)
            GoToPage(value - 1);
    });

    auto* split = new QSplitter(client);
    FOutline = new QTreeWidget(split);
    FOutline->setObjectName(QStringLiteral("tvIndice"));
    FOutline->setHeaderHidden(true);
    FOutline->setVisible(false);
    connect(FOutline, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { OutlineClicked(item); });
    connect(FShowOutline, &QAction::toggled, FOutline, &QWidget::setVisible);
    FScroll = new QScrollArea(split);
    FScroll->setObjectName(QStringLiteral("sbPagina"));
    FScroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    FScroll->setBackgroundRole(QPalette::Dark);
    FPageView = new QLabel;
    FPageView->setObjectName(QStringLiteral("imgPagina"));
    // The scroll area takes ownership of the label. It does not resize it, so the label keeps the
    // size of its pixmap and scroll bars appear when the page is larger than the view.
    FScroll->setWidget(FPageView);
    // Widening the window gives the extra width to the page, not to the outline.
    split->setStretchFactor(1, 1);
    split->setSizes({180, 720});
    layout->addWidget(split, 1);
}

// Starts over with another report: first page, nothing found, zoom from the options. The fields
// are set before FillOutline and Refresh, which read them. The caption falls back from the options
// to the report's title and then to a fixed text.
void TReportPreviewForm::SetReport(const TPreparedReport& report, const TPreviewOptions& options)
{
    FReport = report;
    FOptions = options;
    SetCaption(!options.Caption.isEmpty() ? options.Caption
                                          : !report.Title.isEmpty() ? report.Title : QStringLiteral("Vista previa"));
    FZoom = std::clamp(options.ZoomPercent, kMinZoom, kMaxZoom);
    // Without an edit callback the command stays visible but disabled.
    FEdit->setEnabled(bool(options.OnEdit));
    FPage = 0;
    FFoundPage = FFoundItem = -1;
    FillOutline();
    Refresh();
}

// Rebuilds the tree from the flat list of entries, with parents holding the path from the top
// level down to the entry added last.
void TReportPreviewForm::FillOutline()
{
    FOutline->clear();
    QList<QTreeWidgetItem*> parents;
    for (int i = 0; i < FReport.Outline.size(); ++i) {
        const TOutlineEntry& entry = FReport.Outline[i];
        // An entry can go at most one level below the one before it. Levels 0, 2, 1 give a root A,
        // then B limited to level 1 under A; the third cuts the path back to A and becomes B's
        // sibling.
        const int level = std::clamp(entry.Level, 0, int(parents.size()));
        parents.resize(level);
        auto* item = level == 0 ? new QTreeWidgetItem(FOutline) : new QTreeWidgetItem(parents.last());
        item->setText(0, entry.Caption);
        // The index into FReport.Outline, which OutlineClicked reads back; it is valid only for
        // the report the tree was filled from.
        item->setData(0, Qt::UserRole, i);
        parents.append(item);
    }
    FOutline->expandAll();
    FShowOutline->setEnabled(!FReport.Outline.isEmpty());
    // Toggles the panel too, so filling a non-empty outline opens it again even if the user had
    // hidden it.
    FShowOutline->setChecked(!FReport.Outline.isEmpty());
}

void TReportPreviewForm::OutlineClicked(QTreeWidgetItem* item)
{
    const int index = item->data(0, Qt::UserRole).toInt();
    if (index < 0 || index >= FReport.Outline.size())
        return;
    const TOutlineEntry& entry = FReport.Outline[index];
    GoToPage(entry.Page);
    // Has to follow GoToPage, which scrolls to the top when the page changes. An entry 100 mm down
    // at 100 % on a 96 dpi screen scrolls to 377.
    FScroll->verticalScrollBar()->setValue(int(entry.TopMm * DotsPerMm()));
}

double TReportPreviewForm::DotsPerMm() const
{
    // 100 % is life size by the screen's logical resolution: 96 dpi gives 3.78 dots per
    // millimetre, and 150 % gives 5.67.
    return FZoom / 100.0 * FPageView->logicalDpiX() / 25.4;
}

void TReportPreviewForm::GoToPage(int page)
{
    const int last = int(FReport.Pages.size()) - 1;
    // Callers may pass one page too far: -1 becomes the first page and a page past the end the
    // last. An empty report gives 0.
    page = std::clamp(page, 0, std::max(last, 0));
    // A page already drawn keeps its scroll position. The pixmap test lets the first drawing
    // through.
    if (page == FPage && !FPageView->pixmap().isNull())
        return;
    FPage = page;
    Refresh();
    FScroll->verticalScrollBar()->setValue(0);
}

void TReportPreviewForm::SetZoomPercent(int percent)
{
    FZoom = std::clamp(percent, kMinZoom, kMaxZoom);
    Refresh();
}

void TReportPreviewForm::FitPage()
{
    if (FReport.Pages.isEmpty())
        return;
    const QSizeF mm = FReport.Pages[FPage].SizeMm;
    const QSize room = FScroll->viewport()->size() - QSize(8, 8);
    // The tighter direction decides. For an A4 page in 800 x 1000 pixels the height gives 3.37
    // dots per millimetre against 3.81 for the width, which is 89 % at 96 dpi. Rounding down keeps
    // the page from just exceeding the view.
    const double perMm = std::min(room.width() / mm.width(), room.height() / mm.height());
    // Only the resulting percentage is kept, so resizing the window or turning to a page of
    // another size does not fit again.
    SetZoomPercent(int(std::floor(perMm * 25.4 / FPageView->logicalDpiX() * 100)));
}

void TReportPreviewForm::FitWidth()
{
    if (FReport.Pages.isEmpty())
        return;
    const QSizeF mm = FReport.Pages[FPage].SizeMm;
    // Leaves room for the vertical scroll bar, which a page taller than the view brings in and
    // which would cut into the fitted width.
    const int room = FScroll->viewport()->width() - FScroll->verticalScrollBar()->sizeHint().width() - 8;
    SetZoomPercent(int(std::floor(room / mm.width() * 25.4 / FPageView->logicalDpiX() * 100)));
}

void TReportPreviewForm::Refresh()
{
    const int count = int(FReport.Pages.size());
    // setRange and setValue both can emit valueChanged, which would call GoToPage and come back
    // here.
    FUpdating = true;
    // An empty report shows 0 of 0.
    FPageNumber->setRange(count ? 1 : 0, count);
    FPageNumber->setValue(count ? FPage + 1 : 0);
    FUpdating = false;
    FPageCount->setText(QStringLiteral(" de %1 ").arg(count));
    // A zoom outside the list, such as 89, has no entry to select; the box is made editable to
    // show it as text and turned back once a listed zoom returns.
    const int index = FZoomBox->findData(FZoom);
    if (index >= 0)
        FZoomBox->setCurrentIndex(index);
    else {
        FZoomBox->setEditable(true);
        FZoomBox->setEditText(QStringLiteral("%1 %").arg(FZoom));
    }
    if (index >= 0 && FZoomBox->isEditable())
        FZoomBox->setEditable(false);
    for (const char* name : {"actPrimera", "actAnterior"})
        Widget()->findChild<QAction*>(QLatin1String(name))->setEnabled(FPage > 0);
    // With no pages count - 1 is -1, so these are disabled as well.
    for (const char* name : {"actSiguiente", "actUltima"})
        Widget()->findChild<QAction*>(QLatin1String(name))->setEnabled(FPage < count - 1);
    const bool filters = !RegisteredExportFilters().isEmpty();
    FExport->setEnabled(filters);
    FQuickExport->setEnabled(filters);
    RenderPage();
}

// Draws the current page at the current zoom, with the find mark on top. The mark exists only in
// this image; printing and exporting work from the report itself. Without pages the image is null,
// which clears the view. FPage must be a valid index whenever there are pages.
QImage TReportPreviewForm::PageImage() const
{
    if (FReport.Pages.isEmpty())
        return {};
    const TReportPage& page = FReport.Pages[FPage];
    const double k = DotsPerMm();
    QImage image(ReportPageSizePx(page, k), QImage::Format_RGB32);
    // PaintReportPage draws no background, and a new QImage holds undefined pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintReportPage(painter, page, k);
    if (const TReportItem* found = FoundItem()) {
        const QRectF r(found->Rect.x() * k, found->Rect.y() * k, found->Rect.width() * k, found->Rect.height() * k);
        // Translucent, so the found text stays readable under the mark.
        painter.fillRect(r, QColor(255, 210, 0, 90));
        painter.setPen(QPen(QColor(220, 0, 0), 2));
        painter.drawRect(r);
    }
    return image;
}

void TReportPreviewForm::RenderPage()
{
    FPageView->setPixmap(QPixmap::fromImage(PageImage()));
    // The label does not follow a new pixmap by itself, and the scroll bar ranges depend on its
    // size.
    FPageView->adjustSize();
}

// Gives the match only while its page is shown: leaving the page hides the mark and coming back
// shows it again. The pointer leads into FReport and is valid until the report is replaced.
const TReportItem* TReportPreviewForm::FoundItem() const
{
    if (FFoundPage != FPage || FFoundPage < 0 || FFoundPage >= FReport.Pages.size())
        return nullptr;
    const QList<TReportItem>& items = FReport.Pages[FFoundPage].Items;
    return FFoundItem >= 0 && FFoundItem < items.size() ? &items[FFoundItem] : nullptr;
}

// Searches forward to the end of the report without wrapping round, ignoring case and looking only
// at text items.
bool TReportPreviewForm::Find(const QString& text)
{
    if (text.isEmpty())
        return false;
    // From the item after the one found last, or from the current page.
    int page = FFoundPage == FPage ? FFoundPage : FPage;
    // After a hit at item 5 of the shown page the search resumes at item 6; if the user has turned
    // to another page, it starts at that page's first item.
    int item = FFoundPage == FPage ? FFoundItem + 1 : 0;
    for (; page < FReport.Pages.size(); ++page, item = 0) {
        const QList<TReportItem>& items = FReport.Pages[page].Items;
        for (; item < items.size(); ++item) {
            if (items[item].Kind == TItemKind::Text && items[item].Text.contains(text, Qt::CaseInsensitive)) {
                FFoundPage = page;
                FFoundItem = item;
                // Set directly, because GoToPage would return early for a hit on the page already
                // shown and leave the mark at the old item.
                FPage = page;
                Refresh();
                const double k = DotsPerMm();
                const QRectF r = items[item].Rect;
                // The margins are half the item's size plus 20 pixels, so the whole item comes
                // into view and not just its centre: 40 x 10 mm at 3.78 gives 95 and 38.
                FScroll->ensureVisible(int(r.center().x() * k), int(r.center().y() * k), int(r.width() * k / 2) + 20,
                                       int(r.height() * k / 2) + 20);
                return true;
            }
        }
    }
    // Cleared before drawing, so the old mark disappears and the next search starts at the top of
    // the current page.
    FFoundPage = FFoundItem = -1;
    RenderPage();
    ShowMessage(QStringLiteral("No se encontró el texto \"%1\".").arg(text));
    return false;
}

void TReportPreviewForm::Print() { PrintPreparedReport(FReport, true); }

void TReportPreviewForm::PageSetup()
{
    TPrinterSetupDialog* dialog = Create<TPrinterSetupDialog>(nullptr);
    auto release = qScopeGuard([dialog] { dialog->Free(); });
    dialog->Execute();
}

// Asks for a file and exports to it; filter is the default, and choices are the filter lines the
// dialog offers.
void TReportPreviewForm::ExportWith(TReportExportFilter* filter, const QStringList& choices)
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::kSave;
    request.caption = QStringLiteral("Exportar");
    request.filters = choices;
    request.defaultSuffix = filter->FilterExtension();
    request.confirmOverwrite = false; // an export replaces the file of that name
    request.fileName = SuggestedFileName(FReport, filter->FilterExtension());
    const QString fileName = PromptForFileName(request);
    if (fileName.isEmpty())
        return;
    // The file's type decides, so the type chosen in the dialog's list counts.
    const QString suffix = QFileInfo(fileName).suffix();
    // Only offered filters count, so a quick export keeps its single filter whatever suffix is
    // typed. The first registered match wins; without a match the default filter writes the file
    // under the name given.
    for (TReportExportFilter* candidate : RegisteredExportFilters())
        if (choices.contains(FilterLine(candidate)) &&
            candidate->FilterExtension().compare(suffix, Qt::CaseInsensitive) == 0) {
            filter = candidate;
            break;
        }
    TExportProgressWindow progress(Widget(), filter->FilterCaption());
    filter->Progress = progress.Callback();
    // The filter outlives this call while the window does not. Declared after the window, the
    // guard runs first, also on an exception, so no callback to a destroyed window remains.
    auto reset = qScopeGuard([filter] { filter->Progress = nullptr; });
    filter->ExportTo(FReport, fileName);
}

void TReportPreviewForm::Export()
{
    const QList<TReportExportFilter*> filters = RegisteredExportFilters();
    if (filters.isEmpty())
        return;
    QStringList choices;
    for (TReportExportFilter* filter : filters)
        choices << FilterLine(filter);
    // The first registered filter is the default type.
    ExportWith(filters.first(), choices);
}

void TReportPreviewForm::QuickExport()
{
    const QList<TReportExportFilter*> filters = RegisteredExportFilters();
    if (!filters.isEmpty())
        ExportWith(filters.first(), {FilterLine(filters.first())});
}

QString SuggestedFileName(const TPreparedReport& report, const QString& extension)
{
    QString name = report.Title.isEmpty() ? QStringLiteral("informe") : report.Title;
    // A title is no path: characters that file names cannot hold become "_".
    static const QRegularExpression unfit(QStringLiteral(R"([/\\:*?"<>|\x00-\x1f])"));
    // "Ventas 1/2: total" with the extension pdf becomes "Ventas 1_2_ total.pdf".
    name.replace(unfit, QStringLiteral("_"));
    return name + QLatin1Char('.') + extension;
}

namespace {
FileDialogRequest PreparedReportRequest(FileDialogRequest::Kind kind, const QString& caption)
{
    FileDialogRequest request;
    request.kind = kind;
    request.caption = caption;
    request.filters = QStringList{kPreparedFilter};
    request.defaultSuffix = QStringLiteral("zpr");
    return request;
}
} // namespace

void TReportPreviewForm::Open()
{
    const QString fileName =
        PromptForFileName(PreparedReportRequest(FileDialogRequest::kOpen, QStringLiteral("Abrir informe preparado")));
    if (fileName.isEmpty())
        return;
    // Loaded before anything changes, so an exception here leaves the shown report as it was.
    TPreparedReport report = LoadPreparedReport(fileName);
    TPreviewOptions options = FOptions;
    // The old caption belonged to the previous report; when empty, SetReport takes the title of
    // the loaded one. The other options stay, so the zoom returns to their percentage.
    options.Caption.clear();
    SetReport(report, options);
}

void TReportPreviewForm::Save()
{
    FileDialogRequest request =
        PreparedReportRequest(FileDialogRequest::kSave, QStringLiteral("Guardar informe preparado"));
    request.fileName = SuggestedFileName(FReport, QStringLiteral("zpr"));
    const QString fileName = PromptForFileName(request);
    if (!fileName.isEmpty())
        SavePreparedReport(FReport, fileName);
}

// Hands the current page, counted from 0, to the edit callback and then shows the report prepared
// anew. Unlike SetReport it keeps the zoom, the caption and, where possible, the page.
void TReportPreviewForm::Edit()
{
    if (!FOptions.OnEdit)
        return;
    FOptions.OnEdit(FPage);
    if (!FOptions.Prepare)
        return;
    const int page = FPage;
    FReport = FOptions.Prepare();
    // The old indexes could point at a different item in the new report.
    FFoundPage = FFoundItem = -1;
    FillOutline();
    // The new report may be shorter: index 6 in a report that now has 4 pages becomes 3.
    FPage = std::clamp(page, 0, std::max(int(FReport.Pages.size()) - 1, 0));
    Refresh();
}
