#pragma once
// Components: the owner tree of the platform. A component has an owner that
// frees it, a name unique (without regard to case) among its owner's
// components, a tag, and the components it owns in creation order.

#include "Events.h"
#include "SysUtils.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class TComponent : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)

public:
    enum State { csLoading = 1, csDestroying = 2, csReading = 4 };

    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    QString Name() const { return FName; }
    void SetName(const QString& name);
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    int ComponentCount() const { return int(FComponents.size()); }
    TComponent* Components(int index) const { return FComponents.at(index); }
    int ComponentIndex() const;
    // Name matched without regard to case; nullptr when none.
    TComponent* FindComponent(const QString& name) const;

    int ComponentState() const { return FState; }
    bool Destroying() const { return FState & csDestroying; }
    bool Loading() const { return FState & csLoading; }

    // Frees the component: first what it owns (last created first), then
    // itself. Every free of a component goes through here or through delete.
    void Free();

    // A component nested in another's block of a description: controls take
    // the enclosing control as their parent; other components ignore it.
    virtual void SetParentComponent(TComponent* /*parent*/) {}

    // The reader calls these around loading a description.
    void BeginLoading() { FState |= csLoading | csReading; }
    void EndLoading();

protected:
    // After the description has been read and every reference resolved.
    virtual void Loaded() {}
    // Runs once when Free starts, while the object and what it owns are whole.
    virtual void BeforeDestruction() {}
    void DestroyComponents();
    void MarkDestroying() { FState |= csDestroying; }

private:
    void InsertComponent(TComponent* component);
    void RemoveComponent(TComponent* component);

    QPointer<TComponent> FOwner;
    QString FName;
    int FTag = 0;
    int FState = 0;
    QList<TComponent*> FComponents;
};

// Frees the object and clears the reference, in this order of the platform:
// the reference is cleared first, so handlers run during the free see it empty.
template <class T>
void FreeAndNil(T*& ref)
{
    T* object = ref;
    ref = nullptr;
    if (object)
        object->Free();
}

// Two-phase creation for components whose creation reads a description or
// runs a creation handler: the C++ constructor, then Construct().
class TConstructible {
public:
    virtual ~TConstructible() = default;
    virtual void Construct() = 0;
};

template <class T>
T* Create(TComponent* owner)
{
    T* object = new T(owner);
    if constexpr (std::is_base_of_v<TConstructible, T>) {
        try {
            object->Construct();
        } catch (...) {
            object->Free();
            throw;
        }
    }
    return object;
}

template <class T>
T* As(QObject* object)
{
    T* result = qobject_cast<T*>(object);
    if (object && !result)
        throw EInvalidCast(QStringLiteral("Invalid class typecast"));
    return result;
}
