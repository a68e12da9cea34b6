#pragma once
// Progress dialog of long operations on the user-interface thread: a message
// line, a sub-message line, a bar with its counter, and a cancel request.
// It changes only when the operation calls it; those calls let the
// application process pending messages, so Cancel is handled inside the
// operation's loop.

#include "Buttons.h"
#include "Forms.h"
#include "Images.h"
#include "StdCtrls.h"

class TFrmProgress : public TForm {
    Q_OBJECT
    Q_PROPERTY(TProgressBar* ProgressBar1 MEMBER ProgressBar1)
    Q_PROPERTY(TLabel* lblSubMensaje MEMBER lblSubMensaje)
    Q_PROPERTY(TLabel* lblMensaje MEMBER lblMensaje)
    Q_PROPERTY(TBitBtn* BtnCancel MEMBER BtnCancel)
    Q_PROPERTY(TLabel* LblRelacion MEMBER LblRelacion)
    Q_PROPERTY(TImage* ImgLogo MEMBER ImgLogo)

public:
    explicit TFrmProgress(TComponent* owner);
    ~TFrmProgress() override;

    TProgressBar* ProgressBar1 = nullptr;
    TLabel* lblSubMensaje = nullptr;
    TLabel* lblMensaje = nullptr;
    TBitBtn* BtnCancel = nullptr;
    TLabel* LblRelacion = nullptr;
    TImage* ImgLogo = nullptr;

    // True once the user has confirmed Cancel; cleared by Inicializar and on show.
    bool gBoCancel = false;

    int ProgressBarPosition() const { return FProgressBarPosition; }
    void SetProgressBarPosition(int value) { AsignarProgressBarPosition(value); }
    int ProgressBarMax() const { return FProgressBarMax; }
    void SetProgressBarMax(int value) { AsignarProgressBarMax(value); }
    QString TituloProgreso() const { return FTituloProgreso; }
    void SetTituloProgreso(const QString& value) { AsignarTituloProgreso(value); }
    QString MensajeProgreso() const { return FMensajeProgreso; }
    void SetMensajeProgreso(const QString& value) { AsignarMensajeProgreso(value); }

    void Inicializar(const QString& pStTitulo, int pInMaximo);
    void Inicializar(int pInMaximo);
    void Inicializar(const QString& pStProcNomb, const QString& pStTitulo, int pInMaximo);
    void Titulo(const QString& pStTitulo);
    void Siguiente(const QString& pStMensage);
    void Estado(const QString& pStMensage);
    void Estado(const QString& pStMensage, int pSmConteo);
    void Estado(const QString& pStMensage, int pSmConteo, int pSmTotal);
    void Finalizar();

    Q_INVOKABLE void FormCreate(TObject* Sender);
    Q_INVOKABLE void FormShow(TObject* Sender);
    Q_INVOKABLE void BtnCancelClick(TObject* Sender);

private:
    void AsignarProgressBarPosition(int value);
    void AsignarProgressBarMax(int value);
    void AsignarTituloProgreso(const QString& value);
    void AsignarMensajeProgreso(const QString& value);
    void MostrarRelacion();

    int FProgressBarPosition = 0;
    int FProgressBarMax = 0;
    QString FTituloProgreso;
    QString FMensajeProgreso;
};

extern TFrmProgress* FrmProgress;
