// Moving, searching and filtering.
#include "AccountsFixture.h"

using namespace ztest;

TEST(Navigation, BofAndEofFollowTheMoves)
{
    Accounts a;
    a.ds->Open();
    EXPECT_TRUE(a.ds->Bof());
    EXPECT_FALSE(a.ds->Eof());
    QStringList seen;
    // Eof turns true only when Next finds no further record, not on arrival at the last one. That
    // way TRES is still seen, and seen once, and RecNo stays at 3 after the loop.
    while (!a.ds->Eof()) {
        seen << a.nom->AsString();
        a.ds->Next();
    }
    EXPECT_EQ(seen, (QStringList{"UNO", "DOS", "TRES"}));
    EXPECT_EQ(a.ds->RecNo(), 3);
    // MoveBy returns the distance really moved: from record 3 only two steps back are possible, so
    // -5 gives -2. Running into the start sets Bof.
    EXPECT_EQ(a.ds->MoveBy(-5), -2);
    EXPECT_TRUE(a.ds->Bof());
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("UNO"));
    a.ds->Last();
    EXPECT_TRUE(a.ds->Eof());
    a.ds->SetRecNo(2);
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("DOS"));
    EXPECT_FALSE(a.ds->Bof());
    EXPECT_FALSE(a.ds->Eof());
}

TEST(Locate, OptionsAndKeys)
{
    struct Case {
        const char* fields;
        QVariant values;
        TLocateOptions options;
        int recNo; // 0: not found
    };
    // With several fields every value must match: COD 3 with NAT D finds record 3, with NAT C
    // nothing. TR finds TRES only with loPartialKey, as otherwise the whole text is compared.
    const Case cases[] = {
        {"NOM", QStringLiteral("DOS"), {}, 2},
        {"NOM", QStringLiteral("dos"), {}, 0},
        {"NOM", QStringLiteral("dos"), loCaseInsensitive, 2},
        {"NOM", QStringLiteral("TR"), {}, 0},
        {"NOM", QStringLiteral("TR"), loPartialKey, 3},
        {"nom", QStringLiteral("t"), loPartialKey | loCaseInsensitive, 3},
        {"COD", 3, {}, 3},
        {"COD", QStringLiteral("2"), {}, 2},
        {"COD", QStringLiteral("dos"), {}, 0}, // does not convert: no match
        {"COD;NAT", QVariantList{3, QStringLiteral("D")}, {}, 3},
        {"COD;NAT", QVariantList{3, QStringLiteral("C")}, {}, 0},
        {"TIP", QVariant(), {}, 2}, // null matches null
        {"NIT", 900, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields + std::string(" ") + c.values.toString().toStdString());
        Accounts a;
        a.ds->Open();
        // Starting on the last record proves two things: records 1 and 2 are found although they
        // lie behind the current one, and a failed search leaves RecNo at 3.
        a.ds->Last();
        const bool found = a.ds->Locate(QString::fromLatin1(c.fields), c.values, c.options);
        EXPECT_EQ(found, c.recNo != 0);
        EXPECT_EQ(a.ds->RecNo(), c.recNo ? c.recNo : 3);
    }
}

// An unknown field, or one value for two fields, is an error of the caller and raises, so it
// cannot be mistaken for a search that finds nothing.
TEST(Locate, AWrongKeyIsReported)
{
    Accounts a;
    a.ds->Open();
    EXPECT_THROW(a.ds->Locate(QStringLiteral("XXX"), 1), EDatabaseError);
    EXPECT_THROW(a.ds->Locate(QStringLiteral("COD;NOM"), 1), EDatabaseError);
}

TEST(Locate, LookupReadsWithoutMoving)
{
    Accounts a;
    a.ds->Open();
    EXPECT_EQ(a.ds->Lookup(QStringLiteral("COD"), 3, QStringLiteral("NOM")), QVariant(QStringLiteral("TRES")));
    // One result field gives its bare value, several give a list in the order asked. CALC is
    // worked out for the row found, DOS/2, although record 1 stays current.
    EXPECT_EQ(a.ds->Lookup(QStringLiteral("COD"), 2, QStringLiteral("NOM;CALC")),
              QVariant(QVariantList{QStringLiteral("DOS"), QStringLiteral("DOS/2")}));
    EXPECT_TRUE(a.ds->Lookup(QStringLiteral("COD"), 9, QStringLiteral("NOM")).isNull());
    EXPECT_EQ(a.ds->RecNo(), 1);
}

TEST(Filter, TextFilterShowsOnlyMatchingRecords)
{
    Accounts a;
    a.ds->SetFilter(QStringLiteral("COD > 1 AND NAT = 'D'"));
    a.ds->SetFiltered(true);
    a.ds->Open();
    // COD > 1 leaves DOS and TRES, and NAT = 'D' then drops DOS.
    EXPECT_EQ(a.ds->RecordCount(), 1);
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("TRES"));
    // While filtering is on, a new text applies at once, without reopening.
    a.ds->SetFilter(QStringLiteral("COD > 0"));
    EXPECT_EQ(a.ds->RecordCount(), 3);
    a.ds->SetFiltered(false);
    EXPECT_EQ(a.ds->RecordCount(), 3);
    // The text is set while filtering is off and takes effect with the next call. The null TIP
    // lets DOS in and NOT (COD <> 1) lets UNO in, which makes two.
    a.ds->SetFilter(QStringLiteral("(TIP IS NULL) OR NOT (COD <> 1)"));
    a.ds->SetFiltered(true);
    EXPECT_EQ(a.ds->RecordCount(), 2);
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("UNO"));
}

TEST(Filter, APostedRecordThatNoLongerMatchesLeavesTheView)
{
    Accounts a;
    a.ds->SetFilter(QStringLiteral("NAT = 'D'"));
    a.ds->SetFiltered(true);
    a.ds->Open();
    ASSERT_EQ(a.ds->RecordCount(), 2);
    a.ds->Edit();
    a.nat->SetAsString(QStringLiteral("C"));
    a.ds->Post();
    // UNO matched until its NAT became C. Post tests the stored record against the filter again,
    // so it drops out of the view and TRES becomes current. The row itself is not lost: with the
    // filter off it is back as record 1.
    EXPECT_EQ(a.ds->RecordCount(), 1);
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("TRES"));
    a.ds->SetFiltered(false);
    EXPECT_EQ(a.ds->RecordCount(), 3);
    EXPECT_EQ(a.ds->RecordValues(1)[2].toString(), QStringLiteral("C"));
}

TEST(Filter, RecordEventDecidesByTheFieldsOfEachRow)
{
    Accounts a;
    a.ds->OnFilterRecord = [&](TDataSet* ds, bool& accept) {
        // In this state the fields read the row being tested, not the current record. UNO and DOS
        // contain an O, TRES does not, so two rows are accepted.
        EXPECT_EQ(ds->State(), DB::dsFilter);
        accept = a.nom->AsString().contains(u'O');
    };
    a.ds->SetFiltered(true);
    a.ds->Open();
    EXPECT_EQ(a.ds->RecordCount(), 2);
    a.ds->Last();
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("DOS"));
}

TEST(Filter, AnUnreadableFilterIsReportedAndLeavesTheDatasetClosed)
{
    Accounts a;
    a.ds->SetFilter(QStringLiteral("COD >"));
    a.ds->SetFiltered(true);
    // The text is set on a closed dataset and SetFilter does not complain; the error comes from
    // Open, which must not leave the dataset half open.
    EXPECT_THROW(a.ds->Open(), EDatabaseError);
    EXPECT_FALSE(a.ds->Active());
    // This one is well formed but names a field that does not exist, and Open refuses it just the
    // same.
    a.ds->SetFilter(QStringLiteral("XYZ = 1"));
    EXPECT_THROW(a.ds->Open(), EDatabaseError);
}

TEST(ManyRows, RandomAccessAndSearchOverTenThousandRows)
{
    TComponent owner(nullptr);
    TMemDataSet ds(&owner);
    auto* cod = AddField<TIntegerField>(&ds, QStringLiteral("COD"));
    auto* nom = AddField<TStringField>(&ds, QStringLiteral("NOM"), 30);
    for (int i = 0; i < 10000; ++i)
        ds.Data.append({i, QStringLiteral("CUENTA %1").arg(i)});
    ds.Open();
    EXPECT_EQ(ds.RecordCount(), 10000);
    EXPECT_EQ(ds.RecordValues(7500)[1].toString(), QStringLiteral("CUENTA 7499"));
    EXPECT_TRUE(ds.Locate(QStringLiteral("NOM"), QStringLiteral("cuenta 9999"), loCaseInsensitive));
    EXPECT_EQ(ds.RecNo(), 10000);
    EXPECT_EQ(cod->AsInteger(), 9999);
    ds.SetRecNo(5000);
    EXPECT_EQ(nom->AsString(), QStringLiteral("CUENTA 4999"));
}

TEST(Locate, LookupWhileEditingReadsTheStoredRecords)
{
    Accounts a;
    a.ds->Open();
    a.ds->Edit();
    a.nom->SetAsString(QStringLiteral("NUEVO"));
    // Lookup reads the stored rows and not the edit buffer, so it finds UNO while NOM already
    // reads NUEVO. During an insert it must also leave the pending record alone, with its state
    // and its COD of 7.
    EXPECT_EQ(a.ds->Lookup(QStringLiteral("COD"), 1, QStringLiteral("NOM")), QVariant(QStringLiteral("UNO")));
    a.ds->Cancel();
    a.ds->Insert();
    EXPECT_EQ(a.ds->Lookup(QStringLiteral("COD"), 1, QStringLiteral("NOM")), QVariant(QStringLiteral("UNO")));
    EXPECT_EQ(a.ds->State(), dsInsert);
    EXPECT_EQ(a.cod->AsInteger(), 7);
}
