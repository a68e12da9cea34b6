#include "UFormaMaestro.h"

#include "ClassRegistry.h"

Z_REGISTER_DESCRIPTION(TfrmFormaMaestro, ":/OZGnNormaOP/UFormaMaestro.dfm");

TfrmFormaMaestro::TfrmFormaMaestro(TComponent* owner) : TForm(owner) {}

TfrmFormaMaestro::~TfrmFormaMaestro() = default;

void TfrmFormaMaestro::CambiarTamano(int ancho, int alto)
{
    SetBounds(Left(), Top(), qMax(0, ancho), qMax(0, alto));
}

void TfrmFormaMaestro::CambiarAltura(int alto)
{
    SetBounds(Left(), Top(), Width(), qMax(0, alto));
}

// The grid, navigator, company selector and connection of the base form come
// with their own handlers' work; until then the steps have nothing to do.
void TfrmFormaMaestro::FormCreate(TObject*) {}
void TfrmFormaMaestro::cmbEmpresaChange(TObject*) {}
void TfrmFormaMaestro::dtsFrmDataChange(TObject*, TField*) {}
void TfrmFormaMaestro::FormKeyPress(TObject*, QChar&) {}
