/*
 * Builds page items of each kind and lists a page's texts; a builder sets the fields its kind
 * needs and leaves the rest, such as the place on the page, at the model's defaults.
 */
#include "ReportModel.h"

#include <QStringList>


TReportItem ReportTextItem(const QRectF& mm, const QString& text, const TReportFont& font, THAlign align,
                     const QString& name) {
  TReportItem item;
  item.Kind = TItemKind::Text;
  item.Rect = mm;
  item.Text = text;
  item.Font = font;
  item.HAlign = align;
  item.Name = name;
  return item;
}

TReportItem ReportLineItem(const QPointF& fromMm, const QPointF& toMm, double widthMm, const QColor& color) {
  TReportItem item;
  item.Kind = TItemKind::Line;
  // The two points may give a negative width or height, which must be kept: the renderers read the
  // line's direction from it.
  item.Rect = QRectF(fromMm, toMm);
  item.LineWidthMm = widthMm;
  item.LineColor = color;
  return item;
}

TReportItem ReportFrameItem(const QRectF& mm, double widthMm, const QColor& color, const QColor& fill) {
  TReportItem item;
  item.Kind = TItemKind::Frame;
  item.Rect = mm;
  item.FrameSides = fsAll;
  item.LineWidthMm = widthMm;
  item.LineColor = color;
  item.Fill = fill;
  return item;
}

TReportItem ReportImageItem(const QRectF& mm, const QImage& picture, const QString& name) {
  TReportItem item;
  item.Kind = TItemKind::Image;
  item.Rect = mm;
  item.Picture = picture;
  item.Name = name;
  return item;
}

// Items of other kinds are skipped, but empty texts are kept.
QStringList ReportPageTexts(const TReportPage& page) {
  QStringList texts;
  for (const TReportItem& item : page.Items)
    if (item.Kind == TItemKind::Text) texts << item.Text;
  return texts;
}

