// The order of the events of every dataset operation, as the account rules
// rely on it: each case runs on a fresh dataset and compares the whole log.
#include "AccountsFixture.h"

#include <functional>

using namespace ztest;

namespace {
// The events of setup do not count, as the log is emptied after it; those of operation are
// compared with expected as a whole, so a missing, extra or misplaced line fails the case. A null
// setup is skipped, which the open case uses to start from a closed dataset. With throws set,
// operation must end in an exception, and expected lists what ran before it.
struct Case {
    const char* name;
    std::function<void(Accounts&)> setup;
    std::function<void(Accounts&)> operation;
    QStringList expected;
    bool throws = false;
};

const QString S_(const char* s) { return QString::fromUtf8(s); }

QStringList L(std::initializer_list<const char*> lines)
{
    QStringList list;
    for (const char* line : lines)
        list << S_(line);
    return list;
}

// The nested case reads from the inside out. Writing MAN=N makes its change rule write TIP, whose
// change rule writes NIT. Each write calculates and reports only after its own change rule has
// returned, so DataChange comes for NIT first, then TIP, then MAN, the reverse of the order in
// which the writes began.
const QList<Case>& Cases()
{
    // The table is built once, on the first call. Its lambdas capture nothing and receive the
    // Accounts to work on, so no case can reach the data of another. StateChange and DataChange
    // are what the data source hears; the other lines are events of the dataset and its fields.
    // DataChange * stands for the whole record, DataChange NAT for that one field.
    static const QList<Case> cases = {
        {"open", nullptr, [](Accounts& a) { a.ds->Open(); },
         L({"BeforeOpen", "StateChange dsBrowse", "OnCalcFields", "DataChange *", "AfterOpen", "AfterScroll"})},
        {"insert", [](Accounts& a) { a.ds->Open(); }, [](Accounts& a) { a.ds->Insert(); },
         L({"BeforeInsert", "BeforeScroll", "StateChange dsInsert", "OnNewRecord", "Validate COD=7", "Change COD=7", "OnCalcFields", "DataChange COD",
            "DataChange *", "AfterInsert", "AfterScroll"})},
        {"append", [](Accounts& a) { a.ds->Open(); }, [](Accounts& a) { a.ds->Append(); },
         L({"BeforeInsert", "BeforeScroll", "StateChange dsInsert", "OnNewRecord", "Validate COD=7", "Change COD=7", "OnCalcFields", "DataChange COD",
            "DataChange *", "AfterInsert", "AfterScroll"})},
        {"edit", [](Accounts& a) { a.ds->Open(); }, [](Accounts& a) { a.ds->Edit(); },
         L({"BeforeEdit", "StateChange dsEdit", "DataChange *", "AfterEdit"})},
        {"edit while editing does nothing", [](Accounts& a) { a.ds->Open(); a.ds->Edit(); }, [](Accounts& a) { a.ds->Edit(); }, {}},
        {"field write: validate before store, change after",
         [](Accounts& a) { a.ds->Open(); a.ds->Edit(); }, [](Accounts& a) { a.nat->SetAsString(S_("C")); },
         L({"Validate NAT=C", "Change NAT=C", "OnCalcFields", "DataChange NAT"})},
        {"an equal value runs the rules again",
         [](Accounts& a) { a.ds->Open(); a.ds->Edit(); }, [](Accounts& a) { a.nat->SetAsString(S_("D")); a.nat->SetAsString(S_("D")); },
         L({"Validate NAT=D", "Change NAT=D", "OnCalcFields", "DataChange NAT", "Validate NAT=D", "Change NAT=D", "OnCalcFields", "DataChange NAT"})},
        {"refused validation stops the write",
         [](Accounts& a) { a.ds->Open(); a.ds->Edit(); }, [](Accounts& a) { a.nat->SetAsString(S_("X")); },
         L({"Validate NAT=X"}), true},
        {"nested writes run their rules at once",
         [](Accounts& a) { a.ds->Open(); a.ds->Edit(); }, [](Accounts& a) { a.man->SetAsString(S_("N")); },
         L({"Validate MAN=N", "Change MAN=N",
            "Validate TIP=", "Change TIP=", "Validate NIT=", "Change NIT=", "OnCalcFields", "DataChange NIT", "OnCalcFields", "DataChange TIP",
            "OnCalcFields", "DataChange MAN"})},
        {"writing a calculated field starts no calculation",
         [](Accounts& a) { a.ds->Open(); a.ds->Edit(); }, [](Accounts& a) { a.calc->SetAsString(S_("x")); },
         L({"Validate CALC=x", "Change CALC=x", "DataChange CALC"})},
        {"post of an edit: no after-scroll",
         [](Accounts& a) { a.ds->Open(); a.ds->Edit(); a.nom->SetAsString(S_("AA")); }, [](Accounts& a) { a.ds->Post(); },
         L({"BeforePost", "StateChange dsBrowse", "OnCalcFields", "DataChange *", "AfterPost"})},
        {"post of an insert: no after-scroll",
         [](Accounts& a) { a.ds->Open(); a.ds->Insert(); }, [](Accounts& a) { a.ds->Post(); },
         L({"BeforePost", "StateChange dsBrowse", "OnCalcFields", "DataChange *", "AfterPost"})},
        {"refused before-post",
         [](Accounts& a) {
             a.ds->Open();
             a.ds->Edit();
             // Post then stops at BeforePost, so no StateChange follows and the dataset is still
             // editing.
             a.refusePost = true;
         },
         [](Accounts& a) { a.ds->Post(); }, L({"BeforePost"}), true},
        {"cancel of an edit",
         [](Accounts& a) { a.ds->Open(); a.ds->Edit(); }, [](Accounts& a) { a.ds->Cancel(); },
         L({"BeforeCancel", "StateChange dsBrowse", "OnCalcFields", "DataChange *", "AfterCancel"})},
        {"cancel of an insert scrolls back",
         [](Accounts& a) { a.ds->Open(); a.ds->Insert(); }, [](Accounts& a) { a.ds->Cancel(); },
         L({"BeforeCancel", "StateChange dsBrowse", "OnCalcFields", "DataChange *", "AfterCancel", "AfterScroll"})},
        {"cancel in browse does nothing", [](Accounts& a) { a.ds->Open(); }, [](Accounts& a) { a.ds->Cancel(); }, {}},
        {"next", [](Accounts& a) { a.ds->Open(); }, [](Accounts& a) { a.ds->Next(); },
         L({"BeforeScroll", "OnCalcFields", "DataChange *", "AfterScroll"})},
        {"next past the last record", [](Accounts& a) { a.ds->Open(); a.ds->Last(); }, [](Accounts& a) { a.ds->Next(); }, {}},
        {"next posts a modified record first",
         [](Accounts& a) { a.ds->Open(); a.ds->Edit(); a.nom->SetAsString(S_("AA")); }, [](Accounts& a) { a.ds->Next(); },
         L({"BeforePost", "StateChange dsBrowse", "OnCalcFields", "DataChange *", "AfterPost", "BeforeScroll", "OnCalcFields",
            "DataChange *", "AfterScroll"})},
        {"delete", [](Accounts& a) { a.ds->Open(); }, [](Accounts& a) { a.ds->Delete(); },
         L({"BeforeDelete", "BeforeScroll", "OnCalcFields", "DataChange *", "AfterDelete", "AfterScroll"})},
        {"locate", [](Accounts& a) { a.ds->Open(); }, [](Accounts& a) { a.ds->Locate(S_("COD"), 3); },
         L({"BeforeScroll", "OnCalcFields", "DataChange *", "AfterScroll"})},
        {"close", [](Accounts& a) { a.ds->Open(); }, [](Accounts& a) { a.ds->Close(); },
         L({"BeforeClose", "StateChange dsInactive", "AfterClose"})},
        {"controls disabled: the data source hears nothing until enabled",
         [](Accounts& a) { a.ds->Open(); },
         [](Accounts& a) {
             // Events of the dataset and its fields keep running while controls are disabled; only
             // StateChange and DataChange are held back. All the held reports shrink to a single
             // DataChange * at EnableControls. No StateChange goes with it, since Edit and Post
             // have brought the dataset back to dsBrowse, the state it had when the controls were
             // disabled.
             a.ds->DisableControls();
             a.ds->Edit();
             a.nom->SetAsString(S_("AB"));
             a.ds->Post();
             // The record has been posted by now, so Next only scrolls and adds no second
             // BeforePost.
             a.ds->Next();
             a.ds->EnableControls();
         },
         L({"BeforeEdit", "AfterEdit", "Validate NOM=AB", "Change NOM=AB", "OnCalcFields", "BeforePost", "OnCalcFields", "AfterPost",
            "BeforeScroll", "OnCalcFields", "AfterScroll", "DataChange *"})},
        {"controls enabled in another state report it",
         [](Accounts& a) { a.ds->Open(); },
         [](Accounts& a) {
             a.ds->DisableControls();
             a.ds->Edit();
             // The state is now dsEdit, but it was dsBrowse when the controls were disabled, so
             // the difference is reported, ahead of DataChange *.
             a.ds->EnableControls();
         },
         L({"BeforeEdit", "AfterEdit", "StateChange dsEdit", "DataChange *"})},
    };
    return cases;
}
} // namespace

TEST(EventOrder, EachOperationRunsItsEventsInOrder)
{
    for (const Case& c : Cases()) {
        // All cases fail on the same two lines below, so the name is what tells them apart.
        SCOPED_TRACE(c.name);
        Accounts a;
        // The log listens before setup runs because the open case has no setup and its first event
        // already counts. Take returns the lines and empties the log, so the call after setup
        // discards what setup caused.
        EventLog log(a.ds);
        if (c.setup)
            c.setup(a);
        log.Take();
        bool threw = false;
        try {
            c.operation(a);
        } catch (const Exception&) {
            // The exception is only noted, so that the log is still compared when an operation is
            // refused.
            threw = true;
        }
        EXPECT_EQ(threw, c.throws);
        EXPECT_EQ(log.Take(), c.expected);
    }
}

TEST(EventOrder, OpeningAnEmptyDatasetRunsNoAfterScroll)
{
    Accounts a;
    a.ds->Data.clear();
    EventLog log(a.ds);
    a.ds->Open();
    // Compared with opening a filled dataset, OnCalcFields and AfterScroll are absent, as there is
    // no record to calculate or to arrive at. DataChange * is still sent.
    EXPECT_EQ(log.Take(), L({"BeforeOpen", "StateChange dsBrowse", "DataChange *", "AfterOpen"}));
    EXPECT_TRUE(a.ds->IsEmpty());
    // On an empty dataset both ends are reached at once, so a loop that runs until Eof does not
    // start.
    EXPECT_TRUE(a.ds->Eof());
    EXPECT_TRUE(a.ds->Bof());
}

TEST(EventOrder, ARefusedNewRecordLeavesTheDatasetBrowsing)
{
    Accounts a;
    a.ds->Open();
    // The event comes after the change to dsInsert, so an exception here leaves Insert half done.
    // Insert has to undo that itself: the state goes back to dsBrowse, no record is added, and COD
    // reads 1 because the first record is current again.
    a.ds->OnNewRecord = [](TDataSet*) { throw Exception(QStringLiteral("no")); };
    EXPECT_THROW(a.ds->Insert(), Exception);
    EXPECT_EQ(a.ds->State(), dsBrowse);
    EXPECT_EQ(a.ds->RecordCount(), 3);
    EXPECT_EQ(a.cod->AsInteger(), 1);
}
