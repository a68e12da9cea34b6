#pragma once
// The preview window: a form of the forms layer (so it is modal through the
// modal-window service) holding a tool bar, the outline and the current page
// drawn by the page painter at the chosen zoom.

#include "Forms.h"
#include "ReportPreview.h"

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QSpinBox;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TReportExportFilter;

class TReportPreviewForm : public TForm {
    Q_OBJECT

public:
    explicit TReportPreviewForm(TComponent* owner);

    void SetReport(const TPreparedReport& report, const TPreviewOptions& options);
    const TPreparedReport& Report() const { return FReport; }

    // Pages count from 0.
    int PageIndex() const { return FPage; }
    void GoToPage(int page);
    int ZoomPercent() const { return FZoom; }
    void SetZoomPercent(int percent);
    void FitPage();
    void FitWidth();

    // Looks for text (ignoring case) after the item found last, through the
    // following pages; marks the item found and shows its page. False, with a
    // message, when no further item has it.
    bool Find(const QString& text);
    // The item marked by the last find, or null.
    const TReportItem* FoundItem() const;

    // The commands of the tool bar.
    void Print();
    void PageSetup();
    void Export();
    void QuickExport();
    void Open();
    void Save();
    void Edit();

    // The picture of the current page as the window shows it, mark included.
    QImage PageImage() const;

private:
    QAction* AddAction(const QString& name, const QString& caption, const QString& hint, std::function<void()> command);
    void BuildWindow();
    void Refresh();
    void RenderPage();
    void FillOutline();
    void OutlineClicked(QTreeWidgetItem* item);
    double DotsPerMm() const;
    void ExportWith(TReportExportFilter* filter, const QStringList& choices);

    TPreparedReport FReport;
    TPreviewOptions FOptions;
    int FPage = 0;
    int FZoom = 100;
    int FFoundPage = -1;
    int FFoundItem = -1;
    bool FUpdating = false;

    QToolBar* FBar = nullptr; // the bar that AddAction fills
    QSpinBox* FPageNumber = nullptr;
    QLabel* FPageCount = nullptr;
    QComboBox* FZoomBox = nullptr;
    QLineEdit* FFindText = nullptr;
    QTreeWidget* FOutline = nullptr;
    QScrollArea* FScroll = nullptr;
    QLabel* FPageView = nullptr;
    QAction* FEdit = nullptr;
    QAction* FExport = nullptr;
    QAction* FQuickExport = nullptr;
    QAction* FShowOutline = nullptr;
};

// The name a save dialog proposes: the report's title (or "informe") as a file name.
QString SuggestedFileName(const TPreparedReport& report, const QString& extension);
