// Common properties of controls: colours, fonts, hints, alignment; the
// containers and the text controls.
#include "ClassRegistry.h"
#include "Descriptions.h"
#include "ExtCtrls.h"
#include "FormFixture.h"
#include "StdCtrls.h"
#include "TestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTemporaryDir>

// System colours are compared with the application's own palette, so the test holds under whatever
// theme it runs. Fixed colours keep red in the low byte: 0x00123456 has red 0x56, green 0x34 and
// blue 0x12.
TEST(Colors, SystemColorsFollowThePaletteAndFixedOnesAreBgr)
{
    const QPalette p = QApplication::palette();
    // The name serves as the trace label and, when it is an identifier, as the text to look up.
    struct Case {
        const char* name;
        TColor color;
        QColor expected;
    } cases[] = {
        {"clWindow", clWindow, p.color(QPalette::Active, QPalette::Base)},
        {"clBtnFace", clBtnFace, p.color(QPalette::Active, QPalette::Window)},
        {"clInfoBk", clInfoBk, p.color(QPalette::Active, QPalette::ToolTipBase)},
        {"clInactiveBorder", clInactiveBorder, p.color(QPalette::Inactive, QPalette::Window)},
        {"clHighlight", clHighlight, p.color(QPalette::Active, QPalette::Highlight)},
        {"clWindowText", clWindowText, p.color(QPalette::Active, QPalette::Text)},
        {"clGrayText", clGrayText, p.color(QPalette::Disabled, QPalette::Text)},
        {"clWhite", clWhite, QColor(255, 255, 255)},
        {"clRed", clRed, QColor(255, 0, 0)},
        {"clNavy", clNavy, QColor(0, 0, 128)},
        {"$00E9E9E9", 0x00E9E9E9, QColor(233, 233, 233)},
        {"$00123456", 0x00123456, QColor(0x56, 0x34, 0x12)},
    };
    for (const Case& c : cases) {
        // Names the failing row, since all of them share the same checks.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColorToQColor(c.color), c.expected);
        // Descriptions write the names.
        int value = 0;
        // Rows that start with '$' are plain numbers with no identifier to resolve, so only the
        // "cl" names are looked up.
        if (c.name[0] == 'c') {
            ASSERT_TRUE(IdentToInt(QString::fromLatin1(c.name), value));
            EXPECT_EQ(value, c.color);
        }
    }
    // System colours set the top bit and carry an index in the low byte. The cast is needed
    // because 0x8000000F does not fit a signed int as a literal.
    EXPECT_EQ(clBtnFace, int(0x8000000F));
    EXPECT_EQ(clWindow, int(0x80000005));
    EXPECT_EQ(clInfoBk, int(0x80000018));
    EXPECT_EQ(RGB(233, 233, 233), 0x00E9E9E9);
    // No colour is expressed as full transparency, so only the alpha is checked.
    EXPECT_EQ(ColorToQColor(clNone).alpha(), 0);
}

class Controls : public FormFixture {};

TEST_F(Controls, ColourPaintsTheWidgetAndParentColorFollowsTheParent)
{
    auto* panel = Add<TPanel>(nullptr, 0, 0, 200, 100);
    auto* edit = Add<TEdit>(panel, 10, 10);
    auto* label = Add<TLabel>(panel, 10, 40);
    // Edits paint their text area, containers their background.
    edit->SetColor(clBtnFace);
    EXPECT_EQ(edit->Color(), clBtnFace);
    // Base is the palette role behind text in an edit; the panel below uses Window for its
    // background.
    EXPECT_EQ(edit->Widget()->palette().color(QPalette::Base), ColorToQColor(clBtnFace));
    panel->SetColor(0x00E9E9E9);
    EXPECT_EQ(panel->Widget()->palette().color(QPalette::Window), QColor(233, 233, 233));
    // Qt leaves a plain child widget's background to its parent unless this is set, so the palette
    // colour alone might not show.
    EXPECT_TRUE(panel->Widget()->autoFillBackground());
    // A label takes its parent's colour until it gets its own.
    EXPECT_TRUE(label->ParentColor());
    EXPECT_EQ(label->Color(), 0x00E9E9E9);
    label->SetColor(clInfoBk);
    // Giving the label its own colour switches ParentColor off; switching it on again below drops
    // clInfoBk and returns to the panel's grey.
    EXPECT_FALSE(label->ParentColor());
    EXPECT_EQ(label->Color(), clInfoBk);
    label->SetParentColor(true);
    EXPECT_EQ(label->Color(), 0x00E9E9E9);

    // What the screen shows: the panel's grey, where nothing covers it.
    ShowActive();
    const QImage shot = form->Widget()->grab().toImage();
    // Stops here on an empty picture, as reading a pixel from one has no meaning.
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(QColor(shot.pixel(150, 80)), QColor(233, 233, 233));
    // Removes the folder and the saved picture when the test ends.
    QTemporaryDir dir;
    EXPECT_TRUE(shot.save(dir.filePath(QStringLiteral("sample.png"))));
}

TEST_F(Controls, FontPropertiesAndParentFont)
{
    auto* panel = Add<TPanel>(nullptr, 0, 0, 200, 100);
    auto* label = Add<TLabel>(panel, 10, 10);
    TFont* font = panel->Font();
    font->SetName(QStringLiteral("DejaVu Sans"));
    font->SetHeight(-11);
    // A negative height is the character height in pixels. The figures fit 96 pixels to the inch:
    // 11 * 72 / 96 = 8.25, so size 8, and size 10 gives 10 * 96 / 72 = 13.3, so height -13.
    EXPECT_EQ(font->Size(), 8);
    font->SetSize(10);
    EXPECT_EQ(font->Height(), -13);
    font->SetStyleNames({QStringLiteral("fsBold"), QStringLiteral("fsItalic")});
    EXPECT_EQ(font->Style(), fsBold | fsItalic);
    // An unknown style name raises an error instead of being skipped.
    EXPECT_THROW(font->SetStyleNames({QStringLiteral("fsGordo")}), EConvertError);
    // Changing the panel's font cut its tie to the form's font; nothing set ParentFont directly.
    EXPECT_FALSE(panel->ParentFont());
    EXPECT_TRUE(panel->Widget()->font().bold());
    // The child follows its parent's font, in the widget and in its Font.
    EXPECT_TRUE(label->ParentFont());
    EXPECT_TRUE(label->Widget()->font().bold());
    EXPECT_EQ(label->Font()->Style(), fsBold | fsItalic);
    // Writing to the child's Font detaches the label in the same way, so the panel's bold no
    // longer reaches it.
    label->Font()->SetStyle(0);
    EXPECT_FALSE(label->ParentFont());
    EXPECT_FALSE(label->Widget()->font().bold());
    label->Font()->SetColor(clRed);
    // A label draws its text with the WindowText role, so the font's colour ends up in the
    // palette, not in the QFont.
    EXPECT_EQ(label->Widget()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_F(Controls, HintShowsOnlyWithShowHintTakenFromTheParent)
{
    auto* panel = Add<TPanel>(nullptr, 0, 0, 200, 100);
    auto* edit = Add<TEdit>(panel, 10, 10);
    // The part before the bar is the short hint, the only one used as the tool tip.
    edit->SetHint(QStringLiteral("Consulta Centro de costos|Texto largo"));
    EXPECT_TRUE(edit->Widget()->toolTip().isEmpty());
    // Set on the form, two levels up: it passes through the panel to the edit, as both still
    // follow their parents.
    form->SetShowHint(true);
    EXPECT_TRUE(edit->ShowHint());
    EXPECT_EQ(edit->Widget()->toolTip(), QStringLiteral("Consulta Centro de costos"));
    edit->SetShowHint(false);
    // An explicit ShowHint ends the inheritance, as an own colour or font does, and takes the tool
    // tip away.
    EXPECT_FALSE(edit->ParentShowHint());
    EXPECT_TRUE(edit->Widget()->toolTip().isEmpty());
}

TEST_F(Controls, AlignedControlsShareTheParentAndFollowItsSize)
{
    auto* top = Add<TPanel>(nullptr, 0, 0, 10, 30);
    auto* bottom = Add<TPanel>(nullptr, 0, 0, 10, 20);
    auto* left = Add<TPanel>(nullptr, 0, 0, 50, 10);
    auto* client = Add<TPanel>(nullptr, 0, 0, 10, 10);
    // Its Top of 40 places it after the first panel, whose Top is 0; two controls aligned to the
    // top stack in that order.
    auto* second = Add<TPanel>(nullptr, 0, 40, 10, 25);
    top->SetAlign(TControl::alTop);
    second->SetAlign(TControl::alTop);
    bottom->SetAlign(TControl::alBottom);
    left->SetAlign(TControl::alLeft);
    client->SetAlign(TControl::alClient);
    const auto geometry = [](TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); };
    // The form's area is 400 by 300. A top control keeps its height and takes the full width, so
    // the 10 given at creation is lost.
    EXPECT_EQ(geometry(top), QRect(0, 0, 400, 30));
    EXPECT_EQ(geometry(second), QRect(0, 30, 400, 25));
    EXPECT_EQ(geometry(bottom), QRect(0, 280, 400, 20));
    // Left controls get what top and bottom leave: it starts at 30 + 25 = 55 and is 300 - 55 - 20
    // = 225 high.
    EXPECT_EQ(geometry(left), QRect(0, 55, 50, 225));
    // The client takes the rest, 400 - 50 = 350 wide beside the left panel.
    EXPECT_EQ(geometry(client), QRect(50, 55, 350, 225));
    EXPECT_EQ(client->Widget()->geometry(), QRect(50, 55, 350, 225));

    form->SetBounds(0, 0, 600, 400);
    // 600 - 50 = 550 wide and 400 - 55 - 20 = 325 high.
    EXPECT_EQ(geometry(client), QRect(50, 55, 550, 325));
    // A hidden aligned control gives its place up.
    top->Hide();
    EXPECT_EQ(geometry(second), QRect(0, 0, 600, 25));
    // Without the 30 of the hidden panel the client starts at 25 and is 400 - 25 - 20 = 355 high.
    EXPECT_EQ(geometry(client), QRect(50, 25, 550, 355));

    // A window resized from outside (the host) lays out too.
    ShowActive();
    // Resizes the Qt widget directly, past SetBounds, so the control has to learn its new size
    // from the window: 500 - 50 = 450 and 300 - 25 - 20 = 255.
    form->Widget()->resize(500, 300);
    EXPECT_EQ(geometry(client), QRect(50, 25, 450, 255));
    EXPECT_EQ(form->ClientWidth(), 500);

    // Inside a panel, the bevel stays clear.
    auto* inner = Add<TPanel>(client, 0, 0, 10, 10);
    inner->SetAlign(TControl::alClient);
    // One pixel of bevel on each side: 450 - 2 = 448 and 255 - 2 = 253.
    EXPECT_EQ(geometry(inner), QRect(1, 1, 448, 253));
}

TEST_F(Controls, ScrollBoxGrowsItsAreaToItsControls)
{
    auto* box = Add<TScrollBox>(nullptr, 0, 0, 200, 100);
    auto* far = Add<TEdit>(box, 10, 300, 80, 21);
    auto* area = static_cast<QScrollArea*>(box->Widget());
    // Controls are children of the scroll area's inner widget, the part that scrolls, not of the
    // QScrollArea itself.
    EXPECT_EQ(far->Widget()->parentWidget(), area->widget());
    // The edit ends at 300 + 21 = 321, and the area must reach at least that far.
    EXPECT_GE(area->widget()->height(), 321);
    // The area also shrinks: the edit now ends at 41, so the old height must not linger.
    far->SetTop(20);
    EXPECT_LT(area->widget()->height(), 200);
}

TEST_F(Controls, PanelShowsItsCaptionBelowItsControls)
{
    auto* panel = Add<TPanel>(nullptr, 0, 0, 200, 50);
    panel->SetCaption(QStringLiteral("&Datos"));
    // The panel holds no controls here, so the only label to find is the one that shows its
    // caption.
    auto* caption = panel->Widget()->findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    // A panel has no accelerator, so the mark is taken out of the text.
    EXPECT_EQ(caption->text(), QStringLiteral("Datos"));
    panel->SetBevelOuter(TPanel::bvNone);
    // With no bevel the client area is the whole panel, without the pixel lost on each side in the
    // alignment test.
    EXPECT_EQ(panel->ClientRect(), QRect(0, 0, 200, 50));
}

TEST_F(Controls, LabelCaptionAcceleratorAndAutoSize)
{
    auto* edit = Add<TEdit>(nullptr, 100, 10);
    auto* label = Add<TLabel>(nullptr, 10, 10, 60, 13);
    auto* qlabel = static_cast<QLabel*>(label->Widget());
    label->SetCaption(QStringLiteral("&Nombre"));
    // Without a control to lead to, the mark is not shown.
    EXPECT_EQ(qlabel->text(), QStringLiteral("Nombre"));
    // Qt draws the mark as an underlined shortcut only when the label has a buddy, so text and
    // buddy change together.
    label->SetFocusControl(edit);
    EXPECT_EQ(qlabel->text(), QStringLiteral("&Nombre"));
    EXPECT_EQ(qlabel->buddy(), edit->Widget());
    // Auto-sized to the text; right-justified keeps its right edge.
    EXPECT_EQ(label->Width(), qlabel->sizeHint().width());
    // Auto-sizing is turned off so that the width of 200 stays as set; turning it on again then
    // has a wide box to shrink.
    label->SetAutoSize(false);
    label->SetBounds(10, 10, 200, 13);
    label->SetAlignment(TControl::taRightJustify);
    label->SetAutoSize(true);
    // The right edge before was 10 + 200 = 210. The label shrinks to its text, so Left has to move
    // right to keep it.
    EXPECT_EQ(label->Left() + label->Width(), 210);

    ShowActive();
    // The shortcut needs an active window, so the form is shown first; Alt+N then goes through the
    // label to the edit.
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(edit->Focused());
}

TEST_F(Controls, LabelMouseDownAndClick)
{
    // Descriptions can bind the mouse-down event by name.
    ASSERT_NE(FindEventTypeInfo(QMetaType::fromType<TMouseEvent>().id()), nullptr);
    auto* label = Add<TLabel>(nullptr, 10, 10);
    label->SetCaption(QStringLiteral("Contabilización"));
    QStringList seen;
    // Records button, shift state and position in one string, so that a single comparison covers
    // the values and their order.
    label->OnMouseDown = [&](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
        EXPECT_EQ(sender, label);
        seen << QStringLiteral("down %1 %2 %3,%4").arg(button).arg(shift & ssCtrl ? "ctrl" : "-").arg(x).arg(y);
    };
    label->OnClick = [&](TObject*) { seen << QStringLiteral("click"); };
    ShowActive();
    // The position is in the label's own coordinates and must reach the handler unchanged.
    QTest::mouseClick(label->Widget(), Qt::LeftButton, Qt::ControlModifier, QPoint(3, 4));
    // The left button is number 0, and the mouse-down comes before the click.
    EXPECT_EQ(seen, (QStringList{"down 0 ctrl 3,4", "click"}));
}

TEST_F(Controls, EditTextLimitsCaseAndReadOnly)
{
    auto* edit = Add<TEdit>(nullptr, 10, 10);
    QStringList changes;
    edit->OnChange = [&](TObject*) { changes << edit->Text(); };
    edit->SetText(QStringLiteral("uno"));
    // Code changes run OnChange as typing does; the same text does not.
    edit->SetText(QStringLiteral("uno"));
    EXPECT_EQ(changes, QStringList{"uno"});
    edit->SetMaxLength(5);
    // Applies to the text already there, not just to what is typed next.
    edit->SetCharCase(TEdit::ecUpperCase);
    EXPECT_EQ(edit->Text(), QStringLiteral("UNO"));
    ShowActive();
    edit->SetFocus();
    // Puts the caret at the end without selecting, so the typing adds to the text.
    static_cast<QLineEdit*>(edit->Widget())->end(false);
    Type(QStringLiteral("ñabc"));
    // Three characters are there and the limit is five, so "ñ" and "a" go in, in upper case, and
    // "b" and "c" are dropped.
    EXPECT_EQ(edit->Text(), QStringLiteral("UNOÑA"));
    edit->SetReadOnly(true);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), QStringLiteral("UNOÑA"));
}

TEST_F(Controls, MemoLinesAndText)
{
    auto* memo = Add<TMemo>(nullptr, 10, 10, 200, 100);
    memo->SetLines({QStringLiteral("uno"), QStringLiteral("dos")});
    // Each line ends in CR LF, the last one too.
    EXPECT_EQ(memo->Text(), QStringLiteral("uno\r\ndos\r\n"));
    memo->SetText(QStringLiteral("a\r\nb\r\nc\r\n"));
    // The closing line break ends "c" and does not start an empty fourth line.
    EXPECT_EQ(memo->Lines(), (QStringList{"a", "b", "c"}));
    // The Qt editor holds bare LF and no closing break, so the memo converts in both directions.
    EXPECT_EQ(static_cast<QPlainTextEdit*>(memo->Widget())->toPlainText(), QStringLiteral("a\nb\nc"));
    // A memo takes Enter and types it as a line break.
    ShowActive();
    memo->SetFocus();
    // The caret goes to the end so that Enter opens a new line after "c".
    static_cast<QPlainTextEdit*>(memo->Widget())->moveCursor(QTextCursor::End);
    Press(Qt::Key_Return);
    Type(QStringLiteral("d"));
    EXPECT_EQ(memo->Lines(), (QStringList{"a", "b", "c", "d"}));
}
