/*
 * Keeps one process-wide list of export filters in registration order, ignoring null and
 * duplicates; it does not own them.
 */
#include "ReportExport.h"

#include <QList>

namespace {
QList<TReportExportFilter*>& Filters() {
  // Created on first use, whichever caller comes first.
  static QList<TReportExportFilter*> filters;
  return filters;
}
}  // namespace

void RegisterExportFilter(TReportExportFilter* filter) {
  if (filter && !Filters().contains(filter)) Filters().append(filter);
}

void UnregisterExportFilter(TReportExportFilter* filter) { Filters().removeAll(filter); }

QList<TReportExportFilter*> RegisteredExportFilters() { return Filters(); }
