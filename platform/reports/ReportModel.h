#pragma once
// The prepared report: what every report engine produces and every renderer
// reads. Pages of items placed in millimetres from the sheet's top-left
// corner; no engine paints directly, every output is drawn from this model.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>


struct TReportFont {
  QString Family = QStringLiteral("Arial");
  double SizePt = 10.0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  QColor Color = Qt::black;
  bool operator==(const TReportFont&) const = default;
};

enum class THAlign { Left, Center, Right, Justify };
enum class TVAlign { Top, Center, Bottom };

// Which sides of a text item's box carry a frame line.
enum TFrameSide : int { fsNone = 0, fsLeft = 1, fsTop = 2, fsRight = 4, fsBottom = 8, fsAll = 15 };

enum class TItemKind { Text, Line, Frame, Image };

// Where an item stands on its page: outputs with headers and footers of their
// own (RTF) write the page header's and footer's items there.
enum class TItemPlace { Body, PageHeader, PageFooter };

struct TReportItem {
  TItemKind Kind = TItemKind::Text;
  QString Name;           // the template component that printed it, for tests and find
  QRectF Rect;            // mm; for a line, from topLeft to bottomRight
  // Text
  QString Text;
  TReportFont Font;
  THAlign HAlign = THAlign::Left;
  TVAlign VAlign = TVAlign::Top;
  bool WordWrap = false;
  // Lines and frames (also a text item's frame)
  int FrameSides = fsNone;
  double LineWidthMm = 0.2;
  QColor LineColor = Qt::black;
  QColor Fill;            // invalid: transparent
  // Image, scaled into Rect keeping its aspect and centred
  QImage Picture;
  TItemPlace Place = TItemPlace::Body;
  bool operator==(const TReportItem&) const = default;
};

struct TReportPage {
  QSizeF SizeMm{210.0, 297.0};
  QList<TReportItem> Items;
  bool operator==(const TReportPage&) const = default;
};

// An entry of the preview's outline: a caption that leads to a place.
struct TOutlineEntry {  // Page counts from 0
  QString Caption;
  int Page = 0;
  double TopMm = 0.0;
  int Level = 0;
  bool operator==(const TOutlineEntry&) const = default;
};

struct TPreparedReport {
  QString Title;
  // Document properties the exports write (PDF info, RTF info).
  QString Author;
  QString Subject;
  QString Creator;
  QList<TReportPage> Pages;
  QList<TOutlineEntry> Outline;
  bool operator==(const TPreparedReport&) const = default;
};

// Helpers the engines use to fill pages.
TReportItem ReportTextItem(const QRectF& mm, const QString& text, const TReportFont& font = {},
                     THAlign align = THAlign::Left, const QString& name = {});
TReportItem ReportLineItem(const QPointF& fromMm, const QPointF& toMm, double widthMm = 0.2,
                     const QColor& color = Qt::black);
TReportItem ReportFrameItem(const QRectF& mm, double widthMm = 0.2, const QColor& color = Qt::black,
                      const QColor& fill = {});
TReportItem ReportImageItem(const QRectF& mm, const QImage& picture, const QString& name = {});

// Every text of a page, in item order: what tests and find read.
QStringList ReportPageTexts(const TReportPage& page);

