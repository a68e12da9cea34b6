// Temporary: stand-ins until the file renderers are linked in; the real
// definitions take their place.
#include "ReportExport.h"
#include "SysUtils.h"

[[gnu::weak]] void ExportText(const TPreparedReport&, const QString&) { throw Exception(QStringLiteral("Exportación a texto no disponible.")); }
[[gnu::weak]] void ExportHtml(const TPreparedReport&, const QString&) { throw Exception(QStringLiteral("Exportación a HTML no disponible.")); }
[[gnu::weak]] void ExportCsv(const TPreparedReport&, const QString&) { throw Exception(QStringLiteral("Exportación a CSV no disponible.")); }
