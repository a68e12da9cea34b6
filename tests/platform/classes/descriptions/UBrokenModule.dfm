inherited BrokenModule: TBrokenModule
  inherited Panel: TTestControl
    Foo = 1
  end
end
