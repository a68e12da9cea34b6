// The error report: EvaAudi over the error log at its fixed path, the
// company header, one detail band per line of the file, and the failures.
#include "ReportesFixture.h"

#include "Application.h"
#include "TestSupport.h"
#include "ReportPreviewForm.h"
#include "WinPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace ztest;

namespace {

// The path is in Windows form. Code that touches the disk here goes through LocalPath, while the
// report itself is given this string and repeats it unchanged in its missing-file message.
const QString kLog = QStringLiteral("C:\\Zelmor\\Tolp\\nm\\wrk\\ZNmVemdo.Err");

// Each test writes the log with Escribir, runs the report through Evaluar and reads the result
// with Hecho or Lineas. The log sits at one fixed path, so tests running at the same time would
// overwrite each other's file.
class Errores : public Reportes {
protected:
    void SetUp() override
    {
        Reportes::SetUp();
        // The short date format is global and the footer prints it, so it is pinned to a known
        // value here and put back in TearDown.
        formatoAntes = ShortDateFormat();
        SetShortDateFormat(QStringLiteral("dd/MM/yyyy"));
        // A log left by an earlier test would hide the missing-file case, which makes its first
        // call without writing anything.
        QFile::remove(LocalPath(kLog));
    }
    void TearDown() override
    {
        SetShortDateFormat(formatoAntes);
        Reportes::TearDown();
    }

    // Replaces the log, or adds to its end when agregar is true. The file closes when f goes out
    // of scope, so the bytes are on disk before the caller runs the report. The ASSERT leaves only
    // this helper, not the calling test.
    static void Escribir(const QByteArray& contenido, bool agregar = false)
    {
        const QString ruta = LocalPath(kLog);
        ForceDirectories(QFileInfo(ruta).path());
        QFile f(ruta);
        // The | binds tighter than ?:, so the choice is between Append alone and WriteOnly with
        // Truncate. QFile takes Append as implying write access.
        ASSERT_TRUE(f.open(agregar ? QIODevice::Append : QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
    }

    // Runs the report with fixed user and program names, which the footer test expects back as
    // DEMO and ZNmVemdo. With tipo "R" or "B" it prints, with any other value it shows a modal
    // preview, so such a test needs a ModalDriver unless the run fails first.
    bool Evaluar(const QString& tipo, const QString& archivo = kLog)
    {
        return FrmRptErr->EvaAudi(connection, FrmRptErr, archivo, QStringLiteral("DEMO"), QStringLiteral("ZNmVemdo"),
                                  true, tipo);
    }

    const TPreparedReport& Hecho() const { return FrmRptErr->QCKReporte->Prepared(); }

    // Collects the printed detail texts over all pages. A wrapped log line gives one entry for
    // each printed piece, and an empty log line gives none, so the count can differ from the
    // number of lines in the file.
    QStringList Lineas() const
    {
        QStringList out;
        for (const TReportPage& p : Hecho().Pages)
            out << Textos(p, "QRLTexto");
        return out;
    }

    QString formatoAntes;
};

} // namespace

TEST_F(Errores, CreationClearsTheTitleAndNamesTheReport)
{
    // The heading on paper comes from the QRLDesc label, not from the report title. With no
    // dataset to drive the bands, PrintIfEmpty is what lets an empty log still give a page.
    EXPECT_EQ(FrmRptErr->QCKReporte->ReportTitle(), QString());
    EXPECT_EQ(FrmRptErr->QRLDesc->Caption(), QStringLiteral("Reporte de Errores"));
    EXPECT_TRUE(FrmRptErr->QCKReporte->PrintIfEmpty());
    EXPECT_EQ(FrmRptErr->QCKReporte->DataSet(), nullptr);
}

TEST_F(Errores, AnEmptyFilePrintsOnePageWithTheCompanyHeaderAndTheFooter)
{
    // This leaves a file of zero bytes, which is a different case from a missing file: it prints
    // normally instead of raising an error.
    Escribir({});
    EXPECT_TRUE(Evaluar(QStringLiteral("R")));
    ASSERT_EQ(Hecho().Pages.size(), 1);
    const TReportPage& p = Hecho().Pages[0];
    EXPECT_EQ(Textos(p, "QRDBEmpresa"), QStringList{QStringLiteral("ZELMOR DEMOSTRACIÓN S.A.")});
    EXPECT_EQ(Textos(p, "QRDBNit"), QStringList{"900123456"});
    EXPECT_EQ(Textos(p, "QRLDesc"), QStringList{"Reporte de Errores"});
    EXPECT_TRUE(Textos(p, "QRSysData3").isEmpty());
    EXPECT_EQ(Textos(p, "QRSysData1"), QStringList{"1"});
    EXPECT_EQ(Items(p, "DBImage2").size(), 1);
    EXPECT_TRUE(Textos(p, "QRLTexto").isEmpty());
    // Captions and values alternate. The names in the loop below must stay in the same order as
    // this list, since the texts are gathered by name and not by position on the page.
    const QStringList pie = {"Zelmor :", "ZNmVemdo", "Usuario :", "DEMO", "Formato Fecha :", "dd/MM/yyyy"};
    QStringList impreso;
    for (const char* nombre : {"QRLZelmor", "QRLNomProg", "QRLUsuario", "QRLNomUsua", "QRLFormatoFecha", "QRLForFecha"})
        impreso << Textos(p, nombre);
    EXPECT_EQ(impreso, pie);
    // Both datasets work through the connection given, on the scratch provider.
    for (SClientDataSet* ds : {FrmRptErr->QryEmpresa, FrmRptErr->qryTemp}) {
        EXPECT_EQ(ds->RemoteServer(), connection);
        EXPECT_EQ(ds->ProviderName(), QStringLiteral("DtsPTemporal"));
    }
    // After a run the company query stays open, while the temporary one has been closed again.
    EXPECT_TRUE(FrmRptErr->QryEmpresa->Active());
    EXPECT_FALSE(FrmRptErr->qryTemp->Active());
}

TEST_F(Errores, EachLinePrintsTrimmedInTheFilesOrderAndAnEmptyLineAsAnEmptyBand)
{
    // The sample mixes outer blanks, an empty line, a leading tab and both LF and CRLF endings.
    // The blanks inside a line must survive the trimming.
    Escribir(QByteArray("  001   Falta la naturaleza  \n\n\t002   Cuenta dañada\r\n003   Ñandú\n"));
    Evaluar(QStringLiteral("B"));
    ASSERT_EQ(Hecho().Pages.size(), 1);
    const QList<TReportItem> items = Items(Hecho().Pages[0], "QRLTexto");
    ASSERT_EQ(Lineas(), (QStringList{"001   Falta la naturaleza", "002   Cuenta dañada", "003   Ñandú"}));
    const double banda = QRUnitsToMm(FrmRptErr->QRBndDetalles->Height());
    // The empty second line prints no text but still takes up a band, so the second text lies two
    // band heights below the first. The third follows directly, one band further down.
    EXPECT_NEAR(items[1].Rect.top() - items[0].Rect.top(), 2 * banda, 1e-6);
    EXPECT_NEAR(items[2].Rect.top() - items[1].Rect.top(), banda, 1e-6);
}

TEST_F(Errores, ALongLineWrapsAtBlanksAndItsBandGrows)
{
    // Eighty numbered words make a line of nearly 800 characters, and their numbers would reveal a
    // lost, repeated or swapped word.
    QStringList palabras;
    for (int i = 0; i < 80; ++i)
        palabras << QStringLiteral("palabra%1").arg(i);
    const QString larga = QStringLiteral("1105   ") + palabras.join(QLatin1Char(' '));
    Escribir((larga + QStringLiteral("\nsiguiente\n")).toUtf8());
    Evaluar(QStringLiteral("R"));
    const QStringList lineas = Lineas();
    ASSERT_GT(lineas.size(), 3);
    EXPECT_EQ(lineas.last(), QStringLiteral("siguiente"));
    // Joining the pieces with single blanks must give back the whole line. So a wrap drops just
    // the one blank it breaks at, and the three blanks after 1105 stay.
    EXPECT_EQ(lineas.mid(0, lineas.size() - 1).join(QLatin1Char(' ')), larga);
    const QList<TReportItem> items = Items(Hecho().Pages[0], "QRLTexto");
    const double paso = QRLineHeightMm(items[0].Font);
    for (const TReportItem& item : items)
        EXPECT_LE(QRTextWidthMm(item.Font, item.Text), QRUnitsToMm(FrmRptErr->QRLTexto->Width()) + 0.2);
    // The next line's band starts below every wrapped line.
    const int partes = int(lineas.size()) - 1;
    // With five pieces, for example, the next text must start at least five line heights below the
    // first. Four would put it on top of the last piece. The small allowance is for floating-point
    // error.
    EXPECT_GE(items.last().Rect.top() - items.first().Rect.top(), paso * partes - 1e-6);
}

// A log longer than a page: no line is lost or repeated at a page break, and
// every page has the company header and the footer.
TEST_F(Errores, ALongLogRunsOverPagesWithEveryLineOnceInOrder)
{
    QStringList esperadas;
    QByteArray contenido;
    for (int i = 1; i <= 150; ++i) {
        // The number is padded to six digits, giving "000001   Cuenta sin naturaleza" up to
        // 000150, so each expected line is unique.
        esperadas << QStringLiteral("%1   Cuenta sin naturaleza").arg(i, 6, 10, QLatin1Char('0'));
        contenido += esperadas.last().toUtf8() + '\n';
    }
    Escribir(contenido);
    Evaluar(QStringLiteral("R"));
    // Without a second page the comparison below would say nothing about page breaks.
    ASSERT_GT(Hecho().Pages.size(), 1);
    EXPECT_EQ(Lineas(), esperadas);
    for (const TReportPage& p : Hecho().Pages) {
        EXPECT_EQ(Textos(p, "QRDBEmpresa"), QStringList{QStringLiteral("ZELMOR DEMOSTRACIÓN S.A.")});
        EXPECT_EQ(Textos(p, "QRLNomUsua"), QStringList{"DEMO"});
    }
}

TEST_F(Errores, WithTagZeroTheHeaderShowsTheDefaultCompany)
{
    // Company 2 becomes the only default, so the header can show its name only if the default flag
    // was used and not the fixture's company 1.
    db->Exec(QStringLiteral("UPDATE GN_EMPRE SET EMP_DEFA = CASE WHEN COD_EMPR = 2 THEN 'S' ELSE 'N' END"));
    Application()->SetTag(0);
    Escribir("x\n");
    Evaluar(QStringLiteral("R"));
    ASSERT_EQ(Hecho().Pages.size(), 1);
    EXPECT_EQ(Textos(Hecho().Pages[0], "QRDBEmpresa"), QStringList{"INDUSTRIAS ANDINAS LTDA."});
    EXPECT_FALSE(FrmRptErr->qryTemp->Active());
}

TEST_F(Errores, WithoutADefaultCompanyNothingPrintsAndTheUserIsTold)
{
    db->Exec(QStringLiteral("UPDATE GN_EMPRE SET EMP_DEFA = 'N'"));
    Application()->SetTag(0);
    Escribir("x\n");
    // The exception is caught by hand because its message is checked too. FAIL returns from the
    // test when nothing is thrown.
    try {
        Evaluar(QStringLiteral("R"));
        FAIL() << "no error";
    } catch (const EVariantError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("empresa por defecto"))) << e.what();
    }
    // The failure must come before any page is made, and must not leave the temporary query open.
    EXPECT_TRUE(Hecho().Pages.isEmpty());
    EXPECT_FALSE(FrmRptErr->qryTemp->Active());
}

TEST_F(Errores, EveryCallReadsTheFileAnewFromItsFirstLine)
{
    Escribir("uno\ndos\n");
    Evaluar(QStringLiteral("R"));
    EXPECT_EQ(Lineas(), (QStringList{"uno", "dos"}));
    // The first run has already reached the end of the file. Getting all three lines afterwards
    // shows that the next run neither resumes there nor adds to the earlier result.
    Escribir("tres\n", true);
    Evaluar(QStringLiteral("R"));
    EXPECT_EQ(Lineas(), (QStringList{"uno", "dos", "tres"}));
}

TEST_F(Errores, AMissingFileStopsAPrintWithItsErrorAndAPreviewWithAMessage)
{
    try {
        // SetUp removed the log and nothing has been written yet, so the print type raises the
        // error to its caller.
        Evaluar(QStringLiteral("R"));
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("No se encontró el archivo %1.").arg(kLog));
    }
    {
        Messages mensajes;
        // In a preview the same text arrives as a message, and the call still returns true. No
        // exception reaches the caller.
        EXPECT_TRUE(Evaluar(QStringLiteral("P")));
        EXPECT_EQ(mensajes.Texts(), QStringList{QStringLiteral("No se encontró el archivo %1.").arg(kLog)});
    }
    // The module goes on: the next call reads the file once it is there.
    Escribir("ya existe\n");
    Evaluar(QStringLiteral("R"));
    EXPECT_EQ(Lineas(), QStringList{"ya existe"});
}

TEST_F(Errores, RAndBPrintAtOnceAndAnyOtherTypePreviews)
{
    Escribir("001   Falta la naturaleza\n");
    // The empty string and the lower-case "r" show that the comparison is exact: whatever is not
    // precisely "R" or "B" opens the preview.
    for (const char* tipo : {"P", "", "r", "R", "B"}) {
        SCOPED_TRACE(tipo);
        // The output of an earlier pass has to go, or the existence check below could not tell
        // whether this pass printed.
        QFile::remove(Impreso());
        const bool imprime = QLatin1String(tipo) == QLatin1String("R") || QLatin1String(tipo) == QLatin1String("B");
        ModalDriver ventanas;
        QStringList vistos;
        if (!imprime)
            ventanas.Then([&](TForm* ventana) {
                auto* vista = qobject_cast<TReportPreviewForm*>(ventana);
                ASSERT_NE(vista, nullptr);
                ASSERT_EQ(vista->Report().Pages.size(), 1);
                vistos = Textos(vista->Report().Pages[0], QStringLiteral("QRLTexto"));
                // The preview is modal, so Evaluar does not return until the window gets a result.
                ventana->SetModalResult(mrOk);
            });
        EXPECT_TRUE(Evaluar(QString::fromLatin1(tipo)));
        EXPECT_EQ(ventanas.Seen(), imprime ? 0 : 1);
        EXPECT_EQ(QFile::exists(Impreso()), imprime);
        if (imprime) {
            // TextoImpreso squeezes runs of blanks, hence one blank here and three in the
            // preview's own text below.
            EXPECT_TRUE(TextoImpreso().contains(QStringLiteral("001 Falta la naturaleza")));
        } else {
            EXPECT_EQ(vistos, QStringList{"001   Falta la naturaleza"});
        }
    }
}

TEST_F(Errores, ASecondCallWhileThePreviewShowsRefillsTheFooterAndStartsNoRun)
{
    Escribir("uno\ndos\n");
    ModalDriver ventanas;
    bool segunda = false;
    // This runs inside the first Evaluar, while its preview is still open, so the second EvaAudi
    // call is nested in the first.
    ventanas.Then([&](TForm* ventana) {
        // The user calls it again from the import dialog while the preview shows.
        Escribir("tres\n", true);
        segunda = FrmRptErr->EvaAudi(connection, FrmRptErr, kLog, QStringLiteral("OTRO"), QStringLiteral("ZNmVemdo"),
                                     false, QStringLiteral("P"));
        EXPECT_EQ(FrmRptErr->QRLNomUsua->Caption(), QStringLiteral("OTRO"));
        // The file already holds "tres", yet the prepared pages keep the two lines of the first
        // run. Only the footer caption has changed.
        EXPECT_EQ(Lineas(), (QStringList{"uno", "dos"}));
        ventana->SetModalResult(mrOk);
    });
    EXPECT_TRUE(Evaluar(QStringLiteral("P")));
    EXPECT_TRUE(segunda);
    // One window in all: the nested call returned true without opening a preview of its own.
    EXPECT_EQ(ventanas.Seen(), 1);
    EXPECT_FALSE(FrmRptErr->QCKReporte->Previewing());
    // The next run reads the file from its first line again.
    Evaluar(QStringLiteral("R"));
    EXPECT_EQ(Lineas(), (QStringList{"uno", "dos", "tres"}));
}
