#include "SDCOMConnection.h"

#include "ClassRegistry.h"
#include "Dialogs.h"

Z_REGISTER_CLASS(SDCOMConnection);

void SDCOMConnection::DoConnect()
{
    TDCOMConnection::DoConnect();
    if (!LoginInfo().warning.isEmpty())
        MessageDlg(LoginInfo().warning, mtWarning, mbOK, 0);
}
