object FrmRptErr: TFrmRptErr
end
