/*
 * Pairs a drop-down list with a parallel list of codes by position, reading the field into an item
 * index and the chosen index back into a code. Replacing either list shows the field again.
 */
#include "DBCmbCodigoBox.h"

#include "ClassRegistry.h"
#include "Field.h"

Z_REGISTER_CLASS(TDBCmbCodigoBox);

TDBCmbCodigoBox::TDBCmbCodigoBox(TComponent* owner) : TDBComboBox(owner) { SetStyle(csDropDownList); }

void TDBCmbCodigoBox::SetCodeItems(const QStringList& items)
{
    SetItems(items);
    RefreshFromField();
}

void TDBCmbCodigoBox::SetCodigos(const QStringList& codes)
{
    FCodigos = codes;
    RefreshFromField();
}

QString TDBCmbCodigoBox::Codigo() const
{
    const int index = ItemIndex();
    return index >= 0 && index < FCodigos.size() ? FCodigos.at(index) : QString();
}

void TDBCmbCodigoBox::ShowField(TField* field)
{
    // Codes are compared whole, exactly and with case.
    const QString code = field ? field->AsString() : QString();
    // A null field selects nothing, even if an empty code is listed. With codes A, B, C but two
    // items, C gives index 2 and ends as -1.
    const int index = field && !field->IsNull() ? int(FCodigos.indexOf(code)) : -1;
    SetItemIndex(index < Items().size() ? index : -1);
}

void TDBCmbCodigoBox::WriteField(TField* field)
{
    const QString code = Codigo();
    if (code.isEmpty())
        field->Clear();
    else
        field->SetAsString(code);
}
