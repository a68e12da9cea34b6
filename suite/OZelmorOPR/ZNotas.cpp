/*
 * A speed button that shows and saves a text note for the current record. The record's key comes
 * from a field of the dataset, and the server calls identify a note by company, form name and key.
 * A click checks the key and reads the note before building the modal window, so a failure there
 * raises without opening anything.
 */
#include "ZNotas.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "ClientDataSet.h"
#include "DataSource.h"
#include "Field.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "ZDialogos.h"

#include <QScopeGuard>

Z_REGISTER_CLASS(TZNotas);

namespace {
// The server keeps notes of up to this many characters.
constexpr int kNoteSize = 4000;

struct Destino {
    zclient::IAppServer* server;
    QString value;
};
} // namespace

TZNotas::TZNotas(TComponent* owner) : TSpeedButton(owner) {}

TDataSet* TZNotas::DataSet() const
{
    // A dataset set directly wins over the one reached through the data source.
    if (FDataSet)
        return FDataSet;
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

void TZNotas::SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }
TDataSource* TZNotas::DataSource() const { return FDataSource; }
void TZNotas::SetDataSource(TDataSource* source) { FDataSource = source; }

QString TZNotas::Llave() const
{
    TDataSet* ds = DataSet();
    const QString none = QStringLiteral("No hay un registro actual: elija un registro para ver o escribir sus notas.");
    if (!ds || !ds->Active() || ds->IsEmpty())
        throw EDatabaseError(none);
    TField* field = ds->FindField(FDataField);
    if (!field)
        throw EDatabaseError(QStringLiteral("Las notas no encuentran el campo «%1» en «%2».").arg(FDataField, ds->Name()));
    // Trimmed, so a key padded with blanks reaches the same note, and a key of blanks alone counts
    // as no record.
    const QString value = field->AsString().trimmed();
    if (value.isEmpty())
        throw EDatabaseError(none);
    return value;
}

namespace {
zclient::IAppServer* ServerOf(TDataSet* ds)
{
    // The connection must be set on the dataset itself; the library's single live connection is
    // not looked up here.
    auto* cds = qobject_cast<TClientDataSet*>(ds);
    if (!cds || !cds->RemoteServer())
        throw EDatabaseError(QStringLiteral("Las notas necesitan una conexión con el servidor de aplicaciones."));
    return cds->RemoteServer()->AppServer();
}
} // namespace

// Notes belong to the current company: two companies' records with the same
// key value have notes of their own.
QString TZNotas::LeerNota() const
{
    const QString key = Llave();
    zclient::IAppServer* server = ServerOf(DataSet());
    // The application's tag holds the current company's number. Reading and saving must pass the
    // same first three values in the same order, or a saved note would not be found again.
    const QVariantList args = {Application()->Tag(), FNombreForma, key};
    return CallServer([&] { return server->Call(QStringLiteral("LeerNota"), args).toString(); });
}

void TZNotas::GuardarNota(const QString& text) const
{
    const QString key = Llave();
    zclient::IAppServer* server = ServerOf(DataSet());
    const QVariantList args = {Application()->Tag(), FNombreForma, key, text};
    CallServer([&] { server->Call(QStringLiteral("GuardarNota"), args); });
}

void TZNotas::Click()
{
    TSpeedButton::Click();
    const QString key = Llave();
    const QString note = LeerNota();

    TForm* form = Create<TForm>(nullptr);
    // The form has no owner, so this guard frees it on each way out, exceptions included; the
    // controls below are owned by the form and go with it.
    auto release = qScopeGuard([form] { form->Free(); });
    form->SetName(QStringLiteral("FrmZNotas"));
    form->SetCaption(FTituloForma.isEmpty() ? QStringLiteral("Notas") : QStringLiteral("Notas - ") + FTituloForma);
    form->SetBorderStyle(TForm::bsDialog);
    form->SetPosition(TForm::poScreenCenter);
    form->SetClientWidth(420);
    form->SetClientHeight(280);

    auto* info = new TLabel(form);
    info->SetName(QStringLiteral("LblRegistro"));
    info->SetParent(form);
    info->SetCaption(FUsuario.isEmpty() ? QStringLiteral("Registro: %1").arg(key)
                                        : QStringLiteral("Registro: %1    Usuario: %2").arg(key, FUsuario));
    info->SetBounds(8, 8, 404, 17);
    auto* memo = new TMemo(form);
    memo->SetName(QStringLiteral("MemNota"));
    memo->SetParent(form);
    memo->SetMaxLength(kNoteSize);
    memo->SetText(note);
    memo->SetBounds(8, 30, 404, 208);
    TButton* guardar = CrearBoton(form, QStringLiteral("BtnGuardar"), QStringLiteral("&Guardar"), 226, 248);
    CrearBotonCancelar(form, 322, 248);
    // A refused save is told and the window stays open with the text.
    guardar->OnClick = [this, form, memo](TObject*) {
        // The memo's text ends each line with a break; the last one is not the user's.
        QString text = memo->Text();
        // Removes one break only: \"Pagar\" followed by two breaks is saved with one, so a blank
        // line the user typed survives.
        if (text.endsWith(QStringLiteral("\r\n")))
            text.chop(2);
        try {
            GuardarNota(text);
            // Reached only when the save returned without raising; setting the result is what
            // closes the modal window.
            form->SetModalResult(mrOk);
        } catch (const Exception& error) {
            ShowMessage(error.Message());
        }
    };
    form->SetActiveControl(memo);
    form->ShowModal();
}
