#pragma once
// Creating the schema from the catalog, and a database ready on first use.

#include "Database.h"

namespace zserver {

constexpr int kSchemaVersion = 1;

bool SchemaExists(Database& db);
bool TableExists(Database& db, const QString& table);
// Creates one catalog table when the database lacks it (a table added after
// the database was made).
void EnsureTable(Database& db, const QString& table);
// Creates every table of the catalog inside the caller's transaction.
void CreateSchema(Database& db);
// On first use: schema and, when asked, demo data, in one transaction, so a
// failure leaves no half-made database and two servers starting at once
// create it once.
void EnsureDatabase(Database& db, bool withDemoData = true);

} // namespace zserver
