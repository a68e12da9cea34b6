#pragma once
// The keys of a dataset's unique indexes, counted, so that a post checks its
// key without looking at every row. Built from the rows on first use and
// kept up to date as records are stored and removed.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TUniqueKeys {
public:
    struct Index {
        QString name;
        QStringList fieldNames;
        QList<int> columns;
        bool caseInsensitive = false;
        QHash<QString, int> counts;
    };

    // signature: what the indexes are; a different one means rebuild.
    bool Matches(const QString& signature) const { return FBuilt && signature == FSignature; }
    void Build(const QString& signature, QList<Index> indexes, const QList<QVariantList>& rows);
    void Reset() { FBuilt = false; FIndexes.clear(); }

    // The first index whose key the record would repeat, or nullptr.
    // previous: the record as stored before (an edit), or nullptr (an insert).
    const Index* Conflict(const QVariantList& record, const QVariantList* previous) const;
    void Added(const QVariantList& record);
    void Removed(const QVariantList& record);

private:
    static QString KeyOf(const Index& index, const QVariantList& record);

    bool FBuilt = false;
    QString FSignature;
    QList<Index> FIndexes;
};
