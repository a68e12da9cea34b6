#include "ZSDBQbe.h"

#include "ClassRegistry.h"
#include "ClientDataSet.h"

Z_REGISTER_CLASS(TZSDBQbe);

TZSDBQbe::TZSDBQbe(TComponent* owner) : TSpeedButton(owner), FCamposExcluidos(new TStringList(this)) {}

void TZSDBQbe::SetDataset(TDataSet* dataSet) { FDataSet = dataSet; }
void TZSDBQbe::Inicializar(bool) { FCriterios.clear(); }
void TZSDBQbe::Zquery(const QString&) {}
void TZSDBQbe::AsignarCriterio(const QString&, TOperador, const QString&) {}
QList<TField*> TZSDBQbe::CamposConsultables() const { return {}; }
QString TZSDBQbe::TextoOperador(TOperador) { return QString(); }
void TZSDBQbe::Click() { TSpeedButton::Click(); }
TClientDataSet* TZSDBQbe::ClientDataSet() const { return nullptr; }
QVariant TZSDBQbe::Convertir(const TField*, TOperador, const QString&) const { return {}; }
void TZSDBQbe::TomarTextoBase() {}
void TZSDBQbe::Reabrir(const QString&) {}
