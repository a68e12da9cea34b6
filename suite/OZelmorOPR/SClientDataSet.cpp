#include "SClientDataSet.h"

#include "ClassRegistry.h"

SClientDataSet::SClientDataSet(TComponent* owner) : TClientDataSet(owner), FSQL(new TStringList(this))
{
    FSQL->OnChange = [this](TObject*) { SetCommandText(FSQL->Text()); };
}

void SClientDataSet::ApplyDelta(zclient::Delta& delta)
{
    delta.company = FCompany;
    delta.auditFields = FSAuditFields;
    delta.mainTable = FSMainTable;
    zclient::IAppServer* server = Server();
    CallServer([&] { server->ApplyDelta(ProviderName(), delta); });
}

Z_REGISTER_CLASS(SClientDataSet);
