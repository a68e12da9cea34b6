/*
 * Builds a tree of controls over Qt widgets: bounds, alignment, inherited font, colour and hints,
 * focus, tab order and numeric window handles. The control's fields hold the state and are pushed
 * to the widget when there is one, so most setters also work before SetWidget. Changes of size or
 * visibility go up through RequestParentAlign, and the parent lays out its children again; font
 * and hint changes go down to the children that follow their parent. A map from widgets to
 * controls leads back from any Qt widget to the control around it.
 */
#include "Controls.h"

#include "Forms.h"
#include "Menus.h"

#include <QApplication>
#include <QEvent>
#include <QHash>

#include <algorithm>

namespace {
// A local static exists from its first use, whatever the order of static initialization. The
// QPointer values turn null when a control is destroyed.
QHash<const QWidget*, QPointer<TControl>>& WidgetControls()
{
    static QHash<const QWidget*, QPointer<TControl>> controls;
    return controls;
}

// The constant exists to run the registration during static initialization; the names follow the
// order of the template types.
const bool gMouseEventRegistered = [] {
    RegisterEventType<TObject*, TMouseButton, TShiftState, int, int>(
        {"TObject*", "TMouseButton", "TShiftState", "int", "int"});
    return true;
}();
} // namespace

// "Save|Writes the file" gives "Save"; a hint without a bar is returned whole.
QString GetShortHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

// Drops the hotkey marks: "Ay&uda" gives "Ayuda", "A && B" gives "A & B", and a single & at the
// end disappears.
QString StripHotkey(const QString& caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                text += QLatin1Char('&');
            // Steps onto the character after the mark. If it is the second & of a pair, it has
            // been added above and is not added again.
            ++i;
            if (i < caption.size() && caption.at(i) != QLatin1Char('&'))
                text += caption.at(i);
            continue;
        }
        text += caption.at(i);
    }
    return text;
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent* owner) : TComponent(owner), FFont(new TFont(this))
{
    connect(FFont, &TFont::Changed, this, [this] {
        // A font copied from the parent also raises Changed. Without the flag that copy would
        // count as the control's own font and end the inheritance.
        if (FApplyingFont)
            return;
        FParentFont = false;
        ApplyFont();
    });
}

TControl::~TControl()
{
    // Leaves the parent's list first, so the parent no longer lays out this control while its
    // widget goes.
    if (FParent)
        FParent->RemoveControl(this);
    if (FWidget) {
        WidgetControls().remove(FWidget.data());
        delete FWidget.data();
    }
}

// Climbs until a registered widget is found, so a radio button inside a group box leads to the
// group's control. Gives null when no ancestor belongs to a control.
TControl* TControl::FindControl(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        auto it = WidgetControls().constFind(w);
        if (it != WidgetControls().constEnd() && it.value())
            return it.value();
    }
    return nullptr;
}

void TControl::SetWidget(QWidget* widget)
{
    // The previous widget loses its map entry but is not deleted here.
    if (FWidget)
        WidgetControls().remove(FWidget.data());
    FWidget = widget;
    if (!widget)
        return;
    WidgetControls().insert(widget, this);
    // Captures the widget pointer and not the control, so it can still run after the control is
    // gone. Removing the entry keeps a later widget at the same address from finding the wrong
    // control.
    connect(widget, &QObject::destroyed, [widget] { WidgetControls().remove(widget); });
    widget->setGeometry(FLeft, FTop, FWidth, FHeight);
    widget->setEnabled(FEnabled);
    ApplyHint();
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent)
        return;
    TWinControl* old = FParent;
    // Both lists are updated before the widget moves, so a control is never in two parents' lists.
    if (old)
        old->RemoveControl(this);
    FParent = parent;
    if (parent)
        parent->InsertControl(this);
    if (FWidget) {
        FWidget->setParent(parent ? parent->ClientWidget() : nullptr);
        FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
        // QWidget::setParent hides the widget, so it has to be shown again; with no parent it
        // stays hidden.
        ApplyVisibility();
    }
    if (FParentFont && parent) {
        // Keeps the Changed handler from clearing FParentFont during the copy.
        FApplyingFont = true;
        FFont->Assign(parent->Font());
        FApplyingFont = false;
    }
    ApplyHint();
    // The old parent closes the gap that the control left.
    if (old)
        old->AlignControls();
    RequestParentAlign();
}

void TControl::SetParentComponent(TComponent* parent)
{
    if (auto* control = qobject_cast<TWinControl*>(parent))
        SetParent(control);
}

// Climbs to the topmost control, which may be this one. The result is null when that is not a
// form.
TForm* TControl::ParentForm() const
{
    const TControl* c = this;
    while (c->FParent)
        c = c->FParent;
    return qobject_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    const bool changed = left != FLeft || top != FTop || width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (FWidget)
        FWidget->setGeometry(left, top, width, height);
    // Unchanged bounds ask for no new layout, which saves work when a layout gives a child the
    // place it already has.
    if (changed)
        RequestParentAlign();
}

void TControl::SetAlign(TAlign align)
{
    if (align == FAlign)
        return;
    FAlign = align;
    RequestParentAlign();
}

void TControl::RequestParentAlign()
{
    if (!FParent)
        return;
    // An unaligned control moves nothing else, but the parent still hears of the change through
    // ChildChanged.
    if (FAlign != alNone)
        FParent->AlignControls();
    FParent->ChildChanged();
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
    RequestParentAlign();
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
    ApplyHint();
}

bool TControl::ShowHint() const
{
    // The question climbs until a control with its own setting or without a parent answers from
    // FShowHint.
    if (FParentShowHint && FParent)
        return FParent->ShowHint();
    return FShowHint;
}

void TControl::SetShowHint(bool show)
{
    FShowHint = show;
    FParentShowHint = false;
    ApplyHint();
}

void TControl::SetParentShowHint(bool parentShowHint)
{
    // Takes over the inherited value before the link is cut, so the visible behaviour stays the
    // same at the switch.
    if (!parentShowHint && FParentShowHint)
        FShowHint = ShowHint();
    FParentShowHint = parentShowHint;
    ApplyHint();
}

void TControl::ApplyHint()
{
    if (FWidget)
        FWidget->setToolTip(ShowHint() ? GetShortHint(FHint) : QString());
    // Children that inherit run ApplyHint in turn, so a change travels down the tree until a
    // control with its own setting.
    if (auto* self = qobject_cast<TWinControl*>(this))
        self->ChildrenHintChanged();
}

TColor TControl::Color() const
{
    if (FParentColor && FParent)
        return FParent->Color();
    return FColor;
}

void TControl::SetColor(TColor color)
{
    FColor = color;
    FParentColor = false;
    ApplyColor();
}

void TControl::SetParentColor(bool parentColor)
{
    if (parentColor == FParentColor)
        return;
    // Has to come before the flag changes: Color() still climbs to the parent here, and later it
    // would return the old FColor.
    if (!parentColor)
        FColor = Color();
    FParentColor = parentColor;
    ApplyColor();
}

void TControl::ApplyColor() { ApplyWidgetColor({QPalette::Window}, true); }

void TControl::ApplyWidgetColor(const QList<QPalette::ColorRole>& roles, bool fill)
{
    if (!FWidget)
        return;
    // The palette holds only what this control sets itself; everything else
    // comes from the parent widget, as colours and fonts did on the platform.
    QPalette palette;
    if (!FParentColor) {
        const QColor color = ColorToQColor(FColor);
        if (color.isValid())
            for (QPalette::ColorRole role : roles)
                palette.setColor(role, color);
    }
    // clWindowText counts as no colour of its own, so the text colour is left to the parent
    // widget.
    if (!FParentFont && FFont->Color() != clWindowText) {
        const QColor text = ColorToQColor(FFont->Color());
        if (text.isValid())
            for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                palette.setColor(role, text);
    }
    FWidget->setPalette(palette);
    // Fills only for an own colour and the Window role. Callers that pass no roles, such as the
    // buttons, get a text colour at most.
    FWidget->setAutoFillBackground(fill && !FParentColor && roles.contains(QPalette::Window));
}

void TControl::SetParentFont(bool parentFont)
{
    if (parentFont == FParentFont)
        return;
    FParentFont = parentFont;
    // When inheritance is switched off FFont keeps the values copied earlier, so the control
    // starts from its parent's look.
    if (parentFont && FParent) {
        FApplyingFont = true;
        FFont->Assign(FParent->Font());
        FApplyingFont = false;
    }
    ApplyFont();
}

void TControl::ApplyFont()
{
    // A default QFont sets no attributes, so Qt takes them from the parent widget.
    if (FWidget)
        FWidget->setFont(FParentFont ? QFont() : FFont->ToQFont());
    // The text colour belongs to the font, so the palette is rebuilt as well.
    ApplyColor();
    FontChanged();
    // Children that take their parent's font follow it.
    if (auto* self = qobject_cast<TWinControl*>(this))
        for (const QPointer<TControl>& child : self->FControls)
            if (child && child->FParentFont) {
                // The flag holds back the child's own handler; the explicit ApplyFont then carries
                // the font on to its children.
                child->FApplyingFont = true;
                child->FFont->Assign(FFont);
                child->FApplyingFont = false;
                child->ApplyFont();
            }
}

void TControl::SetPopupMenu(TPopupMenu* menu)
{
    FPopupMenu = menu;
    if (!FWidget)
        return;
    FWidget->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    // Removes the connection of an earlier call; otherwise setting a menu twice would open it
    // twice on one click.
    disconnect(FWidget, &QWidget::customContextMenuRequested, this, nullptr);
    if (menu)
        connect(FWidget, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
            if (FPopupMenu && FWidget) {
                const QPoint global = FWidget->mapToGlobal(pos);
                FPopupMenu->SetPopupComponent(this);
                FPopupMenu->Popup(global.x(), global.y());
            }
        });
}

void TControl::SetCaption(const QString& caption)
{
    FCaption = caption;
    ApplyCaption();
}

intptr_t TControl::Perform(unsigned, intptr_t, intptr_t) { return 0; }

// ---------------------------------------------------------------- TGraphicControl

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    // A control going away is no longer the one with the focus: no exit
    // runs on it later.
    if (TForm* form = ParentForm(); form && form != this)
        form->ControlRemoved(this);
    // Children outlive their parent only when another owner holds them; they
    // are left without a parent (their widgets went with ours).
    for (const QPointer<TControl>& child : FControls)
        if (child)
            child->FParent = nullptr;
}

void TWinControl::InsertControl(TControl* control)
{
    FControls.append(control);
    // A negative order means none was given. The control is already in the list, so the third
    // windowed child gets 2.
    if (auto* win = qobject_cast<TWinControl*>(control); win && win->FTabOrder < 0)
        win->FTabOrder = int(TabList().size()) - 1;
}

void TWinControl::RemoveControl(TControl* control)
{
    FControls.removeAll(control);
    // Also clears entries whose control was destroyed, which the QPointers have turned to null.
    FControls.removeAll(nullptr);
    // A parent being destroyed should not react to children that leave.
    if (!Destroying())
        ChildChanged();
}

void TWinControl::ChildrenHintChanged()
{
    for (const QPointer<TControl>& child : FControls)
        if (child && child->FParentShowHint)
            child->ApplyHint();
}

QList<TWinControl*> TWinControl::TabList() const
{
    QList<TWinControl*> list;
    for (const QPointer<TControl>& child : FControls)
        if (auto* win = qobject_cast<TWinControl*>(child.data()))
            list << win;
    // Equal orders keep the order of insertion.
    std::stable_sort(list.begin(), list.end(), [](TWinControl* a, TWinControl* b) { return a->FTabOrder < b->FTabOrder; });
    return list;
}

// Goes depth first: a control is followed by all its descendants before its next sibling.
void TWinControl::GetTabOrderList(QList<TWinControl*>& list) const
{
    for (TWinControl* child : TabList()) {
        list << child;
        child->GetTabOrderList(list);
    }
}

void TWinControl::SetTabOrder(int order)
{
    // While loading, siblings may still be missing, so the number is stored as given and not
    // fitted among them.
    if (IsLoading() || !FParent) {
        FTabOrder = order;
        return;
    }
    QList<TWinControl*> list = FParent->TabList();
    list.removeAll(this);
    // With A, B, C at 0, 1, 2, moving C to 0 gives C, A, B, renumbered without gaps. A number that
    // is too large puts the control last.
    list.insert(std::clamp<qsizetype>(order, 0, list.size()), this);
    for (int i = 0; i < list.size(); ++i)
        list[i]->FTabOrder = i;
}

bool TWinControl::CanFocus() const
{
    if (!FWidget)
        return false;
    // Up to the form, not including it; off a form nothing takes the focus.
    for (const TControl* c = this; c; c = c->FParent) {
        // The form's own visibility is not tested, so a control can be chosen before its form
        // shows; SetFocus depends on this.
        if (qobject_cast<const TForm*>(c))
            return true;
        if (!c->FVisible || !c->FEnabled)
            return false;
    }
    return false;
}

bool TWinControl::Focused() const
{
    if (!FWidget)
        return false;
    // The window remembers its focus widget while inactive, so this can be true then too. The
    // search through FindControl also accepts inner widgets, but a nested control counts for
    // itself and not for its parent.
    QWidget* focus = FWidget->window()->focusWidget();
    return focus && FindControl(focus) == this;
}

void TWinControl::SetFocus()
{
    if (!CanFocus())
        throw Exception(QStringLiteral("No se puede enfocar una ventana desactivada o invisible"));
    QWidget* target = FocusWidget();
    if (!target)
        return;
    TForm* form = ParentForm();
    // On a form that does not show yet, the control becomes the one that
    // gets the focus when it shows.
    if (form && form->Widget() && !form->Widget()->isVisible()) {
        // Qt remembers the focus widget of a hidden window and gives it the focus when the window
        // shows.
        target->setFocus(Qt::OtherFocusReason);
        form->SetActiveControl(this);
        return;
    }
    target->setFocus(Qt::OtherFocusReason);
    // An inactive window reports no focus change; the form is told here.
    if (form && !target->window()->isActiveWindow())
        form->FocusMoved(this);
}

void TWinControl::SetBounds(int left, int top, int width, int height)
{
    const bool resized = width != FWidth || height != FHeight;
    TControl::SetBounds(left, top, width, height);
    // Children are placed relative to this control, so a mere move leaves them as they are.
    if (resized)
        AlignControls();
}

QRect TWinControl::ClientRect() const
{
    QWidget* client = ClientWidget();
    // When the client is the control's own widget, the fields give the size; a separate client
    // widget has a size of its own.
    if (!client || client == FWidget)
        return QRect(0, 0, FWidth, FHeight);
    return client->rect();
}

// The client widget may be another one than last time, so the filter moves with it. Qt can resize
// a separate client without SetBounds being called, and the filter catches that.
void TWinControl::WatchClientWidget()
{
    QWidget* client = ClientWidget();
    if (client == FWatchedClient)
        return;
    if (FWatchedClient)
        FWatchedClient->removeEventFilter(this);
    FWatchedClient = client;
    if (client)
        client->installEventFilter(this);
}

bool TWinControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FWatchedClient && event->type() == QEvent::Resize)
        AlignControls();
    return TControl::eventFilter(watched, event);
}

void TWinControl::AlignControls()
{
    WatchClientWidget();
    QWidget* client = ClientWidget();
    // Placing a child asks its parent to align again; this test ends that recursion.
    if (FAligning || !client)
        return;
    // Indexed by the TAlign value, so an added alignment value needs a larger array.
    QList<TControl*> aligned[6];
    // Hidden children are left out, so the others take over their space.
    for (const QPointer<TControl>& child : FControls)
        if (child && child->FVisible && child->FAlign != alNone)
            aligned[child->FAlign] << child;
    if (aligned[alTop].isEmpty() && aligned[alBottom].isEmpty() && aligned[alLeft].isEmpty()
        && aligned[alRight].isEmpty() && aligned[alClient].isEmpty())
        return;
    FAligning = true;
    // Controls of one kind stack in the order of their position, the one
    // nearest the edge first.
    std::stable_sort(aligned[alTop].begin(), aligned[alTop].end(), [](TControl* a, TControl* b) { return a->FTop < b->FTop; });
    std::stable_sort(aligned[alBottom].begin(), aligned[alBottom].end(),
                     [](TControl* a, TControl* b) { return a->FTop + a->FHeight > b->FTop + b->FHeight; });
    std::stable_sort(aligned[alLeft].begin(), aligned[alLeft].end(), [](TControl* a, TControl* b) { return a->FLeft < b->FLeft; });
    std::stable_sort(aligned[alRight].begin(), aligned[alRight].end(),
                     [](TControl* a, TControl* b) { return a->FLeft + a->FWidth > b->FLeft + b->FWidth; });
    // r is the space still free. In a 200 by 100 client, a top control 20 high gets the full
    // width, a left one 50 wide then gets 50 by 80 below it, and an alClient control gets 150 by
    // 80 at (50, 20).
    QRect r = ClientRect();
    for (TControl* c : aligned[alTop]) {
        c->SetBounds(r.left(), r.top(), r.width(), c->FHeight);
        r.setTop(r.top() + c->FHeight);
    }
    for (TControl* c : aligned[alBottom]) {
        // QRect::bottom() is top + height - 1, hence the + 1: with 100 rows bottom() is 99, a
        // control 20 high starts at 80, and the next one ends at 79.
        c->SetBounds(r.left(), r.bottom() + 1 - c->FHeight, r.width(), c->FHeight);
        r.setBottom(r.bottom() - c->FHeight);
    }
    for (TControl* c : aligned[alLeft]) {
        c->SetBounds(r.left(), r.top(), c->FWidth, std::max(0, r.height()));
        r.setLeft(r.left() + c->FWidth);
    }
    for (TControl* c : aligned[alRight]) {
        c->SetBounds(r.right() + 1 - c->FWidth, r.top(), c->FWidth, std::max(0, r.height()));
        r.setRight(r.right() - c->FWidth);
    }
    // Several alClient controls all get the same remaining area and overlap. The limit at 0
    // prevents negative sizes when the edges have used up the space.
    for (TControl* c : aligned[alClient])
        c->SetBounds(r.left(), r.top(), std::max(0, r.width()), std::max(0, r.height()));
    FAligning = false;
}

void TWinControl::Loaded()
{
    TControl::Loaded();
    // Repeats the layout now that the children's bounds and alignments have been read.
    AlignControls();
}

intptr_t TWinControl::Perform(unsigned msg, intptr_t wParam, intptr_t lParam)
{
    switch (msg) {
    case CM_ENTER: DoEnter(); return 0;
    case CM_EXIT: DoExit(); return 0;
    default: return TControl::Perform(msg, wParam, lParam);
    }
}

void TWinControl::DoEnter() { OnEnter(this); }
void TWinControl::DoExit() { OnExit(this); }
void TWinControl::KeyPress(QChar& key) { OnKeyPress(this, key); }

// ---------------------------------------------------------------- handles

namespace {
// Maps in both directions. Handles are counted upwards and not given out again; 0 stands for no
// widget.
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
    // The second test makes sure that the number still leads to this very widget and not to an
    // earlier one at the same address.
    if (it != t.handles.constEnd() && t.widgets.value(it.value()) == widget)
        return it.value();
    const HWND handle = t.next++;
    t.widgets.insert(handle, widget);
    t.handles.insert(widget, handle);
    // By the time destroyed is sent the widget part is already gone, so the pointer serves as a
    // key and is not followed.
    QObject::connect(widget, &QObject::destroyed, [handle](QObject* w) {
        Handles().widgets.remove(handle);
        Handles().handles.remove(static_cast<QWidget*>(w));
    });
    return handle;
}

// An unknown handle, or one whose widget was destroyed, gives null.
QWidget* WidgetOfHandle(HWND handle) { return Handles().widgets.value(handle).data(); }
