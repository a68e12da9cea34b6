#pragma once
// The list-of-values dialog of the lookup buttons.

#include "Forms.h"

class TCaptura : public TForm {
    Q_OBJECT

public:
    explicit TCaptura(TComponent* owner);
    ~TCaptura() override;
};

extern TCaptura* Captura;
