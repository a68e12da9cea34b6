// Posted changes through "DtsPNmVemdo", over each database of the table.
#include "ServerFixture.h"

#include <QDateTime>

using namespace ztest;
using zclient::Delta;

namespace {

// Posts inserts, changes and deletes through ApplyDelta and judges them by the refusal text and by
// what the table holds afterwards. Inserts start from one complete account map, while changes and
// deletes mostly send back as originals a row just read through the same provider. Counts and
// names are read through db instead, so a fault in the provider's reading cannot hide a bad write.
// Inside a test the steps run in order and build on the rows that earlier steps left.
const QString kProvider = QStringLiteral("DtsPNmVemdo");

class DeltaTest : public ServerTest {
protected:
    // A new account of company 1, scheme 2, with every key column.
    static QVariantMap NewAccount(const QString& code)
    {
        // Builds a new map on each call, so a test can alter its own without affecting another.
        // The time carries 456 milliseconds, so the read-back test fails if the store cuts it to
        // whole seconds. OBS_ACUM and COD_CCOS are left out: the same test expects them to come
        // back null.
        return {{"ACT_USUA", "DEMO"},
                {"ACT_HORA", QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30, 456))},
                {"ACT_ESTA", "A"},
                {"COD_EMPR", 1},
                {"COD_CONT", 2},
                {"COD_CUEN", code},
                {"NOM_CUEN", "CUENTA DE PRUEBA"},
                {"NAT_CUEN", "D"},
                {"MAN_CCOS", "N"},
                {"MAN_TERC", "S"},
                {"TIP_TERC", "O"},
                {"NIT_TERC", 860002964.0},
                {"SUB_CUE1", "."},
                {"SUB_CUE2", "."},
                {"SUB_CUE3", "."},
                {"SUB_CUE4", "."},
                {"SUB_CUE5", "."},
                {"MAN_BASE", "N"},
                {"TIP_EMBA", "B"},
                {"TIP_NOMI", "N"},
                {"MAN_ARBO", "N"},
                {"TIP_CUEN", "N"}};
    }
    static Delta Insert(const QVariantMap& values)
    {
        // The original stays empty because a new row has nothing to be compared with. The table is
        // named here, while many of the change and delete deltas below leave mainTable unset, so
        // both forms get posted.
        Delta d;
        d.kind = Delta::Insert;
        d.values = values;
        d.mainTable = QStringLiteral("NM_VEMDO");
        return d;
    }
    // The row of the account as the provider serves it: the originals a
    // client would send back.
    QVariantMap Served(const QString& code)
    {
        // Only company and code are bound, and an account may have several rows that differ in
        // SUB_CUE1. The ORDER BY makes the first of them the one served.
        const zclient::DataPacket p = server->Open(
            kProvider, QStringLiteral("SELECT * FROM NM_VEMDO WHERE COD_EMPR = :E AND COD_CUEN = :C ORDER BY SUB_CUE1"),
            {{"E", 1}, {"C", code}});
        QVariantMap row;
        // ADD_FAILURE marks the test as failed but lets it run on. The caller then works with an
        // empty map, so later failures in the same test may only follow from this one.
        if (p.rows.isEmpty()) {
            ADD_FAILURE() << "no account " << code.toStdString();
            return row;
        }
        // Cell i of the row belongs to column i of the packet; pairing them by name gives the form
        // that Delta::original takes.
        for (int i = 0; i < p.columns.size(); ++i)
            row.insert(p.columns[i].name, p.rows[0][i]);
        return row;
    }
    // Counts the whole table, across companies. Tests compare it with a count taken just before
    // their posts, so they don't depend on how many accounts the database starts with.
    int Accounts() { return db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO")); }
    QString Name(const QString& code)
    {
        // The SUB_CUE1 condition keeps the answer on the base row: a sibling such as 510506 with
        // SUB_CUE1 "40" is not read here.
        return db->Scalar(QStringLiteral("SELECT NOM_CUEN FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CUEN = '%1' "
                                         "AND SUB_CUE1 = '.'")
                              .arg(code))
            .toString();
    }
};

TEST_P(DeltaTest, InsertedAccountReadsBackAsPosted)
{
    const int before = Accounts();
    server->ApplyDelta(kProvider, Insert(NewAccount(QStringLiteral("519595"))));
    EXPECT_EQ(Accounts(), before + 1);
    const QVariantMap row = Served(QStringLiteral("519595"));
    const QVariantMap posted = NewAccount(QStringLiteral("519595"));
    // Goes over the posted columns, not the served ones. A posted column missing from the answer
    // gives an invalid value and fails, while extra served columns do no harm.
    for (auto it = posted.constBegin(); it != posted.constEnd(); ++it)
        EXPECT_EQ(row.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_TRUE(row.value("OBS_ACUM").isNull());
    EXPECT_TRUE(row.value("COD_CCOS").isNull());
}

TEST_P(DeltaTest, ServedValuesWorkAsOriginalsForChangeAndDelete)
{
    // Date-time, float and null originals must compare equal to what is
    // stored, or every second change would look like another user's.
    Delta modify;
    modify.kind = Delta::Modify;
    modify.original = Served(QStringLiteral("237045"));
    modify.values = {{"NOM_CUEN", "LIBRANZAS BANCO POPULAR"}, {"ACT_ESTA", "M"}, {"NIT_TERC", 860007738.0}};
    server->ApplyDelta(kProvider, modify);
    EXPECT_EQ(Name(QStringLiteral("237045")), QStringLiteral("LIBRANZAS BANCO POPULAR"));

    // The first change altered three columns, so the earlier originals no longer equal the stored
    // row and would be refused as stale. Each post needs a fresh read before it.
    modify.original = Served(QStringLiteral("237045"));
    modify.values = {{"NOM_CUEN", "LIBRANZAS"}};
    server->ApplyDelta(kProvider, modify);
    EXPECT_EQ(Name(QStringLiteral("237045")), QStringLiteral("LIBRANZAS"));

    const int before = Accounts();
    Delta del;
    del.kind = Delta::Delete;
    del.original = Served(QStringLiteral("237045"));
    server->ApplyDelta(kProvider, del);
    EXPECT_EQ(Accounts(), before - 1);
}

TEST_P(DeltaTest, AStampWrittenByAnotherProgramInItsOwnFormStillMatches)
{
    // Another program of the suite may write the time without milliseconds
    // or with a "T": the account can still be changed and deleted.
    for (const char* stamp : {"2026-12-31 10:00:00", "2026-12-31T10:00:00", "2026-12-31 10:00:00.5"}) {
        // Adds the stamp to the failures reported in this pass, since the three passes share the
        // same lines.
        SCOPED_TRACE(stamp);
        // Plain SQL goes around the provider, so the column holds the text exactly as written
        // here. The read below must come after it, or the originals would carry the previous time.
        db->Exec(QStringLiteral("UPDATE NM_VEMDO SET ACT_HORA = '%1' WHERE COD_EMPR = 1 AND COD_CUEN = '237045'")
                     .arg(QLatin1String(stamp)));
        Delta modify;
        modify.kind = Delta::Modify;
        modify.original = Served(QStringLiteral("237045"));
        // The stamp is part of the new name, so each pass expects a different text. A change that
        // was silently dropped cannot pass on the name left by the pass before.
        modify.values = {{"NOM_CUEN", QStringLiteral("LIBRANZAS %1").arg(QLatin1String(stamp))}};
        // A refusal is recorded without ending the test, so the remaining stamp forms are still
        // tried.
        EXPECT_NO_THROW(server->ApplyDelta(kProvider, modify));
        EXPECT_EQ(Name(QStringLiteral("237045")), QStringLiteral("LIBRANZAS %1").arg(QLatin1String(stamp)));
    }
    const int before = Accounts();
    Delta del;
    del.kind = Delta::Delete;
    del.original = Served(QStringLiteral("237045"));
    server->ApplyDelta(kProvider, del);
    EXPECT_EQ(Accounts(), before - 1);
}

TEST_P(DeltaTest, DuplicateKeyIsRefusedAndASecondPostAfterTheFixSucceeds)
{
    const int before = Accounts();
    // NewAccount uses scheme 2; it is the COD_CONT set below that gives this account the key of a
    // stored one.
    QVariantMap values = NewAccount(QStringLiteral("510506"));
    values.insert("COD_CONT", 1); // 1/1/510506/./././././. exists
    const QString message = Refusal([&] { server->ApplyDelta(kProvider, Insert(values)); });
    EXPECT_TRUE(message.contains(QStringLiteral("Ya existe"))) << message.toStdString();
    EXPECT_EQ(Accounts(), before);
    EXPECT_EQ(Name(QStringLiteral("510506")), QStringLiteral("SUELDOS"));

    // One different key column is enough to make a new key. Posting through the same server also
    // shows that the refused insert left it able to take further work.
    values.insert("SUB_CUE1", "40");
    server->ApplyDelta(kProvider, Insert(values));
    EXPECT_EQ(Accounts(), before + 1);
}

TEST_P(DeltaTest, ARowChangedOrDeletedByAnotherUserIsNeverOverwritten)
{
    // One snapshot serves both users. The other user's post makes it stale, so the later posts are
    // judged against a row that no longer equals it.
    const QVariantMap original = Served(QStringLiteral("237050"));
    auto other = OtherUser();
    Delta theirs;
    theirs.kind = Delta::Modify;
    theirs.original = original;
    theirs.values = {{"NOM_CUEN", "CAMBIO DEL OTRO USUARIO"}};
    other->ApplyDelta(kProvider, theirs);

    // The copy keeps the kind and the originals; just the new name differs between the two posts.
    Delta mine = theirs;
    mine.values = {{"NOM_CUEN", "MI CAMBIO"}};
    QString message = Refusal([&] { server->ApplyDelta(kProvider, mine); });
    EXPECT_TRUE(message.contains(QStringLiteral("Otro usuario modificó"))) << message.toStdString();
    EXPECT_EQ(Name(QStringLiteral("237050")), QStringLiteral("CAMBIO DEL OTRO USUARIO"));

    // Deleting with the stale originals is refused the same way.
    Delta del;
    del.kind = Delta::Delete;
    del.original = original;
    message = Refusal([&] { server->ApplyDelta(kProvider, del); });
    EXPECT_TRUE(message.contains(QStringLiteral("Otro usuario modificó"))) << message.toStdString();
    EXPECT_EQ(Name(QStringLiteral("237050")), QStringLiteral("CAMBIO DEL OTRO USUARIO"));

    // Once the other user deleted it, a change says so and adds nothing back.
    db->Exec(QStringLiteral("DELETE FROM NM_VEMDO WHERE COD_EMPR = 1 AND COD_CUEN = '237050'"));
    // Counted after the row is gone, so an equal count at the end means that the refused change
    // did not insert it again.
    const int before = Accounts();
    // Served would report a failure for the deleted account, so the originals come from 237045
    // with the code replaced. All key columns are present, which makes the missing row the reason
    // for the refusal, not an incomplete key.
    mine.original = Served(QStringLiteral("237045"));
    mine.original.insert("COD_CUEN", "237050");
    message = Refusal([&] { server->ApplyDelta(kProvider, mine); });
    EXPECT_TRUE(message.contains(QStringLiteral("eliminó"))) << message.toStdString();
    EXPECT_EQ(Accounts(), before);
}

TEST_P(DeltaTest, ChangingTheKeyOntoAnotherAccountIsRefused)
{
    Delta modify;
    modify.kind = Delta::Modify;
    modify.original = Served(QStringLiteral("510527"));
    // Key and name travel in one change and must fall together: 510527 keeps its code and its
    // name, and 510506 does not take the new name.
    modify.values = {{"COD_CUEN", "510506"}, {"NOM_CUEN", "OTRO NOMBRE"}};
    const QString message = Refusal([&] { server->ApplyDelta(kProvider, modify); });
    EXPECT_TRUE(message.contains(QStringLiteral("Ya existe"))) << message.toStdString();
    EXPECT_EQ(Name(QStringLiteral("510527")), QStringLiteral("AUXILIO DE TRANSPORTE"));
    EXPECT_EQ(Name(QStringLiteral("510506")), QStringLiteral("SUELDOS"));

    // The originals still hold because the refused post changed nothing. Moving to the free code
    // 510528 succeeds, and the count of 0 for the old code shows that the row was moved, not
    // copied.
    modify.values = {{"COD_CUEN", "510528"}};
    server->ApplyDelta(kProvider, modify);
    EXPECT_EQ(Name(QStringLiteral("510528")), QStringLiteral("AUXILIO DE TRANSPORTE"));
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_CUEN = '510527'")), 0);
}

TEST_P(DeltaTest, MalformedChangesAreRefusedWithNothingApplied)
{
    // Each spoil makes one edit to a complete insert, so the refusal can be traced to that edit.
    // The expected text is a fragment of the message, and what only labels a failure.
    struct Case {
        const char* what;
        std::function<void(Delta&)> spoil;
        const char* expected;
    };
    // Lengths are passed by one: NAT_CUEN takes 1 character and gets 2, NOM_CUEN takes 60 and gets
    // 61. The value 40000 is above 32767, the largest signed 16-bit integer. In the last case
    // QVariantMap tells "nom_cuen" from "NOM_CUEN", so both entries reach the server, which must
    // treat them as one column.
    const std::vector<Case> cases = {
        {"unknown column", [](Delta& d) { d.values.insert("NOM_CUEN; DROP TABLE NM_VEMDO", "x"); }, "no pertenece"},
        {"calculated field", [](Delta& d) { d.values.insert("DtfNmbEmpresa", "x"); }, "no pertenece"},
        {"text too long", [](Delta& d) { d.values.insert("NAT_CUEN", "DC"); }, "máximo es 1"},
        {"name too long", [](Delta& d) { d.values.insert("NOM_CUEN", QString(61, u'A')); }, "máximo es 60"},
        {"small integer out of range", [](Delta& d) { d.values.insert("COD_CCOS", 40000); }, "fuera del rango"},
        {"not a number", [](Delta& d) { d.values.insert("NIT_TERC", "abc"); }, "no es válido"},
        {"null key column", [](Delta& d) { d.values.insert("COD_CONT", QVariant()); }, "Contabilización"},
        {"missing key column", [](Delta& d) { d.values.remove("SUB_CUE3"); }, "Sub Cuenta3"},
        {"another table", [](Delta& d) { d.mainTable = "GN_EMPRE"; }, "NM_VEMDO"},
        {"same column twice", [](Delta& d) { d.values.insert("nom_cuen", "otra"); }, "repetida"},
    };
    const int before = Accounts();
    for (const Case& c : cases) {
        // A new delta for each case keeps one case's edit from reaching the next.
        Delta d = Insert(NewAccount(QStringLiteral("519999")));
        c.spoil(d);
        const QString message = Refusal([&] { server->ApplyDelta(kProvider, d); });
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.expected))) << c.what << ": " << message.toStdString();
    }
    EXPECT_EQ(Accounts(), before);
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM NM_VEMDO WHERE COD_CUEN = '519999'")), 0);

    // A change without the original key cannot find its row.
    Delta modify;
    modify.kind = Delta::Modify;
    // Company and code are given but the scheme and sub-accounts are not, so these originals could
    // fit several rows. The refusal must name a key column that is missing.
    modify.original = {{"COD_EMPR", 1}, {"COD_CUEN", "510506"}};
    modify.values = {{"NOM_CUEN", "X"}};
    EXPECT_TRUE(Refusal([&] { server->ApplyDelta(kProvider, modify); }).contains(QStringLiteral("SUB_CUE1")));
    EXPECT_EQ(Name(QStringLiteral("510506")), QStringLiteral("SUELDOS"));
}

// A save without a key value names the fields as the form shows them.
TEST_P(DeltaTest, AMissingKeyValueIsNamedByTheFieldsCaption)
{
    struct Case {
        std::function<void(Delta&)> spoil;
        const char* expected;
    };
    // Here the whole sentence is compared, not a fragment as in the test above, so a change to the
    // server's wording has to be made here too.
    const QString tail = QStringLiteral(". El registro no se guardó: escriba lo que falta y vuelva a grabar.");
    const std::vector<Case> cases = {
        {[](Delta& d) { d.values.insert("COD_CONT", QVariant()); }, "Falta el valor de \"Contabilización\""},
        {[](Delta& d) { d.values.remove("COD_CUEN"); }, "Falta el valor de \"Código Cuenta\""},
        {[](Delta& d) {
             // Mixes absent and null key values in one post. Both count as missing, and one
             // message must name all three in this order, with the plural opening and "y" before
             // the last.
             d.values.remove("COD_CONT");
             d.values.insert("COD_CUEN", QVariant());
             d.values.remove("SUB_CUE2");
         },
         "Faltan los valores de \"Contabilización\", \"Código Cuenta\" y \"Sub Cuenta2\""},
    };
    const int before = Accounts();
    for (const Case& c : cases) {
        Delta d = Insert(NewAccount(QStringLiteral("519998")));
        c.spoil(d);
        EXPECT_EQ(Refusal([&] { server->ApplyDelta(kProvider, d); }), QString::fromUtf8(c.expected) + tail);
    }
    // A change that empties a key field of a stored account, too.
    Delta modify;
    modify.kind = Delta::Modify;
    modify.mainTable = QStringLiteral("NM_VEMDO");
    modify.original = Served(QStringLiteral("510506"));
    // The original key is complete, so the row can be found; it is the new value that would leave
    // it without a code.
    modify.values = {{"COD_CUEN", QVariant()}};
    EXPECT_EQ(Refusal([&] { server->ApplyDelta(kProvider, modify); }),
              QStringLiteral("Falta el valor de \"Código Cuenta\"") + tail);
    EXPECT_EQ(Name(QStringLiteral("510506")), QStringLiteral("SUELDOS"));
    EXPECT_EQ(Accounts(), before);
}

TEST_P(DeltaTest, ReadOnlyProvidersTakeNoChanges)
{
    for (const char* provider : {"DtsPTemporal", "DtsPGnEmpre", "DtsGnEmpre", "DtsPIcCuent", "DtsPEmpresa"}) {
        Delta d;
        d.kind = Delta::Delete;
        // This is only part of a key, yet the expected refusal speaks of read-only, so that must
        // be reported ahead of any complaint about the originals.
        d.original = {{"COD_EMPR", 1}};
        d.mainTable = QStringLiteral("GN_EMPRE");
        const QString message = Refusal([&] { server->ApplyDelta(QString::fromLatin1(provider), d); });
        EXPECT_TRUE(message.contains(QStringLiteral("solo lectura"))) << provider;
    }
    EXPECT_EQ(db->Count(QStringLiteral("SELECT COUNT(*) FROM GN_EMPRE")), 3);
}

TEST_P(DeltaTest, ManyPostsInARowEachCommitOnItsOwn)
{
    const int before = Accounts();
    // The number is padded to two digits, so the codes run from 700000 to 700049. Without the
    // padding, 5 would give 70005, which the LIKE '7000%' below would still count.
    for (int i = 0; i < 50; ++i)
        server->ApplyDelta(kProvider, Insert(NewAccount(QStringLiteral("7000%1").arg(i, 2, 10, QLatin1Char('0')))));
    EXPECT_EQ(Accounts(), before + 50);
    // Another connection sees every one of them.
    auto other = OtherUser();
    // A second connection does not see uncommitted rows, so finding all 50 means that every post
    // was committed.
    EXPECT_EQ(other->Open(kProvider, QStringLiteral("SELECT * FROM NM_VEMDO WHERE COD_CUEN LIKE '7000%'"), {}).rows.size(),
              50);
}

// The TEST_P bodies above run only through this instantiation, which supplies their parameter.
ZTEST_INSTANTIATE_BACKENDS(DeltaTest);

} // namespace
