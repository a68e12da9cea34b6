object frmFormaMaestro: TfrmFormaMaestro
  Left = 0
  Top = 0
  Caption = 'Forma Maestra'
  ClientWidth = 1016
  ClientHeight = 700
  KeyPreview = True
  Menu = MainMenu1
  Position = poScreenCenter
  OnCreate = FormCreate
  OnKeyPress = FormKeyPress
  object PnlHerramientas: TPanel
    Left = 0
    Top = 0
    Width = 1016
    Height = 34
    Align = alTop
    BevelOuter = bvNone
    TabOrder = 0
    object ZNvgdrFrm: TZNavegador
      Left = 4
      Top = 4
      Width = 260
      Height = 26
      DataSource = dtsFrm
      TabOrder = 0
    end
    object DBQbe1: TZSDBQbe
      Left = 270
      Top = 4
      Width = 40
      Height = 26
      Caption = 'QBE'
      Hint = 'Consulta por ejemplo'
      ShowHint = True
    end
    object spbReporte: TSpeedButton
      Left = 316
      Top = 4
      Width = 70
      Height = 26
      Caption = 'Reporte'
      Hint = 'Imprimir el reporte'
      ShowHint = True
    end
    object spbPreview: TSpeedButton
      Left = 390
      Top = 4
      Width = 86
      Height = 26
      Caption = 'Vista Previa'
      Hint = 'Vista previa del reporte'
      ShowHint = True
    end
    object NotasZelmor: TZNotas
      Left = 480
      Top = 4
      Width = 60
      Height = 26
      Caption = 'Notas'
      Hint = 'Notas Zelmor'
      ShowHint = True
    end
    object LblEmpresa: TLabel
      Left = 560
      Top = 9
      Width = 56
      Height = 16
      Caption = 'Empresa:'
    end
    object cmbEmpresa: TZsCmbCodigo
      Left = 620
      Top = 5
      Width = 390
      Height = 24
      Style = csDropDownList
      TabOrder = 1
      OnChange = cmbEmpresaChange
    end
  end
  object DBGFrm: TZelmorDBgrid
    Left = 0
    Top = 34
    Width = 1016
    Height = 300
    Align = alTop
    DataSource = dtsFrm
    TabOrder = 1
  end
  object ScBFrm: TScrollBox
    Left = 0
    Top = 334
    Width = 1016
    Height = 366
    Align = alClient
    TabOrder = 2
  end
  object dtsFrm: TDataSource
    OnDataChange = dtsFrmDataChange
  end
  object DCOMCnction: SDCOMConnection
  end
  object MainMenu1: TMainMenu
    object Archivo1: TMenuItem
      Caption = '&Archivo'
      object Imprimir1: TMenuItem
        Caption = '&Imprimir'
      end
      object Imprimir3: TMenuItem
        Caption = 'Vista &Previa'
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object PrepararPgina1: TMenuItem
        Caption = '&Preparar Página'
      end
    end
  end
end
