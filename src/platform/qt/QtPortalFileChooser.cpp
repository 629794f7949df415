/*
 * Opens and saves files through the desktop portal's FileChooser over the session D-Bus. Available
 * probes the portal once and caches the answer. OpenFile and SaveFile build the options, and Run
 * sends the request: it subscribes to the Response signal at the predicted request path, makes a
 * blocking call, and moves the subscription if the reply names another path. It then waits on
 * QtPortalResponse and turns the response code and the first URI into a result. While the dialog
 * is up, OwnerBlock keeps the owner window disabled.
 */
#include "platform/qt/QtPortalFileChooser.h"

#include "platform/Log.h"
#include "platform/qt/QtPortalResponse.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <string>

namespace tarvik {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString kRequestPathStart = QStringLiteral("/org/freedesktop/portal/desktop/request/");
// The slot signature matches the Response signal's arguments (a uint code and a map of results),
// which QtPortalResponse's Take receives.
const char* const kResponseSlot = SLOT(Take(uint, QVariantMap));
// The portal may be started by the bus on this first call: it gets time for that.
constexpr int kProbeTimeoutMs = 3000;
// Bounds only the method call's reply; the wait for the user's choice is response.Wait, which this
// timeout does not cover.
constexpr int kCallTimeoutMs = 5000;
// The portal's response codes: 0 means a choice was made and 1 means cancelled; any other code is
// logged as ending without a choice.
constexpr uint kResponseChosen = 0;
constexpr uint kResponseCancelled = 1;
constexpr uint kGlobPattern = 0;

// a(sa(us)): filters by name, each a list of (kind, pattern).
struct PortalPattern {
    // Kind 0 marks a glob pattern such as "*.png".
    uint kind = kGlobPattern;
    QString pattern;
};

struct PortalFilter {
    QString name;
    QList<PortalPattern> patterns;
};

} // namespace
} // namespace tarvik

// Lets QVariant::fromValue and qDBusRegisterMetaType handle these structures.
Q_DECLARE_METATYPE(tarvik::PortalPattern)
Q_DECLARE_METATYPE(tarvik::PortalFilter)

namespace tarvik {

namespace {

// Marshalled as the D-Bus structure (us): the kind, then the pattern.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalPattern& pattern)
{
    argument.beginStructure();
    argument << pattern.kind << pattern.pattern;
    argument.endStructure();
    return argument;
}

// Only sent.
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalPattern&) { return argument; }

// Marshalled as (sa(us)): the name, then the list of patterns.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalFilter& filter)
{
    argument.beginStructure();
    argument << filter.name << filter.patterns;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalFilter&) { return argument; }

// Called from Available; the filter types must be registered before CommonOptions' variants are
// marshalled into a call.
void RegisterTypes()
{
    qDBusRegisterMetaType<PortalPattern>();
    qDBusRegisterMetaType<QList<PortalPattern>>();
    qDBusRegisterMetaType<PortalFilter>();
    qDBusRegisterMetaType<QList<PortalFilter>>();
}

QString ToQString(const std::u16string& text) { return QString::fromStdU16String(text); }

// The options every request shares: its filters (the first one chosen) and the starting folder
// (a byte string ending in a zero, as the portal takes file names).
QVariantMap CommonOptions(const FileDialogRequest& request, const std::filesystem::path& folder)
{
    QList<PortalFilter> filters;
    // Each pattern of a parsed filter is sent as a glob.
    for (const FileFilter& filter : ParseFileFilters(request.filter)) {
        PortalFilter portalFilter{ToQString(filter.name), {}};
        for (const std::u16string& pattern : filter.patterns)
            portalFilter.patterns.append({kGlobPattern, ToQString(pattern)});
        filters.append(portalFilter);
    }
    QVariantMap options{{QStringLiteral("modal"), true}};
    if (!filters.isEmpty()) {
        options.insert(QStringLiteral("filters"), QVariant::fromValue(filters));
        // The first filter is preselected, e.g. "Images" ahead of "All files" when the request
        // lists them in that order.
        options.insert(QStringLiteral("current_filter"), QVariant::fromValue(filters.constFirst()));
    }
    if (!folder.empty())
        options.insert(QStringLiteral("current_folder"), QByteArray(folder.c_str()) + '\0');
    return options;
}

// How the portal finds the window its dialog belongs to; it can only on X11.
QString ParentWindow(const QWidget* owner)
{
    // Off X11 the parent is an empty string, and the dialog belongs to no window.
    if (owner == nullptr || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    // The window id is written in hex, e.g. 0x3a00007 gives "x11:3a00007".
    return QStringLiteral("x11:%1").arg(owner->window()->winId(), 0, 16);
}

// Where the portal will answer a request with this token: the caller's unique bus name without
// its colon and with underscores for dots.
QString RequestPath(const QDBusConnection& bus, const QString& token)
{
    // E.g. the unique name ":1.42" with token "tarvik3" gives ".../request/1_42/tarvik3".
    return kRequestPathStart + bus.baseService().mid(1).replace(u'.', u'_') + u'/' + token;
}

QString NextToken()
{
    // Counts up for each request, so tokens do not repeat within the process.
    static unsigned requests = 0;
    return QStringLiteral("tarvik%1").arg(++requests);
}

// The owner takes no input while the portal's dialog is up; it is given back as it was.
class OwnerBlock {
public:
    explicit OwnerBlock(QWidget* owner) : window_(owner ? owner->window() : nullptr)
    {
        if (window_) {
            // The previous state is kept, so a window that was already disabled stays disabled
            // afterwards.
            wasEnabled_ = window_->isEnabled();
            window_->setEnabled(false);
        }
    }
    ~OwnerBlock()
    {
        if (window_)
            window_->setEnabled(wasEnabled_);
    }
    OwnerBlock(const OwnerBlock&) = delete;
    OwnerBlock& operator=(const OwnerBlock&) = delete;

private:
    QPointer<QWidget> window_; // the window may go while the dialog is up
    bool wasEnabled_ = true;
};

} // namespace

bool QtPortalFileChooser::Available()
{
    // After the first probe, either answer is returned without asking the bus again.
    if (available_)
        return *available_;
    RegisterTypes();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Set before the connection check, so a missing bus is remembered as "not available" too.
    available_ = false;
    if (!bus.isConnected())
        return false;
    // Asks for the FileChooser interface's version property; any reply counts as available, while
    // an error or a timeout counts as not available.
    QDBusMessage ask = QDBusMessage::createMethodCall(kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    ask << kInterface << QStringLiteral("version");
    const QDBusMessage answer = bus.call(ask, QDBus::Block, kProbeTimeoutMs);
    available_ = answer.type() == QDBusMessage::ReplyMessage;
    return *available_;
}

QtPortalFileChooser::Result QtPortalFileChooser::OpenFile(QWidget* owner, const FileDialogRequest& request,
                                                          const std::filesystem::path& folder)
{
    return Run(owner, QStringLiteral("OpenFile"), ToQString(request.title), CommonOptions(request, folder));
}

QtPortalFileChooser::Result QtPortalFileChooser::SaveFile(QWidget* owner, const FileDialogRequest& request,
                                                          const std::filesystem::path& folder)
{
    QVariantMap options = CommonOptions(request, folder);
    if (!request.initialName.empty())
        options.insert(QStringLiteral("current_name"), ToQString(request.initialName));
    return Run(owner, QStringLiteral("SaveFile"), ToQString(request.title), options);
}

QtPortalFileChooser::Result QtPortalFileChooser::Run(QWidget* owner, const QString& method, const QString& title,
                                                     QVariantMap options)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString token = NextToken();
    // The handle token makes the request path predictable before the call is made.
    options.insert(QStringLiteral("handle_token"), token);
    // Listening starts before the call: the answer may come before the call's own reply is read.
    QString requestPath = RequestPath(bus, token);
    QtPortalResponse response;
    bus.connect(kService, requestPath, kRequestInterface, QStringLiteral("Response"), &response, kResponseSlot);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    call << ParentWindow(owner) << title << options;
    // Built just before the blocking call; its destructor restores the window on every return path
    // below.
    const OwnerBlock block(owner);
    const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
    // On an error or a timeout, the subscription is removed and the failure logged before
    // returning the default result.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        bus.disconnect(kService, requestPath, kRequestInterface, QStringLiteral("Response"), &response, kResponseSlot);
        LogError(LogArea::Ui, "file chooser portal", reply.errorMessage().toStdString());
        return {};
    }
    // A portal older than handle tokens names another request object.
    const QString handle = reply.arguments().value(0).value<QDBusObjectPath>().path();
    // An empty handle keeps the predicted path.
    if (!handle.isEmpty() && handle != requestPath) {
        bus.disconnect(kService, requestPath, kRequestInterface, QStringLiteral("Response"), &response, kResponseSlot);
        requestPath = handle;
        bus.connect(kService, requestPath, kRequestInterface, QStringLiteral("Response"), &response, kResponseSlot);
    }
    // Blocks until QtPortalResponse finishes waiting; if it finishes without an answer, the
    // request counts as cancelled below.
    response.Wait();
    bus.disconnect(kService, requestPath, kRequestInterface, QStringLiteral("Response"), &response, kResponseSlot);
    if (!response.Answered() || response.Response() == kResponseCancelled)
        return {Outcome::Cancelled, {}};
    if (response.Response() != kResponseChosen) {
        LogError(LogArea::Ui, "file chooser portal: the dialog ended without a choice",
                 "response " + std::to_string(response.Response()));
        return {};
    }
    // Only the first URI is used; one that is not a local file URL gives an empty path and is
    // logged.
    const QStringList uris = response.Results().value(QStringLiteral("uris")).toStringList();
    const QString path = uris.isEmpty() ? QString() : QUrl(uris.constFirst()).toLocalFile();
    if (path.isEmpty()) {
        LogError(LogArea::Ui, "file chooser portal: no local file in its answer", uris.join(u' ').toStdString());
        return {};
    }
    // encodeName turns the path into the local 8-bit file-name bytes that std::filesystem expects.
    return {Outcome::Chosen, QFile::encodeName(path).toStdString()};
}

} // namespace tarvik
