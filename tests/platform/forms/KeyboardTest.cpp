// Keyboard and focus of forms: the key preview, Enter and Esc on default and
// cancel buttons, the tab order, and the exit of a control losing the focus.
#include "Buttons.h"
#include "ExtCtrls.h"
#include "FormFixture.h"
#include "Notebook.h"
#include "StdCtrls.h"
#include "TestSupport.h"

#include <QLineEdit>
#include <QPushButton>

using ztest::Messages;
using ztest::ModalDriver;

namespace {

// An edit that records its exits and enters, as a data-aware edit writes
// its pending value on exit; it can be told to refuse leaving.
class RecordingEdit : public TEdit {
public:
    using TEdit::TEdit;
    // Points at a list local to the test and not owned; while it is null nothing is recorded.
    QStringList* log = nullptr;
    // Both the switch and the message: as long as it is not empty, an exit throws it as the text
    // of an Exception.
    QString refuse;
    void DoEnter() override
    {
        // The entry is written before the base class runs, so the log shows the order in which
        // controls are reached, whatever TEdit does next.
        if (log)
            *log << "enter " + Name();
        TEdit::DoEnter();
    }
    void DoExit() override
    {
        if (log)
            *log << "exit " + Name();
        // The attempt is already in the log at this point, so a refused exit still leaves its
        // "exit" entry. The throw skips TEdit::DoExit.
        if (!refuse.isEmpty())
            throw Exception(refuse);
        TEdit::DoExit();
    }
};

QString FocusedName()
{
    // Starts from the widget that Qt itself gives the focus. This makes it a separate check from
    // form->ActiveControl(), which is the form's own record; several tests compare both.
    TControl* c = TControl::FindControl(QApplication::focusWidget());
    // An empty name means that the focused widget belongs to no control, or that the control was
    // given no name. Tests using this must therefore name their controls first.
    return c ? c->Name() : QString();
}

} // namespace

class Keyboard : public FormFixture {};

TEST_F(Keyboard, PreviewSeesEachCharacterFirstAndCanChangeIt)
{
    auto* edit = Add<TEdit>(nullptr, 10, 10);
    QString formSaw, editSaw;
    form->setProperty("KeyPreview", true);
    // The suite's rule: only a to z become capitals.
    form->OnKeyPress = [&](TObject*, QChar& key) {
        // Recorded before the change below, so formSaw keeps the keys as typed while editSaw gets
        // them as the form left them.
        formSaw += key;
        if (key >= QLatin1Char('a') && key <= QLatin1Char('z'))
            key = key.toUpper();
    };
    edit->OnKeyPress = [&](TObject*, QChar& key) { editSaw += key; };
    ShowActive();
    edit->SetFocus();
    // Of the four characters, a and q are in the range and become A and Q; ñ lies outside a to z
    // and 1 is no letter, so both pass unchanged.
    Type(QStringLiteral("añ1q"));
    EXPECT_EQ(formSaw, QStringLiteral("añ1q"));
    EXPECT_EQ(editSaw, QStringLiteral("Añ1Q"));
    EXPECT_EQ(edit->Text(), QStringLiteral("Añ1Q"));
    // Alt with a letter is no typed character for the form.
    Press(Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(formSaw, QStringLiteral("añ1q"));
    // Sets a known text again, so that the last check depends on the typed b alone and not on what
    // Alt+Z may have done in the edit.
    edit->SetText(QStringLiteral("Añ1Q"));

    // Without KeyPreview the form's handler does not see the control's keys.
    form->setProperty("KeyPreview", false);
    // The b stays small because the form's handler, which would have made it B, is no longer
    // called.
    Type(QStringLiteral("b"));
    EXPECT_EQ(formSaw, QStringLiteral("añ1q"));
    EXPECT_EQ(edit->Text(), QStringLiteral("Añ1Qb"));
}

TEST_F(Keyboard, ACharacterSetToZeroReachesNoControl)
{
    auto* edit = Add<TEdit>(nullptr, 10, 10);
    form->setProperty("KeyPreview", true);
    form->OnKeyPress = [](TObject*, QChar& key) {
        if (key == QLatin1Char('x'))
            key = QChar(0);
    };
    // The control's own handler can swallow as well.
    bool editSawX = false;
    edit->OnKeyPress = [&](TObject*, QChar& key) {
        // Gathers over all the keys: once an x has come through, later keys cannot set the flag
        // back to false.
        editSawX |= key == QLatin1Char('x');
        if (key == QLatin1Char('y'))
            key = QChar(0);
    };
    ShowActive();
    edit->SetFocus();
    // The form turns x into 0 before the edit's handler runs, and the edit's handler does the same
    // to y. Of "axbyc" that leaves "abc", with editSawX still false.
    Type(QStringLiteral("axbyc"));
    EXPECT_EQ(edit->Text(), QStringLiteral("abc"));
    EXPECT_FALSE(editSawX);
}

TEST_F(Keyboard, AHandlerThatRaisesShowsItsMessageAndTheKeyIsLost)
{
    auto* edit = Add<TEdit>(nullptr, 10, 10);
    form->setProperty("KeyPreview", true);
    form->OnKeyPress = [](TObject*, QChar& key) {
        if (key == QLatin1Char('!'))
            throw Exception(QStringLiteral("Tecla no válida"));
    };
    ShowActive();
    edit->SetFocus();
    Messages messages;
    // The exception does not come out of Type: a is entered, ! raises and is dropped, and b is
    // entered as usual. One failing key does not stop those after it.
    Type(QStringLiteral("a!b"));
    EXPECT_EQ(edit->Text(), QStringLiteral("ab"));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Tecla no válida")});
}

TEST_F(Keyboard, EnterSwallowedByThePreviewMovesToTheNextControl)
{
    // The suite's key handler: Enter becomes 0 and the form is sent the
    // next-control message.
    auto* first = Add<TEdit>(nullptr, 10, 10);
    auto* skipped = Add<TEdit>(nullptr, 10, 40);
    auto* second = Add<TEdit>(nullptr, 10, 70);
    first->SetName(QStringLiteral("First"));
    second->SetName(QStringLiteral("Second"));
    // It stands between the other two in creation order, so the move from First to Second proves
    // that a control without a tab stop is passed over.
    skipped->SetTabStop(false);
    form->setProperty("KeyPreview", true);
    form->OnKeyPress = [&](TObject*, QChar& key) {
        // Return and the keypad's Enter both arrive here as character 13, which is why the test
        // presses each of them once.
        if (key == QChar(13)) {
            // Without this the character would still go on to the edit after the focus had moved.
            key = QChar(0);
            form->Perform(WM_NEXTDLGCTL, 0, 0);
        }
    };
    ShowActive();
    first->SetFocus();
    Type(QStringLiteral("1"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusedName(), QStringLiteral("Second"));
    EXPECT_EQ(form->ActiveControl(), second);
    Press(Qt::Key_Enter);
    EXPECT_EQ(form->ActiveControl(), first); // wraps around
    // Still just the typed "1": neither Enter left a character behind.
    EXPECT_EQ(first->Text(), QStringLiteral("1"));
    // wParam 1: the previous control.
    form->Perform(WM_NEXTDLGCTL, 1, 0);
    // With two tab stops, going back from the first wraps round to the second.
    EXPECT_EQ(form->ActiveControl(), second);
}

TEST_F(Keyboard, TabFollowsTabOrderWithinParents)
{
    // Created out of order; TabOrder decides, a container's controls come in
    // its place, and controls that cannot take the focus are passed over.
    auto* panel = Add<TPanel>(nullptr, 0, 100, 400, 100);
    auto* c = Add<TEdit>(nullptr, 10, 10);
    auto* a = Add<TEdit>(nullptr, 10, 40);
    auto* p2 = Add<TEdit>(panel, 10, 10);
    auto* p1 = Add<TEdit>(panel, 10, 40);
    auto* hidden = Add<TEdit>(nullptr, 10, 70);
    auto* disabled = Add<TButton>(nullptr, 200, 10);
    auto* b = Add<TButton>(nullptr, 200, 40);
    const QList<std::pair<TWinControl*, const char*>> names = {
        {a, "A"}, {b, "B"}, {c, "C"}, {p1, "P1"}, {p2, "P2"}, {hidden, "Hidden"}, {disabled, "Disabled"}, {panel, "Panel"}};
    // FocusedName reports these names, so an unnamed control would show up in the visited list as
    // an empty string.
    for (auto [control, name] : names)
        control->SetName(QString::fromLatin1(name));
    a->SetTabOrder(0);
    panel->SetTabOrder(1);
    // Tab order counts within one parent. P1 takes place 0 in the panel and pushes P2, which was
    // created before it, to place 1, as the check below confirms.
    p1->SetTabOrder(0);
    // Hidden and Disabled keep places 2 and 3 among the form's controls, so the walk has to step
    // over them in the middle and not merely stop before them.
    hidden->SetTabOrder(2);
    disabled->SetTabOrder(3);
    b->SetTabOrder(4);
    c->SetTabOrder(5);
    hidden->Hide();
    disabled->SetEnabled(false);
    EXPECT_EQ(p2->TabOrder(), 1);

    ShowActive();
    // With nothing chosen, the first control in tab order has the focus.
    EXPECT_EQ(FocusedName(), QStringLiteral("A"));
    QStringList visited;
    // From A at place 0, the panel at place 1 gives P1 and P2, places 2 and 3 are skipped, then
    // come B and C. The fifth Tab wraps to A and the sixth enters the panel again.
    for (int i = 0; i < 6; ++i) {
        Press(Qt::Key_Tab);
        visited << FocusedName();
    }
    EXPECT_EQ(visited, (QStringList{"P1", "P2", "B", "C", "A", "P1"}));
    Press(Qt::Key_Backtab);
    EXPECT_EQ(FocusedName(), QStringLiteral("A"));
    // Shift+Tab sent as Tab with a modifier must act like Backtab. From A, the first in order, it
    // wraps back to C, the last.
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedName(), QStringLiteral("C"));
}

TEST_F(Keyboard, ControlsOnHiddenNotebookPagesAreSkipped)
{
    auto* notebook = Add<TNotebook>(nullptr, 0, 50, 300, 100);
    // The pages have to exist before the edits are added, since Page(0) and Page(1) are their
    // parents.
    notebook->SetPages({QStringLiteral("Uno"), QStringLiteral("Dos")});
    auto* before = Add<TEdit>(nullptr, 10, 10);
    before->SetName(QStringLiteral("Before"));
    before->SetTabOrder(0);
    auto* onFirst = Add<TEdit>(notebook->Page(0), 10, 10);
    onFirst->SetName(QStringLiteral("OnFirst"));
    auto* onSecond = Add<TEdit>(notebook->Page(1), 10, 10);
    onSecond->SetName(QStringLiteral("OnSecond"));
    ShowActive();
    before->SetFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), QStringLiteral("OnFirst"));
    notebook->SetPageIndex(1);
    // The edit itself was neither hidden nor disabled; it loses the ability to take the focus
    // because its page is not the one showing.
    EXPECT_FALSE(onFirst->CanFocus());
    // Starts again from the same control, so that one Tab enters the notebook and the page showing
    // is the sole difference from the first pass.
    before->SetFocus();
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), QStringLiteral("OnSecond"));
}

TEST_F(Keyboard, EnterAndEscapeReachTheDefaultAndCancelButtons)
{
    auto* edit = Add<TEdit>(nullptr, 10, 10);
    auto* ok = Add<TButton>(nullptr, 10, 250);
    auto* cancel = Add<TButton>(nullptr, 100, 250);
    auto* other = Add<TButton>(nullptr, 190, 250);
    ok->SetCaption(QStringLiteral("Aceptar"));
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    cancel->SetCaption(QStringLiteral("Cancelar"));
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    other->SetModalResult(mrRetry);
    int okClicks = 0;
    ok->OnClick = [&](TObject*) { ++okClicks; };
    QString formSaw;
    form->setProperty("KeyPreview", true);
    form->OnKeyPress = [&](TObject*, QChar& key) { formSaw += key; };

    ModalDriver driver;
    // ShowModal does not return until the form closes, so the keys are queued beforehand and sent
    // while the form is up.
    driver.Then([&](TForm*) {
        Activate();
        edit->SetFocus();
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(form->ShowModal(), int(mrOk));
    // The key did more than close the form with ok's result: it ran the button's OnClick, once.
    EXPECT_EQ(okClicks, 1);
    // Taken as a dialog key, Enter is no character for the form.
    EXPECT_TRUE(formSaw.isEmpty());

    driver.Then([&](TForm*) {
        Activate();
        edit->SetFocus();
        Press(Qt::Key_Escape);
    });
    EXPECT_EQ(form->ShowModal(), int(mrCancel));

    // A focused button takes Enter itself.
    driver.Then([&](TForm*) {
        Activate();
        other->SetFocus();
        Press(Qt::Key_Return);
    });
    EXPECT_EQ(form->ShowModal(), int(mrRetry));
    // Unchanged at 1: the default button was not clicked along with the focused one.
    EXPECT_EQ(okClicks, 1);
    // One for each ShowModal above, so no queued step was left out.
    EXPECT_EQ(driver.Seen(), 3);

    // A disabled default button takes nothing: Enter is typed as #13.
    ok->SetEnabled(false);
    ShowActive();
    edit->SetFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(okClicks, 1);
    // Exactly one character since the start. Besides the last Enter reaching the form, this shows
    // that neither Escape nor the Enter on the focused button was passed to OnKeyPress.
    EXPECT_EQ(formSaw, QString(QChar(13)));
}

TEST_F(Keyboard, ButtonClickGivesTheFormItsModalResult)
{
    auto* ok = Add<TBitBtn>(nullptr, 10, 250);
    ok->SetKind(TBitBtn::bkOK);
    QStringList seen;
    // Reads the form's result from inside the click, which is the one moment that can tell whether
    // it was set before or after the handler.
    ok->OnClick = [&](TObject*) { seen << QString::number(form->ModalResult()); };
    ModalDriver driver;
    driver.Then([&](TForm*) { QTest::mouseClick(ok->Widget(), Qt::LeftButton); });
    EXPECT_EQ(form->ShowModal(), int(mrOk));
    // The result is set before the handler runs.
    EXPECT_EQ(seen, QStringList{QString::number(mrOk)});
}

TEST_F(Keyboard, AcceleratorOfAButtonCaptionClicksIt)
{
    auto* edit = Add<TEdit>(nullptr, 10, 10);
    auto* button = Add<TButton>(nullptr, 10, 250);
    button->SetCaption(QStringLiteral("&Buscar"));
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    ShowActive();
    edit->SetFocus();
    // The letter after the & in the caption is the accelerator, and it works while the focus is in
    // the edit.
    Press(Qt::Key_B, Qt::AltModifier);
    // The widget shows the press before it clicks.
    EXPECT_TRUE(ztest::WaitFor([&] { return clicks == 1; }));
    // The & stays in the widget's text, since Qt uses the same mark for its own accelerators.
    EXPECT_EQ(static_cast<QPushButton*>(button->Widget())->text(), QStringLiteral("&Buscar"));
}

TEST_F(Keyboard, FocusLeaveRunsTheExitOfTheControlLeftThenTheEnterOfTheNext)
{
    QStringList log;
    auto* first = new RecordingEdit(form);
    auto* second = new RecordingEdit(form);
    for (auto [edit, name, top] : {std::tuple{first, "First", 10}, std::tuple{second, "Second", 40}}) {
        edit->SetName(QString::fromLatin1(name));
        // Passing the form to the constructor is not enough. Without a parent an edit is off the
        // form and cannot take the focus.
        edit->SetParent(form);
        edit->SetBounds(10, top, 80, 21);
        edit->log = &log;
    }
    int exits = 0;
    first->OnExit = [&](TObject*) { ++exits; };
    // Chosen before the form shows, the control gets its single "enter First" when the form
    // becomes active.
    form->SetActiveControl(first);
    ShowActive();
    EXPECT_EQ(form->ActiveControl(), first);
    EXPECT_EQ(log, QStringList{"enter First"});
    log.clear();

    // By mouse and by Tab.
    QTest::mouseClick(second->Widget(), Qt::LeftButton);
    // There are just two edits, so Tab from Second wraps to First. One click and one Tab thus
    // cover leaving and entering for both.
    Press(Qt::Key_Tab);
    EXPECT_EQ(log, (QStringList{"exit First", "enter Second", "exit Second", "enter First"}));
    EXPECT_EQ(exits, 1);

    // CM_EXIT runs the exit at once, and the focus stays.
    log.clear();
    // No focus change takes place here, so the log gains an exit without a matching enter, and
    // OnExit is counted a second time.
    first->Perform(CM_EXIT, 0, 0);
    EXPECT_EQ(log, QStringList{"exit First"});
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(form->ActiveControl(), first);
}

TEST_F(Keyboard, AnExitThatRaisesKeepsTheFocusAndShowsTheMessage)
{
    QStringList log;
    auto* first = new RecordingEdit(form);
    auto* second = new RecordingEdit(form);
    first->SetName(QStringLiteral("First"));
    second->SetName(QStringLiteral("Second"));
    first->SetParent(form);
    second->SetParent(form);
    first->SetBounds(10, 10, 80, 21);
    second->SetBounds(10, 40, 80, 21);
    first->log = &log;
    second->log = &log;
    ShowActive();
    first->SetFocus();
    // Set after First has the focus, so the refusal applies to the next attempt to leave.
    first->refuse = QStringLiteral("Valor no válido");
    log.clear();
    Messages messages;
    Press(Qt::Key_Tab);
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Valor no válido")});
    // One exit attempt and nothing more: Second was never entered, and First was not entered again
    // as if the focus had gone and come back.
    EXPECT_EQ(log, QStringList{"exit First"});
    EXPECT_EQ(FocusedName(), QStringLiteral("First"));
    EXPECT_EQ(form->ActiveControl(), first);
    // Once the value is good the focus moves on.
    first->refuse.clear();
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), QStringLiteral("Second"));
}

TEST_F(Keyboard, ContainersLeftAndEnteredGetTheirExitAndEnter)
{
    QStringList log;
    auto* left = Add<TPanel>(nullptr, 0, 0, 200, 100);
    auto* right = Add<TPanel>(nullptr, 200, 0, 200, 100);
    left->SetName(QStringLiteral("Left"));
    right->SetName(QStringLiteral("Right"));
    left->OnExit = [&](TObject*) { log << "exit Left"; };
    right->OnEnter = [&](TObject*) { log << "enter Right"; };
    auto* a = Add<TEdit>(left, 10, 10);
    auto* b = Add<TEdit>(right, 10, 10);
    a->OnExit = [&](TObject*) { log << "exit A"; };
    b->OnEnter = [&](TObject*) { log << "enter B"; };
    ShowActive();
    a->SetFocus();
    log.clear();
    // Leaving goes from the inside out, A before its panel Left; entering goes from the outside
    // in, panel Right before B.
    b->SetFocus();
    EXPECT_EQ(log, (QStringList{"exit A", "exit Left", "enter Right", "enter B"}));
}

TEST_F(Keyboard, SetFocusOnAControlThatCannotTakeItRaises)
{
    auto* edit = Add<TEdit>(nullptr, 10, 10);
    edit->SetEnabled(false);
    ShowActive();
    EXPECT_THROW(edit->SetFocus(), Exception);
    // Off a form nothing takes the focus.
    auto* loose = Create<TEdit>(form.data());
    EXPECT_FALSE(loose->CanFocus());
}

TEST_F(Keyboard, SetFocusBeforeTheFormShowsChoosesWhereTheFocusGoes)
{
    auto* first = Add<TEdit>(nullptr, 10, 10);
    auto* second = Add<TEdit>(nullptr, 10, 40);
    QStringList log;
    first->OnEnter = [&](TObject*) { log << "enter first"; };
    second->OnEnter = [&](TObject*) { log << "enter second"; };
    // Before the form shows this does not raise. It just records the active control, and the enter
    // event waits until the form is up.
    second->SetFocus();
    EXPECT_EQ(form->ActiveControl(), second);
    EXPECT_TRUE(log.isEmpty());
    ShowActive();
    EXPECT_TRUE(second->Focused());
    // The first edit was never entered on the way, although it comes first in tab order.
    EXPECT_EQ(log, QStringList{"enter second"});
}

TEST_F(Keyboard, FreeingTheFocusedControlRunsNoExitOnIt)
{
    QStringList log;
    auto* first = new RecordingEdit(form);
    auto* second = new RecordingEdit(form);
    first->SetName(QStringLiteral("First"));
    second->SetName(QStringLiteral("Second"));
    for (RecordingEdit* e : {first, second}) {
        e->SetParent(form);
        e->log = &log;
    }
    first->SetBounds(10, 10, 80, 21);
    second->SetBounds(10, 40, 80, 21);
    ShowActive();
    second->SetFocus();
    log.clear();
    second->Free();
    // Looks for this one entry and not for an empty log, since the focus may pass to First and
    // record its enter.
    EXPECT_FALSE(log.contains("exit Second"));
    // The form must not keep the freed edit as its active control.
    EXPECT_NE(form->ActiveControl(), second);
    // The whole form with a focused control goes quietly too.
    first->SetFocus();
    log.clear();
    form->Free();
    // Stricter than above: while the whole form goes, neither edit may record an exit or an enter.
    EXPECT_TRUE(log.isEmpty());
}
