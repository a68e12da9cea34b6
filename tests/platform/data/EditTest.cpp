// Posting, cancelling and deleting: what is stored, and that every refusal
// leaves the record and the rows exactly as they were.
#include "AccountsFixture.h"

using namespace ztest;

// The handler refuses only its first call, because refusals++ yields 0 just once, so the two Post
// calls below take different ways through the same check. After the refusal the edit buffer must
// keep both the typed NOM and the TIP written by the handler, while the stored row still holds
// UNO.
TEST(Edit, ARefusedBeforePostKeepsTheRecordInEditWithAllItHolds)
{
    Accounts a;
    a.ds->Open();
    int refusals = 0;
    a.ds->BeforePost = [&](TDataSet*) {
        // BeforePost runs while the record is still being edited, so this write is accepted, and
        // the exception thrown after it does not take it back.
        a.tip->SetAsString(QStringLiteral("N")); // written by the check before it refuses
        if (refusals++ == 0)
            throw Exception(QStringLiteral("Falta Definición de Nit Tercero"));
    };
    a.ds->Edit();
    a.nom->SetAsString(QStringLiteral("NUEVO"));
    EventLog log(a.ds);
    EXPECT_THROW(a.ds->Post(), Exception);
    EXPECT_EQ(a.ds->State(), dsEdit);
    EXPECT_TRUE(a.ds->Modified());
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("NUEVO"));
    EXPECT_EQ(a.tip->AsString(), QStringLiteral("N"));
    EXPECT_EQ(a.ds->Rows()[0][1].toString(), QStringLiteral("UNO")); // nothing stored
    // The next save runs the whole check again and stores.
    a.ds->Post();
    EXPECT_EQ(a.ds->State(), dsBrowse);
    EXPECT_EQ(a.ds->Rows()[0][1].toString(), QStringLiteral("NUEVO"));
}

TEST(Edit, ARefusedInsertKeepsTheNewRecord)
{
    Accounts a;
    a.ds->Open();
    a.ds->BeforePost = [](TDataSet*) { throw Exception(QStringLiteral("no")); };
    a.ds->Insert();
    a.nom->SetAsString(QStringLiteral("NEW"));
    EXPECT_THROW(a.ds->Post(), Exception);
    EXPECT_EQ(a.ds->State(), dsInsert);
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("NEW"));
    // The new-record event gave COD its 7 during Insert, and the refused Post must not clear it.
    EXPECT_EQ(a.cod->AsInteger(), 7);
    // RecordCount leaves the pending record out until Post stores it, so it stays at 3.
    EXPECT_EQ(a.ds->RecordCount(), 3);
}

TEST(Edit, CancelRestoresTheStoredValues)
{
    Accounts a;
    a.ds->Open();
    // Writing MAN=N sets off nested writes to TIP and NIT, so Cancel has four fields to bring
    // back, not just the two written here.
    const QString before = a.Record();
    a.ds->Edit();
    a.nom->SetAsString(QStringLiteral("OTRO"));
    a.man->SetAsString(QStringLiteral("N")); // clears TIP and NIT through the rules
    a.ds->Cancel();
    EXPECT_EQ(a.Record(), before);
    EXPECT_FALSE(a.ds->Modified());
}

// Record numbers start at 1. Insert on record 2 puts the new record at 2 and pushes DOS to 3.
// Append ignores the current position: called from record 1 of four, it opens position 5. RecNo
// counts the pending record already, and Post leaves it where it is.
TEST(Edit, InsertGoesBeforeTheCurrentRecordAndAppendAfterTheLast)
{
    Accounts a;
    a.ds->Open();
    a.ds->Next();
    a.ds->Insert();
    EXPECT_EQ(a.ds->RecNo(), 2);
    a.nom->SetAsString(QStringLiteral("INS"));
    a.ds->Post();
    EXPECT_EQ(a.ds->RecNo(), 2);
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("INS"));
    EXPECT_EQ(a.ds->RecordCount(), 4);
    a.ds->First();
    a.ds->Append();
    EXPECT_EQ(a.ds->RecNo(), 5);
    a.nom->SetAsString(QStringLiteral("APP"));
    a.ds->Post();
    EXPECT_EQ(a.ds->RecNo(), 5);
    QStringList names;
    // RecordValues takes the same 1-based number as RecNo, but the list it returns is indexed from
    // 0, so [1] is NOM.
    for (int i = 1; i <= a.ds->RecordCount(); ++i)
        names << a.ds->RecordValues(i)[1].toString();
    EXPECT_EQ(names, (QStringList{"UNO", "INS", "DOS", "TRES", "APP"}));
}

TEST(Edit, CancelledInsertReturnsToTheRecordShownBefore)
{
    Accounts a;
    a.ds->Open();
    a.ds->Last();
    a.ds->Append();
    a.ds->Cancel();
    // The pending record stood after record 3, and Cancel goes back to the record that was current
    // before Append, not to the first one.
    EXPECT_EQ(a.ds->RecNo(), 3);
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("TRES"));
    EXPECT_EQ(a.ds->RecordCount(), 3);
}

TEST(Edit, EditOfAnEmptyDatasetInserts)
{
    Accounts a;
    a.ds->Data.clear();
    a.ds->Open();
    a.ds->Edit();
    // With no record to change, Edit turns into an insert. The COD of 7 read after Post shows that
    // the new-record event ran as well.
    EXPECT_EQ(a.ds->State(), dsInsert);
    a.ds->Post();
    EXPECT_EQ(a.ds->RecordCount(), 1);
    EXPECT_EQ(a.cod->AsInteger(), 7);
}

// The record after the deleted one becomes current: with DOS gone, TRES takes its place. When the
// last record is deleted there is none after it, so the one before, UNO, becomes current. Delete
// on an empty dataset raises an error instead of doing nothing.
TEST(Edit, DeleteRemovesTheCurrentRecord)
{
    Accounts a;
    a.ds->Open();
    a.ds->Next();
    a.ds->Delete();
    EXPECT_EQ(a.ds->RecordCount(), 2);
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("TRES"));
    a.ds->Delete();
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("UNO"));
    a.ds->Delete();
    EXPECT_TRUE(a.ds->IsEmpty());
    EXPECT_THROW(a.ds->Delete(), EDatabaseError);
}

// Post is stricter than Cancel here: Cancel in dsBrowse is silently ignored, Post raises.
TEST(Edit, PostOutsideEditIsRefused)
{
    Accounts a;
    a.ds->Open();
    EXPECT_THROW(a.ds->Post(), EDatabaseError);
    EXPECT_EQ(a.ds->State(), dsBrowse);
}

TEST(Edit, RequiredFieldsMustHaveAValue)
{
    Accounts a;
    a.nom->SetRequired(true);
    // The message names the field by its display label, so Nombre appears in it and NOM does not.
    a.nom->SetDisplayLabel(QStringLiteral("Nombre"));
    a.ds->Open();
    a.ds->Insert();
    try {
        a.ds->Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("El campo Nombre debe tener un valor"));
    }
    EXPECT_EQ(a.ds->State(), dsInsert);
    EXPECT_EQ(a.ds->RecordCount(), 3);
}

TEST(UniqueIndex, ADuplicateKeyIsRefusedAndNothingChanges)
{
    Accounts a;
    a.ds->IndexDefs()->AddIndexDef(QStringLiteral("QryCuentasIndex1"), QStringLiteral("COD;NOM"),
                                   {QStringLiteral("ixPrimary"), QStringLiteral("ixUnique")});
    a.ds->Open();
    a.ds->Insert();
    a.cod->SetAsInteger(2);
    a.nom->SetAsString(QStringLiteral("DOS"));
    // The log is created only now, so that the events of Open, Insert and the two field writes
    // stay out of it. BeforePost alone in the log shows that the key is checked after that event
    // and before any change of state.
    EventLog log(a.ds);
    try {
        a.ds->Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Ya existe un registro con la misma llave (COD, NOM)"));
    }
    EXPECT_EQ(log.Take(), QStringList{QStringLiteral("BeforePost")});
    EXPECT_EQ(a.ds->State(), dsInsert);
    EXPECT_EQ(a.ds->RecordCount(), 3);
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("DOS"));
    // Another key goes in; a record keeps its own key when edited.
    a.nom->SetAsString(QStringLiteral("dos"));
    // Text in a key is compared with regard to case, so 2;dos is a different key from the stored
    // 2;DOS.
    a.ds->Post();
    EXPECT_EQ(a.ds->RecordCount(), 4);
    a.ds->Edit();
    // NIT is not part of the key, so this Post meets its own unchanged key 2;dos and must not take
    // it for a duplicate.
    a.nit->SetAsFloat(3);
    a.ds->Post();
    // Changing a record onto another's key is refused too.
    a.ds->Edit();
    a.nom->SetAsString(QStringLiteral("DOS"));
    EXPECT_THROW(a.ds->Post(), EDatabaseError);
    EXPECT_EQ(a.ds->State(), dsEdit);
}

TEST(UniqueIndex, AnIndexThatIsNotUniqueRefusesNothing)
{
    Accounts a;
    // Without ixUnique among the options the index puts no limit on the rows, so a second COD 1 is
    // stored.
    a.ds->IndexDefs()->AddIndexDef(QStringLiteral("Orden"), QStringLiteral("COD"), {});
    a.ds->Open();
    a.ds->Insert();
    a.cod->SetAsInteger(1);
    a.ds->Post();
    EXPECT_EQ(a.ds->RecordCount(), 4);
}

TEST(UniqueIndex, KeysFreedByDeleteOrEditCanBeUsedAgain)
{
    Accounts a;
    a.ds->IndexDefs()->AddIndexDef(QStringLiteral("Llave"), QStringLiteral("COD"), {QStringLiteral("ixUnique")});
    a.ds->Open();
    a.ds->Insert();
    a.cod->SetAsInteger(3);
    EXPECT_THROW(a.ds->Post(), EDatabaseError); // checked once: the keys are counted now
    a.ds->Cancel();
    // This is an ASSERT because Delete acts on whichever record is current, and a failed search
    // would make it remove another one.
    ASSERT_TRUE(a.ds->Locate(QStringLiteral("COD"), 3));
    a.ds->Delete();
    a.ds->Insert();
    a.cod->SetAsInteger(3);
    a.ds->Post();
    ASSERT_TRUE(a.ds->Locate(QStringLiteral("COD"), 1));
    a.ds->Edit();
    // The edit frees key 1 and takes key 10 in one Post. That is why the insert of 1 below
    // succeeds and the insert of 10 is refused.
    a.cod->SetAsInteger(10);
    a.ds->Post();
    a.ds->Insert();
    a.cod->SetAsInteger(1);
    a.ds->Post();
    a.ds->Insert();
    a.cod->SetAsInteger(10);
    EXPECT_THROW(a.ds->Post(), EDatabaseError);
    // Reopening starts from the rows as they come.
    a.ds->Cancel();
    a.ds->Close();
    a.ds->Open();
    a.ds->Insert();
    a.cod->SetAsInteger(3);
    EXPECT_THROW(a.ds->Post(), EDatabaseError);
}
