#pragma once
// The user's password never comes from the command line, where every user
// of the machine could read it in the process list.

#include <QString>

// In this order: the environment variable ZNM_PASSWORD; the first line of
// the file named by ZNM_PASSWORD_FILE; a prompt without echo on the terminal
// when standard input is one; else the empty text. The variables are removed
// from the environment once read, so programs started later do not inherit
// them. Raises Exception when the named file cannot be read.
QString ReadPassword();
