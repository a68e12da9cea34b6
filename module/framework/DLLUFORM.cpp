#include "DLLUFORM.h"

#include "ClassRegistry.h"

TCaptura* Captura = nullptr;

Z_REGISTER_DESCRIPTION(TCaptura, ":/forms/DLLUFORM.dfm");

TCaptura::TCaptura(TComponent* owner) : TForm(owner) {}

TCaptura::~TCaptura() = default;
