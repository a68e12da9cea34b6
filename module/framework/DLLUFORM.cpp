/*
 * Shows a modal list of values for a query and copies the chosen row into the caller's record.
 * AbrirCaptura takes the settings from a lookup button; EjecutarCaptura loads them into the shared
 * TCaptura form, prepares the query without rows and runs the dialog. FormShow then brings the
 * rows or asks for criteria, and Copiar collects the values when the user accepts or
 * double-clicks. The state sits in the form's members and in variables of this file, so a second
 * capture must not start before the first ends.
 */
#include "DLLUFORM.h"

#include "ClassRegistry.h"
#include "Dialogs.h"
#include "Field.h"
#include "RemoteServer.h"
#include "SysUtils.h"

#include <QDate>

// Both entry points raise while this is null, so the form must be created before the first lookup.
TCaptura* Captura = nullptr;

Z_REGISTER_DESCRIPTION(TCaptura, ":/forms/DLLUFORM.dfm");

namespace {

// The capture under way (one at a time): its button, its titles, whether a
// double click accepted it, and the search text before the last key.
QPointer<TZPField> gBotonActual;
// A QPointer turns null when the list is destroyed, and HayTitulos() then answers false instead of
// reading freed memory.
QPointer<TStringList> gTitulosActuales;
bool gDobleClick = false;
// Lets the search box go back one step when the typed text does not fit the column's type.
QString gBusquedaAnterior;

// Makes names comparable: " cod_cuen " becomes "COD_CUEN".
QString Mayusculas(const QString& s) { return Trim(UpperCaseAscii(s)); }

bool HayTitulos() { return gTitulosActuales && gTitulosActuales->Count() > 0; }

// Whether a row is there, without reading the rows still held by the server.
bool TieneFilas(TDataSet* dataSet) { return dataSet->Active() && !dataSet->IsEmpty(); }

} // namespace

TCaptura::TCaptura(TComponent* owner) : TForm(owner)
{
    // The three lists belong to the form and are deleted in its destructor; they hold copies of
    // the button's lists.
    FVariables = new TStringList();
    FValores = new TStringList();
    FDestino = new TStringList();
}

TCaptura::~TCaptura()
{
    delete FVariables;
    delete FValores;
    delete FDestino;
}

bool AbrirCaptura(TZPField* boton)
{
    if (!Captura)
        throw Exception(QStringLiteral("La lista de valores no está disponible: el diálogo de captura no se creó."));
    // A tag of 0 opens the list with its rows at once; another value starts with the criteria
    // instead.
    Captura->FBoAbrir = boton->Tag() == 0;
    // Set before the call because EjecutarCaptura reads the button's Params and Copiar its
    // LookUpField.
    gBotonActual = boton;
    return EjecutarCaptura(boton->Servidor(), boton->DataSet(), boton->SQL(), boton->Variables(), boton->Destino(),
                           boton->Valores(), boton->Titulos(), boton->Titulo());
}

bool EjecutarCaptura(TCustomRemoteServer* Servidor, TDataSet* DataSet, TStringList* SQL, TStringList* Variables,
                     TStringList* Destino, TStringList* Valores, TStringList* Titulos, const QString& Titulo)
{
    if (!Captura)
        throw Exception(QStringLiteral("La lista de valores no está disponible: el diálogo de captura no se creó."));
    TCaptura* c = Captura;
    gDobleClick = false;
    bool resultado = false;

    // The lists are refilled for each capture. Working on copies matters because Copiar rewrites
    // the entries in upper case, and the button keeps its own text.
    c->FVariables->Clear();
    c->FValores->Clear();
    c->FDestino->Clear();
    for (const QString& linea : Variables->Strings())
        c->FVariables->Add(linea);
    for (const QString& linea : Destino->Strings())
        c->FDestino->Add(linea);
    c->FDataSet = DataSet;
    c->SetCaption(Titulo);

    SClientDataSet* cds = c->CdsTmp;
    try {
        cds->Close();
        cds->SetRemoteServer(Servidor);
        cds->SetCommandText(QString());
        cds->SetCommandText(SQL->Text());
        // Values from data travel bound, by the names the text gives them.
        if (gBotonActual) {
            TParams* valores = gBotonActual->Params();
            for (int i = 0; i < valores->Count(); ++i) {
                const TParam* origen = valores->Items(i);
                // The command text is set before this, so its parameters can be found by name; a
                // value whose name the text does not use is skipped.
                if (TParam* destino = cds->Params()->FindParam(origen->Name())) {
                    destino->SetDataType(origen->DataType());
                    destino->SetValue(origen->Value());
                }
            }
        }

        c->ZSDBQbe1->SetDataset(cds);
        // Must be in place before the first query opens, since CdsTmpAfterOpen reads the titles.
        gTitulosActuales = Titulos;

        // Decides the word that joins the added condition: a text ending in "WHERE COD_EMPR = 5"
        // continues with " AND 1=0", and one without a WHERE gets " WHERE 1=0".
        bool conWhere = false;
        for (const QString& linea : SQL->Strings())
            if (linea.toUpper().contains(QLatin1String("WHERE"))) {
                conWhere = true;
                break;
            }
        c->ZSDBQbe1->SetTag(conWhere ? 1 : 0);

        // Only a blank format is replaced, and the new one then applies to the whole program.
        if (Trim(ShortDateFormat()).isEmpty())
            SetShortDateFormat(QStringLiteral("dd/MM/yyyy"));
        c->ZSDBQbe1->SetFormatoFecha(ShortDateFormat());
        c->ZSDBQbe1->SetUsarFormatoFecha(true);
        c->ZSDBQbe1->Inicializar(false);

        // Never true: the columns without a row, for the titles and the criteria.
        c->ZSDBQbe1->Zquery(conWhere ? QStringLiteral(" AND 1=0") : QStringLiteral(" WHERE 1=0"));

        c->DBGrid1->SetEnabled(true);
        const int modal = c->ShowModal();
        // A double click ends the dialog through Close(), which does not give mrOk, so the flag
        // reports that acceptance.
        resultado = modal == mrOk || gDobleClick;

        // The caller's values are replaced only when something was captured; after a plain cancel
        // the earlier ones remain.
        if (c->FValores->Count() > 0) {
            Valores->Clear();
            for (const QString& valor : c->FValores->Strings())
                Valores->Add(valor);
        }
    } catch (...) {
        // The temporary dataset is closed on failure too, so the next capture does not start with
        // it open.
        cds->Close();
        throw;
    }
    cds->Close();
    return resultado;
}

void TCaptura::FormShow(TObject*)
{
    ZSDBQbe1->SetFlat(false);
    const QDate hoy = QDate::currentDate();
    // The caption follows today's date: in 2031 it reads "Versión 31.0 2031".
    LblVersion->SetCaption(QStringLiteral("Versión ") + hoy.toString(QStringLiteral("yy")) + QStringLiteral(".0 ")
                           + hoy.toString(QStringLiteral("yyyy")));

    // The empty condition takes the place of the never-true one, so the rows arrive now.
    if (FBoAbrir)
        ZSDBQbe1->Zquery(QString());
    else
        ZSDBQbe1->Click();

    // Codes and visible items are filled in the same order, because edtBusquedaChange uses the
    // position of the chosen item to find the field name. A field without a title shows its own
    // name.
    CmbCampos->ClearCodigos();
    CmbCampos->SetItems({});
    QStringList items;
    for (TField* campo : CdsTmp->Fields()) {
        const int i = campo->Index();
        CmbCampos->AddCodigo(campo->FieldName());
        items << (HayTitulos() && i < gTitulosActuales->Count() ? gTitulosActuales->Get(i) : campo->FieldName());
    }
    CmbCampos->SetItems(items);
    if (!items.isEmpty())
        CmbCampos->SetItemIndex(0);

    edtBusqueda->Clear();
    edtValor->Clear();
}

void TCaptura::CdsTmpAfterOpen(TDataSet*)
{
    // The counts must agree before the loop uses a title's position as a field's position;
    // otherwise the labels stay unchanged.
    if (HayTitulos() && gTitulosActuales->Count() != CdsTmp->FieldCount()) {
        ShowMessage(QStringLiteral("[Error en TITULOS][Falta definicion de titulos]"));
    } else if (HayTitulos()) {
        for (int i = 0; i < gTitulosActuales->Count(); ++i)
            CdsTmp->Fields()[i]->SetDisplayLabel(gTitulosActuales->Get(i));
    }
    // The grid lays its columns out again for the new titles.
    DBGrid1->SetWidth(DBGrid1->Width() + 1);
    DBGrid1->SetWidth(DBGrid1->Width() - 1);
}

void TCaptura::Datos1DataChange(TObject*, TField*) { BitBtnAceptar->SetEnabled(TieneFilas(CdsTmp)); }

// Entry i of Variables names the column to read and entry i of Destino the field to write. The
// first bad entry ends the copy with a message, and pairs already written stay written.
void TCaptura::Copiar()
{
    for (int i = 0; i < FVariables->Count(); ++i) {
        const QString n = QString::number(i + 1);
        const QString v = Mayusculas(FVariables->Get(i));
        FVariables->Put(i, v);
        if (v.isEmpty()) {
            ShowMessage(QStringLiteral("[Error en VARIABLES][Linea (") + n + QStringLiteral(") vacia ]"));
            return;
        }
        // Without a target dataset this check is skipped, and FieldByName below raises for an
        // unknown column.
        if (FDataSet) {
            bool existe = false;
            for (TField* campo : CdsTmp->Fields())
                existe = existe || Mayusculas(campo->FieldName()) == v;
            if (!existe) {
                ShowMessage(QStringLiteral("[Error en VARIABLES][no existe variable <") + v + QStringLiteral("> en Query ]"));
                return;
            }
        }
        const QString valor = CdsTmp->FieldByName(v)->AsString();
        // Collected before the target is examined, so the caller gets the value even when there is
        // no dataset or it is not being edited.
        FValores->Add(valor);
        if (!FDataSet)
            continue;

        const QString d = i < FDestino->Count() ? Mayusculas(FDestino->Get(i)) : QString();
        if (i < FDestino->Count())
            FDestino->Put(i, d);
        if (d.isEmpty()) {
            ShowMessage(QStringLiteral("[Error en DESTINO][Linea (") + n + QStringLiteral(") vacia ]"));
            return;
        }
        if (!FDataSet->Editing())
            continue;

        if (TZPField* boton = gBotonActual) {
            // The lookup value is stored before the destination field is written, so code reacting
            // to that write can already read it.
            const QString lookUp = boton->LookUpField();
            if (lookUp.isEmpty()) {
                boton->SetValorLookUp(QString());
            } else if (TField* campo = CdsTmp->FindField(Trim(lookUp))) {
                boton->SetValorLookUp(campo->AsString());
            } else {
                MessageDlg(QStringLiteral(" Error de parametrización de componente [") + boton->Name()
                               + QStringLiteral("] campo LookUpField [") + lookUp
                               + QStringLiteral("] no encontrado en query de consulta "),
                           mtError, mbOK, 0);
            }
        }

        // The field's rules see tag + 1000 while the capture writes it.
        TField* destino = FDataSet->FieldByName(d);
        // A tag of 3 reads 1003 during the write. It is restored on both paths, or the next
        // capture would add another 1000.
        const int tag = destino->Tag();
        destino->SetTag(tag + 1000);
        try {
            destino->SetAsString(valor);
        } catch (...) {
            destino->SetTag(tag);
            throw;
        }
        destino->SetTag(tag);
    }
}

void TCaptura::BitBtnAceptarClick(TObject*) { Copiar(); }

void TCaptura::DBGrid1DblClick(TObject*)
{
    // A double click on an empty grid has no row to copy.
    if (!TieneFilas(CdsTmp))
        return;
    Copiar();
    Close();
    // Setting the flag after Close() is still in time, because EjecutarCaptura reads it once
    // ShowModal has returned.
    gDobleClick = true;
}

void TCaptura::CmbCamposClick(TObject*)
{
    // A text typed for one column may not fit the type of another, so the search starts again.
    edtBusqueda->Clear();
    edtValor->Clear();
}

// The key event comes before the text changes, so this keeps the text as it was without the new
// key.
void TCaptura::edtBusquedaKeyPress(TObject*, QChar&) { gBusquedaAnterior = edtBusqueda->Text(); }

void TCaptura::edtBusquedaChange(TObject*)
{
    const QString texto = edtBusqueda->Text();
    const int indice = CmbCampos->ItemIndex();
    if (texto.isEmpty() || indice < 0 || indice >= CmbCampos->Codigos().size())
        return;
    const QString columna = CmbCampos->Codigos().at(indice);
    TField* campo = CdsTmp->FindField(columna);
    if (!campo || !CdsTmp->Active())
        return;
    // The text takes the type of the column's value in the current row; a
    // null value has no type to refuse it, and the search compares the text.
    QVariant buscado = texto;
    // In a numeric column, "12" followed by "x" fails to convert and the box returns to "12".
    // Setting the text this way can run this handler again, now with the earlier text.
    if (!campo->IsNull()) {
        try {
            buscado = campo->Convert(texto);
        } catch (const EConvertError&) {
            edtBusqueda->SetText(gBusquedaAnterior);
            edtValor->Clear();
            return;
        }
    }
    // Partial and without case: "ban" finds a row whose value starts with "Banco".
    CdsTmp->Locate(columna, buscado, TLocateOptions(loCaseInsensitive) | loPartialKey);
}

void TCaptura::SpeedButton1Click(TObject*)
{
    // This assignment does not pass through the key event, so the earlier text is saved here for
    // the same way back.
    gBusquedaAnterior = edtBusqueda->Text();
    edtBusqueda->SetText(edtValor->Text());
}
