// Keyboard and focus of forms, as the platform had them: the form sees each
// typed character before the focused control (KeyPreview) and may change or
// swallow it; Tab moves through the tab order of the controls' TabOrder
// values; Enter and Esc reach the default and cancel buttons; a control
// losing the focus gets its exit before the next one gets its enter.
//
// One application-wide event filter does this for every form, so no widget
// needs a subclass for it.

#include "Forms.h"

#include "Application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

class TFormInput : public QObject {
public:
    static TFormInput* Instance()
    {
        static TFormInput* input = nullptr;
        if (!input && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            input = new TFormInput(qApp);
            qApp->installEventFilter(input);
            connect(qApp, &QApplication::focusChanged, input, [](QWidget*, QWidget* now) { FocusChanged(now); });
        }
        return input;
    }

    // The event that the filter sends itself with a changed character.
    QEvent* Resent = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease)
            FLastEvent = nullptr;
        if (event->type() != QEvent::KeyPress || event == Resent || !watched->isWidgetType())
            return false;
        auto* receiver = static_cast<QWidget*>(watched);
        // Only where the key first arrives: at the window's focus widget, or
        // at the window when nothing has the focus. Propagation to parents
        // passes untouched, also when the key has moved the focus to one of
        // them (Enter closing a grid's cell editor).
        if (event == FLastEvent && FLastReceiver && receiver != FLastReceiver
            && receiver->isAncestorOf(FLastReceiver))
            return false;
        QWidget* window = receiver->window();
        QWidget* first = window->focusWidget() ? window->focusWidget() : window;
        if (receiver != first)
            return false;
        TForm* form = FormOf(receiver);
        if (!form)
            return false;
        FLastEvent = event;
        FLastReceiver = receiver;
        return form->HandleKey(receiver, static_cast<QKeyEvent*>(event));
    }

private:
    using QObject::QObject;

    // The key press last handled and where it arrived, until its release.
    QEvent* FLastEvent = nullptr;
    QPointer<QWidget> FLastReceiver;

    // The form whose window holds the widget (popups of its controls excluded).
    static TForm* FormOf(QWidget* widget)
    {
        TControl* control = TControl::FindControl(widget);
        TForm* form = control ? control->ParentForm() : nullptr;
        if (!form || !form->Widget() || form->Widget()->window() != widget->window())
            return nullptr;
        return form;
    }

    static void FocusChanged(QWidget* now)
    {
        if (!now)
            return;
        TForm* form = FormOf(now);
        if (!form)
            return;
        TControl* control = TControl::FindControl(now);
        auto* win = qobject_cast<TWinControl*>(control);
        while (control && !win) {
            control = control->Parent();
            win = qobject_cast<TWinControl*>(control);
        }
        if (win && win != form)
            form->FocusMoved(win);
    }
};

void EnsureFormInput() { TFormInput::Instance(); }

namespace {

int KeyOfChar(QChar ch)
{
    switch (ch.unicode()) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: break;
    }
    const QChar upper = ch.toUpper();
    return upper.unicode() <= 0xFF ? upper.unicode() : int(Qt::Key_unknown);
}

// The chain from a control up to (not including) the form.
QList<TWinControl*> Chain(TWinControl* control, TForm* form)
{
    QList<TWinControl*> chain;
    for (TWinControl* c = control; c && c != form; c = c->Parent())
        chain << c;
    return chain;
}

bool Broadcast(TWinControl* parent, unsigned msg, int key)
{
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* child = parent->Controls(i);
        if (child->Perform(msg, key, 0) != 0)
            return true;
        if (auto* win = qobject_cast<TWinControl*>(child); win && Broadcast(win, msg, key))
            return true;
    }
    return false;
}

} // namespace

bool TForm::HandleKey(QWidget* receiver, QKeyEvent* event)
{
    TWinControl* active = FActiveControl && FActiveControl->Focused() ? FActiveControl.data() : nullptr;
    if (!active) {
        TControl* control = TControl::FindControl(receiver);
        while (control && !qobject_cast<TWinControl*>(control))
            control = control->Parent();
        active = qobject_cast<TWinControl*>(control);
        if (active == this)
            active = nullptr;
    }
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    QPointer<TForm> self(this);

    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))
        && !(active && active->WantsTab())) {
        const bool forward = key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
        Application()->Guard([&] { SelectNext(active, forward, true); });
        return true;
    }
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(modifiers & Qt::AltModifier)
        && !(active && active->WantsReturn())) {
        bool taken = false;
        Application()->Guard([&] { taken = DialogKey(VK_RETURN); });
        if (taken)
            return true;
    }
    if (key == Qt::Key_Escape) {
        bool taken = false;
        Application()->Guard([&] { taken = DialogKey(VK_ESCAPE); });
        if (taken)
            return true;
    }
    if (!self)
        return true;

    // Alt with a letter is a menu or accelerator key, never a typed
    // character (AltGr, which types characters, arrives without Alt).
    const QString text = event->text();
    if (text.size() != 1 || (modifiers & Qt::AltModifier && !(modifiers & Qt::ControlModifier)))
        return false;
    const QChar original = text.at(0);
    QChar ch = original;
    QPointer<TWinControl> target(active);
    const bool ok = Application()->Guard([&] {
        if (FKeyPreview || !target)
            OnKeyPress(this, ch);
        if (!ch.isNull() && target)
            target->KeyPress(ch);
    });
    // A handler that raised has had its message shown; the key goes nowhere.
    if (!ok || ch.isNull() || !self)
        return true;
    if (ch == original)
        return false;
    QKeyEvent changed(QEvent::KeyPress, KeyOfChar(ch), modifiers, QString(ch), event->isAutoRepeat(), event->count());
    TFormInput* input = TFormInput::Instance();
    QEvent* previous = input->Resent;
    input->Resent = &changed;
    QCoreApplication::sendEvent(receiver, &changed);
    input->Resent = previous;
    return true;
}

bool TForm::DialogKey(int key) { return Broadcast(this, CM_DIALOGKEY, key); }

void TForm::SetActiveControl(TWinControl* control)
{
    if (control == FActiveControl)
        return;
    if (control && FVisible && FWidget && FWidget->isVisible() && control->CanFocus()) {
        control->SetFocus();
        return;
    }
    FActiveControl = control;
}

void TForm::SelectNext(TWinControl* current, bool goForward, bool checkTabStop)
{
    QList<TWinControl*> list;
    GetTabOrderList(list);
    const int count = int(list.size());
    if (count == 0)
        return;
    const int start = int(list.indexOf(current));
    for (int step = 0; step < count; ++step) {
        int index;
        if (start < 0)
            index = goForward ? step : count - 1 - step;
        else
            index = ((start + (goForward ? step + 1 : -(step + 1))) % count + count) % count;
        TWinControl* candidate = list.at(index);
        if (candidate == current)
            continue;
        if (candidate->CanFocus() && (candidate->TabStop() || !checkTabStop)) {
            candidate->SetFocus();
            return;
        }
    }
}

intptr_t TForm::Perform(unsigned msg, intptr_t wParam, intptr_t lParam)
{
    if (msg == WM_NEXTDLGCTL) {
        if (lParam == 0)
            SelectNext(ActiveControl(), wParam == 0, true);
        return 0;
    }
    return TWinControl::Perform(msg, wParam, lParam);
}

void TForm::ControlRemoved(TWinControl* control)
{
    if (FFocusedControl == control)
        FFocusedControl = nullptr;
    if (FActiveControl == control)
        FActiveControl = nullptr;
}

void TForm::FocusMoved(TWinControl* control)
{
    if (control == this)
        control = nullptr;
    if (Destroying() || (control && control->Destroying()))
        return;
    if (FMovingFocus || (control == FFocusedControl && control == FActiveControl))
        return;
    QPointer<TWinControl> previous(FFocusedControl);
    QPointer<TWinControl> next(control);
    FActiveControl = control;
    FFocusedControl = control;
    if (previous == next)
        return;
    // The controls left, from the one that had the focus up to (not
    // including) the first that also holds the new one, get their exit; the
    // controls entered, from the outermost down, their enter.
    const QList<TWinControl*> left = Chain(previous, this);
    const QList<TWinControl*> entered = Chain(next, this);
    FMovingFocus = true;
    try {
        for (TWinControl* c : left) {
            if (entered.contains(c))
                break;
            c->DoExit();
        }
    } catch (...) {
        FMovingFocus = false;
        FActiveControl = previous;
        FFocusedControl = previous;
        if (previous && previous->CanFocus()) {
            FMovingFocus = true;
            previous->FocusWidget()->setFocus(Qt::OtherFocusReason);
            FMovingFocus = false;
        }
        Application()->HandleException(std::current_exception());
        return;
    }
    FMovingFocus = false;
    Application()->Guard([&] {
        for (qsizetype i = entered.size() - 1; i >= 0; --i) {
            if (left.contains(entered.at(i)))
                continue;
            if (next)
                entered.at(i)->DoEnter();
        }
    });
}
