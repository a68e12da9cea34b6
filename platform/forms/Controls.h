#pragma once
// Controls over Qt widgets. A control owns its widget (held in a QPointer) and
// is never a widget itself: the owner tree (who frees whom) and the parent
// tree (who shows whom) stay apart.

#include "Classes.h"

#include <QPointer>
#include <QWidget>

class TWinControl;

class TControl : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TWinControl* Parent READ Parent WRITE SetParent)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)

public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    QWidget* Widget() const { return FWidget; }

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    void SetParentComponent(TComponent* parent) override;

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    virtual void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool enabled);
    QString Hint() const { return FHint; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show);

protected:
    // Takes ownership of the widget that stands for this control.
    void SetWidget(QWidget* widget);
    virtual void ApplyVisibility();

    QPointer<QWidget> FWidget;
    QPointer<TWinControl> FParent;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    bool FVisible = true;
    bool FEnabled = true;
    QString FHint;
    bool FShowHint = false;
};

class TWinControl : public TControl {
    Q_OBJECT
public:
    explicit TWinControl(TComponent* owner);
    // The widget that child controls are placed in.
    virtual QWidget* ClientWidget() const { return FWidget; }
};

// 32-bit window handles, as the host receives them: made on first request and
// turned back into the window by the host.
using HWND = quint32;
HWND HandleOfWidget(QWidget* widget);
QWidget* WidgetOfHandle(HWND handle);
