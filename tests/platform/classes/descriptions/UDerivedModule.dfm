inherited DerivedModule: TDerivedModule
  Tag = 2
  inherited Panel: TTestControl
    Caption = 'Derivado'
    object Extra: TTestControl
      Count = 7
    end
  end
end
