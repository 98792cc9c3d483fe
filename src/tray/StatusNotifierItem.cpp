/*
 * Puts the program on the session bus as a tray item. An adaptor parented to the item answers the
 * bus's property reads and method calls, and turns clicks into the item's menuRequested signal.
 * The constructor registers the pixel-list types, claims a per-process name and exports the
 * object. It then announces that name to the host's watcher: at once if the watcher is already up,
 * and again each time it registers. The destructor withdraws only what a successful construction
 * recorded in m_service.
 */
#include "tray/StatusNotifierItem.h"

#include "banner/Icons.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QImage>
#include <QtEndian>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString itemPath = QStringLiteral("/StatusNotifierItem");

// One size of the icon as the protocol carries it: ARGB, big-endian.
struct IconPixels {
    int width = 0;
    int height = 0;
    QByteArray argb;
};
using IconPixelsList = QList<IconPixels>;

// Marshals as a D-Bus structure of two ints and a byte array, the (iiay) element of the icon list.
QDBusArgument& operator<<(QDBusArgument& out, const IconPixels& icon) {
    out.beginStructure();
    out << icon.width << icon.height << icon.argb;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, IconPixels& icon) {
    in.beginStructure();
    in >> icon.width >> icon.height >> icon.argb;
    in.endStructure();
    return in;
}

IconPixelsList programIconSizes() {
    IconPixelsList sizes;
    // Width and height come from the rendered image, not the requested size, so the byte count
    // always matches what is described.
    for (const int size : {16, 22, 32, 48}) {
        const QImage image = programIconPixmap(size).toImage();
        sizes.append({image.width(), image.height(), StatusNotifierItem::protocolPixels(image)});
    }
    return sizes;
}

} // namespace

// Lets IconPixels travel in a QVariant, which the qDBusRegisterMetaType calls in the constructor
// need.
Q_DECLARE_METATYPE(IconPixels)

// What the bus sees of the item: properties and methods by the protocol's
// names.
class StatusNotifierAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(IconPixelsList IconPixmap READ iconPixmap)
    Q_PROPERTY(QString AttentionIconName READ iconName)
    Q_PROPERTY(IconPixelsList AttentionIconPixmap READ noPixmap)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(int WindowId READ windowId)

public:
    // Parenting to the item makes Qt export these properties and slots on the item's object path.
    // The icon sizes are rendered once, here.
    StatusNotifierAdaptor(StatusNotifierItem* item, QString title)
        : QDBusAbstractAdaptor(item)
        , m_item(item)
        , m_title(std::move(title))
        , m_pixels(programIconSizes()) {}

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QStringLiteral("vorlane"); }
    QString title() const { return m_title; }
    QString status() const { return QStringLiteral("Active"); }
    // An empty name leaves the host to use IconPixmap; AttentionIconName reads the same empty
    // value.
    QString iconName() const { return {}; }
    IconPixelsList iconPixmap() const { return m_pixels; }
    IconPixelsList noPixmap() const { return {}; }
    bool itemIsMenu() const { return false; }
    QDBusObjectPath menu() const { return QDBusObjectPath(QStringLiteral("/NO_DBUSMENU")); }
    int windowId() const { return 0; }

public slots:
    // Activate and ContextMenu emit the same signal, with (0, 0) turned into no place.
    void Activate(int x, int y) {
        emit m_item->menuRequested(StatusNotifierItem::placeFromHost(x, y));
    }
    void ContextMenu(int x, int y) {
        emit m_item->menuRequested(StatusNotifierItem::placeFromHost(x, y));
    }
    // Accepted and ignored, so these calls still get a reply.
    void SecondaryActivate(int, int) {}
    void Scroll(int, const QString&) {}

signals:
    void NewIcon();
    void NewTitle();
    void NewStatus(const QString& status);

private:
    StatusNotifierItem* m_item;
    QString m_title;
    IconPixelsList m_pixels;
};

StatusNotifierItem::StatusNotifierItem(const QString& title, QObject* parent)
    : QObject(parent) {
    // Done before the bus check, so the types are known before any property is read.
    qDBusRegisterMetaType<IconPixels>();
    qDBusRegisterMetaType<IconPixelsList>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a bus no adaptor is made and m_service stays empty, which the destructor tests.
    if (!bus.isConnected())
        return;
    new StatusNotifierAdaptor(this, title);
    // For example, pid 4242 gives org.kde.StatusNotifierItem-4242-1.
    const QString name =
        QStringLiteral("org.kde.StatusNotifierItem-%1-1").arg(QCoreApplication::applicationPid());
    if (!bus.registerService(name) || !bus.registerObject(itemPath, this))
        return;
    m_service = name;
    // The host's watcher may come later, or again after it restarts.
    m_watcher = new QDBusServiceWatcher(watcherService, bus,
                                        QDBusServiceWatcher::WatchForRegistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this,
            &StatusNotifierItem::registerWithWatcher);
    // The watcher object only reports later registrations, so an already running watcher needs
    // this direct call.
    if (bus.interface()->isServiceRegistered(watcherService))
        registerWithWatcher();
}

StatusNotifierItem::~StatusNotifierItem() {
    if (m_service.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(itemPath);
    bus.unregisterService(m_service);
}

void StatusNotifierItem::registerWithWatcher() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        watcherService, QStringLiteral("/StatusNotifierWatcher"), watcherService,
        QStringLiteral("RegisterStatusNotifierItem"));
    call << m_service;
    // NoBlock does not wait for a reply; any error from the watcher goes unseen.
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

void StatusNotifierItem::notify(const QString& title, const QString& message) {
    const QString service = QStringLiteral("org.freedesktop.Notifications");
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/Notifications"),
                                       service, QStringLiteral("Notify"));
    // Notify's arguments in order: application name (the title here), replaces-id 0 for a new
    // notice, no icon, summary, body, no actions, no hints, and a timeout of -1 for the server's
    // default.
    call << title << 0u << QString() << title << message << QStringList() << QVariantMap() << -1;
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

QByteArray StatusNotifierItem::protocolPixels(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Four bytes per pixel: a 3x2 image gives 24 bytes.
    QByteArray pixels(qsizetype(argb.width()) * argb.height() * 4, Qt::Uninitialized);
    auto* out = reinterpret_cast<quint32*>(pixels.data());
    for (int y = 0; y < argb.height(); ++y) {
        // Rows are read one scan line at a time because they may be padded. Each native 0xAARRGGBB
        // word is written big-endian, so 0x80405060 becomes the bytes 80 40 50 60. A premultiplied
        // input is unpremultiplied by the conversion above.
        const auto* row = reinterpret_cast<const quint32*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            *out++ = qToBigEndian(row[x]);
    }
    return pixels;
}

std::optional<QPoint> StatusNotifierItem::placeFromHost(int x, int y) {
    // A real click at exactly (0, 0) is also reported as no place.
    if (x == 0 && y == 0)
        return std::nullopt;
    return QPoint(x, y);
}

#include "StatusNotifierItem.moc"
