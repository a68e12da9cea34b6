/*
 * Puts the rows the record rules need into the database, opens the accounts form for company 1 and
 * gives the tests short helpers around its data set. Writes go through the fields, so the module's
 * own rules run, while Filas() asks the database itself what was saved.
 */
#include "ReglasFixture.h"

namespace ztest {

void ReglasCuentas::PrepararDatos()
{
    db->Exec(QStringLiteral("INSERT INTO NM_VEMDO (COD_EMPR, COD_CONT, COD_CUEN, NOM_CUEN, NAT_CUEN, MAN_CCOS, MAN_TERC, "
                            "SUB_CUE1, SUB_CUE2, SUB_CUE3, SUB_CUE4, SUB_CUE5, CAS_CONT) VALUES "
                            "(1, 9, '139999', 'CUENTA SIN ESQUEMA', 'D', 'N', 'N', '.', '.', '.', '.', '.', 99)"));
    db->Exec(QStringLiteral("UPDATE NM_VEMDO SET OBS_ACUM = 'S' WHERE CAS_CONT = 7"));
    // Company 2: no accounting schemes, no payroll parameters, one business unit.
    db->Exec(QStringLiteral("DELETE FROM NM_PILGO WHERE COD_EMPR = 2"));
    db->Exec(QStringLiteral("INSERT INTO NM_UNEST (COD_EMPR, COD_UNES, NOM_UNES) VALUES (2, 1, 'UNIDAD NORTE')"));
}

void ReglasCuentas::SetUp()
{
    FormaCuentas::SetUp();
    // A skip or fatal failure in the base SetUp() ends only that function, so it has to be tested
    // here before the form is created.
    if (IsSkipped() || HasFatalFailure())
        return;
    Crear(QStringLiteral("1"));
    ASSERT_TRUE(Cuentas()->Active());
}

void ReglasCuentas::IrACaso(int casCont)
{
    // The assertion leaves only this helper: after a failed Locate() the calling test goes on.
    ASSERT_TRUE(Cuentas()->Locate(QStringLiteral("CAS_CONT"), casCont)) << casCont;
}

void ReglasCuentas::Nueva(const QString& codigo)
{
    Cuentas()->Append();
    Escribir("COD_CONT", 1);
    Escribir("COD_CUEN", codigo);
    Escribir("NOM_CUEN", QStringLiteral("CUENTA DE PRUEBA"));
}

void ReglasCuentas::Escribir(const char* campo, const QVariant& valor)
{
    Cuentas()->FieldByName(QString::fromLatin1(campo))->SetValue(valor);
}

QString ReglasCuentas::Rechazo(const std::function<void()>& f)
{
    // Only Exception and its descendants are caught; anything else reaches the test.
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

QString ReglasCuentas::Registro() const
{
    QStringList valores;
    for (TField* f : Cuentas()->Fields())
        valores << f->FieldName() + u'=' + (f->IsNull() ? QStringLiteral("<null>") : f->AsString());
    return valores.join(u'|');
}

int ReglasCuentas::Filas(const QString& where)
{
    return db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE ") + where);
}

bool ReglasCuentas::ObservacionesAbiertas() const
{
    TFrmNmVemdo* f = FrmNmVemdo;
    TColumn* columna = f->DBGFrm()->Columns()->Column(14);
    // The check box decides the result; the label and the grid column are compared with it.
    const bool abiertas = f->DBChkObsAcum->Enabled();
    EXPECT_EQ(columna->FieldName(), QStringLiteral("OBS_ACUM"));
    EXPECT_EQ(f->LblObsAcum->Enabled(), abiertas);
    EXPECT_EQ(columna->ReadOnly(), !abiertas);
    EXPECT_EQ(columna->Color(), abiertas ? clWindow : TColor(0x00E9E9E9));
    return abiertas;
}

} // namespace ztest
