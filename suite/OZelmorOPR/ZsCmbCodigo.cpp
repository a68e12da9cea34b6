/*
 * Translates between a combo box's selected position and the code at that index in a parallel
 * list, even when the two lists differ in length.
 */
#include "ZsCmbCodigo.h"

#include "ClassRegistry.h"

Z_REGISTER_CLASS(TZsCmbCodigo);

TZsCmbCodigo::TZsCmbCodigo(TComponent* owner) : TComboBox(owner) {}

QString TZsCmbCodigo::Codigo() const
{
    const int index = ItemIndex();
    return index >= 0 && index < FCodigos.size() ? FCodigos.at(index) : QString();
}

int TZsCmbCodigo::IndexOfCodigo(const QString& code) const
{
    // Codes beyond the last item are not searched, because their index could not be selected.
    const int count = std::min<int>(FCodigos.size(), Items().size());
    for (int i = 0; i < count; ++i)
        if (FCodigos.at(i) == code)
            return i;
    return -1;
}

void TZsCmbCodigo::SetCodigo(const QString& code) { SetItemIndex(IndexOfCodigo(code)); }
