#pragma once
// A collection whose items are all of class T (T's constructor takes the
// collection), reached with their own type.

#include "Collections.h"

template <class T>
class TTypedCollection : public TCollection {
public:
    using TCollection::TCollection;
    T* Items(int index) const { return static_cast<T*>(TCollection::Items(index)); }
    T* AddTyped() { return static_cast<T*>(Add()); }

protected:
    TCollectionItem* CreateItem() override { return new T(this); }
};
