inherited FrmNmVemdo: TFrmNmVemdo
  Caption = 'texto sin cerrar
