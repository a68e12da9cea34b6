#pragma once
// The base-form library's general data module: created first and freed last
// by every module, it serves the modules' forms: re-opening a client dataset
// with new parameter values, and the error log that a long operation writes
// and a report reads back.

#include "DataModule.h"

#include <QDateTime>
#include <QFile>
#include <QVariantList>

class TClientDataSet;

class TDBGrid;

class TDtmGnLibre : public TDataModule {
    Q_OBJECT

public:
    explicit TDtmGnLibre(TComponent* owner);
    ~TDtmGnLibre() override;

    // Closes the dataset, gives its parameters the values in their declared
    // order and opens it again, on its first row. The count of values and
    // each value's fit to its parameter's type are checked before anything
    // changes, so a wrong call leaves the dataset as it was; an error of the
    // open itself reaches the caller with the dataset closed.
    void ReConsultar(TClientDataSet* dataset, const QVariantList& values);

    // Error log: C:\Zelmor\Tolp\nm\wrk\<gStNombProg>.Err, in the work folder
    // that LocalPath gives. UTF-8 text, one entry per line, lines ended by LF.

    // Starts a new log (the previous one is replaced) and clears the flag.
    void InicLog();
    // Appends one line and sets the flag. Line breaks inside the text become
    // line ends of the file. Raises EInOutError when the log is not started
    // or the line cannot be written.
    void GrabarLogQ2(const QString& texto);
    // Elapsed time between two moments as "hh:mm:ss"; a missing moment or an
    // end before the start counts as no time.
    QString TimeEllapsed(const QDateTime& inicio, const QDateTime& fin) const;
    // Closes the log; fin receives the moment of closing. Times are not
    // written into the file: every line of it is an entry of the report.
    void CerrarLog(const QDateTime& inicio, QDateTime& fin);

    // True when a line has been written since the last InicLog.
    bool HayLineasEnLog() const { return FBoLineasLog; }
    // The log's path on this machine.
    QString RutaLog() const;

    // Index of the grid's first column bound to the field (names compared
    // without regard to case); -1 when no column is, or there is no grid.
    int NumeroColumna(TDBGrid* grid, const QString& campo) const;

private:
    QFile FLog;
    bool FBoLineasLog = false;
};

// The instance that the modules create first and free last.
extern TDtmGnLibre* DtmGnLibre;
