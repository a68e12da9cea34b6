// A data module described in the classic text: client datasets with their
// SQL lines, parameters, persistent and calculated fields, index and column
// definitions, a data source and a connection, and handlers bound by name.
#include "DataModule.h"
#include "DataSource.h"
#include "Descriptions.h"
#include "FakeServer.h"
#include "FieldTypes.h"
#include "SClientDataSet.h"
#include "SDCOMConnection.h"

#include <gtest/gtest.h>

using namespace ztest;
using zclient::ColumnType;

namespace {
// Q_INVOKABLE places the handlers in the Qt meta-object, which lets names in the text such as
// QryCuentasNewRecord be found at run time. This needs Q_OBJECT here and the moc file included at
// the end. Renaming a handler means renaming it in the text too.
class TDtmPrueba : public TDataModule {
    Q_OBJECT
public:
    using TDataModule::TDataModule;
    // One list for the events, so the test can check their order across the dataset, the field and
    // the data source.
    QStringList calls;
    Q_INVOKABLE void QryCuentasNewRecord(TDataSet*) { calls << QStringLiteral("new"); }
    // The calculated field is the lower-case form of NOM_CUEN: SUELDOS gives sueldos. It writes
    // nothing to calls, so the expected list does not depend on how often the calculation runs.
    Q_INVOKABLE void QryCuentasCalcFields(TDataSet* ds)
    {
        ds->FieldByName(QStringLiteral("DtfNombre"))->SetAsString(ds->FieldByName(QStringLiteral("NOM_CUEN"))->AsString().toLower());
    }
    Q_INVOKABLE void QryCuentasNAT_CUENValidate(TField* f) { calls << QStringLiteral("validate ") + f->AsString(); }
    // A null field means that the record as a whole changed; it is noted as an asterisk.
    Q_INVOKABLE void DtsCuentasDataChange(TObject*, TField* f) { calls << QStringLiteral("change ") + (f ? f->FieldName() : QStringLiteral("*")); }
};

// NAT_CUEN has a persistent field but no entry in FieldDefs, and DtfNombre is calculated. That is
// why the test finds four fields but two definitions.
const char* kText = R"(object DtmPrueba: TDtmPrueba
  OldCreateOrder = False
  object Cnx: SDCOMConnection
    ServerGUID = '{B26DE8BA-55DD-4C87-A4EF-C6529CE2FE98}'
    ServerName = 'Test.FakeDmr'
  end
  object QryCuentas: SClientDataSet
    FieldDefs = <
      item
        Name = 'COD_EMPR'
        DataType = ftSmallint
      end
      item
        Name = 'NOM_CUEN'
        DataType = ftString
        Size = 60
      end>
    IndexDefs = <
      item
        Name = 'QryCuentasIndex1'
        Fields = 'COD_EMPR;NOM_CUEN'
        Options = [ixPrimary, ixUnique]
      end>
    Params = <
      item
        DataType = ftSmallint
        Name = 'CODEMPR'
        ParamType = ptInput
        Value = 0
      end>
    ProviderName = 'DtsPCuentas'
    RemoteServer = Cnx
    StoreDefs = True
    OnCalcFields = QryCuentasCalcFields
    OnNewRecord = QryCuentasNewRecord
    SQL.Strings = (
      'SELECT * FROM CUENTAS'
      'WHERE COD_EMPR = :CODEMPR')
    Company = 0
    SAuditFields = True
    SMainTable = 'CUENTAS'
    object QryCuentasCOD_EMPR: TSmallintField
      DisplayLabel = 'C'#243'digo Empresa'
      FieldName = 'COD_EMPR'
    end
    object QryCuentasNOM_CUEN: TStringField
      DisplayLabel = 'Nombre Cuenta'
      FieldName = 'NOM_CUEN'
      Size = 60
    end
    object QryCuentasNAT_CUEN: TStringField
      FieldName = 'NAT_CUEN'
      OnValidate = QryCuentasNAT_CUENValidate
      Size = 1
    end
    object QryCuentasDtfNombre: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfNombre'
      Size = 80
      Calculated = True
    end
  end
  object DtsCuentas: TDataSource
    DataSet = QryCuentas
    OnDataChange = DtsCuentasDataChange
  end
end
)";
} // namespace

TEST(Description, ADataModuleWithClientDatasetsReadsAndOpens)
{
    auto state = InstallFakeServer();
    zclient::DataPacket packet;
    // Three columns for four fields: DtfNombre is not sent by the server and has to be worked out
    // on the client.
    packet.columns = {Column(QStringLiteral("COD_EMPR"), ColumnType::SmallInt), Column(QStringLiteral("NOM_CUEN"), ColumnType::FixedText, 60),
                      Column(QStringLiteral("NAT_CUEN"), ColumnType::FixedText, 1)};
    packet.rows = {{3, QStringLiteral("SUELDOS"), QStringLiteral("D")}};
    state->packets.insert(QStringLiteral("DTSPCUENTAS"), packet);

    TDtmPrueba root(nullptr);
    ReadDescription(&root, QString::fromUtf8(kText), QStringLiteral("DPrueba.dfm"));
    auto* ds = qobject_cast<SClientDataSet*>(root.FindComponent(QStringLiteral("QryCuentas")));
    ASSERT_NE(ds, nullptr);
    // The SQL lines are joined with a line break after each, the last one included. The same break
    // appears again in the text sent by the open.
    EXPECT_EQ(ds->CommandText(), QStringLiteral("SELECT * FROM CUENTAS\nWHERE COD_EMPR = :CODEMPR\n"));
    // CODEMPR is named both in Params and in the SQL; the two must end up as one parameter, with
    // the type given in Params.
    ASSERT_EQ(ds->Params()->Count(), 1);
    EXPECT_EQ(ds->Params()->Items(0)->DataType(), ftSmallint);
    EXPECT_EQ(ds->FieldCount(), 4);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("COD_EMPR"))->DisplayLabel(), QStringLiteral("Código Empresa"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("DtfNombre"))->FieldKind(), fkCalculated);
    EXPECT_TRUE(ds->IndexDefs()->Items(0)->Unique());
    EXPECT_EQ(ds->FieldDefs()->Count(), 2);
    EXPECT_EQ(ds->SMainTable(), QStringLiteral("CUENTAS"));

    // Replaces the 0 from the description. It has to come before Open, which sends the values: the
    // record below shows int:3.
    ds->ParamByName(QStringLiteral("CODEMPR"))->SetAsSmallInt(3);
    ds->Open();
    EXPECT_EQ(state->opens.value(0), QStringLiteral("DtsPCuentas|SELECT * FROM CUENTAS\nWHERE COD_EMPR = :CODEMPR\n|CODEMPR=int:3"));
    EXPECT_EQ(ds->FieldByName(QStringLiteral("DtfNombre"))->AsString(), QStringLiteral("sueldos"));
    ds->Insert();
    ds->FieldByName(QStringLiteral("NAT_CUEN"))->SetAsString(QStringLiteral("C"));
    // Opening gives the first "change *"; Insert gives "new" and then "change *" for the new
    // record; setting NAT_CUEN validates the value before the change of that field is announced.
    EXPECT_EQ(root.calls, (QStringList{"change *", "new", "change *", "validate C", "change NAT_CUEN"}));
}

#include "DescriptionTest.moc"
