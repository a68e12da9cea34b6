#pragma once
// Data packets from executed queries, with the catalog's column metadata.

#include "Catalog.h"

#include <QSqlField>
#include <QSqlQuery>

namespace zserver {

// Metadata of a result column: the catalog's entry for the column in the
// table the driver names for it, else in the provider's own table, else the
// catalog's entry for its name alone, else what the driver tells of it.
// Catalog columns carry the catalog's spelling of their name.
// known tells whether the catalog had it.
ColumnMeta ResultColumn(const QSqlField& field, const TableDef* ownTable, bool* known = nullptr);

// Reads every row of an executed query.
zclient::DataPacket ReadPacket(QSqlQuery& query, const TableDef* ownTable);

} // namespace zserver
