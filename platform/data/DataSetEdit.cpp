// Insert, edit, post, cancel and delete, with the checks before a record is
// stored. Every refusal leaves the record as it was, in edit or insert.
#include "DataSet.h"

#include "DataSource.h"
#include "FilterExpr.h"

// The insert takes the place of the current record, which moves down by one when the new record is
// posted.
void TDataSet::Insert() { StartInsert(false); }

// Append is an insert after the last record; the current record stays where
// it was until the new one is posted.
void TDataSet::Append() { StartInsert(true); }

// The new record exists only in FBuffer and the two insert positions until StoreRecord puts it
// into FRows. CheckBrowseMode settles any edit in progress first, because the buffer is about to
// be replaced.
void TDataSet::StartInsert(bool append)
{
    CheckActive();
    CheckBrowseMode();
    // After the last record means after every row of the result.
    if (append)
        FetchAll();
    BeforeInsert(this);
    BeforeScroll(this);
    // View and row positions differ under a filter: with FView {2, 5} and FCur 1, FInsertPos is 1
    // and FInsertStore is 5. An append, or an insert into an empty view, goes after the end of
    // both.
    if (FCur >= 0 && !append) {
        FInsertPos = FCur;
        FInsertStore = StoreIndex(FCur);
    } else {
        FInsertPos = ViewCount();
        FInsertStore = int(FRows.size());
    }
    FBuffer = QVariantList(FFields.Count());
    SetState(dsInsert);
    // If OnNewRecord raises, the insert is taken back and the controls are told before the error
    // goes on.
    try {
        OnNewRecord(this);
    } catch (...) {
        SetState(dsBrowse);
        FInsertPos = FInsertStore = -1;
        ReadCurrent();
        DataEvent(deDataSetChange);
        throw;
    }
    // Values written by OnNewRecord do not count as changes, so CheckBrowseMode cancels an
    // untouched new record instead of posting it.
    FModified = false;
    DataEvent(deDataSetChange);
    AfterInsert(this);
    AfterScroll(this);
}

void TDataSet::Edit()
{
    CheckActive();
    if (Editing())
        return;
    if (ViewCount() == 0) {
        Insert();
        return;
    }
    BeforeEdit(this);
    SetState(dsEdit);
    DataEvent(deRecordChange);
    AfterEdit(this);
}

// Post relies on this error to refuse a dataset that is only browsing.
void TDataSet::UpdateRecord()
{
    if (!Editing())
        throw EDatabaseError(QStringLiteral("El conjunto de datos %1 no está en edición ni en inserción").arg(Name()));
    DataEvent(deUpdateRecord);
}

// UpdateRecord comes first so that BeforePost and the checks see what the controls still held. The
// state changes only after InternalPost, so raising up to there keeps the record in edit or
// insert.
void TDataSet::Post()
{
    CheckActive();
    UpdateRecord();
    DataEvent(deCheckBrowseMode);
    BeforePost(this);
    InternalPost();
    SetState(dsBrowse);
    // Cleared only after the store, since StoreRecord needs both positions.
    FInsertPos = FInsertStore = -1;
    ReadCurrent();
    DataEvent(deDataSetChange);
    AfterPost(this);
}

void TDataSet::Cancel()
{
    if (!Editing())
        return;
    DataEvent(deCheckBrowseMode);
    BeforeCancel(this);
    // Remembered here because SetState overwrites FState.
    const bool wasInsert = FState == dsInsert;
    SetState(dsBrowse);
    FInsertPos = FInsertStore = -1;
    // FCur did not move when the insert began, so this brings back the record that was current
    // before it.
    ReadCurrent();
    DataEvent(deDataSetChange);
    AfterCancel(this);
    if (wasInsert)
        AfterScroll(this);
}

void TDataSet::Delete()
{
    CheckActive();
    // A record being inserted is not in FRows yet, so deleting it is a cancel and no delete events
    // fire.
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (ViewCount() == 0)
        throw EDatabaseError(QStringLiteral("No hay registros para eliminar en %1").arg(Name()));
    DataEvent(deCheckBrowseMode);
    BeforeDelete(this);
    BeforeScroll(this);
    InternalDelete();
    SetState(dsBrowse);
    // The record after the last one held is still to be read.
    FetchTo(FCur);
    // FCur now stands on the record that followed the deleted one. After deleting the last of
    // three, FCur 2 becomes 1; after deleting the only one it becomes -1.
    if (FCur >= ViewCount())
        FCur = ViewCount() - 1;
    FBof = FCur <= 0;
    FEof = ViewCount() == 0;
    ReadCurrent();
    DataEvent(deDataSetChange);
    AfterDelete(this);
    AfterScroll(this);
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    if (!Editing())
        return;
    // Runs before FModified is read, because a value pending in a control counts as a change only
    // once it is in its field.
    UpdateRecord();
    if (FModified)
        Post();
    else
        Cancel();
}

// --- storing ---------------------------------------------------------------

void TDataSet::InternalPost()
{
    CheckRecord();
    StoreRecord();
}

void TDataSet::InternalDelete() { RemoveRecord(); }

void TDataSet::CheckRecord()
{
    CheckRequiredFields();
    CheckUniqueIndexes();
}

void TDataSet::CheckRequiredFields()
{
    for (TField* field : FFields) {
        // Read-only and calculated fields may be null. The focus moves before the error is thrown,
        // so the user lands on the field to fill.
        if (field->Required() && !field->ReadOnly() && !field->IsCalculated() && FBuffer.value(field->Index()).isNull()) {
            field->FocusControl();
            throw EDatabaseError(QStringLiteral("El campo %1 debe tener un valor").arg(field->DisplayName()));
        }
    }
}

void TDataSet::CheckUniqueIndexes()
{
    QString signature;
    for (int i = 0; i < FIndexDefs->Count(); ++i) {
        const TIndexDef* def = FIndexDefs->Items(i);
        // Describes the unique indexes as text, so that changed definitions no longer match the
        // keys already counted. An index PK on A;B without options adds "PK|A;B|" and a line end.
        if (def->Unique() && !def->FieldNames().isEmpty())
            signature += def->Name() + u'|' + def->Fields() + u'|' + def->Options().join(u',') + u'\n';
    }
    // Leaving here spares datasets without unique indexes from reading the whole result at each
    // post.
    if (signature.isEmpty())
        return;
    // A key is unique among every row of the result.
    FetchAll();
    // The counted keys are built once for the indexes as they stand.
    if (!FKeys.Matches(signature)) {
        QList<TUniqueKeys::Index> indexes;
        for (int i = 0; i < FIndexDefs->Count(); ++i) {
            const TIndexDef* def = FIndexDefs->Items(i);
            if (!def->Unique() || def->FieldNames().isEmpty())
                continue;
            TUniqueKeys::Index index;
            index.name = def->Name();
            index.fieldNames = def->FieldNames();
            index.caseInsensitive = def->CaseInsensitive();
            for (const QString& name : index.fieldNames)
                index.columns << FFields.FieldByName(name)->Index();
            indexes << index;
        }
        FKeys.Build(signature, std::move(indexes), FRows);
    }
    // An edited record is already among the counted rows, so its stored version goes along with
    // the new one; an insert has none.
    const QVariantList* previous = FState == dsEdit ? &StoredRecord() : nullptr;
    if (const TUniqueKeys::Index* index = FKeys.Conflict(FBuffer, previous))
        throw EDatabaseError(QStringLiteral("Ya existe un registro con la misma llave (%1)").arg(index->fieldNames.join(QStringLiteral(", "))));
}

void TDataSet::StoreRecord()
{
    // Calculated fields are stored as null, since they are computed again on reading.
    QVariantList row = FBuffer;
    for (TField* field : FFields)
        if (field->IsCalculated())
            row[field->Index()] = QVariant();
    if (FState == dsInsert) {
        FKeys.Added(row);
        FRows.insert(FInsertStore, row);
        // Existing entries shift before the new one goes in, or it would be shifted too. With
        // FView {1, 4}, FInsertPos 1 and FInsertStore 4, the view becomes {1, 5} and then {1, 4,
        // 5}.
        if (FFilterActive) {
            for (int& s : FView)
                if (s >= FInsertStore)
                    ++s;
            if (AcceptRow(FInsertStore)) {
                FView.insert(FInsertPos, FInsertStore);
                FCur = FInsertPos;
            } else {
                // The filter rejects the new record: it is stored but not shown, and a neighbour
                // becomes current.
                FCur = qMin(FInsertPos, ViewCount() - 1);
            }
        } else {
            FCur = FInsertPos;
        }
    } else {
        const int s = StoreIndex(FCur);
        // The old key must be taken out before FRows[s] is overwritten.
        FKeys.Removed(FRows[s]);
        FKeys.Added(row);
        FRows[s] = row;
        if (FFilterActive && !AcceptRow(s)) {
            FView.removeAt(FCur);
            FCur = qMin(FCur, ViewCount() - 1);
        }
    }
    FBof = FCur <= 0;
    FEof = ViewCount() == 0;
}

// Leaves FCur as it is; Delete corrects it afterwards. With FView {1, 4, 6} and FCur 1, row 4 goes
// and the view becomes {1, 5}.
void TDataSet::RemoveRecord()
{
    const int s = StoreIndex(FCur);
    FKeys.Removed(FRows[s]);
    FRows.removeAt(s);
    if (FFilterActive) {
        FView.removeAt(FCur);
        for (int& v : FView)
            if (v > s)
                --v;
    }
}
