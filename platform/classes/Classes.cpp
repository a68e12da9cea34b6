/*
 * Keeps both ends of ownership in step: the constructor enters a component in its owner's list and
 * the destructor takes it out. Free releases the owned components before the object, which a plain
 * delete leaves to the destructor.
 */
#include "Classes.h"

bool IsDestroying(QObject* object)
{
    auto* component = qobject_cast<TComponent*>(object);
    return component && component->Destroying();
}

TComponent::TComponent(TComponent* owner) : FOwner(owner)
{
    if (owner)
        owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    FState |= csDestroying;
    DestroyComponents();
    if (FOwner)
        FOwner->RemoveComponent(this);
}

void TComponent::Free()
{
    if (!(FState & csDestroying)) {
        BeforeDestruction();
        FState |= csDestroying;
    }
    DestroyComponents();
    delete this;
}

void TComponent::DestroyComponents()
{
    while (!FComponents.isEmpty()) {
        TComponent* component = FComponents.takeLast();
        // With the owner cleared, the child's destructor does not go back to the list it has just
        // left.
        component->FOwner = nullptr;
        component->Free();
    }
}

void TComponent::SetName(const QString& name)
{
    // A change of case alone skips the search, which would find the component itself: Edit1 may
    // become EDIT1.
    if (name.compare(FName, Qt::CaseInsensitive) != 0 && FOwner && !name.isEmpty()) {
        if (FOwner->FindComponent(name))
            throw EComponentError(QStringLiteral("A component named %1 already exists").arg(name));
    }
    FName = name;
    setObjectName(name);
}

int TComponent::ComponentIndex() const { return FOwner ? int(FOwner->FComponents.indexOf(const_cast<TComponent*>(this))) : -1; }

TComponent* TComponent::FindComponent(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (TComponent* component : FComponents)
        if (component->FName.compare(name, Qt::CaseInsensitive) == 0)
            return component;
    return nullptr;
}

void TComponent::EndLoading()
{
    // Cleared before the call, so Loaded sees Loading() false.
    FState &= ~(csLoading | csReading);
    Loaded();
}

void TComponent::InsertComponent(TComponent* component) { FComponents.append(component); }

void TComponent::RemoveComponent(TComponent* component) { FComponents.removeOne(component); }
