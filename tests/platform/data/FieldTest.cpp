// What a field stores of what is written, and what it reads back.
#include "AccountsFixture.h"

using namespace ztest;

// NOM holds five characters and MAN one. Longer text is cut without any error, and at the moment
// of writing rather than at Post: the field reads ABCDE while the record is still being edited.
TEST(Field, TextIsCutToTheFieldSize)
{
    Accounts a;
    a.ds->Open();
    a.ds->Edit();
    a.nom->SetAsString(QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("ABCDE"));
    // A grid pick list relies on it: "Sí" stored through a one-character column.
    a.man->SetAsString(QStringLiteral("Sí"));
    EXPECT_EQ(a.man->AsString(), QStringLiteral("S"));
    a.ds->Post();
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("ABCDE"));
}

TEST(Field, ValidationSeesTheCutValueAndARefusalKeepsTheOldOne)
{
    Accounts a;
    a.ds->Open();
    a.ds->Edit();
    QString seen;
    a.nat->OnValidate = [&](TField* f) {
        // During OnValidate the field already reads as the value about to be stored, after the
        // cut: Credito is seen as C. When the handler throws, the field goes back to what it held,
        // so after the refused X it reads C again and the edit goes on.
        seen = f->AsString();
        // Empty text passes, so clearing the field is not refused.
        if (seen != u"C" && !seen.isEmpty())
            throw Exception(QStringLiteral("La Naturaleza de la cuenta no es válida"));
    };
    a.nat->SetAsString(QStringLiteral("Credito"));
    EXPECT_EQ(seen, QStringLiteral("C"));
    try {
        a.nat->SetAsString(QStringLiteral("X"));
        FAIL() << "no refusal";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("La Naturaleza de la cuenta no es válida"));
    }
    EXPECT_EQ(a.nat->AsString(), QStringLiteral("C"));
    EXPECT_EQ(a.ds->State(), dsEdit);
}

TEST(Field, NullReadsAsEmptyTextAndEmptyTextIsStoredAsNull)
{
    Accounts a;
    a.ds->Open();
    a.ds->Next(); // TIP and NIT are null here
    EXPECT_TRUE(a.tip->IsNull());
    EXPECT_EQ(a.tip->AsString(), QString());
    // A null number reads as 0, so AsFloat cannot tell null from a stored zero; IsNull can.
    EXPECT_EQ(a.nit->AsFloat(), 0.0);
    EXPECT_EQ(a.nit->AsString(), QString());
    a.ds->Edit();
    a.nom->SetAsString(QString());
    EXPECT_TRUE(a.nom->IsNull());
    // Blanks around a number are ignored, which leaves nothing to convert here, and nothing is
    // stored as null rather than as 0 or an error.
    a.cod->SetAsString(QStringLiteral("  "));
    EXPECT_TRUE(a.cod->IsNull());
}

TEST(Field, ConversionsOnWriteAndRead)
{
    Accounts a;
    a.ds->Open();
    a.ds->Edit();
    a.cod->SetAsString(QStringLiteral(" 12 "));
    // Value gives the number itself, not the text with its blanks.
    EXPECT_EQ(a.cod->Value(), QVariant(12));
    a.nit->SetAsString(QStringLiteral("900123456"));
    EXPECT_EQ(a.nit->AsString(), QStringLiteral("900123456"));
    // The comma is read as the decimal separator, giving 1.5.
    a.nit->SetAsString(QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(a.nit->AsFloat(), 1.5);
    // AsInteger rounds instead of cutting the fraction off: 1.5 gives 2.
    EXPECT_EQ(a.nit->AsInteger(), 2);
    a.nom->SetAsInteger(42);
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("42"));
    EXPECT_EQ(a.nom->AsInteger(), 42);
}

// Text must first convert to a number and then fit the range of the field, and each step has its
// own message: abc fails the first, 40000 only the second, being above 32767. A refused write
// leaves COD at 1, so the cases can share one edit without affecting each other.
TEST(Field, RefusedConversionsKeepTheValueAndSayWhy)
{
    struct Bad {
        const char* text;
        const char* message;
    };
    const Bad cases[] = {
        {"abc", "'abc' no es un valor válido para el campo COD"},
        {"40000", "40000 no es un valor válido para el campo COD. El rango permitido es de -32768 a 32767"},
        {"-40000", "-40000 no es un valor válido para el campo COD. El rango permitido es de -32768 a 32767"},
    };
    Accounts a;
    a.ds->Open();
    a.ds->Edit();
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.text);
        try {
            a.cod->SetAsString(QString::fromUtf8(bad.text));
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(bad.message));
        }
        EXPECT_EQ(a.cod->AsInteger(), 1);
    }
    // The whole text has to convert: 1e starts like a number but its exponent has no digits, so it
    // is refused and NIT keeps 900.
    EXPECT_THROW(a.nit->SetAsString(QStringLiteral("1e")), EConvertError);
    EXPECT_EQ(a.nit->AsFloat(), 900.0);
}

TEST(Field, DateTimeAndBlobValues)
{
    TComponent owner(nullptr);
    TMemDataSet ds(&owner);
    auto* when = AddField<TDateTimeField>(&ds, QStringLiteral("ACT_HORA"));
    auto* logo = AddField<TGraphicField>(&ds, QStringLiteral("BMP_REPO"));
    ds.Data = {{QVariant(), QVariant()}};
    ds.Open();
    ds.Edit();
    // The date format is global and outlives this test, so the old one is kept and put back for
    // the tests that run later.
    const QString saved = ShortDateFormat();
    SetShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    when->SetAsString(QStringLiteral("31/12/2024 13:45:10"));
    EXPECT_EQ(when->AsDateTime(), QDateTime(QDate(2024, 12, 31), QTime(13, 45, 10)));
    EXPECT_EQ(when->AsString(), QStringLiteral("31/12/2024 13:45:10"));
    when->SetAsDateTime(QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    // A time of midnight is left out of the text, while 13:45:10 above is written after the date.
    EXPECT_EQ(when->AsString(), QStringLiteral("02/01/2024"));
    EXPECT_THROW(when->SetAsString(QStringLiteral("ayer")), EConvertError);
    SetShortDateFormat(saved);
    logo->SetValue(QByteArray("\x89PNG", 4));
    EXPECT_EQ(logo->AsBytes().size(), 4);
    EXPECT_EQ(logo->DataType(), ftGraphic);
}

TEST(Field, WritesOutsideEditAndToReadOnlyFieldsAreRefused)
{
    Accounts a;
    a.ds->Open();
    EXPECT_THROW(a.nom->SetAsString(QStringLiteral("X")), EDatabaseError);
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("UNO"));
    a.ds->Close();
    a.nom->SetReadOnly(true);
    a.ds->Open();
    a.ds->Edit();
    // The dataset is in dsEdit now, so the state no longer stands in the way and the refusal can
    // come only from the read-only field.
    EXPECT_THROW(a.nom->SetAsString(QStringLiteral("X")), EDatabaseError);
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("UNO"));
}

// The dataset has not been opened here. Reading a field then gives null, empty text or 0 and
// raises nothing, unlike writing outside an edit.
TEST(Field, ReadsOfAClosedDatasetAreNull)
{
    Accounts a;
    EXPECT_TRUE(a.nom->IsNull());
    EXPECT_EQ(a.nom->AsString(), QString());
    EXPECT_EQ(a.cod->AsInteger(), 0);
}

TEST(Field, NamesMatchWithoutRegardToCase)
{
    Accounts a;
    EXPECT_EQ(a.ds->FieldByName(QStringLiteral("nom")), a.nom);
    // FindField answers an unknown name with nullptr, so its callers must test the result;
    // FieldByName raises and never returns null for one.
    EXPECT_EQ(a.ds->FindField(QStringLiteral("xyz")), nullptr);
    try {
        a.ds->FieldByName(QStringLiteral("XYZ"));
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Field 'XYZ' not found"));
    }
}

TEST(Field, DisplayLabelFallsBackToTheName)
{
    Accounts a;
    EXPECT_EQ(a.nom->DisplayLabel(), QStringLiteral("NOM"));
    a.nom->SetDisplayLabel(QStringLiteral("Nombre Cuenta"));
    EXPECT_EQ(a.nom->DisplayName(), QStringLiteral("Nombre Cuenta"));
}

TEST(CalculatedFields, ComputedWhenARecordIsReadAndAfterEachChange)
{
    Accounts a;
    int runs = 0;
    a.ds->OnCalcFields = [&](TDataSet* ds) {
        ++runs;
        // The handler runs in a state of its own, which lets it write CALC even while the dataset
        // is only browsing. The former state is back afterwards, as the dsEdit below shows.
        EXPECT_EQ(ds->State(), dsCalcFields);
        a.calc->SetAsString(a.nom->AsString() + u'/' + a.cod->AsString());
    };
    a.ds->Open();
    EXPECT_EQ(a.calc->AsString(), QStringLiteral("UNO/1"));
    a.ds->Next();
    EXPECT_EQ(a.calc->AsString(), QStringLiteral("DOS/2"));
    a.ds->Edit();
    a.nom->SetAsString(QStringLiteral("ZZ"));
    EXPECT_EQ(a.calc->AsString(), QStringLiteral("ZZ/2"));
    EXPECT_EQ(a.ds->State(), dsEdit);
    // A value written into the calculated field lasts until the next calculation.
    a.calc->SetAsString(QStringLiteral("a mano"));
    EXPECT_EQ(a.calc->AsString(), QStringLiteral("a mano"));
    a.cod->SetAsInteger(5);
    EXPECT_EQ(a.calc->AsString(), QStringLiteral("ZZ/5"));
    a.ds->Cancel();
    EXPECT_EQ(a.calc->AsString(), QStringLiteral("DOS/2"));
    // The five runs are Open, Next, the write to NOM, the write to COD and Cancel. Edit adds none,
    // and neither does writing CALC itself.
    EXPECT_EQ(runs, 5);
}

TEST(CalculatedFields, WithoutAutomaticCalculationOnlyReadsCalculate)
{
    Accounts a;
    a.ds->SetAutoCalcFields(false);
    a.ds->Open();
    a.ds->Edit();
    a.nom->SetAsString(QStringLiteral("ZZ"));
    // The write to NOM starts no calculation now, so CALC keeps the old UNO/1 until Post reads the
    // record again.
    EXPECT_EQ(a.calc->AsString(), QStringLiteral("UNO/1"));
    a.ds->Post();
    EXPECT_EQ(a.calc->AsString(), QStringLiteral("ZZ/1"));
}

TEST(CalculatedFields, AnErrorInTheCalculationReachesTheCallerAndTheStateIsBack)
{
    Accounts a;
    a.ds->Open();
    a.ds->Edit();
    // The handler is replaced only after Open and Edit, so that the write to NOM is the first to
    // meet the error. The calculation comes after the value is stored, so NOM keeps ZZ although
    // the call throws; a refused validation would have kept UNO.
    a.ds->OnCalcFields = [](TDataSet*) { throw EDatabaseError(QStringLiteral("servidor caído")); };
    EXPECT_THROW(a.nom->SetAsString(QStringLiteral("ZZ")), EDatabaseError);
    EXPECT_EQ(a.ds->State(), dsEdit);
    EXPECT_EQ(a.nom->AsString(), QStringLiteral("ZZ"));
}

TEST(CalculatedFields, RowsForAGridAreCalculatedOneByOne)
{
    Accounts a;
    a.ds->Open();
    // RecordValues fills in the calculated field for the row it is asked for, and a number past
    // the last record gives an empty list, not an error.
    const QVariantList third = a.ds->RecordValues(3);
    ASSERT_EQ(third.size(), a.ds->FieldCount());
    EXPECT_EQ(third[a.calc->Index()].toString(), QStringLiteral("TRES/3"));
    // The current record is not moved by reading another one.
    EXPECT_EQ(a.ds->RecNo(), 1);
    EXPECT_EQ(a.calc->AsString(), QStringLiteral("UNO/1"));
    EXPECT_TRUE(a.ds->RecordValues(4).isEmpty());
}
