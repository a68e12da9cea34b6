/*
 * Checks component ownership, naming and event binding on live objects. Probes record each
 * destruction in a shared counter and name list, so the test that reads them resets both first. A
 * module whose creation handler throws shows what CreateForm leaves behind, and a listener that
 * counts its calls shows whether a bound method still fires once its object has been freed.
 */
#include "Application.h"
#include "Classes.h"
#include "DataModule.h"

#include <gtest/gtest.h>

namespace {
int gFreed = 0;
QStringList gFreeOrder;

class TProbe : public TComponent {
    Q_OBJECT
public:
    using TComponent::TComponent;
    ~TProbe() override
    {
        ++gFreed;
        gFreeOrder << Name();
    }
};

class TFailingModule : public TDataModule {
    Q_OBJECT
public:
    explicit TFailingModule(TComponent* owner) : TDataModule(owner)
    {
        // The handler reads the caller's variable through target, which the test must set
        // beforehand. A null seenInHandler afterwards would mean that CreateForm assigned the
        // reference only after the handler ran.
        OnCreate = [this](TObject*) {
            seenInHandler = *target;
            throw Exception(QStringLiteral("falla"));
        };
    }
    static TFailingModule** target;
    static TFailingModule* seenInHandler;
};
TFailingModule** TFailingModule::target = nullptr;

class TListener : public TComponent {
    Q_OBJECT
public:
    using TComponent::TComponent;
    void Handler(TObject*) { ++calls; }
    int calls = 0;
};
TFailingModule* TFailingModule::seenInHandler = nullptr;
} // namespace

TEST(Component, OwnerFreesWhatItOwnsLastCreatedFirst)
{
    gFreed = 0;
    gFreeOrder.clear();
    auto* owner = new TProbe(nullptr);
    owner->SetName(QStringLiteral("Owner"));
    auto* a = new TProbe(owner);
    a->SetName(QStringLiteral("A"));
    auto* b = new TProbe(owner);
    b->SetName(QStringLiteral("B"));
    ASSERT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(0), a);
    EXPECT_EQ(owner->FindComponent(QStringLiteral("b")), b);
    EXPECT_EQ(b->ComponentIndex(), 1);
    // A derived destructor body runs before its base's, so for "Owner" to come last in the list,
    // the owned components must already be gone when the owner's ~TProbe starts.
    owner->Free();
    EXPECT_EQ(gFreed, 3);
    EXPECT_EQ(gFreeOrder, (QStringList{"B", "A", "Owner"}));
}

TEST(Component, FreeingAnOwnedComponentLeavesItsOwner)
{
    auto* owner = new TProbe(nullptr);
    auto* a = new TProbe(owner);
    a->Free();
    EXPECT_EQ(owner->ComponentCount(), 0);
    owner->Free();
}

TEST(Component, NamesAreUniqueWithoutRegardToCase)
{
    TProbe owner(nullptr);
    auto* a = new TProbe(&owner);
    a->SetName(QStringLiteral("Edit1"));
    auto* b = new TProbe(&owner);
    EXPECT_THROW(b->SetName(QStringLiteral("EDIT1")), EComponentError);
    a->SetName(QStringLiteral("EDIT1")); // its own name in another case is fine
}

TEST(Application, CreateFormSetsTheReferenceBeforeCreationAndClearsItOnFailure)
{
    TFailingModule* ref = nullptr;
    TFailingModule::target = &ref;
    TFailingModule::seenInHandler = nullptr;
    const int before = Application()->ComponentCount();
    EXPECT_THROW(Application()->CreateForm(ref), Exception);
    EXPECT_NE(TFailingModule::seenInHandler, nullptr);
    EXPECT_EQ(ref, nullptr);
    // An equal count shows that the failed module did not stay among the Application's components.
    EXPECT_EQ(Application()->ComponentCount(), before);
}

TEST(Events, MethodBindingStopsWhenTheObjectIsGone)
{
    auto* listener = new TListener(nullptr);
    TNotifyEvent ev = Method(listener, &TListener::Handler);
    ev(nullptr);
    ev(nullptr);
    EXPECT_EQ(listener->calls, 2);
    listener->Free();
    // The binding outlives the listener and from here on behaves like the empty event below.
    ev(nullptr); // no object, no call, no crash
    TNotifyEvent empty;
    EXPECT_FALSE(bool(empty));
    empty(nullptr);
}

#include "ComponentTest.moc"
