#pragma once
// Collections: lists of items of one class owned by a component and written
// in descriptions as "Columns = < item ... end >". A derived collection
// chooses its item class by overriding CreateItem.

#include <QList>
#include <QObject>

class TCollection;

// An item of a collection; the collection owns it. Constructing an item
// appends it to its collection.
class TCollectionItem : public QObject {
    Q_OBJECT

public:
    explicit TCollectionItem(TCollection* collection);
    ~TCollectionItem() override;

    TCollection* Collection() const { return FCollection; }
    // Position in the collection, from 0.
    int Index() const;
    // Moves the item to this position; the others keep their order.
    void SetIndex(int index);

private:
    friend class TCollection;
    TCollection* FCollection;
};

class TCollection : public QObject {
    Q_OBJECT

public:
    // owner: the component the collection belongs to (it frees the collection).
    explicit TCollection(QObject* owner);
    ~TCollection() override;

    int Count() const { return int(FItems.size()); }
    // Raises when index is out of range.
    TCollectionItem* Items(int index) const;
    // Appends a new item of the collection's item class.
    TCollectionItem* Add();
    // Frees every item.
    void Clear();

protected:
    // Makes a new item of this collection: new TMyItem(this).
    virtual TCollectionItem* CreateItem();

private:
    friend class TCollectionItem;
    QList<TCollectionItem*> FItems;
};
