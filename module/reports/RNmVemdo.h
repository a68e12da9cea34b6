/*
 * Declares the form whose handlers turn stored account codes into printed words. Its own
 * components come on top of those inherited from TRptReporteMaestro, whose report, description
 * label and bands it reuses. The data-bound texts are left alone by these methods, while the value
 * labels get captions computed for each record. FormCreate has to run before printing, because it
 * gives the report its dataset.
 */
#pragma once
// Banded accounts report form: one framed card per account of the current
// company, derived from the master template. The module uses only its
// printer set-up, which the main form's page set-up runs.

#include "UREPORQ2.h"

// The pointers start null, and the MEMBER properties let them be set by name through the
// meta-object. FormCreate and DetailBand1BeforePrint use theirs unchecked, so they must be filled
// before either runs.
class TRptNmVemdo : public TRptReporteMaestro {
    Q_OBJECT
    Q_PROPERTY(TQRShape* QRShape3 MEMBER QRShape3)
    Q_PROPERTY(TQRShape* QRShape1 MEMBER QRShape1)
    Q_PROPERTY(TQRShape* QRShape2 MEMBER QRShape2)
    Q_PROPERTY(TQRShape* QRShape4 MEMBER QRShape4)
    Q_PROPERTY(TQRDBText* RDBCodCont MEMBER RDBCodCont)
    Q_PROPERTY(TQRDBText* QRDBText1 MEMBER QRDBText1)
    Q_PROPERTY(TQRDBText* QRDBCodClav MEMBER QRDBCodClav)
    Q_PROPERTY(TQRDBText* RDBCod_Cuen MEMBER RDBCod_Cuen)
    Q_PROPERTY(TQRDBText* QRDBnom_cuen MEMBER QRDBnom_cuen)
    Q_PROPERTY(TQRDBText* QRDBSubCue1 MEMBER QRDBSubCue1)
    Q_PROPERTY(TQRDBText* QRDBSubCue2 MEMBER QRDBSubCue2)
    Q_PROPERTY(TQRDBText* QRDBSubCue3 MEMBER QRDBSubCue3)
    Q_PROPERTY(TQRDBText* QRDBSubCue4 MEMBER QRDBSubCue4)
    Q_PROPERTY(TQRDBText* QRDBSubCue5 MEMBER QRDBSubCue5)
    Q_PROPERTY(TQRDBText* QRDBText2 MEMBER QRDBText2)
    Q_PROPERTY(TQRDBText* QRDBText3 MEMBER QRDBText3)
    Q_PROPERTY(TQRDBText* QRDBText4 MEMBER QRDBText4)
    Q_PROPERTY(TQRDBText* QRDBText7 MEMBER QRDBText7)
    Q_PROPERTY(TQRDBText* QRDBText5 MEMBER QRDBText5)
    Q_PROPERTY(TQRDBText* QRDBText6 MEMBER QRDBText6)
    Q_PROPERTY(TQRLabel* QRDLnat_cuen MEMBER QRDLnat_cuen)
    Q_PROPERTY(TQRLabel* QRLBNitTerc MEMBER QRLBNitTerc)
    Q_PROPERTY(TQRLabel* QRDLman_ccos MEMBER QRDLman_ccos)
    Q_PROPERTY(TQRLabel* QRDLManTerc MEMBER QRDLManTerc)
    Q_PROPERTY(TQRLabel* QRLBTipTerc MEMBER QRLBTipTerc)
    Q_PROPERTY(TQRLabel* QrlManejaBase MEMBER QrlManejaBase)
    Q_PROPERTY(TQRLabel* QRLblObsAcum MEMBER QRLblObsAcum)
    Q_PROPERTY(TQRLabel* QRLblTipNomi MEMBER QRLblTipNomi)
    Q_PROPERTY(TQRLabel* QRLblTipNomiTxt MEMBER QRLblTipNomiTxt)
    Q_PROPERTY(TQRLabel* QRLblManArbo MEMBER QRLblManArbo)
    Q_PROPERTY(TQRLabel* QRLblManArboTxt MEMBER QRLblManArboTxt)
    Q_PROPERTY(TQRLabel* QRLblTipCuen MEMBER QRLblTipCuen)
    Q_PROPERTY(TQRLabel* QRLblTipCuenTxt MEMBER QRLblTipCuenTxt)

public:
    explicit TRptNmVemdo(TComponent* owner);
    ~TRptNmVemdo() override;

    // Calls the master's handler by its qualified name; without that call the master's step would
    // be skipped for this form.
    Q_INVOKABLE void FormCreate(TObject* Sender);
    // Turns the account's stored codes into the card's words.
    Q_INVOKABLE void DetailBand1BeforePrint(TQRBand* Sender, bool& PrintBand);
    // The template's column header never prints in this report.
    Q_INVOKABLE void ColumnHeaderBand1BeforePrint(TQRBand* Sender, bool& PrintBand);

    TQRShape* QRShape3 = nullptr;
    TQRShape* QRShape1 = nullptr;
    TQRShape* QRShape2 = nullptr;
    TQRShape* QRShape4 = nullptr;
    TQRDBText* RDBCodCont = nullptr;
    TQRDBText* QRDBText1 = nullptr;
    TQRDBText* QRDBCodClav = nullptr;
    TQRDBText* RDBCod_Cuen = nullptr;
    TQRDBText* QRDBnom_cuen = nullptr;
    TQRDBText* QRDBSubCue1 = nullptr;
    TQRDBText* QRDBSubCue2 = nullptr;
    TQRDBText* QRDBSubCue3 = nullptr;
    TQRDBText* QRDBSubCue4 = nullptr;
    TQRDBText* QRDBSubCue5 = nullptr;
    TQRDBText* QRDBText2 = nullptr;
    TQRDBText* QRDBText3 = nullptr;
    TQRDBText* QRDBText4 = nullptr;
    TQRDBText* QRDBText7 = nullptr;
    TQRDBText* QRDBText5 = nullptr;
    TQRDBText* QRDBText6 = nullptr;
    TQRLabel* QRDLnat_cuen = nullptr;
    // Holds the identity number or, for one type of third party, the short code that replaces it,
    // so its content depends on the type field as well.
    TQRLabel* QRLBNitTerc = nullptr;
    TQRLabel* QRDLman_ccos = nullptr;
    TQRLabel* QRDLManTerc = nullptr;
    TQRLabel* QRLBTipTerc = nullptr;
    TQRLabel* QrlManejaBase = nullptr;
    TQRLabel* QRLblObsAcum = nullptr;
    // From here on, six labels form three caption and value pairs that change height together: 15
    // when the payroll parameters enable them, 0 otherwise.
    TQRLabel* QRLblTipNomi = nullptr;
    TQRLabel* QRLblTipNomiTxt = nullptr;
    TQRLabel* QRLblManArbo = nullptr;
    TQRLabel* QRLblManArboTxt = nullptr;
    TQRLabel* QRLblTipCuen = nullptr;
    TQRLabel* QRLblTipCuenTxt = nullptr;
};

// While this is null, FormCreate titles its own object instead.
extern TRptNmVemdo* RptNmVemdo;
