#pragma once
// What a client dataset and a connection exchange with the application
// server. The transport is this interface: in-process by default (the server
// library registers itself by ProgID); another transport can take its place
// without touching the client datasets or the module.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace zclient {

// Column types of a data packet, as the schema catalog declares them.
enum class ColumnType {
    FixedText,   // Text(n): what is written is cut to n characters
    VarText,     // text of up to n characters
    SmallInt,    // 16-bit integer
    Integer,     // 32-bit integer
    Float,       // double-precision float
    DateTime,
    Blob,        // large object
    Graphic      // large object holding a picture
};

struct ColumnMeta {
    QString name;
    ColumnType type = ColumnType::VarText;
    int size = 0;          // characters for text columns, 0 otherwise
    bool required = false;
    bool key = false;      // part of the table's primary key
};

// Rows hold one QVariant per column; a null value is QVariant().
struct DataPacket {
    QList<ColumnMeta> columns;
    QList<QVariantList> rows;
    // Non-zero: the server holds the rest of the result under this cursor
    // (OpenPacket); zero: the rows are the whole result.
    int cursor = 0;
};

struct ParamValue {
    QString name;
    QVariant value;
};
using ParamList = QList<ParamValue>;

// One posted change, applied by the provider in its own transaction.
struct Delta {
    enum Kind { Insert, Modify, Delete };
    Kind kind = Insert;
    // Column name -> value before the change (Modify, Delete): the provider
    // finds the row by these, so a row changed or deleted by another user is
    // refused instead of overwritten.
    QVariantMap original;
    // Column name -> new value (Insert: every column; Modify: changed ones).
    QVariantMap values;
    // Component-library settings of the dataset that sent the change.
    int company = 0;
    bool auditFields = false;
    QString mainTable;
};

struct LoginResult {
    QString userCode;
    QString userType;
    bool audit = false;
    // What the user should know from the start (a database that cannot be
    // written); empty when all is well.
    QString warning;
};

// The working context that selects and opens a server.
struct ConnectionSettings {
    QString protocol;
    QString alias;
    QString server;
    QString user;
    QString password;
    QString company;
};

// Every failure of the server reaches the client as ServerError (a
// database error of the platform) carrying a message for the user.
class IAppServer {
public:
    virtual ~IAppServer() = default;
    virtual LoginResult Login(const QString& user, const QString& password) = 0;
    virtual DataPacket Open(const QString& provider, const QString& commandText, const ParamList& params) = 0;
    virtual void ApplyDelta(const QString& provider, const Delta& delta) = 0;
    // Opens as Open does, but sends only the first packetRecords rows (> 0)
    // when there are more: the packet's cursor then names the rest, which
    // stays as the result stood when it opened, whatever is posted meanwhile.
    // A server that cannot hold the rest sends everything (cursor 0).
    virtual DataPacket OpenPacket(const QString& provider, const QString& commandText, const ParamList& params,
                                  int /*packetRecords*/)
    {
        return Open(provider, commandText, params);
    }
    // The next count rows of a cursor (count < 0: all that are left). Fewer
    // than count means the result has ended, and the cursor is gone then.
    virtual QList<QVariantList> FetchPacket(int cursor, int count);
    // The rest of a cursor is not wanted; an unknown cursor is ignored.
    virtual void CloseCursor(int /*cursor*/) {}
    // Late-bound remote methods, by name.
    virtual QVariant Call(const QString& method, const QVariantList& args) = 0;

    // A login in two steps, for a caller with other work to do meanwhile.
    // BeginLogin, on the server's thread, does what needs the server and
    // answers the rest: its Check touches nothing of the server and may run
    // on any one other thread; FinishLogin, back on the server's thread once
    // Check has run, answers as Login does or raises what Login would raise.
    // By default Check does nothing and FinishLogin runs Login.
    class PendingLogin {
    public:
        virtual ~PendingLogin() = default;
        // Never raises: a failure is kept for FinishLogin.
        virtual void Check() noexcept {}
    };
    virtual std::unique_ptr<PendingLogin> BeginLogin(const QString& user, const QString& password);
    virtual LoginResult FinishLogin(std::unique_ptr<PendingLogin> pending);
};

using ServerFactory = std::function<std::unique_ptr<IAppServer>(const ConnectionSettings&)>;

// A server library registers its remote data module by ProgID when loaded.
void RegisterServer(const QString& progId, ServerFactory factory);
// Finds the server of this ProgID, loading the in-process server library
// (libappserver.so beside the platform libraries) when none is registered;
// raises EDatabaseError when there is none, saying why the library could not
// be loaded when that was the cause.
std::unique_ptr<IAppServer> ConnectServer(const QString& progId, const ConnectionSettings& settings);

// Loads a server library for the life of the process (it registers its
// servers as it loads); raises EDatabaseError with the loader's reason.
void LoadServerLibrary(const QString& file);

} // namespace zclient
