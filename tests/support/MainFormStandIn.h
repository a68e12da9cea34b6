#pragma once
// A stand-in for the module's main form where only its connection matters:
// a root named FrmNmVemdo, owned by the application object, that holds the
// connection DCOMCnction (the component library's class, with the server
// identity of the main form's description), logged in as the demo user. Made
// after the account data module, as at start-up, it resolves the datasets'
// server.

#include "DataModule.h"
#include "RemoteServer.h"

#include <QString>

namespace ztest {

struct MainFormStandIn {
    TDataModule* form = nullptr;
    TDCOMConnection* connection = nullptr;
};

// password: the demo user's, as the demo database was made with it.
MainFormStandIn CreateMainFormStandIn(const QString& password);

} // namespace ztest
