#pragma once
// Applying one posted change to a table of the catalog, in its own
// transaction: all of it or nothing.

#include "Catalog.h"
#include "Database.h"

#include <QVariantMap>

namespace zserver {

// Insert, modify or delete one row of the table. The row of a change or a
// delete is found by its key and every original value the client sent, so a
// row that another user changed or deleted meanwhile is refused, never
// overwritten. Column names come from the catalog only. Raises
// EDatabaseError with a message for the user; nothing is applied then.
void ApplyRowChange(Database& db, const TableDef& table, const zclient::Delta& delta);

// Inserts one row inside the caller's transaction (demo data, tools).
void InsertRow(Database& db, const TableDef& table, const QVariantMap& values);

} // namespace zserver
