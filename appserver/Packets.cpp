/*
 * Turns an executed query into column metadata and rows of variants. The reader settles each
 * column's metadata once, when it is built, and remembers whether the catalog supplied it; that
 * choice decides how each value of the column is converted. Reading can stop and go on later,
 * because the reader keeps its place in the query, including a row that was stepped onto but not
 * yet handed out.
 */
#include "Packets.h"

#include "Database.h"
#include "Values.h"

#include <QSqlField>
#include <QSqlRecord>

#include <limits>
#include <vector>

namespace zserver {

namespace {
// Used when the catalog has no entry, as for a computed column. Unlisted types become text, and a
// length the driver does not know, reported as zero or less, becomes size 0.
ColumnMeta DriverColumn(const QSqlField& field)
{
    ColumnMeta m;
    m.name = field.name();
    switch (field.metaType().id()) {
    case QMetaType::Short:
    case QMetaType::UShort:
        m.type = ColumnType::SmallInt;
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        m.type = ColumnType::Integer;
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        m.type = ColumnType::Float;
        break;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
    case QMetaType::QTime:
        m.type = ColumnType::DateTime;
        break;
    case QMetaType::QByteArray:
        m.type = ColumnType::Blob;
        break;
    default:
        m.type = ColumnType::VarText;
        m.size = field.length() > 0 ? field.length() : 0;
        break;
    }
    return m;
}

// A computed column whose type the driver only guesses: values pass as the
// driver gives them, but for 64-bit integers that the packet cannot hold.
QVariant DriverValue(const ColumnMeta& m, const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    if (m.type == ColumnType::Integer) {
        const qint64 n = v.toLongLong();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return QVariant(int(n));
        // A whole number outside the int range goes out as a double under an Integer column:
        // 3000000000 becomes 3000000000.0. Doubles hold whole numbers exactly up to 2^53.
        return QVariant(double(n));
    }
    return v;
}
} // namespace

// The most specific source wins, since the same column name may have different metadata in
// different tables. The server's own tables are passed over when the driver names one, and the
// search goes on with the next source.
ColumnMeta ResultColumn(const QSqlField& field, const TableDef* ownTable, bool* known)
{
    if (known)
        *known = true;
    if (const TableDef* t = FindTable(field.tableName()); t && !t->serverOwn)
        if (const ColumnMeta* c = t->Column(field.name()))
            return *c;
    if (ownTable)
        if (const ColumnMeta* c = ownTable->Column(field.name()))
            return *c;
    ColumnMeta m;
    if (FindColumnByName(field.name(), m)) {
        m.name = m.name.toUpper();
        return m;
    }
    if (known)
        *known = false;
    return DriverColumn(field);
}

// Codes and flags repeat down a column ("S", "N", "."): equal short texts
// share one string, so a large result holds each of them once.
class SharedTexts {
public:
    void Share(QVariant& value)
    {
        if (FFull || value.typeId() != QMetaType::QString)
            return;
        const QString& text = *static_cast<const QString*>(value.constData());
        if (text.size() > kShortText)
            return;
        const auto it = FTexts.constFind(text);
        if (it != FTexts.constEnd()) {
            // Replaces the value with the stored variant, whose QString shares its character data
            // by reference count, so the fresh copy can be freed.
            value = *it;
        } else if (FTexts.size() < kMaxTexts) {
            FTexts.insert(text, value);
        } else {
            // Reached when a new short text arrives with 512 already stored. From then on the
            // column's values pass through untouched, which saves the lookups; those already
            // shared stay shared.
            FFull = true; // not a column of codes
        }
    }

private:
    static constexpr qsizetype kShortText = 8;
    static constexpr qsizetype kMaxTexts = 512;
    QHash<QString, QVariant> FTexts;
    bool FFull = false;
};

// The statement must already be executed, as the columns come from the query's record. The three
// lists run in parallel, one entry per result column, and Row indexes them together.
PacketReader::PacketReader(BoundStatement& statement, QSqlQuery& query, const TableDef* ownTable)
    : FStatement(&statement), FQuery(&query)
{
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i) {
        bool known = false;
        FColumns << ResultColumn(record.field(i), ownTable, &known);
        FFromCatalog << known;
    }
    FShared.resize(size_t(FColumns.size()));
}

// The destructor and the move constructor are defined here because SharedTexts is only declared in
// the header, and the vector needs the full type.
PacketReader::~PacketReader() = default;

PacketReader::PacketReader(PacketReader&&) noexcept = default;

QVariantList PacketReader::Row()
{
    const qsizetype columns = FColumns.size();
    QVariantList row;
    row.reserve(columns);
    for (qsizetype i = 0; i < columns; ++i) {
        QVariant v = FQuery->value(int(i));
        v = FFromCatalog[i] ? FromDbValue(FColumns[i], v) : DriverValue(FColumns[i], v);
        FShared[size_t(i)].Share(v);
        row.append(std::move(v));
    }
    return row;
}

QList<QVariantList> PacketReader::Read(int count)
{
    QList<QVariantList> rows;
    if (count == 0)
        return rows;
    // More has already stepped onto this row, so it is taken before the query moves on; otherwise
    // it would be skipped.
    if (FPending) {
        FPending = false;
        rows.append(Row());
    }
    // The size is tested before stepping. With count 2, the loop ends after the second row without
    // calling Next, so the third is still there for the following call.
    while ((count < 0 || rows.size() < count) && FStatement->Next())
        rows.append(Row());
    return rows;
}

bool PacketReader::More()
{
    if (!FPending)
        FPending = FStatement->Next();
    return FPending;
}

} // namespace zserver
