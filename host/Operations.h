#pragma once
// The module's published operations are reached by name only: the host
// finds the component among the application object's and invokes the
// operation through its meta-object.

#include <QByteArray>
#include <QString>

// Runs componentName's published operation without arguments; its errors are
// shown. When the component or the operation is missing, says so in a
// message box ("La operación X no está disponible.") and returns false.
bool InvokePublishedOperation(const QString& componentName, const QByteArray& operation);

// The host's answer when a component asks for another program of the suite:
// this host opens none, and says so in a message box. Nothing is run.
void AnswerOpenProgram(const QString& program);
