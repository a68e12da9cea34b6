inherited RptNmVemdo: TRptNmVemdo
  object PrinterSetupDialog1: TPrinterSetupDialog
  end
end
