object RptReporteMaestro: TRptReporteMaestro
  Left = 200
  Top = 120
  Width = 816
  Height = 600
  Caption = 'RptReporteMaestro'
  OldCreateOrder = False
  OnCreate = FormCreate
  object QCKReporte: TQuickRep
    Left = 16
    Top = 16
    Page.PaperSize = Letter
    Page.Orientation = poPortrait
    Page.TopMargin = 10.0
    Page.BottomMargin = 10.0
    Page.LeftMargin = 10.0
    Page.RightMargin = 10.0
    Page.Columns = 1
    Page.ColumnSpace = 0.0
    Page.Continuous = False
    Units = MM
    Options = [FirstPageHeader, LastPageFooter]
    PrintIfEmpty = False
    BeforePrint = QCKReporteBeforePrint
    PrinterSettings.Copies = 1
    PrinterSettings.FirstPage = 0
    PrinterSettings.LastPage = 0
    PrinterSettings.OutputBin = Auto
    PrinterSettings.Duplex = False
    PreviewInitialState = wsNormal
    PrevInitialZoom = qrZoomToFit
    PreviewDefaultSaveType = stQRP
    object DetailBand1: TQRBand
      BandType = rbDetail
      Height = 23
      object QRDBTxtACT_USUA: TQRDBText
        Left = 590
        Top = 3
        Width = 58
        Height = 17
        AutoSize = False
        WordWrap = False
        Font.Size = 8
      end
      object QRDBTxtACT_HORA: TQRDBText
        Left = 650
        Top = 3
        Width = 62
        Height = 17
        AutoSize = False
        WordWrap = False
        Font.Size = 8
      end
      object QRDBTxtACT_ESTA: TQRDBText
        Left = 715
        Top = 3
        Width = 22
        Height = 17
        AutoSize = False
        WordWrap = False
        Font.Size = 8
      end
    end
    object ColumnHeaderBand1: TQRBand
      BandType = rbColumnHeader
      Height = 50
      object QRLblACT_USUA: TQRLabel
        Left = 590
        Top = 18
        Width = 50
        Height = 17
        Caption = 'Usuario'
        Font.Style = [fsBold]
        Font.Size = 8
      end
      object QRLblACT_HORA: TQRLabel
        Left = 650
        Top = 18
        Width = 50
        Height = 17
        Caption = 'Hora'
        Font.Style = [fsBold]
        Font.Size = 8
      end
      object QRLblACT_ESTA: TQRLabel
        Left = 715
        Top = 18
        Width = 50
        Height = 17
        Caption = 'Op.'
        Font.Style = [fsBold]
        Font.Size = 8
      end
      object QRShpLineaSuperior: TQRShape
        Left = 0
        Top = 0
        Width = 740
        Height = 6
        Shape = qrsHorLine
      end
      object QRShpLineaInferior: TQRShape
        Left = 0
        Top = 40
        Width = 740
        Height = 6
        Shape = qrsHorLine
      end
    end
    object PageFooterBand1: TQRBand
      BandType = rbPageFooter
      Height = 41
      object QRLblZelmor: TQRLabel
        Left = 0
        Top = 12
        Width = 40
        Height = 15
        Caption = 'Zelmor:'
        Font.Size = 8
      end
      object QRLblNomProg: TQRLabel
        Left = 48
        Top = 12
        Width = 40
        Height = 15
        Caption = 'Programa '
        Font.Size = 8
      end
      object QRLblUsuario: TQRLabel
        Left = 160
        Top = 12
        Width = 40
        Height = 15
        Caption = 'Usuario:'
        Font.Size = 8
      end
      object QRLblNomUsua: TQRLabel
        Left = 208
        Top = 12
        Width = 40
        Height = 15
        Caption = 'Nombre Usuario'
        Font.Size = 8
      end
      object QRLblFFecha: TQRLabel
        Left = 330
        Top = 12
        Width = 40
        Height = 15
        Caption = 'Formato Fecha:'
        Font.Size = 8
      end
      object QRLblForFecha: TQRLabel
        Left = 428
        Top = 12
        Width = 40
        Height = 15
        Caption = 'Formato Fecha'
        Font.Size = 8
      end
      object QRVarquent: TQRLabel
        Left = 660
        Top = 12
        Width = 80
        Height = 15
        Caption = 'Varquent'
        Font.Size = 8
        Font.Style = [fsItalic]
        Alignment = taRightJustify
      end
    end
    object PageHeaderBand1: TQRBand
      BandType = rbPageHeader
      Height = 93
      object QRSysDatReportTitle: TQRSysData
        Left = 96
        Top = 28
        Width = 300
        Height = 17
        Font.Style = [fsBold]
        Data = qrsReportTitle
      end
      object QRLblNIT: TQRLabel
        Left = 400
        Top = 4
        Width = 28
        Height = 17
        Caption = 'NIT:'
      end
      object QRLblDescripcion: TQRLabel
        Left = 96
        Top = 52
        Width = 300
        Height = 17
        Caption = 'Descripcion Informe    '
        Font.Style = [fsBold]
      end
      object QRDBTxtNOM_EMPR: TQRDBText
        Left = 96
        Top = 4
        Width = 300
        Height = 17
        Font.Style = [fsBold]
        DataSet = QryEmpresa
        DataField = 'NOM_EMPR'
      end
      object QRDBTxtNIT_EMPR: TQRDBText
        Left = 430
        Top = 4
        Width = 120
        Height = 17
        Font.Style = [fsBold]
        DataSet = QryEmpresa
        DataField = 'NIT_EMPR'
      end
      object QRDBImgBMP_REPO: TQRDBImage
        Left = 0
        Top = 2
        Width = 90
        Height = 88
        DataSet = QryEmpresa
        DataField = 'BMP_REPO'
        Stretch = True
      end
      object QRSysDatPagina: TQRSysData
        Left = 650
        Top = 4
        Width = 60
        Height = 17
        Data = qrsPageNumber
      end
      object QRLblPagina: TQRLabel
        Left = 590
        Top = 4
        Width = 55
        Height = 17
        Caption = 'Página:'
      end
      object QRLblFecha: TQRLabel
        Left = 590
        Top = 28
        Width = 55
        Height = 17
        Caption = 'Fecha:'
      end
      object QRLblHora: TQRLabel
        Left = 590
        Top = 52
        Width = 55
        Height = 17
        Caption = 'Hora:'
      end
      object QRSysDatHora: TQRSysData
        Left = 650
        Top = 52
        Width = 60
        Height = 17
        Data = qrsTime
      end
      object QRSysDatFecha: TQRSysData
        Left = 650
        Top = 28
        Width = 60
        Height = 17
        Data = qrsDate
      end
    end
    object SmmBndResumen: TQRBand
      BandType = rbSummary
      Height = 27
      object QRLblRegistros: TQRLabel
        Left = 0
        Top = 6
        Width = 200
        Height = 17
        Caption = 'Número de Registros de Detalle:'
      end
      object QRSysDatRegistros: TQRSysData
        Left = 210
        Top = 6
        Width = 60
        Height = 17
        Data = qrsDetailCount
      end
    end
  end
  object QryEmpresa: SClientDataSet
    CommandText = ' SELECT NOM_EMPR, NIT_EMPR, BMP_REPO  FROM GN_EMPRE  WHERE COD_EMPR = :CODEMPR '
    ProviderName = 'DtsPEmpresa'
    SAuditFields = True
    Company = 0
  end
  object QryTemp: SClientDataSet
    ProviderName = 'DtsPTemporal'
    SAuditFields = True
    Company = 0
  end
  object PrinterSetupDialog1: TPrinterSetupDialog
  end
  object QRTextFilter1: TQRTextFilter
    TextEncoding = DefaultEncoding
  end
  object QRHTMLFilter1: TQRHTMLFilter
    MultiPage = False
    PageLinks = False
    FirstLastLinks = False
    ConcatPages = False
    ConcatCount = 1
    FinalPage = 0
    LinkFont.Name = 'Arial'
    LinkFont.Size = 12
    TextEncoding = ANSIEncoding
  end
  object QRCSVFilter1: TQRCommaSeparatedFilter
    Separator = ','
    TextEncoding = DefaultEncoding
  end
end
