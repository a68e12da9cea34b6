inherited RptNmVemdo: TRptNmVemdo
end
