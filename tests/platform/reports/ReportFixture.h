/*
 * Builds sample report pages in memory: Report calls CardPage once for each page, and CardPage
 * calls Logo for the picture in its header. Every function returns a fresh value and keeps no
 * state between calls. The texts are numbered by page, so the content of one page can be told from
 * that of another.
 */
#pragma once
// Prepared reports for the tests: a card page with texts, lines, frames and a
// picture, as the engines lay them out.

#include "ReportModel.h"

#include <QPainter>

namespace reportfixture {

inline QImage Logo()
{
    QImage logo(120, 60, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill has to come before the painter draws the
    // square on it.
    logo.fill(QColor(20, 60, 160));
    QPainter p(&logo);
    p.fillRect(10, 10, 40, 40, QColor(240, 200, 0));
    return logo;
}

inline TReportPage CardPage(int number, int count)
{
    TReportPage page;
    page.SizeMm = QSizeF(215.9, 279.4);
    auto header = [&](TReportItem item) {
        item.Place = TItemPlace::PageHeader;
        page.Items << item;
    };
    TReportItem logo = ReportImageItem(QRectF(10, 10, 40, 20), Logo(), QStringLiteral("Picture1"));
    logo.Place = TItemPlace::PageHeader;
    page.Items << logo;
    TReportFont bold;
    bold.Bold = true;
    header(ReportTextItem(QRectF(55, 10, 100, 5), QStringLiteral("Compañía de Prueba S.A."), bold, THAlign::Left,
                          QStringLiteral("NOM_EMPR")));
    header(ReportTextItem(QRectF(55, 15, 100, 5), QStringLiteral("NOMINA - Cuentas Contables")));
    header(ReportTextItem(QRectF(160, 10, 45, 5), QStringLiteral("Página: %1").arg(number), {}, THAlign::Right,
                          QStringLiteral("PageNo")));
    // The rule stops at 205.9, which leaves the same 10 on the right of the 215.9 wide page as on
    // the left; the frame below ends there too (10 + 195.9).
    page.Items << ReportLineItem(QPointF(10, 36), QPointF(205.9, 36), 0.5);
    page.Items << ReportFrameItem(QRectF(10, 40, 195.9, 91), 0.3, Qt::black, QColor(245, 245, 245));
    page.Items << ReportTextItem(QRectF(15, 45, 40, 5), QStringLiteral("Cuenta Contable"), bold);
    page.Items << ReportTextItem(QRectF(60, 45, 80, 5), QStringLiteral("Nombre"), bold);
    // The number is appended as text, not added: page 1 gives 510501 and page 12 gives 5105012.
    TReportItem code = ReportTextItem(QRectF(15, 51, 40, 6), QStringLiteral("51050%1").arg(number), {}, THAlign::Left,
                                      QStringLiteral("COD_CUEN"));
    code.FrameSides = fsAll;
    page.Items << code;
    page.Items << ReportTextItem(QRectF(60, 51, 80, 6), QStringLiteral("Sueldos, \"básicos\" %1").arg(number), {},
                                 THAlign::Left, QStringLiteral("NOM_CUEN"));
    TReportItem footer = ReportTextItem(QRectF(10, 265, 195.9, 4), QStringLiteral("Usuario: ADMIN de %1").arg(count));
    footer.Place = TItemPlace::PageFooter;
    page.Items << footer;
    return page;
}

inline TPreparedReport Report(int pages)
{
    TPreparedReport report;
    report.Title = QStringLiteral("Definición de Cuentas Contables");
    report.Author = QStringLiteral("Motor de informes");
    report.Subject = QStringLiteral("Exportación PDF");
    report.Creator = QStringLiteral("Motor de informes ZNmVemdo");
    for (int i = 1; i <= pages; ++i) {
        report.Pages << CardPage(i, pages);
        // The label counts from one and the page from zero: the first entry reads "Cuenta 510501"
        // and carries 0, the index of its page in Pages.
        report.Outline << TOutlineEntry{QStringLiteral("Cuenta 51050%1").arg(i), i - 1, 40.0, 0};
    }
    return report;
}

} // namespace reportfixture
