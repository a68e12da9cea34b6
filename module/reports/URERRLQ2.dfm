object FrmRptErr: TFrmRptErr
  Left = 220
  Top = 140
  Width = 816
  Height = 600
  Caption = 'FrmRptErr'
  OldCreateOrder = False
  OnCreate = FormCreate
  OnClose = FormClose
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
    Page.Continuous = False
    Units = MM
    Options = [FirstPageHeader, LastPageFooter]
    PrintIfEmpty = True
    BeforePrint = QCKReporteBeforePrint
    OnNeedData = QCKReporteNeedData
    PreviewInitialState = wsNormal
    PrevInitialZoom = qrZoomToFit
    PreviewDefaultSaveType = stQRP
    object QRBCabeza: TQRBand
      BandType = rbPageHeader
      Height = 99
      object DBImage2: TQRDBImage
        Left = 0
        Top = 2
        Width = 90
        Height = 94
        DataSet = QryEmpresa
        DataField = 'bmp_repo'
        Stretch = True
      end
      object QRDBEmpresa: TQRDBText
        Left = 96
        Top = 4
        Width = 300
        Height = 17
        DataSet = QryEmpresa
        DataField = 'nom_empr'
        Font.Style = [fsBold]
      end
      object QRSysData3: TQRSysData
        Left = 96
        Top = 52
        Width = 300
        Height = 17
        Data = qrsReportTitle
        Font.Style = [fsBold]
      end
      object QRLDesc: TQRLabel
        Left = 96
        Top = 76
        Width = 300
        Height = 17
        Caption = 'Descripcion Informe    '
        Font.Style = [fsBold]
      end
      object QRLNit: TQRLabel
        Left = 96
        Top = 28
        Width = 28
        Height = 17
        Caption = 'NIT:'
      end
      object QRDBNit: TQRDBText
        Left = 126
        Top = 28
        Width = 120
        Height = 17
        DataSet = QryEmpresa
        DataField = 'nit_empr'
      end
      object QRLPagina: TQRLabel
        Left = 600
        Top = 4
        Width = 50
        Height = 17
        Caption = 'Página'
      end
      object QRLFecha: TQRLabel
        Left = 600
        Top = 28
        Width = 50
        Height = 17
        Caption = 'Fecha'
      end
      object QRLHora: TQRLabel
        Left = 600
        Top = 52
        Width = 50
        Height = 17
        Caption = 'Hora       '
      end
      object QRSysData4: TQRSysData
        Left = 660
        Top = 52
        Width = 70
        Height = 17
        Data = qrsTime
      end
      object QRSysData2: TQRSysData
        Left = 660
        Top = 28
        Width = 70
        Height = 17
        Data = qrsDate
      end
      object QRSysData1: TQRSysData
        Left = 660
        Top = 4
        Width = 70
        Height = 17
        Data = qrsPageNumber
      end
    end
    object QRBndDetalles: TQRBand
      BandType = rbDetail
      Height = 20
      object QRLTexto: TQRLabel
        Left = 4
        Top = 2
        Width = 732
        Height = 16
        Caption = 'QRLTexto'
        AutoSize = False
        AutoStretch = True
        WordWrap = True
        Font.Size = 9
      end
    end
    object QRBPie: TQRBand
      BandType = rbPageFooter
      Height = 33
      object QRLZelmor: TQRLabel
        Left = 0
        Top = 10
        Width = 40
        Height = 15
        Caption = 'Zelmor :'
        Font.Size = 8
      end
      object QRLNomProg: TQRLabel
        Left = 52
        Top = 10
        Width = 40
        Height = 15
        Caption = 'QRLNomProg'
        Font.Size = 8
      end
      object QRLUsuario: TQRLabel
        Left = 170
        Top = 10
        Width = 40
        Height = 15
        Caption = 'Usuario :'
        Font.Size = 8
      end
      object QRLNomUsua: TQRLabel
        Left = 222
        Top = 10
        Width = 40
        Height = 15
        Caption = 'QRLNomUsua'
        Font.Size = 8
      end
      object QRLFormatoFecha: TQRLabel
        Left = 340
        Top = 10
        Width = 40
        Height = 15
        Caption = 'Formato Fecha :'
        Font.Size = 8
      end
      object QRLForFecha: TQRLabel
        Left = 430
        Top = 10
        Width = 40
        Height = 15
        Caption = 'QRLForFecha'
        Font.Size = 8
      end
    end
  end
  object QryEmpresa: SClientDataSet
    SQL.Strings = (
      ' select nom_empr,nit_empr,bmp_repo from gn_empre  where  cod_empr = :CODEMPR ')
    SAuditFields = True
  end
  object DtsEmpresa: TDataSource
    DataSet = QryEmpresa
  end
  object PrinterSetupDialogErrLiq: TPrinterSetupDialog
  end
  object qryTemp: SClientDataSet
    SAuditFields = True
  end
end
