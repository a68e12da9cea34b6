object FrmProgress: TFrmProgress
  BorderIcons = []
  BorderStyle = bsSingle
  Caption = 'Estado de proceso: '
  Position = poScreenCenter
end
