#pragma once
// The suite names fixed Windows folders such as C:\Zelmor\Tolp\nm\wrk\.
// Here they live under one root folder: ZELMOR_ROOT when it is set, else
// $XDG_DATA_HOME/zelmor (or ~/.local/share/zelmor). Every drive-letter path is
// translated here and nowhere else.

#include <QString>

QString ZelmorRoot();
// Overrides the root for this process (tests use a temporary folder).
void SetZelmorRoot(const QString& root);

// "C:\a\b\" -> "<root>/C/a/b/". A path without a drive letter is returned as
// it is. A path that would climb out of its drive folder, or that holds a
// control character (NUL included), raises EInOutError.
QString LocalPath(const QString& windowsPath);

// Creates the folder and its parents; raises EInOutError when it cannot.
void ForceDirectories(const QString& localDir);
