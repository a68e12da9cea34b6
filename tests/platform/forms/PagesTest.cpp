// Notebooks, images, progress bars, buttons' kinds, menus and the printer
// set-up dialog.
#include "Buttons.h"
#include "FormFixture.h"
#include "Images.h"
#include "Menus.h"
#include "Notebook.h"
#include "Printers.h"
#include "StdCtrls.h"
#include "TestSupport.h"

#include <QAbstractPrintDialog>
#include <QBuffer>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtEndian>

class Pages : public FormFixture {};

TEST_F(Pages, NotebookPagesFromADescriptionTakeTheIndexGivenBeforeThem)
{
    // As a description reads it: the index first, then the unnamed pages
    // nested in the notebook, each with its controls.
    form->BeginLoading();
    auto* notebook = Add<TNotebook>(nullptr, 10, 10, 300, 100);
    // No page exists yet, so the index must be held until the pages have come. Outside loading, an
    // index without a page is ignored, as the 9 further down shows.
    notebook->SetPageIndex(1);
    QStringList captions{"Otros", "Entidades", "Ninguno", "Embargos"};
    QList<TPage*> pages;
    for (const QString& caption : captions) {
        auto* page = Create<TPage>(form.data());
        page->SetCaption(caption);
        // This is the step that adds the page to the notebook; the order of these calls becomes
        // the order of the pages.
        page->SetParentComponent(notebook);
        pages << page;
    }
    // Placed on page 0 while page 1 is the active one, so that its visibility can be followed as
    // the pages change.
    auto* nit = Add<TEdit>(pages[0], 5, 5);
    form->EndLoading();

    EXPECT_EQ(notebook->PageCount(), 4);
    EXPECT_EQ(notebook->Pages(), captions);
    EXPECT_EQ(notebook->PageIndex(), 1);
    EXPECT_EQ(notebook->ActivePage(), QStringLiteral("Entidades"));
    auto* stack = static_cast<QStackedWidget*>(notebook->Widget());
    EXPECT_EQ(stack->currentWidget(), pages[1]->Widget());
    // The page was given no size of its own; it takes the notebook's width.
    EXPECT_EQ(pages[0]->Width(), 300);

    int changes = 0;
    notebook->OnPageChanged = [&](TObject*) { ++changes; };
    notebook->SetPageIndex(0);
    EXPECT_EQ(stack->currentWidget(), pages[0]->Widget());
    EXPECT_TRUE(pages[0]->Visible());
    EXPECT_FALSE(pages[1]->Visible());
    notebook->SetPageIndex(9); // no such page: nothing changes
    EXPECT_EQ(notebook->PageIndex(), 0);
    // The name is matched without regard to case: "embargos" finds "Embargos" at index 3.
    notebook->SetActivePage(QStringLiteral("embargos"));
    EXPECT_EQ(notebook->PageIndex(), 3);
    // The moves to 0 and to 3 count; the refused 9 raises no event.
    EXPECT_EQ(changes, 2);
    ShowActive();
    // Page 3 is showing, so the edit on page 0 can neither be seen nor take the focus, even on an
    // active form.
    EXPECT_FALSE(nit->CanFocus());
    EXPECT_FALSE(nit->Widget()->isVisible());
    notebook->SetPageIndex(0);
    EXPECT_TRUE(nit->Widget()->isVisible());

    // A page that goes takes its place with it.
    pages[1]->Free();
    // The pages after the freed one move up: "Ninguno" goes from 2 to 1 and "Embargos" from 3 to
    // 2.
    EXPECT_EQ(notebook->Pages(), (QStringList{"Otros", "Ninguno", "Embargos"}));
}

TEST_F(Pages, NotebookPagesFromCode)
{
    auto* notebook = Add<TNotebook>(nullptr, 10, 10, 300, 100);
    notebook->SetPages({QStringLiteral("Default")});
    EXPECT_EQ(notebook->PageCount(), 1);
    // The first page becomes the active one without being chosen.
    EXPECT_EQ(notebook->PageIndex(), 0);
    // Pages made through SetPages belong to the notebook, whereas those in the test above were
    // created with the form as owner.
    EXPECT_EQ(notebook->Page(0)->Owner(), notebook);
    notebook->SetPages({QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")});
    notebook->SetPageIndex(2);
    // The active index 2 no longer exists in the shorter list, so it falls back to 0.
    notebook->SetPages({QStringLiteral("Uno")});
    EXPECT_EQ(notebook->PageCount(), 1);
    EXPECT_EQ(notebook->PageIndex(), 0);
}

namespace {
QImage Sample(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(QColor(10, 20, 30));
    return image;
}
QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    // The buffer writes straight into bytes, so the encoded image is there as soon as save
    // returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
} // namespace

TEST_F(Pages, ImagePictureFromAFileAndFromStoredBytes)
{
    auto* image = Add<TImage>(nullptr, 10, 10, 100, 50);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(Sample(40, 20).save(file));
    image->Picture()->LoadFromFile(file);
    EXPECT_EQ(image->Picture()->Width(), 40);
    // Without Stretch the picture keeps its own size at the top left corner.
    EXPECT_EQ(image->DestRect(), QRect(0, 0, 40, 20));
    image->SetStretch(true);
    EXPECT_EQ(image->DestRect(), QRect(0, 0, 100, 50));
    image->SetProportional(true);
    image->SetCenter(true);
    // Proportional takes the smaller of 100/40 and 50/20. Both are 2.5, so 40 by 20 fills the 100
    // by 50 control exactly and centring has nothing to move.
    EXPECT_EQ(image->DestRect(), QRect(0, 0, 100, 50));
    image->SetBounds(10, 10, 100, 100);
    // Now the width limits the scale: 2.5 against 100/20 = 5. The picture stays 100 by 50, and the
    // 50 rows left over are split into 25 above and 25 below.
    EXPECT_EQ(image->DestRect(), QRect(0, 25, 100, 50));

    // The stored form: class name, size, then the bitmap file.
    const QByteArray bmp = Encoded(Sample(8, 6), "BMP");
    QByteArray stored;
    // The class name is stored with its length in front, here 7 for the seven letters of
    // "TBitmap". A different name needs a different count.
    stored.append(char(7)).append("TBitmap");
    char size[4];
    // The size takes four bytes, lowest first on any machine, and counts the bitmap's bytes alone,
    // without the name before it.
    qToLittleEndian<quint32>(quint32(bmp.size()), size);
    stored.append(size, 4).append(bmp);
    image->Picture()->SetData(stored);
    EXPECT_EQ(image->Picture()->Width(), 8);
    EXPECT_EQ(image->Picture()->Height(), 6);
    // A plain image file as bytes.
    image->Picture()->LoadFromData(Encoded(Sample(5, 5), "PNG"));
    EXPECT_EQ(image->Picture()->Width(), 5);

    // What is not an image says so and leaves the picture as it was.
    EXPECT_THROW(image->Picture()->LoadFromFile(dir.filePath(QStringLiteral("falta.png"))), EInOutError);
    QFile text(dir.filePath(QStringLiteral("texto.png")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no soy una imagen");
    // Closing writes the text out, so the load below finds a file that exists but holds no image.
    // The missing file above raises the more special EInOutError.
    text.close();
    EXPECT_THROW(image->Picture()->LoadFromFile(text.fileName()), Exception);
    // Still the 5 of the last good load; neither failure cleared or replaced the picture.
    EXPECT_EQ(image->Picture()->Width(), 5);
}

TEST_F(Pages, ProgressBarKeepsItsPositionWithinItsRange)
{
    auto* bar = Add<TProgressBar>(nullptr, 10, 10, 200, 16);
    bar->SetMax(0);
    bar->SetPosition(1);
    // With the range shrunk to 0 to 0, the 1 is pulled down to 0 without an error.
    EXPECT_EQ(bar->Position(), 0);
    bar->SetMax(3);
    bar->SetPosition(5);
    EXPECT_EQ(bar->Position(), 3);
    bar->SetPosition(-1);
    EXPECT_EQ(bar->Position(), 0);
    bar->SetPosition(2);
    // Lowering the maximum also corrects a position already set: 2 becomes 1.
    bar->SetMax(1);
    EXPECT_EQ(bar->Position(), 1);
}

TEST_F(Pages, BitmapButtonKinds)
{
    auto* ok = Add<TBitBtn>(nullptr, 10, 10);
    // The kind alone brings the result, the default mark and the caption checked below.
    ok->SetKind(TBitBtn::bkOK);
    EXPECT_EQ(ok->ModalResult(), int(mrOk));
    EXPECT_TRUE(ok->Default());
    EXPECT_EQ(ok->Caption(), QStringLiteral("Aceptar"));
    auto* cancel = Add<TBitBtn>(nullptr, 100, 10);
    cancel->SetKind(TBitBtn::bkCancel);
    EXPECT_TRUE(cancel->Cancel());
    EXPECT_EQ(cancel->ModalResult(), int(mrCancel));
    // While a description loads, its own caption stays.
    form->BeginLoading();
    auto* custom = Add<TBitBtn>(nullptr, 200, 10);
    custom->SetCaption(QStringLiteral("Cancelar proceso"));
    // The kind comes after the caption here, so it would replace the text with its own if the form
    // were not loading. Its other settings are not affected by this test.
    custom->SetKind(TBitBtn::bkCancel);
    form->EndLoading();
    EXPECT_EQ(custom->Caption(), QStringLiteral("Cancelar proceso"));
    // A glyph is kept, not drawn.
    custom->Glyph()->Assign(Sample(16, 16));
    EXPECT_FALSE(custom->Glyph()->Empty());

    // A close button closes its form.
    ShowActive();
    auto* close = Add<TBitBtn>(nullptr, 300, 10);
    close->SetKind(TBitBtn::bkClose);
    // The button has no OnClick; closing the form comes from its kind.
    close->Click();
    EXPECT_FALSE(form->Visible());
}

TEST_F(Pages, SpeedButtonClicksWithoutTakingTheFocus)
{
    auto* edit = Add<TEdit>(nullptr, 10, 10);
    auto* speed = Add<TSpeedButton>(nullptr, 100, 10, 23, 22);
    speed->SetCaption(QStringLiteral("..."));
    speed->SetFlat(true);
    int clicks = 0;
    speed->OnClick = [&](TObject*) { ++clicks; };
    ShowActive();
    edit->SetFocus();
    // A real mouse press is needed here, since calling Click() would give the widget no chance to
    // take the focus.
    QTest::mouseClick(speed->Widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(edit->Focused());
}

TEST_F(Pages, SpeedButtonDrawsTheGlyphThatAFileNames)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lupa.png"));
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(file));
    auto* speed = Add<TSpeedButton>(nullptr, 100, 10, 23, 22);
    auto* button = qobject_cast<QToolButton*>(speed->Widget());
    EXPECT_TRUE(button->icon().isNull());
    // As a description writes Glyph.FileName.
    speed->Glyph()->setProperty("FileName", file);
    EXPECT_EQ(speed->Glyph()->FileName(), file);
    EXPECT_FALSE(button->icon().isNull());
    // The style follows what the button has: a glyph without caption shows the icon alone, both
    // show side by side, and a caption without glyph shows text alone.
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
    speed->SetCaption(QStringLiteral("Buscar"));
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    speed->Glyph()->Clear();
    EXPECT_TRUE(button->icon().isNull());
    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextOnly);
    EXPECT_THROW(speed->Glyph()->LoadFromFile(dir.filePath(QStringLiteral("no-hay.png"))), Exception);
}

namespace {
// A menu item of the form with this caption, in parent (a menu or an item).
TMenuItem* Item(TComponent* form, TComponent* parent, const QString& caption)
{
    // The form owns the item, while its place in the menu comes from SetParentComponent. It joins
    // after the entries already there, so the order of calls is the order shown.
    auto* item = Create<TMenuItem>(form);
    item->SetCaption(caption);
    item->SetParentComponent(parent);
    return item;
}
} // namespace

TEST_F(Pages, MainMenuItemsNestAndRunTheirHandlers)
{
    // Fixed before the menu is set, to show that the bar adds to the window's height and takes
    // nothing from the client area.
    form->SetClientHeight(200);
    auto* menu = Create<TMainMenu>(form.data());
    auto* archivo = Item(form.data(), menu, QStringLiteral("&Archivo"));
    auto* imprimir = Item(form.data(), archivo, QStringLiteral("Imprimir"));
    // 0x4000 is the Ctrl bit and the low byte is the key: 0x4000 + 0x50 = 0x4050, or 16464 in
    // decimal.
    imprimir->SetShortCut(0x4000 | 'P'); // Ctrl+P
    auto* line = Item(form.data(), archivo, QStringLiteral("-"));
    auto* preparar = Item(form.data(), archivo, QStringLiteral("Preparar Página"));
    QStringList clicked;
    imprimir->OnClick = [&](TObject* sender) { clicked << static_cast<TMenuItem*>(sender)->Caption(); };
    preparar->OnClick = [&](TObject*) { clicked << "preparar"; };

    form->SetMenu(menu);
    QMenuBar* bar = menu->MenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(form->ClientHeight(), 200);
    EXPECT_EQ(form->Height(), 200 + bar->sizeHint().height());
    // The bar holds the top level alone; the other three items are in the submenu of "&Archivo".
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_EQ(bar->actions().at(0)->text(), QStringLiteral("&Archivo"));
    QMenu* sub = archivo->SubMenu();
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->actions().size(), 3);
    EXPECT_TRUE(sub->actions().at(1)->isSeparator());
    EXPECT_EQ(sub->actions().at(1)->text(), QString()); // no stray "-"
    EXPECT_EQ(imprimir->Action()->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

    // One item is run through its Qt action and the other through its own Click; both must end in
    // OnClick.
    sub->actions().at(0)->trigger();
    preparar->Click();
    EXPECT_EQ(clicked, (QStringList{"Imprimir", "preparar"}));
    // Controls stand below the bar.
    auto* edit = Add<TEdit>(nullptr, 0, 0);
    EXPECT_EQ(edit->Widget()->mapTo(form->Widget(), QPoint(0, 0)).y(), bar->sizeHint().height());

    // Disabled and hidden items, and items that go.
    preparar->SetEnabled(false);
    EXPECT_FALSE(preparar->Action()->isEnabled());
    preparar->SetVisible(false);
    EXPECT_FALSE(preparar->Action()->isVisible());
    // Freeing an item also removes its action, so the item count and the Qt menu both go from 3 to
    // 2.
    line->Free();
    EXPECT_EQ(archivo->Count(), 2);
    EXPECT_EQ(sub->actions().size(), 2);
}

TEST_F(Pages, AMergedMenuShowsInTheHoldersBarBeforeItsOwnEntries)
{
    auto* menu = Create<TMainMenu>(form.data());
    auto* archivo = Item(form.data(), menu, QStringLiteral("&Archivo"));
    Item(form.data(), archivo, QStringLiteral("Imprimir"));
    form->SetMenu(menu);
    // These bounds include the form's own bar. Once that bar is gone, the full 200 count as client
    // height.
    form->SetBounds(0, 0, 300, 200);
    ASSERT_NE(menu->MenuBar(), nullptr);

    QMenuBar holder;
    holder.addMenu(QStringLiteral("&Módulo"));
    form->MergeMenu(&holder);
    // Reads the holder's bar afresh at each call, so the same helper serves before and after each
    // change.
    auto texts = [&] {
        QStringList t;
        for (QAction* a : holder.actions())
            t << a->text();
        return t;
    };
    EXPECT_EQ(texts(), (QStringList{"&Archivo", "&Módulo"}));
    // One bar: the form's is gone and its client area takes the window.
    EXPECT_EQ(menu->MenuBar(), nullptr);
    EXPECT_EQ(form->Widget()->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(form->ClientHeight(), 200);
    auto* edit = Add<TEdit>(nullptr, 0, 0);
    EXPECT_EQ(edit->Widget()->mapTo(form->Widget(), QPoint(0, 0)).y(), 0);

    // Entries added later join the holder's bar; the menu's end takes them out.
    auto* ayuda = Item(form.data(), menu, QStringLiteral("Ay&uda"));
    EXPECT_EQ(texts(), (QStringList{"&Archivo", "Ay&uda", "&Módulo"}));
    // A null holder ends the merge: the form's entries leave the holder's bar and the form gets a
    // bar of its own again.
    form->MergeMenu(nullptr);
    EXPECT_EQ(texts(), QStringList{"&Módulo"});
    ASSERT_NE(menu->MenuBar(), nullptr);
    // Merged once more, so that freeing the items has to clear them from a bar the form does not
    // own.
    form->MergeMenu(&holder);
    archivo->Free();
    ayuda->Free();
    EXPECT_EQ(texts(), QStringList{"&Módulo"});
}

TEST_F(Pages, PopupMenuOfAControl)
{
    auto* edit = Add<TEdit>(nullptr, 10, 10);
    auto* popup = Create<TPopupMenu>(form.data());
    Item(form.data(), popup, QStringLiteral("Copiar"));
    // The widget's policy changes with the menu, so that Qt reports a context menu request as a
    // signal instead of handling it itself.
    edit->SetPopupMenu(popup);
    EXPECT_EQ(edit->Widget()->contextMenuPolicy(), Qt::CustomContextMenu);
    int popups = 0;
    popup->OnPopup = [&](TObject*) { ++popups; };
    ShowActive();
    // Emitted directly in place of a right click, which makes the test independent of how the
    // platform produces the request.
    emit edit->Widget()->customContextMenuRequested(QPoint(2, 2));
    EXPECT_EQ(popups, 1);
    // A popup may serve several controls; this tells a handler which one it was opened for.
    EXPECT_EQ(popup->PopupComponent(), edit);
    ASSERT_NE(popup->Items()->SubMenu(), nullptr);
    EXPECT_TRUE(popup->Items()->SubMenu()->isVisible());
    // The menu is still open after the signal, so it is closed here and not left over the tests
    // that follow.
    popup->Items()->SubMenu()->close();
}

TEST(PrinterSetup, RunsThroughTheServiceOnTheProcessPrinter)
{
    auto* owner = Create<TForm>(Application());
    auto* dialog = Create<TPrinterSetupDialog>(owner);
    QList<QPrinter*> seen;
    // Setting a runner returns the one in place before. It is shared by the whole process, so each
    // test has to put it back.
    PrinterSetupRunner previous = SetPrinterSetupRunner([&](QPrinter* printer) {
        seen << printer;
        printer->setPageOrientation(QPageLayout::Landscape);
        return true;
    });
    EXPECT_TRUE(dialog->Execute());
    SetPrinterSetupRunner([&](QPrinter* printer) {
        seen << printer;
        return false;
    });
    EXPECT_FALSE(dialog->Execute());
    // Restored ahead of the ASSERT, which leaves the test at once when it fails.
    SetPrinterSetupRunner(previous);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0], Printer());
    EXPECT_EQ(seen[1], Printer());
    // The second run changed nothing, so the orientation set by the first remains. The printer
    // belongs to the process and keeps it after this test.
    EXPECT_EQ(Printer()->pageLayout().orientation(), QPageLayout::Landscape);
    owner->Free();
}

TEST(PrinterSetup, QtDialogCancelledChangesNothing)
{
    // The real dialog, closed as soon as it shows.
    PrinterSetupRunner previous = SetPrinterSetupRunner(nullptr);
    auto* dialog = Create<TPrinterSetupDialog>(Application());
    const QString before = Printer()->printerName();
    // Read and not assumed, because an earlier test may have changed the shared printer.
    const QPageLayout::Orientation orientation = Printer()->pageLayout().orientation();
    int shown = 0;
    // Execute runs until its dialog closes, so the dialog has to be closed from a timer firing
    // inside its event loop.
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QAbstractPrintDialog*>(w); d && d->isVisible()) {
                ++shown;
                d->reject();
            }
        // Never wait for ever on a dialog that did not come.
        if (shown == 0 && closer.property("ticks").toInt() > 500)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
        // The property is unset at first and reads as 0. At 10 ms a tick, passing 500 takes about
        // five seconds; then any open dialog is rejected, and shown stays 0, so the check below
        // fails instead of the test hanging.
        closer.setProperty("ticks", closer.property("ticks").toInt() + 1);
    });
    closer.start();
    EXPECT_FALSE(dialog->Execute());
    closer.stop();
    // Exactly one visible print dialog was found, which also proves that Execute did not return
    // false without showing any.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Printer()->printerName(), before);
    EXPECT_EQ(Printer()->pageLayout().orientation(), orientation);
    dialog->Free();
    SetPrinterSetupRunner(previous);
}
