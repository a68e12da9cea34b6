#pragma once
// The designer of the scripted-template engine. While a TfrxDesigner exists
// the engine can design (the preview's edit command opens it on the current
// page); the designer window shows a page's bands and views where they
// print, lets the user select, move and size a view, change its text and
// font, change a band's height and edit the script, add a page (with the
// component's defaults) and a text (in its default font), open and save templates as fr3 files, and preview
// the changed template. It edits the report itself.

#include "Forms.h"
#include "FrxClasses.h"

#include <QPointer>

class QDoubleSpinBox;
class QCheckBox;
class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TfrxDesigner : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString DefaultScriptLanguage MEMBER FDefaultScriptLanguage)
    Q_PROPERTY(TfrxFont* DefaultFont READ DefaultFont)
    Q_PROPERTY(int DefaultPaperSize MEMBER FDefaultPaperSize)
    Q_PROPERTY(TfrxReportPage::TPrinterOrientation DefaultOrientation MEMBER FDefaultOrientation)
    Q_PROPERTY(double DefaultLeftMargin MEMBER FDefaultLeftMargin)
    Q_PROPERTY(double DefaultRightMargin MEMBER FDefaultRightMargin)
    Q_PROPERTY(double DefaultTopMargin MEMBER FDefaultTopMargin)
    Q_PROPERTY(double DefaultBottomMargin MEMBER FDefaultBottomMargin)
    Q_PROPERTY(QString TemplateExt MEMBER FTemplateExt)
    Q_PROPERTY(QStringList Restrictions MEMBER FRestrictions)
    Q_PROPERTY(bool RTLLanguage MEMBER FRTLLanguage)

public:
    Q_INVOKABLE explicit TfrxDesigner(TComponent* owner);
    ~TfrxDesigner() override;
    TfrxFont* DefaultFont() const { return FDefaultFont; }
    // Shows the designer modally on that page of the report.
    void Design(TfrxReport* report, int page);

    QString FDefaultScriptLanguage = QStringLiteral("JavaScript");
    int FDefaultPaperSize = TfrxReportPage::kA4;
    TfrxReportPage::TPrinterOrientation FDefaultOrientation = TfrxReportPage::poPortrait;
    double FDefaultLeftMargin = 10, FDefaultRightMargin = 10, FDefaultTopMargin = 10, FDefaultBottomMargin = 10;
    QString FTemplateExt = QStringLiteral("fr3");
    QStringList FRestrictions;
    bool FRTLLanguage = false;

private:
    TfrxFont* FDefaultFont;
};

// The designer's window. Its widgets are public for tests, which drive them
// with Qt Test events.
class TfrxDesignerForm : public TForm {
    Q_OBJECT

public:
    TfrxDesignerForm(TComponent* owner, TfrxReport* report, TfrxDesigner* settings);
    void ShowPage(int page);
    int CurrentPage() const { return FPage; }
    void Select(TfrxComponent* object);
    TfrxComponent* Selected() const { return FSelected; }
    // Where a template object stands in the page view, in view coordinates.
    QPoint ViewPoint(TfrxComponent* object) const;
    void SaveTemplate(const QString& fileName);
    void OpenTemplate(const QString& fileName);
    void AddPage();
    // A new text in the selected view's band (or the selected band), in the default font.
    TfrxMemoView* AddMemo();
    void Preview();

    QComboBox* PageBox;
    QGraphicsView* View;
    QGraphicsScene* Scene;
    QTabWidget* Tabs;
    QLabel* SelectedName;
    QPlainTextEdit* TextEdit;
    QLineEdit* FontName;
    QSpinBox* FontSize;
    QCheckBox* FontBold;
    QCheckBox* FontItalic;
    QDoubleSpinBox* LeftBox;
    QDoubleSpinBox* TopBox;
    QDoubleSpinBox* WidthBox;
    QDoubleSpinBox* HeightBox;
    QDoubleSpinBox* BandHeightBox;
    QPlainTextEdit* ScriptEdit;
    QPushButton* OpenButton;
    QPushButton* SaveButton;
    QPushButton* NewPageButton;
    QPushButton* NewMemoButton;
    QPushButton* PreviewButton;
    QPushButton* CloseButton;

    // Called by the page view when the user dropped a view at a new place (mm in its band).
    void Moved(TfrxComponent* object, QPointF bandPosMm);

private:
    void Rebuild();
    // The file chosen in an open (0) or save (1) dialog of templates; empty when cancelled.
    QString AskTemplateFile(int kind) const;
    void FillPanel();
    void ApplyPanel();
    TfrxBand* BandOf(TfrxComponent* object) const;
    double BandTop(TfrxBand* band) const;

    QPointer<TfrxReport> FReport;
    QPointer<TfrxDesigner> FSettings;
    QPointer<TfrxComponent> FSelected;
    int FPage = 0;
    bool FFilling = false;
};
