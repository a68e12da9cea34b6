#include "Packets.h"

#include "Values.h"

#include <QSqlField>
#include <QSqlRecord>

#include <limits>

namespace zserver {

namespace {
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
        return QVariant(double(n));
    }
    return v;
}
} // namespace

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

zclient::DataPacket ReadPacket(QSqlQuery& query, const TableDef* ownTable)
{
    zclient::DataPacket packet;
    const QSqlRecord record = query.record();
    QList<bool> fromCatalog;
    for (int i = 0; i < record.count(); ++i) {
        bool known = false;
        packet.columns << ResultColumn(record.field(i), ownTable, &known);
        fromCatalog << known;
    }
    while (query.next()) {
        QVariantList row;
        row.reserve(packet.columns.size());
        for (int i = 0; i < packet.columns.size(); ++i) {
            const QVariant v = query.value(i);
            row << (fromCatalog[i] ? FromDbValue(packet.columns[i], v) : DriverValue(packet.columns[i], v));
        }
        packet.rows << row;
    }
    return packet;
}

} // namespace zserver
