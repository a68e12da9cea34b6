#pragma once
// Controls over Qt widgets. A control owns its widget (held in a QPointer) and
// is never a widget itself: the owner tree (who frees whom) and the parent
// tree (who shows whom) stay apart.

#include "Classes.h"
#include "Graphics.h"
#include "Menus.h"

#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <cstdint>

class TWinControl;
class TForm;
class TPopupMenu;

// Messages that code sends to controls with Perform.
enum : unsigned {
    WM_NEXTDLGCTL = 0x0028,
    CM_DIALOGKEY = 0xB005,
    CM_ENTER = 0xB01A,
    CM_EXIT = 0xB01B,
};

// Virtual keys that reach controls as dialog keys.
enum : int { VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27 };

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum : int { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using TShiftState = int;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
Q_DECLARE_METATYPE(TMouseEvent)

class TControl : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TWinControl* Parent READ Parent WRITE SetParent)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(TFont* Font READ Font)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(TPopupMenu* PopupMenu READ PopupMenu WRITE SetPopupMenu)

public:
    enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
    Q_ENUM(TAlign)
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)

    explicit TControl(TComponent* owner);
    ~TControl() override;

    QWidget* Widget() const { return FWidget; }
    // The control that stands for a widget: the widget's own control, or
    // that of the nearest enclosing widget that has one.
    static TControl* FindControl(QWidget* widget);

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    void SetParentComponent(TComponent* parent) override;
    // The form the control stands on (GetParentForm); nullptr when none.
    TForm* ParentForm() const;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool enabled);
    QString Hint() const { return FHint; }
    void SetHint(const QString& hint);
    bool ShowHint() const;
    void SetShowHint(bool show);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool parentShowHint);

    // The colour; with ParentColor, the parent's. Setting it clears ParentColor.
    TColor Color() const;
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool parentColor);
    // The font; changing it clears ParentFont.
    TFont* Font() const { return FFont; }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool parentFont);

    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* menu);

    // Sends a message to the control, synchronously. CM_EXIT runs DoExit,
    // CM_ENTER runs DoEnter; unknown messages give 0.
    virtual intptr_t Perform(unsigned msg, intptr_t wParam, intptr_t lParam);

    // The caption text of controls that show one (published where they do).
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);

protected:
    // Takes ownership of the widget that stands for this control.
    void SetWidget(QWidget* widget);
    virtual void ApplyVisibility();
    virtual void ApplyCaption() {}
    // Paints the widget in the control's colour; the default fills the
    // background (palette Window). Edit-like controls paint their Base.
    virtual void ApplyColor();
    void ApplyFont();
    // The font on screen changed (controls that size themselves to it).
    virtual void FontChanged() {}
    // While the description of the control's owner is read.
    bool IsLoading() const { return Loading() || (Owner() && Owner()->Loading()); }
    void ApplyHint();
    void ApplyWidgetColor(const QList<QPalette::ColorRole>& roles, bool fill);
    void RequestParentAlign();

    QPointer<QWidget> FWidget;
    QPointer<TWinControl> FParent;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    QString FHint;
    bool FShowHint = false;
    bool FParentShowHint = true;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    TFont* FFont = nullptr;
    bool FParentFont = true;
    bool FApplyingFont = false;
    QString FCaption;
    QPointer<TPopupMenu> FPopupMenu;

private:
    friend class TWinControl;
};

// A control that never takes the focus (labels, speed buttons, images).
class TGraphicControl : public TControl {
    Q_OBJECT
public:
    explicit TGraphicControl(TComponent* owner);
};

// A control that can hold the focus and other controls.
class TWinControl : public TControl {
    Q_OBJECT
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(TNotifyEvent OnEnter MEMBER OnEnter)
    Q_PROPERTY(TNotifyEvent OnExit MEMBER OnExit)

public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    // The widget that child controls are placed in.
    virtual QWidget* ClientWidget() const { return FWidget; }

    int ControlCount() const { return int(FControls.size()); }
    TControl* Controls(int index) const { return FControls.at(index); }

    int TabOrder() const { return FTabOrder; }
    // While a description loads the value is kept as given; afterwards the
    // control moves to that place among its siblings, which are renumbered.
    void SetTabOrder(int order);
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool tabStop) { FTabStop = tabStop; }
    // The child win controls in tab order.
    QList<TWinControl*> TabList() const;
    // This control's descendants in tab order, each followed by its own.
    void GetTabOrderList(QList<TWinControl*>& list) const;

    // Visible and enabled, up through every parent.
    bool CanFocus() const;
    bool Focused() const;
    // Raises Exception when the control cannot take the focus, as the
    // platform did.
    virtual void SetFocus();
    // The widget that takes the focus for this control.
    virtual QWidget* FocusWidget() const { return FWidget; }

    // Lays out the aligned children in the client area (a derived control
    // may size some of them first).
    virtual void AlignControls();
    // The area aligned children share, in client-widget coordinates.
    virtual QRect ClientRect() const;
    void SetBounds(int left, int top, int width, int height) override;

    intptr_t Perform(unsigned msg, intptr_t wParam, intptr_t lParam) override;

    // What the control does when it takes and loses the focus: a data-aware
    // control writes its pending value in DoExit before calling this one.
    virtual void DoEnter();
    virtual void DoExit();

    // A character typed into the control, after the form's key preview;
    // setting it to 0 swallows it. The default runs OnKeyPress.
    virtual void KeyPress(QChar& key);
    // Keys the control handles itself instead of the form's navigation.
    virtual bool WantsTab() const { return false; }
    virtual bool WantsReturn() const { return false; }

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyPressEvent OnKeyPress;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Loaded() override;
    void WatchClientWidget();
    // A child was added, removed, moved, resized, shown or hidden.
    virtual void ChildChanged() {}

    int FTabOrder = -1;
    bool FTabStop = false;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void ChildrenHintChanged();

    QList<QPointer<TControl>> FControls;
    QPointer<QWidget> FWatchedClient;
    bool FAligning = false;
};

// 32-bit window handles, as the host receives them: made on first request and
// turned back into the window by the host.
using HWND = quint32;
HWND HandleOfWidget(QWidget* widget);
QWidget* WidgetOfHandle(HWND handle);

// Hint text before the "|" separator, as tooltips show it.
QString GetShortHint(const QString& hint);
// Caption text without its accelerator marks ("&Aceptar" shows "Aceptar",
// "&&" shows "&").
QString StripHotkey(const QString& caption);
