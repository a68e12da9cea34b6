/*
 * Turns the events of a dataset, its fields and a data source into lines of text in the order they
 * come. The constructor replaces each handler with one that logs and then calls the handler it
 * found. These wrappers point back at the log and stay in place after it is gone, so the dataset
 * must raise no events after that.
 */
#include "DataTestSupport.h"

#include <QMetaEnum>

namespace ztest {

QString StateName(TDataSetState state)
{
    // A value outside the enum has no key and gives an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<TDataSetState>().valueToKey(state));
}

EventLog::EventLog(TDataSet* ds) : Source(new TDataSource(nullptr))
{
    // Handlers the test set before keep running, after the log line.
    auto chain = [this](TDataSetNotifyEvent& ev, const char* name) {
        // Copied before ev is overwritten; otherwise the wrapper would call itself without end.
        TDataSetNotifyEvent previous = ev;
        ev = [this, name, previous](TDataSet* d) {
            Lines << QString::fromLatin1(name);
            previous(d);
        };
    };
    chain(ds->BeforeOpen, "BeforeOpen");
    chain(ds->AfterOpen, "AfterOpen");
    chain(ds->BeforeClose, "BeforeClose");
    chain(ds->AfterClose, "AfterClose");
    chain(ds->BeforeInsert, "BeforeInsert");
    chain(ds->AfterInsert, "AfterInsert");
    chain(ds->BeforeEdit, "BeforeEdit");
    chain(ds->AfterEdit, "AfterEdit");
    chain(ds->BeforePost, "BeforePost");
    chain(ds->AfterPost, "AfterPost");
    chain(ds->BeforeCancel, "BeforeCancel");
    chain(ds->AfterCancel, "AfterCancel");
    chain(ds->BeforeDelete, "BeforeDelete");
    chain(ds->AfterDelete, "AfterDelete");
    chain(ds->BeforeScroll, "BeforeScroll");
    chain(ds->AfterScroll, "AfterScroll");
    chain(ds->OnNewRecord, "OnNewRecord");
    chain(ds->OnCalcFields, "OnCalcFields");
    for (TField* field : ds->Fields()) {
        TFieldNotifyEvent validate = field->OnValidate;
        field->OnValidate = [this, validate](TField* f) {
            Lines << QStringLiteral("Validate %1=%2").arg(f->FieldName(), f->AsString());
            validate(f);
        };
        TFieldNotifyEvent change = field->OnChange;
        field->OnChange = [this, change](TField* f) {
            Lines << QStringLiteral("Change %1=%2").arg(f->FieldName(), f->AsString());
            change(f);
        };
    }
    // Attached before its handlers are set, so events raised by attaching are not logged.
    Source->SetDataSet(ds);
    // A null field means the record as a whole and is logged as "*".
    Source->OnDataChange = [this](TObject*, TField* f) { Lines << QStringLiteral("DataChange %1").arg(f ? f->FieldName() : QStringLiteral("*")); };
    Source->OnStateChange = [this](TObject*) { Lines << QStringLiteral("StateChange %1").arg(StateName(Source->State())); };
}

// The source was made without an owner, so it is freed here.
EventLog::~EventLog() { Source->Free(); }

} // namespace ztest
