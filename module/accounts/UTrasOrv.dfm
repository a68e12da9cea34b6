object FrmTrasOrv: TFrmTrasOrv
  BorderIcons = []
  BorderStyle = bsToolWindow
  Caption = 'Movimiento de Cuentas Contable Zelmor - Orvex'
  Position = poScreenCenter
end
