#include "Operations.h"

#include "Application.h"
#include "Dialogs.h"

#include <QMetaMethod>

bool InvokePublishedOperation(const QString& componentName, const QByteArray& operation)
{
    TComponent* component = Application()->FindComponent(componentName);
    const int index = component
        ? component->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(operation + "()").constData())
        : -1;
    if (index < 0) {
        MessageDlg(QStringLiteral("La operación %1 no está disponible.").arg(QString::fromLatin1(operation)), mtWarning,
                   mbOK, 0);
        return false;
    }
    return Application()->Guard([&] { component->metaObject()->method(index).invoke(component, Qt::DirectConnection); });
}

void AnswerOpenProgram(const QString& program)
{
    MessageDlg(QStringLiteral("Este anfitrión no puede abrir el programa %1.").arg(program), mtInformation, mbOK, 0);
}
