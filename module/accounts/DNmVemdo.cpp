#include "DNmVemdo.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "Globales.h"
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

void TDtmNmVemdo::FrxRptNmVemdoGetValue(const QString& VarName, QVariant& Value)
{
    if (VarName == QLatin1String("gStDateFormat"))
        Value = ShortDateFormat();
    if (VarName == QLatin1String("gSmCodEmpr"))
        Value = qint32(Application()->Tag());
    if (VarName == QLatin1String("gStCodUsua"))
        Value = gStCodiUsua;
    if (VarName == QLatin1String("gStNomProg"))
        Value = QStringLiteral("ZNmVemdo");
}
