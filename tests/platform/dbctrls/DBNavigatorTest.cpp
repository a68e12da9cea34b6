// The navigator: buttons enabled by the dataset's state and position, their
// actions, and a delete that asks first.
#include "DBFixture.h"
#include "DBNavigator.h"
#include "TestSupport.h"

#include <QToolButton>

// Puts a navigator on the fixture's form and ties it to src, so each test starts with the buttons
// already following ds. Fields such as ds, code and name are not declared here.
class Navigator : public DBFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first: Add needs the form and SetDataSource needs src.
        DBFixture::SetUp();
        nav = Add<TDBNavigator>(nullptr, 0, 0, 250, 25);
        nav->SetDataSource(src);
    }
    // The enabled buttons, as a string of their initials in button order.
    QString Enabled() const
    {
        // Indexed by the TNavigateBtn value, so the letters must keep the order of that
        // enumeration, and ButtonCount must not pass ten. A disabled button gives a dash in its
        // own place: with only First and Prior off the result is "--NLIDE--R".
        static const char letters[] = "FPNLIDEOCR";
        QString result;
        for (int i = 0; i < TDBNavigator::ButtonCount; ++i)
            result += nav->ButtonEnabled(TNavigateBtn(i)) ? QChar::fromLatin1(letters[i]) : QLatin1Char('-');
        return result;
    }
    // Goes through the real button, so a disabled one ignores it; BtnClick, used further down,
    // calls the navigator directly.
    void Click(TNavigateBtn button) { QTest::mouseClick(nav->Button(button), Qt::LeftButton); }

    TDBNavigator* nav = nullptr;
};

TEST_F(Navigator, ButtonsEnableByStateAndPosition)
{
    ShowActive();
    EXPECT_EQ(Enabled(), QStringLiteral("--NLIDE--R")); // browsing the first record
    Click(nbNext);
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(Enabled(), QStringLiteral("FPNLIDE--R"));
    Click(nbLast);
    EXPECT_EQ(ds->RecNo(), 3);
    // On record 3 of 3 there is nothing ahead, so Next and Last go off while First and Prior stay
    // on.
    EXPECT_EQ(Enabled(), QStringLiteral("FP--IDE--R"));
    Click(nbEdit);
    EXPECT_EQ(ds->State(), dsEdit);
    // Editing turns Edit off and Post and Cancel on. The position still counts: N and L stay
    // dashes because the record is still the last.
    EXPECT_EQ(Enabled(), QStringLiteral("FP--ID-OCR"));
    Click(nbCancel);
    EXPECT_EQ(ds->State(), dsBrowse);
    Click(nbFirst);
    EXPECT_EQ(ds->RecNo(), 1);

    nav->SetEnabled(false);
    EXPECT_EQ(Enabled(), QStringLiteral("----------"));
    nav->SetEnabled(true);
    ds->Close();
    // The navigator is enabled again here, so these dashes come from the closed dataset alone.
    EXPECT_EQ(Enabled(), QStringLiteral("----------"));
    ds->Data.clear();
    ds->Open();
    EXPECT_EQ(Enabled(), QStringLiteral("----I-E--R")); // nothing to move to or delete
}

TEST_F(Navigator, InsertPostAndCancelThroughTheButtons)
{
    ShowActive();
    Click(nbInsert);
    EXPECT_EQ(ds->State(), dsInsert);
    code->SetAsString(QStringLiteral("N1"));
    Click(nbPost);
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->RecordCount(), 4);
    Click(nbInsert);
    Click(nbCancel);
    // The count stays at the 4 left by the post: the cancelled insert adds nothing.
    EXPECT_EQ(ds->RecordCount(), 4);
}

TEST_F(Navigator, DeleteAsksFirst)
{
    ShowActive();
    {
        // The answer has to be in place before the click, because the question is asked and
        // answered inside it.
        ztest::Messages messages(mrCancel);
        Click(nbDelete);
        // An assertion that stops the test, since at(0) below needs a message to read.
        ASSERT_EQ(messages.Count(), 1);
        EXPECT_EQ(messages.Shown().at(0).text, QStringLiteral("¿Borrar el registro?"));
        EXPECT_EQ(messages.Shown().at(0).type, mtConfirmation);
        EXPECT_EQ(ds->RecordCount(), 3);
    }
    {
        ztest::Messages messages(mrOk);
        Click(nbDelete);
        EXPECT_EQ(messages.Count(), 1);
        EXPECT_EQ(ds->RecordCount(), 2);
        // With the first record gone, the cursor stands on the one that followed it.
        EXPECT_EQ(code->AsString(), QStringLiteral("B"));
    }
    // A refused delete shows its message and keeps the record.
    ds->BeforeDelete = [](TDataSet*) { throw Exception(QStringLiteral("No se puede borrar")); };
    ztest::Messages messages(mrOk);
    Click(nbDelete);
    // The one mrOk answers both the question and the error message. The exception leaves
    // BeforeDelete before the record is removed, so the count holds at 2.
    EXPECT_EQ(messages.Texts(), (QStringList{"¿Borrar el registro?", "No se puede borrar"}));
    EXPECT_EQ(ds->RecordCount(), 2);
}

TEST_F(Navigator, RefreshReadsAgainAndKeepsThePlace)
{
    ds->SetRecNo(2);
    // Rows count from 0 and RecNo from 1, so row 1 is record 2. The change goes behind the
    // dataset's back, and only the refresh brings it into the field.
    ds->Data[1][2] = QStringLiteral("cambiado en el servidor");
    nav->BtnClick(nbRefresh);
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(name->AsString(), QStringLiteral("cambiado en el servidor"));
}

TEST_F(Navigator, HintsFallBackToTheStandardOnes)
{
    EXPECT_EQ(nav->HintOf(nbDelete), QStringLiteral("Borrar registro"));
    // One hint is given, so it serves the first button and the rest keep their standard texts.
    nav->SetHints({QStringLiteral("Al primero")});
    EXPECT_EQ(nav->HintOf(nbFirst), QStringLiteral("Al primero"));
    EXPECT_EQ(nav->Button(nbFirst)->toolTip(), QStringLiteral("Al primero"));
    EXPECT_EQ(nav->HintOf(nbPrior), QStringLiteral("Registro anterior"));
    nav->SetVisibleButtons({QStringLiteral("nbFirst"), QStringLiteral("nbLast")});
    EXPECT_EQ(nav->VisibleButtons(), (QStringList{"nbFirst", "nbLast"}));
    // Starting from record 3, a Prior that ran would leave RecNo at 2.
    ds->Last();
    nav->BtnClick(nbPrior); // hidden: nothing happens
    EXPECT_EQ(ds->RecNo(), 3);
}
