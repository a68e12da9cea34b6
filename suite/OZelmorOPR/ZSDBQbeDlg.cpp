// The query-by-example criteria dialog: one row per field that may be
// queried (label, operator, value), built for each use.
#include "ZSDBQbe.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Field.h"
#include "Forms.h"
#include "Lists.h"
#include "StdCtrls.h"
#include "ZDialogos.h"

#include <QScopeGuard>

namespace {

// One row of the dialog. The operators stand in the same order as the combo's items, so an item
// index leads straight back to its operator.
struct Fila {
    QString campo;
    QList<TZSDBQbe::TOperador> operadores;
    TComboBox* operador = nullptr;
    TEdit* valor = nullptr;
};

// Offers the two LIKE operators for text fields only, as Convertir() refuses them elsewhere.
// opIgual has to stay first: index 0 is the default of new and cleared rows.
QList<TZSDBQbe::TOperador> OperadoresDe(const TField* field)
{
    using Q = TZSDBQbe;
    QList<Q::TOperador> ops{Q::opIgual, Q::opDistinto, Q::opMenor, Q::opMayor, Q::opMenorIgual, Q::opMayorIgual};
    if (field->IsText())
        ops << Q::opContiene << Q::opEmpiezaPor;
    ops << Q::opVacio << Q::opNoVacio;
    return ops;
}

} // namespace

bool EjecutarDialogoQbe(TZSDBQbe* qbe)
{
    constexpr int kRow = 26, kLabelW = 170, kOpW = 110, kValueW = 220, kMargin = 8;
    TForm* form = Create<TForm>(nullptr);
    // The form has no owner, so this guard frees it on every way out, exceptions included.
    auto release = qScopeGuard([form] { form->Free(); });
    form->SetName(QStringLiteral("FrmZSDBQbe"));
    form->SetCaption(QStringLiteral("Consulta por ejemplo"));
    form->SetBorderStyle(TForm::bsDialog);
    form->SetPosition(TForm::poScreenCenter);

    const QList<TField*> fields = qbe->CamposConsultables();
    const int rowsHeight = int(fields.size()) * kRow + kMargin;
    const int width = kMargin * 4 + kLabelW + kOpW + kValueW + 20;
    // Ten fields need 10 * 26 + 8 = 268 pixels and fit; twenty would need 528, so the box stops at
    // 420 and scrolls.
    const int boxHeight = std::min(rowsHeight, 420);
    form->SetClientWidth(width);
    form->SetClientHeight(boxHeight + 52);

    auto* box = new TScrollBox(form);
    box->SetName(QStringLiteral("SbxCriterios"));
    box->SetParent(form);
    box->SetBounds(0, 0, width, boxHeight);

    QList<Fila> filas;
    int top = kMargin / 2;
    for (TField* field : fields) {
        Fila fila;
        fila.campo = field->FieldName();
        fila.operadores = OperadoresDe(field);
        auto* label = new TLabel(form);
        label->SetName(QStringLiteral("LblCampo_") + field->FieldName());
        label->SetParent(box);
        label->SetCaption(field->DisplayLabel());
        label->SetBounds(kMargin, top + 4, kLabelW, 17);
        fila.operador = new TComboBox(form);
        fila.operador->SetName(QStringLiteral("CmbOper_") + field->FieldName());
        fila.operador->SetParent(box);
        fila.operador->SetStyle(TComboBox::csDropDownList);
        QStringList items;
        for (TZSDBQbe::TOperador op : fila.operadores)
            items << TZSDBQbe::TextoOperador(op);
        fila.operador->SetItems(items);
        fila.operador->SetItemIndex(0);
        fila.operador->SetBounds(kMargin * 2 + kLabelW, top, kOpW, 21);
        fila.valor = new TEdit(form);
        fila.valor->SetName(QStringLiteral("EdtValor_") + field->FieldName());
        fila.valor->SetParent(box);
        fila.valor->SetBounds(kMargin * 3 + kLabelW + kOpW, top, kValueW, 21);
        // Brings back the criterion in force, with the text as it was typed rather than the
        // converted value.
        for (const TZSDBQbe::TCriterio& c : qbe->Criterios())
            if (c.campo.compare(fila.campo, Qt::CaseInsensitive) == 0) {
                fila.operador->SetItemIndex(int(fila.operadores.indexOf(c.operador)));
                fila.valor->SetText(c.texto);
            }
        filas << fila;
        top += kRow;
    }

    const int buttonsTop = boxHeight + 14;
    TButton* limpiar = CrearBoton(form, QStringLiteral("BtnLimpiar"), QStringLiteral("&Limpiar"), kMargin, buttonsTop);
    // Clears the rows only; the button's criteria stay until the dialog is accepted. Holding filas
    // by reference works because ShowModal() returns before the list goes out of scope.
    limpiar->OnClick = [&filas](TObject*) {
        for (Fila& fila : filas) {
            fila.operador->SetItemIndex(0);
            fila.valor->Clear();
        }
    };
    TButton* aceptar =
        CrearBoton(form, QStringLiteral("BtnAceptar"), QStringLiteral("&Aceptar"), width - 2 * (90 + kMargin), buttonsTop);
    aceptar->SetDefault(true);
    CrearBotonCancelar(form, width - (90 + kMargin), buttonsTop);

    // Every row is checked before any criterion changes: a value that does
    // not fit its field is told and the dialog stays open with it.
    aceptar->OnClick = [qbe, form, &filas](TObject*) {
        // The criteria are rebuilt from an empty list, and this copy is what allows going back.
        // Rows with a blank value add nothing, so emptying a row drops its criterion.
        const QList<TZSDBQbe::TCriterio> before = qbe->FCriterios;
        qbe->FCriterios.clear();
        for (const Fila& fila : filas) {
            const int index = fila.operador->ItemIndex();
            // With no item selected the index is -1, and value() then falls back to opIgual.
            const TZSDBQbe::TOperador op = fila.operadores.value(index, TZSDBQbe::opIgual);
            try {
                qbe->AsignarCriterio(fila.campo, op, fila.valor->Text());
            } catch (const Exception& error) {
                // Undoes the rows already stored as well: if the third row fails, the first two do
                // not remain half applied.
                qbe->FCriterios = before;
                ShowMessage(error.Message());
                if (fila.valor->CanFocus())
                    fila.valor->SetFocus();
                return;
            }
        }
        // Reached only when all rows were accepted; this result is what makes the function return
        // true.
        form->SetModalResult(mrOk);
    };

    // The comparison is done before the guard frees the form.
    return form->ShowModal() == mrOk;
}
