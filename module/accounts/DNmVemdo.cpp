#include "DNmVemdo.h"

#include "ClassRegistry.h"
#include "SysUtils.h"

TDtmNmVemdo* DtmNmVemdo = nullptr;

Z_REGISTER_DESCRIPTION(TDtmNmVemdo, ":/forms/DNmVemdo.dfm");

TDtmNmVemdo::TDtmNmVemdo(TComponent* owner) : TDataModule(owner) {}

TDtmNmVemdo::~TDtmNmVemdo() = default;

void TDtmNmVemdo::DataModuleCreate(TObject* /*Sender*/)
{
    // The lines' text ends in a line break; the saved text does not.
    gStSqlOrig = Trim(QryNmVemdo->SQL()->Text());
}
