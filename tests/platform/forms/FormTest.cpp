/*
 * Tests how forms close, run modally and expose their window handle, and how messages reach the
 * user. ShowModal and the message functions block until answered, so each test sets up its answer
 * first: a ModalDriver step, a modal hook, a Messages responder or a timer. The modal hook and the
 * message responder are shared by the whole program, so a test that replaces one directly puts the
 * previous one back. Forms are created under Application() and freed by the test, except where
 * closing frees them.
 */
#include "Application.h"
#include "Forms.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using ztest::Messages;
using ztest::ModalDriver;

TEST(Form, CloseRunsTheCloseQueryThenTheCloseEvent)
{
    auto* form = Create<TForm>(Application());
    QStringList seen;
    bool allow = false;
    form->OnCloseQuery = [&](TObject*, bool& canClose) {
        seen << "query";
        canClose = allow;
    };
    form->OnClose = [&](TObject*, TCloseAction& action) {
        seen << "close";
        // Hiding is the action proposed unless the handler changes it, so the form survives Close
        // and can be freed below.
        EXPECT_EQ(action, TCloseAction::caHide);
    };
    form->Show();
    ASSERT_TRUE(form->Widget()->isVisible());
    form->Close();
    EXPECT_TRUE(form->Visible()); // refused
    allow = true;
    form->Close();
    EXPECT_FALSE(form->Visible());
    // The refused attempt leaves only its query: OnClose does not run until the query allows it.
    EXPECT_EQ(seen, (QStringList{"query", "query", "close"}));
    form->Free();
}

TEST(Form, CloseWithFreeActionReleasesTheForm)
{
    // A QPointer turns null when the form is destroyed, so the test can watch for that without
    // touching a dead object.
    QPointer<TForm> form = Create<TForm>(Application());
    form->OnClose = [](TObject*, TCloseAction& action) { action = TCloseAction::caFree; };
    form->Show();
    form->Close();
    // Waits, so the release may come after Close has returned; freeing a form inside its own event
    // would pull it away from the running code.
    EXPECT_TRUE(ztest::WaitFor([&] { return form.isNull(); }));
}

TEST(Form, ShowModalReturnsTheResultSetWhileItShows)
{
    auto* form = Create<TForm>(Application());
    ModalDriver driver;
    // Queued before ShowModal, which does not return until a result is set. Each step serves one
    // modal showing, hence the 2 seen at the end.
    driver.Then([](TForm* f) {
        EXPECT_TRUE(f->Visible());
        f->SetModalResult(mrOk);
    });
    EXPECT_EQ(form->ShowModal(), int(mrOk));
    EXPECT_FALSE(form->Visible());
    // Close on a modal form ends it as cancelled, after the close query.
    bool queried = false;
    // Leaves the flag alone, and the form still closes: it starts out as true.
    form->OnCloseQuery = [&](TObject*, bool&) { queried = true; };
    driver.Then([](TForm* f) { f->Close(); });
    EXPECT_EQ(form->ShowModal(), int(mrCancel));
    EXPECT_TRUE(queried);
    EXPECT_EQ(driver.Seen(), 2);
    form->Free();
}

TEST(Form, ModalResultSetLaterFromAnEventEndsTheLoop)
{
    // The loop itself: a window left open by the hook ends when an event sets
    // its result.
    auto* form = Create<TForm>(Application());
    // The hook returns without setting a result, so ShowModal has to wait in its own loop. The
    // previous hook is kept because the tests that follow rely on it.
    ModalHook previous = SetModalHook([](TForm* f) {
        // Guards the timer: should the form be gone when it fires, the pointer is null and nothing
        // is done.
        QPointer<TForm> g(f);
        QTimer::singleShot(10, [g] {
            if (g)
                g->SetModalResult(mrYes);
        });
    });
    EXPECT_EQ(form->ShowModal(), int(mrYes));
    SetModalHook(previous);
    form->Free();
}

TEST(Form, VisibleFollowsTheWindowWhenShownThroughItsHandle)
{
    auto* form = Create<TForm>(Application());
    int shows = 0;
    form->OnShow = [&](TObject*) { ++shows; };
    // The host deletes its child widgets when it goes out of scope, so the form is freed before
    // the test ends.
    QWidget host;
    QWidget* window = WidgetOfHandle(form->Handle());
    window->setParent(&host);
    // A child widget is visible only inside a visible parent, so the host is shown first.
    host.show();
    window->show();
    EXPECT_TRUE(form->Visible());
    // Showing the bare Qt widget must count as showing the form, and only once.
    EXPECT_EQ(shows, 1);
    window->hide();
    EXPECT_FALSE(form->Visible());
    form->Free();
}

TEST(Form, HandleIsStableAndLeadsBackToTheWindow)
{
    auto* form = Create<TForm>(Application());
    const HWND h = form->Handle();
    EXPECT_NE(h, 0u);
    EXPECT_EQ(form->Handle(), h);
    EXPECT_EQ(WidgetOfHandle(h), form->Widget());
    form->Free();
    // After the form is freed, its old handle leads to nothing instead of to a dead widget.
    EXPECT_EQ(WidgetOfHandle(h), nullptr);
}

TEST(Messages, EveryMessageGoesThroughTheResponder)
{
    Messages messages;
    ShowMessage(QStringLiteral("uno"));
    // Sets the reply for the questions that follow.
    messages.Answer(mrYes);
    EXPECT_EQ(MessageDlg(QStringLiteral("dos"), mtConfirmation, mbYes | mbNo, 0), int(mrYes));
    EXPECT_EQ(MessageBox(QStringLiteral("tres"), QStringLiteral("T"), MB_OK), int(IDOK));
    EXPECT_EQ(messages.Texts(), (QStringList{"uno", "dos", "tres"}));
    // Errors handed to the application object are shown as error messages.
    Application()->HandleException(Exception(QStringLiteral("cuatro")));
    Application()->HandleException(EAbort(QStringLiteral("silencio")));
    // Four and not five: EAbort is a silent exception, so it shows no message. The check also
    // stops the test before last() is read from an empty list.
    ASSERT_EQ(messages.Count(), 4);
    EXPECT_EQ(messages.Shown().last().type, mtError);
}

// The Qt message boxes themselves, without the tests' responder: each is
// read and answered by a timer, so none is left open.
TEST(Messages, QtMessageBoxesHaveSpanishButtons)
{
    const MessageResponder previous = SetMessageResponder(nullptr);
    QStringList seen;
    // Called before each message, since the call that shows the box blocks. The zero timer fires
    // inside the box's own event loop, when it is the active modal widget. The button is captured
    // by value because this function has returned by then.
    const auto answer = [&](QMessageBox::StandardButton press) {
        QTimer::singleShot(0, [&seen, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            QStringList texts;
            for (QAbstractButton* b : box->buttons())
                texts << b->text();
            // Button order depends on the platform's style, so the texts are sorted before
            // comparing.
            texts.sort();
            seen << texts.join(u',');
            // A box without the expected button is rejected, so a failure shows in the results
            // instead of leaving the test waiting.
            if (QAbstractButton* b = box->button(press))
                b->click();
            else
                box->reject();
        });
    };
    answer(QMessageBox::Ok);
    ShowMessage(QStringLiteral("uno"));
    answer(QMessageBox::No);
    EXPECT_EQ(MessageDlg(QStringLiteral("dos"), mtConfirmation, mbYes | mbNo, 0), int(mrNo));
    answer(QMessageBox::Cancel);
    EXPECT_EQ(MessageDlg(QStringLiteral("tres"), mtWarning, mbOK | mbCancel, 0), int(mrCancel));
    answer(QMessageBox::Yes);
    EXPECT_EQ(MessageBox(QStringLiteral("cuatro"), QStringLiteral("T"), MB_YESNOCANCEL), int(IDYES));
    // Restored before the last check, so that later tests do not open real boxes.
    SetMessageResponder(previous);
    EXPECT_EQ(seen, (QStringList{"Aceptar", "No,Sí", "Aceptar,Cancelar", "Cancelar,No,Sí"}));
}
