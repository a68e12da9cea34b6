#pragma once
// Forms: top-level windows read from a description, with the platform's
// creation, show and close events and modal showing.

#include "Controls.h"
#include "Dialogs.h"

#include <functional>

class QEventLoop;
class QKeyEvent;
class QMenuBar;
class TFormWindow;

class TForm : public TWinControl, public TConstructible {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QStringList BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(bool KeyPreview MEMBER FKeyPreview)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(bool OldCreateOrder MEMBER FOldCreateOrder)
    Q_PROPERTY(TNotifyEvent OnCreate MEMBER OnCreate)
    Q_PROPERTY(TNotifyEvent OnShow MEMBER OnShow)
    Q_PROPERTY(TNotifyEvent OnDestroy MEMBER OnDestroy)
    Q_PROPERTY(TCloseEvent OnClose MEMBER OnClose)
    Q_PROPERTY(TCloseQueryEvent OnCloseQuery MEMBER OnCloseQuery)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)
    Q_PROPERTY(TWinControl* ActiveControl READ ActiveControl WRITE SetActiveControl)
    Q_PROPERTY(TMainMenu* Menu READ Menu WRITE SetMenu)

public:
    enum TPosition { poDesigned, poDefault, poScreenCenter, poMainFormCenter, poOwnerFormCenter, poDesktopCenter };
    Q_ENUM(TPosition)
    enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
    Q_ENUM(TFormBorderStyle)

    explicit TForm(TComponent* owner);
    ~TForm() override;

    // Reads the description, then runs the creation event.
    void Construct() override;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    QStringList BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(const QStringList& icons);
    bool KeyPreview() const { return FKeyPreview; }

    void SetVisible(bool visible) override;
    void SetBounds(int left, int top, int width, int height) override;
    // Runs the close query and the close event; the close action decides.
    void Close();
    // Frees the form once the current event has been handled.
    void Release();
    int ShowModal();
    bool Modal() const { return FModalLoop != nullptr; }
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int result);
    // Whether the form may close: OnCloseQuery decides (derived forms may
    // add their own condition).
    virtual bool CloseQuery();

    // The form's 32-bit window handle, made on first request.
    HWND Handle();

    QWidget* ClientWidget() const override;

    // The control that has the focus, or that will have it when the form shows.
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    // Moves the focus to the next (or previous) control in tab order after
    // current, wrapping around; with checkTabStop, controls without a tab
    // stop are passed over.
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);
    // WM_NEXTDLGCTL with lParam 0: wParam 0 moves to the next control, any
    // other value to the previous one.
    intptr_t Perform(unsigned msg, intptr_t wParam, intptr_t lParam) override;
    // Offers a dialog key (VK_RETURN, VK_ESCAPE) to the form's controls;
    // true when one took it (a default or cancel button).
    bool DialogKey(int key);

    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* menu);
    // A window that holds the form shows the form's menu in its own bar,
    // before its own entries; the form then shows no bar and its client area
    // takes the whole window. nullptr gives the form its bar back.
    void MergeMenu(QMenuBar* bar);

    // The focus reached control (or left the form's controls for nothing):
    // the controls left get their exit, those entered their enter. An exit
    // that raises keeps the focus where it was and shows the error.
    void FocusMoved(TWinControl* control);
    // A control of the form is being destroyed.
    void ControlRemoved(TWinControl* control);

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnDestroy;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    // The form has become visible: runs OnShow.
    virtual void DoShow();
    void BeforeDestruction() override;
    void ApplyVisibility() override;
    void ApplyWindowFlags();
    // The window asked to close (title-bar button, Alt+F4).
    void WindowCloseRequested();
    void WindowShown();
    void WindowHidden();

private:
    friend class TFormWindow;
    friend class TFormInput;
    void CloseModal();
    // A key typed in the form; true when the form consumed it.
    bool HandleKey(QWidget* receiver, QKeyEvent* event);
    TFormWindow* Window() const;
    void LayoutClient();
    int MenuHeight() const;

    QPointer<TWinControl> FActiveControl;
    // The control that last had its enter run; exits go to it.
    QPointer<TWinControl> FFocusedControl;
    QPointer<TMainMenu> FMenu;
    QPointer<QWidget> FMergedBar; // a QMenuBar
    bool FMovingFocus = false;

    QString FCaption;
    TPosition FPosition = poDesigned;
    TFormBorderStyle FBorderStyle = bsSizeable;
    QStringList FBorderIcons = {QStringLiteral("biSystemMenu"), QStringLiteral("biMinimize"), QStringLiteral("biMaximize")};
    bool FKeyPreview = false;
    bool FOldCreateOrder = false;
    bool FCentred = false;
    int FModalResult = mrNone;
    QEventLoop* FModalLoop = nullptr;
};

// Called once a modal window is up; tests drive the window from here.
using ModalHook = std::function<void(TForm*)>;
// Installs a hook and returns the one it replaces.
ModalHook SetModalHook(ModalHook hook);
