// The classes and event types that descriptions may name.
#include "ClassRegistry.h"
#include "DataSet.h"
#include "DataSource.h"
#include "FieldTypes.h"

Z_REGISTER_CLASS(TDataSet);
Z_REGISTER_CLASS(TDataSource);
Z_REGISTER_CLASS(TStringField);
Z_REGISTER_CLASS(TWideStringField);
Z_REGISTER_CLASS(TSmallintField);
Z_REGISTER_CLASS(TIntegerField);
Z_REGISTER_CLASS(TFloatField);
Z_REGISTER_CLASS(TDateTimeField);
Z_REGISTER_CLASS(TBlobField);
Z_REGISTER_CLASS(TGraphicField);

namespace {
// Initialising this constant runs the lambda once during static initialisation; the value itself
// carries nothing. Each type list matches one TEvent alias of DBTypes.h, and the strings spell the
// same arguments, reference sign included.
const bool gDataEventsRegistered = [] {
    RegisterEventType<TDataSet*>({"TDataSet*"});
    RegisterEventType<TField*>({"TField*"});
    RegisterEventType<TObject*, TField*>({"TObject*", "TField*"});
    RegisterEventType<TDataSet*, bool&>({"TDataSet*", "bool&"});
    return true;
}();
} // namespace
