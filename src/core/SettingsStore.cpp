/*
 * Gives QSettings a JSON file format and takes over the moment of writing. Loading runs readJson,
 * which turns each value into a variant with fromJson; writing runs writeJson, which goes back
 * through toJson, so both directions must agree on the tags and the stream version. An opened
 * store carries a SaveGuard that swallows the store's own update event and calls save() instead.
 * save() clears an abandoned lock, then either writes or, while a lock file remains, asks that
 * guard to call it again later.
 */
#include "SettingsStore.h"

#include <QDataStream>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSysInfo>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stored files depend on these spellings: fromJson recognises a tagged value by them, so a changed
// tag would make older entries read back as maps.
const QLatin1StringView bytesTag("$bytes");
const QLatin1StringView variantTag("$variant");

QJsonValue toJson(const QVariant &value);

// Base64 is plain ASCII, so the Latin-1 conversion loses nothing: the bytes "hi" under bytesTag
// become {"$bytes": "aGk="}.
QJsonObject tagged(QLatin1StringView tag, const QByteArray &data)
{
    QJsonObject object;
    object.insert(tag, QString::fromLatin1(data.toBase64()));
    return object;
}

QJsonValue streamedToJson(const QVariant &value)
{
    // Without stream operators there is no byte form to keep, so the value is written as null and
    // its key reads back as absent.
    if (!value.metaType().hasRegisteredDataStreamOperators()) {
        qWarning("Settings: a value of type %s cannot be stored", value.typeName());
        return QJsonValue::Null;
    }
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // The stream does not record its version, so this must equal the one set in fromJson; the
    // default would change with the Qt library in use.
    stream.setVersion(QDataStream::Qt_6_0);
    stream << value;
    return tagged(variantTag, data);
}

QJsonValue toJson(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QJsonValue::Null;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        // Values up to 9223372036854775807 stay exact as qint64. Larger ones become a double and
        // may be rounded: 18446744073709551615 is stored as 18446744073709551616.
        const qulonglong n = value.toULongLong();
        if (n <= qulonglong(std::numeric_limits<qint64>::max()))
            return qint64(n);
        return double(n);
    }
    case QMetaType::Float:
    case QMetaType::Double:
        return value.toDouble();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        return QJsonArray::fromStringList(value.toStringList());
    case QMetaType::QByteArray:
        return tagged(bytesTag, value.toByteArray());
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant &element : value.toList())
            array.append(toJson(element));
        return array;
    }
    case QMetaType::QVariantMap:
    // Both kinds write a plain object, so a hash reads back as a QVariantMap.
    case QMetaType::QVariantHash: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object.insert(it.key(), toJson(it.value()));
        return object;
    }
    case QMetaType::QJsonValue:
        return value.toJsonValue();
    case QMetaType::QJsonObject:
        return value.toJsonObject();
    case QMetaType::QJsonArray:
        return value.toJsonArray();
    case QMetaType::QJsonDocument: {
        // An empty document is not an array, so it is written as an empty object.
        const QJsonDocument document = value.toJsonDocument();
        if (document.isArray())
            return document.array();
        return document.object();
    }
    default:
        return streamedToJson(value);
    }
}

QVariant fromJson(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QVariant();
    case QJsonValue::Bool:
        return json.toBool();
    case QJsonValue::Double:
        // Whole numbers come back as qint64, others as double.
        return json.toVariant();
    case QJsonValue::String:
        return json.toString();
    case QJsonValue::Array: {
        const QJsonArray array = json.toArray();
        // Stays true for an empty array, so an empty list of either kind reads back as an empty
        // QStringList. One element that is no text, as in ["a", 1], makes the whole array a
        // QVariantList.
        bool allText = true;
        for (const QJsonValue &element : array)
            allText = allText && element.isString();
        if (allText) {
            QStringList list;
            list.reserve(array.size());
            for (const QJsonValue &element : array)
                list.append(element.toString());
            return list;
        }
        QVariantList list;
        list.reserve(array.size());
        for (const QJsonValue &element : array)
            list.append(fromJson(element));
        return list;
    }
    case QJsonValue::Object: {
        const QJsonObject object = json.toObject();
        // A tagged value has exactly one key; {"$bytes": "aGk=", "x": 1} is read as an ordinary
        // map.
        if (object.size() == 1) {
            const QJsonValue bytes = object.value(bytesTag);
            if (bytes.isString())
                return QByteArray::fromBase64(bytes.toString().toLatin1());
            const QJsonValue streamed = object.value(variantTag);
            if (streamed.isString()) {
                QByteArray data = QByteArray::fromBase64(streamed.toString().toLatin1());
                QDataStream stream(&data, QIODevice::ReadOnly);
                stream.setVersion(QDataStream::Qt_6_0);
                QVariant value;
                stream >> value;
                // Cut-off or unreadable stream data gives an invalid variant, which readJson
                // leaves out when it is a top-level value.
                return stream.status() == QDataStream::Ok ? value : QVariant();
            }
        }
        QVariantMap map;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            map.insert(it.key(), fromJson(it.value()));
        return map;
    }
    }
    return QVariant();
}

bool readJson(QIODevice &device, QSettings::SettingsMap &map)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(device.readAll(), &error);
    // Checked before the map is touched, so a rejected document adds no keys to it.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        QVariant value = fromJson(it.value());
        // A null entry is left out of the map, so QSettings sees the key as unset and a caller's
        // default value applies.
        if (value.isValid())
            map.insert(it.key(), std::move(value));
    }
    return true;
}

bool writeJson(QIODevice &device, const QSettings::SettingsMap &map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), toJson(it.value()));
    const QByteArray data = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // A short write counts as a failure just like an error (-1), so QSettings learns that the file
    // is incomplete.
    return device.write(data) == data.size();
}

// Turns the writes QSettings would make on its own (after each change, on
// the thread that owns it) into save(), and tries a held lock again later.
class SaveGuard : public QObject
{
public:
    // Being a child of the store, the guard is destroyed along with it, so the timer never calls
    // save() with a dangling pointer.
    explicit SaveGuard(QSettings *settings)
        : QObject(settings)
    {
        m_retry.setSingleShot(true);
        m_retry.setInterval(200);
        connect(&m_retry, &QTimer::timeout, this, [settings] { SettingsStore::save(*settings); });
    }

    void retryLater()
    {
        // A running timer is not restarted, so a burst of refused saves cannot keep pushing the
        // retry back. When the retry meets a lock too, save() comes here again, which repeats the
        // attempt about every 200 ms until the lock is gone.
        if (!m_retry.isActive())
            m_retry.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // QSettings posts this event to itself after a change and would sync on receiving it.
        // Returning true keeps the event from the store; other events pass through.
        if (event->type() != QEvent::UpdateRequest)
            return false;
        SettingsStore::save(*static_cast<QSettings *>(watched));
        return true;
    }

private:
    QTimer m_retry;
};

// Whether the lock file at path is one nobody holds: its owner's process
// (its first line, on this machine) is gone, or it is empty, its owner
// having died before writing into it, and older than a second.
bool abandoned(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The first line holds the process id and the third the host name. value() gives an empty text
    // for a line that is not there, so a short file needs no check of its own.
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    if (ok && pid > 0) {
        const QByteArray host = lines.value(2).trimmed();
        if (!host.isEmpty() && host != QSysInfo::machineHostName().toUtf8())
            return false; // another machine's process: nothing to tell
        // Signal 0 delivers nothing and only tests whether the process exists. A failure with
        // EPERM means it runs under another user, so only ESRCH counts as gone.
        return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    }
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // A new empty file may belong to a process about to write its id: at 400 ms it still counts as
    // held, at 1500 ms as abandoned. A file with content but no usable id is never taken for
    // abandoned.
    const qint64 ageMs = QDateTime::currentMSecsSinceEpoch()
        - (qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000);
    return st.st_size == 0 && ageMs > 1000;
}

void configure(QSettings &settings)
{
    // QSettings then refuses to write in place when the rename trick fails,
    // instead of truncating the file first.
    settings.setAtomicSyncRequired(true);
    settings.installEventFilter(new SaveGuard(&settings));
}

} // namespace

namespace SettingsStore {

QSettings::Format jsonFormat()
{
    // The static makes the registration happen once; each further call of registerFormat would
    // create another format id.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("json"),
                                                                      readJson, writeJson);
    return format;
}

std::unique_ptr<QSettings> openUserStore()
{
    auto settings = std::make_unique<QSettings>(
        jsonFormat(), QSettings::UserScope, QStringLiteral("Ondrale"), QStringLiteral("Ondrale"));
    // Only the application's own file: no organisation-wide or system files.
    settings->setFallbacksEnabled(false);
    configure(*settings);
    return settings;
}

std::unique_ptr<QSettings> openStore(const QString &filePath)
{
    auto settings = std::make_unique<QSettings>(filePath, jsonFormat());
    configure(*settings);
    return settings;
}

bool save(QSettings &settings)
{
    const QString lock = settings.fileName() + QStringLiteral(".lock");
    const QByteArray native = QFile::encodeName(lock);
    // Comes before the check below, so that a stale lock is cleared and the write goes ahead in
    // this same call.
    if (abandoned(lock))
        ::unlink(native.constData());
    // sync() would wait for a held lock on this thread, so a remaining lock file ends the call
    // here and the guard's timer takes over.
    if (::access(native.constData(), F_OK) == 0) {
        if (auto *guard = settings.findChild<SaveGuard *>(QString(), Qt::FindDirectChildrenOnly))
            guard->retryLater();
        return false;
    }
    // sync() returns no result, so the outcome is read from status().
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace SettingsStore
