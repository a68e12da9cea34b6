#pragma once
// The preview window over a prepared report, modal through the forms layer's
// modal-window service (tests drive and close it), and printing.

#include "ReportModel.h"

#include <functional>

struct TPreviewOptions {
  QString Caption;
  int ZoomPercent = 100;
  // Opens zoomed to show the whole page (ZoomPercent then only counts until the window is up).
  bool FitPage = false;
  // The edit command: opens a designer on the given page; after it returns the
  // preview asks Prepare again (when set) to show the changed report.
  std::function<void(int page)> OnEdit;
  std::function<TPreparedReport()> Prepare;
};

// Shows the report; returns when the user closes the preview.
void ShowPreparedReport(const TPreparedReport& report, const TPreviewOptions& options = {});

// Prints through the print dialog when showDialog, else to the default
// printer; without printers, to a PDF file. False when the user cancelled.
bool PrintPreparedReport(const TPreparedReport& report, bool showDialog = true);
