#pragma once
// The client dataset: opening sends the provider name, the command text and
// the parameter values to the application server and holds the data packet
// that comes back. Persistent fields bind to the packet's columns by name
// (without regard to case); a persistent field the packet lacks fails the
// open. Without persistent fields the fields are made from the packet.
// Posts and deletes are kept in memory; a subclass that carries them to
// the provider overrides ApplyDelta, and a refusal there leaves the record
// as it was.
// With PacketRecords above 0 the server sends the rows in packets of that
// many: the first on opening, the others when the dataset needs them.

#include "DataSet.h"
#include "Params.h"
#include "RemoteServer.h"

class TClientDataSet : public TDataSet {
    Q_OBJECT
    Q_PROPERTY(QString ProviderName READ ProviderName WRITE SetProviderName)
    Q_PROPERTY(TCustomRemoteServer* RemoteServer READ RemoteServer WRITE SetRemoteServer)
    Q_PROPERTY(QString CommandText READ CommandText WRITE SetCommandText)
    Q_PROPERTY(TParams* Params READ Params)
    Q_PROPERTY(bool StoreDefs MEMBER FStoreDefs)
    Q_PROPERTY(int PacketRecords READ PacketRecords WRITE SetPacketRecords)

public:
    explicit TClientDataSet(TComponent* owner);
    ~TClientDataSet() override;

    QString ProviderName() const { return FProviderName; }
    void SetProviderName(const QString& name) { FProviderName = name; }
    TCustomRemoteServer* RemoteServer() const { return FRemoteServer; }
    void SetRemoteServer(TCustomRemoteServer* server) { FRemoteServer = server; }
    QString CommandText() const { return FCommandText; }
    // The parameters of the new text are found by name; those whose names
    // survive keep their values.
    void SetCommandText(const QString& text);
    TParams* Params() const { return FParams; }
    TParam* ParamByName(const QString& name) const { return FParams->ParamByName(name); }

    // Rows per packet; -1 (the default): every row on opening.
    int PacketRecords() const { return FPacketRecords; }
    void SetPacketRecords(int records) { FPacketRecords = records; }

    // The packet's column name that a field is bound to (empty: not bound).
    QString ColumnOf(const TField* field) const;

protected:
    void Loaded() override;
    void InternalOpen() override;
    void InternalClose() override;
    void InternalPost() override;
    void InternalDelete() override;
    bool MoreRows() const override { return FCursor != 0; }
    void FetchRows(int count) override;

    // Fills the rows and fields from a data packet.
    // Takes the packet's rows over: each value is converted once and moved.
    void LoadPacket(zclient::DataPacket&& packet);
    // The server of RemoteServer; raises a clear error when there is none.
    virtual zclient::IAppServer* Server() const;
    // The connection Server() goes through, when there is one.
    virtual TCustomRemoteServer* Connection() const { return FRemoteServer; }
    // Carries one change to the provider; raising refuses it. Local by default.
    virtual void ApplyDelta(zclient::Delta& /*delta*/) {}

private:
    QVariantList ConvertRow(QVariantList& packetRow) const;
    // The server that holds the rest of the result, while it still does.
    zclient::IAppServer* CursorServer() const;
    void ReleaseCursor();

    QString FProviderName;
    QPointer<TCustomRemoteServer> FRemoteServer;
    QString FCommandText;
    TParams* FParams;
    bool FStoreDefs = false;
    QStringList FColumns; // per field index: the packet column it reads
    QList<int> FSource;    // per field index: the packet column's position, -1 none
    int FPacketRecords = -1;
    int FCursor = 0; // the server's cursor of the rows still to come
    QPointer<TCustomRemoteServer> FCursorConnection;
    zclient::IAppServer* FCursorServer = nullptr; // compared, never called once its connection is gone
};
