#include "Fixture.h"

#include "Application.h"
#include "MainFormStandIn.h"

namespace ztest {

namespace {
const QString kPassword = QStringLiteral("contraseña de las cuentas");
} // namespace

void DataModuleFixture::SetUp()
{
    ZTEST_REQUIRE_DATABASE(GetParam());
    db = std::make_unique<DemoServer>(kPassword, GetParam());

    Application()->CreateForm(DtmGnLibre);
    Application()->CreateForm(DtmNmVemdo);
    // The main form comes after the data module, as at start-up.
    const MainFormStandIn principal = CreateMainFormStandIn(kPassword);
    forma = principal.form;
    connection = qobject_cast<SDCOMConnection*>(principal.connection);
    // qobject_cast gives null when the object is of another class; asserting here keeps a test
    // body from running with a null connection.
    ASSERT_NE(connection, nullptr);
}

void DataModuleFixture::TearDown()
{
    FreeAndNil(DtmNmVemdo);
    FreeAndNil(DtmGnLibre);
    // TearDown runs even when SetUp ended early, and then no form was made.
    if (forma)
        forma->Free();
    // The server goes last, after everything that may still be using it.
    db.reset();
}

// Sets the fields only and never posts, so the caller must already be inserting or editing and
// decides when to save.
void DataModuleFixture::FillAccount(const QString& code, const QString& name)
{
    TDtmNmVemdo* d = DtmNmVemdo;
    d->QryNmVemdoACT_USUA->SetAsString(zserver::kDemoUserCode);
    d->QryNmVemdoACT_HORA->SetAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30)));
    d->QryNmVemdoACT_ESTA->SetAsString(QStringLiteral("A"));
    d->QryNmVemdoCOD_EMPR->SetAsInteger(1);
    d->QryNmVemdoCOD_CONT->SetAsInteger(1);
    d->QryNmVemdoCOD_CUEN->SetAsString(code);
    d->QryNmVemdoNOM_CUEN->SetAsString(name);
    d->QryNmVemdoNAT_CUEN->SetAsString(QStringLiteral("D"));
    d->QryNmVemdoMAN_CCOS->SetAsString(QStringLiteral("S"));
    d->QryNmVemdoMAN_TERC->SetAsString(QStringLiteral("S"));
    d->QryNmVemdoTIP_TERC->SetAsString(QStringLiteral("O"));
    d->QryNmVemdoNIT_TERC->SetAsFloat(900123456);
    d->QryNmVemdoSUB_CUE1->SetAsString(QStringLiteral("01"));
    for (TStringField* level : {d->QryNmVemdoSUB_CUE2, d->QryNmVemdoSUB_CUE3, d->QryNmVemdoSUB_CUE4, d->QryNmVemdoSUB_CUE5})
        level->SetAsString(QStringLiteral("."));
    d->QryNmVemdoCOD_CCOS->SetAsInteger(20);
    d->QryNmVemdoTIP_CUEN->SetAsString(QStringLiteral("N"));
}

QString DataModuleFixture::RecordText(TDataSet* ds) const
{
    QStringList values;
    for (TField* f : ds->Fields())
        values << f->FieldName() + u'=' + f->AsString();
    return values.join(u'|');
}

int DataModuleFixture::Rows(const QString& where)
{
    // The condition is pasted into the statement as it is, so callers quote their own text values.
    return db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE ") + where);
}

std::string BackendTestName(const ::testing::TestParamInfo<Backend>& info) { return BackendParamName(info); }

} // namespace ztest
