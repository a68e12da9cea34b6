/*
 * Wraps QLabel, QLineEdit and QPlainTextEdit as the label, edit and memo controls. Each
 * constructor makes its widget and hands it to SetWidget; later calls get it back by casting
 * FWidget. The text of an edit or memo lives only in the widget, while other settings are also
 * kept in fields. Input travels the other way: mouse events and textChanged signals reach
 * MouseDown, Click or Change inside Application()->Guard, and those run the event handlers.
 */
#include "StdCtrls.h"

#include "Application.h"
#include "ClassRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QValidator>

Z_REGISTER_CLASS(TLabel);
Z_REGISTER_CLASS(TEdit);
Z_REGISTER_CLASS(TMemo);

namespace {

// The label's widget hands mouse presses and clicks to its control.
class LabelWidget : public QLabel {
public:
    explicit LabelWidget(TLabel* label) : FLabel(label) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        QLabel::mousePressEvent(event);
        if (!FLabel)
            return;
        // A button other than right or middle is reported as the left one.
        const TMouseButton button = event->button() == Qt::RightButton ? mbRight
                                    : event->button() == Qt::MiddleButton ? mbMiddle : mbLeft;
        TShiftState shift = 0;
        if (event->modifiers() & Qt::ShiftModifier) shift |= ssShift;
        if (event->modifiers() & Qt::ControlModifier) shift |= ssCtrl;
        if (event->modifiers() & Qt::AltModifier) shift |= ssAlt;
        // On a press, buttons() already includes the button just pressed, so Shift with a left
        // click gives ssShift and ssLeft together.
        if (event->buttons() & Qt::LeftButton) shift |= ssLeft;
        if (event->buttons() & Qt::RightButton) shift |= ssRight;
        if (event->buttons() & Qt::MiddleButton) shift |= ssMiddle;
        const QPoint p = event->position().toPoint();
        QPointer<TLabel> label(FLabel);
        // The lambda refers to locals of this method, so Guard has to run it before returning.
        Application()->Guard([&] { label->MouseDown(button, shift, p.x(), p.y()); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        // A click needs the left button released over the label; dragging off before letting go
        // cancels it.
        if (FLabel && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            QPointer<TLabel> label(FLabel);
            Application()->Guard([&] { label->Click(); });
        }
    }

private:
    QPointer<TLabel> FLabel;
};

// Upper- or lower-cases what is typed or pasted, as the edit's style did.
class CaseValidator : public QValidator {
public:
    CaseValidator(TEdit::TEditCharCase charCase, QObject* parent) : QValidator(parent), FCase(charCase) {}
    State validate(QString& input, int&) const override
    {
        // The text is rewritten in place and then accepted, so no input is refused: with
        // ecUpperCase, "aB" becomes "AB".
        input = FCase == TEdit::ecUpperCase ? input.toUpper() : input.toLower();
        return Acceptable;
    }

private:
    TEdit::TEditCharCase FCase;
};

} // namespace

// ---------------------------------------------------------------- TLabel

TLabel::TLabel(TComponent* owner) : TGraphicControl(owner)
{
    FWidth = 65;
    FHeight = 13;
    auto* label = new LabelWidget(this);
    // Captions are shown literally, even when they look like HTML.
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    SetWidget(label);
    ApplyAlignment();
}

QLabel* TLabel::Label() const { return static_cast<QLabel*>(FWidget.data()); }

// QLabel treats & as an accelerator mark only when it has a buddy; otherwise it would draw the
// character, so the mark is stripped. New text can change the size, hence the call to
// AdjustBounds.
void TLabel::ApplyCaption()
{
    if (!FWidget)
        return;
    // The widget shows the accelerator itself only when it leads somewhere.
    Label()->setText(FFocusControl ? FCaption : StripHotkey(FCaption));
    AdjustBounds();
}

// The caption is applied again because its accelerator appears or goes with the focus control.
void TLabel::SetFocusControl(TWinControl* control)
{
    FFocusControl = control;
    if (FWidget)
        Label()->setBuddy(control ? control->FocusWidget() : nullptr);
    ApplyCaption();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    ApplyAlignment();
}

void TLabel::SetLayout(TTextLayout layout)
{
    FLayout = layout;
    ApplyAlignment();
}

void TLabel::ApplyAlignment()
{
    if (!FWidget)
        return;
    Qt::Alignment a = FAlignment == taRightJustify ? Qt::AlignRight : FAlignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    a |= FLayout == tlCenter ? Qt::AlignVCenter : FLayout == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    Label()->setAlignment(a);
}

void TLabel::SetAutoSize(bool autoSize)
{
    FAutoSize = autoSize;
    AdjustBounds();
}

void TLabel::SetTransparent(bool transparent)
{
    FTransparent = transparent;
    ApplyColor();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    FWordWrap = wordWrap;
    if (FWidget)
        Label()->setWordWrap(wordWrap);
    AdjustBounds();
}

// A label paints its background with the Window role, where the edit and memo use Base.
void TLabel::ApplyColor() { ApplyWidgetColor({QPalette::Window}, !FTransparent); }

void TLabel::AdjustBounds(bool force)
{
    // While loading, properties arrive one at a time, so fitting waits for Loaded, which forces it
    // once they are all set.
    if (!FAutoSize || !FWidget || (IsLoading() && !force))
        return;
    // The label fits its text; a right-justified one keeps its right edge,
    // a wrapping one its width.
    if (FWordWrap) {
        // heightForWidth returns -1 when it has no answer; the hint's height then serves instead.
        SetBounds(FLeft, FTop, FWidth, std::max(Label()->heightForWidth(FWidth), Label()->sizeHint().height()));
        return;
    }
    const QSize hint = Label()->sizeHint();
    // A label at left 100 and 65 wide whose text needs 40 moves to 125, so its right edge stays at
    // 165.
    const int left = FAlignment == taRightJustify ? FLeft + FWidth - hint.width() : FLeft;
    SetBounds(left, FTop, hint.width(), hint.height());
}

void TLabel::Loaded()
{
    TGraphicControl::Loaded();
    AdjustBounds(true);
}

void TLabel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) { OnMouseDown(this, button, shift, x, y); }

void TLabel::Click() { OnClick(this); }

// ---------------------------------------------------------------- TEdit

TEdit::TEdit(TComponent* owner) : TWinControl(owner)
{
    FWidth = 121;
    FHeight = 21;
    FTabStop = true;
    // An edit keeps its own window colour instead of taking its parent's.
    FColor = clWindow;
    FParentColor = false;
    auto* edit = new QLineEdit();
    SetWidget(edit);
    // textChanged follows setText as well as typing, so a change made from code runs OnChange too.
    connect(edit, &QLineEdit::textChanged, this, [this] {
        QPointer<TEdit> self(this);
        Application()->Guard([self] {
            if (self)
                self->Change();
        });
    });
}

QLineEdit* TEdit::LineEdit() const { return static_cast<QLineEdit*>(FWidget.data()); }

QString TEdit::Text() const { return FWidget ? LineEdit()->text() : QString(); }

void TEdit::SetText(const QString& text)
{
    // The comparison uses the cased text: setting "abc" over "ABC" with ecUpperCase does nothing,
    // which leaves the caret and undo history alone.
    if (FWidget && LineEdit()->text() != Cased(text))
        LineEdit()->setText(Cased(text));
}

void TEdit::SetReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    if (FWidget)
        LineEdit()->setReadOnly(readOnly);
}

void TEdit::SetMaxLength(int maxLength)
{
    FMaxLength = maxLength;
    // Zero or less means no limit of its own; 32767 is QLineEdit's default. FMaxLength keeps the
    // value as given.
    if (FWidget)
        LineEdit()->setMaxLength(maxLength > 0 ? maxLength : 32767);
}

QString TEdit::Cased(const QString& text) const
{
    switch (FCharCase) {
    case ecUpperCase: return text.toUpper();
    case ecLowerCase: return text.toLower();
    default: return text;
    }
}

void TEdit::SetCharCase(TEditCharCase charCase)
{
    FCharCase = charCase;
    if (!FWidget)
        return;
    // QLineEdit doesn't delete a validator when it is replaced, so the old one would stay until
    // the edit itself goes.
    delete LineEdit()->validator();
    LineEdit()->setValidator(charCase == ecNormal ? nullptr : new CaseValidator(charCase, LineEdit()));
    // Text already there is brought to the new case. Going back to ecNormal leaves it as it
    // stands, since the earlier spelling isn't kept.
    SetText(Text());
}

void TEdit::SelectAll()
{
    if (FWidget)
        LineEdit()->selectAll();
}

void TEdit::Change() { OnChange(this); }

void TEdit::ApplyColor() { ApplyWidgetColor({QPalette::Base}, false); }

// ---------------------------------------------------------------- TMemo

TMemo::TMemo(TComponent* owner) : TWinControl(owner)
{
    FWidth = 185;
    FHeight = 89;
    FTabStop = true;
    FColor = clWindow;
    FParentColor = false;
    auto* editor = new QPlainTextEdit();
    // Tab types a tab character in the memo and doesn't move the focus.
    editor->setTabChangesFocus(false);
    SetWidget(editor);
    // This must follow SetWidget, as it works on the widget; it replaces Qt's default of showing
    // bars when needed.
    SetScrollBars(ssNone);
    connect(editor, &QPlainTextEdit::textChanged, this, [this] {
        // Cutting the text below raises textChanged again; the flag makes that nested call return,
        // so Change runs once and sees the shortened text.
        if (FTrimming)
            return;
        // QPlainTextEdit has no length limit of its own, so it is enforced after each change. A
        // line break counts as one character. With a limit of 5, "abcdefg" is cut to "abcde".
        if (FMaxLength > 0 && Editor()->toPlainText().size() > FMaxLength) {
            FTrimming = true;
            QTextCursor cursor = Editor()->textCursor();
            Editor()->setPlainText(Editor()->toPlainText().left(FMaxLength));
            cursor.setPosition(std::min<int>(cursor.position(), FMaxLength));
            Editor()->setTextCursor(cursor);
            FTrimming = false;
        }
        QPointer<TMemo> self(this);
        Application()->Guard([self] {
            if (self)
                self->Change();
        });
    });
}

QPlainTextEdit* TMemo::Editor() const { return static_cast<QPlainTextEdit*>(FWidget.data()); }

// The text "a\nb\n" splits into a, b and an empty string, and the last is dropped, giving two
// lines. Only one is dropped, so "a\n\n" still has an empty second line. An empty memo has no
// lines.
QStringList TMemo::Lines() const
{
    if (!FWidget)
        return {};
    const QString text = Editor()->toPlainText();
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line break ends the last line; it opens no new one.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void TMemo::SetLines(const QStringList& lines) { SetText(lines.join(QLatin1Char('\n'))); }

// Every line gets a break, the last included: lines a and b give "a\r\nb\r\n". An empty memo gives
// an empty string.
QString TMemo::Text() const
{
    const QStringList lines = Lines();
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

void TMemo::SetText(const QString& text)
{
    QString plain = text;
    // Pairs are replaced before single carriage returns; the other order would turn each pair into
    // two breaks.
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // One final break is dropped, matching the one Text() adds, so writing back what Text()
    // returned changes nothing and raises no event.
    if (plain.endsWith(QLatin1Char('\n')))
        plain.chop(1);
    if (FWidget && Editor()->toPlainText() != plain)
        Editor()->setPlainText(plain);
}

void TMemo::SetReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    if (FWidget)
        Editor()->setReadOnly(readOnly);
}

void TMemo::SetWordWrap(bool wordWrap)
{
    FWordWrap = wordWrap;
    if (FWidget)
        Editor()->setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetScrollBars(TScrollStyle style)
{
    FScrollBars = style;
    if (!FWidget)
        return;
    const bool horizontal = style == ssHorizontal || style == ssBoth;
    const bool vertical = style == ssVertical || style == ssBoth;
    // Bars are forced on or off, so they don't come and go with the length of the text.
    Editor()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Editor()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

// The limit takes effect at the next text change; text already too long stays until then. Zero or
// less means no limit.
void TMemo::SetMaxLength(int maxLength) { FMaxLength = maxLength; }

void TMemo::KeyPress(QChar& key)
{
    // The inherited call comes first and may alter the key, so the test below applies to whatever
    // key it leaves.
    TWinControl::KeyPress(key);
    // Without WantReturns the memo takes no line break from Enter.
    if (!FWantReturns && key == QChar(13))
        key = QChar(0);
}

void TMemo::Change() { OnChange(this); }

void TMemo::ApplyColor() { ApplyWidgetColor({QPalette::Base}, false); }
