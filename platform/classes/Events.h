#pragma once
// Method pointers of the platform: an event holds at most one handler. A form
// description binds an event to a published method of its root by name; code
// binds one with Method(object, &Class::Handler).

#include <QMetaObject>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>

using TObject = QObject;

template <class... Args>
class TEvent {
public:
    using Function = std::function<void(Args...)>;

    TEvent() = default;
    TEvent(std::nullptr_t) {}
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    TEvent(F f) : FFunction(std::move(f)) {}

    explicit operator bool() const { return bool(FFunction); }
    void operator()(Args... args) const
    {
        if (FFunction)
            FFunction(std::forward<Args>(args)...);
    }
    // Handlers cannot be compared; only two empty events are equal, so that
    // writing a handler through the meta-object always takes effect.
    friend bool operator==(const TEvent& a, const TEvent& b) { return !a.FFunction && !b.FFunction; }

    // The published method this event was bound to by name, if any.
    const QString& MethodName() const { return FMethodName; }
    void SetMethodName(const QString& name) { FMethodName = name; }

private:
    Function FFunction;
    QString FMethodName;
};

// Binds a member function; the event does nothing once the object is gone.
template <class C, class... Args>
TEvent<Args...> Method(C* object, void (C::*handler)(Args...))
{
    QPointer<C> guard(object);
    return TEvent<Args...>([guard, handler](Args... args) {
        if (guard)
            (guard.data()->*handler)(std::forward<Args>(args)...);
    });
}

bool IsDestroying(QObject* object);

// Binds an event to the published method at methodIndex of target, called
// through the meta-object, so the most derived method of that name runs.
template <class... Args>
TEvent<Args...> BindPublishedMethod(QObject* target, int methodIndex)
{
    QPointer<QObject> guard(target);
    return TEvent<Args...>([guard, methodIndex](Args... args) {
        if (!guard || IsDestroying(guard))
            return;
        void* argv[] = {nullptr, const_cast<void*>(static_cast<const void*>(std::addressof(args)))...};
        QMetaObject::metacall(guard, QMetaObject::InvokeMetaMethod, methodIndex, argv);
    });
}

// What the description reader needs to bind an event type by name.
struct EventTypeInfo {
    QList<QByteArray> parameterTypes;
    std::function<QVariant(QObject* target, int methodIndex, const QString& name)> bind;
};

void RegisterEventTypeInfo(int metaTypeId, EventTypeInfo info);
const EventTypeInfo* FindEventTypeInfo(int metaTypeId);

// Registers an event type declared with Q_DECLARE_METATYPE, with the C++
// spelling of its parameters as moc writes them ("TObject*", "QChar&").
template <class... Args>
void RegisterEventType(QList<QByteArray> parameterTypes)
{
    using Ev = TEvent<Args...>;
    EventTypeInfo info;
    info.parameterTypes = std::move(parameterTypes);
    info.bind = [](QObject* target, int index, const QString& name) {
        Ev ev = BindPublishedMethod<Args...>(target, index);
        ev.SetMethodName(name);
        return QVariant::fromValue(ev);
    };
    RegisterEventTypeInfo(QMetaType::fromType<Ev>().id(), std::move(info));
}

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TNotifyEvent = TEvent<TObject*>;
using TKeyPressEvent = TEvent<TObject*, QChar&>;
using TCloseEvent = TEvent<TObject*, TCloseAction&>;
using TCloseQueryEvent = TEvent<TObject*, bool&>;

Q_DECLARE_METATYPE(TNotifyEvent)
Q_DECLARE_METATYPE(TKeyPressEvent)
Q_DECLARE_METATYPE(TCloseEvent)
Q_DECLARE_METATYPE(TCloseQueryEvent)
