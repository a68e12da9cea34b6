/*
 * Builds a small data module from the embedded description, looks up its connection by component
 * name and hands that connection the demo user's login. The returned struct holds plain pointers,
 * and the module gets the application object as its owner.
 */
#include "MainFormStandIn.h"

#include "Application.h"
#include "DemoData.h"
#include "Descriptions.h"

namespace ztest {

namespace {
const char* kDescription = R"(object FrmNmVemdo: TDataModule
  object DCOMCnction: SDCOMConnection
    ServerGUID = '{B26DE8BA-55DD-4C87-A4EF-C6529CE2FE98}'
    ServerName = 'ZNmVemdo.ZNmVemdoDmr'
  end
end
)";
} // namespace

MainFormStandIn CreateMainFormStandIn(const QString& password)
{
    MainFormStandIn standIn;
    standIn.form = new TDataModule(Application());
    ReadDescription(standIn.form, QString::fromUtf8(kDescription), QStringLiteral("FrmNmVemdo.dfm"));
    standIn.connection = qobject_cast<TDCOMConnection*>(standIn.form->FindComponent(QStringLiteral("DCOMCnction")));
    // With no matching component the pointer stays null and the login is skipped.
    if (standIn.connection) {
        zclient::ConnectionSettings settings;
        settings.user = zserver::kDemoLogin;
        settings.password = password;
        standIn.connection->SetSettings(settings);
    }
    return standIn;
}

} // namespace ztest
