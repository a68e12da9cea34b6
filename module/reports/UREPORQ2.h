/*
 * Gives derived reports a shared set of components and two handlers that do nothing by themselves.
 * The members are public, so derived forms and outside code reach them directly; TRptNmVemdo, for
 * one, sets the dataset and title on QCKReporte and the text of QRLblDescripcion. No method here
 * opens a dataset, sets a caption or starts a print, so that work falls to the form description,
 * the derived form or the caller.
 */
#pragma once
// Master template of the module's banded reports: the report component with
// its standard page frame (company header, column header with the audit
// captions, detail, summary with the record count, footer), the company and
// scratch datasets, the printer set-up and the three export filters. Only
// derived forms are created; they fill the dataset, title, description and
// detail band.

#include "Forms.h"
#include "Printers.h"
#include "QRCtrls.h"
#include "QRExport.h"
#include "SClientDataSet.h"

// Each component is both a public pointer and a MEMBER property of the same name, so it can be
// found and set by name at run time. A component added here needs both entries to be reachable
// that way.
class TRptReporteMaestro : public TForm {
    Q_OBJECT
    Q_PROPERTY(TQuickRep* QCKReporte MEMBER QCKReporte)
    Q_PROPERTY(SClientDataSet* QryEmpresa MEMBER QryEmpresa)
    Q_PROPERTY(SClientDataSet* QryTemp MEMBER QryTemp)
    Q_PROPERTY(TQRBand* DetailBand1 MEMBER DetailBand1)
    Q_PROPERTY(TQRDBText* QRDBTxtACT_USUA MEMBER QRDBTxtACT_USUA)
    Q_PROPERTY(TQRDBText* QRDBTxtACT_HORA MEMBER QRDBTxtACT_HORA)
    Q_PROPERTY(TQRDBText* QRDBTxtACT_ESTA MEMBER QRDBTxtACT_ESTA)
    Q_PROPERTY(TQRBand* ColumnHeaderBand1 MEMBER ColumnHeaderBand1)
    Q_PROPERTY(TQRLabel* QRLblACT_USUA MEMBER QRLblACT_USUA)
    Q_PROPERTY(TQRLabel* QRLblACT_HORA MEMBER QRLblACT_HORA)
    Q_PROPERTY(TQRLabel* QRLblACT_ESTA MEMBER QRLblACT_ESTA)
    Q_PROPERTY(TQRBand* PageFooterBand1 MEMBER PageFooterBand1)
    Q_PROPERTY(TQRLabel* QRLblZelmor MEMBER QRLblZelmor)
    Q_PROPERTY(TQRLabel* QRLblNomProg MEMBER QRLblNomProg)
    Q_PROPERTY(TQRLabel* QRLblUsuario MEMBER QRLblUsuario)
    Q_PROPERTY(TQRLabel* QRLblNomUsua MEMBER QRLblNomUsua)
    Q_PROPERTY(TQRLabel* QRLblFFecha MEMBER QRLblFFecha)
    Q_PROPERTY(TQRLabel* QRLblForFecha MEMBER QRLblForFecha)
    Q_PROPERTY(TQRBand* PageHeaderBand1 MEMBER PageHeaderBand1)
    Q_PROPERTY(TQRSysData* QRSysDatReportTitle MEMBER QRSysDatReportTitle)
    Q_PROPERTY(TQRLabel* QRLblNIT MEMBER QRLblNIT)
    Q_PROPERTY(TQRLabel* QRLblDescripcion MEMBER QRLblDescripcion)
    Q_PROPERTY(TQRDBText* QRDBTxtNOM_EMPR MEMBER QRDBTxtNOM_EMPR)
    Q_PROPERTY(TQRDBText* QRDBTxtNIT_EMPR MEMBER QRDBTxtNIT_EMPR)
    Q_PROPERTY(TQRDBImage* QRDBImgBMP_REPO MEMBER QRDBImgBMP_REPO)
    Q_PROPERTY(TQRSysData* QRSysDatPagina MEMBER QRSysDatPagina)
    Q_PROPERTY(TQRLabel* QRLblPagina MEMBER QRLblPagina)
    Q_PROPERTY(TQRLabel* QRLblFecha MEMBER QRLblFecha)
    Q_PROPERTY(TQRLabel* QRLblHora MEMBER QRLblHora)
    Q_PROPERTY(TQRSysData* QRSysDatHora MEMBER QRSysDatHora)
    Q_PROPERTY(TQRSysData* QRSysDatFecha MEMBER QRSysDatFecha)
    Q_PROPERTY(TQRBand* SmmBndResumen MEMBER SmmBndResumen)
    Q_PROPERTY(TQRLabel* QRLblRegistros MEMBER QRLblRegistros)
    Q_PROPERTY(TQRSysData* QRSysDatRegistros MEMBER QRSysDatRegistros)
    Q_PROPERTY(TQRShape* QRShpLineaSuperior MEMBER QRShpLineaSuperior)
    Q_PROPERTY(TQRShape* QRShpLineaInferior MEMBER QRShpLineaInferior)
    Q_PROPERTY(TPrinterSetupDialog* PrinterSetupDialog1 MEMBER PrinterSetupDialog1)
    Q_PROPERTY(TQRLabel* QRVarquent MEMBER QRVarquent)
    Q_PROPERTY(TQRTextFilter* QRTextFilter1 MEMBER QRTextFilter1)
    Q_PROPERTY(TQRHTMLFilter* QRHTMLFilter1 MEMBER QRHTMLFilter1)
    Q_PROPERTY(TQRCommaSeparatedFilter* QRCSVFilter1 MEMBER QRCSVFilter1)

public:
    // The component pointers are still null when this returns, so code that touches them belongs
    // in FormCreate or later.
    explicit TRptReporteMaestro(TComponent* owner);
    ~TRptReporteMaestro() override;

    // The template's creation and report before-print handlers: they do
    // nothing; a derived form's creation handler calls FormCreate.
    Q_INVOKABLE void FormCreate(TObject* Sender);
    // PrintReport is left as the caller set it, so the master itself does not cancel a report.
    Q_INVOKABLE void QCKReporteBeforePrint(TQuickRep* Sender, bool& PrintReport);

    // TRptNmVemdo assigns the dataset and the report title in its FormCreate; without a dataset
    // there are no records to feed the detail band.
    TQuickRep* QCKReporte = nullptr;
    // This is not the dataset behind the detail band, which the derived form hands to QCKReporte.
    SClientDataSet* QryEmpresa = nullptr;
    SClientDataSet* QryTemp = nullptr;
    // A derived form fills its labels for the current record in DetailBand1BeforePrint.
    TQRBand* DetailBand1 = nullptr;
    TQRDBText* QRDBTxtACT_USUA = nullptr;
    TQRDBText* QRDBTxtACT_HORA = nullptr;
    TQRDBText* QRDBTxtACT_ESTA = nullptr;
    // A derived report can drop this band by setting PrintBand to false in
    // ColumnHeaderBand1BeforePrint, as TRptNmVemdo does; the audit captions then go with it.
    TQRBand* ColumnHeaderBand1 = nullptr;
    TQRLabel* QRLblACT_USUA = nullptr;
    TQRLabel* QRLblACT_HORA = nullptr;
    TQRLabel* QRLblACT_ESTA = nullptr;
    TQRBand* PageFooterBand1 = nullptr;
    TQRLabel* QRLblZelmor = nullptr;
    TQRLabel* QRLblNomProg = nullptr;
    TQRLabel* QRLblUsuario = nullptr;
    TQRLabel* QRLblNomUsua = nullptr;
    TQRLabel* QRLblFFecha = nullptr;
    TQRLabel* QRLblForFecha = nullptr;
    TQRBand* PageHeaderBand1 = nullptr;
    TQRSysData* QRSysDatReportTitle = nullptr;
    TQRLabel* QRLblNIT = nullptr;
    // Its text stays as the form description left it until a derived FormCreate or other code sets
    // it.
    TQRLabel* QRLblDescripcion = nullptr;
    TQRDBText* QRDBTxtNOM_EMPR = nullptr;
    TQRDBText* QRDBTxtNIT_EMPR = nullptr;
    TQRDBImage* QRDBImgBMP_REPO = nullptr;
    TQRSysData* QRSysDatPagina = nullptr;
    TQRLabel* QRLblPagina = nullptr;
    TQRLabel* QRLblFecha = nullptr;
    TQRLabel* QRLblHora = nullptr;
    TQRSysData* QRSysDatHora = nullptr;
    TQRSysData* QRSysDatFecha = nullptr;
    TQRBand* SmmBndResumen = nullptr;
    TQRLabel* QRLblRegistros = nullptr;
    TQRSysData* QRSysDatRegistros = nullptr;
    TQRShape* QRShpLineaSuperior = nullptr;
    TQRShape* QRShpLineaInferior = nullptr;
    // Each derived form inherits its own dialog, which outside code can run through a pointer to
    // the form.
    TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;
    TQRLabel* QRVarquent = nullptr;
    TQRTextFilter* QRTextFilter1 = nullptr;
    TQRHTMLFilter* QRHTMLFilter1 = nullptr;
    TQRCommaSeparatedFilter* QRCSVFilter1 = nullptr;
};
