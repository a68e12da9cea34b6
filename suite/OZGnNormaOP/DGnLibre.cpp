/*
 * Reopens client datasets with new parameter values and keeps the error log of a long operation.
 * The log is one QFile member with a flag beside it: InicLog opens it empty, GrabarLogQ2 needs it
 * open, and CerrarLog closes it but leaves the flag, so a form can still ask afterwards whether
 * there are entries. The path is built from the global program code, which must be set before
 * InicLog runs.
 */
#include "DGnLibre.h"

#include "ClassRegistry.h"
#include "ClientDataSet.h"
#include "DBGrids.h"
#include "Globales.h"
#include "SysUtils.h"
#include "WinPaths.h"

#include <QFileInfo>

TDtmGnLibre* DtmGnLibre = nullptr;

Z_REGISTER_DESCRIPTION(TDtmGnLibre, ":/OZGnNormaOP/DGnLibre.dfm");

namespace {
const QString kCarpetaLog = QStringLiteral("C:\\Zelmor\\Tolp\\nm\\wrk\\");

QString Cuantos(qsizetype n, const char* uno, const char* varios)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? uno : varios));
}
} // namespace

TDtmGnLibre::TDtmGnLibre(TComponent* owner) : TDataModule(owner) {}

TDtmGnLibre::~TDtmGnLibre() = default;

void TDtmGnLibre::ReConsultar(TClientDataSet* dataset, const QVariantList& values)
{
    if (!dataset)
        throw EDatabaseError(QStringLiteral("No se indicó el conjunto de datos que se debe volver a consultar."));
    TParams* params = dataset->Params();
    if (values.size() != params->Count()) {
        // For parameters A and B and a single value, the message says "espera 2 valores (A, B) y
        // recibió 1 valor".
        const QString espera = params->Count() == 0
            ? QStringLiteral("no tiene parámetros")
            : QStringLiteral("espera %1 (%2)").arg(Cuantos(params->Count(), "valor", "valores"),
                                                  params->Names().join(QStringLiteral(", ")));
        throw EDatabaseError(QStringLiteral("No se puede volver a consultar %1: %2 y recibió %3.")
                                 .arg(dataset->Name(), espera, Cuantos(values.size(), "valor", "valores")));
    }
    // A value that does not fit its parameter refuses the call here, with the
    // parameter's name, instead of after the dataset has been closed.
    TParams prueba;
    for (int i = 0; i < params->Count(); ++i) {
        TParam* p = prueba.CreateParam(params->Items(i)->DataType(), params->Items(i)->Name());
        p->SetValue(values[i]);
        // The converted value is dropped: the call is made for the error that a misfit raises,
        // while the dataset's own parameters are still untouched.
        p->TypedValue();
    }
    dataset->Close();
    params->AssignValues(values);
    dataset->Open();
}

QString TDtmGnLibre::RutaLog() const
{
    // With a blank code the file would be named just ".Err", the same for every program.
    if (Trim(gStNombProg).isEmpty())
        throw EInOutError(QStringLiteral("No se puede ubicar el registro de errores: no se ha definido el programa."));
    return LocalPath(kCarpetaLog + Trim(gStNombProg) + QStringLiteral(".Err"));
}

void TDtmGnLibre::InicLog()
{
    if (FLog.isOpen())
        FLog.close();
    // Cleared before the path and the open can fail, so a failed start does not keep the flag of
    // the previous log.
    FBoLineasLog = false;
    const QString ruta = RutaLog();
    ForceDirectories(QFileInfo(ruta).absolutePath());
    FLog.setFileName(ruta);
    if (!FLog.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("No se pudo crear el registro de errores %1: %2").arg(ruta, FLog.errorString()));
}

void TDtmGnLibre::GrabarLogQ2(const QString& texto)
{
    if (!FLog.isOpen())
        throw EInOutError(QStringLiteral("El registro de errores no está abierto."));
    QString linea = texto;
    // The pair goes first; replacing the lone CR first would turn each CRLF into two line ends.
    linea.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    linea.replace(u'\r', u'\n');
    const QByteArray datos = linea.toUtf8() + '\n';
    // Flushing each entry makes a full disk show at the line that hit it, and lets the file be
    // read while the log is still open.
    if (FLog.write(datos) != datos.size() || !FLog.flush())
        throw EInOutError(
            QStringLiteral("No se pudo escribir en el registro de errores %1: %2").arg(FLog.fileName(), FLog.errorString()));
    FBoLineasLog = true;
}

QString TDtmGnLibre::TimeEllapsed(const QDateTime& inicio, const QDateTime& fin) const
{
    qint64 segundos = 0;
    if (inicio.isValid() && fin.isValid())
        segundos = qMax<qint64>(0, inicio.secsTo(fin));
    // 3725 seconds give "01:02:05". Hours do not wrap at a day: 100 hours read "100:00:00".
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, QChar(u'0'))
        .arg(segundos / 60 % 60, 2, 10, QChar(u'0'))
        .arg(segundos % 60, 2, 10, QChar(u'0'));
}

void TDtmGnLibre::CerrarLog(const QDateTime& /*inicio*/, QDateTime& fin)
{
    // Set before the check below, so the caller gets a moment even when no log was open.
    fin = QDateTime::currentDateTime();
    if (!FLog.isOpen())
        return;
    // The result is kept and the file closed before anything is raised, so a failed flush does not
    // leave the log open.
    const bool escrito = FLog.flush();
    FLog.close();
    if (!escrito)
        throw EInOutError(
            QStringLiteral("No se pudo escribir en el registro de errores %1: %2").arg(FLog.fileName(), FLog.errorString()));
}

int TDtmGnLibre::NumeroColumna(TDBGrid* grid, const QString& campo) const
{
    if (!grid)
        return -1;
    TDBGridColumns* columnas = grid->Columns();
    for (int i = 0; i < columnas->Count(); ++i) {
        if (columnas->Column(i)->FieldName().compare(campo, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
