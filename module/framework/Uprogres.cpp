/*
 * Drives the progress window through private setters that keep a field, its control and the
 * counter label in step. An operation calls Inicializar, then Siguiente or Estado for each step,
 * and Finalizar at the end. Every message change processes pending events, so a confirmed Cancel
 * can set gBoCancel before such a call returns, and the operation has to read that flag itself.
 */
#include "Uprogres.h"

#include "Application.h"
#include "ClassRegistry.h"
#include "SysUtils.h"

TFrmProgress* FrmProgress = nullptr;

Z_REGISTER_DESCRIPTION(TFrmProgress, ":/forms/Uprogres.dfm");

TFrmProgress::TFrmProgress(TComponent* owner) : TForm(owner) {}

TFrmProgress::~TFrmProgress() = default;

// The bar keeps its position within 0 and its maximum; the counter never
// shows a position above the maximum and always ends with one blank.
void TFrmProgress::MostrarRelacion()
{
    const int p = ProgressBar1->Position();
    const int m = ProgressBar1->Max();
    LblRelacion->SetCaption(p < m ? QString::asprintf("%d/%d ", p, m) : QString::asprintf("%d/%d ", m, m));
}

void TFrmProgress::AsignarProgressBarPosition(int value)
{
    // Keeps the value as requested, even where the bar limits it: with a maximum of 10, a request
    // for 12 leaves 12 here while the counter reads "10/10 ".
    FProgressBarPosition = value;
    ProgressBar1->SetPosition(value);
    MostrarRelacion();
}

void TFrmProgress::AsignarProgressBarMax(int value)
{
    FProgressBarMax = value;
    ProgressBar1->SetMax(value);
    MostrarRelacion();
}

void TFrmProgress::AsignarTituloProgreso(const QString& value)
{
    FTituloProgreso = Trim(value);
    SetCaption(FTituloProgreso);
}

void TFrmProgress::AsignarMensajeProgreso(const QString& value)
{
    FMensajeProgreso = Trim(value);
    lblSubMensaje->SetCaption(FMensajeProgreso);
    Application()->ProcessMessages();
}

void TFrmProgress::Inicializar(const QString& pStTitulo, int pInMaximo)
{
    Titulo(pStTitulo);
    lblMensaje->SetCaption(Trim(pStTitulo));
    lblSubMensaje->SetCaption(QString());
    LblRelacion->SetCaption(QString());
    // The maximum goes first, because the position is held within it; a negative maximum counts as
    // 0, which gives the counter "0/0 ".
    AsignarProgressBarMax(pInMaximo < 0 ? 0 : pInMaximo);
    AsignarProgressBarPosition(0);
    Application()->ProcessMessages();
    gBoCancel = false;
    if (!Visible())
        Show();
}

void TFrmProgress::Inicializar(int pInMaximo)
{
    Inicializar(QStringLiteral("Procesando Información ..."), pInMaximo);
}

void TFrmProgress::Inicializar(const QString& pStProcNomb, const QString& pStTitulo, int pInMaximo)
{
    AsignarTituloProgreso(pStProcNomb);
    Inicializar(pStTitulo, pInMaximo);
}

void TFrmProgress::Titulo(const QString& pStTitulo)
{
    lblMensaje->SetCaption(pStTitulo);
}

void TFrmProgress::Siguiente(const QString& pStMensage)
{
    AsignarMensajeProgreso(pStMensage);
    // Steps from the bar's own position, not from FProgressBarPosition, so further calls at the
    // maximum leave the bar full.
    AsignarProgressBarPosition(ProgressBar1->Position() + 1);
    // The message setter processed events before the bar moved; this second pass lets the new
    // position show.
    Application()->ProcessMessages();
}

void TFrmProgress::Estado(const QString& pStMensage)
{
    AsignarMensajeProgreso(pStMensage);
}

void TFrmProgress::Estado(const QString& pStMensage, int pSmConteo)
{
    AsignarMensajeProgreso(pStMensage);
    AsignarProgressBarPosition(pSmConteo);
}

// The count becomes the position itself, so the counter reads "count/total"
// as it does for every other call of the dialog.
void TFrmProgress::Estado(const QString& pStMensage, int pSmConteo, int pSmTotal)
{
    AsignarMensajeProgreso(pStMensage);
    // A total of 0 keeps the current maximum. A new total is set before the count: going from a
    // maximum of 10 to 30 of 50, the old limit would hold the bar at 10.
    if (pSmTotal != 0)
        AsignarProgressBarMax(pSmTotal);
    if (ProgressBar1->Max() > 0)
        AsignarProgressBarPosition(pSmConteo);
}

void TFrmProgress::Finalizar()
{
    Close();
}

void TFrmProgress::FormCreate(TObject*)
{
    gBoCancel = false;
}

void TFrmProgress::FormShow(TObject*)
{
    gBoCancel = false;
    SetCaption(Trim(FTituloProgreso).isEmpty() ? Application()->Title() : FTituloProgreso);
}

void TFrmProgress::BtnCancelClick(TObject*)
{
    if (MessageBox(QStringLiteral("Esta seguro de cancelar el proceso?"), Application()->Title(),
                   MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // Only records the request and closes the window; the operation keeps running until it
        // tests the flag.
        gBoCancel = true;
        Close();
    }
}
