object DtmNmVemdo: TDtmNmVemdo
  OldCreateOrder = False
  OnCreate = DataModuleCreate
  Left = 285
  Top = 161
  Height = 480
  Width = 741
  object QryNmVemdo: SClientDataSet
    FieldDefs = <
      item
        Name = 'ACT_USUA'
        DataType = ftString
        Size = 8
      end
      item
        Name = 'ACT_HORA'
        DataType = ftDateTime
      end
      item
        Name = 'ACT_ESTA'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'COD_EMPR'
        DataType = ftSmallint
      end
      item
        Name = 'COD_CONT'
        DataType = ftSmallint
      end
      item
        Name = 'COD_CUEN'
        DataType = ftString
        Size = 30
      end
      item
        Name = 'NOM_CUEN'
        DataType = ftString
        Size = 60
      end
      item
        Name = 'NAT_CUEN'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'MAN_CCOS'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'MAN_TERC'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'TIP_TERC'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'NIT_TERC'
        DataType = ftFloat
      end
      item
        Name = 'COD_CLAV'
        DataType = ftString
        Size = 15
      end
      item
        Name = 'SUB_CUE1'
        DataType = ftString
        Size = 20
      end
      item
        Name = 'SUB_CUE2'
        DataType = ftString
        Size = 20
      end
      item
        Name = 'SUB_CUE3'
        DataType = ftString
        Size = 20
      end
      item
        Name = 'SUB_CUE4'
        DataType = ftString
        Size = 20
      end
      item
        Name = 'SUB_CUE5'
        DataType = ftString
        Size = 20
      end
      item
        Name = 'MAN_BASE'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'TIP_EMBA'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'OBS_ACUM'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'COD_CCOS'
        DataType = ftSmallint
      end
      item
        Name = 'TIP_NOMI'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'MAN_ARBO'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'TIP_CUEN'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'MAN_CEOP'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'COD_CEOP'
        DataType = ftSmallint
      end
      item
        Name = 'MAN_UNES'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'COD_UNES'
        DataType = ftSmallint
      end
      item
        Name = 'CAS_CONT'
        DataType = ftInteger
      end>
    IndexDefs = <
      item
        Name = 'QryNmVemdoIndex1'
        Fields = 'COD_EMPR;COD_CONT;COD_CUEN;SUB_CUE1;SUB_CUE2;SUB_CUE3;SUB_CUE4;SUB_CUE5'
        Options = [ixPrimary, ixUnique]
      end>
    ProviderName = 'DtsPNmVemdo'
    RemoteServer = FrmNmVemdo.DCOMCnction
    StoreDefs = True
    SQL.Strings = (
      'SELECT * FROM NM_VEMDO')
    Company = 0
    SAuditFields = True
    SMainTable = 'NM_VEMDO'
    AfterInsert = QryNmVemdoAfterInsert
    AfterEdit = QryNmVemdoAfterEdit
    BeforePost = QryNmVemdoBeforePost
    AfterCancel = QryNmVemdoAfterCancel
    OnCalcFields = QryNmVemdoCalcFields
    OnNewRecord = QryNmVemdoNewRecord
    object QryNmVemdoACT_USUA: TStringField
      DisplayLabel = 'Usuario'
      FieldName = 'ACT_USUA'
      Size = 8
    end
    object QryNmVemdoACT_HORA: TDateTimeField
      DisplayLabel = 'Fecha'
      FieldName = 'ACT_HORA'
    end
    object QryNmVemdoACT_ESTA: TStringField
      DisplayLabel = 'Operaci'#243'n'
      FieldName = 'ACT_ESTA'
      Size = 1
    end
    object QryNmVemdoCOD_EMPR: TSmallintField
      DisplayLabel = 'C'#243'digo Empresa'
      FieldName = 'COD_EMPR'
    end
    object QryNmVemdoCOD_CONT: TSmallintField
      DisplayLabel = 'Contabilizaci'#243'n'
      FieldName = 'COD_CONT'
    end
    object QryNmVemdoCOD_CUEN: TStringField
      DisplayLabel = 'C'#243'digo Cuenta'
      FieldName = 'COD_CUEN'
      Size = 30
    end
    object QryNmVemdoNOM_CUEN: TStringField
      DisplayLabel = 'Nombre Cuenta'
      FieldName = 'NOM_CUEN'
      Size = 60
    end
    object QryNmVemdoNAT_CUEN: TStringField
      DisplayLabel = 'Naturaleza'
      FieldName = 'NAT_CUEN'
      Size = 1
      OnValidate = QryNmVemdoNAT_CUENValidate
    end
    object QryNmVemdoMAN_CCOS: TStringField
      DisplayLabel = 'Maneja Centro de Costo'
      FieldName = 'MAN_CCOS'
      Size = 1
      OnChange = QryNmVemdoMAN_CCOSChange
      OnValidate = QryNmVemdoman_ccosValidate
    end
    object QryNmVemdoMAN_TERC: TStringField
      DisplayLabel = 'Maneja Terceros'
      FieldName = 'MAN_TERC'
      Size = 1
      OnChange = QryNmVemdoman_tercChange
      OnValidate = QryNmVemdoman_tercValidate
    end
    object QryNmVemdoTIP_TERC: TStringField
      DisplayLabel = 'Tipo Tercero'
      FieldName = 'TIP_TERC'
      Size = 1
      OnChange = QryNmVemdotip_tercChange
    end
    object QryNmVemdoNIT_TERC: TFloatField
      DisplayLabel = 'NIT Tercero'
      FieldName = 'NIT_TERC'
    end
    object QryNmVemdoCOD_CLAV: TStringField
      DisplayLabel = 'C'#243'digo Clave'
      FieldName = 'COD_CLAV'
      Size = 15
    end
    object QryNmVemdoSUB_CUE1: TStringField
      DisplayLabel = 'Sub Cuenta 1'
      FieldName = 'SUB_CUE1'
      Size = 20
    end
    object QryNmVemdoSUB_CUE2: TStringField
      DisplayLabel = 'Sub Cuenta2'
      FieldName = 'SUB_CUE2'
      Size = 20
    end
    object QryNmVemdoSUB_CUE3: TStringField
      DisplayLabel = 'Sub Cuenta3'
      FieldName = 'SUB_CUE3'
      Size = 20
    end
    object QryNmVemdoSUB_CUE4: TStringField
      DisplayLabel = 'Sub Cuenta4'
      FieldName = 'SUB_CUE4'
      Size = 20
    end
    object QryNmVemdoSUB_CUE5: TStringField
      DisplayLabel = 'Sub Cuenta5'
      FieldName = 'SUB_CUE5'
      Size = 20
    end
    object QryNmVemdoMAN_BASE: TStringField
      DisplayLabel = 'Maneja Base Concepto Retenci'#243'n en la Fuente'
      FieldName = 'MAN_BASE'
      Size = 1
    end
    object QryNmVemdoTIP_EMBA: TStringField
      DisplayLabel = 'Tipo de Embargo'
      FieldName = 'TIP_EMBA'
      Size = 1
    end
    object QryNmVemdoOBS_ACUM: TStringField
      DisplayLabel = 'Observaciones de Acumulados'
      FieldName = 'OBS_ACUM'
      Size = 1
    end
    object QryNmVemdoCOD_CCOS: TSmallintField
      DisplayLabel = 'Centro Costo'
      FieldName = 'COD_CCOS'
    end
    object QryNmVemdoTIP_NOMI: TStringField
      DisplayLabel = 'Tipo N'#243'mina'
      FieldName = 'TIP_NOMI'
      Size = 1
    end
    object QryNmVemdoMAN_ARBO: TStringField
      DisplayLabel = 'Maneja '#193'rbol'
      FieldName = 'MAN_ARBO'
      Size = 1
    end
    object QryNmVemdoTIP_CUEN: TStringField
      DisplayLabel = 'Tipo de Cuenta'
      FieldName = 'TIP_CUEN'
      Size = 1
    end
    object DtfNmbEmpresa: TWideStringField
      FieldKind = fkCalculated
      DisplayLabel = 'Nombre Empresa'
      FieldName = 'DtfNmbEmpresa'
      Size = 80
    end
    object DtfNmbConta: TWideStringField
      FieldKind = fkCalculated
      DisplayLabel = 'Nombre Contabilizaci'#243'n'
      FieldName = 'DtfNmbConta'
      Size = 40
    end
    object DtfNmbCcos: TWideStringField
      FieldKind = fkCalculated
      DisplayLabel = 'Nombre Centro de Costos'
      FieldName = 'DtfNmbCcos'
      Size = 90
    end
    object QryNmVemdoMAN_CEOP: TStringField
      DisplayLabel = 'Maneja Centro Operativo'
      FieldName = 'MAN_CEOP'
      Size = 1
    end
    object QryNmVemdoCOD_CEOP: TSmallintField
      DisplayLabel = 'C'#243'digo Cent. Operativo'
      FieldName = 'COD_CEOP'
    end
    object DtfNmbCeop: TWideStringField
      FieldKind = fkCalculated
      DisplayLabel = 'Nomb. Centro Operaciones'
      FieldName = 'DtfNmbCeop'
      Size = 80
    end
    object QryNmVemdoMAN_UNES: TStringField
      DisplayLabel = 'Maneja Unidad de Negocio'
      FieldName = 'MAN_UNES'
      Size = 1
    end
    object QryNmVemdoCOD_UNES: TSmallintField
      DisplayLabel = 'C'#243'digo Unid. Negocio'
      FieldName = 'COD_UNES'
    end
    object DtfNmbUnes: TWideStringField
      FieldKind = fkCalculated
      DisplayLabel = 'Nomb. Unidad de negocio'
      FieldName = 'DtfNmbUnes'
      Size = 80
    end
    object QryNmVemdoCAS_CONT: TIntegerField
      FieldName = 'CAS_CONT'
      Visible = False
    end
  end
  object QryIcCuent: SClientDataSet
    FieldDefs = <
      item
        Name = 'COD_EMPR'
        DataType = ftSmallint
      end
      item
        Name = 'CUE_CONT'
        DataType = ftInteger
      end
      item
        Name = 'CUE_NOMB'
        DataType = ftString
        Size = 40
      end
      item
        Name = 'CUE_CODI'
        DataType = ftString
        Size = 15
      end
      item
        Name = 'CUE_NATU'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'CUE_MTER'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'CUE_MCCO'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'CUE_MPRO'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'CUE_MARE'
        DataType = ftString
        Size = 1
      end>
    Params = <
      item
        DataType = ftSmallint
        Name = 'CODEMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPIcCuent'
    RemoteServer = FrmNmVemdo.DCOMCnction
    StoreDefs = True
    SQL.Strings = (
      'SELECT * FROM IC_CUENT WHERE COD_EMPR = :CODEMPR')
    Company = 0
    SAuditFields = True
    object QryIcCuentCOD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
    end
    object QryIcCuentCUE_CONT: TIntegerField
      DisplayLabel = 'Consecutivo'
      FieldName = 'CUE_CONT'
    end
    object QryIcCuentCUE_NOMB: TStringField
      DisplayLabel = 'Nombre'
      FieldName = 'CUE_NOMB'
      Size = 40
    end
    object QryIcCuentCUE_CODI: TStringField
      DisplayLabel = 'C'#243'digo'
      FieldName = 'CUE_CODI'
      Size = 15
    end
    object QryIcCuentCUE_NATU: TStringField
      DisplayLabel = 'Naturaleza'
      FieldName = 'CUE_NATU'
      Size = 1
    end
    object QryIcCuentCUE_MTER: TStringField
      DisplayLabel = 'Maneja Tercero'
      FieldName = 'CUE_MTER'
      Size = 1
    end
    object QryIcCuentCUE_MCCO: TStringField
      DisplayLabel = 'Maneja Centro de Costo'
      FieldName = 'CUE_MCCO'
      Size = 1
    end
    object QryIcCuentCUE_MPRO: TStringField
      DisplayLabel = 'Maneja Proyecto'
      FieldName = 'CUE_MPRO'
      Size = 1
    end
    object QryIcCuentCUE_MARE: TStringField
      DisplayLabel = 'Maneja Area'
      FieldName = 'CUE_MARE'
      Size = 1
    end
  end
  object QryCnCuentas: SClientDataSet
    AutoCalcFields = False
    FieldDefs = <
      item
        Name = 'cod_empr'
        Attributes = [faRequired]
        DataType = ftSmallint
      end
      item
        Name = 'rmt_cuen'
        Attributes = [faRequired]
        DataType = ftInteger
      end
      item
        Name = 'cod_cuen'
        Attributes = [faRequired]
        DataType = ftString
        Size = 16
      end
      item
        Name = 'nom_cuen'
        Attributes = [faRequired]
        DataType = ftString
        Size = 60
      end
      item
        Name = 'act_inac'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end
      item
        Name = 'gru_cuen'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end
      item
        Name = 'niv_cuen'
        Attributes = [faRequired]
        DataType = ftSmallint
      end
      item
        Name = 'nat_cuen'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end
      item
        Name = 'cod_suma'
        Attributes = [faRequired]
        DataType = ftString
        Size = 16
      end
      item
        Name = 'tip_cuen'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end
      item
        Name = 'man_ccos'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end
      item
        Name = 'man_terc'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end
      item
        Name = 'cod_cofi'
        Attributes = [faRequired]
        DataType = ftSmallint
      end
      item
        Name = 'man_base'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end
      item
        Name = 'por_base'
        Attributes = [faRequired]
        DataType = ftFloat
      end
      item
        Name = 'man_cter'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end
      item
        Name = 'man_refe'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end
      item
        Name = 'cod_regl'
        Attributes = [faRequired]
        DataType = ftSmallint
      end
      item
        Name = 'sub_regl'
        Attributes = [faRequired]
        DataType = ftSmallint
      end
      item
        Name = 'act_usua'
        Attributes = [faRequired]
        DataType = ftString
        Size = 8
      end
      item
        Name = 'act_hora'
        Attributes = [faRequired]
        DataType = ftDateTime
      end
      item
        Name = 'act_esta'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end>
    Filter = 'COD_EMPR > 0'
    Filtered = True
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPCnCuentas'
    RemoteServer = FrmNmVemdo.DCOMCnction
    StoreDefs = True
    SQL.Strings = (
      'SELECT * FROM CN_CUENT WHERE COD_EMPR = :P_COD_EMPR')
    Company = 0
    SAuditFields = True
  end
  object QryNmPilgo: SClientDataSet
    FieldDefs = <
      item
        Name = 'COD_EMPR'
        DataType = ftSmallint
      end
      item
        Name = 'COD_CONT'
        DataType = ftSmallint
      end
      item
        Name = 'NOM_CONT'
        DataType = ftString
        Size = 40
      end>
    Params = <
      item
        DataType = ftSmallint
        Name = 'CODEMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmPilgo'
    RemoteServer = FrmNmVemdo.DCOMCnction
    StoreDefs = True
    SQL.Strings = (
      'SELECT COD_EMPR, COD_CONT, NOM_CONT FROM NM_PILGO WHERE COD_EMPR = :CODEMPR')
    Company = 0
    SAuditFields = True
    object QryNmPilgoCOD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
    end
    object QryNmPilgoCOD_CONT: TSmallintField
      FieldName = 'COD_CONT'
    end
    object QryNmPilgoNOM_CONT: TStringField
      FieldName = 'NOM_CONT'
      Size = 40
    end
  end
  object QryManejoClave: SClientDataSet
    FieldDefs = <
      item
        Name = 'MAN_CLAV'
        DataType = ftString
        Size = 1
      end>
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSMCODEMPR'
        ParamType = ptInput
      end
      item
        DataType = ftSmallint
        Name = 'PSMCODCONT'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPManejoClave'
    RemoteServer = FrmNmVemdo.DCOMCnction
    StoreDefs = True
    SQL.Strings = (
      'SELECT MAN_CLAV FROM NM_PILGO WHERE COD_EMPR = :PSMCODEMPR AND COD_CONT = :PSMCODCONT')
    Company = 0
    SAuditFields = True
    object QryManejoClaveMAN_CLAV: TStringField
      FieldName = 'MAN_CLAV'
      Size = 1
    end
  end
  object QryNmParic: SClientDataSet
    FieldDefs = <
      item
        Name = 'FLU_PRSE'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'MAN_TINO'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'MAN_ARBO'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'LIQ_DETA'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'COD_EMPR'
        DataType = ftSmallint
      end
      item
        Name = 'MAN_UNID'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'TIP_UNID'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'REL_CCOS'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'NUM_CONS'
        DataType = ftInteger
      end
      item
        Name = 'COD_ARBO'
        DataType = ftSmallint
      end
      item
        Name = 'IDE_ARBO'
        DataType = ftString
        Size = 2
      end
      item
        Name = 'NUM_NIVE'
        DataType = ftSmallint
      end
      item
        Name = 'ACT_USUA'
        DataType = ftString
        Size = 8
      end
      item
        Name = 'ACT_HORA'
        DataType = ftDateTime
      end
      item
        Name = 'ACT_ESTA'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'MAN_CENT'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'PAI_SESO'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'TIP_NIVE'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'AJU_SESO'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'REL_TERC'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'CON_INMO'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'TIP_INMO'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'CUE_INMO'
        DataType = ftString
        Size = 16
      end
      item
        Name = 'CTP_INMO'
        DataType = ftString
        Size = 16
      end
      item
        Name = 'CON_DEIN'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'TIP_DEIN'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'CUE_DEIN'
        DataType = ftString
        Size = 16
      end
      item
        Name = 'CTP_DEIN'
        DataType = ftString
        Size = 16
      end
      item
        Name = 'NOM_MCEN'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'SEP_CCFS'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'DIS_CCOS'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'AJU_DIST'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'APR_CENT'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'CXP_CESA'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'MOD_CONU'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'LIQ_JUSS'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'UTI_DIST'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'TOM_DIPE'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'CXP_SUCU'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'LIQ_PAGS'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'OTR_CONT'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'LIQ_AUTO'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'INS_PRES'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'TER_RELA'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'ACT_DIST'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'USA_PERI'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'GEN_USOP'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'DIS_NOVE'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'EXC_SUSE'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'MAN_MVRE'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'ACT_AUTO'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'ACT_PARA'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'VDS_PRNO'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'ACT_ACUM'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'VAL_ANVI'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'CON_RECE'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'SEP_FOND'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'DLE_CENT'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'ACT_ACUG'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'ACT_PARG'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'ACT_AUTG'
        DataType = ftString
        Size = 1
      end>
    Params = <
      item
        DataType = ftSmallint
        Name = 'pcodempr'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPNmParic'
    RemoteServer = FrmNmVemdo.DCOMCnction
    StoreDefs = True
    SQL.Strings = (
      'select * from nm_paric where cod_empr = :pcodempr')
    Company = 0
    SAuditFields = True
    object QryNmParicFLU_PRSE: TStringField
      FieldName = 'FLU_PRSE'
      Size = 1
    end
    object QryNmParicMAN_TINO: TStringField
      FieldName = 'MAN_TINO'
      Size = 1
    end
    object QryNmParicMAN_ARBO: TStringField
      FieldName = 'MAN_ARBO'
      Size = 1
    end
    object QryNmParicLIQ_DETA: TStringField
      FieldName = 'LIQ_DETA'
      Size = 1
    end
    object QryNmParicCOD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
    end
    object QryNmParicMAN_UNID: TStringField
      FieldName = 'MAN_UNID'
      Size = 1
    end
    object QryNmParicTIP_UNID: TStringField
      FieldName = 'TIP_UNID'
      Size = 1
    end
    object QryNmParicREL_CCOS: TStringField
      FieldName = 'REL_CCOS'
      Size = 1
    end
    object QryNmParicNUM_CONS: TIntegerField
      FieldName = 'NUM_CONS'
    end
    object QryNmParicCOD_ARBO: TSmallintField
      FieldName = 'COD_ARBO'
    end
    object QryNmParicIDE_ARBO: TStringField
      FieldName = 'IDE_ARBO'
      Size = 2
    end
    object QryNmParicNUM_NIVE: TSmallintField
      FieldName = 'NUM_NIVE'
    end
    object QryNmParicACT_USUA: TStringField
      FieldName = 'ACT_USUA'
      Size = 8
    end
    object QryNmParicACT_HORA: TDateTimeField
      FieldName = 'ACT_HORA'
    end
    object QryNmParicACT_ESTA: TStringField
      FieldName = 'ACT_ESTA'
      Size = 1
    end
    object QryNmParicMAN_CENT: TStringField
      FieldName = 'MAN_CENT'
      Size = 1
    end
    object QryNmParicPAI_SESO: TStringField
      FieldName = 'PAI_SESO'
      Size = 1
    end
    object QryNmParicTIP_NIVE: TStringField
      FieldName = 'TIP_NIVE'
      Size = 1
    end
    object QryNmParicAJU_SESO: TStringField
      FieldName = 'AJU_SESO'
      Size = 1
    end
    object QryNmParicREL_TERC: TStringField
      FieldName = 'REL_TERC'
      Size = 1
    end
    object QryNmParicCON_INMO: TStringField
      FieldName = 'CON_INMO'
      Size = 1
    end
    object QryNmParicTIP_INMO: TStringField
      FieldName = 'TIP_INMO'
      Size = 1
    end
    object QryNmParicCUE_INMO: TStringField
      FieldName = 'CUE_INMO'
      Size = 16
    end
    object QryNmParicCTP_INMO: TStringField
      FieldName = 'CTP_INMO'
      Size = 16
    end
    object QryNmParicCON_DEIN: TStringField
      FieldName = 'CON_DEIN'
      Size = 1
    end
    object QryNmParicTIP_DEIN: TStringField
      FieldName = 'TIP_DEIN'
      Size = 1
    end
    object QryNmParicCUE_DEIN: TStringField
      FieldName = 'CUE_DEIN'
      Size = 16
    end
    object QryNmParicCTP_DEIN: TStringField
      FieldName = 'CTP_DEIN'
      Size = 16
    end
    object QryNmParicNOM_MCEN: TStringField
      FieldName = 'NOM_MCEN'
      Size = 1
    end
    object QryNmParicSEP_CCFS: TStringField
      FieldName = 'SEP_CCFS'
      Size = 1
    end
    object QryNmParicDIS_CCOS: TStringField
      FieldName = 'DIS_CCOS'
      Size = 1
    end
    object QryNmParicAJU_DIST: TStringField
      FieldName = 'AJU_DIST'
      Size = 1
    end
    object QryNmParicAPR_CENT: TStringField
      FieldName = 'APR_CENT'
      Size = 1
    end
    object QryNmParicCXP_CESA: TStringField
      FieldName = 'CXP_CESA'
      Size = 1
    end
    object QryNmParicMOD_CONU: TStringField
      FieldName = 'MOD_CONU'
      Size = 1
    end
    object QryNmParicLIQ_JUSS: TStringField
      FieldName = 'LIQ_JUSS'
      Size = 1
    end
    object QryNmParicUTI_DIST: TStringField
      FieldName = 'UTI_DIST'
      Size = 1
    end
    object QryNmParicTOM_DIPE: TStringField
      FieldName = 'TOM_DIPE'
      Size = 1
    end
    object QryNmParicCXP_SUCU: TStringField
      FieldName = 'CXP_SUCU'
      Size = 1
    end
    object QryNmParicLIQ_PAGS: TStringField
      FieldName = 'LIQ_PAGS'
      Size = 1
    end
    object QryNmParicOTR_CONT: TStringField
      FieldName = 'OTR_CONT'
      Size = 1
    end
    object QryNmParicLIQ_AUTO: TStringField
      FieldName = 'LIQ_AUTO'
      Size = 1
    end
    object QryNmParicINS_PRES: TStringField
      FieldName = 'INS_PRES'
      Size = 1
    end
    object QryNmParicTER_RELA: TStringField
      FieldName = 'TER_RELA'
      Size = 1
    end
    object QryNmParicACT_DIST: TStringField
      FieldName = 'ACT_DIST'
      Size = 1
    end
    object QryNmParicUSA_PERI: TStringField
      FieldName = 'USA_PERI'
      Size = 1
    end
    object QryNmParicGEN_USOP: TStringField
      FieldName = 'GEN_USOP'
      Size = 1
    end
    object QryNmParicDIS_NOVE: TStringField
      FieldName = 'DIS_NOVE'
      Size = 1
    end
    object QryNmParicEXC_SUSE: TStringField
      FieldName = 'EXC_SUSE'
      Size = 1
    end
    object QryNmParicMAN_MVRE: TStringField
      FieldName = 'MAN_MVRE'
      Size = 1
    end
    object QryNmParicACT_AUTO: TStringField
      FieldName = 'ACT_AUTO'
      Size = 1
    end
    object QryNmParicACT_PARA: TStringField
      FieldName = 'ACT_PARA'
      Size = 1
    end
    object QryNmParicVDS_PRNO: TStringField
      FieldName = 'VDS_PRNO'
      Size = 1
    end
    object QryNmParicACT_ACUM: TStringField
      FieldName = 'ACT_ACUM'
      Size = 1
    end
    object QryNmParicVAL_ANVI: TStringField
      FieldName = 'VAL_ANVI'
      Size = 1
    end
    object QryNmParicCON_RECE: TStringField
      FieldName = 'CON_RECE'
      Size = 1
    end
    object QryNmParicSEP_FOND: TStringField
      FieldName = 'SEP_FOND'
      Size = 1
    end
    object QryNmParicDLE_CENT: TStringField
      FieldName = 'DLE_CENT'
      Size = 1
    end
    object QryNmParicACT_ACUG: TStringField
      FieldName = 'ACT_ACUG'
      Size = 1
    end
    object QryNmParicACT_PARG: TStringField
      FieldName = 'ACT_PARG'
      Size = 1
    end
    object QryNmParicACT_AUTG: TStringField
      FieldName = 'ACT_AUTG'
      Size = 1
    end
  end
  object QryGnCcost: SClientDataSet
    FieldDefs = <
      item
        Name = 'COD_CCOS'
        DataType = ftSmallint
      end
      item
        Name = 'NOM_CCOS'
        DataType = ftWideString
        Size = 90
      end>
    Params = <
      item
        DataType = ftSmallint
        Name = 'P_COD_EMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsPGnCcost'
    RemoteServer = FrmNmVemdo.DCOMCnction
    StoreDefs = True
    SQL.Strings = (
      'SELECT COD_CCOS, NOM_CCOS FROM GN_CCOST WHERE (COD_EMPR = :P_COD_EMPR)')
    Company = 0
    SAuditFields = True
    object QryGnCcostCOD_CCOS: TSmallintField
      FieldName = 'COD_CCOS'
    end
    object QryGnCcostNOM_CCOS: TWideStringField
      FieldName = 'NOM_CCOS'
      Size = 90
    end
  end
  object QryTemporal: SClientDataSet
    ProviderName = 'DtsPTemporal'
    RemoteServer = FrmNmVemdo.DCOMCnction
    StoreDefs = True
    Company = 0
    SAuditFields = True
  end
  object QryGnEmpre: SClientDataSet
    FieldDefs = <
      item
        Name = 'cod_empr'
        Attributes = [faRequired]
        DataType = ftSmallint
      end
      item
        Name = 'nom_empr'
        Attributes = [faRequired]
        DataType = ftString
        Size = 80
      end
      item
        Name = 'emp_defa'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end
      item
        Name = 'dir_empr'
        Attributes = [faRequired]
        DataType = ftString
        Size = 60
      end
      item
        Name = 'tel_empr'
        Attributes = [faRequired]
        DataType = ftString
        Size = 30
      end
      item
        Name = 'nit_empr'
        Attributes = [faRequired]
        DataType = ftFloat
      end
      item
        Name = 'nom_base'
        Attributes = [faRequired]
        DataType = ftString
        Size = 8
      end
      item
        Name = 'ini_empr'
        Attributes = [faRequired]
        DataType = ftString
        Size = 10
      end
      item
        Name = 'bmp_repo'
        DataType = ftBlob
      end
      item
        Name = 'act_usua'
        Attributes = [faRequired]
        DataType = ftString
        Size = 8
      end
      item
        Name = 'act_hora'
        Attributes = [faRequired]
        DataType = ftDateTime
      end
      item
        Name = 'act_esta'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end
      item
        Name = 'rif_empr'
        DataType = ftWideString
        Size = 20
      end
      item
        Name = 'num_segu'
        DataType = ftWideString
        Size = 20
      end
      item
        Name = 'num_ince'
        DataType = ftWideString
        Size = 13
      end
      item
        Name = 'pai_empr'
        DataType = ftSmallint
      end
      item
        Name = 'TIP_ENTI'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end
      item
        Name = 'COD_MONE'
        DataType = ftSmallint
      end
      item
        Name = 'GRU_EMPR'
        Attributes = [faRequired]
        DataType = ftString
        Size = 1
      end
      item
        Name = 'IND_ESTA'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'MAN_VIST'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'COD_EMSE'
        Attributes = [faRequired]
        DataType = ftSmallint
      end
      item
        Name = 'CHK_CODI'
        DataType = ftString
        Size = 1
      end
      item
        Name = 'COD_DIFL'
        DataType = ftSmallint
      end
      item
        Name = 'CAS_CONT'
        DataType = ftInteger
      end
      item
        Name = 'NRO_CUEN'
        DataType = ftWideString
        Size = 20
      end
      item
        Name = 'NOM_ENTB'
        DataType = ftWideString
        Size = 90
      end
      item
        Name = 'TIP_CUEN'
        DataType = ftString
        Size = 1
      end>
    Params = <
      item
        DataType = ftSmallint
        Name = 'pCodEmpr'
        ParamType = ptInput
        Value = 0
      end>
    ProviderName = 'DtsPGnEmpre'
    RemoteServer = FrmNmVemdo.DCOMCnction
    StoreDefs = True
    SQL.Strings = (
      'select * from gn_empre where cod_empr = :pCodEmpr')
    Company = 0
    SAuditFields = True
    SMainTable = 'GN_EMPRE'
    object QryGnEmprecod_empr: TSmallintField
      FieldName = 'cod_empr'
      Required = True
    end
    object QryGnEmprenom_empr: TStringField
      FieldName = 'nom_empr'
      Required = True
      Size = 80
    end
    object QryGnEmpreemp_defa: TStringField
      FieldName = 'emp_defa'
      Required = True
      Size = 1
    end
    object QryGnEmpredir_empr: TStringField
      FieldName = 'dir_empr'
      Required = True
      Size = 60
    end
    object QryGnEmpretel_empr: TStringField
      FieldName = 'tel_empr'
      Required = True
      Size = 30
    end
    object QryGnEmprenit_empr: TFloatField
      FieldName = 'nit_empr'
      Required = True
    end
    object QryGnEmprenom_base: TStringField
      FieldName = 'nom_base'
      Required = True
      Size = 8
    end
    object QryGnEmpreini_empr: TStringField
      FieldName = 'ini_empr'
      Required = True
      Size = 10
    end
    object QryGnEmprebmp_repo: TBlobField
      FieldName = 'bmp_repo'
    end
    object QryGnEmpreact_usua: TStringField
      FieldName = 'act_usua'
      Required = True
      Size = 8
    end
    object QryGnEmpreact_hora: TDateTimeField
      FieldName = 'act_hora'
      Required = True
    end
    object QryGnEmpreact_esta: TStringField
      FieldName = 'act_esta'
      Required = True
      Size = 1
    end
    object QryGnEmprerif_empr: TWideStringField
      FieldName = 'rif_empr'
      Size = 20
    end
    object QryGnEmprenum_segu: TWideStringField
      FieldName = 'num_segu'
      Size = 20
    end
    object QryGnEmprenum_ince: TWideStringField
      FieldName = 'num_ince'
      Size = 13
    end
    object QryGnEmprepai_empr: TSmallintField
      FieldName = 'pai_empr'
    end
    object QryGnEmpreTIP_ENTI: TStringField
      FieldName = 'TIP_ENTI'
      Required = True
      Size = 1
    end
    object QryGnEmpreCOD_MONE: TSmallintField
      FieldName = 'COD_MONE'
    end
    object QryGnEmpreGRU_EMPR: TStringField
      FieldName = 'GRU_EMPR'
      Required = True
      Size = 1
    end
    object QryGnEmpreIND_ESTA: TStringField
      FieldName = 'IND_ESTA'
      Size = 1
    end
    object QryGnEmpreMAN_VIST: TStringField
      FieldName = 'MAN_VIST'
      Size = 1
    end
    object QryGnEmpreCOD_EMSE: TSmallintField
      FieldName = 'COD_EMSE'
      Required = True
    end
    object QryGnEmpreCHK_CODI: TStringField
      FieldName = 'CHK_CODI'
      Size = 1
    end
    object QryGnEmpreCOD_DIFL: TSmallintField
      FieldName = 'COD_DIFL'
    end
    object QryGnEmpreCAS_CONT: TIntegerField
      FieldName = 'CAS_CONT'
    end
    object QryGnEmpreNRO_CUEN: TWideStringField
      FieldName = 'NRO_CUEN'
      Size = 20
    end
    object QryGnEmpreNOM_ENTB: TWideStringField
      FieldName = 'NOM_ENTB'
      Size = 90
    end
    object QryGnEmpreTIP_CUEN: TStringField
      FieldName = 'TIP_CUEN'
      Size = 1
    end
  end
  object QryGnEmpre2: SClientDataSet
    Params = <
      item
        DataType = ftSmallint
        Name = 'PSM_COD_EMPR'
        ParamType = ptInput
      end>
    ProviderName = 'DtsGnEmpre'
    RemoteServer = FrmNmVemdo.DCOMCnction
    Company = 0
    SAuditFields = False
    object QryGnEmpre2COD_EMPR: TSmallintField
      FieldName = 'COD_EMPR'
      Required = True
    end
    object QryGnEmpre2INI_EMPR: TStringField
      FieldName = 'INI_EMPR'
      Required = True
      Size = 10
    end
    object QryGnEmpre2NOM_EMPR: TStringField
      FieldName = 'NOM_EMPR'
      Required = True
      Size = 80
    end
    object QryGnEmpre2BMP_REPO: TBlobField
      FieldName = 'BMP_REPO'
    end
    object QryGnEmpre2NIT_EMPR: TFloatField
      FieldName = 'NIT_EMPR'
      Required = True
    end
    object QryGnEmpre2PAI_EMPR: TSmallintField
      FieldName = 'PAI_EMPR'
    end
  end
  object DtsIcCuent: TDataSource
    DataSet = QryIcCuent
  end
  object frxDBGnEmpre: TfrxDBDataset
    UserName = 'QryGnEmpre'
    CloseDataSource = False
    DataSet = QryGnEmpre2
  end
  object frxDBNmVemdo: TfrxDBDataset
    UserName = 'QryNmVemdo'
    CloseDataSource = False
    DataSet = QryNmVemdo
  end
  object frxDBNmParic: TfrxDBDataset
    UserName = 'QryNmParic'
    CloseDataSource = False
    DataSet = QryNmParic
  end
  object FrxRptNmVemdo: TfrxReport
    PreviewOptions.Buttons = [pbPrint, pbLoad, pbSave, pbExport, pbZoom, pbFind, pbOutline, pbPageSetup, pbTools, pbEdit, pbNavigator, pbExportQuick]
    PreviewOptions.Zoom = 1.0
    PrintOptions.Printer = 'Por defecto'
    PrintOptions.PrintOnSheet = 0
    ScriptLanguage = 'JavaScript'
    ScriptText.Strings = (
      'var gStContabilizacion = "";'
      'var gStNaturaleza = "";'
      'var gStNitTercero = "";'
      'var gStCentroCosto = "";'
      'var gStManTercero = "";'
      'var gStTipoTercero = "";'
      'var gStManejaBase = "";'
      'var gStObsAcomulado = "";'
      'var gStTipoNomina = "";'
      'var gStManArbol = "";'
      'var gStTipoCuenta = "";'
      'var gStManCeop = "";'
      'var gStManUnes = "";'
      'var gArEntidades = ["EPS", "AFP", "AFC", "ARP", "BAN", "COR", "CPS", "CCF", "INT", "APV", "CCP", "PV1",'
      '                    "FCO", "FC1", "FC2", "SIN", "AP1", "AP2", "FP0", "FP1", "FP2", "AVG", "FCG"];'
      'var gArTiposTercero = {O: "OTROS", E: "EMPLEADOS", C: "CESANTIAS", M: "EMBARGOS", B: "BENEFICIARIO",'
      '                       A: "ACUMULADOS", N: "ENTIDAD"};'
      'var gArTiposCuenta = {P: "CXP (P)", C: "CXC (C)", G: "Gasto (G)", N: "Ninguno (N)"};'
      'var gArManejoCentro = {S: "SI", N: "NO", G: "Genérico", E: "Empleado"};'
      ''
      'function Recortar(texto) {'
      '  return texto.replace(/^[\x00-\x20]+|[\x00-\x20]+$/g, "");'
      '}'
      ''
      'function SiNo(valor) {'
      '  return valor === "S" ? "SI" : valor === "N" ? "NO" : "";'
      '}'
      ''
      'function Palabra(tabla, valor) {'
      '  return valor !== null && Object.prototype.hasOwnProperty.call(tabla, valor) ? tabla[valor] : "";'
      '}'
      ''
      'function MasterData1OnBeforePrint(Sender) {'
      '  gStContabilizacion = ""; gStNaturaleza = ""; gStNitTercero = ""; gStCentroCosto = "";'
      '  gStManTercero = ""; gStTipoTercero = ""; gStManejaBase = ""; gStObsAcomulado = "";'
      '  gStTipoNomina = ""; gStManArbol = ""; gStTipoCuenta = ""; gStManCeop = ""; gStManUnes = "";'
      ''
      '  gStContabilizacion = Recortar(QryNmVemdo.Text("COD_CONT")) + "    " + Recortar(QryNmVemdo.Text("DtfNmbConta"));'
      '  var naturaleza = QryNmVemdo.Value("NAT_CUEN");'
      '  if (naturaleza === "D") gStNaturaleza = "DEBITO";'
      '  else if (naturaleza === "C") gStNaturaleza = "CREDITO";'
      '  gStNitTercero = QryNmVemdo.Text("NIT_TERC");'
      '  gStCentroCosto = SiNo(QryNmVemdo.Value("MAN_CCOS"));'
      '  gStManTercero = SiNo(QryNmVemdo.Value("MAN_TERC"));'
      ''
      '  var tipo = QryNmVemdo.Value("TIP_TERC");'
      '  gStTipoTercero = Palabra(gArTiposTercero, tipo);'
      '  if (tipo === "N") {'
      '    gStNitTercero = "";'
      '    var entidad = QryNmVemdo.Value("NIT_TERC");'
      '    if (entidad !== null && entidad >= 1 && entidad <= 23 && entidad === Math.floor(entidad))'
      '      gStNitTercero = gArEntidades[entidad - 1];'
      '  }'
      ''
      '  gStManejaBase = SiNo(QryNmVemdo.Value("MAN_BASE"));'
      '  gStObsAcomulado = SiNo(QryNmVemdo.Value("OBS_ACUM"));'
      ''
      '  if (QryNmParic.Value("LIQ_DETA") === "S" && QryNmParic.Value("MAN_ARBO") === "S" && QryNmParic.Value("MAN_TINO") === "S") {'
      '    gStTipoNomina = QryNmVemdo.Value("TIP_NOMI") === "S" ? "SI" : "NO";'
      '    gStManArbol = QryNmVemdo.Value("MAN_ARBO") === "S" ? "SI" : "NO";'
      '    gStTipoCuenta = Palabra(gArTiposCuenta, QryNmVemdo.Value("TIP_CUEN"));'
      '  }'
      ''
      '  gStManCeop = Palabra(gArManejoCentro, QryNmVemdo.Value("MAN_CEOP"));'
      '  gStManUnes = Palabra(gArManejoCentro, QryNmVemdo.Value("MAN_UNES"));'
      '}')
    OnGetValue = FrxRptNmVemdoGetValue
    DataSets = <
      item
        DataSet = frxDBGnEmpre
        DataSetName = 'QryGnEmpre'
      end
      item
        DataSet = frxDBNmVemdo
        DataSetName = 'QryNmVemdo'
      end
      item
        DataSet = frxDBNmParic
        DataSetName = 'QryNmParic'
      end>
    Variables = <
      item
        Name = ' Globales'
      end
      item
        Name = 'gStCodUsua'
      end
      item
        Name = 'gStDateFormat'
      end
      item
        Name = 'gStNomProg'
      end
      item
        Name = ' Reporte'
      end
      item
        Name = 'gSmCodEmpr'
      end>
    object Page1: TfrxReportPage
      PaperSize = 1
      PaperWidth = 215.9
      PaperHeight = 279.4
      Orientation = poPortrait
      LeftMargin = 10
      RightMargin = 10
      TopMargin = 10
      BottomMargin = 10
      object PageHeader1: TfrxPageHeader
        Height = 25
        Width = 195.9
        Stretched = True
        object PicLogo: TfrxPictureView
          Left = 0
          Top = 0
          Width = 40
          Height = 25
          DataSetName = 'QryGnEmpre'
          DataField = 'BMP_REPO'
        end
        object MemNomEmpr: TfrxMemoView
          Left = 42
          Top = 0
          Width = 108
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 10
          Font.Style = [fsBold]
          StretchMode = smActualHeight
          Memo.Strings = (
            '[QryGnEmpre."NOM_EMPR"]')
        end
        object MemNitEmpr: TfrxMemoView
          Left = 42
          Top = 5.5
          Width = 108
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[QryGnEmpre."NIT_EMPR"]')
        end
        object MemTitulo: TfrxMemoView
          Left = 42
          Top = 11
          Width = 108
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            'NOMINA - Cuentas Contables')
        end
        object MemDescripcion: TfrxMemoView
          Left = 42
          Top = 16.5
          Width = 108
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            'Definición de Cuentas Contables')
        end
        object MemPagina: TfrxMemoView
          Left = 152
          Top = 0
          Width = 43.9
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = []
          Memo.Strings = (
            'Página: [PAGE#]')
        end
        object MemFecha: TfrxMemoView
          Left = 152
          Top = 5.5
          Width = 43.9
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = []
          Memo.Strings = (
            'Fecha: [DATE]')
        end
        object MemHora: TfrxMemoView
          Left = 152
          Top = 11
          Width = 43.9
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = []
          Memo.Strings = (
            'Hora: [TIME]')
        end
      end
      object MasterData1: TfrxMasterData
        Height = 91
        Width = 195.9
        DataSet = frxDBNmVemdo
        DataSetName = 'QryNmVemdo'
        StartNewPage = True
        OnBeforePrint = 'MasterData1OnBeforePrint'
        object ShpCuenta: TfrxShapeView
          Left = 0
          Top = 1
          Width = 195.9
          Height = 89
          Frame.Width = 0.3
        end
        object CapContabilizacion: TfrxMemoView
          Left = 4
          Top = 3
          Width = 118
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Contabilización')
        end
        object ValContabilizacion: TfrxMemoView
          Left = 4
          Top = 7.5
          Width = 118
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          ShrinkToFit = True
          Memo.Strings = (
            '[gStContabilizacion]')
        end
        object CapClave: TfrxMemoView
          Left = 126
          Top = 3
          Width = 66
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Clave')
        end
        object ValClave: TfrxMemoView
          Left = 126
          Top = 7.5
          Width = 66
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          ShrinkToFit = True
          WordWrap = False
          Memo.Strings = (
            '[QryNmVemdo."COD_CLAV"]')
        end
        object ShpIzquierda: TfrxShapeView
          Left = 2
          Top = 14
          Width = 120
          Height = 51
          Frame.Width = 0.3
        end
        object ShpDerecha: TfrxShapeView
          Left = 124
          Top = 14
          Width = 69.9
          Height = 51
          Frame.Width = 0.3
        end
        object CapCodCuen: TfrxMemoView
          Left = 4
          Top = 15
          Width = 40
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Cuenta Contable')
        end
        object ValCodCuen: TfrxMemoView
          Left = 4
          Top = 19.5
          Width = 40
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          ShrinkToFit = True
          WordWrap = False
          Memo.Strings = (
            '[QryNmVemdo."COD_CUEN"]')
        end
        object CapNomCuen: TfrxMemoView
          Left = 46
          Top = 15
          Width = 74
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Nombre')
        end
        object ValNomCuen: TfrxMemoView
          Left = 46
          Top = 19.5
          Width = 74
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          ShrinkToFit = True
          Memo.Strings = (
            '[QryNmVemdo."NOM_CUEN"]')
        end
        object CapNaturaleza: TfrxMemoView
          Left = 4
          Top = 25
          Width = 40
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Naturaleza')
        end
        object ValNaturaleza: TfrxMemoView
          Left = 4
          Top = 29.5
          Width = 40
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[gStNaturaleza]')
        end
        object CapNitTercero: TfrxMemoView
          Left = 46
          Top = 25
          Width = 74
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Nit Tercero')
        end
        object ValNitTercero: TfrxMemoView
          Left = 46
          Top = 29.5
          Width = 74
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[gStNitTercero]')
        end
        object CapCentroCosto: TfrxMemoView
          Left = 4
          Top = 35
          Width = 40
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Maneja Centro de Costo')
        end
        object ValCentroCosto: TfrxMemoView
          Left = 4
          Top = 39.5
          Width = 40
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[gStCentroCosto]')
        end
        object CapManTercero: TfrxMemoView
          Left = 46
          Top = 35
          Width = 30
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Maneja Tercero')
        end
        object ValManTercero: TfrxMemoView
          Left = 46
          Top = 39.5
          Width = 30
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[gStManTercero]')
        end
        object CapTipoTercero: TfrxMemoView
          Left = 78
          Top = 35
          Width = 42
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Tipo Tercero')
        end
        object ValTipoTercero: TfrxMemoView
          Left = 78
          Top = 39.5
          Width = 42
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[gStTipoTercero]')
        end
        object CapManejaBase: TfrxMemoView
          Left = 4
          Top = 45
          Width = 116
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Maneja Base Concepto Rtención en la fuente')
        end
        object ValManejaBase: TfrxMemoView
          Left = 4
          Top = 49.5
          Width = 116
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[gStManejaBase]')
        end
        object CapObsAcomulado: TfrxMemoView
          Left = 4
          Top = 55
          Width = 116
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Llevar observaciones de acomulados al movimiento')
        end
        object ValObsAcomulado: TfrxMemoView
          Left = 4
          Top = 59.5
          Width = 116
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[gStObsAcomulado]')
        end
        object CapSubCue1: TfrxMemoView
          Left = 126
          Top = 15
          Width = 32
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'SubCuenta 1')
        end
        object ValSubCue1: TfrxMemoView
          Left = 126
          Top = 19.5
          Width = 32
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          ShrinkToFit = True
          WordWrap = False
          Memo.Strings = (
            '[QryNmVemdo."SUB_CUE1"]')
        end
        object CapSubCue2: TfrxMemoView
          Left = 160
          Top = 15
          Width = 32
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'SubCuenta 2')
        end
        object ValSubCue2: TfrxMemoView
          Left = 160
          Top = 19.5
          Width = 32
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          ShrinkToFit = True
          WordWrap = False
          Memo.Strings = (
            '[QryNmVemdo."SUB_CUE2"]')
        end
        object CapSubCue3: TfrxMemoView
          Left = 126
          Top = 25
          Width = 32
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'SubCuenta 3')
        end
        object ValSubCue3: TfrxMemoView
          Left = 126
          Top = 29.5
          Width = 32
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          ShrinkToFit = True
          WordWrap = False
          Memo.Strings = (
            '[QryNmVemdo."SUB_CUE3"]')
        end
        object CapSubCue4: TfrxMemoView
          Left = 160
          Top = 25
          Width = 32
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'SubCuenta 4')
        end
        object ValSubCue4: TfrxMemoView
          Left = 160
          Top = 29.5
          Width = 32
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          ShrinkToFit = True
          WordWrap = False
          Memo.Strings = (
            '[QryNmVemdo."SUB_CUE4"]')
        end
        object CapSubCue5: TfrxMemoView
          Left = 126
          Top = 35
          Width = 32
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'SubCuenta 5')
        end
        object ValSubCue5: TfrxMemoView
          Left = 126
          Top = 39.5
          Width = 32
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          ShrinkToFit = True
          WordWrap = False
          Memo.Strings = (
            '[QryNmVemdo."SUB_CUE5"]')
        end
        object CapTipoNomina: TfrxMemoView
          Left = 126
          Top = 45
          Width = 32
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Tipo de Nomina')
        end
        object ValTipoNomina: TfrxMemoView
          Left = 126
          Top = 49.5
          Width = 32
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[gStTipoNomina]')
        end
        object CapManArbol: TfrxMemoView
          Left = 160
          Top = 45
          Width = 32
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Maneja Árbol')
        end
        object ValManArbol: TfrxMemoView
          Left = 160
          Top = 49.5
          Width = 32
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[gStManArbol]')
        end
        object CapTipoCuenta: TfrxMemoView
          Left = 126
          Top = 55
          Width = 66
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Tipo de Cuenta')
        end
        object ValTipoCuenta: TfrxMemoView
          Left = 126
          Top = 59.5
          Width = 66
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[gStTipoCuenta]')
        end
        object ShpInferior: TfrxShapeView
          Left = 2
          Top = 67
          Width = 191.9
          Height = 22
          Frame.Width = 0.3
        end
        object CapCentroCeop: TfrxMemoView
          Left = 4
          Top = 68
          Width = 90
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Centro de Observaciones')
        end
        object CapManejaCeop: TfrxMemoView
          Left = 4
          Top = 74
          Width = 16
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Maneja')
        end
        object ValManejaCeop: TfrxMemoView
          Left = 21
          Top = 74
          Width = 30
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[gStManCeop]')
        end
        object CapCodigoCeop: TfrxMemoView
          Left = 4
          Top = 81
          Width = 16
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Código')
        end
        object ValCodigoCeop: TfrxMemoView
          Left = 21
          Top = 81
          Width = 14
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          ShrinkToFit = True
          WordWrap = False
          Memo.Strings = (
            '[QryNmVemdo."COD_CEOP"]')
        end
        object ValNombreCeop: TfrxMemoView
          Left = 36
          Top = 81
          Width = 58
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          ShrinkToFit = True
          Memo.Strings = (
            '[QryNmVemdo."DtfNmbCeop"]')
        end
        object CapCentroUnes: TfrxMemoView
          Left = 100
          Top = 68
          Width = 90
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Centro de Observaciones')
        end
        object CapManejaUnes: TfrxMemoView
          Left = 100
          Top = 74
          Width = 16
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Maneja')
        end
        object ValManejaUnes: TfrxMemoView
          Left = 117
          Top = 74
          Width = 30
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[gStManUnes]')
        end
        object CapCodigoUnes: TfrxMemoView
          Left = 100
          Top = 81
          Width = 16
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 8
          Font.Style = [fsBold]
          Memo.Strings = (
            'Código')
        end
        object ValCodigoUnes: TfrxMemoView
          Left = 117
          Top = 81
          Width = 14
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          ShrinkToFit = True
          WordWrap = False
          Memo.Strings = (
            '[QryNmVemdo."COD_UNES"]')
        end
        object ValNombreUnes: TfrxMemoView
          Left = 132
          Top = 81
          Width = 58
          Height = 4.5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          ShrinkToFit = True
          Memo.Strings = (
            '[QryNmVemdo."DtfNmbUnes"]')
        end
      end
      object ReportSummary1: TfrxReportSummary
        Height = 10
        Width = 195.9
        StartNewPage = True
        object MemRegistros: TfrxMemoView
          Left = 0
          Top = 2
          Width = 60
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = [fsBold]
          Memo.Strings = (
            'Número de Registros de Detalle:')
        end
        object MemNumRegistros: TfrxMemoView
          Left = 61
          Top = 2
          Width = 30
          Height = 5
          Font.Name = 'Arial'
          Font.Size = 9
          Font.Style = []
          Memo.Strings = (
            '[COUNT(MasterData1)]')
        end
      end
      object PageFooter1: TfrxPageFooter
        Height = 4
        Width = 195.9
        object MemProducto: TfrxMemoView
          Left = 0
          Top = 0
          Width = 40
          Height = 4
          Font.Name = 'Arial'
          Font.Size = 7
          Font.Style = []
          HAlign = haRight
          WordWrap = False
          Memo.Strings = (
            'Zelmor: [gStNomProg]')
        end
        object MemUsuario: TfrxMemoView
          Left = 42
          Top = 0
          Width = 40
          Height = 4
          Font.Name = 'Arial'
          Font.Size = 7
          Font.Style = []
          WordWrap = False
          Memo.Strings = (
            'Usuario: [gStCodUsua]')
        end
        object MemMarca: TfrxMemoView
          Left = 84
          Top = 0
          Width = 70
          Height = 4
          Font.Name = 'Arial'
          Font.Size = 7
          Font.Style = []
          WordWrap = False
          Memo.Strings = (
            'GESTIÓN DE RECURSOS HUMANOS - Nómina')
        end
        object MemFabricante: TfrxMemoView
          Left = 156
          Top = 0
          Width = 39.9
          Height = 4
          Font.Name = 'Arial'
          Font.Size = 7
          Font.Style = [fsItalic]
          HAlign = haRight
          WordWrap = False
          Memo.Strings = (
            'Zelmor')
        end
      end
    end
  end
  object frxRTFExport1: TfrxRTFExport
    ShowProgress = True
    UseFileCache = True
    OverwritePrompt = False
    DataOnly = False
    PictureType = gpPNG
    Wysiwyg = True
    HeaderFooterMode = hfText
    AutoSize = False
  end
  object frxPDFExport1: TfrxPDFExport
    ShowProgress = True
    UseFileCache = True
    OverwritePrompt = False
    DataOnly = False
    Quality = 95
    HTMLTags = True
    Outline = False
    Background = False
    Transparency = False
    PrintOptimized = False
    PDFA = False
    ProtectionFlags = [ePrint, eModify, eCopy, eAnnot]
    HideToolbar = False
    HideMenubar = False
    HideWindowUI = False
    FitWindow = False
    CenterWindow = False
    PrintScaling = False
  end
  object frxBMPExport1: TfrxBMPExport
    ShowProgress = True
    UseFileCache = True
    OverwritePrompt = False
    DataOnly = False
  end
  object frxDesigner1: TfrxDesigner
    DefaultScriptLanguage = 'JavaScript'
    DefaultFont.Name = 'Arial'
    DefaultFont.Size = 10
    DefaultPaperSize = 9
    DefaultOrientation = poPortrait
    DefaultLeftMargin = 10
    DefaultRightMargin = 10
    DefaultTopMargin = 10
    DefaultBottomMargin = 10
    TemplateExt = 'fr3'
    Restrictions = []
    RTLLanguage = False
  end
end
