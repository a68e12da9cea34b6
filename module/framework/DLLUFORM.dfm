object Captura: TCaptura
  BorderIcons = []
  BorderStyle = bsDialog
  Position = poScreenCenter
end
