#pragma once
// Values between the clients and the databases. The catalog type of a column
// decides the form: the same value reads back the same from SQLite and from
// PostgreSQL, and an original value sent back with a change compares equal
// to the stored one.

#include "Catalog.h"

#include <QVariant>

namespace zserver {

// A client value made fit for a column, or EDatabaseError with a message
// naming the column (wrong type, out of range, text longer than the column).
// Null stays null.
QVariant ToDbValue(const ColumnMeta& column, const QVariant& value);
// A value read from the database in the form of the column's type; null is
// QVariant().
QVariant FromDbValue(const ColumnMeta& column, const QVariant& value);
// A parameter value of a client statement, whose column is unknown: date and
// time go in the stored text form, everything else as it is.
QVariant ToDbParameter(const QVariant& value);

// The stored form of a date and time: local time to the millisecond.
QString DateTimeText(const QDateTime& value);

} // namespace zserver
