#pragma once
// The template's script, run by Qt's JavaScript engine. The script's
// top-level code runs once when a report starts; a band's OnBeforePrint
// names one of its functions, called with the band as argument. Each report
// dataset is a global object under its user name:
//   QryX.Value("FIELD")   the value (null for a null field)
//   QryX.Text("FIELD")    the field's text
//   QryX.IsNull("FIELD"), QryX.Eof()
// The script's global variables are the script texts that [expressions] print.

#include <QHash>
#include <QJSEngine>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class TfrxDataSet;

// A report dataset as the script sees it.
class TfrxScriptDataSet : public QObject {
    Q_OBJECT
public:
    TfrxScriptDataSet(TfrxDataSet* dataSet, QJSEngine* engine) : FDataSet(dataSet), FEngine(engine) {}
    Q_INVOKABLE QJSValue Value(const QString& field) const;
    Q_INVOKABLE QString Text(const QString& field) const;
    Q_INVOKABLE bool IsNull(const QString& field) const;
    Q_INVOKABLE bool Eof() const;

private:
    template <class F>
    auto Guarded(F f, decltype(f()) fallback) const -> decltype(f());
    QPointer<TfrxDataSet> FDataSet;
    QJSEngine* FEngine;
};

class TfrxScript {
public:
    TfrxScript();
    ~TfrxScript();
    // Makes the datasets known and runs the script's top-level code.
    // Raises with the line and the engine's message on an error.
    void Start(const QString& source, const QList<TfrxDataSet*>& dataSets);
    // Calls a function of the script; a name the script lacks raises.
    void Call(const QString& function, const QString& senderName);
    bool HasGlobal(const QString& name) const;
    QVariant Global(const QString& name) const;
    // Evaluates an expression; raises on an error.
    QVariant Evaluate(const QString& expression);

private:
    [[noreturn]] void Fail(const QJSValue& error, const QString& where) const;
    // Runs f under the time limit; raises when the watchdog stopped it.
    QJSValue Timed(const std::function<QJSValue()>& f);
    void Watch();
    // The wrappers outlive the engine that uses them.
    QList<std::shared_ptr<TfrxScriptDataSet>> FDataSets;
    std::unique_ptr<QJSEngine> FEngine;
    // Held for the engine's life: the engine's store of values keeps its
    // memory while some value lives, instead of mapping it anew per call.
    QJSValue FGlobal;
    QHash<QString, QJSValue> FFunctions;
    QHash<QString, QJSValue> FSenders;
    // The watchdog: interrupts the engine when a run passes the limit.
    std::atomic<qint64> FRunStarted{0};  // ms since the epoch; 0 while idle
    std::mutex FMutex;
    std::condition_variable FWake;
    bool FStop = false;
    std::thread FWatchdog;
};
