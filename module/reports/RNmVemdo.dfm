inherited RptNmVemdo: TRptNmVemdo
  Caption = 'RptNmVemdo'
  inherited QCKReporte: TQuickRep
    DataSet = DtmNmVemdo.QryNmVemdo
    inherited DetailBand1: TQRBand
      Height = 342
      BeforePrint = DetailBand1BeforePrint
      inherited QRDBTxtACT_USUA: TQRDBText
        Left = 590
        Top = 6
      end
      inherited QRDBTxtACT_HORA: TQRDBText
        Left = 650
        Top = 6
      end
      inherited QRDBTxtACT_ESTA: TQRDBText
        Left = 715
        Top = 6
      end
      object QRShape3: TQRShape
        Left = 0
        Top = 0
        Width = 740
        Height = 340
        Shape = qrsRectangle
      end
      object QRShape1: TQRShape
        Left = 6
        Top = 28
        Width = 470
        Height = 212
        Shape = qrsRectangle
      end
      object QRShape2: TQRShape
        Left = 482
        Top = 28
        Width = 252
        Height = 212
        Shape = qrsRectangle
      end
      object QRShape4: TQRShape
        Left = 6
        Top = 246
        Width = 728
        Height = 88
        Shape = qrsRectangle
      end
      object QRLabel1: TQRLabel
        Left = 10
        Top = 6
        Width = 80
        Height = 17
        Caption = 'Contabilización'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object RDBCodCont: TQRDBText
        Left = 112
        Top = 6
        Width = 30
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'COD_CONT'
      end
      object QRDBText1: TQRDBText
        Left = 146
        Top = 6
        Width = 250
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'DtfNmbConta'
      end
      object QRLabel2: TQRLabel
        Left = 400
        Top = 6
        Width = 40
        Height = 17
        Caption = 'Clave'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDBCodClav: TQRDBText
        Left = 440
        Top = 6
        Width = 120
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'COD_CLAV'
      end
      object QRLabel3: TQRLabel
        Left = 12
        Top = 34
        Width = 250
        Height = 17
        Caption = 'Cuenta Contable'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object RDBCod_Cuen: TQRDBText
        Left = 344
        Top = 34
        Width = 126
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'COD_CUEN'
      end
      object QRLabel4: TQRLabel
        Left = 12
        Top = 56
        Width = 250
        Height = 17
        Caption = 'Nombre'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDBnom_cuen: TQRDBText
        Left = 120
        Top = 56
        Width = 350
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'NOM_CUEN'
      end
      object QRLabel5: TQRLabel
        Left = 12
        Top = 78
        Width = 250
        Height = 17
        Caption = 'Naturaleza'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDLnat_cuen: TQRLabel
        Left = 344
        Top = 78
        Width = 126
        Height = 17
        Caption = 'QRDLnat_cuen'
        Font.Size = 8
        AutoSize = False
      end
      object QRLabel6: TQRLabel
        Left = 12
        Top = 100
        Width = 250
        Height = 17
        Caption = 'Nit Tercero'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRLBNitTerc: TQRLabel
        Left = 344
        Top = 100
        Width = 126
        Height = 17
        Caption = 'QRLBNitTerc'
        Font.Size = 8
        AutoSize = False
      end
      object QRLabel7: TQRLabel
        Left = 12
        Top = 122
        Width = 250
        Height = 17
        Caption = 'Maneja Centro de Costo'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDLman_ccos: TQRLabel
        Left = 344
        Top = 122
        Width = 126
        Height = 17
        Caption = 'QRDLman_ccos'
        Font.Size = 8
        AutoSize = False
      end
      object QRLabel8: TQRLabel
        Left = 12
        Top = 144
        Width = 250
        Height = 17
        Caption = 'Maneja Tercero'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDLManTerc: TQRLabel
        Left = 344
        Top = 144
        Width = 126
        Height = 17
        Caption = 'QRDLManTerc'
        Font.Size = 8
        AutoSize = False
      end
      object QRLabel9: TQRLabel
        Left = 12
        Top = 166
        Width = 250
        Height = 17
        Caption = 'Tipo Tercero'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRLBTipTerc: TQRLabel
        Left = 344
        Top = 166
        Width = 126
        Height = 17
        Caption = 'QRLBTipTerc'
        Font.Size = 8
        AutoSize = False
      end
      object QRLabel10: TQRLabel
        Left = 12
        Top = 188
        Width = 300
        Height = 17
        Caption = 'Maneja Base Concepto Retención en la fuente'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QrlManejaBase: TQRLabel
        Left = 344
        Top = 188
        Width = 126
        Height = 17
        Caption = 'QrlManejaBase'
        Font.Size = 8
        AutoSize = False
      end
      object QRLabel11: TQRLabel
        Left = 12
        Top = 210
        Width = 326
        Height = 17
        Caption = 'Llevar observaciones de acumulados al movimiento'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRLblObsAcum: TQRLabel
        Left = 344
        Top = 210
        Width = 126
        Height = 17
        Caption = 'QRLblObsAcum'
        Font.Size = 8
        AutoSize = False
      end
      object QRLabel12: TQRLabel
        Left = 488
        Top = 34
        Width = 80
        Height = 17
        Caption = 'SubCuenta 1'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDBSubCue1: TQRDBText
        Left = 590
        Top = 34
        Width = 140
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'SUB_CUE1'
      end
      object QRLabel13: TQRLabel
        Left = 488
        Top = 56
        Width = 80
        Height = 17
        Caption = 'SubCuenta 2'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDBSubCue2: TQRDBText
        Left = 590
        Top = 56
        Width = 140
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'SUB_CUE2'
      end
      object QRLabel14: TQRLabel
        Left = 488
        Top = 78
        Width = 80
        Height = 17
        Caption = 'SubCuenta 3'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDBSubCue3: TQRDBText
        Left = 590
        Top = 78
        Width = 140
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'SUB_CUE3'
      end
      object QRLabel15: TQRLabel
        Left = 488
        Top = 100
        Width = 80
        Height = 17
        Caption = 'SubCuenta 4'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDBSubCue4: TQRDBText
        Left = 590
        Top = 100
        Width = 140
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'SUB_CUE4'
      end
      object QRLabel16: TQRLabel
        Left = 488
        Top = 122
        Width = 80
        Height = 17
        Caption = 'SubCuenta 5'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDBSubCue5: TQRDBText
        Left = 590
        Top = 122
        Width = 140
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'SUB_CUE5'
      end
      object QRLblTipNomi: TQRLabel
        Left = 488
        Top = 144
        Width = 95
        Height = 17
        Caption = 'Tipo de Nómina'
        Font.Size = 8
        Font.Style = [fsBold]
        AutoSize = False
      end
      object QRLblTipNomiTxt: TQRLabel
        Left = 590
        Top = 144
        Width = 140
        Height = 17
        Caption = 'QRLblTipNomiTxt'
        Font.Size = 8
        AutoSize = False
      end
      object QRLblManArbo: TQRLabel
        Left = 488
        Top = 166
        Width = 95
        Height = 17
        Caption = 'Maneja Árbol'
        Font.Size = 8
        Font.Style = [fsBold]
        AutoSize = False
      end
      object QRLblManArboTxt: TQRLabel
        Left = 590
        Top = 166
        Width = 140
        Height = 17
        Caption = 'QRLblManArboTxt'
        Font.Size = 8
        AutoSize = False
      end
      object QRLblTipCuen: TQRLabel
        Left = 488
        Top = 188
        Width = 95
        Height = 17
        Caption = 'Tipo de Cuenta'
        Font.Size = 8
        Font.Style = [fsBold]
        AutoSize = False
      end
      object QRLblTipCuenTxt: TQRLabel
        Left = 590
        Top = 188
        Width = 140
        Height = 17
        Caption = 'QRLblTipCuenTxt'
        Font.Size = 8
        AutoSize = False
      end
      object QRLabel17: TQRLabel
        Left = 14
        Top = 252
        Width = 200
        Height = 17
        Caption = 'Centro de Operaciones'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRLabel18: TQRLabel
        Left = 14
        Top = 276
        Width = 50
        Height = 17
        Caption = 'Maneja:'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDBText2: TQRDBText
        Left = 74
        Top = 276
        Width = 40
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'MAN_CEOP'
      end
      object QRLabel19: TQRLabel
        Left = 14
        Top = 300
        Width = 50
        Height = 17
        Caption = 'Código:'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDBText3: TQRDBText
        Left = 74
        Top = 300
        Width = 40
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'COD_CEOP'
      end
      object QRDBText4: TQRDBText
        Left = 118
        Top = 300
        Width = 240
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'DtfNmbCeop'
      end
      object QRLabel20: TQRLabel
        Left = 380
        Top = 252
        Width = 200
        Height = 17
        Caption = 'Centro de Operaciones'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRLabel21: TQRLabel
        Left = 380
        Top = 276
        Width = 50
        Height = 17
        Caption = 'Maneja:'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDBText7: TQRDBText
        Left = 440
        Top = 276
        Width = 40
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'MAN_UNES'
      end
      object QRLabel22: TQRLabel
        Left = 380
        Top = 300
        Width = 50
        Height = 17
        Caption = 'Código:'
        Font.Size = 8
        Font.Style = [fsBold]
      end
      object QRDBText5: TQRDBText
        Left = 440
        Top = 300
        Width = 40
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'COD_UNES'
      end
      object QRDBText6: TQRDBText
        Left = 484
        Top = 300
        Width = 240
        Height = 17
        Font.Size = 8
        AutoSize = False
        DataSet = DtmNmVemdo.QryNmVemdo
        DataField = 'DtfNmbUnes'
      end
    end
    inherited ColumnHeaderBand1: TQRBand
      BeforePrint = ColumnHeaderBand1BeforePrint
    end
  end
end
