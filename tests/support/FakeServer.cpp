/*
 * Answers the client's server calls from a state object that the test fills beforehand and reads
 * afterwards. InstallFakeServer registers a factory under a ProgID; each connection then gets a
 * new FakeServer over the one state kept for that id. Opens look up a prepared packet and may
 * leave rows under a cursor, which later fetches use up.
 */
#include "FakeServer.h"

#include "SysUtils.h"

namespace ztest {

namespace {
// The type name is part of the text, so a number and a string with the same digits log
// differently; a null loses its type.
QString Describe(const QVariant& v)
{
    return v.isNull() ? QStringLiteral("null") : QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), v.toString());
}

class FakeServer : public zclient::IAppServer {
public:
    explicit FakeServer(std::shared_ptr<FakeServerState> state) : FState(std::move(state)) {}

    zclient::LoginResult Login(const QString& user, const QString& password) override
    {
        // Logged before the refusal, so refused attempts count too.
        FState->logins << user;
        if (!FState->refuseLoginWith.isEmpty())
            throw EDatabaseError(FState->refuseLoginWith);
        Q_UNUSED(password);
        return {QStringLiteral("U01"), QStringLiteral("A"), true, QString()};
    }

    zclient::DataPacket Open(const QString& provider, const QString& commandText, const zclient::ParamList& params) override
    {
        QStringList values;
        for (const zclient::ParamValue& p : params)
            values << p.name + u'=' + Describe(p.value);
        FState->opens << provider + u'|' + commandText + u'|' + values.join(u';');
        // The lookup is in capitals, so a packet stored under a lower-case key is never found.
        const auto it = FState->packets.constFind(provider.toUpper());
        if (it == FState->packets.constEnd())
            throw EDatabaseError(QStringLiteral("No existe el proveedor %1").arg(provider));
        return it.value();
    }

    zclient::DataPacket OpenPacket(const QString& provider, const QString& commandText,
                                   const zclient::ParamList& params, int packetRecords) override
    {
        zclient::DataPacket packet = Open(provider, commandText, params);
        // With 5 rows and packets of 2, the first 2 are returned and 3 wait under a new cursor. If
        // all rows fit, no cursor is made.
        if (packetRecords > 0 && packet.rows.size() > packetRecords) {
            packet.cursor = ++FState->lastCursor;
            FState->cursors.insert(packet.cursor, packet.rows.mid(packetRecords));
            packet.rows.resize(packetRecords);
        }
        return packet;
    }

    QList<QVariantList> FetchPacket(int cursor, int count) override
    {
        FState->fetches << QStringLiteral("%1:%2").arg(cursor).arg(count);
        if (!FState->refuseFetchWith.isEmpty())
            throw EDatabaseError(FState->refuseFetchWith);
        const auto it = FState->cursors.find(cursor);
        if (it == FState->cursors.end())
            throw EDatabaseError(QStringLiteral("No hay cursor %1").arg(cursor));
        const qsizetype n = count < 0 ? it->size() : qMin<qsizetype>(count, it->size());
        QList<QVariantList> rows = it->mid(0, n);
        it->remove(0, n);
        // A short read ends the cursor: of 3 rows read by 2, the second fetch gives 1 and erases
        // it. A fetch that takes exactly what is left keeps the cursor, and the next one returns
        // no rows.
        if (count < 0 || rows.size() < count)
            FState->cursors.erase(it);
        return rows;
    }

    void CloseCursor(int cursor) override
    {
        FState->closedCursors << cursor;
        FState->cursors.remove(cursor);
    }

    void ApplyDelta(const QString& provider, const zclient::Delta& delta) override
    {
        // Both refusals come before the recording, so a refused change leaves no trace in deltas.
        // This one throws a plain standard exception and wins if both are set.
        if (FState->refuseWithForeignError)
            throw std::runtime_error("connection reset");
        if (!FState->refuseWith.isEmpty())
            throw EDatabaseError(FState->refuseWith);
        FState->deltaProviders << provider;
        FState->deltas << delta;
    }

    QVariant Call(const QString& method, const QVariantList& args) override
    {
        FState->calls.append({method, args});
        return FState->callResult;
    }

private:
    std::shared_ptr<FakeServerState> FState;
};

QHash<QString, std::shared_ptr<FakeServerState>>& States()
{
    static QHash<QString, std::shared_ptr<FakeServerState>> states;
    return states;
}
} // namespace

std::shared_ptr<FakeServerState> InstallFakeServer(const QString& progId)
{
    auto& slot = States()[progId];
    if (!slot) {
        slot = std::make_shared<FakeServerState>();
        // The factory captures the id and looks the state up at each connection, so registering
        // once is enough.
        zclient::RegisterServer(progId, [progId](const zclient::ConnectionSettings& settings) -> std::unique_ptr<zclient::IAppServer> {
            auto state = States().value(progId);
            state->lastSettings = settings;
            ++state->connections;
            return std::make_unique<FakeServer>(state);
        });
    }
    *slot = FakeServerState();
    // The state was cleared in place, so pointers from earlier installs and servers still
    // connected see the same, now empty, object.
    return slot;
}

zclient::ColumnMeta Column(const QString& name, zclient::ColumnType type, int size, bool required)
{
    zclient::ColumnMeta meta;
    meta.name = name;
    meta.type = type;
    meta.size = size;
    meta.required = required;
    return meta;
}

} // namespace ztest
