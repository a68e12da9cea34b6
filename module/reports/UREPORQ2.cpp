/*
 * Registers the master report's form description under its class name and gives its two handlers
 * empty bodies.
 */
#include "UREPORQ2.h"

#include "ClassRegistry.h"

Z_REGISTER_DESCRIPTION(TRptReporteMaestro, ":/forms/UREPORQ2.dfm");

TRptReporteMaestro::TRptReporteMaestro(TComponent* owner) : TForm(owner) {}

TRptReporteMaestro::~TRptReporteMaestro() = default;

void TRptReporteMaestro::FormCreate(TObject* /*Sender*/) {}

void TRptReporteMaestro::QCKReporteBeforePrint(TQuickRep* /*Sender*/, bool& /*PrintReport*/) {}
