/*
 * Keeps a list of label and program pairs and hooks each linked label's mouse press to it. A press
 * looks the program up at that moment and hands its name to the application's handler, or tells
 * the user why nothing opens.
 */
#include "ZInfoAyuda.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "Dialogs.h"
#include "StdCtrls.h"

Z_REGISTER_CLASS(TZInfoAyuda);

TZInfoAyuda::TZInfoAyuda(TComponent* owner) : TComponent(owner) {}

void TZInfoAyuda::AsignarEventosMouseDown(const QList<TLabel*>& labels, const QVariant& values)
{
    // A lone value becomes a one-element list; an invalid variant gives an empty one, which
    // unlinks the labels passed.
    QVariantList elements;
    if (values.typeId() == QMetaType::QVariantList || values.typeId() == QMetaType::QStringList)
        elements = values.toList();
    else if (values.isValid())
        elements << values;

    for (TLabel* label : labels) {
        if (!label)
            continue;
        // Old links go first, along with those whose label was destroyed, because the lookup
        // returns the first match. Three labels with two values leave the third without action.
        FEnlaces.removeIf([label](const auto& link) { return !link.first || link.first == label; });
        label->OnMouseDown = nullptr;
    }
    for (int i = 0; i < labels.size() && i < elements.size(); ++i) {
        TLabel* label = labels.at(i);
        if (!label)
            continue;
        FEnlaces.append({label, elements.at(i).toString()});
        // Guarded pointers turn null when either object is destroyed, so a late press does
        // nothing.
        QPointer<TZInfoAyuda> self(this);
        QPointer<TLabel> target(label);
        label->OnMouseDown = [self, target](TObject*, TMouseButton, TShiftState, int, int) {
            if (self && target)
                self->AbrirPrograma(target);
        };
    }
}

QString TZInfoAyuda::Programa(const TLabel* label) const
{
    for (const auto& link : FEnlaces)
        if (link.first == label)
            return link.second;
    return QString();
}

void TZInfoAyuda::AbrirPrograma(const TLabel* label)
{
    const QString program = Programa(label).trimmed();
    if (program.isEmpty()) {
        ShowMessage(QStringLiteral("«%1» no tiene un programa asociado.").arg(StripHotkey(label->Caption())));
        return;
    }
    if (const auto& open = Application()->OnOpenProgram) {
        open(program);
        return;
    }
    ShowMessage(QStringLiteral("No se puede abrir el programa %1: esta aplicación no abre otros programas.").arg(program));
}
