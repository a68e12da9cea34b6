#pragma once
// Buttons of the library's own small dialogs, all of one size.

#include "Buttons.h"
#include "Forms.h"

inline TButton* CrearBoton(TForm* form, const QString& name, const QString& caption, int left, int top)
{
    auto* button = new TButton(form);
    button->SetName(name);
    button->SetParent(form);
    button->SetCaption(caption);
    button->SetBounds(left, top, 90, 25);
    return button;
}

// Esc presses it; it closes the dialog without taking anything.
inline TButton* CrearBotonCancelar(TForm* form, int left, int top)
{
    TButton* cancelar = CrearBoton(form, QStringLiteral("BtnCancelar"), QStringLiteral("&Cancelar"), left, top);
    cancelar->SetCancel(true);
    cancelar->SetModalResult(mrCancel);
    return cancelar;
}
