inherited FrmNmVemdo: TFrmNmVemdo
  Caption = 'GESTIÓN DE RECURSOS HUMANOS - Nómina - Definición de Cuentas Contables'
end
