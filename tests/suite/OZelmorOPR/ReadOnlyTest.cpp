// A database file that cannot be written: the connection warns at once, the
// accounts still read, and a post says in Spanish why it is refused while
// the record stays as typed.
#include "AccountsServerFixture.h"
#include "ServerFixture.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace ztest;

namespace {
const QString kPassword = QStringLiteral("contraseña de prueba 1");

// Root writes any file whatever its mode: this thread gives that up while
// the object lives, so a 0444 file is read-only for it as for any user.
class FileModesHold {
public:
    // For a user other than root nothing changes: FDropped stays false and Holds() is true from
    // the user id alone.
    FileModesHold()
    {
        if (geteuid() != 0)
            return;
        // A pid of 0 means the calling thread. Version 3 of the header describes capabilities in
        // two 32-bit words, hence the arrays of two.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header, FSaved) != 0)
            return;
        __user_cap_data_struct reduced[2] = {FSaved[0], FSaved[1]};
        // CAP_DAC_OVERRIDE is capability 1, so the mask is 1u << 1 = 2 in the first word. The
        // permitted set keeps the bit, which lets the destructor raise it again.
        reduced[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        FDropped = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~FileModesHold()
    {
        // Without a successful drop there is nothing to give back, and FSaved may still be all
        // zeros: setting that would take away every capability.
        if (!FDropped)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        syscall(SYS_capset, &header, FSaved);
    }
    // False just for root whose capability could not be dropped; the file would then still be
    // writable and the test would prove nothing.
    bool Holds() const { return geteuid() != 0 || FDropped; }

private:
    __user_cap_data_struct FSaved[2]{};
    bool FDropped = false;
};

class ReadOnlyDatabase : public AccountsServerFixture {
protected:
    void SetUp() override
    {
        StartServer(kPassword);
        file = db->Settings().sqliteFile;
        // The mode changes after StartServer, so whatever that call writes still finds the file
        // writable.
        ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser));
        ASSERT_TRUE(modes.Holds());
    }
    void TearDown() override
    {
        // The base class finishes first; write permission comes back afterwards, through the path
        // copied into file.
        AccountsServerFixture::TearDown();
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    }

    // A member, so the capability is dropped before SetUp and restored after TearDown.
    FileModesHold modes;
    QString file;
};

TEST_P(ReadOnlyDatabase, IsWarnedOfAtConnectionAndAPostSaysWhyItIsRefused)
{
    Messages messages;
    ConnectAccounts(kPassword);
    ds->Open();
    // One warning covers both connecting and opening. The count is checked again at the end, so
    // the refused post must not add a message of its own.
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages.Shown()[0].type, mtWarning);
    EXPECT_EQ(messages.Texts()[0], QStringLiteral("La base de datos %1 es de solo lectura: puede consultar los datos, "
                                                  "pero no se podrá guardar ningún cambio")
                                       .arg(file));
    EXPECT_GT(ds->RecordCount(), 0);

    ds->Append();
    ds->FieldByName(QStringLiteral("COD_EMPR"))->SetAsInteger(1);
    ds->FieldByName(QStringLiteral("COD_CONT"))->SetAsInteger(2);
    ds->FieldByName(QStringLiteral("COD_CUEN"))->SetAsString(QStringLiteral("66001"));
    ds->FieldByName(QStringLiteral("NOM_CUEN"))->SetAsString(QStringLiteral("CUENTA ESCRITA"));
    for (int i = 1; i <= 5; ++i)
        ds->FieldByName(QStringLiteral("SUB_CUE%1").arg(i))->SetAsString(QStringLiteral("."));
    EXPECT_EQ(Refusal([&] { ds->Post(); }), QStringLiteral("No se pudo guardar el cambio en NM_VEMDO: la base de datos %1 es de solo lectura "
                                      "(no se puede escribir en el archivo)")
                           .arg(file));
    EXPECT_EQ(ds->State(), dsInsert);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("NOM_CUEN"))->AsString(), QStringLiteral("CUENTA ESCRITA"));
    EXPECT_EQ(messages.Count(), 1);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Databases, ReadOnlyDatabase, ::testing::Values(Backend::SQLite), BackendParamName);
