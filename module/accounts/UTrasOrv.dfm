object FrmTrasOrv: TFrmTrasOrv
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsToolWindow
  Caption = 'Movimiento de Cuentas Contable Zelmor - Orvex'
  ClientHeight = 420
  ClientWidth = 1064
  Position = poScreenCenter
  object PnlLogoOrvex: TPanel
    Left = 0
    Top = 0
    Width = 120
    Height = 48
    Caption = 'Orvex'
  end
  object PnlLogoZelmor: TPanel
    Left = 944
    Top = 0
    Width = 120
    Height = 48
    Caption = 'Zelmor'
  end
  object DBGrid1: TDBGrid
    Left = 0
    Top = 52
    Width = 1064
    Height = 316
    DataSource = DtmNmVemdo.DtsIcCuent
    TabOrder = 0
    Columns = <
      item
        FieldName = 'CUE_CONT'
        Width = 95
      end
      item
        FieldName = 'CUE_NOMB'
        Width = 220
      end
      item
        FieldName = 'CUE_CODI'
        Width = 110
      end
      item
        FieldName = 'CUE_NATU'
        Width = 90
      end
      item
        FieldName = 'CUE_MTER'
        Width = 115
      end
      item
        FieldName = 'CUE_MCCO'
        Width = 170
      end
      item
        FieldName = 'CUE_MPRO'
        Width = 120
      end
      item
        FieldName = 'CUE_MARE'
        Width = 95
      end>
  end
  object Panel2: TPanel
    Left = 0
    Top = 372
    Width = 1064
    Height = 48
    TabOrder = 1
    object BitBtn1: TBitBtn
      Left = 328
      Top = 10
      Width = 96
      Height = 28
      Caption = 'Aceptar'
      Default = True
      TabOrder = 0
      OnClick = BitBtn1Click
    end
    object BitBtn2: TBitBtn
      Left = 432
      Top = 10
      Width = 96
      Height = 28
      Cancel = True
      Caption = 'Cancelar'
      ModalResult = 2
      TabOrder = 1
    end
    object ZSDBQbe1: TZSDBQbe
      Tag = 1
      Left = 536
      Top = 10
      Width = 96
      Height = 28
      Caption = 'Selección'
      Hint = 'Query By Example'
      ShowHint = True
      PermiteFiltro = False
      Refrescar = True
      SQLUpperCase = True
      OnAsignarParametros = ZSDBQbe1SetupParametros
    end
    object BitBtnErrores: TBitBtn
      Left = 640
      Top = 10
      Width = 96
      Height = 28
      Caption = '&Errores'
      Enabled = False
      TabOrder = 2
      OnClick = BitBtnErroresClick
    end
  end
end
