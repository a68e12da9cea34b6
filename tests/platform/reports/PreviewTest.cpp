// The preview window driven as a user would, through the modal-window service.
#include "ReportExportFilters.h"
#include "QtPrinting.h"
#include "ReportFixture.h"
#include "ReportPreview.h"
#include "ReportPreviewForm.h"
#include "ReportWriting.h"

#include "FileDialogs.h"
#include "Printers.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPrinter>
#include <QScrollArea>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

// The texts of the messages are those the export tests name.
namespace {

using reportfixture::Report;

// A form of another class is recorded as a failure, yet null is still returned, because gtest's
// ASSERT macros only work in functions that return void.
TReportPreviewForm* Preview(TForm* form)
{
    auto* preview = qobject_cast<TReportPreviewForm*>(form);
    EXPECT_NE(preview, nullptr);
    return preview;
}

// Finds the action by its object name, then the tool bar button that shows it, and clicks that
// button with the mouse instead of triggering the action. An action that exists but sits on no
// tool bar therefore fails here. The ASSERTs leave only this function: the calling script goes on
// with its next step.
void Click(TForm* form, const char* action)
{
    QAction* a = form->Widget()->findChild<QAction*>(QLatin1String(action));
    ASSERT_NE(a, nullptr) << action;
    QWidget* button = nullptr;
    // widgetForAction gives null for a bar that lacks the action, so the loop keeps the first bar
    // that has it.
    for (QToolBar* bar : form->Widget()->findChildren<QToolBar*>())
        if (!button)
            button = bar->widgetForAction(a);
    ASSERT_NE(button, nullptr) << action;
    // Qt drops mouse clicks on a disabled button, so without this check the failure would only
    // appear later, for instance as a wrong page index.
    ASSERT_TRUE(button->isEnabled()) << action;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Reads the state of the action, not of its button, and so needs no tool bar. The name must be
// that of an existing action, as the result of findChild is used directly.
bool Enabled(TForm* form, const char* action)
{
    return form->Widget()->findChild<QAction*>(QLatin1String(action))->isEnabled();
}

// Looks the widget up by both type and object name. As in Preview, a missing one is recorded as a
// failure and null goes back to the caller.
template <class T> T* Child(TForm* form, const char* name)
{
    T* child = form->Widget()->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Counts pages with the external pdfinfo program, which must be on the PATH. Its line "Pages:   3"
// loses its first 6 characters and then its blanks, which leaves "3". If the program cannot run,
// or the file is missing or no PDF, no such line comes and the empty result matches none of the
// expected counts.
QString PdfPages(const QString& file)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {file});
    // The output is read only after the process has ended, or after 30 seconds at the latest.
    info.waitForFinished(30000);
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed();
    return {};
}

// Answers the file dialogs with the queued names, recording each request.
class FileAnswers {
public:
    // The responder holds this object's address, so it must be taken out again before the object
    // goes; the destructor does that by putting the previous one back.
    FileAnswers()
    {
        FPrevious = SetFileDialogResponder([this](const FileDialogRequest& r) {
            FShown.append(r);
            // Answers go out in the order they were queued, one for each dialog. A dialog beyond
            // the queue gets an empty name but is still in FShown, so a check on the size of
            // FShown notices it.
            return FAnswers.isEmpty() ? QString() : FAnswers.takeFirst();
        });
    }
    ~FileAnswers() { SetFileDialogResponder(std::move(FPrevious)); }
    void Answer(const QString& fileName) { FAnswers.append(fileName); }
    // What each dialog was asked to show, in order; the tests compare it once the preview has
    // closed.
    QList<FileDialogRequest> FShown;

private:
    QStringList FAnswers;
    FileDialogResponder FPrevious;
};

// Each test first hands FDriver a script and then calls ShowPreparedReport, which is modal: the
// script works on the open form while that call is still running. A script must therefore end by
// closing the form, through actCerrar, Escape or SetModalResult, or the call would not return.
// Checks on files, messages and dialogs follow after it.
class ReportPreviewTest : public ::testing::Test {
protected:
    // Only builds a name inside the temporary folder; nothing is created. The folder and what was
    // written there go away with the fixture.
    QString Path(const QString& name) const { return FDir.filePath(name); }
    QTemporaryDir FDir;
    ztest::ModalDriver FDriver;
};

TEST_F(ReportPreviewTest, AskedToFitThePageItOpensShowingTheWholePage)
{
    FDriver.Then([](TForm* form) {
        const QSize view = Child<QScrollArea>(form, "sbPagina")->viewport()->size();
        const QSize shown = Child<QLabel>(form, "imgPagina")->pixmap().size();
        // The page must fit and also fill more than nine tenths of the height, so a page that is
        // merely small does not pass. A view 800 pixels high accepts 721 to 800.
        EXPECT_LE(shown.height(), view.height());
        EXPECT_GT(shown.height(), view.height() * 9 / 10);
        Click(form, "actCerrar");
    });
    TPreviewOptions options;
    options.FitPage = true;
    ShowPreparedReport(Report(1), options);
    // The expectations live in the script, so if no window opened none of them would run and the
    // test would pass without this count.
    EXPECT_EQ(FDriver.Seen(), 1);
}

TEST_F(ReportPreviewTest, PagesAndZoomsFromTheToolBar)
{
    FDriver.Then([](TForm* form) {
        TReportPreviewForm* preview = Preview(form);
        EXPECT_EQ(form->Caption(), QStringLiteral("Definición de Cuentas Contables"));
        EXPECT_EQ(preview->PageIndex(), 0);
        EXPECT_EQ(preview->ZoomPercent(), 100);
        EXPECT_EQ(Child<QLabel>(form, "lblPaginas")->text().trimmed(), QStringLiteral("de 3"));
        EXPECT_FALSE(Enabled(form, "actAnterior"));
        // 100 %: the Letter page at the screen's resolution.
        const int dpi = Child<QLabel>(form, "imgPagina")->logicalDpiX();
        // 215.9 mm is 8.5 inches, so at 96 dots per inch the page is 816 pixels wide.
        EXPECT_EQ(Child<QLabel>(form, "imgPagina")->pixmap().width(), qRound(215.9 / 25.4 * dpi));

        Click(form, "actSiguiente");
        EXPECT_EQ(preview->PageIndex(), 1);
        // The box counts pages from 1 while PageIndex counts from 0.
        EXPECT_EQ(Child<QSpinBox>(form, "edtPagina")->value(), 2);
        Click(form, "actUltima");
        EXPECT_EQ(preview->PageIndex(), 2);
        EXPECT_FALSE(Enabled(form, "actSiguiente"));
        Click(form, "actPrimera");
        EXPECT_EQ(preview->PageIndex(), 0);
        QSpinBox* page = Child<QSpinBox>(form, "edtPagina");
        // The typed digit has to replace the number 1 that is there; without the selection it
        // would be added to it, as 13 or 31.
        page->selectAll();
        QTest::keyClicks(page, QStringLiteral("3"));
        // Return commits the typed number; the page is checked only after it.
        QTest::keyClick(page, Qt::Key_Return);
        EXPECT_EQ(preview->PageIndex(), 2);

        Click(form, "actAcercar");
        // One step up goes from 100 to 125, and the two steps down go through 100 to 75.
        EXPECT_EQ(preview->ZoomPercent(), 125);
        Click(form, "actAlejar");
        Click(form, "actAlejar");
        EXPECT_EQ(preview->ZoomPercent(), 75);
        QComboBox* zoom = Child<QComboBox>(form, "cbZoom");
        // Selecting an entry from code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is emitted here with the entry's index.
        zoom->activated(zoom->findText(QStringLiteral("Página completa")));
        // Measured after the zoom has changed, since scroll bars that come or go change the size
        // of the viewport.
        const QSize view = Child<QScrollArea>(form, "sbPagina")->viewport()->size();
        const QSize shown = Child<QLabel>(form, "imgPagina")->pixmap().size();
        EXPECT_LE(shown.height(), view.height());
        EXPECT_GT(shown.height(), view.height() * 9 / 10);
        zoom->activated(zoom->findText(QStringLiteral("Ancho de página")));
        const int width = Child<QLabel>(form, "imgPagina")->pixmap().width();
        // Compared with the view measured at whole-page zoom. Should a vertical scroll bar now
        // narrow the viewport, the tenth allowed by the next check leaves room for it.
        EXPECT_LE(width, view.width());
        EXPECT_GT(width, view.width() * 9 / 10);
        Click(form, "actCerrar");
    });
    ShowPreparedReport(Report(3));
    EXPECT_EQ(FDriver.Seen(), 1);
}

TEST_F(ReportPreviewTest, PagesAndClosesFromTheKeyboard)
{
    FDriver.Then([](TForm* form) {
        TReportPreviewForm* preview = Preview(form);
        QWidget* window = form->Widget();
        window->activateWindow();
        // Keyboard focus belongs to the active window, so the hasFocus check below needs the
        // window to be active first. Activation is asynchronous, hence the wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_PageDown);
        QTest::keyClick(window, Qt::Key_PageDown);
        EXPECT_EQ(preview->PageIndex(), 2);
        QTest::keyClick(window, Qt::Key_PageUp);
        EXPECT_EQ(preview->PageIndex(), 1);
        // Back to the first page, so that the search below starts from a known place.
        QTest::keyClick(window, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(preview->PageIndex(), 0);
        QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
        QLineEdit* find = Child<QLineEdit>(form, "edtBuscar");
        EXPECT_TRUE(find->hasFocus());
        QTest::keyClicks(find, QStringLiteral("Nombre"));
        // F3 searches for the typed text without a Return first. Its second press goes on from the
        // first hit and ends on page index 1.
        QTest::keyClick(window, Qt::Key_F3);
        QTest::keyClick(window, Qt::Key_F3);
        EXPECT_EQ(preview->PageIndex(), 1);
        ASSERT_NE(preview->FoundItem(), nullptr);
        // Escape closes the window with mrOk, so this script needs no SetModalResult.
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_EQ(form->ModalResult(), mrOk);
    });
    ShowPreparedReport(Report(3));
}

TEST_F(ReportPreviewTest, FindMarksTheItemAndGoesOnThroughThePages)
{
    // Created before the window opens, so that the message raised inside the script is among its
    // texts at the end.
    ztest::Messages messages;
    FDriver.Then([](TForm* form) {
        TReportPreviewForm* preview = Preview(form);
        QLineEdit* find = Child<QLineEdit>(form, "edtBuscar");
        // Capital letters on purpose: the item found holds "básicos" in small letters, so the
        // search must ignore case. The quotation mark is part of the searched text.
        QTest::keyClicks(find, QStringLiteral("SICOS\""));
        QTest::keyClick(find, Qt::Key_Return);
        ASSERT_NE(preview->FoundItem(), nullptr);
        EXPECT_EQ(preview->FoundItem()->Text, QStringLiteral("Sueldos, \"básicos\" 1"));
        // The mark: a red frame round the item.
        const QImage image = preview->PageImage();
        // Pixels per millimetre, from the Letter width. For an image 816 pixels wide it is about
        // 3.78, and the loop then looks at columns 207 to 244 of row 204.
        const double k = image.width() / 215.9;
        int marked = 0;
        for (int x = int(55 * k); x < int(65 * k); ++x)
            marked += image.pixelColor(x, int(54 * k)) == QColor(220, 0, 0);
        EXPECT_GT(marked, 0);
        // The same text again goes on after the marked item, here to the next page.
        QTest::keyClick(find, Qt::Key_Return);
        EXPECT_EQ(preview->PageIndex(), 1);
        EXPECT_EQ(preview->FoundItem()->Text, QStringLiteral("Sueldos, \"básicos\" 2"));
        // Typed keys are added to what the box holds, so the old text has to go first.
        find->clear();
        QTest::keyClicks(find, QStringLiteral("gina: 3"));
        Click(form, "actBuscar");
        EXPECT_EQ(preview->PageIndex(), 2);
        EXPECT_EQ(preview->FoundItem()->Name, QStringLiteral("PageNo"));
        // No later page holds the text. The hit is not found again by wrapping round: the mark is
        // dropped and the message checked at the end appears.
        Click(form, "actBuscar");
        EXPECT_EQ(preview->FoundItem(), nullptr);

        // The outline leads to its page.
        QTreeWidget* outline = Child<QTreeWidget>(form, "tvIndice");
        ASSERT_TRUE(outline->isVisible());
        QTreeWidgetItem* second = outline->topLevelItem(1);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->text(0), QStringLiteral("Cuenta 510502"));
        // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to
        // the tree itself. The preview stood on page index 2, so the change to 1 comes from this
        // click.
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, outline->visualItemRect(second).center());
        EXPECT_EQ(preview->PageIndex(), 1);
        form->SetModalResult(mrOk);
    });
    ShowPreparedReport(Report(3));
    // Exactly one message: the searches that found something told nothing.
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("No se encontró el texto \"gina: 3\".")});
}

// Records whether the export told its progress.
class RecordingFilter : public TReportExportFilter {
public:
    QString FilterCaption() const override { return QStringLiteral("Archivo RTF"); }
    QString FilterExtension() const override { return QStringLiteral("rtf"); }
    // Notes whether Progress can be called during the run and passes it on to the real RTF export,
    // so the file written is a genuine one.
    void ExportTo(const TPreparedReport& report, const QString& fileName) override
    {
        HadProgress = bool(Progress);
        ExportRtf(report, fileName, Progress);
    }
    bool HadProgress = false;
};

TEST_F(ReportPreviewTest, ExportsThroughTheRegisteredFiltersAndTellsAFailure)
{
    // The filter takes its export as a function. ExportPdf receives the progress callback through
    // its options, so it is copied in there.
    TReportFileFilter pdf(QStringLiteral("Archivo PDF"), QStringLiteral("pdf"),
                          [](const TPreparedReport& r, const QString& f, const TExportProgress& p) {
                              TPdfExportOptions options;
                              options.Progress = p;
                              ExportPdf(r, f, options);
                          });
    RecordingFilter rtf;
    // The order matters: the first filter registered gives the suggested name its extension and is
    // the one the quick export uses.
    RegisterExportFilter(&pdf);
    RegisterExportFilter(&rtf);
    FileAnswers files;
    // One answer for each click of the script, in the same order: the export with its choice of
    // type, then two quick exports.
    files.Answer(Path(QStringLiteral("chosen.rtf")));
    files.Answer(Path(QStringLiteral("quick.pdf")));
    files.Answer(Path(QStringLiteral("no-such-folder/x.pdf")));
    ztest::Messages messages;
    FDriver.Then([](TForm* form) {
        Click(form, "actExportar");
        Click(form, "actExportacionRapida");
        Click(form, "actExportacionRapida");
        form->SetModalResult(mrOk);
    });
    TPreparedReport report = Report(3);
    // The slash and the colon cannot stand in a suggested file name and become underscores, which
    // gives "Cuentas 12_2026_ nómina.pdf".
    report.Title = QStringLiteral("Cuentas 12/2026: nómina");
    ShowPreparedReport(report);
    // The filters are local and were registered by address, so they must be taken out before the
    // test ends.
    UnregisterExportFilter(&pdf);
    UnregisterExportFilter(&rtf);

    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(files.FShown.size(), 3);
    EXPECT_EQ(files.FShown[0].filters, (QStringList{QStringLiteral("Archivo PDF (*.pdf)"), QStringLiteral("Archivo RTF (*.rtf)")}));
    EXPECT_FALSE(files.FShown[0].confirmOverwrite);
    EXPECT_EQ(files.FShown[0].fileName, QStringLiteral("Cuentas 12_2026_ nómina.pdf"));
    EXPECT_EQ(files.FShown[1].filters, QStringList{QStringLiteral("Archivo PDF (*.pdf)")});
    // The type chosen in the dialog decides the filter.
    QFile chosen(Path(QStringLiteral("chosen.rtf")));
    ASSERT_TRUE(chosen.open(QIODevice::ReadOnly));
    EXPECT_TRUE(chosen.readAll().startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.HadProgress);
    // The callback is there only during the run; the preview has cleared it by the time the window
    // is closed.
    EXPECT_FALSE(bool(rtf.Progress));
    EXPECT_EQ(PdfPages(Path(QStringLiteral("quick.pdf"))), QStringLiteral("3"));
    // The folder does not exist, so writing fails. The failure ends as a message, not as an
    // exception out of the preview, and the script can still close the window.
    EXPECT_EQ(messages.Texts(),
              QStringList{CannotWriteMessage(Path(QStringLiteral("no-such-folder/x.pdf")))});
}

// Takes its time between pages, as a long export does.
class SlowFilter : public TReportExportFilter {
public:
    QString FilterCaption() const override { return QStringLiteral("Archivo de texto"); }
    QString FilterExtension() const override { return QStringLiteral("txt"); }
    void ExportTo(const TPreparedReport& report, const QString& fileName) override
    {
        Progress(1, 3);
        // qWait keeps handling events, so a progress window that opens after a delay gets its
        // chance to appear. A plain sleep would block it.
        QTest::qWait(600);
        Progress(2, 3);
        // The progress window is a top-level window of its own and is looked for among all of
        // them. It is read after the second call, hence the label "Página 2 de 3".
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(window); progress && progress->isVisible())
                Shown << progress->labelText();
        Progress(3, 3);
        // The file is really written, since the test checks that it exists.
        ExportText(report, fileName);
    }
    QStringList Shown;
};

TEST_F(ReportPreviewTest, ALongExportShowsItsProgress)
{
    SlowFilter slow;
    RegisterExportFilter(&slow);
    FileAnswers files;
    files.Answer(Path(QStringLiteral("slow.txt")));
    FDriver.Then([](TForm* form) {
        Click(form, "actExportacionRapida");
        form->SetModalResult(mrOk);
    });
    ShowPreparedReport(Report(3));
    UnregisterExportFilter(&slow);
    // One entry means that exactly one progress window was visible at that moment.
    EXPECT_EQ(slow.Shown, QStringList{QStringLiteral("Página 2 de 3")});
    EXPECT_TRUE(QFile::exists(Path(QStringLiteral("slow.txt"))));
    // No progress window may stay open after the export.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QProgressDialog*>(window) && window->isVisible());
}

TEST_F(ReportPreviewTest, SavesAndOpensAPreparedReport)
{
    const QString saved = Path(QStringLiteral("tres.zpr"));
    const QString other = Path(QStringLiteral("uno.zpr"));
    TPreparedReport one = Report(1);
    one.Title = QStringLiteral("Otro informe");
    // The file to be opened must exist before the script runs; the other one is written by the
    // script itself.
    SavePreparedReport(one, other);
    FileAnswers files;
    // The script saves first and opens second, and the answers are queued in that order.
    files.Answer(saved);
    files.Answer(other);
    FDriver.Then([&](TForm* form) {
        TReportPreviewForm* preview = Preview(form);
        Click(form, "actGuardar");
        // Leaves the first page, so that index 0 after opening shows that the preview went back to
        // the start.
        Click(form, "actSiguiente");
        Click(form, "actAbrir");
        EXPECT_EQ(preview->Report(), one);
        EXPECT_EQ(preview->PageIndex(), 0);
        EXPECT_EQ(form->Caption(), QStringLiteral("Otro informe"));
        // The outline is rebuilt for the opened report; that of the first report has more entries.
        EXPECT_EQ(Child<QTreeWidget>(form, "tvIndice")->topLevelItemCount(), 1);
        form->SetModalResult(mrOk);
    });
    ShowPreparedReport(Report(3));
    // The file holds the three-page report, which was saved before the other one was opened, and
    // reading it back gives an equal report.
    EXPECT_EQ(LoadPreparedReport(saved), Report(3));
    ASSERT_EQ(files.FShown.size(), 2);
    EXPECT_EQ(files.FShown[0].kind, FileDialogRequest::kSave);
    EXPECT_EQ(files.FShown[1].kind, FileDialogRequest::kOpen);
}

TEST_F(ReportPreviewTest, EditCallsTheDesignerOnTheCurrentPageThenShowsTheNewReport)
{
    QList<int> edited;
    TPreviewOptions options;
    options.Caption = QStringLiteral("Cuentas");
    // The page is handed over counted from 0: after one step forward the list holds 1.
    options.OnEdit = [&](int page) { edited << page; };
    // Called after the edit to build the report again. The changed text is on page index 1, the
    // page being shown, so the script can check both the kept page and the new content.
    options.Prepare = [] {
        TPreparedReport changed = Report(3);
        changed.Pages[1].Items[6].Text = QStringLiteral("Cuenta Cambiada");
        return changed;
    };
    FDriver.Then([&](TForm* form) {
        TReportPreviewForm* preview = Preview(form);
        EXPECT_EQ(form->Caption(), QStringLiteral("Cuentas"));
        Click(form, "actSiguiente");
        Click(form, "actEditar");
        EXPECT_EQ(preview->PageIndex(), 1);
        EXPECT_TRUE(ReportPageTexts(preview->Report().Pages[1]).contains(QStringLiteral("Cuenta Cambiada")));
        form->SetModalResult(mrOk);
    });
    ShowPreparedReport(Report(3), options);
    EXPECT_EQ(edited, QList<int>{1});

    // Without an edit command the button is off.
    FDriver.Then([](TForm* form) {
        EXPECT_FALSE(Enabled(form, "actEditar"));
        form->SetModalResult(mrOk);
    });
    // Default options carry no OnEdit.
    ShowPreparedReport(Report(1));
}

TEST_F(ReportPreviewTest, PrintsToAPdfFileWithoutPrinters)
{
    QList<int> dialogPages;
    int setups = 0;
    // Stands in for the print dialog: it receives the printer and the number of pages, sets the
    // range and returns whether to print. The page count is added first, so the size of
    // dialogPages is the number of the current call, from 1 to 4.
    auto previousPrint = SetPrintDialogRunner([&](QPrinter* printer, int pages) {
        dialogPages << pages;
        // Set on every call, because the range of the third print would otherwise still be on the
        // shared printer for the fourth.
        printer->setPrintRange(QPrinter::AllPages);
        if (dialogPages.size() == 3) { // pages 2 to 3 only
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(2, 3);
        }
        return dialogPages.size() != 2; // the second print is cancelled
    });
    auto previousSetup = SetPrinterSetupRunner([&](QPrinter*) {
        ++setups;
        return true;
    });
    FileAnswers files;
    // Three names for four prints. The second print is cancelled before a file is asked for, so
    // "range.pdf" goes to the third and the missing folder to the fourth.
    files.Answer(Path(QStringLiteral("printed.pdf")));
    files.Answer(Path(QStringLiteral("range.pdf")));
    files.Answer(Path(QStringLiteral("no-such-folder/printed.pdf")));
    ztest::Messages messages;
    FDriver.Then([](TForm* form) {
        Click(form, "actConfigurarPagina");
        Click(form, "actImprimir");
        Click(form, "actImprimir");
        Click(form, "actImprimir");
        Click(form, "actImprimir");
        form->SetModalResult(mrOk);
    });
    ShowPreparedReport(Report(3));
    // The runners refer to local variables of this test, so the previous ones go back before those
    // end.
    SetPrintDialogRunner(std::move(previousPrint));
    SetPrinterSetupRunner(std::move(previousSetup));
    // The printer is shared by the whole program; a range left on it would reach later prints.
    Printer()->setPrintRange(QPrinter::AllPages);

    EXPECT_EQ(setups, 1);
    EXPECT_EQ(dialogPages, (QList<int>{3, 3, 3, 3}));
    ASSERT_EQ(files.FShown.size(), 3); // a cancelled print asks for no file
    EXPECT_EQ(files.FShown[0].caption, QStringLiteral("Imprimir en archivo PDF"));
    EXPECT_EQ(PdfPages(Path(QStringLiteral("printed.pdf"))), QStringLiteral("3"));
    // The range counts pages from 1 with both ends included, so 2 to 3 gives two pages.
    EXPECT_EQ(PdfPages(Path(QStringLiteral("range.pdf"))), QStringLiteral("2"));
    EXPECT_EQ(messages.Texts(),
              QStringList{CannotWriteMessage(Path(QStringLiteral("no-such-folder/printed.pdf")))});
    // A file name left on the shared printer would send the next print to the same file.
    EXPECT_TRUE(Printer()->outputFileName().isEmpty());

    // Without the dialog: on the default printer, here a PDF file.
    files.Answer(Path(QStringLiteral("direct.pdf")));
    // The second argument leaves out the print dialog; the name of the file is still asked for and
    // comes from the queue.
    EXPECT_TRUE(PrintPreparedReport(Report(1), false));
    EXPECT_EQ(PdfPages(Path(QStringLiteral("direct.pdf"))), QStringLiteral("1"));
}

TEST_F(ReportPreviewTest, AnEmptyReportShowsAndCloses)
{
    ztest::Messages messages;
    FDriver.Then([](TForm* form) {
        TReportPreviewForm* preview = Preview(form);
        EXPECT_FALSE(Enabled(form, "actSiguiente"));
        EXPECT_FALSE(preview->Find(QStringLiteral("x")));
        // With no pages there is nothing to scale or to go to; these calls must leave the index at
        // 0.
        preview->FitPage();
        preview->FitWidth();
        preview->GoToPage(3);
        EXPECT_EQ(preview->PageIndex(), 0);
        form->SetModalResult(mrOk);
    });
    ShowPreparedReport(TPreparedReport{});
    // One message for the whole run, the failed search included.
    EXPECT_EQ(messages.Count(), 1);
}

} // namespace
