/*
 * Keeps a collection's list and its items' back pointers in step, whichever side is deleted first.
 */
#include "Collections.h"

#include "SysUtils.h"

TCollectionItem::TCollectionItem(TCollection* collection) : QObject(collection), FCollection(collection)
{
    if (collection)
        collection->FItems.append(this);
}

TCollectionItem::~TCollectionItem()
{
    if (FCollection)
        FCollection->FItems.removeOne(this);
}

int TCollectionItem::Index() const { return FCollection ? int(FCollection->FItems.indexOf(this)) : -1; }

void TCollectionItem::SetIndex(int index)
{
    if (!FCollection)
        return;
    const int from = Index();
    // Out-of-range positions are clamped: with three items, 9 becomes 2 and -1 becomes 0.
    const int to = qBound(0, index, FCollection->Count() - 1);
    if (from != to)
        FCollection->FItems.move(from, to);
}

TCollection::TCollection(QObject* owner) : QObject(owner) {}

// Cleared here because QObject would delete the child items only after FItems is gone.
TCollection::~TCollection() { Clear(); }

TCollectionItem* TCollection::Items(int index) const
{
    if (index < 0 || index >= FItems.size())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(index));
    return FItems.at(index);
}

TCollectionItem* TCollection::Add() { return CreateItem(); }

void TCollection::Clear()
{
    while (!FItems.isEmpty()) {
        TCollectionItem* item = FItems.takeLast();
        // Without a collection the item's destructor leaves FItems alone; takeLast has already
        // removed it.
        item->FCollection = nullptr;
        delete item;
    }
}

TCollectionItem* TCollection::CreateItem() { return new TCollectionItem(this); }
