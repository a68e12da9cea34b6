/*
 * Builds and takes down the surroundings shared by the report tests, and reads results back from
 * prepared pages or from the printed PDF. SetUp starts the server, redirects the printer and then
 * creates modules and forms; TearDown releases them and stops the server last. The application tag
 * and the printer's file name are global, so both are saved and restored around each test.
 */
#include "ReportesFixture.h"

#include "AppServer.h"
#include "Application.h"
#include "MainFormStandIn.h"
#include "Printers.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>

namespace ztest {

namespace {
const QString kPassword = QStringLiteral("contraseña de los reportes");
} // namespace

void Reportes::SetUp()
{
    db = std::make_unique<DemoServer>(kPassword);
    tagAntes = Application()->Tag();
    Application()->SetTag(1);
    ASSERT_TRUE(salida.isValid());
    impresoraAntes = Printer()->outputFileName();
    Printer()->setOutputFileName(Impreso());

    Application()->CreateForm(DtmGnLibre);
    Application()->CreateForm(DtmNmVemdo);
    const MainFormStandIn principal = CreateMainFormStandIn(kPassword);
    forma = principal.form;
    connection = qobject_cast<SDCOMConnection*>(principal.connection);
    ASSERT_NE(connection, nullptr);
    Application()->CreateForm(FrmRptErr);
    Application()->CreateForm(RptNmVemdo);
}

void Reportes::TearDown()
{
    // The reports go before the data modules created ahead of them. FreeAndNil also clears the
    // global pointers, so none is left dangling for the next test.
    FreeAndNil(RptNmVemdo);
    FreeAndNil(FrmRptErr);
    FreeAndNil(DtmNmVemdo);
    FreeAndNil(DtmGnLibre);
    if (forma)
        forma->Free();
    Application()->SetTag(tagAntes);
    Printer()->setOutputFileName(impresoraAntes);
    db.reset();
}

QString Reportes::TextoImpreso() const
{
    // Nothing printed gives an empty text and not a failure, so callers must check for the words
    // they expect.
    if (!QFile::exists(Impreso()))
        return {};
    QProcess proceso;
    proceso.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Impreso(), QStringLiteral("-")});
    EXPECT_TRUE(proceso.waitForFinished(30000));
    EXPECT_EQ(proceso.exitCode(), 0) << proceso.readAllStandardError().toStdString();
    // pdftotext joins "fi" into its ligature.
    return QString::fromUtf8(proceso.readAllStandardOutput()).replace(QChar(0xFB01), QStringLiteral("fi")).simplified();
}

// Pictures and shapes with this name are skipped, since only text items carry a text to compare.
QStringList Textos(const TReportPage& page, const QString& name)
{
    QStringList out;
    for (const TReportItem& item : Items(page, name))
        if (item.Kind == TItemKind::Text)
            out << item.Text;
    return out;
}

QList<TReportItem> Items(const TReportPage& page, const QString& name)
{
    QList<TReportItem> out;
    for (const TReportItem& item : page.Items)
        if (item.Name == name)
            out << item;
    return out;
}

// Stops at the first page that has a match, whatever the kind of item.
bool Imprime(const TPreparedReport& report, const QString& name)
{
    for (const TReportPage& page : report.Pages)
        if (!Items(page, name).isEmpty())
            return true;
    return false;
}

} // namespace ztest
