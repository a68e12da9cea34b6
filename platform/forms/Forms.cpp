/*
 * Ties a form to its top-level Qt window and runs its life: showing, closing, modal loops, menus
 * and bounds. TFormWindow turns Qt's resize, close, show and hide events into form state and
 * calls, while the form's own setters push changes back to the window. FWidth and FHeight are the
 * whole window, menu bar included; the client height is what the bar leaves. A modal form does not
 * close directly: Close sets a result, and the loop in ShowModal then asks CloseModal whether it
 * stands.
 */
#include "Forms.h"

#include "Application.h"
#include "Descriptions.h"
#include "Menus.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

namespace {
ModalHook& Hook()
{
    static ModalHook hook;
    return hook;
}
} // namespace

ModalHook SetModalHook(ModalHook hook)
{
    ModalHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

// Keyboard and focus of every form (FormInput.cpp).
void EnsureFormInput();

// The top-level window of a form: hands close requests and shows to it, and
// holds the menu bar above the client area where the controls stand.
class TFormWindow : public QWidget {
public:
    explicit TFormWindow(TForm* form) : FForm(form), FClient(new QWidget(this)) {}

    QWidget* Client() const { return FClient; }
    QPointer<QMenuBar> Bar;

    void LayoutClient()
    {
        // Without a bar the client area starts at 0 and fills the window; a window lower than its
        // bar gets a client height of 0, never a negative one.
        const int bar = Bar ? Bar->sizeHint().height() : 0;
        if (Bar)
            Bar->setGeometry(0, 0, width(), bar);
        FClient->setGeometry(0, bar, width(), std::max(0, height() - bar));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        // Resized from outside (the user, the host): the form takes the size.
        if (FForm) {
            // The fields are written directly because SetBounds would resize the window again from
            // within its own resize event.
            FForm->FWidth = width();
            FForm->FHeight = height();
        }
        LayoutClient();
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The form decides; the window itself never just closes.
        event->ignore();
        if (FForm)
            Application()->Guard([this] { FForm->WindowCloseRequested(); });
    }
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // Spontaneous events come from the window system, such as a restore after minimising, and
        // must not run the form's show handling again.
        if (FForm && !event->spontaneous())
            Application()->Guard([this] { FForm->WindowShown(); });
    }
    void hideEvent(QHideEvent* event) override
    {
        QWidget::hideEvent(event);
        if (FForm && !event->spontaneous())
            FForm->WindowHidden();
    }

private:
    QPointer<TForm> FForm;
    QWidget* FClient;
};

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    FVisible = false;
    FWidth = 320;
    FHeight = 240;
    FParentColor = false;
    FParentShowHint = false;
    // Has to precede ApplyWindowFlags, which returns at once while there is no widget.
    SetWidget(new TFormWindow(this));
    ApplyWindowFlags();
    EnsureFormInput();
}

TFormWindow* TForm::Window() const { return static_cast<TFormWindow*>(FWidget.data()); }

QWidget* TForm::ClientWidget() const { return FWidget ? Window()->Client() : nullptr; }

int TForm::MenuHeight() const { return FWidget && Window()->Bar ? Window()->Bar->sizeHint().height() : 0; }

void TForm::LayoutClient()
{
    if (FWidget)
        Window()->LayoutClient();
    AlignControls();
}

void TForm::SetMenu(TMainMenu* menu)
{
    if (menu == FMenu)
        return;
    // Read before the bar changes, since ClientHeight subtracts the current one. A form 240 high
    // without a menu that gets a 22-pixel bar becomes 262 high, and its client area stays 240.
    const int clientHeight = ClientHeight();
    if (FMenu)
        FMenu->ReleaseMenuBar();
    if (FMenu)
        FMenu->Merge(nullptr);
    FMenu = menu;
    // While a merged bar is set, the menu's entries go there and the window shows no bar of its
    // own.
    if (FWidget)
        Window()->Bar = menu && !FMergedBar ? menu->MenuBar(FWidget) : nullptr;
    if (menu && FMergedBar)
        menu->Merge(static_cast<QMenuBar*>(FMergedBar.data()));
    // The client area keeps its height; the window grows by the bar.
    SetBounds(FLeft, FTop, FWidth, clientHeight + MenuHeight());
    LayoutClient();
}

void TForm::MergeMenu(QMenuBar* bar)
{
    if (bar == FMergedBar)
        return;
    FMergedBar = bar;
    if (FMenu) {
        FMenu->ReleaseMenuBar();
        FMenu->Merge(bar);
    }
    // A null bar ends the merge, and the window gets its own menu bar back.
    if (FWidget)
        Window()->Bar = FMenu && !bar ? FMenu->MenuBar(FWidget) : nullptr;
    // The window keeps its size, which its holder gives it.
    LayoutClient();
}

TForm::~TForm() = default;

void TForm::Construct()
{
    InitInheritedComponent(this);
    OnCreate(this);
}

void TForm::BeforeDestruction()
{
    // Ends a modal loop still running on this form; ShowModal then finds the form gone and returns
    // mrCancel.
    if (FModalLoop) {
        FModalResult = mrCancel;
        FModalLoop->quit();
    }
    OnDestroy(this);
    RemoveFixups(this);
}

void TForm::SetCaption(const QString& caption)
{
    FCaption = caption;
    if (FWidget)
        FWidget->setWindowTitle(caption);
}

int TForm::ClientWidth() const { return FWidth; }
int TForm::ClientHeight() const { return FHeight - MenuHeight(); }
void TForm::SetClientWidth(int width) { SetBounds(FLeft, FTop, width, FHeight); }
void TForm::SetClientHeight(int height) { SetBounds(FLeft, FTop, FWidth, height + MenuHeight()); }

void TForm::SetBounds(int left, int top, int width, int height)
{
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (!FWidget)
        return;
    // Inside a holder the widget sits at the origin, while FLeft and FTop keep the values asked
    // for.
    if (FWidget->isWindow())
        FWidget->move(left, top);
    else
        FWidget->move(0, 0);
    FWidget->resize(width, height);
    LayoutClient();
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    FBorderStyle = style;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(const QStringList& icons)
{
    FBorderIcons = icons;
    ApplyWindowFlags();
}

void TForm::ApplyWindowFlags()
{
    // Window flags on an embedded form would turn it into a separate window.
    if (!FWidget || !FWidget->isWindow())
        return;
    Qt::WindowFlags flags = (FBorderStyle == bsDialog) ? Qt::Dialog : Qt::Window;
    if (FBorderStyle == bsNone)
        flags |= Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (FBorderIcons.contains(QStringLiteral("biSystemMenu"))) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (FBorderStyle != bsDialog && FBorderIcons.contains(QStringLiteral("biMinimize")))
            flags |= Qt::WindowMinimizeButtonHint;
        if (FBorderStyle != bsDialog && FBorderIcons.contains(QStringLiteral("biMaximize")))
            flags |= Qt::WindowMaximizeButtonHint;
    }
    // Read beforehand because setWindowFlags hides the widget, which then has to be shown again.
    const bool shown = FWidget->isVisible();
    FWidget->setWindowFlags(flags);
    if (shown)
        FWidget->show();
}

void TForm::ApplyVisibility()
{
    if (!FWidget)
        return;
    // Centres once, at the first showing as a window, so later shows leave the position alone. The
    // four positions listed all use the primary screen's available area: 320 x 240 on 1920 x 1040
    // at the origin lands at (800, 400).
    if (FVisible && FWidget->isWindow() && !FCentred
        && (FPosition == poScreenCenter || FPosition == poDesktopCenter || FPosition == poMainFormCenter
            || FPosition == poOwnerFormCenter)) {
        FCentred = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            FLeft = area.x() + (area.width() - FWidth) / 2;
            FTop = area.y() + (area.height() - FHeight) / 2;
            FWidget->move(FLeft, FTop);
        }
    }
    FWidget->setVisible(FVisible);
}

void TForm::SetVisible(bool visible)
{
    FVisible = visible;
    ApplyVisibility();
}

// A host may show the window through its handle; Visible follows the window
// whichever way it was shown or hidden.
void TForm::WindowShown()
{
    FVisible = true;
    // Runs before the focus is set, so an OnShow handler can still choose the active control.
    DoShow();
    // The focus goes to the active control, or to the first in tab order.
    if (FActiveControl && FActiveControl->CanFocus())
        FActiveControl->SetFocus();
    else
        SelectNext(nullptr, true, true);
}

void TForm::DoShow() { OnShow(this); }

void TForm::WindowHidden() { FVisible = false; }

bool TForm::CloseQuery()
{
    bool canClose = true;
    OnCloseQuery(this, canClose);
    return canClose;
}

void TForm::Close()
{
    // Only records the wish to close. The query and OnClose run later from ShowModal, so they are
    // not asked twice.
    if (FModalLoop) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery())
        return;
    // Hiding is the default; an OnClose handler may replace it through the reference.
    TCloseAction action = TCloseAction::caHide;
    OnClose(this, action);
    switch (action) {
    case TCloseAction::caNone: break;
    case TCloseAction::caHide: Hide(); break;
    case TCloseAction::caMinimize:
        if (FWidget)
            FWidget->showMinimized();
        break;
    case TCloseAction::caFree: Release(); break;
    }
}

void TForm::CloseModal()
{
    TCloseAction action = TCloseAction::caNone;
    if (CloseQuery()) {
        action = TCloseAction::caHide;
        OnClose(this, action);
    }
    // A refused query or caNone puts the result back to mrNone, which keeps the modal loop going.
    // With caHide the result stays, and ShowModal does the hiding.
    if (action == TCloseAction::caNone)
        FModalResult = mrNone;
    else if (action == TCloseAction::caFree)
        Release();
}

void TForm::WindowCloseRequested() { Close(); }

void TForm::Release()
{
    // Deletion waits for a later turn of the event loop, so handlers now running on the form can
    // finish. The guarded pointer covers a form deleted in the meantime, also by an earlier
    // Release.
    QPointer<TForm> self(this);
    QTimer::singleShot(0, [self] {
        if (self)
            self->Free();
    });
}

void TForm::SetModalResult(int result)
{
    FModalResult = result;
    // The loop may be asleep waiting for events, and has to wake to notice the result.
    if (FModalLoop && result != mrNone)
        FModalLoop->wakeUp();
}

int TForm::ShowModal()
{
    if (FModalLoop)
        throw EInvalidCast(QStringLiteral("Cannot make a visible window modal"));
    QPointer<TForm> self(this);
    FModalResult = mrNone;
    QEventLoop loop;
    // Points at a local variable, so leave must clear it on every way out while the form still
    // exists.
    FModalLoop = &loop;
    // Set before Show, because a change of modality has no effect on a window already visible.
    if (FWidget)
        FWidget->setWindowModality(Qt::ApplicationModal);
    auto leave = [&] {
        if (!self)
            return;
        FModalLoop = nullptr;
        // Hidden first: a window that stops being modal while it shows stays
        // in Qt's list of modal windows, and that list outlives it.
        Hide();
        if (FWidget)
            FWidget->setWindowModality(Qt::NonModal);
    };
    try {
        Show();
        // Runs with the form shown but before any waiting; a result set here is handled without an
        // event having to arrive.
        if (Hook())
            Hook()(this);
        while (self) {
            if (FModalResult != mrNone) {
                CloseModal();
                // Handlers called by CloseModal may have deleted the form or refused the close, so
                // both are checked again before leaving.
                if (!self || FModalResult != mrNone)
                    break;
            }
            loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::EventLoopExec);
        }
    } catch (...) {
        leave();
        throw;
    }
    // The form was deleted during the loop, so no member may be touched from here on.
    if (!self)
        return mrCancel;
    const int result = FModalResult;
    leave();
    return result;
}

HWND TForm::Handle() { return HandleOfWidget(FWidget); }
