#pragma once
// Collections of a published property, written in descriptions as
// "Params = < item Name = 'X' end >": the reader asks the collection for a
// new item with Add() and sets the item's properties by name. Items are owned
// by their collection.

#include <QList>
#include <QObject>

class TCollection;

class TCollectionItem : public QObject {
    Q_OBJECT
public:
    explicit TCollectionItem(TCollection* collection);
    ~TCollectionItem() override;
    TCollection* Collection() const { return FCollection; }
    int Index() const;

protected:
    // Tells the collection that a published value of this item changed.
    void Changed();

private:
    friend class TCollection;
    TCollection* FCollection;
};

class TCollection : public QObject {
    Q_OBJECT
public:
    explicit TCollection(QObject* owner);
    ~TCollection() override;

    int Count() const { return int(FItems.size()); }
    TCollectionItem* Item(int index) const { return FItems.at(index); }
    QObject* Owner() const { return FOwner; }

    Q_INVOKABLE QObject* Add() { return AddItem(); }
    Q_INVOKABLE void Clear();

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

protected:
    virtual TCollectionItem* CreateItem() = 0;
    // Runs after items were added, removed or changed (once per update block).
    virtual void Update() {}
    TCollectionItem* AddItem();
    // Puts the items in this order; items left out are freed.
    void SetItems(const QList<TCollectionItem*>& items);

private:
    friend class TCollectionItem;
    void Notify();

    QObject* FOwner;
    QList<TCollectionItem*> FItems;
    int FUpdateCount = 0;
    bool FPending = false;
};

// A collection of items of class T (T's constructor takes the collection).
template <class T>
class TTypedCollection : public TCollection {
public:
    using TCollection::TCollection;
    T* Items(int index) const { return static_cast<T*>(Item(index)); }
    T* AddTyped() { return static_cast<T*>(AddItem()); }

protected:
    TCollectionItem* CreateItem() override { return new T(this); }
};
