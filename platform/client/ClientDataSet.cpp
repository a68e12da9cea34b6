/*
 * Opens a dataset from a server's data packet, fetches further rows through a server cursor, and
 * turns posts and deletes into deltas. InternalOpen sends the parameters and passes the packet to
 * LoadPacket, which ties each field index to a packet column; ConvertRow and ColumnOf depend on
 * that mapping until InternalClose clears it. While the cursor is nonzero, FetchRows appends rows
 * through the same ConvertRow. The cursor is valid only on the server object that issued it, so
 * CursorServer checks this before each use. Changes go to ApplyDelta before the local record is
 * touched.
 */
#include "ClientDataSet.h"

#include "ClassRegistry.h"
#include "FieldTypes.h"

#include <QHash>

#include <utility>

namespace {
TFieldType FieldTypeOf(zclient::ColumnType type)
{
    using zclient::ColumnType;
    switch (type) {
    case ColumnType::FixedText:
        return ftString;
    case ColumnType::VarText:
        return ftWideString;
    case ColumnType::SmallInt:
        return ftSmallint;
    case ColumnType::Integer:
        return ftInteger;
    case ColumnType::Float:
        return ftFloat;
    case ColumnType::DateTime:
        return ftDateTime;
    case ColumnType::Blob:
        return ftBlob;
    case ColumnType::Graphic:
        return ftGraphic;
    }
    return ftWideString;
}

// Decides whether an edited value must be sent. Null equals only null, so changing a null to an
// empty text counts as a change.
bool SameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    // Text equals only identical text: "7" and the number 7 differ, and so do "Ana" and "ANA".
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.typeId() == b.typeId() && a.toString() == b.toString();
    return QVariant::compare(a, b) == QPartialOrdering::Equivalent;
}
} // namespace

TClientDataSet::TClientDataSet(TComponent* owner) : TDataSet(owner), FParams(new TParams(this)) {}

TClientDataSet::~TClientDataSet() { ReleaseCursor(); }

void TClientDataSet::SetCommandText(const QString& text)
{
    FCommandText = text;
    // Inside a description the declared parameters stand; Loaded adds those
    // of the text that were not declared.
    if (InDescription())
        return;
    FParams->SetNames(ParseParamNames(text));
}

// Parameters of the text come first, in text order, then declared ones it lacks: text names A, B
// and declared B, C give A, B, C. A text without parameters leaves the declared list alone.
void TClientDataSet::Loaded()
{
    const QStringList names = ParseParamNames(FCommandText);
    if (!names.isEmpty()) {
        QStringList all = names;
        for (const QString& declared : FParams->Names())
            if (!names.contains(declared, Qt::CaseInsensitive))
                all << declared;
        FParams->SetNames(all);
    }
    TDataSet::Loaded();
}

// Also returns an empty name when the field's index lies outside the mapping, as it does once the
// dataset is closed.
QString TClientDataSet::ColumnOf(const TField* field) const
{
    const int index = field->Index();
    return index >= 0 && index < FColumns.size() ? FColumns[index] : QString();
}

zclient::IAppServer* TClientDataSet::Server() const
{
    if (!FRemoteServer)
        throw EDatabaseError(QStringLiteral("El conjunto de datos %1 no tiene una conexión al servidor de aplicaciones (RemoteServer)").arg(Name()));
    return FRemoteServer->AppServer();
}

void TClientDataSet::InternalOpen()
{
    if (FProviderName.isEmpty())
        throw EDatabaseError(QStringLiteral("El conjunto de datos %1 no tiene proveedor (ProviderName)").arg(Name()));
    zclient::IAppServer* server = Server();
    zclient::ParamList params;
    for (int i = 0; i < FParams->Count(); ++i)
        params.append({FParams->Items(i)->Name(), FParams->Items(i)->TypedValue()});
    zclient::DataPacket packet = CallServer([&] {
        return FPacketRecords > 0 ? server->OpenPacket(FProviderName, FCommandText, params, FPacketRecords)
                                  : server->Open(FProviderName, FCommandText, params);
    });
    // Recorded before LoadPacket, so if loading raises on a missing field, ReleaseCursor can still
    // close the cursor on the server.
    if (packet.cursor != 0) {
        FCursor = packet.cursor;
        FCursorConnection = Connection();
        FCursorServer = server;
    }
    LoadPacket(std::move(packet));
}

void TClientDataSet::LoadPacket(zclient::DataPacket&& packet)
{
    FieldDefs()->Clear();
    for (const zclient::ColumnMeta& column : packet.columns)
        FieldDefs()->AddFieldDef(column.name, FieldTypeOf(column.type), column.size, column.required);

    // Must come before the field count is taken below, because the mapping is sized by it.
    if (!HasPersistentFields())
        for (const zclient::ColumnMeta& column : packet.columns)
            CreateDynamicField(column.name, FieldTypeOf(column.type), column.size, column.required);

    // Upper-case keys make the match ignore case. If two columns differ only in case, the later
    // one wins.
    QHash<QString, int> byName;
    for (int c = 0; c < packet.columns.size(); ++c)
        byName.insert(packet.columns[c].name.toUpper(), c);
    const int fieldCount = FieldCount();
    FSource = QList<int>(fieldCount, -1);
    FColumns = QStringList(fieldCount, QString());
    for (TField* field : Fields()) {
        // Calculated fields keep -1 and an empty column name, so they are neither read from the
        // packet nor sent in a delta.
        if (field->IsCalculated())
            continue;
        const auto it = byName.constFind(field->FieldName().toUpper());
        if (it == byName.constEnd())
            FieldNotFound(field->FieldName());
        FSource[field->Index()] = it.value();
        FColumns[field->Index()] = packet.columns[it.value()].name;
    }

    QList<QVariantList>& rows = Rows();
    rows.clear();
    rows.reserve(packet.rows.size());
    for (QVariantList& packetRow : packet.rows)
        rows.append(ConvertRow(packetRow));
    packet.rows.clear();
}

// Builds a row in field order. Unbound fields, null cells and cells beyond the end of a short
// packet row stay null.
QVariantList TClientDataSet::ConvertRow(QVariantList& packetRow) const
{
    const int fieldCount = int(FSource.size());
    QVariantList row(fieldCount);
    for (int i = 0; i < fieldCount; ++i) {
        const int c = FSource[i];
        if (c >= 0 && c < packetRow.size() && !packetRow[c].isNull())
            row[i] = Fields()[i]->Convert(std::as_const(packetRow[c]));
    }
    // The packet's row goes as soon as it is read: one copy at a time.
    packetRow = QVariantList();
    return row;
}

// Comparing the pointers rejects a connection that has since been reopened on another server
// object, where the cursor number would mean nothing.
zclient::IAppServer* TClientDataSet::CursorServer() const
{
    zclient::IAppServer* server = FCursorConnection ? FCursorConnection->ConnectedServer() : nullptr;
    return server && server == FCursorServer ? server : nullptr;
}

void TClientDataSet::FetchRows(int count)
{
    if (FCursor == 0)
        return;
    zclient::IAppServer* server = CursorServer();
    if (!server)
        throw EDatabaseError(QStringLiteral("Se cerró la conexión con el servidor de aplicaciones antes de leer todos "
                                            "los registros de %1; ábralo de nuevo")
                                 .arg(Name()));
    // Never asks for less than a full packet: with 50 per packet, a count of 10 asks for 50 and a
    // count of 200 asks for 200. A negative count asks for all remaining rows.
    const int wanted = count < 0 ? -1 : qMax(count, qMax(FPacketRecords, 1));
    QList<QVariantList> packet = CallServer([&] { return server->FetchPacket(FCursor, wanted); });
    // Fewer rows than asked for means the end. Exactly 50 of 50 keeps the cursor, and a later
    // fetch that returns none ends it.
    if (wanted < 0 || packet.size() < wanted)
        FCursor = 0; // the server let the cursor go with its last rows
    QList<QVariantList>& rows = Rows();
    rows.reserve(rows.size() + packet.size());
    for (QVariantList& packetRow : packet)
        rows.append(ConvertRow(packetRow));
}

void TClientDataSet::ReleaseCursor()
{
    // Zeroed first, so a second call does nothing. CursorServer has to run before the two members
    // it compares are cleared.
    const int cursor = std::exchange(FCursor, 0);
    zclient::IAppServer* server = CursorServer();
    FCursorConnection = nullptr;
    FCursorServer = nullptr;
    if (cursor == 0 || !server)
        return;
    try {
        server->CloseCursor(cursor);
    } catch (const std::exception&) {
        // Closing never fails for the user: the server drops it with the connection.
    }
}

void TClientDataSet::InternalClose()
{
    ReleaseCursor();
    TDataSet::InternalClose();
    FColumns.clear();
    FSource.clear();
}

// Sends the change first and stores it afterwards, so an exception from ApplyDelta skips
// StoreRecord. An insert carries the value of every bound field, nulls included.
void TClientDataSet::InternalPost()
{
    CheckRecord();
    zclient::Delta delta;
    const QVariantList& buffer = Buffer();
    if (State() == dsInsert) {
        delta.kind = zclient::Delta::Insert;
        for (TField* field : Fields())
            if (!ColumnOf(field).isEmpty())
                delta.values.insert(ColumnOf(field), buffer.value(field->Index()));
        ApplyDelta(delta);
    } else {
        delta.kind = zclient::Delta::Modify;
        const QVariantList& stored = StoredRecord();
        for (TField* field : Fields()) {
            const QString column = ColumnOf(field);
            if (column.isEmpty())
                continue;
            const QVariant before = stored.value(field->Index());
            const QVariant after = buffer.value(field->Index());
            // The original holds every bound column, changed or not, while the values hold only
            // the changes: editing NAME from "A" to "B" in record 7 sends original ID 7, NAME "A"
            // and the value NAME "B".
            delta.original.insert(column, before);
            if (!SameValue(before, after))
                delta.values.insert(column, after);
        }
        // An edit that changed nothing has nothing to send.
        if (!delta.values.isEmpty())
            ApplyDelta(delta);
    }
    StoreRecord();
}

// The delta carries the stored values, not the edit buffer, and the record is removed only once
// ApplyDelta has returned.
void TClientDataSet::InternalDelete()
{
    zclient::Delta delta;
    delta.kind = zclient::Delta::Delete;
    const QVariantList& stored = StoredRecord();
    for (TField* field : Fields())
        if (!ColumnOf(field).isEmpty())
            delta.original.insert(ColumnOf(field), stored.value(field->Index()));
    ApplyDelta(delta);
    RemoveRecord();
}

Z_REGISTER_CLASS(TClientDataSet);
Z_REGISTER_CLASS(TDCOMConnection);
