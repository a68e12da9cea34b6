#pragma once
// The schema catalog: the one description of every table the server knows.
// The DDL of both databases and the column metadata of the data packets are
// derived from it, so they cannot drift apart.

#include "Transport.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace zserver {

using zclient::ColumnMeta;
using zclient::ColumnType;

enum class Dialect { SQLite, PostgreSQL };

struct TableDef {
    QString name;
    QList<ColumnMeta> columns; // in table order; key columns carry key = true
    bool serverOwn = false;    // the server's own tables, never served to clients

    // Column by name, without regard to case; nullptr when the table has none.
    const ColumnMeta* Column(const QString& columnName) const;
    // Key columns in key order (the order of the columns).
    QList<ColumnMeta> KeyColumns() const;
};

// Every table, in creation order.
const QList<TableDef>& Catalog();
// Table by name, without regard to case; nullptr when unknown.
const TableDef* FindTable(const QString& tableName);
// Table by name; raises EDatabaseError when unknown.
const TableDef& Table(const QString& tableName);

// Metadata of a column known only by its name (a computed query): the type
// that every table holding that name agrees on, with the largest size;
// key and required are cleared, since the row's table is not known. False
// when no table has the column or the tables disagree on its type.
bool FindColumnByName(const QString& columnName, ColumnMeta& meta);

// Column type as written in CREATE TABLE for a dialect.
QString SqlType(const ColumnMeta& column, Dialect dialect);
// CREATE TABLE statements of every table, in catalog order.
QStringList CreateStatements(Dialect dialect);
QString CreateStatement(const TableDef& table, Dialect dialect);

// The longest note the notes table holds.
constexpr int kNoteSize = 4000;

} // namespace zserver
