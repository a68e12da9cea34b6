/*
 * Turns a record into one text key per unique index and counts the rows that hold each key, so a
 * repeat is found by a hash lookup. Build has to come first, since the other methods work on the
 * indexes it stored. After an edit the counts stay right only if Removed gets the old record and
 * Added the new one.
 */
#include "UniqueKeys.h"

#include <QDateTime>

void TUniqueKeys::Build(const QString& signature, QList<Index> indexes, const QList<QVariantList>& rows)
{
    FSignature = signature;
    FIndexes = std::move(indexes);
    for (Index& index : FIndexes) {
        index.counts.clear();
        index.counts.reserve(rows.size());
        for (const QVariantList& row : rows)
            ++index.counts[KeyOf(index, row)];
    }
    FBuilt = true;
}

const TUniqueKeys::Index* TUniqueKeys::Conflict(const QVariantList& record, const QVariantList* previous) const
{
    for (const Index& index : FIndexes) {
        const QString key = KeyOf(index, record);
        if (previous && KeyOf(index, *previous) == key)
            continue; // the record keeps its own key
        if (index.counts.value(key) > 0)
            return &index;
    }
    return nullptr;
}

void TUniqueKeys::Added(const QVariantList& record)
{
    for (Index& index : FIndexes)
        ++index.counts[KeyOf(index, record)];
}

void TUniqueKeys::Removed(const QVariantList& record)
{
    for (Index& index : FIndexes) {
        auto it = index.counts.find(KeyOf(index, record));
        if (it != index.counts.end() && --it.value() <= 0)
            index.counts.erase(it);
    }
}

QString TUniqueKeys::KeyOf(const Index& index, const QVariantList& record)
{
    // Equal values give equal keys whatever their variant type: numbers
    // by value, texts exactly (or folded), dates to the millisecond.
    QString key;
    for (int column : index.columns) {
        // A column beyond the end of the record gives an invalid variant and counts as null. Nulls
        // are equal to each other here.
        const QVariant v = record.value(column);
        if (v.isNull()) {
            key += QStringLiteral("\x01");
        } else if (v.typeId() == QMetaType::QString) {
            key += u'S';
            key += index.caseInsensitive ? v.toString().toCaseFolded() : v.toString();
        } else if (v.typeId() == QMetaType::QDateTime) {
            key += u'D';
            key += QString::number(v.toDateTime().toMSecsSinceEpoch());
        } else if (v.typeId() == QMetaType::QByteArray) {
            key += u'B';
            key += QString::fromLatin1(v.toByteArray().toHex());
        } else {
            key += u'N';
            // Seventeen digits tell any two doubles apart, while an int 5 and a double 5.0 both
            // give "N5".
            key += QString::number(v.toDouble(), 'g', 17);
        }
        // Ends each column. Without it ("aSb", "c") and ("a", "bSc") would both give "SaSbSc".
        key += QChar(0x1F);
    }
    return key;
}
