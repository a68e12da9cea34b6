// Data sources and the data links of data-aware controls.
#include "AccountsFixture.h"

using namespace ztest;

namespace {
// Stands in for a data-aware control. It writes each notification to a log in order of arrival,
// and can hold typed text that has not reached its field yet.
class Link : public TDataLink {
public:
    QStringList log;
    TField* focusField = nullptr;
    bool focused = false;
    QString pending; // a value typed in the control, not yet in the field

protected:
    void ActiveChanged() override { log << QStringLiteral("active %1").arg(Active()); }
    void EditingChanged() override { log << QStringLiteral("editing %1").arg(Editing()); }
    // A null field means that the whole record may have changed, logged as "*".
    void RecordChanged(TField* field) override { log << QStringLiteral("record %1").arg(field ? field->FieldName() : QStringLiteral("*")); }
    void UpdateData() override
    {
        // The pending text is emptied before the field is set, so a further call caused by that
        // change finds nothing to write again.
        if (!pending.isEmpty() && focusField)
            focusField->SetAsString(std::exchange(pending, QString()));
    }
    // Returning true says that this control took the focus, false lets the search go on to the
    // next link.
    bool FocusControl(TField* field) override
    {
        if (field != focusField)
            return false;
        focused = true;
        return true;
    }
};
} // namespace

TEST(DataSource, LinksFollowStateRecordAndFieldChanges)
{
    Accounts a;
    TDataSource source(a.owner);
    source.SetDataSet(a.ds);
    Link link;
    link.SetDataSource(&source);
    a.ds->Open();
    a.ds->Edit();
    a.nom->SetAsString(QStringLiteral("X"));
    a.ds->Cancel();
    a.ds->Close();
    // Open gives the first two entries, Edit the next two, the assignment "record NOM", Cancel
    // "editing 0" with a full refresh, and Close the last one.
    EXPECT_EQ(link.log, (QStringList{"active 1", "record *", "editing 1", "record *", "record NOM", "editing 0", "record *", "active 0"}));
}

TEST(DataSource, PostWritesWhatTheControlsHoldFirst)
{
    Accounts a;
    TDataSource source(a.owner);
    source.SetDataSet(a.ds);
    Link link;
    link.focusField = a.nom;
    link.SetDataSource(&source);
    a.ds->Open();
    a.ds->Edit();
    // Typed but not yet in the field, so Post has to collect it from the link before it stores the
    // row. Its five letters just fit the width of NOM.
    link.pending = QStringLiteral("TECLA");
    a.ds->Post();
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("TECLA"));
    EXPECT_EQ(a.ds->Rows()[0][1].toString(), QStringLiteral("TECLA"));
}

TEST(DataSource, FocusControlReachesTheFirstLinkOfTheField)
{
    Accounts a;
    TDataSource source(a.owner);
    source.SetDataSet(a.ds);
    Link other, mine, second;
    // Attached first but tied to another field, so it declines. Of the two links on NOM only the
    // one attached earlier gets the focus.
    other.focusField = a.cod;
    mine.focusField = a.nom;
    second.focusField = a.nom;
    other.SetDataSource(&source);
    mine.SetDataSource(&source);
    second.SetDataSource(&source);
    a.ds->Open();
    a.nom->FocusControl();
    EXPECT_FALSE(other.focused);
    EXPECT_TRUE(mine.focused);
    EXPECT_FALSE(second.focused);
}

TEST(DataSource, AutoEditPutsTheDatasetIntoEdit)
{
    Accounts a;
    TDataSource source(a.owner);
    source.SetDataSet(a.ds);
    Link link;
    link.SetDataSource(&source);
    a.ds->Open();
    EXPECT_TRUE(link.Edit());
    EXPECT_EQ(a.ds->State(), dsEdit);
    a.ds->Cancel();
    // Without automatic editing a control's request is turned down and the dataset stays in
    // browse.
    source.SetAutoEdit(false);
    EXPECT_FALSE(link.Edit());
    EXPECT_EQ(a.ds->State(), dsBrowse);
}

TEST(DataSource, FreeingEitherSideLeavesNoDanglingReference)
{
    // Both are allocated by hand so that the test decides which goes first. The link lives on the
    // stack and outlasts them.
    auto* a = new Accounts;
    auto* source = new TDataSource(nullptr);
    source->SetDataSet(a->ds);
    Link link;
    link.SetDataSource(source);
    a->ds->Open();
    // The dataset goes while still open, so the source must let go of it and tell its link that it
    // is no longer active.
    delete a;
    EXPECT_EQ(source->DataSet(), nullptr);
    EXPECT_EQ(source->State(), dsInactive);
    EXPECT_FALSE(link.Active());
    EXPECT_EQ(link.log.last(), QStringLiteral("active 0"));
    a = new Accounts;
    source->SetDataSet(a->ds);
    a->ds->Open();
    EXPECT_EQ(link.log.last(), QStringLiteral("record *"));
    // Now the source goes first, with the dataset still open; the link has to lose its source and
    // become inactive.
    source->Free();
    EXPECT_EQ(link.DataSource(), nullptr);
    EXPECT_EQ(link.log.last(), QStringLiteral("active 0"));
    delete a;
}

TEST(DataSource, ADisabledSourceReportsNothing)
{
    Accounts a;
    EventLog log(a.ds);
    log.Source->SetEnabled(false);
    a.ds->Open();
    a.ds->Next();
    EXPECT_FALSE(log.Lines.contains(QStringLiteral("DataChange *")));
}

TEST(DataSource, NestedDisableNeedsAsManyEnables)
{
    Accounts a;
    a.ds->Open();
    EventLog log(a.ds);
    a.ds->DisableControls();
    a.ds->DisableControls();
    a.ds->Next();
    a.ds->EnableControls();
    EXPECT_FALSE(log.Lines.contains(QStringLiteral("DataChange *")));
    a.ds->EnableControls();
    // The move made while disabled is reported once, by the last enable, and not once per
    // DisableControls().
    EXPECT_EQ(log.Lines.count(QStringLiteral("DataChange *")), 1);
    EXPECT_FALSE(a.ds->ControlsDisabled());
}

// The controls stay still while the dataset walks, the record that was
// current comes back, and a failure on the way back never leaves the
// controls disabled: at a normal end it reaches the caller, under another
// error it gives way to that one.
TEST(DataSource, DisabledControlsComeBackToTheRecordAndAreEnabledHoweverItEnds)
{
    Accounts a;
    a.ds->Open();
    a.ds->Next();
    ASSERT_EQ(a.ds->RecNo(), 2);
    {
        TDisabledControls quietos(a.ds, true);
        EXPECT_TRUE(a.ds->ControlsDisabled());
        a.ds->Last();
        quietos.Finish();
    }
    EXPECT_EQ(a.ds->RecNo(), 2);
    EXPECT_FALSE(a.ds->ControlsDisabled());

    // Counts scrolls so that only the second one fails. First() is the first scroll and the return
    // to record 2 is the second, so the error arises inside Finish().
    int vueltas = 0;
    a.ds->AfterScroll = [&](TDataSet*) {
        if (++vueltas > 1)
            throw Exception(QStringLiteral("no se pudo volver"));
    };
    try {
        TDisabledControls quietos(a.ds, true);
        a.ds->First();
        quietos.Finish();
        ADD_FAILURE() << "the failure on the way back did not reach the caller";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("no se pudo volver"));
    }
    EXPECT_FALSE(a.ds->ControlsDisabled());

    // Starts the count again: Last() passes as the first scroll and the way back fails as the
    // second.
    vueltas = 0;
    try {
        TDisabledControls quietos(a.ds, true);
        a.ds->Last();
        // Finish() is not reached, so the way back runs while this exception unwinds the block. A
        // second exception leaving the destructor then would end the program, so the scroll error
        // must be swallowed there.
        throw Exception(QStringLiteral("falló el reporte"));
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("falló el reporte"));
    }
    EXPECT_FALSE(a.ds->ControlsDisabled());
}
