/*
 * Wraps Qt push and tool buttons so that a Qt click ends in the virtual Click, run under
 * Application()->Guard with a QPointer that notices a destroyed button. TButton can also be
 * clicked through Perform, by Enter or Esc. TBitBtn fills TButton's fields from a kind and can
 * replace the click with closing the form. TSpeedButton takes no focus and picks its style from
 * caption and glyph together.
 */
#include "Buttons.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "Forms.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

Z_REGISTER_CLASS(TButton);
Z_REGISTER_CLASS(TBitBtn);
Z_REGISTER_CLASS(TSpeedButton);

// ---------------------------------------------------------------- TButton

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    FWidth = 75;
    FHeight = 25;
    FTabStop = true;
    auto* button = new QPushButton();
    // Qt would otherwise let a push button in a dialog act as default when focused; here FDefault
    // and Perform decide that.
    button->setAutoDefault(false);
    SetWidget(button);
    connect(button, &QPushButton::clicked, this, [this] {
        QPointer<TButton> self(this);
        Application()->Guard([self] {
            if (self)
                self->Click();
        });
    });
}

// The cast is unchecked and holds because the constructor gives SetWidget a QPushButton.
QPushButton* TButton::PushButton() const { return static_cast<QPushButton*>(FWidget.data()); }

void TButton::ApplyCaption()
{
    if (FWidget)
        PushButton()->setText(FCaption);
}

void TButton::SetDefault(bool isDefault)
{
    FDefault = isDefault;
    if (FWidget)
        PushButton()->setDefault(isDefault);
}

void TButton::Click()
{
    // As on the platform, the form takes the button's modal result first
    // (mrNone too), then the handler runs.
    if (TForm* form = ParentForm())
        form->SetModalResult(FModalResult);
    OnClick(this);
}

intptr_t TButton::Perform(unsigned msg, intptr_t wParam, intptr_t lParam)
{
    if (msg != CM_DIALOGKEY)
        return TWinControl::Perform(msg, wParam, lParam);
    // A hidden or disabled button, or one inside such a parent, leaves the key to others.
    if (!CanFocus())
        return 0;
    bool mine = false;
    if (wParam == VK_RETURN) {
        // A focused button takes Enter itself; otherwise the default one does.
        TForm* form = ParentForm();
        TWinControl* active = form ? form->ActiveControl() : nullptr;
        auto* focusedButton = qobject_cast<TButton*>(active);
        // With OK as default and the focus on Cancel, Cancel claims Enter and OK declines it. With
        // the focus in an edit field focusedButton is null, so OK claims it.
        mine = focusedButton && focusedButton->Focused() ? focusedButton == this : FDefault;
    } else if (wParam == VK_ESCAPE) {
        mine = FCancel;
    }
    if (!mine)
        return 0;
    Click();
    // Nonzero tells the sender that the key was used; after Click the button's fields are no
    // longer read.
    return 1;
}

// ---------------------------------------------------------------- TBitBtn

namespace {
struct KindInfo {
    const char* caption;
    int modalResult;
};
// Indexed by TBitBtnKind, so the rows follow the enum's order. The bkCustom row is a placeholder:
// SetKind returns before reading it.
const KindInfo kKinds[] = {
    {"", mrNone},          {"Aceptar", mrOk},      {"Cancelar", mrCancel}, {"Ay&uda", mrNone},
    {"&Sí", mrYes},        {"&No", mrNo},          {"&Cerrar", mrNone},    {"Abortar", mrAbort},
    {"&Reintentar", mrRetry}, {"&Ignorar", mrIgnore}, {"&Todos", mrAll},
};
} // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner), FGlyph(new TPicture(this)) {}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    if (kind == FKind)
        return;
    FKind = kind;
    // Going back to custom keeps the caption, modal result, default and cancel of the previous
    // kind.
    if (kind == bkCustom)
        return;
    SetDefault(kind == bkOK || kind == bkYes);
    // A No button counts as cancel too, so Esc on it gives the form mrNo.
    SetCancel(kind == bkCancel || kind == bkNo);
    FModalResult = kKinds[kind].modalResult;
    if (!IsLoading() || FCaption.isEmpty())
        SetCaption(QString::fromUtf8(kKinds[kind].caption));
}

void TBitBtn::Click()
{
    // A close button with a form closes it instead of running its handler.
    if (FKind == bkClose) {
        // On this path the form gets no modal result from the button. Without a form it falls
        // through to an ordinary click.
        if (TForm* form = ParentForm()) {
            form->Close();
            return;
        }
    }
    TButton::Click();
}

// ---------------------------------------------------------------- TSpeedButton

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner), FGlyph(new TPicture(this))
{
    FWidth = 23;
    FHeight = 22;
    auto* button = new QToolButton();
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SetWidget(button);
    // The picture can change at any time after construction, so the icon follows its signal.
    connect(FGlyph, &TPicture::Changed, this, [this] { ApplyGlyph(); });
    connect(button, &QToolButton::clicked, this, [this] {
        QPointer<TSpeedButton> self(this);
        Application()->Guard([self] {
            if (self)
                self->Click();
        });
    });
}

QToolButton* TSpeedButton::ToolButton() const { return static_cast<QToolButton*>(FWidget.data()); }

void TSpeedButton::ApplyCaption()
{
    if (FWidget)
        ToolButton()->setText(FCaption);
    // Whether the caption is empty decides the button style, so a new caption needs the glyph step
    // again.
    ApplyGlyph();
}

void TSpeedButton::ApplyGlyph()
{
    if (!FWidget)
        return;
    QToolButton* button = ToolButton();
    const QImage& image = FGlyph->Image();
    button->setIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    // Uses the image's own size, so that a glyph larger than the style's icon size is not shrunk.
    if (!image.isNull())
        button->setIconSize(image.size());
    if (image.isNull())
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    else
        button->setToolButtonStyle(FCaption.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

void TSpeedButton::SetFlat(bool flat)
{
    FFlat = flat;
    if (FWidget)
        ToolButton()->setAutoRaise(flat);
}

void TSpeedButton::Click() { OnClick(this); }
