#include "Controls.h"

#include <QHash>

TControl::TControl(TComponent* owner) : TComponent(owner) {}

TControl::~TControl()
{
    delete FWidget.data();
}

void TControl::SetWidget(QWidget* widget)
{
    FWidget = widget;
    if (!widget)
        return;
    widget->setGeometry(FLeft, FTop, FWidth, FHeight);
    widget->setEnabled(FEnabled);
    widget->setToolTip(FShowHint ? FHint : QString());
}

void TControl::SetParent(TWinControl* parent)
{
    FParent = parent;
    if (!FWidget)
        return;
    FWidget->setParent(parent ? parent->ClientWidget() : nullptr);
    FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
    ApplyVisibility();
}

void TControl::SetParentComponent(TComponent* parent)
{
    if (auto* control = qobject_cast<TWinControl*>(parent))
        SetParent(control);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (FWidget)
        FWidget->setGeometry(left, top, width, height);
}

void TControl::ApplyVisibility()
{
    // A child shows with its parent; a control without a parent stays hidden
    // until it is given one (forms override this).
    if (FWidget && FParent)
        FWidget->setVisible(FVisible);
}

void TControl::SetVisible(bool visible)
{
    FVisible = visible;
    ApplyVisibility();
}

void TControl::SetEnabled(bool enabled)
{
    FEnabled = enabled;
    if (FWidget)
        FWidget->setEnabled(enabled);
}

void TControl::SetHint(const QString& hint)
{
    FHint = hint;
    if (FWidget)
        FWidget->setToolTip(FShowHint ? FHint : QString());
}

void TControl::SetShowHint(bool show)
{
    FShowHint = show;
    if (FWidget)
        FWidget->setToolTip(FShowHint ? FHint : QString());
}

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

namespace {
struct HandleTable {
    QHash<HWND, QPointer<QWidget>> widgets;
    QHash<QWidget*, HWND> handles;
    HWND next = 0x00010000;
};
HandleTable& Handles()
{
    static HandleTable table;
    return table;
}
} // namespace

HWND HandleOfWidget(QWidget* widget)
{
    if (!widget)
        return 0;
    HandleTable& t = Handles();
    auto it = t.handles.constFind(widget);
    if (it != t.handles.constEnd() && t.widgets.value(it.value()) == widget)
        return it.value();
    const HWND handle = t.next++;
    t.widgets.insert(handle, widget);
    t.handles.insert(widget, handle);
    QObject::connect(widget, &QObject::destroyed, [handle](QObject* w) {
        Handles().widgets.remove(handle);
        Handles().handles.remove(static_cast<QWidget*>(w));
    });
    return handle;
}

QWidget* WidgetOfHandle(HWND handle) { return Handles().widgets.value(handle).data(); }
