// Moving through the records, searching them and filtering them.
#include "DataSet.h"

#include "FieldTypes.h"
#include "FilterExpr.h"

#include <limits>

// Callers set FBof and FEof beforehand, so the controls and AfterScroll see the flags that belong
// to the new place.
void TDataSet::MoveTo(int viewPos, TDataEvent event)
{
    BeforeScroll(this);
    FCur = viewPos;
    ReadCurrent();
    DataEvent(event);
    AfterScroll(this);
}

void TDataSet::First()
{
    CheckBrowseMode();
    // One record is enough here, so the rest of a held back result stays unread.
    FetchTo(0);
    if (ViewCount() == 0) {
        FBof = FEof = true;
        return;
    }
    FBof = true;
    FEof = false;
    // When the first record is already current only the flags change, and no scroll events fire.
    if (FCur != 0)
        MoveTo(0, deDataSetChange);
}

void TDataSet::Last()
{
    CheckBrowseMode();
    FetchAll();
    if (ViewCount() == 0) {
        FBof = FEof = true;
        return;
    }
    FEof = true;
    FBof = false;
    if (FCur != ViewCount() - 1)
        MoveTo(ViewCount() - 1, deDataSetChange);
}

int TDataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    // Reads just far enough: from FCur 4 a move by 10 needs view position 14. The sum is made in
    // 64 bits so that a large distance cannot overflow.
    if (distance > 0 && !FEof)
        FetchTo(qint64(FCur) + distance);
    else
        FetchTo(0);
    const int count = ViewCount();
    if (distance == 0 || count == 0) {
        if (count == 0)
            FBof = FEof = true;
        return 0;
    }
    // Once the end is flagged, further moves towards it do nothing and fire no events.
    if ((distance > 0 && FEof) || (distance < 0 && FBof))
        return 0;
    const qint64 wanted = qint64(FCur) + distance;
    const int target = int(qBound(qint64(0), wanted, qint64(count - 1)));
    const int moved = target - FCur;
    if (distance > 0) {
        FBof = false;
        // The end is flagged only by a move that tries to pass it. With 5 records and FCur 3,
        // MoveBy(1) lands on 4 with FEof false, while MoveBy(3) wants 6, stops at 4, returns 1 and
        // sets FEof. A loop of Next until Eof therefore still visits the last record.
        FEof = wanted > count - 1;
    } else {
        FEof = false;
        FBof = wanted < 0;
    }
    if (moved != 0)
        MoveTo(target, deDataSetScroll);
    return moved;
}

int TDataSet::RecNo() const
{
    if (FState == dsInsert)
        return FInsertPos + 1;
    return Active() && FCur >= 0 ? FCur + 1 : 0;
}

void TDataSet::SetRecNo(int recNo)
{
    // Goes first because posting or cancelling can change which record has which number.
    CheckBrowseMode();
    if (recNo > ViewCount())
        FetchTo(recNo - 1);
    // A number outside the result, or that of the current record, is ignored without an error or
    // events.
    if (recNo < 1 || recNo > ViewCount() || recNo == FCur + 1)
        return;
    FBof = FEof = false;
    MoveTo(recNo - 1, deDataSetChange);
}

// --- rows held back --------------------------------------------------------

int TDataSet::RecordCount() const
{
    if (!Active())
        return 0;
    // The count is of the whole result: reading the rest changes no record.
    const_cast<TDataSet*>(this)->FetchAll();
    return ViewCount();
}

bool TDataSet::IsEmpty() const
{
    if (!Active())
        return true;
    if (ViewCount() == 0)
        const_cast<TDataSet*>(this)->FetchTo(0);
    // A record being inserted makes the dataset not empty, although RecordCount leaves it out.
    return ViewCount() == 0 && FState != dsInsert;
}

int TDataSet::FetchMore(int count) { return CanFetchMore() ? ReadMoreRows(count) : 0; }

void TDataSet::FetchAll()
{
    if (Active())
        ReadRest();
}

void TDataSet::ReadRest()
{
    // Also stops when a read brings nothing, so a FetchRows that adds no rows cannot keep the loop
    // going while MoreRows stays true.
    while (MoreRows() && ReadMoreRows(-1) > 0) {
    }
}

bool TDataSet::FetchTo(qint64 viewPos)
{
    // Under a filter a read may bring rows but no view records, so the lack is worked out anew
    // each time. For viewPos 9 with 7 records in view, 3 are asked for.
    while (viewPos >= ViewCount() && MoreRows()) {
        const qint64 wanted = viewPos - ViewCount() + 1;
        if (ReadMoreRows(int(qMin<qint64>(wanted, std::numeric_limits<int>::max()))) == 0)
            break;
    }
    return viewPos < ViewCount();
}

int TDataSet::ReadMoreRows(int count)
{
    // FetchRows returns nothing, so what came is measured by how much FRows grew. The result
    // counts rows, including those the filter rejects.
    const int before = int(FRows.size());
    FetchRows(count);
    const int added = int(FRows.size()) - before;
    if (added <= 0)
        return 0;
    // The counted keys are built again, with every row, when next needed.
    FKeys.Reset();
    if (FFilterActive)
        for (int s = before; s < FRows.size(); ++s)
            if (AcceptRow(s))
                FView.append(s);
    return added;
}

// --- search ----------------------------------------------------------------

namespace {
// One key field of a search, converted once before the rows are walked.
struct KeyPart {
    int column = -1;
    bool text = false;
    QVariant value; // converted to the field's type; null matches null only
    QString textValue;
    bool impossible = false; // the key value does not convert: nothing matches
};
} // namespace

int TDataSet::FindRecord(const QString& keyFields, const QVariant& keyValues, TLocateOptions options) const
{
    const QStringList names = SplitFieldNames(keyFields);
    QVariantList values;
    // For a single field, a list of one value is unwrapped. Several fields need a list of the same
    // length: "A;B" with two values is accepted, with one it raises.
    if (names.size() == 1)
        values << (keyValues.typeId() == QMetaType::QVariantList && keyValues.toList().size() == 1 ? keyValues.toList().first() : keyValues);
    else
        values = keyValues.toList();
    if (names.isEmpty() || values.size() != names.size())
        throw EDatabaseError(QStringLiteral("La búsqueda en %1 da %2 valores para %3 campos").arg(Name()).arg(values.size()).arg(names.size()));

    const bool ci = options.testFlag(loCaseInsensitive);
    const bool partial = options.testFlag(loPartialKey);
    const Qt::CaseSensitivity cs = ci ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QList<KeyPart> parts;
    for (int i = 0; i < names.size(); ++i) {
        const TField* field = FieldByName(names[i]);
        KeyPart part;
        part.column = field->Index();
        part.text = field->IsText();
        if (!values[i].isNull()) {
            if (part.text) {
                part.textValue = field->TextOf(values[i]);
                // The row loop tells a null key by part.value, so a text key fills it as well.
                part.value = part.textValue;
            } else {
                try {
                    part.value = field->Convert(values[i]);
                } catch (const Exception&) {
                    // A value the field's type refuses means "not found" rather than an error.
                    part.impossible = true;
                }
            }
        }
        parts << part;
    }
    for (const KeyPart& part : parts)
        if (part.impossible)
            return -1;

    // Walks only the records held and in view, from the first on, so Locate and Lookup call
    // FetchAll beforehand.
    const int count = ViewCount();
    for (int pos = 0; pos < count; ++pos) {
        const QVariantList& row = FRows[StoreIndex(pos)];
        bool match = true;
        for (const KeyPart& part : parts) {
            const QVariant& v = row.at(part.column);
            if (part.value.isNull()) {
                match = v.isNull();
            } else if (v.isNull()) {
                match = false;
            } else if (part.text) {
                const QString s = v.toString();
                // With loPartialKey the key "Mar" finds "Maria". Both options affect text fields
                // only; other types must be equal after conversion.
                match = partial ? s.startsWith(part.textValue, cs) : s.compare(part.textValue, cs) == 0;
            } else {
                match = QVariant::compare(v, part.value) == QPartialOrdering::Equivalent;
            }
            if (!match)
                break;
        }
        if (match)
            return pos;
    }
    return -1;
}

bool TDataSet::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options)
{
    CheckBrowseMode();
    FetchAll();
    const int pos = FindRecord(keyFields, keyValues, options);
    if (pos < 0)
        return false;
    // Cleared even if the match is the first or last record. MoveTo also runs when the match is
    // already current, so the scroll events fire then too.
    FBof = FEof = false;
    MoveTo(pos, deDataSetChange);
    return true;
}

QVariant TDataSet::Lookup(const QString& keyFields, const QVariant& keyValues, const QString& resultFields)
{
    // Unlike Locate, this neither posts nor cancels an edit in progress; the search compares
    // stored rows, so unposted changes are not found.
    CheckActive();
    FetchAll();
    const int pos = FindRecord(keyFields, keyValues, {});
    if (pos < 0)
        return QVariant();
    const QVariantList values = StoredValues(pos);
    const QStringList names = SplitFieldNames(resultFields);
    if (names.size() == 1)
        return values.value(FieldByName(names.first())->Index());
    QVariantList result;
    for (const QString& name : names)
        result << values.value(FieldByName(name)->Index());
    return result;
}

// --- filter ----------------------------------------------------------------

void TDataSet::SetFilter(const QString& filter)
{
    if (FFilter == filter)
        return;
    FFilter = filter;
    // The new text is parsed and applied only while the filter is on; otherwise it is just kept.
    if (Active() && FFiltered)
        SetFiltered(true);
}

void TDataSet::SetFiltered(bool filtered)
{
    if (Active()) {
        CheckBrowseMode();
        std::unique_ptr<TFilterExpression> expr;
        // Parsed into a local first: if Parse raises, the flag, the old expression and the view
        // stay as they were.
        if (filtered && !Trim(FFilter).isEmpty())
            expr = TFilterExpression::Parse(FFilter, *this);
        FFiltered = filtered;
        FFilterExpr = std::move(expr);
        BuildView();
        FCur = -2; // make First move and report the new first record
        FBof = FEof = false;
        if (ViewCount() == 0) {
            FCur = -1;
            FBof = FEof = true;
            ReadCurrent();
            DataEvent(deDataSetChange);
        } else {
            First();
        }
        return;
    }
    FFiltered = filtered;
}

void TDataSet::BuildView()
{
    FView.clear();
    // Stays false while ReadRest runs. Otherwise ReadMoreRows would append accepted rows to FView
    // and the loop below would add them a second time.
    FFilterActive = false;
    if (!FFiltered || (!FFilterExpr && !OnFilterRecord))
        return;
    // A filter sees every row.
    ReadRest();
    FFilterActive = true;
    FView.reserve(FRows.size());
    for (int s = 0; s < FRows.size(); ++s)
        if (AcceptRow(s))
            FView.append(s);
}

bool TDataSet::AcceptRow(int storeIndex)
{
    QVariantList& row = FRows[storeIndex];
    // The expression goes first, so the handler is asked only about rows that pass it.
    if (FFilterExpr && !FFilterExpr->Evaluate(row))
        return false;
    if (!OnFilterRecord)
        return true;
    // The handler reads the fields of the row it is asked about.
    QVariantList buffer = row;
    // A row may be shorter than the field list, so it is padded to give each field a place.
    while (buffer.size() < FFields.Count())
        buffer.append(QVariant());
    // Puts the record and state back even when the handler raises. The state must be saved, since
    // StoreRecord calls this during an edit or insert.
    struct Restore {
        TDataSet* ds;
        QVariantList* active;
        TDataSetState state;
        ~Restore()
        {
            ds->FActive = active;
            ds->FState = state;
        }
    } restore{this, FActive, FState};
    FActive = &buffer;
    // Set directly rather than through SetState, as this passing state is not to be announced.
    FState = dsFilter;
    bool accept = true;
    OnFilterRecord(this, accept);
    return accept;
}
