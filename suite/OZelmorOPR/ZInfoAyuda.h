#pragma once
// Help information: links labels to sibling programs. A press on label i asks
// the host, through the application's open-program request, to open program
// i. Nothing here runs a command.

#include "Classes.h"

#include <QVariant>

class TLabel;

class TZInfoAyuda : public TComponent {
    Q_OBJECT

public:
    explicit TZInfoAyuda(TComponent* owner);

    // Label i gets the mouse-down action of element i of values (a variant
    // array, or a single value for one label). A label beyond the last
    // element loses the action it had.
    void AsignarEventosMouseDown(const QList<TLabel*>& labels, const QVariant& values);

    // The program linked to a label; empty when it has none.
    QString Programa(const TLabel* label) const;

    // What a press on a label does: asks for its program.
    void AbrirPrograma(const TLabel* label);

private:
    QList<QPair<QPointer<TLabel>, QString>> FEnlaces;
};
