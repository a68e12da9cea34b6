#pragma once
// The names a user knows the columns by, for the server's own messages: a
// refused save names the field as the form shows it, not the column.

#include "Catalog.h"

namespace zserver {

// The column's caption; the column's name when the server knows none.
QString ColumnCaption(const TableDef& table, const QString& column);

// "Falta el valor de "A"" or "Faltan los valores de "A", "B" y "C"", by
// caption, for columns that a save left empty.
QString MissingValuesText(const TableDef& table, const QStringList& columns);

} // namespace zserver
