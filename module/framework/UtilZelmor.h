#pragma once
// Routines over the data-aware controls of any form: lock or unlock the
// controls and grid columns bound to given fields, and the keyboard rules of
// the data-entry forms (Enter moves on, a-z typed as capitals).

#include "Classes.h"

#include <QStringList>
#include <QVariantList>

class TDBGrid;

// Element 0: true when the text is in the list (exact, case counts);
// element 1: the position of its first occurrence, left empty (null) when
// the text was not found.
QVariantList BuscarEnArreglo(const QString& texto, QStringList lista);

// Locks (habilitar false) or unlocks the data-aware control when its
// DataField is in the list. True when the component is of a handled kind,
// its field is listed, and it was changed.
bool ProtegerControl(TComponent* componente, bool habilitar, QStringList campos);

// ProtegerControl over the owner's components in their order, stopping once
// as many controls have matched as the list has names.
void ProtegerControles(bool habilitar, QStringList campos, TComponent* dueno);

// The same over the grid's columns by their FieldName.
void ProtegerColumnas(bool habilitar, QStringList campos, TDBGrid* grid);

// A form's key handling: Enter selects the grid's next shown column (wrapping) and
// still reaches the grid, or elsewhere is swallowed and moves the focus to
// the next control; "a" to "z" become capitals. The sender must be a form.
void ProcesarTecla(TObject* sender, QChar& key);
