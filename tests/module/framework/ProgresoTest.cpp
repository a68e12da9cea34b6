// The progress dialog as the import and other long operations drive it.
#include "Application.h"
#include "TestSupport.h"
#include "Uprogres.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the shared progress dialog through the calls a long operation makes and reads the outcome
// from its labels, caption, visibility and cancel flag. The fixture creates the dialog through the
// application object before a test and frees it afterwards, so the tests meet only in the
// FrmProgress global. Inicializar opens a run, Siguiente or Estado move the counter, and Finalizar
// hides the window. In the cancel tests ztest::Messages supplies the answers to the confirmation
// box, so that no user is needed.
class Progreso : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The title must be known text, because both the dialog's fallback caption and the caption
        // of the cancel question are compared with it.
        Application()->SetTitle(QStringLiteral("Anfitrión de pruebas"));
        Application()->CreateForm(FrmProgress);
    }
    void TearDown() override
    {
        if (FrmProgress)
            FrmProgress->Free();
        // The global is emptied after the free so that it does not point at a dead dialog when the
        // next SetUp runs.
        FrmProgress = nullptr;
    }
    // The label text ends in a blank, which is why the expected counters are written as "1/3 " and
    // not "1/3".
    QString Contador() const { return FrmProgress->LblRelacion->Caption(); }
};

TEST_F(Progreso, TheCounterNeverPassesTheMaximum)
{
    struct Caso {
        const char* nombre;
        // The whole sequence of calls for a case, starting with its own Inicializar, so a row does
        // not depend on the rows before it.
        std::function<void(TFrmProgress*)> pasos;
        QString contador;
    };
    // Position and maximum are bounded separately. Estado("a", 5) after Inicializar(3) is cut to
    // 3/3, while Estado("a", 4, 10) first raises the maximum to 10 and so keeps the 4. A total of
    // 0 leaves the maximum of 3 in force, and a negative maximum counts as 0.
    const QList<Caso> casos = {
        {"Inicializar 3", [](TFrmProgress* f) { f->Inicializar(3); }, "0/3 "},
        {"one step", [](TFrmProgress* f) { f->Inicializar(3); f->Siguiente("a"); }, "1/3 "},
        {"three steps", [](TFrmProgress* f) { f->Inicializar(3); for (int i = 0; i < 3; ++i) f->Siguiente("a"); }, "3/3 "},
        {"four steps", [](TFrmProgress* f) { f->Inicializar(3); for (int i = 0; i < 4; ++i) f->Siguiente("a"); }, "3/3 "},
        {"maximum 0", [](TFrmProgress* f) { f->Inicializar(0); f->Siguiente("a"); }, "0/0 "},
        {"negative maximum", [](TFrmProgress* f) { f->Inicializar(-5); f->Siguiente("a"); }, "0/0 "},
        {"count above the maximum", [](TFrmProgress* f) { f->Inicializar(3); f->Estado("a", 5); }, "3/3 "},
        {"total given", [](TFrmProgress* f) { f->Inicializar(3); f->Estado("a", 4, 10); }, "4/10 "},
        {"total 0 keeps the maximum", [](TFrmProgress* f) { f->Inicializar(3); f->Estado("a", 2, 0); }, "2/3 "},
        {"no maximum leaves the position", [](TFrmProgress* f) { f->Inicializar(0); f->Estado("a", 2, 0); }, "0/0 "},
    };
    for (const Caso& caso : casos) {
        caso.pasos(FrmProgress);
        EXPECT_EQ(Contador(), caso.contador) << caso.nombre;
        // All rows share one dialog, so each run is ended before the next row opens its own.
        FrmProgress->Finalizar();
    }
}

TEST_F(Progreso, TitlesAndMessagesKeepOrLoseTheirBlanksAsTheyShould)
{
    // Titulo writes the text as given, whereas Inicializar and Siguiente trim it; the same padded
    // text is passed to both routes to show the difference.
    FrmProgress->Titulo(QStringLiteral("  Paso uno  "));
    EXPECT_EQ(FrmProgress->lblMensaje->Caption(), "  Paso uno  ");
    FrmProgress->Inicializar(QStringLiteral("  Paso uno  "), 2);
    EXPECT_EQ(FrmProgress->lblMensaje->Caption(), "Paso uno");
    EXPECT_EQ(FrmProgress->lblSubMensaje->Caption(), "");
    FrmProgress->Siguiente(QStringLiteral("  cuenta 1105  "));
    EXPECT_EQ(FrmProgress->MensajeProgreso(), "cuenta 1105");
    EXPECT_EQ(FrmProgress->lblSubMensaje->Caption(), "cuenta 1105");
    FrmProgress->Finalizar();
    EXPECT_FALSE(FrmProgress->Visible());

    // The overload that takes just a maximum supplies a default message, which must replace "Paso
    // uno" from the earlier run.
    FrmProgress->Inicializar(7);
    EXPECT_EQ(FrmProgress->lblMensaje->Caption(), "Procesando Información ...");
}

TEST_F(Progreso, TheCaptionIsTheProcessNameOrTheApplicationTitle)
{
    // A name of three blanks trims to nothing, so the caption falls back to the application title
    // and not to the message "Título".
    FrmProgress->Inicializar(QStringLiteral("   "), QStringLiteral("Título"), 1);
    EXPECT_EQ(FrmProgress->Caption(), "Anfitrión de pruebas");
    FrmProgress->Finalizar();
    FrmProgress->Inicializar(QStringLiteral("  Importación  "), QStringLiteral("Título"), 1);
    EXPECT_EQ(FrmProgress->TituloProgreso(), "Importación");
    EXPECT_EQ(FrmProgress->Caption(), "Importación");
}

TEST_F(Progreso, InicializarOnAVisibleWindowResetsWithoutShowingAgain)
{
    FrmProgress->Inicializar(QStringLiteral("Uno"), 5);
    FrmProgress->Siguiente(QStringLiteral("x"));
    // The flag is set by hand so that the last check can show the second Inicializar clears it.
    FrmProgress->gBoCancel = true;
    int shows = 0;
    // The handler is attached after the first Inicializar has shown the window, so the count
    // covers just a second showing.
    FrmProgress->OnShow = [&](TObject*) { ++shows; };
    FrmProgress->Inicializar(QStringLiteral("Dos"), 4);
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(FrmProgress->Visible());
    EXPECT_EQ(Contador(), "0/4 ");
    EXPECT_EQ(FrmProgress->lblSubMensaje->Caption(), "");
    EXPECT_EQ(FrmProgress->lblMensaje->Caption(), "Dos");
    EXPECT_FALSE(FrmProgress->gBoCancel);
}

TEST_F(Progreso, CancelAsksAndOnlyYesRequestsTheStop)
{
    ztest::Messages mensajes;
    FrmProgress->Inicializar(3);
    // The answer has to be queued before the click, because the question is asked and answered
    // inside Click.
    mensajes.Answer(IDNO);
    FrmProgress->BtnCancel->Click();
    ASSERT_EQ(mensajes.Count(), 1);
    EXPECT_EQ(mensajes.Shown()[0].text, "Esta seguro de cancelar el proceso?");
    EXPECT_EQ(mensajes.Shown()[0].caption, "Anfitrión de pruebas");
    EXPECT_EQ(mensajes.Shown()[0].flags, 36);
    EXPECT_FALSE(FrmProgress->gBoCancel);
    EXPECT_TRUE(FrmProgress->Visible());

    mensajes.Answer(IDYES);
    FrmProgress->BtnCancel->Click();
    EXPECT_TRUE(FrmProgress->gBoCancel);
    EXPECT_FALSE(FrmProgress->Visible());

    // The dialog can be used again after a cancel: a new Inicializar clears the flag and shows the
    // window.
    FrmProgress->Inicializar(3);
    EXPECT_FALSE(FrmProgress->gBoCancel);
    EXPECT_TRUE(FrmProgress->Visible());
}

// A click queued while the operation runs is handled inside Siguiente, so
// the loop sees the flag at its next step.
TEST_F(Progreso, AClickOnCancelIsHandledInsideTheOperationsLoop)
{
    ztest::Messages mensajes(IDYES);
    FrmProgress->Inicializar(100);
    auto* boton = FrmProgress->BtnCancel->Widget();
    ASSERT_NE(boton, nullptr);
    int pasos = 0;
    for (; pasos < 100 && !FrmProgress->gBoCancel; ++pasos) {
        // The click is posted during the third pass (pasos is 2) and waits in the event queue
        // until Siguiente handles events. That sets the flag, the loop increments pasos to 3 and
        // its condition ends it, hence the expected 3.
        if (pasos == 2)
            QTimer::singleShot(0, boton, [boton] { QTest::mouseClick(boton, Qt::LeftButton); });
        FrmProgress->Siguiente(QStringLiteral("fila %1").arg(pasos));
    }
    EXPECT_TRUE(FrmProgress->gBoCancel);
    EXPECT_EQ(pasos, 3);
    EXPECT_EQ(mensajes.Count(), 1);
}

} // namespace
