#include "ZNotas.h"

#include "ClassRegistry.h"
#include "DataSet.h"
#include "DataSource.h"

Z_REGISTER_CLASS(TZNotas);

TZNotas::TZNotas(TComponent* owner) : TSpeedButton(owner) {}

TDataSet* TZNotas::DataSet() const
{
    if (FDataSet)
        return FDataSet;
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

void TZNotas::Click() { TSpeedButton::Click(); }
QString TZNotas::Llave() const { return QString(); }
QString TZNotas::LeerNota() const { return QString(); }
void TZNotas::GuardarNota(const QString&) const {}
