/*
 * Locks and unlocks data-aware controls and grid columns by field name, and handles the keys of
 * data-entry forms. ProtegerControles applies ProtegerControl to each component until its count is
 * reached, and a table of class names there decides how a control is changed. Controls and columns
 * share one exact, case-sensitive name search, BuscarEnArreglo.
 */
#include "UtilZelmor.h"

#include "Controls.h"
#include "DBGrids.h"
#include "Forms.h"
#include "Graphics.h"

namespace {

// What locking does to a control: recolour it and set its ReadOnly property, switch its enabled
// state, or recolour it only.
enum class Accion { ColorYSoloLectura, Habilitar, SoloColor };

struct Clase {
    const char* nombre;
    Accion accion;
};

// Tried in this order; the first class the component is (or derives from) decides.
constexpr Clase kClases[] = {
    {"TDBEdit", Accion::ColorYSoloLectura},
    {"TDBLookupComboBox", Accion::ColorYSoloLectura},
    {"TDBRadioGroup", Accion::Habilitar},
    {"TDBCheckBox", Accion::Habilitar},
    {"TDBComboBox", Accion::ColorYSoloLectura},
    {"TDBImage", Accion::ColorYSoloLectura},
    {"TDBListBox", Accion::ColorYSoloLectura},
    {"TDBLookupListBox", Accion::ColorYSoloLectura},
    {"TDBMemo", Accion::ColorYSoloLectura},
    {"TDBText", Accion::SoloColor},
};

bool Encontrado(const QString& texto, const QStringList& lista)
{
    return BuscarEnArreglo(texto, lista).at(0).toBool();
}

// The next column that shows, after the last one the first that shows: a
// hidden column cannot hold the current cell.
int SiguienteColumna(TDBGrid* grid)
{
    const int cuenta = grid->FieldCount();
    const int actual = grid->SelectedIndex();
    for (int paso = 1; paso <= cuenta; ++paso) {
        // Wraps past the last column: with 4 columns and the last one (3) selected, step 1 gives 4
        // - 4 = 0. The final step comes back to the current column, which is also the result when
        // no column shows.
        const int i = actual + paso < cuenta ? actual + paso : (actual + paso) - cuenta;
        if (grid->Columns()->Column(i)->Visible())
            return i;
    }
    return actual;
}

} // namespace

QVariantList BuscarEnArreglo(const QString& texto, QStringList lista)
{
    QVariantList resultado{false, QVariant()};
    for (qsizetype i = 0; i < lista.size(); ++i) {
        if (lista.at(i) == texto) {
            resultado[0] = true;
            resultado[1] = int(i);
            break;
        }
    }
    return resultado;
}

bool ProtegerControl(TComponent* componente, bool habilitar, QStringList campos)
{
    // A null or non-visual component yields null here and counts as not changed, so
    // ProtegerControles can pass every component of the owner.
    auto* control = qobject_cast<TControl*>(componente);
    if (!control)
        return false;
    const TColor color = habilitar ? clWindow : clBtnFace;
    for (const Clase& clase : kClases) {
        // Matches by meta-object class name, including base classes, so a control derived from
        // TDBEdit is treated as one.
        if (!control->inherits(clase.nombre))
            continue;
        // The first matching class settles the outcome: if the field is not listed, later table
        // entries are not tried.
        if (!Encontrado(control->property("DataField").toString(), campos))
            return false;
        switch (clase.accion) {
        case Accion::ColorYSoloLectura:
            control->SetColor(color);
            control->setProperty("ReadOnly", !habilitar);
            break;
        case Accion::Habilitar:
            control->SetEnabled(habilitar);
            break;
        case Accion::SoloColor:
            control->SetColor(color);
            break;
        }
        return true;
    }
    return false;
}

void ProtegerControles(bool habilitar, QStringList campos, TComponent* dueno)
{
    if (!dueno)
        return;
    // An empty list makes this 0, so the loop ends before touching a control.
    const qsizetype tope = campos.size();
    qsizetype cambiados = 0;
    for (int i = 0; i < dueno->ComponentCount() && cambiados < tope; ++i) {
        if (ProtegerControl(dueno->Components(i), habilitar, campos))
            ++cambiados;
    }
}

void ProtegerColumnas(bool habilitar, QStringList campos, TDBGrid* grid)
{
    if (!grid)
        return;
    const qsizetype tope = campos.size();
    qsizetype cambiados = 0;
    TDBGridColumns* columnas = grid->Columns();
    for (int i = 0; i < columnas->Count() && cambiados < tope; ++i) {
        TColumn* columna = columnas->Column(i);
        if (!Encontrado(columna->FieldName(), campos))
            continue;
        // An unlocked column gets the clInfoBk colour, unlike controls, which get clWindow.
        columna->SetColor(habilitar ? clInfoBk : clBtnFace);
        columna->SetReadOnly(!habilitar);
        ++cambiados;
    }
}

void ProcesarTecla(TObject* sender, QChar& key)
{
    auto* forma = qobject_cast<TForm*>(sender);
    // A null sender also ends here, since the cast then gives null.
    if (!forma)
        throw EInvalidCast(QStringLiteral("Invalid class typecast"));
    if (key == QChar(13)) {
        if (auto* grid = qobject_cast<TDBGrid*>(forma->ActiveControl())) {
            grid->SetSelectedIndex(SiguienteColumna(grid));
        } else {
            // Clearing the key keeps Enter from the focused control; the grid branch leaves it as
            // it is.
            key = QChar(0);
            forma->Perform(WM_NEXTDLGCTL, 0, 0);
        }
        return;
    }
    // Shifts plain a to z only: "c" is 99 - 97 + 65 = 67, "C". Accented letters and "ñ" lie
    // outside the range and stay as typed.
    if (key >= u'a' && key <= u'z')
        key = QChar(key.unicode() - u'a' + u'A');
}
