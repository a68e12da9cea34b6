#pragma once
// Data packets from executed queries, with the catalog's column metadata.

#include "Catalog.h"

#include <QSqlField>
#include <QSqlQuery>

#include <vector>

namespace zserver {

// Metadata of a result column: the catalog's entry for the column in the
// table the driver names for it, else in the provider's own table, else the
// catalog's entry for its name alone, else what the driver tells of it.
// Catalog columns carry the catalog's spelling of their name.
// known tells whether the catalog had it.
ColumnMeta ResultColumn(const QSqlField& field, const TableDef* ownTable, bool* known = nullptr);

class BoundStatement;
class SharedTexts;

// Reads the rows of an executed statement into packets, a part at a time:
// the columns' metadata, which of them the catalog knows, and the short
// texts shared per column, kept for as long as the reader lives (so a held
// result's later packets share the texts of its first). The statement must
// outlive the reader.
class PacketReader {
public:
    PacketReader(BoundStatement& statement, QSqlQuery& query, const TableDef* ownTable);
    ~PacketReader();
    PacketReader(PacketReader&&) noexcept;
    PacketReader& operator=(PacketReader&&) = delete;

    const QList<ColumnMeta>& Columns() const { return FColumns; }
    // Up to count rows (count < 0: all that are left).
    QList<QVariantList> Read(int count);
    // Whether a row is left; it is then the first that Read gives.
    bool More();

private:
    QVariantList Row();

    BoundStatement* FStatement;
    QSqlQuery* FQuery;
    QList<ColumnMeta> FColumns;
    QList<bool> FFromCatalog;
    std::vector<SharedTexts> FShared;
    bool FPending = false; // the query stands on a row not read yet
};

} // namespace zserver
