/*
 * Keeps a process-wide list of live connections, maintained by constructor and destructor, so a
 * dataset without its own server can find the sole one.
 */
#include "SDCOMConnection.h"

#include "ClassRegistry.h"
#include "Dialogs.h"

#include <QList>

Z_REGISTER_CLASS(SDCOMConnection);

namespace {
// Every live connection, in creation order (user-interface thread only).
QList<SDCOMConnection*>& Vivas()
{
    static QList<SDCOMConnection*> vivas;
    return vivas;
}
} // namespace

SDCOMConnection::SDCOMConnection(TComponent* owner) : TDCOMConnection(owner) { Vivas().append(this); }

SDCOMConnection::~SDCOMConnection() { Vivas().removeOne(this); }

SDCOMConnection* SDCOMConnection::Unica() { return Vivas().size() == 1 ? Vivas().first() : nullptr; }

void SDCOMConnection::DoConnect()
{
    // Login information is read after the base connects; if that raises, no warning appears.
    TDCOMConnection::DoConnect();
    if (!LoginInfo().warning.isEmpty())
        MessageDlg(LoginInfo().warning, mtWarning, mbOK, 0);
}
