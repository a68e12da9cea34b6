// The account data module as its description declares it, without a server:
// datasets, parameters, fields and the codes of the coded columns.
#include "Application.h"
#include "DNmVemdo.h"
#include "QtPrinting.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Each test gets its own data module, built through the global pointer DtmNmVemdo that the tests
// read. FreeAndNil also clears that pointer, so no test can reach the module of the one before it.
// No connection is set up here, so the tests may only look at closed datasets.
class Description : public ::testing::Test {
protected:
    void SetUp() override { Application()->CreateForm(DtmNmVemdo); }
    void TearDown() override { FreeAndNil(DtmNmVemdo); }
};

// Folds a dataset's parameter list into one string, so a single comparison covers names, order,
// type, direction and stored values. A 16-bit input with no value shows only its name, and one
// holding a value gets "=value" after it: "pCodEmpr=0" is a null-free pCodEmpr, while
// "PSMCODEMPR,PSMCODCONT" is two parameters still null. A dataset without parameters gives an
// empty string.
QString Params(SClientDataSet* ds)
{
    QStringList list;
    for (int i = 0; i < ds->Params()->Count(); ++i) {
        TParam* p = ds->Params()->Items(i);
        QString text = p->Name();
        // A parameter of another type or direction gets a suffix that none of the expected texts
        // contains, so the comparison fails and its message names the parameter.
        if (p->DataType() != ftSmallint || p->ParamType() != ptInput)
            text += QStringLiteral("(not a 16-bit input)");
        if (!p->IsNull())
            text += u'=' + p->AsString();
        list << text;
    }
    return list.join(u',');
}

} // namespace

TEST_F(Description, DeclaresEveryDatasetWithItsProviderParametersAndSettings)
{
    TDtmNmVemdo* d = DtmNmVemdo;
    // One row per dataset. Names are compared exactly, so the mixed case of the parameter names
    // and the differing provider prefixes, DtsP and Dts, matter. QryGnEmpre is the only row whose
    // parameter carries a value, and QryGnEmpre2 the only one with audit fields off.
    const struct {
        SClientDataSet* ds;
        const char *provider, *params, *mainTable;
        bool audit;
    } cases[] = {
        {d->QryNmVemdo, "DtsPNmVemdo", "", "NM_VEMDO", true},
        {d->QryIcCuent, "DtsPIcCuent", "CODEMPR", "", true},
        {d->QryCnCuentas, "DtsPCnCuentas", "P_COD_EMPR", "", true},
        {d->QryNmPilgo, "DtsPNmPilgo", "CODEMPR", "", true},
        {d->QryManejoClave, "DtsPManejoClave", "PSMCODEMPR,PSMCODCONT", "", true},
        {d->QryNmParic, "DtsPNmParic", "pcodempr", "", true},
        {d->QryGnCcost, "DtsPGnCcost", "P_COD_EMPR", "", true},
        {d->QryTemporal, "DtsPTemporal", "", "", true},
        {d->QryGnEmpre, "DtsPGnEmpre", "pCodEmpr=0", "GN_EMPRE", true},
        {d->QryGnEmpre2, "DtsGnEmpre", "PSM_COD_EMPR", "", false},
    };
    for (const auto& c : cases) {
        // A null dataset ends the test here, before the lines below dereference it.
        ASSERT_NE(c.ds, nullptr);
        const std::string name = c.ds->Name().toStdString();
        EXPECT_EQ(c.ds->ProviderName(), QString::fromLatin1(c.provider)) << name;
        EXPECT_EQ(Params(c.ds), QString::fromLatin1(c.params)) << name;
        EXPECT_EQ(c.ds->SMainTable(), QString::fromLatin1(c.mainTable)) << name;
        EXPECT_EQ(c.ds->SAuditFields(), c.audit) << name;
        EXPECT_EQ(c.ds->Company(), 0) << name;
        EXPECT_FALSE(c.ds->Active()) << name;
        // Column definitions stored with the dataset, in the order of its fields.
        if (c.ds == d->QryGnEmpre2 || c.ds == d->QryTemporal) {
            EXPECT_EQ(c.ds->FieldDefs()->Count(), 0) << name;
        } else if (c.ds != d->QryCnCuentas) {
            // QryCnCuentas does not reach this comparison: it has column definitions but no
            // fields, which is checked on its own further down. For the other datasets the two
            // name lists must agree in content and in order.
            QStringList fields, defs;
            // Calculated fields are left out because they have no column definition to match;
            // counting them would make the lists differ for QryNmVemdo.
            for (TField* f : c.ds->Fields())
                if (!f->IsCalculated())
                    fields << f->FieldName();
            for (int i = 0; i < c.ds->FieldDefs()->Count(); ++i)
                defs << c.ds->FieldDefs()->Items(i)->Name();
            EXPECT_EQ(defs, fields) << name;
        }
    }
    // The trailing line break is part of the expected text, as the comparison is exact.
    EXPECT_EQ(d->QryManejoClave->CommandText(),
              QStringLiteral("SELECT MAN_CLAV FROM NM_PILGO WHERE COD_EMPR = :PSMCODEMPR AND COD_CONT = :PSMCODCONT\n"));
    EXPECT_TRUE(d->QryTemporal->SQL()->Text().isEmpty());
    EXPECT_TRUE(d->QryGnEmpre2->SQL()->Text().isEmpty());

    EXPECT_FALSE(d->QryCnCuentas->AutoCalcFields());
    EXPECT_TRUE(d->QryCnCuentas->Filtered());
    EXPECT_EQ(d->QryCnCuentas->Filter(), QStringLiteral("COD_EMPR > 0"));
    // The closed dataset describes 22 columns and still has no field objects, so code that needs
    // its fields cannot rely on them before it is opened.
    EXPECT_EQ(d->QryCnCuentas->FieldDefs()->Count(), 22);
    EXPECT_EQ(d->QryCnCuentas->FieldCount(), 0);
    EXPECT_TRUE(d->QryNmVemdo->AutoCalcFields());

    // The count is asserted first because Items(0) on the next line needs an entry to exist.
    ASSERT_EQ(d->QryNmVemdo->IndexDefs()->Count(), 1);
    const TIndexDef* key = d->QryNmVemdo->IndexDefs()->Items(0);
    EXPECT_EQ(key->Name(), QStringLiteral("QryNmVemdoIndex1"));
    // The list is compared in order, so moving a column within the key fails the test just as
    // leaving one out does.
    EXPECT_EQ(key->FieldNames(), (QStringList{"COD_EMPR", "COD_CONT", "COD_CUEN", "SUB_CUE1", "SUB_CUE2", "SUB_CUE3",
                                              "SUB_CUE4", "SUB_CUE5"}));
    EXPECT_TRUE(key->HasOption(QStringLiteral("ixPrimary")));
    EXPECT_TRUE(key->Unique());
    EXPECT_EQ(d->DtsIcCuent->DataSet(), d->QryIcCuent);
}

TEST_F(Description, TheAccountRecordsFieldsHaveTheirTypesSizesAndLabels)
{
    TDtmNmVemdo* d = DtmNmVemdo;
    // A sample of fields, not all of them. The index is the field's position in its own dataset,
    // and the size is 0 for the numeric, date and blob types, where only text fields carry a
    // length. Labels hold accented letters and are therefore read as UTF-8 below, unlike the plain
    // ASCII names elsewhere.
    const struct {
        TField* field;
        int index;
        TFieldType type;
        int size;
        const char* label;
    } cases[] = {
        {d->QryNmVemdoACT_USUA, 0, ftString, 8, "Usuario"},
        {d->QryNmVemdoACT_HORA, 1, ftDateTime, 0, "Fecha"},
        {d->QryNmVemdoACT_ESTA, 2, ftString, 1, "Operación"},
        {d->QryNmVemdoCOD_EMPR, 3, ftSmallint, 0, "Código Empresa"},
        {d->QryNmVemdoCOD_CUEN, 5, ftString, 30, "Código Cuenta"},
        {d->QryNmVemdoNIT_TERC, 11, ftFloat, 0, "NIT Tercero"},
        {d->QryNmVemdoSUB_CUE1, 13, ftString, 20, "Sub Cuenta 1"},
        {d->QryNmVemdoSUB_CUE5, 17, ftString, 20, "Sub Cuenta5"},
        {d->QryNmVemdoMAN_BASE, 18, ftString, 1, "Maneja Base Concepto Retención en la Fuente"},
        {d->QryNmVemdoMAN_ARBO, 23, ftString, 1, "Maneja Árbol"},
        {d->DtfNmbEmpresa, 25, ftWideString, 80, "Nombre Empresa"},
        {d->DtfNmbConta, 26, ftWideString, 40, "Nombre Contabilización"},
        {d->DtfNmbCcos, 27, ftWideString, 90, "Nombre Centro de Costos"},
        {d->QryNmVemdoCOD_CEOP, 29, ftSmallint, 0, "Código Cent. Operativo"},
        {d->DtfNmbCeop, 30, ftWideString, 80, "Nomb. Centro Operaciones"},
        {d->DtfNmbUnes, 33, ftWideString, 80, "Nomb. Unidad de negocio"},
        {d->QryNmVemdoCAS_CONT, 34, ftInteger, 0, "CAS_CONT"},
        {d->QryIcCuentCUE_CONT, 1, ftInteger, 0, "Consecutivo"},
        {d->QryIcCuentCOD_EMPR, 0, ftSmallint, 0, "COD_EMPR"},
        {d->QryGnCcostNOM_CCOS, 1, ftWideString, 90, "NOM_CCOS"},
        {d->QryNmParicNUM_CONS, 8, ftInteger, 0, "NUM_CONS"},
        {d->QryNmParicACT_AUTG, 60, ftString, 1, "ACT_AUTG"},
        {d->QryGnEmpre2BMP_REPO, 3, ftBlob, 0, "BMP_REPO"},
        {d->QryGnEmprenum_ince, 14, ftWideString, 13, "num_ince"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.field, nullptr) << c.label;
        EXPECT_EQ(c.field->Index(), c.index) << c.label;
        EXPECT_EQ(c.field->DataType(), c.type) << c.label;
        EXPECT_EQ(c.field->Size(), c.size) << c.label;
        EXPECT_EQ(c.field->DisplayLabel(), QString::fromUtf8(c.label)) << c.label;
    }
    // Matches the last row of this dataset above: CAS_CONT sits at index 34, so there are 35
    // fields. In the same way ACT_AUTG at index 60 goes with the 61 fields of QryNmParic.
    EXPECT_EQ(d->QryNmVemdo->FieldCount(), 35);
    for (TField* f : d->QryNmVemdo->Fields()) {
        // Compares two truths instead of testing one case: CAS_CONT must be hidden and every other
        // field visible.
        EXPECT_EQ(f->Visible(), f != d->QryNmVemdoCAS_CONT) << f->FieldName().toStdString();
        EXPECT_FALSE(f->Required() || f->ReadOnly()) << f->FieldName().toStdString();
        // Holds in both directions: a calculated field whose name lacks the "Dtf" prefix fails,
        // and so does a stored field that has it.
        EXPECT_EQ(f->IsCalculated(), f->FieldName().startsWith(QLatin1String("Dtf"))) << f->FieldName().toStdString();
    }
    EXPECT_TRUE(d->QryGnEmpre2NOM_EMPR->Required());
    EXPECT_FALSE(d->QryGnEmpre2PAI_EMPR->Required());
    EXPECT_TRUE(d->QryGnEmprecod_empr->Required());
    EXPECT_FALSE(d->QryGnEmprebmp_repo->Required());
    EXPECT_EQ(d->QryGnEmpre->FieldCount(), 28);
    EXPECT_EQ(d->QryNmParic->FieldCount(), 61);
}

TEST_F(Description, TheRulesAreBoundToTheAccountRecordsAndTheirFields)
{
    SClientDataSet* q = DtmNmVemdo->QryNmVemdo;
    // The events are held by reference, so the checks read the dataset's own members and not
    // copies of them.
    const struct {
        const TDataSetNotifyEvent& event;
        const char* handler;
    } eventos[] = {{q->OnNewRecord, "QryNmVemdoNewRecord"},   {q->AfterInsert, "QryNmVemdoAfterInsert"},
                   {q->AfterEdit, "QryNmVemdoAfterEdit"},     {q->BeforePost, "QryNmVemdoBeforePost"},
                   {q->AfterCancel, "QryNmVemdoAfterCancel"}, {q->AfterScroll, "QryNmVemdoAfterScroll"},
                   {q->OnCalcFields, "QryNmVemdoCalcFields"}};
    for (const auto& e : eventos) {
        EXPECT_TRUE(bool(e.event)) << e.handler;
        EXPECT_EQ(e.event.MethodName(), QLatin1String(e.handler));
    }
    // An empty name stands for an event with no handler bound, which makes the absence of a rule
    // part of the expectation: NAT_CUEN has only a validation, TIP_TERC only a change.
    const struct {
        const char* campo;
        const char *validar, *cambio;
    } campos[] = {{"NAT_CUEN", "QryNmVemdoNAT_CUENValidate", ""},
                  {"MAN_CCOS", "QryNmVemdoman_ccosValidate", "QryNmVemdoMAN_CCOSChange"},
                  {"MAN_TERC", "QryNmVemdoman_tercValidate", "QryNmVemdoman_tercChange"},
                  {"TIP_TERC", "", "QryNmVemdotip_tercChange"}};
    for (const auto& c : campos) {
        TField* f = q->FieldByName(QString::fromLatin1(c.campo));
        EXPECT_EQ(f->OnValidate.MethodName(), QLatin1String(c.validar)) << c.campo;
        EXPECT_EQ(f->OnChange.MethodName(), QLatin1String(c.cambio)) << c.campo;
    }
    // Counts the handlers over all fields to catch one bound elsewhere. The table above gives 1
    // for NAT_CUEN, 2 for MAN_CCOS, 2 for MAN_TERC and 1 for TIP_TERC, which makes 6; a seventh
    // would belong to a field not listed there. Adding a rule means changing both the table and
    // this number.
    int conReglas = 0;
    for (TField* f : q->Fields())
        conReglas += (f->OnValidate ? 1 : 0) + (f->OnChange ? 1 : 0);
    EXPECT_EQ(conReglas, 6);
    // The published operation a caller outside the module reaches by name.
    EXPECT_GE(DtmNmVemdo->metaObject()->indexOfMethod("InicializarWS()"), 0);
}

// Needs no data module, since the tables it reads are globals; hence a plain TEST without the
// fixture.
TEST(Domains, TheCodesOfTheCodedColumnsAndTheirTexts)
{
    // The type combo offers every type once, in its own order.
    QSet<QChar> types(std::begin(gArTipoTercero), std::end(gArTipoTercero));
    // Sets ignore order, so the combo may list the types in a different sequence from
    // gArTipoTercero.
    QSet<QChar> offered;
    for (const TCodigoTexto& item : gItemsTipoTercero)
        offered << item.Codigo;
    EXPECT_EQ(types.size(), 7);
    EXPECT_EQ(offered, types);
    EXPECT_EQ(gArTipoTercero[0], u'O');
    EXPECT_EQ(gArTipoTercero[3], u'M');
    EXPECT_EQ(gArTipoTercero[5], u'N');
    // The report texts run parallel to the codes: index 5 is 'N' in gArTipoTercero and "ENTIDAD"
    // here, so both arrays must be reordered together.
    EXPECT_EQ(gReporteTipoTercero[5], u"ENTIDAD");

    // Entity kind k is item k - 1 and its text starts with k.
    for (int k = 1; k <= 23; ++k)
        EXPECT_TRUE(gEntidades[k - 1].Item.startsWith(QStringLiteral("%1 - ").arg(k))) << k;
    // Kind 11 is at index 10, and its report text is a separate string from the item text.
    EXPECT_EQ(gEntidades[11 - 1].Item, u"11 - Cuotas Partes Pensionales (CPP)");
    EXPECT_EQ(gEntidades[11 - 1].Reporte, u"CCP");

    // A pick-list entry stores its first character, which is its code.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(gPickTipoCuenta[i].front(), gItemsTipoCuenta[i].Codigo) << i;
    EXPECT_EQ(gPickSiNo[1].front(), u'N');
    EXPECT_EQ(gPickObsAcum[0].front(), u'S');
}
