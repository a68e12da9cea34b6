// The reports as files: the accounts report form's three filters (which the
// preview offers while the form exists) and PDF, each read back by an
// independent reader (XML parser, CSV columns, pdftotext, pdftoppm).
#include "ReportesFixture.h"

#include "ReportExport.h"
#include "WinPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace ztest;

namespace {

const QString kLog = QStringLiteral("C:\\Zelmor\\Tolp\\nm\\wrk\\ZNmVemdo.Err");
// The comma and quotes in the second line force CSV quoting, and the accented letters in the third
// show up a wrong encoding.
const QStringList kLineas = {"001   Falta la naturaleza", "002   Cuenta, \"dañada\"", "003   Ñandú"};

// SetUp prints the error report once, so every test starts with two results: the prepared pages in
// errores and the PDF at Impreso().
class Exporta : public Reportes {
protected:
    void SetUp() override
    {
        Reportes::SetUp();
        ASSERT_TRUE(dir.isValid());
        const QString ruta = LocalPath(kLog);
        ForceDirectories(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((kLineas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        // The file must be closed before the report reads it. f stays in scope until the end of
        // SetUp, so buffered text might otherwise not be on disk yet.
        f.close();
        FrmRptErr->EvaAudi(connection, FrmRptErr, kLog, QStringLiteral("DEMO"), QStringLiteral("ZNmVemdo"), false,
                           QStringLiteral("R"));
        // The pages are kept in a member of the fixture, so the tests can export them without
        // running the report again.
        errores = FrmRptErr->QCKReporte->Prepared();
        ASSERT_EQ(errores.Pages.size(), 1);
    }

    QString Archivo(const QString& nombre) const { return dir.filePath(nombre); }

    // ASSERT cannot be used in a function that returns a value, so a failed open is recorded and
    // reading goes on, giving an empty text.
    static QString Leer(const QString& archivo)
    {
        QFile f(archivo);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << archivo.toStdString();
        return QString::fromUtf8(f.readAll());
    }

    // Runs a command-line tool and returns its standard output as UTF-8. A program that does not
    // start, takes over thirty seconds or exits with a code other than zero fails the test, but
    // the call still returns.
    static QString Herramienta(const QString& programa, const QStringList& argumentos)
    {
        QProcess proceso;
        proceso.start(programa, argumentos);
        EXPECT_TRUE(proceso.waitForFinished(30000)) << programa.toStdString();
        EXPECT_EQ(proceso.exitCode(), 0) << proceso.readAllStandardError().toStdString();
        return QString::fromUtf8(proceso.readAllStandardOutput());
    }

    QTemporaryDir dir;
    TPreparedReport errores;
};

// RFC 4180 fields of one record text (no line breaks inside fields here).
QStringList Campos(const QString& linea)
{
    QStringList campos;
    QString campo;
    // True while the scan is between quotes, where a comma belongs to the field instead of ending
    // it.
    bool comillas = false;
    for (qsizetype i = 0; i < linea.size(); ++i) {
        const QChar c = linea.at(i);
        // A doubled quote inside a quoted field stands for one quote, and this must be tested
        // before the plain toggle. In "002   Cuenta, ""dañada""" the last three quotes are read as
        // one literal quote and then the closing one.
        if (comillas && c == u'"' && i + 1 < linea.size() && linea.at(i + 1) == u'"') {
            campo += u'"';
            ++i;
        } else if (c == u'"') {
            comillas = !comillas;
        } else if (c == u',' && !comillas) {
            campos << campo;
            campo.clear();
        } else {
            campo += c;
        }
    }
    // No comma follows the last field, so it is added here. An empty record therefore gives one
    // empty field.
    campos << campo;
    return campos;
}

} // namespace

TEST_F(Exporta, TheFormsFiltersAreOfferedWhileItExists)
{
    const QList<TReportExportFilter*> filtros = RegisteredExportFilters();
    EXPECT_TRUE(filtros.contains(RptNmVemdo->QRTextFilter1));
    EXPECT_TRUE(filtros.contains(RptNmVemdo->QRHTMLFilter1));
    EXPECT_TRUE(filtros.contains(RptNmVemdo->QRCSVFilter1));
    // This pointer is only compared after the form is gone. It must not be dereferenced then.
    TReportExportFilter* texto = RptNmVemdo->QRTextFilter1;
    FreeAndNil(RptNmVemdo);
    EXPECT_FALSE(RegisteredExportFilters().contains(texto));
    // Exactly three entries disappear, so filters registered by others are left in place.
    EXPECT_EQ(RegisteredExportFilters().size(), filtros.size() - 3);
}

TEST_F(Exporta, TextHtmlAndCsvReadBackWithTheReportsTexts)
{
    // The filters belong to the accounts form but are given the error report's pages: they work on
    // the prepared report they receive, not on their own form's report.
    RptNmVemdo->QRTextFilter1->ExportTo(errores, Archivo("errores.txt"));
    const QString texto = Leer(Archivo("errores.txt"));
    for (const QString& esperado : kLineas + QStringList{"Reporte de Errores", "ZELMOR DEMOSTRACIÓN S.A.", "DEMO"})
        EXPECT_TRUE(texto.contains(esperado)) << esperado.toStdString();

    RptNmVemdo->QRHTMLFilter1->ExportTo(errores, Archivo("errores.html"));
    // Reading the page with an XML parser demands well-formed markup, and it turns escaped
    // characters back into plain ones before the comparison.
    QXmlStreamReader html(Leer(Archivo("errores.html")));
    QString contenido;
    while (!html.atEnd())
        if (html.readNext() == QXmlStreamReader::Characters)
            contenido += html.text().toString() + QLatin1Char('\n');
    // atEnd also becomes true when parsing stops on an error, so the loop can finish early and the
    // error has to be checked separately.
    EXPECT_FALSE(html.hasError()) << html.errorString().toStdString();
    for (const QString& esperado : kLineas + QStringList{"Reporte de Errores"})
        EXPECT_TRUE(contenido.contains(esperado)) << esperado.toStdString();

    RptNmVemdo->QRCSVFilter1->ExportTo(errores, Archivo("errores.csv"));
    QStringList campos;
    // Splitting at line feeds works because no field here contains one. trimmed removes a carriage
    // return left at the end of a record.
    for (const QString& linea : Leer(Archivo("errores.csv")).split(QLatin1Char('\n')))
        campos << Campos(linea.trimmed());
    // Here a whole field must equal the line, a stricter test than the substring search used for
    // text and HTML.
    for (const QString& esperado : kLineas)
        EXPECT_TRUE(campos.contains(esperado)) << esperado.toStdString();
}

TEST_F(Exporta, PdfReadsBackAndAPageRendersAsAPicture)
{
    // The error report printed (to a PDF file, as there is no printer).
    const QString texto = TextoImpreso();
    // The expected text is squeezed in the same way as TextoImpreso squeezes the printed one,
    // otherwise the three blanks after a number would never match.
    for (const QString& esperado : kLineas + QStringList{"Reporte de Errores", "ZELMOR DEMOSTRACIÓN S.A.", "Zelmor :"})
        EXPECT_TRUE(texto.contains(esperado.simplified())) << esperado.toStdString() << "\n" << texto.toStdString();

    // The accounts report: one card per demo account of company 1.
    DtmNmVemdo->QryNmVemdo->Open();
    // The accounts have to be loaded for company 1 before Prepare runs, since the cards are made
    // from them.
    DtmGnLibre->ReConsultar(DtmNmVemdo->QryNmParic, {1});
    const TPreparedReport cuentas = RptNmVemdo->QCKReporte->Prepare();
    ASSERT_FALSE(cuentas.Pages.isEmpty());
    ExportPdf(cuentas, Archivo("cuentas.pdf"));
    const QString info = Herramienta(QStringLiteral("pdfinfo"), {Archivo("cuentas.pdf")});
    // The word boundary keeps a count of 2 from matching 23.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\b").arg(cuentas.Pages.size()))))
        << info.toStdString();
    QString tarjetas = Herramienta(QStringLiteral("pdftotext"), {Archivo("cuentas.pdf"), "-"});
    // pdftotext may return "fi" as a single ligature character, which would hide words such as
    // "Definición".
    tarjetas.replace(QChar(0xFB01), QStringLiteral("fi"));
    for (const char* esperado : {"NOMINA - Cuentas Contables", "Definición de Cuentas Contables", "Cuenta Contable",
                                 "Centro de Operaciones", "SubCuenta 5"})
        EXPECT_TRUE(tarjetas.contains(QString::fromUtf8(esperado))) << esperado;

    // With -singlefile the picture is named pagina.png, without a page number added, which is the
    // name read below.
    Herramienta(QStringLiteral("pdftoppm"),
                {"-png", "-singlefile", "-r", "50", "-f", "1", "-l", "1", Archivo("cuentas.pdf"), Archivo("pagina")});
    QImage pagina(Archivo("pagina.png"));
    ASSERT_FALSE(pagina.isNull());
    // Letter at 50 dpi, with ink on it.
    EXPECT_NEAR(pagina.width(), 425, 2);
    // Letter is 8.5 by 11 inches, so 50 dpi gives 425 by 550 pixels. Two pixels are allowed for
    // rounding.
    EXPECT_NEAR(pagina.height(), 550, 2);
    // Every second pixel in both directions is sampled, some 58,000 points. More than 200 dark
    // ones rule out a blank page.
    int oscuros = 0;
    for (int y = 0; y < pagina.height(); y += 2)
        for (int x = 0; x < pagina.width(); x += 2)
            oscuros += qGray(pagina.pixel(x, y)) < 128;
    EXPECT_GT(oscuros, 200);
}
