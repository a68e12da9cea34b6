object DtmNmVemdo: TDtmNmVemdo
end
