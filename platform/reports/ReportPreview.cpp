#include "ReportPreview.h"

// Placeholder until the preview window lands: nothing is shown.
void ShowPreparedReport(const TPreparedReport&, const TPreviewOptions&) {}

bool PrintPreparedReport(const TPreparedReport&, bool) { return false; }
