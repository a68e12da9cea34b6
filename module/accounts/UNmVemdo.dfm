inherited FrmNmVemdo: TFrmNmVemdo
  Caption = 'GESTIÓN DE RECURSOS HUMANOS - Nómina - Definición de Cuentas Contables'
  KeyPreview = True
  OnCreate = FormCreate
  OnKeyPress = FormKeyPress
  inherited DBGFrm: TZelmorDBgrid
    DataSource = dtsFrm
    Columns = <
      item
        FieldName = 'COD_CLAV'
        Width = 90
      end
      item
        FieldName = 'COD_CONT'
        Width = 100
      end
      item
        FieldName = 'COD_CUEN'
        Width = 110
      end
      item
        FieldName = 'MAN_CCOS'
        Width = 160
      end
      item
        FieldName = 'MAN_TERC'
        Width = 115
      end
      item
        FieldName = 'TIP_TERC'
        Width = 95
      end
      item
        FieldName = 'NIT_TERC'
        Width = 100
      end
      item
        FieldName = 'NOM_CUEN'
        Width = 260
      end
      item
        FieldName = 'SUB_CUE1'
        Width = 80
      end
      item
        FieldName = 'SUB_CUE2'
        Width = 80
      end
      item
        FieldName = 'SUB_CUE3'
        Width = 80
      end
      item
        FieldName = 'SUB_CUE4'
        Width = 80
      end
      item
        FieldName = 'SUB_CUE5'
        Width = 80
      end
      item
        FieldName = 'MAN_BASE'
        Width = 160
      end
      item
        FieldName = 'OBS_ACUM'
        Width = 190
        PickList.Strings = (
          'Sí'
          'No')
      end
      item
        FieldName = 'TIP_NOMI'
        Width = 95
        PickList.Strings = (
          'S-Si'
          'N-No')
      end
      item
        FieldName = 'MAN_ARBO'
        Width = 100
        PickList.Strings = (
          'S-Si'
          'N-No')
      end
      item
        FieldName = 'TIP_CUEN'
        Width = 110
        PickList.Strings = (
          'P-CXP (P)'
          'C-CXC (C)'
          'G-Gasto (G)'
          'N-Ninguno (N)')
      end
      item
        FieldName = 'MAN_CEOP'
        Width = 170
      end
      item
        FieldName = 'COD_CEOP'
        Width = 160
      end
      item
        FieldName = 'DtfNmbCeop'
        Width = 180
      end
      item
        FieldName = 'MAN_UNES'
        Width = 180
      end
      item
        FieldName = 'COD_UNES'
        Width = 150
      end
      item
        FieldName = 'DtfNmbUnes'
        Width = 180
      end>
  end
  inherited DBQbe1: TZSDBQbe
    SQLUpperCase = True
  end
  inherited NotasZelmor: TZNotas
    TituloForma = 'Definición de Cuentas Contables'
    NombreForma = 'FrmNmVemdo'
  end
  inherited ZNvgdrFrm: TZNavegador
    Hints.Strings = ()
  end
  inherited DCOMCnction: SDCOMConnection
    ServerGUID = '{B26DE8BA-55DD-4C87-A4EF-C6529CE2FE98}'
    ServerName = 'ZNmVemdo.ZNmVemdoDmr'
  end
  inherited spbReporte: TSpeedButton
    OnClick = BtnReporteClick
  end
  inherited spbPreview: TSpeedButton
    OnClick = BtnReporteClick
  end
  inherited Imprimir1: TMenuItem
    OnClick = BtnReporteClick
  end
  inherited Imprimir3: TMenuItem
    OnClick = BtnReporteClick
  end
  inherited PrepararPgina1: TMenuItem
    OnClick = PrepararPgina1Click
  end
  inherited dtsFrm: TDataSource
    OnDataChange = dtsFrmDataChange
  end
  inherited ScBFrm: TScrollBox
    object PnlPrincipal: TPanel
      Left = 0
      Top = 0
      Width = 990
      Height = 292
      Align = alClient
      BevelOuter = bvNone
      TabOrder = 0
      object LblCodCont: TLabel
        Left = 8
        Top = 12
        Width = 100
        Height = 15
        Caption = 'Contabilización'
        FocusControl = DBECod_Cont
      end
      object ZPField1: TZPField
        Left = 166
        Top = 8
        Width = 23
        Height = 23
        Hint = 'Lupa'
        ShowHint = True
        Glyph.FileName = ':/glyphs/Lupa.png'
        Flat = True
        DataBaseName = 'DBZelmor'
        DataSet = DtmNmVemdo.QryNmVemdo
        Variables.Strings = (
          'COD_CONT')
        Destino.Strings = (
          'COD_CONT')
        Titulo = ' Lista de Valores'
        Titulos.Strings = (
          'Código Contabilización'
          'Nombre Contabilización')
        Servidor = DCOMCnction
        OnClick = ZPField1Click
      end
      object Lblcod_cuen: TLabel
        Left = 8
        Top = 38
        Width = 100
        Height = 15
        Caption = 'Cuenta Contable'
        FocusControl = DBEcod_cuen
      end
      object ZNotas1: TZNotas
        Left = 336
        Top = 34
        Width = 52
        Height = 23
        Caption = 'Notas'
        Hint = 'Notas Zelmor'
        ShowHint = True
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'cod_cuen'
        TituloForma = 'Definición de Cuentas Contables'
        NombreForma = 'FrmNmVemdo'
      end
      object Lblnom_cuen: TLabel
        Left = 8
        Top = 64
        Width = 100
        Height = 15
        Caption = 'Nombre'
        FocusControl = DBEnom_cuen
      end
      object ZPField3: TZPField
        Left = 456
        Top = 60
        Width = 23
        Height = 23
        Hint = 'lupa'
        ShowHint = True
        Visible = False
        Glyph.FileName = ':/glyphs/Lupa.png'
        Flat = True
        DataBaseName = 'DBZelmor'
        DataSet = DtmNmVemdo.QryNmVemdo
        Variables.Strings = (
          'COD_CUEN'
          'NOM_CUEN')
        Destino.Strings = (
          'COD_CUEN'
          'NOM_CUEN')
        Titulo = ' Lista de Valores'
        Titulos.Strings = (
          'Codigo'
          'Nombre')
        Servidor = DCOMCnction
        OnClick = ZPField3Click
      end
      object LblSubCuen1: TLabel
        Left = 8
        Top = 88
        Width = 90
        Height = 15
        Caption = 'Sub Cuenta 1'
      end
      object LblSubCuen2: TLabel
        Left = 102
        Top = 88
        Width = 90
        Height = 15
        Caption = 'Sub Cuenta2'
      end
      object LblSubCuen3: TLabel
        Left = 196
        Top = 88
        Width = 90
        Height = 15
        Caption = 'Sub Cuenta3'
      end
      object LblSubCuen4: TLabel
        Left = 290
        Top = 88
        Width = 90
        Height = 15
        Caption = 'Sub Cuenta4'
      end
      object LblSubCuen5: TLabel
        Left = 384
        Top = 88
        Width = 90
        Height = 15
        Caption = 'Sub Cuenta5'
      end
      object LblCodClave: TLabel
        Left = 8
        Top = 186
        Width = 100
        Height = 15
        Caption = 'Código Clave'
        FocusControl = DBECod_Clav
      end
      object ZPField2: TZPField
        Left = 236
        Top = 182
        Width = 23
        Height = 23
        Hint = 'Lupa'
        ShowHint = True
        Glyph.FileName = ':/glyphs/Lupa.png'
        Flat = True
        DataBaseName = 'DBZelmor'
        DataSet = DtmNmVemdo.QryNmVemdo
        Variables.Strings = (
          'COD_CLAV')
        Destino.Strings = (
          'COD_CLAV')
        Titulo = ' Lista de Valores'
        Titulos.Strings = (
          'Código Clave'
          'Nombre Clave')
        OnClick = ZPField2Click
      end
      object Label10: TLabel
        Left = 660
        Top = 12
        Width = 140
        Height = 15
        Caption = 'Retención en la Fuente'
      end
      object LblObsAcum: TLabel
        Left = 668
        Top = 36
        Width = 150
        Height = 15
        Caption = 'acumulados al movimiento'
      end
      object LblTipCuen: TLabel
        Left = 500
        Top = 124
        Width = 100
        Height = 15
        Caption = 'Tipo de Cuenta'
        Visible = False
      end
      object DBECod_Cont: TDBEdit
        Left = 112
        Top = 8
        Width = 52
        Height = 23
        DataField = 'COD_CONT'
        DataSource = dtsFrm
        TabOrder = 0
      end
      object DBEdtDtfNmbConta: TDBEdit
        Left = 192
        Top = 8
        Width = 287
        Height = 23
        TabStop = False
        Color = clInactiveBorder
        DataField = 'DtfNmbConta'
        DataSource = dtsFrm
        ReadOnly = True
        TabOrder = 1
      end
      object DBEcod_cuen: TDBEdit
        Left = 112
        Top = 34
        Width = 220
        Height = 23
        DataField = 'COD_CUEN'
        DataSource = dtsFrm
        TabOrder = 2
      end
      object DBEnom_cuen: TDBEdit
        Left = 112
        Top = 60
        Width = 340
        Height = 23
        TabStop = False
        DataField = 'NOM_CUEN'
        DataSource = dtsFrm
        TabOrder = 3
      end
      object DBESub_Cuen1: TDBEdit
        Left = 8
        Top = 104
        Width = 90
        Height = 23
        DataField = 'SUB_CUE1'
        DataSource = dtsFrm
        TabOrder = 4
      end
      object DBESub_Cuen2: TDBEdit
        Left = 102
        Top = 104
        Width = 90
        Height = 23
        DataField = 'SUB_CUE2'
        DataSource = dtsFrm
        TabOrder = 5
      end
      object DBESub_Cuen3: TDBEdit
        Left = 196
        Top = 104
        Width = 90
        Height = 23
        DataField = 'SUB_CUE3'
        DataSource = dtsFrm
        TabOrder = 6
      end
      object DBESub_Cuen4: TDBEdit
        Left = 290
        Top = 104
        Width = 90
        Height = 23
        DataField = 'SUB_CUE4'
        DataSource = dtsFrm
        TabOrder = 7
      end
      object DBESub_Cuen5: TDBEdit
        Left = 384
        Top = 104
        Width = 90
        Height = 23
        DataField = 'SUB_CUE5'
        DataSource = dtsFrm
        TabOrder = 8
      end
      object DBRadGrpnat_cuen: TDBRadioGroup
        Left = 8
        Top = 132
        Width = 150
        Height = 44
        Caption = '  Naturaleza  '
        Columns = 2
        DataField = 'NAT_CUEN'
        DataSource = dtsFrm
        Items.Strings = (
          'Débito'
          'Crédito')
        Values.Strings = (
          'D'
          'C')
        TabOrder = 9
      end
      object DBRGMAN_TERC: TDBRadioGroup
        Left = 164
        Top = 132
        Width = 150
        Height = 44
        Caption = '  Maneja Terceros  '
        Columns = 2
        DataField = 'MAN_TERC'
        DataSource = dtsFrm
        Items.Strings = (
          'Sí'
          'No')
        Values.Strings = (
          'S'
          'N')
        TabOrder = 10
        OnChange = DBRGMAN_TERCChange
      end
      object DBECod_Clav: TDBEdit
        Left = 112
        Top = 182
        Width = 120
        Height = 23
        DataField = 'COD_CLAV'
        DataSource = dtsFrm
        TabOrder = 11
      end
      object DBRadGrpman_ccos: TDBRadioGroup
        Left = 320
        Top = 132
        Width = 159
        Height = 44
        Caption = '  Maneja Centro de Costo  '
        Columns = 2
        DataField = 'MAN_CCOS'
        DataSource = dtsFrm
        Items.Strings = (
          'Sí'
          'No')
        Values.Strings = (
          'S'
          'N')
        TabOrder = 12
        OnChange = DBRadGrpman_ccosChange
      end
      object GrpBxTipoTercero: TGroupBox
        Left = 8
        Top = 212
        Width = 471
        Height = 72
        Caption = '  Tipo Tercero  '
        TabOrder = 13
        object DBCBTIP_TERC: TDBCmbCodigoBox
          Left = 8
          Top = 30
          Width = 124
          Height = 23
          Style = csOwnerDrawFixed
          Color = clInactiveBorder
          Enabled = False
          DataField = 'TIP_TERC'
          DataSource = dtsFrm
          Items.Strings = (
            'Empleado'
            'Embargo'
            'Cesantias'
            'Entidad'
            'Beneficiario'
            'Otros'
            'Acumulados')
          Codigos.Strings = (
            'E'
            'M'
            'C'
            'N'
            'B'
            'O'
            'A')
          TabOrder = 1
        end
        object NTercero: TNotebook
          Left = 138
          Top = 18
          Width = 326
          Height = 48
          PageIndex = 1
          TabOrder = 0
          object TPage
            Caption = 'Otros'
            object Label1: TLabel
              Left = 4
              Top = 16
              Width = 80
              Height = 15
              Caption = 'Nit Tercero'
              FocusControl = DBENIT_TERC
            end
            object DBENIT_TERC: TDBEdit
              Left = 88
              Top = 12
              Width = 160
              Height = 23
              Color = clInactiveBorder
              Enabled = False
              DataField = 'NIT_TERC'
              DataSource = dtsFrm
              TabOrder = 0
            end
          end
          object TPage
            Caption = 'Entidades'
            object CBNIT_TERCo: TComboBox
              Left = 4
              Top = 12
              Width = 318
              Height = 23
              Style = csOwnerDrawFixed
              Items.Strings = (
                'ENTIDAD PROMOTORA DE SALUD'
                'ADMINISTRADORA DE FONDOS DE PENSIONES'
                'ADMINISTRADORA DE FONDOS DE CESANTIAS'
                'ADMINISTRADORA DE RIESGOS PROFESIONALES'
                'BANCO'
                'CORPORACION'
                'CAJA DE PREVISION SOCIAL'
                'CAJA DE COMPENSACION FAMILIAR'
                'ADMINISTRADORA INTERGRAL DE RIESGOS'
                'APORTES DE PENSION VOLUNTARIAS'
                'DEPENDE DEL CONCEPTO'
                'CUOTAS PARTES PENSIONALES'
                'PENSION VOLUNTARIA 1'
                'AHORRO PARA EL FOMENTO CONSTRUCCION'
                'FOMENTO CONSTRUCCION 1'
                'FOMENTO CONSTRUCCION 2'
                'APORTE VOLUNTARIO GENERAL'
                'FOMENTO CONSTRUCCION GENERAL'
                'SINDICATOS'
                'APORTE PATRONAL VOLUNTARIO 1'
                'APORTE PATRONAL VOLUNTARIO 2'
                'APORTE PATRONAL VOLUNTARIO 3'
                'APORTE FOMENTO CONSTRUCCIÓN 1'
                'APORTE FOMENTO CONSTRUCCIÓN 2')
              TabOrder = 0
              OnClick = CBNIT_TERCoClick
            end
            object CBNIT_TERC: TDBCmbCodigoBox
              Left = 4
              Top = 12
              Width = 318
              Height = 23
              Style = csOwnerDrawFixed
              ShowHint = True
              DataField = 'NIT_TERC'
              DataSource = dtsFrm
              Items.Strings = (
                '1 - Entidad Promotora de Salud (EPS)'
                '2 - Administradora de Fondos de Pensiones (AFP)'
                '3 - Administradora de Fondos de Cesantías (AFC)'
                '4 - Administradora de Riesgos Profesionales (ARP)'
                '5 - Banco (BAN)'
                '6 - Corporación (COR)'
                '7 - Caja de Previsión Social (CPS)'
                '8 - Caja de Compensación Familiar (CCF)'
                '9 - Administradora Integral de Riesgos (INT)'
                '10 - Aporte Voluntaria de Pensión (APV)'
                '11 - Cuotas Partes Pensionales (CPP)'
                '12 - Pensión Voluntaria 1 (PV1)'
                '13 - Ahorro para el Fomento Construcción (FCO)'
                '14 - Fomento Construcción 1 (FC1)'
                '15 - Fomento Construcción 2 (FC2)'
                '16 - Sindicato (SIN)'
                '17 - Aportes Patronales Voluntarios 1 (AP1)'
                '18 - Aportes Patronales Voluntarios 2 (AP2)'
                '19 - Aportes Patronales Fomento Construcción (FP0)'
                '20 - Aportes Patronales Fomento Construcción 1 (FP1)'
                '21 - Aportes Patronales Fomento Construcción 2 (FP2)'
                '22 - Aporte Voluntario Gerneral (AVG)'
                '23 - Fomento Construcción General (FCG)')
              Codigos.Strings = (
                '1'
                '2'
                '3'
                '4'
                '5'
                '6'
                '7'
                '8'
                '9'
                '10'
                '11'
                '12'
                '13'
                '14'
                '15'
                '16'
                '17'
                '18'
                '19'
                '20'
                '21'
                '22'
                '23')
              TabOrder = 1
              OnChange = CBNIT_TERCChange
            end
          end
          object TPage
            Caption = 'Ninguno'
          end
          object TPage
            Caption = 'Embargos'
            object DBRGTIP_EMBA: TDBRadioGroup
              Left = 4
              Top = 0
              Width = 318
              Height = 46
              Caption = '  Tipo de Identificación del Embargo  '
              Columns = 2
              DataField = 'TIP_EMBA'
              DataSource = dtsFrm
              Items.Strings = (
                'Beneficiario'
                'Juzgado')
              Values.Strings = (
                'B'
                'J')
              TabOrder = 0
            end
          end
        end
      end
      object Panel1: TPanel
        Left = 820
        Top = 118
        Width = 160
        Height = 24
        BevelOuter = bvNone
        Visible = False
        TabOrder = 14
        object Label2: TLabel
          Left = 28
          Top = 0
          Width = 120
          Height = 15
          Caption = 'Cuentas de la'
        end
        object Label3: TLabel
          Left = 28
          Top = 8
          Width = 120
          Height = 15
          Caption = 'contabilidad'
        end
        object Label4: TLabel
          Left = 28
          Top = 16
          Width = 120
          Height = 15
          Caption = 'Zelmor'
        end
        object ZPFldConta: TZPField
          Left = 0
          Top = 0
          Width = 23
          Height = 23
          Hint = 'Consulta Cuentas Contables Zelmor'
          ShowHint = True
          Glyph.FileName = ':/glyphs/Lupa.png'
          Flat = True
          DataBaseName = 'DBZelmor'
          DataSet = DtmNmVemdo.QryNmVemdo
          Variables.Strings = (
            'cod_cuen'
            'nom_cuen'
            'nat_cuen'
            'man_ccos'
            'man_terc')
          Destino.Strings = (
            'cod_cuen'
            'nom_cuen'
            'nat_cuen'
            'man_ccos'
            'man_terc')
          Titulo = 'Lista de Cuentas Contabilidad Zelmor'
          Titulos.Strings = (
            'Codigo Cuenta'
            'Nombre'
            'Naturaleza'
            'Maneja Ctro. Costo'
            'Maneja Tercero')
          OnClick = ZPFldContaClick
        end
      end
      object DBCheckBox1: TDBCheckBox
        Left = 500
        Top = 10
        Width = 158
        Height = 19
        Caption = 'Maneja Base Concepto'
        DataField = 'MAN_BASE'
        DataSource = dtsFrm
        ValueChecked = 'S'
        ValueUnchecked = 'N'
        TabOrder = 15
      end
      object DBChkObsAcum: TDBCheckBox
        Left = 500
        Top = 34
        Width = 166
        Height = 19
        Caption = 'Llevar observaciones de'
        DataField = 'OBS_ACUM'
        DataSource = dtsFrm
        ValueChecked = 'S'
        ValueUnchecked = 'N'
        TabOrder = 16
      end
      object NbkCCost: TNotebook
        Left = 500
        Top = 58
        Width = 480
        Height = 28
        Visible = False
        TabOrder = 17
        object TPage
          Caption = 'Default'
          object LblCen_cost: TLabel
            Left = 0
            Top = 6
            Width = 120
            Height = 15
            Caption = 'Centro de costo fijo'
            FocusControl = DBECen_Cost
          end
          object DBECen_Cost: TDBEdit
            Left = 124
            Top = 2
            Width = 60
            Height = 23
            DataField = 'COD_CCOS'
            DataSource = dtsFrm
            TabOrder = 0
          end
          object ZPFldCost: TZPField
            Left = 186
            Top = 2
            Width = 23
            Height = 23
            Hint = 'Consulta Centro de costos'
            ShowHint = True
            Glyph.FileName = ':/glyphs/Lupa.png'
            Flat = True
            DataBaseName = 'DBZelmor'
            DataSet = DtmNmVemdo.QryNmVemdo
            Variables.Strings = (
              'COD_CCOS')
            Destino.Strings = (
              'COD_CCOS')
            Titulo = 'Lista de Centros de Costos'
            Servidor = DCOMCnction
            OnClick = ZPFldCostClick
          end
          object DBENom_Cost: TDBEdit
            Left = 212
            Top = 2
            Width = 266
            Height = 23
            TabStop = False
            Color = clInactiveBorder
            DataField = 'DtfNmbCcos'
            DataSource = dtsFrm
            ReadOnly = True
            TabOrder = 1
          end
        end
      end
      object DBChkTipNomi: TDBCheckBox
        Left = 500
        Top = 94
        Width = 130
        Height = 19
        Caption = 'Tipo de Nómina'
        DataField = 'TIP_NOMI'
        DataSource = dtsFrm
        ValueChecked = 'S'
        ValueUnchecked = 'N'
        Visible = False
        TabOrder = 18
        OnClick = DBChkTipNomiClick
      end
      object DBChkManArbo: TDBCheckBox
        Left = 660
        Top = 94
        Width = 130
        Height = 19
        Caption = 'Maneja Árbol'
        DataField = 'MAN_ARBO'
        DataSource = dtsFrm
        ValueChecked = 'S'
        ValueUnchecked = 'N'
        Visible = False
        TabOrder = 19
        OnClick = DBChkManArboClick
      end
      object DBCmbTipCuen: TDBCmbCodigoBox
        Left = 624
        Top = 120
        Width = 166
        Height = 23
        Style = csDropDownList
        DataField = 'TIP_CUEN'
        DataSource = dtsFrm
        Items.Strings = (
          'CXP (P)'
          'CXC (C)'
          'Gasto (G)'
          'Ninguno (N)')
        Codigos.Strings = (
          'P'
          'C'
          'G'
          'N')
        Visible = False
        TabOrder = 20
        OnChange = DBCmbTipCuenChange
      end
      object GbManCeop: TGroupBox
        Left = 500
        Top = 150
        Width = 480
        Height = 62
        Caption = 'Centro operativo'
        TabOrder = 21
        object LblManCeop: TLabel
          Left = 8
          Top = 30
          Width = 50
          Height = 15
          Caption = 'Maneja:'
          FocusControl = DBCmbManCeop
        end
        object LblCodCeop: TLabel
          Left = 200
          Top = 30
          Width = 50
          Height = 15
          Caption = 'Código:'
          FocusControl = DBEdtCodCeop
        end
        object DBCmbManCeop: TDBCmbCodigoBox
          Left = 60
          Top = 26
          Width = 134
          Height = 23
          Style = csDropDownList
          DataField = 'MAN_CEOP'
          DataSource = dtsFrm
          Items.Strings = (
            'N - No maneja'
            'G - Genérico'
            'E - Empleado')
          Codigos.Strings = (
            'N'
            'G'
            'E')
          TabOrder = 0
          OnChange = DBCmbManCeopChange
        end
        object DBEdtCodCeop: TDBEdit
          Left = 252
          Top = 26
          Width = 50
          Height = 23
          DataField = 'COD_CEOP'
          DataSource = dtsFrm
          TabOrder = 1
        end
        object DBEdtNmbCeop: TDBEdit
          Left = 304
          Top = 26
          Width = 144
          Height = 23
          TabStop = False
          Color = clInactiveBorder
          DataField = 'DtfNmbCeop'
          DataSource = dtsFrm
          ReadOnly = True
          TabOrder = 2
        end
        object ZpfCodCeop: TZPField
          Left = 450
          Top = 26
          Width = 23
          Height = 23
          Hint = 'Lupa'
          ShowHint = True
          Glyph.FileName = ':/glyphs/Lupa.png'
          Flat = True
          DataBaseName = 'DBZelmor'
          DataSet = DtmNmVemdo.QryNmVemdo
          Variables.Strings = (
            'COD_NIVE'
            'NOM_NIVE')
          Destino.Strings = (
            'COD_CEOP'
            'DtfNmbCeop')
          Titulo = ' Lista de Valores'
          Titulos.Strings = (
            'Código'
            'Nombre')
          Servidor = DCOMCnction
          OnClick = ZpfCodCeopClick
        end
      end
      object GbManUnes: TGroupBox
        Left = 500
        Top = 218
        Width = 480
        Height = 62
        Caption = 'Unidad de negocio'
        TabOrder = 22
        object LblManUnes: TLabel
          Left = 8
          Top = 30
          Width = 50
          Height = 15
          Caption = 'Maneja:'
          FocusControl = DBCmbManUnes
        end
        object LblCodUnes: TLabel
          Left = 200
          Top = 30
          Width = 50
          Height = 15
          Caption = 'Código:'
          FocusControl = DBEdtCodUnes
        end
        object DBCmbManUnes: TDBCmbCodigoBox
          Left = 60
          Top = 26
          Width = 134
          Height = 23
          Style = csDropDownList
          DataField = 'MAN_UNES'
          DataSource = dtsFrm
          Items.Strings = (
            'N - No maneja'
            'G - Genérico'
            'E - Empleado')
          Codigos.Strings = (
            'N'
            'G'
            'E')
          TabOrder = 0
          OnChange = DBCmbManUnesChange
        end
        object DBEdtCodUnes: TDBEdit
          Left = 252
          Top = 26
          Width = 50
          Height = 23
          DataField = 'COD_UNES'
          DataSource = dtsFrm
          TabOrder = 1
        end
        object DBEdtNmbUnes: TDBEdit
          Left = 304
          Top = 26
          Width = 144
          Height = 23
          TabStop = False
          Color = clInactiveBorder
          DataField = 'DtfNmbUnes'
          DataSource = dtsFrm
          ReadOnly = True
          TabOrder = 2
        end
        object ZpfCodUnes: TZPField
          Left = 450
          Top = 26
          Width = 23
          Height = 23
          Hint = 'Lupa'
          ShowHint = True
          Glyph.FileName = ':/glyphs/Lupa.png'
          Flat = True
          DataBaseName = 'DBZelmor'
          DataSet = DtmNmVemdo.QryNmVemdo
          Variables.Strings = (
            'COD_UNES'
            'NOM_UNES')
          Destino.Strings = (
            'COD_UNES'
            'DtfNmbUnes')
          Titulo = ' Lista de Valores'
          Titulos.Strings = (
            'Código'
            'Nombre')
          Servidor = DCOMCnction
          OnClick = ZpfCodUnesClick
        end
      end
    end
  end
  object ZInfoAyuda1: TZInfoAyuda
  end
end
