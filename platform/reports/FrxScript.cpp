#include "FrxScript.h"

#include "FrxClasses.h"
#include "SysUtils.h"

#include <QDateTime>

// An error of the data layer (a field the dataset lacks) becomes an error of
// the script: no C++ exception may cross the JavaScript engine.
template <class F>
auto TfrxScriptDataSet::Guarded(F f, decltype(f()) fallback) const -> decltype(f())
{
    try {
        return f();
    } catch (const Exception& e) {
        FEngine->throwError(e.Message());
    } catch (const std::exception& e) {
        FEngine->throwError(QString::fromUtf8(e.what()));
    }
    return fallback;
}

QJSValue TfrxScriptDataSet::Value(const QString& field) const
{
    return Guarded(
        [&] {
            const QVariant v = FDataSet ? FDataSet->Value(field) : QVariant();
            if (v.isNull())
                return QJSValue(QJSValue::NullValue);
            switch (v.typeId()) {
            case QMetaType::QString: return QJSValue(v.toString());
            case QMetaType::Bool: return QJSValue(v.toBool());
            case QMetaType::Int:
            case QMetaType::Short:
            case QMetaType::LongLong:
            case QMetaType::Double:
            case QMetaType::Float: return QJSValue(v.toDouble());
            case QMetaType::QByteArray: return QJSValue(FrxValueText(v));
            default: return FEngine->toScriptValue(v);
            }
        },
        QJSValue());
}

QString TfrxScriptDataSet::Text(const QString& field) const
{
    return Guarded([&] { return FDataSet ? FDataSet->DisplayText(field) : QString(); }, QString());
}

bool TfrxScriptDataSet::IsNull(const QString& field) const
{
    return Guarded([&] { return !FDataSet || FDataSet->Value(field).isNull(); }, true);
}

bool TfrxScriptDataSet::Eof() const { return !FDataSet || FDataSet->Eof(); }

namespace {
std::atomic<int> gTimeLimitMs{10000};
} // namespace

void SetFrxScriptTimeLimit(int milliseconds) { gTimeLimitMs = milliseconds; }

TfrxScript::TfrxScript()
    : FEngine(std::make_unique<QJSEngine>()), FGlobal(FEngine->globalObject()), FWatchdog([this] { Watch(); })
{
}

TfrxScript::~TfrxScript()
{
    {
        std::lock_guard lock(FMutex);
        FStop = true;
    }
    FWake.notify_all();
    FWatchdog.join();
}

void TfrxScript::Watch()
{
    std::unique_lock lock(FMutex);
    while (!FStop) {
        FWake.wait_for(lock, std::chrono::milliseconds(50));
        const qint64 started = FRunStarted;
        if (started && QDateTime::currentMSecsSinceEpoch() - started > gTimeLimitMs)
            FEngine->setInterrupted(true);  // thread-safe by Qt's word
    }
}

QJSValue TfrxScript::Timed(const std::function<QJSValue()>& f)
{
    FRunStarted = QDateTime::currentMSecsSinceEpoch();
    const QJSValue result = f();
    FRunStarted = 0;
    if (FEngine->isInterrupted()) {
        FEngine->setInterrupted(false);
        throw Exception(QStringLiteral("El guion del reporte se detuvo: pasó de %1 segundos sin terminar.")
                            .arg(gTimeLimitMs / 1000.0));
    }
    return result;
}

void TfrxScript::Fail(const QJSValue& error, const QString& where) const
{
    const int line = error.property(QStringLiteral("lineNumber")).toInt();
    throw Exception(QStringLiteral("Error en el guion del reporte (%1, línea %2): %3").arg(where).arg(line).arg(error.toString()));
}

void TfrxScript::Start(const QString& source, const QList<TfrxDataSet*>& dataSets)
{
    QJSValue& global = FGlobal;
    for (TfrxDataSet* dataSet : dataSets) {
        auto wrapper = std::make_shared<TfrxScriptDataSet>(dataSet, FEngine.get());
        QJSEngine::setObjectOwnership(wrapper.get(), QJSEngine::CppOwnership);
        global.setProperty(dataSet->FUserName, FEngine->newQObject(wrapper.get()));
        FDataSets.append(wrapper);
    }
    const QJSValue result = Timed([&] { return FEngine->evaluate(source, QStringLiteral("script")); });
    if (result.isError())
        Fail(result, QStringLiteral("guion"));
}

void TfrxScript::Call(const QString& function, const QString& senderName)
{
    auto fn = FFunctions.find(function);
    if (fn == FFunctions.end())
        fn = FFunctions.insert(function, FGlobal.property(function));
    if (!fn->isCallable())
        throw Exception(QStringLiteral("El guion del reporte no tiene la función %1.").arg(function));
    auto sender = FSenders.find(senderName);
    if (sender == FSenders.end()) {
        sender = FSenders.insert(senderName, FEngine->newObject());
        sender->setProperty(QStringLiteral("Name"), senderName);
    }
    const QJSValue result = Timed([&] { return fn->call({*sender}); });
    if (result.isError())
        Fail(result, function);
}

bool TfrxScript::HasGlobal(const QString& name) const
{
    // Only the script's own plain values: never a dataset object or a function.
    if (!FGlobal.hasOwnProperty(name))
        return false;
    const QJSValue value = FGlobal.property(name);
    return !value.isCallable() && !value.isQObject() && !value.isUndefined();
}

QVariant TfrxScript::Global(const QString& name) const
{
    const QJSValue value = FGlobal.property(name);
    return value.isNull() ? QVariant() : value.toVariant();
}

QVariant TfrxScript::Evaluate(const QString& expression)
{
    const QJSValue result = Timed([&] { return FEngine->evaluate(expression, QStringLiteral("expression")); });
    if (result.isError())
        Fail(result, expression);
    return result.isNull() || result.isUndefined() ? QVariant() : result.toVariant();
}
