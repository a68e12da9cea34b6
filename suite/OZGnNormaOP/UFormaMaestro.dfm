object frmFormaMaestro: TfrmFormaMaestro
  OnCreate = FormCreate
  OnKeyPress = FormKeyPress
end
