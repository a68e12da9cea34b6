object DtmGnLibre: TDtmGnLibre
end
