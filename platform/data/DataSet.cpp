// Opening and closing, fields and their values, calculated fields and the
// notifications to the data sources.
#include "DataSet.h"

#include "DataSource.h"
#include "FieldTypes.h"
#include "FilterExpr.h"

TDataSet::TDataSet(TComponent* owner)
    : TComponent(owner), FFieldDefs(new TFieldDefs(this)), FIndexDefs(new TIndexDefs(this))
{
}

TDataSet::~TDataSet()
{
    // The quiet close: no BeforeClose or AfterClose handler runs for an object being destroyed.
    CloseSilently();
    // A copy is walked, since DataSetGone may lead back to RemoveDataSource.
    for (const QPointer<TDataSource>& source : QList<QPointer<TDataSource>>(FDataSources))
        if (source)
            source->DataSetGone();
    FDataSources.clear();
    // The fields are not deleted here, only unlinked, so that none keeps a pointer to this
    // dataset.
    for (TField* field : QList<TField*>(FFields.FList))
        field->FDataSet = nullptr;
    FFields.FList.clear();
}

void TDataSet::CheckActive() const
{
    if (!Active())
        throw EDatabaseError(QStringLiteral("No se puede realizar esta operación con el conjunto de datos %1 cerrado").arg(Name()));
}

void TDataSet::CheckInactive() const
{
    if (Active())
        throw EDatabaseError(QStringLiteral("No se puede realizar esta operación con el conjunto de datos %1 abierto").arg(Name()));
}

bool TDataSet::InDescription() const { return Loading() || (Owner() && Owner()->Loading()); }

void TDataSet::SetActive(bool active)
{
    // Written by a description: opened once everything has been read.
    if (InDescription()) {
        FStreamedActive = active;
        return;
    }
    if (active)
        Open();
    else
        Close();
}

void TDataSet::Loaded()
{
    TComponent::Loaded();
    if (FStreamedActive) {
        FStreamedActive = false;
        Open();
    }
}

void TDataSet::Open()
{
    if (Active())
        return;
    BeforeOpen(this);
    FKeys.Reset();
    try {
        InternalOpen();
        // Parsed after InternalOpen, which creates the fields a filter may name when none are
        // persistent.
        if (FFiltered && !Trim(FFilter).isEmpty())
            FFilterExpr = TFilterExpression::Parse(FFilter, *this);
        BuildView();
    } catch (...) {
        // The state has not left dsInactive yet, so CloseSilently would return without undoing
        // anything.
        InternalClose();
        FFilterExpr.reset();
        throw;
    }
    // With 3 rows: FCur 0, FBof true, FEof false. With none: FCur -1 and both true.
    FCur = ViewCount() > 0 ? 0 : -1;
    FBof = true;
    FEof = FCur < 0;
    SetState(dsBrowse);
    ReadCurrent();
    DataEvent(deDataSetChange);
    AfterOpen(this);
    if (!IsEmpty())
        AfterScroll(this);
}

void TDataSet::Close()
{
    if (!Active())
        return;
    BeforeClose(this);
    CloseSilently();
    AfterClose(this);
}

void TDataSet::CloseSilently()
{
    if (!Active())
        return;
    // Set first: a data source that reads a field while being told gets null from GetFieldValue,
    // though the rows are still there.
    SetState(dsInactive);
    InternalClose();
    FFilterExpr.reset();
    FCur = FInsertPos = FInsertStore = -1;
    FBof = FEof = true;
    FBuffer.clear();
    FModified = false;
}

void TDataSet::InternalOpen()
{
    if (!HasPersistentFields())
        CreateFieldsFromDefs();
}

void TDataSet::InternalClose()
{
    FKeys.Reset();
    FRows.clear();
    FView.clear();
    FFilterActive = false;
    DestroyDynamicFields();
}

// --- fields ----------------------------------------------------------------

bool TDataSet::HasPersistentFields() const { return FFields.Count() > FDynamicFields.size(); }

bool TDataSet::HasCalculatedFields() const
{
    for (TField* field : FFields)
        if (field->IsCalculated())
            return true;
    return false;
}

TField* TDataSet::CreateDynamicField(const QString& name, TFieldType type, int size, bool required)
{
    TField* field = CreateFieldOfType(type, this);
    field->SetFieldName(name);
    if (field->IsText() || type == ftBlob || type == ftGraphic || type == ftMemo)
        field->SetSize(size);
    field->SetRequired(required);
    FDynamicFields.append(field);
    FFields.Add(field);
    // Linked directly rather than through AddField, so no deLayoutChange is sent for each field.
    field->FDataSet = this;
    return field;
}

void TDataSet::CreateFieldsFromDefs()
{
    for (int i = 0; i < FFieldDefs->Count(); ++i) {
        const TFieldDef* def = FFieldDefs->Items(i);
        CreateDynamicField(def->Name(), def->DataType(), def->Size(), def->Required());
    }
}

void TDataSet::DestroyDynamicFields()
{
    // Moved to a local list, so the loop is unaffected by changes to FDynamicFields; clearing
    // FDataSet before Free leaves the dying field no dataset to call back.
    const QList<TField*> fields = std::move(FDynamicFields);
    FDynamicFields.clear();
    for (TField* field : fields) {
        FFields.Remove(field);
        field->FDataSet = nullptr;
        field->Free();
    }
}

void TDataSet::AddField(TField* field)
{
    FFields.Add(field);
    DataEvent(deLayoutChange);
}

void TDataSet::RemoveField(TField* field)
{
    // A field going away while its dataset is open takes the rows with it.
    if (Active() && !FDynamicFields.contains(field))
        CloseSilently();
    FDynamicFields.removeOne(field);
    FFields.Remove(field);
    DataEvent(deLayoutChange);
}

// A closed dataset, or a field with no place in the record, reads as null instead of raising.
QVariant TDataSet::GetFieldValue(const TField* field) const
{
    if (FState == dsInactive || !FActive)
        return QVariant();
    const int index = field->Index();
    return index >= 0 && index < FActive->size() ? FActive->at(index) : QVariant();
}

void TDataSet::SetFieldValue(TField* field, const QVariant& value)
{
    const int index = field->Index();
    if (FState == dsCalcFields) {
        // Written by the calculation itself: stored, nothing more.
        if (!field->IsCalculated())
            throw EDatabaseError(QStringLiteral("Durante el cálculo sólo se escriben campos calculados (%1)").arg(field->DisplayName()));
        (*FActive)[index] = field->Convert(value);
        return;
    }
    if (!Editing())
        throw EDatabaseError(QStringLiteral("El conjunto de datos %1 no está en edición ni en inserción").arg(Name()));
    if (field->ReadOnly())
        throw EDatabaseError(QStringLiteral("El campo %1 no se puede modificar").arg(field->DisplayName()));
    // Converted and validated before the buffer changes: if either raises, the old value and
    // FModified stay.
    const QVariant stored = field->Convert(value);
    field->Validate(stored);
    FBuffer[index] = stored;
    const bool data = !field->IsCalculated();
    if (data)
        FModified = true;
    // Runs before the calculation, so calculated fields take in whatever the handler wrote.
    field->OnChange(field);
    if (data && FAutoCalcFields)
        CalculateFields();
    DataEvent(deFieldChange, field);
}

// Runs OnCalcFields on the record FActive points to. FCalculating stops one calculation from
// starting another. Calculated fields are set to null first, so one the handler skips does not
// keep its old value.
void TDataSet::CalculateFields()
{
    if (FCalculating || !FActive || !HasCalculatedFields())
        return;
    // Puts state and flag back even when the handler raises.
    struct Restore {
        TDataSet* ds;
        TDataSetState state;
        ~Restore()
        {
            ds->FState = state;
            ds->FCalculating = false;
        }
    } restore{this, FState};
    FCalculating = true;
    // Assigned directly, as SetState would clear FModified, losing the mark of an edit under way,
    // and notify the data sources.
    FState = dsCalcFields;
    for (TField* field : FFields)
        if (field->IsCalculated() && field->Index() < FActive->size())
            (*FActive)[field->Index()] = QVariant();
    OnCalcFields(this);
}

void TDataSet::ReadCurrent()
{
    // The buffer is a copy, so field writes change it and not FRows.
    if (FCur >= 0 && FCur < ViewCount())
        FBuffer = FRows[StoreIndex(FCur)];
    else
        FBuffer = QVariantList(FFields.Count());
    // A stored row may be shorter than the field list: 5 values with 7 fields gain 2 nulls.
    while (FBuffer.size() < FFields.Count())
        FBuffer.append(QVariant());
    if (FCur >= 0)
        CalculateFields();
}

// Answers a reference, hence the static empty list when there is no current row; the reference is
// good only while FRows is unchanged.
const QVariantList& TDataSet::StoredRecord() const
{
    static const QVariantList none;
    return FCur >= 0 && FCur < ViewCount() ? FRows[StoreIndex(FCur)] : none;
}

// recNo counts from 1, and the current record comes from FBuffer, pending edits included. While
// inserting at FInsertPos 2, record 3 is the buffer, record 2 gives view position 1, and record 4
// gives 3, lowered to 2, the row that stood there before the insertion.
QVariantList TDataSet::RecordValues(int recNo)
{
    if (!Active())
        return {};
    if (FState == dsInsert ? recNo == FInsertPos + 1 : recNo == FCur + 1)
        return FBuffer;
    int pos = recNo - 1;
    if (FState == dsInsert && pos > FInsertPos)
        --pos; // the rows after the one being inserted move down by one
    return StoredValues(pos);
}

QVariantList TDataSet::StoredValues(int viewPos)
{
    if (viewPos < 0 || viewPos >= ViewCount())
        return {};
    QVariantList row = FRows[StoreIndex(viewPos)];
    while (row.size() < FFields.Count())
        row.append(QVariant());
    // FActive is pointed at the local row so that CalculateFields fills it and not the buffer.
    // While a calculation is already running, the row comes back as stored.
    if (HasCalculatedFields() && !FCalculating) {
        QVariantList* saved = FActive;
        FActive = &row;
        // Restored before row goes out of scope, also when the handler raises; otherwise FActive
        // would dangle.
        struct Restore {
            TDataSet* ds;
            QVariantList* saved;
            ~Restore() { ds->FActive = saved; }
        } restore{this, saved};
        CalculateFields();
    }
    return row;
}

// --- notifications ---------------------------------------------------------

void TDataSet::AddDataSource(TDataSource* source)
{
    // Listed once, or the source would receive each event twice.
    if (!FDataSources.contains(source))
        FDataSources.append(source);
}

void TDataSet::RemoveDataSource(TDataSource* source) { FDataSources.removeAll(source); }

void TDataSet::SetState(TDataSetState state)
{
    if (FState == state)
        return;
    FState = state;
    FModified = false;
    DataEvent(deUpdateState);
}

void TDataSet::DataEvent(TDataEvent event, TField* field)
{
    // Dropped, not queued: EnableControls sends a summary at the end.
    if (FDisableCount > 0)
        return;
    // Handlers may remove or delete sources: the copy keeps the loop valid and QPointer turns a
    // deleted one null.
    for (const QPointer<TDataSource>& source : QList<QPointer<TDataSource>>(FDataSources))
        if (source)
            source->DataEvent(event, field);
}

void TDataSet::FocusControlOf(TField* field)
{
    if (FDisableCount > 0)
        return;
    for (const QPointer<TDataSource>& source : QList<QPointer<TDataSource>>(FDataSources))
        if (source && source->FocusControl(field))
            return;
}

void TDataSet::DisableControls()
{
    // Calls nest; only the outermost notes the state to compare later.
    if (FDisableCount++ == 0)
        FDisableState = FState;
}

void TDataSet::EnableControls()
{
    // An unmatched call is ignored. After two DisableControls, the first call here returns with
    // the count at 1 and the second goes on to notify.
    if (FDisableCount == 0 || --FDisableCount > 0)
        return;
    if (FDisableState != FState)
        DataEvent(deUpdateState);
    // One change of the whole record for everything that happened meanwhile.
    if (FState != dsInactive)
        DataEvent(deDataSetChange);
}

TDisabledControls::TDisabledControls(TDataSet* dataSet, bool keepPlace) : FDataSet(dataSet)
{
    if (!FDataSet)
        return;
    if (keepPlace && FDataSet->Active())
        FRecNo = FDataSet->RecNo();
    FDataSet->DisableControls();
}

TDisabledControls::~TDisabledControls()
{
    if (!FDataSet)
        return;
    // An error is on its way: it is the one the user reads.
    try {
        GoBack();
    } catch (...) {
    }
    // Tried separately, so a failed GoBack cannot keep the controls disabled. An exception leaving
    // a destructor would end the program.
    try {
        FDataSet->EnableControls();
    } catch (...) {
    }
}

// The ordinary end, where errors do reach the caller. FDataSet is set to null before
// EnableControls, so the destructor does nothing more, even if EnableControls raises, and the
// count falls only once.
void TDisabledControls::Finish()
{
    if (!FDataSet)
        return;
    TDataSet* dataSet = FDataSet;
    try {
        GoBack();
    } catch (...) {
        FDataSet = nullptr;
        dataSet->EnableControls();
        throw;
    }
    FDataSet = nullptr;
    dataSet->EnableControls();
}

void TDisabledControls::GoBack() const
{
    // Stays put when the place no longer exists, such as record 10 when 8 are left. The move comes
    // while this object still holds the controls disabled, so the sources do not see it as a
    // separate scroll.
    if (FRecNo > 0 && FDataSet->Active() && FRecNo <= FDataSet->RecordCount() && FDataSet->RecNo() != FRecNo)
        FDataSet->SetRecNo(FRecNo);
}
