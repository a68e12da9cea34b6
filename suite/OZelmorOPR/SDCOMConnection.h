#pragma once
// The component library's connection: the remote data module by ServerGUID
// and ServerName, and the server object for late-bound calls.

#include "RemoteServer.h"

class SDCOMConnection : public TDCOMConnection {
    Q_OBJECT
public:
    explicit SDCOMConnection(TComponent* owner) : TDCOMConnection(owner) {}

protected:
    // What the server warns of at login (a database that cannot be written)
    // is shown once, when the connection opens.
    void DoConnect() override;
};
