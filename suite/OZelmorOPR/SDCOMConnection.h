#pragma once
// The component library's connection: the remote data module by ServerGUID
// and ServerName, and the server object for late-bound calls.

#include "RemoteServer.h"

class SDCOMConnection : public TDCOMConnection {
    Q_OBJECT
public:
    explicit SDCOMConnection(TComponent* owner) : TDCOMConnection(owner) {}
};
