#pragma once
// The providers of the remote data module: what each one runs when a client
// dataset opens, and which one takes posted changes.

#include "Database.h"
#include "Packets.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace zserver {

struct ProviderDef {
    QString name;
    QString table;        // the provider's own table; empty for the scratch provider
    bool applies = false; // takes posted changes to its own table
    QString statement;    // its own statement; empty: the client's text
};

const QList<ProviderDef>& Providers();
// By name, without regard to case; raises EDatabaseError when unknown.
const ProviderDef& Provider(const QString& name);

// Runs the provider's statement on the read-only connection: one SELECT,
// with every placeholder bound from the parameters.
zclient::DataPacket OpenProvider(Database& db, const QString& provider, const QString& commandText,
                                 const zclient::ParamList& params);

// The rest of a provider's result, held between requests as it stood when it
// opened. SQLite: the statement on a read connection of its own, keeping its
// snapshot. PostgreSQL: the whole result in client memory, its transaction
// long ended. Release it before the database reconnects or goes.
class HeldResult {
public:
    HeldResult(const ProviderDef& provider, std::optional<ReaderLease> lease, std::unique_ptr<BoundStatement> statement,
               PacketReader reader);
    ~HeldResult();
    HeldResult(const HeldResult&) = delete;
    HeldResult& operator=(const HeldResult&) = delete;
    // The next count rows (count < 0: all that are left); fewer than count
    // means the result has ended.
    QList<QVariantList> Fetch(int count);

private:
    const ProviderDef& FProvider;
    // Declared in the order they must be made; they go in reverse.
    std::optional<ReaderLease> FLease;
    std::unique_ptr<BoundStatement> FStatement;
    PacketReader FReader;
};

struct OpenedPacket {
    zclient::DataPacket packet; // its cursor is left for the caller to name
    std::unique_ptr<HeldResult> rest; // null: the packet is the whole result
};

// As OpenProvider, but with packetRecords > 0 and a database that can hold
// reads (Database::HoldsReads), reads only packetRecords rows and holds the
// rest when there is more. packetRecords <= 0 reads everything.
OpenedPacket OpenProviderPacket(Database& db, const QString& provider, const QString& commandText,
                                const zclient::ParamList& params, int packetRecords);
// Applies one posted change through the provider.
void ApplyProviderDelta(Database& db, const QString& provider, const zclient::Delta& delta);

} // namespace zserver
