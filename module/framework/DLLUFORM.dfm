object Captura: TCaptura
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsDialog
  Caption = ' Lista de Valores'
  ClientWidth = 620
  ClientHeight = 460
  Position = poScreenCenter
  OnShow = FormShow
  object Panel2: TPanel
    Left = 0
    Top = 419
    Width = 620
    Height = 41
    Align = alBottom
    BevelOuter = bvNone
    TabOrder = 5
    object BitBtnAceptar: TBitBtn
      Left = 8
      Top = 8
      Width = 90
      Height = 26
      Caption = 'Aceptar'
      Default = True
      ModalResult = 1
      TabOrder = 0
      OnClick = BitBtnAceptarClick
    end
    object BitBtn2: TBitBtn
      Left = 104
      Top = 8
      Width = 90
      Height = 26
      Caption = 'Cancelar'
      Cancel = True
      ModalResult = 2
      TabOrder = 1
    end
    object ZSDBQbe1: TZSDBQbe
      Left = 200
      Top = 8
      Width = 90
      Height = 26
      Caption = 'Query     '
      Hint = 'Query By Example'
      ShowHint = True
      PermiteFiltro = False
      Refrescar = True
      SQLUpperCase = True
    end
    object BitBtn3: TBitBtn
      Left = 296
      Top = 8
      Width = 90
      Height = 26
      Caption = 'Ayuda'
      TabOrder = 2
    end
  end
  object sistemas: TPanel
    Left = 0
    Top = 0
    Width = 620
    Height = 44
    Align = alTop
    BevelOuter = bvLowered
    TabOrder = 6
    object ImgZelmor: TImage
      Left = 6
      Top = 6
      Width = 32
      Height = 32
      Hint = 'Zelmor - Gestión de Recursos Humanos'
      ShowHint = True
      Picture.FileName = ':/glyphs/Zelmor.png'
    end
    object Label1: TLabel
      Left = 46
      Top = 6
      Width = 200
      Height = 15
      Caption = 'Zelmor Sistemas'
    end
    object LblVersion: TLabel
      Left = 46
      Top = 23
      Width = 200
      Height = 15
      Caption = 'Versión'
    end
    object LblNmVersion: TLabel
      Left = 500
      Top = 14
      Width = 110
      Height = 15
      Alignment = taRightJustify
      Caption = 'Zelmor'
    end
  end
  object Datos1: TDataSource
    DataSet = CdsTmp
    OnDataChange = Datos1DataChange
  end
  object Label3: TLabel
    Left = 8
    Top = 52
    Width = 180
    Height = 15
    Caption = 'Campo'
    FocusControl = CmbCampos
  end
  object CmbCampos: TZsCmbCodigo
    Left = 8
    Top = 70
    Width = 180
    Height = 23
    Style = csDropDownList
    DropDownCount = 15
    TabOrder = 0
    OnClick = CmbCamposClick
  end
  object Label4: TLabel
    Left = 196
    Top = 52
    Width = 190
    Height = 15
    Caption = 'Busqueda Incremental'
    FocusControl = edtBusqueda
  end
  object edtBusqueda: TEdit
    Left = 196
    Top = 70
    Width = 190
    Height = 23
    TabOrder = 1
    OnChange = edtBusquedaChange
    OnKeyPress = edtBusquedaKeyPress
  end
  object Label5: TLabel
    Left = 394
    Top = 52
    Width = 190
    Height = 15
    Caption = 'Busqueda por Valor'
    FocusControl = edtValor
  end
  object edtValor: TEdit
    Left = 394
    Top = 70
    Width = 190
    Height = 23
    TabOrder = 2
  end
  object SpeedButton1: TSpeedButton
    Left = 588
    Top = 70
    Width = 23
    Height = 23
    Hint = 'Buscar el valor'
    ShowHint = True
    Flat = True
    Glyph.FileName = ':/glyphs/Lupa.png'
    OnClick = SpeedButton1Click
  end
  object CdsTmp: SClientDataSet
    ProviderName = 'DtsPTemporal'
    SAuditFields = False
    Company = 0
    AfterOpen = CdsTmpAfterOpen
  end
  object ZNavegador1: TZNavegador
    Left = 8
    Top = 100
    Width = 120
    Height = 24
    DataSource = Datos1
    VisibleButtons = [nbFirst, nbPrior, nbNext, nbLast]
    TabOrder = 4
  end
  object DBGrid1: TZelmorDBgrid
    Left = 8
    Top = 128
    Width = 604
    Height = 284
    DataSource = Datos1
    Options = [dgTitles, dgIndicator, dgColumnResize, dgColLines, dgRowLines, dgTabs, dgConfirmDelete, dgCancelOnExit]
    ReadOnly = True
    TabOrder = 3
    ColorFilaA = clWhite
    ColorFilaB = clInfoBk
    ColorFoco = clHighlight
    OnDblClick = DBGrid1DblClick
  end
end
