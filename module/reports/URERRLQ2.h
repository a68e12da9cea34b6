#pragma once
// Error report: prints a text file line by line under a company header. The
// import shows its error log with it; the form itself is never shown.

#include "DataSource.h"
#include "Forms.h"
#include "Printers.h"
#include "QRCtrls.h"
#include "SClientDataSet.h"
#include "SDCOMConnection.h"

class TFrmRptErr : public TForm {
    Q_OBJECT
    Q_PROPERTY(TQuickRep* QCKReporte MEMBER QCKReporte)
    Q_PROPERTY(TQRBand* QRBCabeza MEMBER QRBCabeza)
    Q_PROPERTY(TQRDBImage* DBImage2 MEMBER DBImage2)
    Q_PROPERTY(TQRDBText* QRDBEmpresa MEMBER QRDBEmpresa)
    Q_PROPERTY(TQRSysData* QRSysData3 MEMBER QRSysData3)
    Q_PROPERTY(TQRLabel* QRLDesc MEMBER QRLDesc)
    Q_PROPERTY(TQRLabel* QRLNit MEMBER QRLNit)
    Q_PROPERTY(TQRDBText* QRDBNit MEMBER QRDBNit)
    Q_PROPERTY(TQRLabel* QRLPagina MEMBER QRLPagina)
    Q_PROPERTY(TQRLabel* QRLFecha MEMBER QRLFecha)
    Q_PROPERTY(TQRLabel* QRLHora MEMBER QRLHora)
    Q_PROPERTY(TQRSysData* QRSysData4 MEMBER QRSysData4)
    Q_PROPERTY(TQRSysData* QRSysData2 MEMBER QRSysData2)
    Q_PROPERTY(TQRSysData* QRSysData1 MEMBER QRSysData1)
    Q_PROPERTY(TQRBand* QRBndDetalles MEMBER QRBndDetalles)
    Q_PROPERTY(TQRLabel* QRLTexto MEMBER QRLTexto)
    Q_PROPERTY(TQRBand* QRBPie MEMBER QRBPie)
    Q_PROPERTY(TQRLabel* QRLZelmor MEMBER QRLZelmor)
    Q_PROPERTY(TQRLabel* QRLNomProg MEMBER QRLNomProg)
    Q_PROPERTY(TQRLabel* QRLUsuario MEMBER QRLUsuario)
    Q_PROPERTY(TQRLabel* QRLNomUsua MEMBER QRLNomUsua)
    Q_PROPERTY(TQRLabel* QRLFormatoFecha MEMBER QRLFormatoFecha)
    Q_PROPERTY(TQRLabel* QRLForFecha MEMBER QRLForFecha)
    Q_PROPERTY(SClientDataSet* QryEmpresa MEMBER QryEmpresa)
    Q_PROPERTY(TDataSource* DtsEmpresa MEMBER DtsEmpresa)
    Q_PROPERTY(TPrinterSetupDialog* PrinterSetupDialogErrLiq MEMBER PrinterSetupDialogErrLiq)
    Q_PROPERTY(SClientDataSet* qryTemp MEMBER qryTemp)

public:
    explicit TFrmRptErr(TComponent* owner);
    ~TFrmRptErr() override;

    // Connects FrmRep's datasets, fills its footer, loads the company header
    // and prints the file pStArch at once (Tipo "R" or "B") or previews it
    // (any other Tipo), returning when the preview is closed. Audi is not
    // read. Always true; an error of the datasets or of a print reaches the
    // caller, one of a preview is shown to the user.
    bool EvaAudi(SDCOMConnection* DComConnection, TFrmRptErr* FrmRep, const QString& pStArch, const QString& CodiUsua,
                 const QString& Nombprog, bool Audi, const QString& Tipo);

    Q_INVOKABLE void FormCreate(TObject* Sender);
    Q_INVOKABLE void FormClose(TObject* Sender, TCloseAction& Action);
    // Opens the kept file from its first line.
    Q_INVOKABLE void QCKReporteBeforePrint(TQuickRep* Sender, bool& PrintReport);
    // One line of the file per detail band, until its end.
    Q_INVOKABLE void QCKReporteNeedData(TObject* Sender, bool& MoreData);

    TQuickRep* QCKReporte = nullptr;
    TQRBand* QRBCabeza = nullptr;
    TQRDBImage* DBImage2 = nullptr;
    TQRDBText* QRDBEmpresa = nullptr;
    TQRSysData* QRSysData3 = nullptr;
    TQRLabel* QRLDesc = nullptr;
    TQRLabel* QRLNit = nullptr;
    TQRDBText* QRDBNit = nullptr;
    TQRLabel* QRLPagina = nullptr;
    TQRLabel* QRLFecha = nullptr;
    TQRLabel* QRLHora = nullptr;
    TQRSysData* QRSysData4 = nullptr;
    TQRSysData* QRSysData2 = nullptr;
    TQRSysData* QRSysData1 = nullptr;
    TQRBand* QRBndDetalles = nullptr;
    TQRLabel* QRLTexto = nullptr;
    TQRBand* QRBPie = nullptr;
    TQRLabel* QRLZelmor = nullptr;
    TQRLabel* QRLNomProg = nullptr;
    TQRLabel* QRLUsuario = nullptr;
    TQRLabel* QRLNomUsua = nullptr;
    TQRLabel* QRLFormatoFecha = nullptr;
    TQRLabel* QRLForFecha = nullptr;
    SClientDataSet* QryEmpresa = nullptr;
    TDataSource* DtsEmpresa = nullptr;
    TPrinterSetupDialog* PrinterSetupDialogErrLiq = nullptr;
    SClientDataSet* qryTemp = nullptr;
};

extern TFrmRptErr* FrmRptErr;
