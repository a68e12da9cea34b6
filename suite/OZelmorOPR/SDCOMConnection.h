#pragma once
// The component library's connection: the remote data module by ServerGUID
// and ServerName, and the server object for late-bound calls.

#include "RemoteServer.h"

class SDCOMConnection : public TDCOMConnection {
    Q_OBJECT
public:
    explicit SDCOMConnection(TComponent* owner);
    ~SDCOMConnection() override;

    // The process's connection when exactly one exists, else nullptr: what a
    // client dataset of this library without RemoteServer reaches.
    static SDCOMConnection* Unica();

protected:
    // What the server warns of at login (a database that cannot be written)
    // is shown once, when the connection opens.
    void DoConnect() override;
};
