/*
 * Keeps the parts of a lookup request in lists owned by the button, and on a click only hands
 * control to the OnClick handler.
 */
#include "ZPField.h"

#include "ClassRegistry.h"
#include "DataSet.h"
#include "RemoteServer.h"

Z_REGISTER_CLASS(TZPField);

TZPField::TZPField(TComponent* owner)
    : TSpeedButton(owner), FSQL(new TStringList(this)), FParams(new TParams(this)),
      FVariables(new TStringList(this)), FDestino(new TStringList(this)), FTitulos(new TStringList(this)),
      FValores(new TStringList(this))
{
}

TCustomRemoteServer* TZPField::Servidor() const { return FServidor; }
void TZPField::SetServidor(TCustomRemoteServer* server) { FServidor = server; }
TDataSet* TZPField::DataSet() const { return FDataSet; }
void TZPField::SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

void TZPField::Click()
{
    // Click() called from code is held back as well while the button is disabled.
    if (Enabled())
        OnClick(this);
}
