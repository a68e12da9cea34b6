/*
 * Checks the error raised for two libraries that cannot load: a file holding plain text and a path
 * where no file exists. The message must start with the path and end with the system loader's own
 * words.
 */
#include "SysUtils.h"
#include "Transport.h"

#include <QFile>
#include <QLibrary>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A server library that cannot be loaded is named with the loader's reason,
// so a broken installation says what is wrong.
TEST(ServerLibrary, AnUnloadableFileIsRefusedWithTheLoadersReason)
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("libroto.so"));
    {
        QFile file(garbage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("esto no es una biblioteca\n");
    }
    for (const QString& path : {garbage, dir.filePath(QStringLiteral("libfalta.so"))}) {
        // Loading the same path separately supplies the expected reason, so the test does not
        // depend on the wording of one platform.
        QLibrary independent(path);
        ASSERT_FALSE(independent.load());
        const QString reason = independent.errorString();
        try {
            zclient::LoadServerLibrary(path);
            ADD_FAILURE() << "loaded " << path.toStdString();
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("No se pudo cargar el servidor de aplicaciones %1: ").arg(path)))
                << e.Message().toStdString();
            EXPECT_TRUE(e.Message().endsWith(reason)) << e.Message().toStdString() << " / " << reason.toStdString();
        }
    }
}
