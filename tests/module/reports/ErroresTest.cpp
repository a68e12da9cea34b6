// The error report.
#include "ReportesFixture.h"
