#pragma once
// The user's password never comes from the command line, where every user
// of the machine could read it in the process list.

#include <QString>

// In this order: the environment variable ZNM_PASSWORD; the first line of
// the file named by ZNM_PASSWORD_FILE; a prompt without echo on the terminal
// when standard input is one; else the empty text. Raises Exception when the
// named file cannot be read.
QString ReadPassword();

// Removes both variables from the environment, so programs started later do
// not inherit them, and overwrites the password's text in place, also in the
// block the process started with (what /proc/<pid>/environ shows). Called
// once the module has started: the in-process server reads the same
// settings when it creates the demo database.
void ForgetPasswordSettings();
