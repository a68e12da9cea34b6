object FrmProgress: TFrmProgress
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsSingle
  Caption = 'Estado de proceso: '
  ClientHeight = 128
  ClientWidth = 440
  Position = poScreenCenter
  OnCreate = FormCreate
  OnShow = FormShow
  object ImgLogo: TImage
    Left = 8
    Top = 8
    Width = 64
    Height = 64
    Center = True
  end
  object ProgressBar1: TProgressBar
    Left = 80
    Top = 56
    Width = 352
    Height = 17
    Min = 0
    Max = 0
  end
  object lblSubMensaje: TLabel
    Left = 80
    Top = 32
    Width = 352
    Height = 16
    Caption = 'lblSubMensaje'
  end
  object lblMensaje: TLabel
    Left = 80
    Top = 8
    Width = 280
    Height = 16
    Caption = 'lblMensaje'
  end
  object BtnCancel: TBitBtn
    Left = 182
    Top = 88
    Width = 90
    Height = 28
    Caption = 'Cancelar'
    OnClick = BtnCancelClick
  end
  object LblRelacion: TLabel
    Left = 360
    Top = 8
    Width = 72
    Height = 16
    Alignment = taRightJustify
    AutoSize = False
    Caption = '0/0 '
  end
end
