#pragma once
// The providers of the remote data module: what each one runs when a client
// dataset opens, and which one takes posted changes.

#include "Database.h"

#include <QList>
#include <QString>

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
// Applies one posted change through the provider.
void ApplyProviderDelta(Database& db, const QString& provider, const zclient::Delta& delta);

} // namespace zserver
