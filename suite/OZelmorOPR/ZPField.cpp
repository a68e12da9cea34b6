#include "ZPField.h"

#include "ClassRegistry.h"
#include "DataSet.h"
#include "Dialogs.h"
#include "RemoteServer.h"

Z_REGISTER_CLASS(TZPField);

namespace {
TZPField::CaptureHandler& Handler()
{
    static TZPField::CaptureHandler handler;
    return handler;
}
} // namespace

TZPField::TZPField(TComponent* owner)
    : TSpeedButton(owner), FSQL(new TStringList(this)), FVariables(new TStringList(this)),
      FDestino(new TStringList(this)), FTitulos(new TStringList(this)), FValores(new TStringList(this))
{
}

TCustomRemoteServer* TZPField::Servidor() const { return FServidor; }
void TZPField::SetServidor(TCustomRemoteServer* server) { FServidor = server; }
TDataSet* TZPField::DataSet() const { return FDataSet; }
void TZPField::SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }

void TZPField::Click()
{
    if (!Enabled())
        return;
    // The owner's handler fills the query and asks for the capture itself.
    if (OnClick)
        OnClick(this);
    else
        Capturar();
}

bool TZPField::Capturar()
{
    const CaptureHandler handler = Handler();
    if (!handler) {
        ShowMessage(QStringLiteral("La lista de valores de «%1» todavía no está disponible.")
                        .arg(FTitulo.isEmpty() ? Name() : FTitulo));
        return false;
    }
    return handler(this);
}

TZPField::CaptureHandler TZPField::SetCaptureHandler(CaptureHandler handler)
{
    CaptureHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}
