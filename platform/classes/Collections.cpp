#include "Collections.h"

TCollectionItem::TCollectionItem(TCollection* collection) : QObject(collection), FCollection(collection) {}

TCollectionItem::~TCollectionItem()
{
    if (FCollection) {
        FCollection->FItems.removeOne(this);
        FCollection->Notify();
    }
}

int TCollectionItem::Index() const { return FCollection ? int(FCollection->FItems.indexOf(const_cast<TCollectionItem*>(this))) : -1; }

void TCollectionItem::Changed()
{
    if (FCollection)
        FCollection->Notify();
}

TCollection::TCollection(QObject* owner) : QObject(owner), FOwner(owner) {}

TCollection::~TCollection()
{
    ++FUpdateCount; // no notifications while going away
    for (TCollectionItem* item : FItems)
        item->FCollection = nullptr;
    qDeleteAll(FItems);
    FItems.clear();
}

TCollectionItem* TCollection::AddItem()
{
    TCollectionItem* item = CreateItem();
    FItems.append(item);
    Notify();
    return item;
}

void TCollection::SetItems(const QList<TCollectionItem*>& items)
{
    BeginUpdate();
    const QList<TCollectionItem*> old = std::move(FItems);
    FItems = items;
    for (TCollectionItem* item : old) {
        if (!items.contains(item)) {
            item->FCollection = nullptr;
            delete item;
        }
    }
    FPending = true;
    EndUpdate();
}

void TCollection::Clear()
{
    if (FItems.isEmpty())
        return;
    BeginUpdate();
    QList<TCollectionItem*> items = std::move(FItems);
    FItems.clear();
    for (TCollectionItem* item : items) {
        item->FCollection = nullptr;
        delete item;
    }
    FPending = true;
    EndUpdate();
}

void TCollection::EndUpdate()
{
    if (FUpdateCount > 0 && --FUpdateCount == 0 && FPending) {
        FPending = false;
        Update();
    }
}

void TCollection::Notify()
{
    if (FUpdateCount > 0) {
        FPending = true;
        return;
    }
    Update();
}
