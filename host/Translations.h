#pragma once
// Qt's own texts (edit context menus, the printer set-up and file dialogs)
// in Spanish, like the rest of the program.

// Installs Qt's Spanish translation (qtbase_es, Debian qt6-translations-l10n)
// in the application; false when it is not installed (Qt then speaks English).
bool LoadQtSpanish();
