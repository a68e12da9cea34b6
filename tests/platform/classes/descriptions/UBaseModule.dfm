object BaseModule: TBaseModule
  Tag = 1
  OnCreate = DataModuleCreate
  object Panel: TTestControl
    Caption = 'Base'
    Count = 1
    OnClick = ButtonClick
    object Label1: TTestControl
      Caption = 'Etiqueta'
    end
  end
end
