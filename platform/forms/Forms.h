#pragma once
// Forms: top-level windows read from a description, with the platform's
// creation, show and close events and modal showing.

#include "Controls.h"
#include "Dialogs.h"

#include <functional>

class QEventLoop;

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
    bool CloseQuery();

    // The form's 32-bit window handle, made on first request.
    HWND Handle();

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnDestroy;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TKeyPressEvent OnKeyPress;

protected:
    void BeforeDestruction() override;
    void ApplyVisibility() override;
    void ApplyWindowFlags();
    // The window asked to close (title-bar button, Alt+F4).
    void WindowCloseRequested();
    void WindowShown();
    void WindowHidden();

private:
    friend class TFormWindow;
    void CloseModal();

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
