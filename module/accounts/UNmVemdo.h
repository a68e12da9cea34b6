/*
 * Declares the account form as a set of named controls and named handlers on top of
 * TfrmFormaMaestro. The controls are public pointers published as Qt properties, and the handlers
 * are invokable, so both can be reached by name at run time. A change of company prepares the
 * whole form, and each data change then adjusts the detail panel to the current account. The
 * account data itself lives in the datasets of DtmNmVemdo, not in this class.
 */
#pragma once
// The module's main form: the accounts of the current company, with the
// detail panel that follows the current account.

#include "UFormaMaestro.h"

#include "Buttons.h"
#include "DBCtrls.h"
#include "ExtCtrls.h"
#include "Lists.h"
#include "Notebook.h"
#include "StdCtrls.h"
#include "DBCmbCodigoBox.h"
#include "ZInfoAyuda.h"
#include "ZNotas.h"
#include "ZPField.h"
#include "ZSDBQbe.h"

// Each property has the same name as the member it writes. Renaming one side alone breaks access
// by name without any error when compiling.
class TFrmNmVemdo : public TfrmFormaMaestro {
    Q_OBJECT
    Q_PROPERTY(TPanel* PnlPrincipal MEMBER PnlPrincipal)
    Q_PROPERTY(TLabel* LblCodCont MEMBER LblCodCont)
    Q_PROPERTY(TLabel* LblCodClave MEMBER LblCodClave)
    Q_PROPERTY(TLabel* Lblcod_cuen MEMBER Lblcod_cuen)
    Q_PROPERTY(TLabel* Lblnom_cuen MEMBER Lblnom_cuen)
    Q_PROPERTY(TLabel* LblTipCuen MEMBER LblTipCuen)
    Q_PROPERTY(TLabel* LblObsAcum MEMBER LblObsAcum)
    Q_PROPERTY(TLabel* Label10 MEMBER Label10)
    Q_PROPERTY(TLabel* Label1 MEMBER Label1)
    Q_PROPERTY(TLabel* LblCen_cost MEMBER LblCen_cost)
    Q_PROPERTY(TDBEdit* DBECod_Cont MEMBER DBECod_Cont)
    Q_PROPERTY(TDBEdit* DBEdtDtfNmbConta MEMBER DBEdtDtfNmbConta)
    Q_PROPERTY(TDBEdit* DBEcod_cuen MEMBER DBEcod_cuen)
    Q_PROPERTY(TDBEdit* DBEnom_cuen MEMBER DBEnom_cuen)
    Q_PROPERTY(TDBEdit* DBESub_Cuen1 MEMBER DBESub_Cuen1)
    Q_PROPERTY(TDBEdit* DBESub_Cuen2 MEMBER DBESub_Cuen2)
    Q_PROPERTY(TDBEdit* DBESub_Cuen3 MEMBER DBESub_Cuen3)
    Q_PROPERTY(TDBEdit* DBESub_Cuen4 MEMBER DBESub_Cuen4)
    Q_PROPERTY(TDBEdit* DBESub_Cuen5 MEMBER DBESub_Cuen5)
    Q_PROPERTY(TDBRadioGroup* DBRadGrpnat_cuen MEMBER DBRadGrpnat_cuen)
    Q_PROPERTY(TDBRadioGroup* DBRGMAN_TERC MEMBER DBRGMAN_TERC)
    Q_PROPERTY(TDBEdit* DBECod_Clav MEMBER DBECod_Clav)
    Q_PROPERTY(TDBRadioGroup* DBRadGrpman_ccos MEMBER DBRadGrpman_ccos)
    Q_PROPERTY(TGroupBox* GrpBxTipoTercero MEMBER GrpBxTipoTercero)
    Q_PROPERTY(TDBCmbCodigoBox* DBCBTIP_TERC MEMBER DBCBTIP_TERC)
    Q_PROPERTY(TNotebook* NTercero MEMBER NTercero)
    Q_PROPERTY(TDBEdit* DBENIT_TERC MEMBER DBENIT_TERC)
    Q_PROPERTY(TComboBox* CBNIT_TERCo MEMBER CBNIT_TERCo)
    Q_PROPERTY(TDBCmbCodigoBox* CBNIT_TERC MEMBER CBNIT_TERC)
    Q_PROPERTY(TDBRadioGroup* DBRGTIP_EMBA MEMBER DBRGTIP_EMBA)
    Q_PROPERTY(TPanel* Panel1 MEMBER Panel1)
    Q_PROPERTY(TZPField* ZPFldConta MEMBER ZPFldConta)
    Q_PROPERTY(TDBCheckBox* DBCheckBox1 MEMBER DBCheckBox1)
    Q_PROPERTY(TDBCheckBox* DBChkObsAcum MEMBER DBChkObsAcum)
    Q_PROPERTY(TNotebook* NbkCCost MEMBER NbkCCost)
    Q_PROPERTY(TDBEdit* DBECen_Cost MEMBER DBECen_Cost)
    Q_PROPERTY(TDBEdit* DBENom_Cost MEMBER DBENom_Cost)
    Q_PROPERTY(TZPField* ZPFldCost MEMBER ZPFldCost)
    Q_PROPERTY(TDBCheckBox* DBChkTipNomi MEMBER DBChkTipNomi)
    Q_PROPERTY(TDBCheckBox* DBChkManArbo MEMBER DBChkManArbo)
    Q_PROPERTY(TDBCmbCodigoBox* DBCmbTipCuen MEMBER DBCmbTipCuen)
    Q_PROPERTY(TGroupBox* GbManCeop MEMBER GbManCeop)
    Q_PROPERTY(TGroupBox* GbManUnes MEMBER GbManUnes)
    Q_PROPERTY(TDBCmbCodigoBox* DBCmbManCeop MEMBER DBCmbManCeop)
    Q_PROPERTY(TDBEdit* DBEdtCodCeop MEMBER DBEdtCodCeop)
    Q_PROPERTY(TDBEdit* DBEdtNmbCeop MEMBER DBEdtNmbCeop)
    Q_PROPERTY(TZPField* ZpfCodCeop MEMBER ZpfCodCeop)
    Q_PROPERTY(TDBCmbCodigoBox* DBCmbManUnes MEMBER DBCmbManUnes)
    Q_PROPERTY(TDBEdit* DBEdtCodUnes MEMBER DBEdtCodUnes)
    Q_PROPERTY(TDBEdit* DBEdtNmbUnes MEMBER DBEdtNmbUnes)
    Q_PROPERTY(TZPField* ZpfCodUnes MEMBER ZpfCodUnes)
    Q_PROPERTY(TZPField* ZPField1 MEMBER ZPField1)
    Q_PROPERTY(TZPField* ZPField2 MEMBER ZPField2)
    Q_PROPERTY(TZPField* ZPField3 MEMBER ZPField3)
    Q_PROPERTY(TZNotas* ZNotas1 MEMBER ZNotas1)
    Q_PROPERTY(TZInfoAyuda* ZInfoAyuda1 MEMBER ZInfoAyuda1)

public:
    explicit TFrmNmVemdo(TComponent* owner);
    ~TFrmNmVemdo() override;

    // The working context at the moment of the call.
    QString CodiUsua() const;
    // Holds this form's own program name only after FormCreate has stored it in the shared global.
    QString CodProg() const;

    // Operating-centre and business-unit code, name and lookup follow the
    // current account's modes; nothing changes while the form is hidden.
    Q_INVOKABLE void SetCodlCeopUnes();

    // Needs DtmNmVemdo and the control pointers ready, as it uses them without a test. It calls
    // the base step itself.
    Q_INVOKABLE void FormCreate(TObject* Sender);
    // Raises when no company is selected or a pending edit cannot be saved; in the second case the
    // selector returns to the previous company.
    Q_INVOKABLE void cmbEmpresaChange(TObject* Sender);
    // Field is null when the whole record changed, and the full panel is then derived again.
    Q_INVOKABLE void dtsFrmDataChange(TObject* Sender, TField* Field);
    Q_INVOKABLE void FormKeyPress(TObject* Sender, QChar& Key);

    // The handlers from here on are found by name and parameter list, so both must stay as they
    // are declared.
    Q_INVOKABLE void DBRGMAN_TERCChange(TObject* Sender);
    Q_INVOKABLE void DBRadGrpman_ccosChange(TObject* Sender);
    Q_INVOKABLE void DBChkTipNomiClick(TObject* Sender);
    Q_INVOKABLE void DBChkManArboClick(TObject* Sender);
    Q_INVOKABLE void DBCmbTipCuenChange(TObject* Sender);
    Q_INVOKABLE void DBCmbManCeopChange(TObject* Sender);
    Q_INVOKABLE void DBCmbManUnesChange(TObject* Sender);
    Q_INVOKABLE void CBNIT_TERCChange(TObject* Sender);
    // Its name differs from the handler above by one letter: that one refreshes a hint, while this
    // one opens the record for editing.
    Q_INVOKABLE void CBNIT_TERCoClick(TObject* Sender);
    Q_INVOKABLE void ZPField1Click(TObject* Sender);
    // Lists keys of the scheme that the current account holds, the one ZPField1 looks up.
    Q_INVOKABLE void ZPField2Click(TObject* Sender);
    Q_INVOKABLE void ZPFldContaClick(TObject* Sender);
    Q_INVOKABLE void ZPField3Click(TObject* Sender);
    Q_INVOKABLE void ZPFldCostClick(TObject* Sender);
    // Does nothing unless the record is being edited and the company's MAN_ARBO is "S".
    Q_INVOKABLE void ZpfCodCeopClick(TObject* Sender);
    Q_INVOKABLE void ZpfCodUnesClick(TObject* Sender);
    Q_INVOKABLE void BtnReporteClick(TObject* Sender);
    // Raises when the report form or its printer dialog does not exist.
    Q_INVOKABLE void PrepararPgina1Click(TObject* Sender);

    // The pointers from here on start null and the constructor leaves them so. They must be filled
    // before FormCreate, which already uses ZNotas1.
    TPanel* PnlPrincipal = nullptr;
    TLabel* LblCodCont = nullptr;
    TLabel* LblCodClave = nullptr;
    TLabel* Lblcod_cuen = nullptr;
    TLabel* Lblnom_cuen = nullptr;
    // Shown or hidden together with the other optional controls, according to three flags of the
    // company.
    TLabel* LblTipCuen = nullptr;
    TLabel* LblObsAcum = nullptr;
    TLabel* Label10 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* LblCen_cost = nullptr;
    TDBEdit* DBECod_Cont = nullptr;
    TDBEdit* DBEdtDtfNmbConta = nullptr;
    // Code and name turn read-only together when the company's FLU_PRSE is "S"; ZPField3 then
    // becomes visible to fill them.
    TDBEdit* DBEcod_cuen = nullptr;
    TDBEdit* DBEnom_cuen = nullptr;
    TDBEdit* DBESub_Cuen1 = nullptr;
    TDBEdit* DBESub_Cuen2 = nullptr;
    TDBEdit* DBESub_Cuen3 = nullptr;
    TDBEdit* DBESub_Cuen4 = nullptr;
    TDBEdit* DBESub_Cuen5 = nullptr;
    TDBRadioGroup* DBRadGrpnat_cuen = nullptr;
    // Its value decides whether DBCBTIP_TERC can be used: "S" enables it.
    TDBRadioGroup* DBRGMAN_TERC = nullptr;
    TDBEdit* DBECod_Clav = nullptr;
    TDBRadioGroup* DBRadGrpman_ccos = nullptr;
    TGroupBox* GrpBxTipoTercero = nullptr;
    TDBCmbCodigoBox* DBCBTIP_TERC = nullptr;
    // Shows one of four pages, 0 to 3, chosen from the third-party kind; page 2 serves the kinds
    // without a page of their own.
    TNotebook* NTercero = nullptr;
    // Enabled for the first kind of gArTipoTercero and disabled for the others.
    TDBEdit* DBENIT_TERC = nullptr;
    TComboBox* CBNIT_TERCo = nullptr;
    // Its hint repeats the text of the chosen item; for positions 10, 16 and 17 it drops the last
    // six characters and changes colour.
    TDBCmbCodigoBox* CBNIT_TERC = nullptr;
    TDBRadioGroup* DBRGTIP_EMBA = nullptr;
    TPanel* Panel1 = nullptr;
    TZPField* ZPFldConta = nullptr;
    TDBCheckBox* DBCheckBox1 = nullptr;
    TDBCheckBox* DBChkObsAcum = nullptr;
    // Visible only while the account's MAN_CCOS is "S".
    TNotebook* NbkCCost = nullptr;
    TDBEdit* DBECen_Cost = nullptr;
    TDBEdit* DBENom_Cost = nullptr;
    TZPField* ZPFldCost = nullptr;
    TDBCheckBox* DBChkTipNomi = nullptr;
    TDBCheckBox* DBChkManArbo = nullptr;
    TDBCmbCodigoBox* DBCmbTipCuen = nullptr;
    TGroupBox* GbManCeop = nullptr;
    TGroupBox* GbManUnes = nullptr;
    TDBCmbCodigoBox* DBCmbManCeop = nullptr;
    TDBEdit* DBEdtCodCeop = nullptr;
    TDBEdit* DBEdtNmbCeop = nullptr;
    // Carries the tree identifier in its Params, which are rebuilt at each click that opens the
    // lookup.
    TZPField* ZpfCodCeop = nullptr;
    TDBCmbCodigoBox* DBCmbManUnes = nullptr;
    TDBEdit* DBEdtCodUnes = nullptr;
    TDBEdit* DBEdtNmbUnes = nullptr;
    // Enabled while MAN_UNES is "G", and its click still requires a record open for editing.
    TZPField* ZpfCodUnes = nullptr;
    TZPField* ZPField1 = nullptr;
    TZPField* ZPField2 = nullptr;
    TZPField* ZPField3 = nullptr;
    TZNotas* ZNotas1 = nullptr;
    TZInfoAyuda* ZInfoAyuda1 = nullptr;

private:
    // Leaves the hint and colour as they are when no item is selected.
    void SetHintNitTerc();
    // The labels of the scheme and the key lead to their sibling programs.
    void AsignarProgramasHermanos();
};

// The import dialog reads the connection and the user through this pointer.
extern TFrmNmVemdo* FrmNmVemdo;
