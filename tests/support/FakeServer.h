#pragma once
// An application server for tests: answers opens with the packets it was
// given, records every call, and refuses changes or logins when told to.
// Registered under a ProgID of its own, so connections reach it through the
// real transport registry.

#include "Transport.h"

#include <QHash>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace ztest {

struct FakeServerState {
    QHash<QString, zclient::DataPacket> packets; // by provider, in capitals
    // Every open: "provider|command text|name=value;..." with the values' types.
    QStringList opens;
    QList<zclient::Delta> deltas;      // the changes applied
    QStringList deltaProviders;
    QString refuseWith;                // refuse every change with this message
    bool refuseWithForeignError = false; // ... or with a non-platform error
    QStringList logins;                // "user" per login
    QString refuseLoginWith;
    QList<QPair<QString, QVariantList>> calls;
    QVariant callResult;
    zclient::ConnectionSettings lastSettings;
    int connections = 0;
    // Opens asking for packets hold the rest of their rows under a cursor.
    QHash<int, QList<QVariantList>> cursors;
    int lastCursor = 0;
    QStringList fetches;               // "cursor:count" per fetch
    QList<int> closedCursors;
    QString refuseFetchWith;
};

// Registers the fake under progId (once per id) and returns its state,
// cleared for the test.
std::shared_ptr<FakeServerState> InstallFakeServer(const QString& progId = QStringLiteral("Test.FakeDmr"));

zclient::ColumnMeta Column(const QString& name, zclient::ColumnType type, int size = 0, bool required = false);

} // namespace ztest
