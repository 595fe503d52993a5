/*
 * Tests the preferences object, the JSON store beneath it and the private work folders it hands
 * out. init() gives each test, and each data row, a new folder; the tests mostly open a store
 * there and pass its raw pointer to Prefs, so the store has to outlive the object. What reached
 * the disk is checked past the cache of QSettings, by parsing the file or by opening a copy of it.
 * The program is also its own helper: killedWritersNeverStall() starts it again with an argument
 * that makes main() write settings until it is killed.
 */
#include "core/Prefs.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRect>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

class TstPrefs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void defaultsOnEmptyStore();
    void storedValuesOfOtherTypes_data();
    void storedValuesOfOtherTypes();
    void settingStoresTypedValueAndNotifies_data();
    void settingStoresTypedValueAndNotifies();

    void storeKeepsValueTypes_data();
    void storeKeepsValueTypes();
    void storeWritesByReplacingTheFile();
    void unreadableStoreReadsAsEmpty();
    void userStoreLivesInConfigFolder();
    void leftLockNeverStalls_data();
    void leftLockNeverStalls();
    void killedWritersNeverStall();

    void newWorkFolderIsFreshPrivateAndUnique();
    void workAreaBase_data();
    void workAreaBase();
    void newWorkFolderCreatesMissingFolders();
    void newWorkFolderFails_data();
    void newWorkFolderFails();
    void removeWorkAreaRemovesOnlyItsOwn();
    void workAreaNeverFollowsALinkAtTheRoot();
    void cleanAbandonedWorkAreasRemovesOnlyThoseOfGoneInstances();

private:
    QString storePath() const { return m_dir->filePath(QStringLiteral("settings.json")); }
    std::unique_ptr<QSettings> reopenStore() const;
    void writeStore(const QByteArray &json);
    QJsonObject readStoreJson() const;

    // Stands in for the user's configuration folder during the whole run, unlike m_dir, which
    // init() replaces.
    QTemporaryDir m_configHome;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstPrefs::initTestCase()
{
    QVERIFY(m_configHome.isValid());
    // Before the first QSettings: the user store must land here, never in
    // the real account's configuration.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
}

void TstPrefs::init()
{
    // The new folder is made before the assignment removes the old one, so the two names differ
    // and storePath() is not a path QSettings still has cached from the test just before.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// QSettings keeps what it read or wrote for a file in a process-wide cache;
// a copy under a new name is read from disk like a later launch reads it.
std::unique_ptr<QSettings> TstPrefs::reopenStore() const
{
    const QString copy = m_dir->filePath(QStringLiteral("later-launch.json"));
    // QFile::copy() refuses to overwrite, so a copy from an earlier call has to go first.
    QFile::remove(copy);
    // Fails when no store file was written yet; callers check for null before they use the result.
    if (!QFile::copy(storePath(), copy))
        return nullptr;
    return SettingsStore::openStore(copy);
}

namespace {

// True only if the whole content was accepted. Empty content passes as well, since 0 bytes written
// equals its size, and still creates or truncates the file. Closing happens when the QFile goes
// out of scope.
bool TestWrite(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

// Plants raw text as the store file. Call it before openStore(), so that the text is what the
// store first reads; the QFile is closed, and so flushed, on return.
void TstPrefs::writeStore(const QByteArray &json)
{
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(json);
}

// A missing file and text that is no JSON object both give an empty object. A number looked up in
// it then reads as 0, which lets a test poll until the file has the value it waits for.
QJsonObject TstPrefs::readStoreJson() const
{
    QFile file(storePath());
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

void TstPrefs::defaultsOnEmptyStore()
{
    auto store = SettingsStore::openStore(storePath());
    Prefs prefs(store.get());
    QCOMPARE(prefs.showDotDot(), true);
    QCOMPARE(prefs.fullRow(), true);
    QCOMPARE(prefs.gridLines(), false);
    QCOMPARE(prefs.showHidden(), false);
    QCOMPARE(prefs.dual(), true); // a two-pane manager starts with two
    QCOMPARE(prefs.functionKeys(), true);
    QCOMPARE(prefs.workDir(), QString());
    QCOMPARE(prefs.viewMode(), QStringLiteral("details"));
    // Reading writes nothing back.
    QVERIFY(!QFile::exists(storePath()));
}

void TstPrefs::storedValuesOfOtherTypes_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    // Each preference reads through its type's rule (tst_settings has the
    // rules themselves): old forms are read, what cannot be read is absent.
    QTest::newRow("showDotDot text no")
        << QByteArray(R"({"showDotDot": "no"})") << QByteArray("showDotDot") << QVariant(false);
    // Rows with a readable on/off value expect the opposite of the default, so the answer can only
    // come from the store: showHidden is false by default and must be true here. Upper case is
    // accepted too.
    QTest::newRow("showHidden text YES")
        << QByteArray(R"({"showHidden": "YES"})") << QByteArray("showHidden") << QVariant(true);
    QTest::newRow("gridLines number 1")
        << QByteArray(R"({"gridLines": 1})") << QByteArray("gridLines") << QVariant(true);
    // A list is no yes or no, so the default, true, shows through.
    QTest::newRow("fullRow list") << QByteArray(R"({"fullRow": ["x"]})") << QByteArray("fullRow")
                                  << QVariant(true);
    QTest::newRow("dual text false")
        << QByteArray(R"({"dual": "false"})") << QByteArray("dual") << QVariant(false);
    QTest::newRow("functionKeys text no")
        << QByteArray(R"({"functionKeys": "no"})") << QByteArray("functionKeys") << QVariant(false);
    // The number is taken as its text. The getter returns it as it stands and doesn't swap a mode
    // it may not know for "details".
    QTest::newRow("viewMode number") << QByteArray(R"({"viewMode": 5})") << QByteArray("viewMode")
                                     << QVariant(QStringLiteral("5"));
    QTest::newRow("viewMode list") << QByteArray(R"({"viewMode": ["list"]})")
                                   << QByteArray("viewMode") << QVariant(QStringLiteral("details"));
    // A null counts as absent, which for workDir means the empty default.
    QTest::newRow("workDir null") << QByteArray(R"({"workDir": null})") << QByteArray("workDir")
                                  << QVariant(QString());
}

void TstPrefs::storedValuesOfOtherTypes()
{
    QFETCH(QByteArray, json);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    writeStore(json);
    auto store = SettingsStore::openStore(storePath());
    // A value of an unexpected type is still valid JSON: the store reports no error, and the
    // fallback is made for that one preference.
    QCOMPARE(store->status(), QSettings::NoError);
    Prefs prefs(store.get());
    QCOMPARE(prefs.property(property.constData()), expected);
}

void TstPrefs::settingStoresTypedValueAndNotifies_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("reloads");

    // Every value differs from its default, because a setter notifies only on a change. Just
    // showDotDot and showHidden are expected to ask for a reload.
    QTest::newRow("showDotDot") << QByteArray("showDotDot") << QVariant(false) << true;
    QTest::newRow("showHidden") << QByteArray("showHidden") << QVariant(true) << true;
    QTest::newRow("gridLines") << QByteArray("gridLines") << QVariant(true) << false;
    QTest::newRow("fullRow") << QByteArray("fullRow") << QVariant(false) << false;
    QTest::newRow("dual") << QByteArray("dual") << QVariant(false) << false;
    QTest::newRow("functionKeys") << QByteArray("functionKeys") << QVariant(false) << false;
    QTest::newRow("workDir") << QByteArray("workDir") << QVariant(QStringLiteral("/srv/tmp"))
                             << false;
    QTest::newRow("viewMode") << QByteArray("viewMode") << QVariant(QStringLiteral("list"))
                              << false;
}

void TstPrefs::settingStoresTypedValueAndNotifies()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, reloads);

    auto store = SettingsStore::openStore(storePath());
    Prefs prefs(store.get());
    // The signal is looked up through the property, so one test body can watch a different signal
    // for each row.
    const QMetaProperty meta = prefs.metaObject()->property(
        prefs.metaObject()->indexOfProperty(property.constData()));
    QSignalSpy changed(&prefs, meta.notifySignal());
    QSignalSpy reload(&prefs, &Prefs::reloadRequested);
    // The value must be stored before the reload is asked for.
    QVariant storedAtReload;
    // Runs inside setProperty(), as a direct call in the same thread, and so sees the store just
    // as it is when the signal goes out. The store's key is the property's name.
    connect(&prefs, &Prefs::reloadRequested, this,
            [&] { storedAtReload = store->value(QString::fromLatin1(property)); });

    QVERIFY(prefs.setProperty(property.constData(), value));
    QCOMPARE(prefs.property(property.constData()), value);
    QCOMPARE(changed.count(), 1);
    // The signal carries the new value as its first argument.
    QCOMPARE(changed.at(0).at(0), value);
    QCOMPARE(reload.count(), reloads ? 1 : 0);
    if (reloads)
        QCOMPARE(storedAtReload, value);

    // On disk at once, with its own JSON type (a boolean is not "true").
    const QJsonValue onDisk = readStoreJson().value(QString::fromLatin1(property));
    if (value.typeId() == QMetaType::Bool) {
        // toBool() answers false for anything that is no boolean, so in a row that expects false
        // only this check would notice a stored text "false".
        QVERIFY(onDisk.isBool());
        QCOMPARE(onDisk.toBool(), value.toBool());
    } else {
        QVERIFY(onDisk.isString());
        QCOMPARE(onDisk.toString(), value.toString());
    }

    // Setting the same value again notifies nothing new.
    prefs.setProperty(property.constData(), value);
    // The spy counts from its creation, so 1 means that the second call added nothing.
    QCOMPARE(changed.count(), 1);

    // A later launch reads it back.
    store.reset();
    auto reopened = reopenStore();
    QVERIFY(reopened);
    Prefs later(reopened.get());
    QCOMPARE(later.property(property.constData()), value);
}

void TstPrefs::storeKeepsValueTypes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("bool") << QStringLiteral("flag") << QVariant(false);
    // A number small enough for an int must still come back as qint64, since the test compares the
    // types as well.
    QTest::newRow("int") << Settings::paneSort(1).key << QVariant(qint64(7));
    // Far beyond the range of int, so a reader that narrows whole numbers would lose it.
    QTest::newRow("big int") << QStringLiteral("big") << QVariant(qint64(1) << 60);
    // Exact in binary, so no rounding can blur the comparison.
    QTest::newRow("double") << QStringLiteral("ratio") << QVariant(0.25);
    QTest::newRow("text") << Settings::paneDir(0).key << QVariant(QStringLiteral("/home/ü/数据"));
    // Must stay text; a reader that guesses types from the wording would return a boolean.
    QTest::newRow("text that looks like a bool")
        << QStringLiteral("word") << QVariant(QStringLiteral("true"));
    QTest::newRow("text list") << QString(Settings::history.key)
                               << QVariant(QStringList{QStringLiteral("/a"), QStringLiteral("/b")});
    // There is no element to tell the type from, yet it must come back as a text list.
    QTest::newRow("empty text list") << QStringLiteral("none") << QVariant(QStringList());
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end: 3 bytes, 7 of text and the literal's closing zero make 11. The byte 0xff never occurs
    // in UTF-8, so the value can't be stored as plain text.
    QTest::newRow("bytes") << Settings::columns(0).key
                           << QVariant(QByteArray("\0\x01\xff{\"w\":1}", 11));
    QTest::newRow("map") << QStringLiteral("map")
                         << QVariant(QVariantMap{{QStringLiteral("a"), true},
                                                 {QStringLiteral("b"), QStringLiteral("x")}});
    // QSettings reads slashes as groups, but the file has no nesting: the whole "group/sub/key" is
    // one name at the top level.
    QTest::newRow("grouped key") << QStringLiteral("group/sub/key")
                                 << QVariant(QStringLiteral("v"));
    // JSON has no form for a rectangle, so the store has to record the type along with the value.
    QTest::newRow("other Qt type") << QStringLiteral("rect") << QVariant(QRect(1, 2, 3, 4));
}

void TstPrefs::storeKeepsValueTypes()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    {
        auto store = SettingsStore::openStore(storePath());
        store->setValue(key, value);
        store->sync();
        QCOMPARE(store->status(), QSettings::NoError);
    }
    // The file is a flat JSON object under the full key.
    QVERIFY(readStoreJson().contains(key));

    auto store = reopenStore();
    QVERIFY(store);
    QCOMPARE(store->status(), QSettings::NoError);
    const QVariant back = store->value(key);
    // Checked apart from the value, because QVariant calls numbers of different types equal, such
    // as an int 7 and a qint64 7.
    QCOMPARE(back.metaType(), value.metaType());
    QCOMPARE(back, value);
}

void TstPrefs::storeWritesByReplacingTheFile()
{
    auto store = SettingsStore::openStore(storePath());
    store->setValue(QStringLiteral("a"), 1);
    store->sync();
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(storePath()).constData(), &before), 0);

    // A different value, so that sync() has something to write a second time.
    store->setValue(QStringLiteral("a"), 2);
    store->sync();
    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(storePath()).constData(), &after), 0);
    // A new file renamed over the old one: a crash mid-write never leaves
    // a truncated store behind.
    QVERIFY(before.st_ino != after.st_ino);
    // Neither a temporary file nor the lock may stay behind; Hidden also catches names that start
    // with a dot.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("settings.json")});
}

void TstPrefs::unreadableStoreReadsAsEmpty()
{
    writeStore("{ not json");
    auto store = SettingsStore::openStore(storePath());
    // The error is reported, but the store stays usable and each preference falls back to its
    // default.
    QCOMPARE(store->status(), QSettings::FormatError);
    Prefs prefs(store.get());
    QCOMPARE(prefs.showDotDot(), true);
    QCOMPARE(prefs.viewMode(), QStringLiteral("details"));
}

void TstPrefs::userStoreLivesInConfigFolder()
{
    QCOMPARE(SettingsStore::openUserStore()->fileName(),
             m_configHome.filePath(QStringLiteral("Ondrale/Ondrale.json")));
    // The shared object uses the user store that initTestCase() redirected. The file is read below
    // with no sync() or event loop in between, so the setter itself has to have written it.
    Prefs::shared().setViewMode(QStringLiteral("small"));
    QCOMPARE(&Prefs::shared(), &Prefs::shared());
    QFile file(m_configHome.filePath(QStringLiteral("Ondrale/Ondrale.json")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(file.readAll()).object().value(u"viewMode").toString(),
             QStringLiteral("small"));
}

// Looks at the entry itself, not through a link. The mask keeps the set-id and sticky bits, so a
// comparison with 0700 fails if one of them is set. A missing entry gives -1, which equals no
// mode.
static int permissions(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// Another account's folder, which only the administrator can make.
static bool giveAway(const QString &path)
{
    return ::getuid() == 0 && ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0;
}

// Sets an environment variable (unsets it for nullopt) until destroyed.
class EnvironmentVariable
{
public:
    // The old value is saved in the initializer list, before the body changes the variable. An
    // empty optional means it was not set, which differs from set but empty, and the destructor
    // restores either state.
    EnvironmentVariable(const char *name, const std::optional<QString> &value)
        : m_name(name)
        , m_old(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        if (value)
            qputenv(name, QFile::encodeName(*value));
        else
            qunsetenv(name);
    }
    ~EnvironmentVariable()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the old value a second time, perhaps over a newer one.
    Q_DISABLE_COPY_MOVE(EnvironmentVariable)

private:
    // Only the pointer is kept, so the name has to outlive the object; the tests pass literals.
    const char *m_name;
    std::optional<QByteArray> m_old;
};

void TstPrefs::leftLockNeverStalls_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("atOnce"); // written before save() returns

    // QSettings itself would wait 30 seconds for an empty lock.
    QTest::newRow("empty, left a while ago") << QByteArray() << 5 << true;
    // An empty lock names no process, so only its age can tell whether it was abandoned. This row
    // differs from the one above just in that: after 5 seconds the lock is overridden at once, a
    // new one is left for a later try.
    QTest::newRow("empty, just left") << QByteArray() << 0 << false;
    // The lines QLockFile writes: process id, program name, host name. The host has to be this
    // machine, as a process id means nothing for another. The number is above the highest process
    // id Linux gives out, so no such process can be running, and the lock is overridden despite
    // its age of 0.
    QTest::newRow("its process gone")
        << "999999999\nOndrale\n" + QSysInfo::machineHostName().toUtf8() + '\n'
        << 0 << true;
}

// A lock left by a writer killed mid-write never holds up a change: save()
// returns without waiting for it, having written the change or leaving the
// lock as it was for a later try, and the change reaches the file, at once
// or a moment later, through the store's own writes too (a change without
// save()).
void TstPrefs::leftLockNeverStalls()
{
    QFETCH(QByteArray, content);
    QFETCH(int, ageSeconds);
    QFETCH(bool, atOnce);
    for (const bool explicitSave : {true, false}) {
        // Opened before the lock is planted, so it is the write that meets the lock. The second
        // pass starts from the file the first one wrote.
        auto store = SettingsStore::openStore(storePath());
        const QString lock = storePath() + QStringLiteral(".lock");
        QVERIFY(TestWrite(lock, content));
        const qint64 when = QDateTime::currentSecsSinceEpoch() - ageSeconds;
        // utimensat() takes the access time and the modification time, in this order; both are
        // moved back by the same age.
        const timespec times[2] = {{when, 0}, {when, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(lock).constData(), times, 0), 0);

        QElapsedTimer clock;
        clock.start();
        // Each pass writes its own number, so the 1 left in the file by the first pass can't be
        // taken for the 2 of the second.
        store->setValue(QStringLiteral("n"), explicitSave ? 1 : 2);
        // save() tells whether the change is in the file: true if it got past the lock, false if
        // it left the lock alone.
        if (explicitSave)
            QCOMPARE(SettingsStore::save(*store), atOnce);
        else
            QCoreApplication::processEvents(); // the store's own write
        // QSettings would have waited 30 seconds, and then taken the lock.
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        if (atOnce) {
            QCOMPARE(readStoreJson().value(u"n"_s).toInt(), explicitSave ? 1 : 2);
        } else {
            // Neither taken nor waited for: tried again later.
            QVERIFY(QFileInfo::exists(lock));
            // The size shows that nobody wrote an owner into the lock in the meantime.
            QCOMPARE(QFileInfo(lock).size(), content.size());
            // The old state is still there: 0 in the first pass, where no file exists yet, and 1
            // in the second.
            QVERIFY(readStoreJson().value(u"n"_s).toInt() != (explicitSave ? 1 : 2));
        }
        // Runs the event loop while it polls, which the store's later try needs to happen at all.
        QTRY_COMPARE_WITH_TIMEOUT(readStoreJson().value(u"n"_s).toInt(), explicitSave ? 1 : 2,
                                  10000);
        QVERIFY(!QFileInfo::exists(lock));
    }
}

// Writers killed at random moments, over and over: whatever they leave,
// a change here is saved without a stall, and the last one reaches the file.
void TstPrefs::killedWritersNeverStall()
{
    auto store = SettingsStore::openStore(storePath());
    qint64 slowest = 0;
    for (int i = 0; i < 30; ++i) {
        QProcess writer;
        // Starts this same executable; main() sees the argument and becomes the writer instead of
        // running the tests.
        writer.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--write-settings"), storePath()});
        QVERIFY(writer.waitForReadyRead(10000)); // it has started writing
        // 0 to 19 milliseconds, so over 30 rounds the kill lands at different points of a write.
        QTest::qSleep(int(QRandomGenerator::global()->bounded(20)));
        ::kill(pid_t(writer.processId()), SIGKILL);
        // Waits until the process has been reaped, so its id no longer belongs to a running
        // process when save() looks at the lock.
        QVERIFY(writer.waitForFinished(5000));

        QElapsedTimer clock;
        clock.start();
        // A key of its own, apart from the writer's "theirs", so the writer's saves can't pass for
        // this one.
        store->setValue(QStringLiteral("mine"), i);
        // The result is ignored on purpose: a lock left a moment ago may put the write off, which
        // is allowed as long as nothing waits.
        SettingsStore::save(*store);
        QCoreApplication::processEvents();
        slowest = qMax(slowest, clock.elapsed());
    }
    // QSettings would wait 30 seconds for the empty lock a writer killed
    // early leaves.
    QVERIFY2(slowest < 5000, qPrintable(QString::number(slowest)));
    // 29 is the last i. Changes put off in earlier rounds are overtaken by it, so only this value
    // has to arrive.
    QTRY_COMPARE_WITH_TIMEOUT(readStoreJson().value(u"mine"_s).toInt(), 29, 10000);
}

void TstPrefs::newWorkFolderIsFreshPrivateAndUnique()
{
    auto store = SettingsStore::openStore(storePath());
    Prefs prefs(store.get());
    const QString base = m_dir->filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(base));
    prefs.setWorkDir(base);
    const QString root = base + QStringLiteral("/ondrale-work");
    // This instance's own folder in the root all instances share.
    QCOMPARE(QFileInfo(prefs.workArea()).path(), root);
    // An area's name is the process id, a dash and 16 hexadecimal digits.
    const QRegularExpression instance(
        QStringLiteral("^%1-[0-9a-f]{16}$").arg(QCoreApplication::applicationPid()));
    QVERIFY2(instance.match(QFileInfo(prefs.workArea()).fileName()).hasMatch(),
             qPrintable(prefs.workArea()));
    // Two objects in one process share the process id, so the digits after it have to keep their
    // areas apart.
    QVERIFY(Prefs(store.get()).workArea() != prefs.workArea());

    // Starts with text in it, to show that success clears the message and doesn't just leave it
    // alone.
    QString error = QStringLiteral("stale");
    const QString first = prefs.newWorkFolder(&error);
    const QString second = prefs.newWorkFolder();
    QVERIFY2(!first.isEmpty(), qPrintable(error));
    QVERIFY(error.isEmpty());
    QVERIFY(first != second);
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    for (const QString &folder : {first, second}) {
        const QFileInfo info(folder);
        QCOMPARE(info.path(), prefs.workArea());
        QVERIFY2(uuid.match(info.fileName()).hasMatch(), qPrintable(info.fileName()));
        QVERIFY(info.isDir());
        // The filters are spelled out because isEmpty() by default doesn't count hidden entries.
        QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System
                                     | QDir::NoDotAndDotDot));
        QCOMPARE(permissions(folder), 0700);
    }
    QCOMPARE(permissions(prefs.workArea()), 0700);
    QCOMPARE(permissions(root), 0700);
}

void TstPrefs::workAreaBase_data()
{
    QTest::addColumn<bool>("chosen");     // workDir set
    // A keyword for what workAreaBase() sets up, not a path.
    QTest::addColumn<QString>("runtime"); // $XDG_RUNTIME_DIR
    QTest::addColumn<QString>("expected");

    QTest::newRow("runtime folder") << false << u"own"_s << u"runtime"_s;
    // The user's choice wins even though the runtime folder could be used.
    QTest::newRow("chosen folder first") << true << u"own"_s << u"chosen"_s;
    QTest::newRow("no runtime folder") << false << u"unset"_s << u"tmp"_s;
    // The variable is set here but names a folder nobody made, unlike the row above, where it is
    // not set at all.
    QTest::newRow("runtime folder missing") << false << u"missing"_s << u"tmp"_s;
    QTest::newRow("runtime folder is a link") << false << u"link"_s << u"tmp"_s;
    QTest::newRow("runtime folder of another user") << false << u"foreign"_s << u"tmp"_s;
}

void TstPrefs::workAreaBase()
{
    QFETCH(bool, chosen);
    QFETCH(QString, runtime);
    QFETCH(QString, expected);

    const QString tmp = m_dir->filePath(u"tmp"_s);
    const QString run = m_dir->filePath(u"run"_s);
    const QString linked = m_dir->filePath(u"linked"_s);
    const QString work = m_dir->filePath(u"chosen"_s);
    QVERIFY(QDir().mkpath(tmp));
    if (runtime == u"own") {
        QVERIFY(QDir().mkpath(run));
    } else if (runtime == u"link") {
        QVERIFY(QDir().mkpath(linked));
        // The target is an ordinary folder of this user, so being a link is the only ground for
        // refusing it.
        QVERIFY(QFile::link(linked, run));
    } else if (runtime == u"foreign") {
        QVERIFY(QDir().mkpath(run));
        if (!giveAway(run))
            QSKIP("Needs the administrator to make another account's folder");
    }
    // Both variables are set before Prefs is built and restored when the row ends, also after a
    // failed check. Qt takes its temporary folder from TMPDIR.
    EnvironmentVariable tmpDir("TMPDIR", tmp);
    EnvironmentVariable runtimeDir("XDG_RUNTIME_DIR",
                                   runtime == u"unset" ? std::nullopt : std::optional(run));

    auto store = SettingsStore::openStore(storePath());
    Prefs prefs(store.get());
    if (chosen)
        prefs.setWorkDir(work);
    QString error;
    const QString folder = prefs.newWorkFolder(&error);
    QVERIFY2(!folder.isEmpty(), qPrintable(error));
    QCOMPARE(QFileInfo(folder).path(), prefs.workArea());
    // Each candidate has a path of its own, so the parent of the area shows which one was picked.
    // The chosen folder was not made beforehand; newWorkFolder() has to do that.
    const QString base = expected == u"runtime" ? run : expected == u"chosen" ? work : tmp;
    QCOMPARE(QFileInfo(prefs.workArea()).path(), base + u"/ondrale-work"_s);
    // Only the link row makes this folder, and nothing may have been created through the link. In
    // the other rows the first half already holds.
    QVERIFY(!QFileInfo::exists(linked) || QDir(linked).isEmpty());
}

void TstPrefs::newWorkFolderCreatesMissingFolders()
{
    auto store = SettingsStore::openStore(storePath());
    Prefs prefs(store.get());
    // Three levels are missing, and "/ondrale-work" has to come below them.
    prefs.setWorkDir(m_dir->filePath(QStringLiteral("not/yet/there")));
    const QString folder = prefs.newWorkFolder();
    QVERIFY(QFileInfo(folder).isDir());
}

void TstPrefs::newWorkFolderFails_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("workDir is a file") << QStringLiteral("file");
    QTest::newRow("shared root is a file") << QStringLiteral("root file");
    QTest::newRow("shared root is a link") << QStringLiteral("root link");
    QTest::newRow("shared root of another user") << QStringLiteral("root foreign");
}

void TstPrefs::newWorkFolderFails()
{
    QFETCH(QString, setup);
    auto store = SettingsStore::openStore(storePath());
    Prefs prefs(store.get());
    const QString base = m_dir->filePath(QStringLiteral("base"));
    const QString root = base + QStringLiteral("/ondrale-work");
    const QString other = m_dir->filePath(QStringLiteral("other"));
    QVERIFY(QDir().mkpath(other));
    if (setup == u"file") {
        // Opening for writing creates the file, and the temporary QFile closes it again at once.
        // With a file at base, nothing can be made below it.
        QVERIFY(QFile(base).open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(base));
        if (setup == u"root file")
            QVERIFY(QFile(root).open(QIODevice::WriteOnly));
        else if (setup == u"root link")
            QVERIFY(QFile::link(other, root));
        else if (!QDir().mkpath(root) || !giveAway(root))
            QSKIP("Needs the administrator to make another account's folder");
    }
    prefs.setWorkDir(base);

    QString error;
    // An empty path is the sign of failure; the reason comes through the pointer.
    QCOMPARE(prefs.newWorkFolder(&error), QString());
    QVERIFY(!error.isEmpty());
    // Nothing was made there, nor through the link.
    QVERIFY(!QFileInfo(root).isDir() || QDir(root).isEmpty());
    QVERIFY(QDir(other).isEmpty());
}

void TstPrefs::removeWorkAreaRemovesOnlyItsOwn()
{
    auto store = SettingsStore::openStore(storePath());
    Prefs prefs(store.get());
    prefs.setWorkDir(m_dir->filePath(QStringLiteral("first")));
    // Called before any newWorkFolder(), so neither the area nor its root exists.
    prefs.removeWorkArea(); // nothing there yet: no harm
    QVERIFY(!QFileInfo::exists(prefs.workArea()));

    const QString folder = prefs.newWorkFolder();
    QVERIFY(!folder.isEmpty());
    // Extracted content may hold read-only folders and hidden files.
    const QString locked = folder + QStringLiteral("/locked");
    QVERIFY(QDir().mkpath(locked + QStringLiteral("/deeper")));
    QVERIFY(QFile(locked + QStringLiteral("/.secret")).open(QIODevice::WriteOnly));
    QVERIFY(QFile(locked + QStringLiteral("/deeper/x")).open(QIODevice::WriteOnly));
    // The files are made first, as these modes would prevent it. For an ordinary account 0 stops
    // even listing, and 0555 allows listing but no deletion, so the removal has to give the
    // folders their rights back before it can empty them.
    QCOMPARE(::chmod(QFile::encodeName(locked + QStringLiteral("/deeper")).constData(), 0), 0);
    QCOMPARE(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    // Kept now, because workArea() follows workDir and will answer with a path below "second"
    // after the change.
    const QString firstArea = prefs.workArea();

    // The work folder changed while running: both areas are this instance's.
    prefs.setWorkDir(m_dir->filePath(QStringLiteral("second")));
    QVERIFY(!prefs.newWorkFolder().isEmpty());
    const QString secondArea = prefs.workArea();
    // Reads the same store, so its area lies beside secondArea in the same root.
    Prefs other(store.get());
    const QString kept = other.newWorkFolder();
    QVERIFY(QFile(kept + QStringLiteral("/keep")).open(QIODevice::WriteOnly));

    prefs.removeWorkArea();
    for (const QString &area : {firstArea, secondArea}) {
        QVERIFY2(!QFileInfo::exists(area), qPrintable(area));
        // The lock file lies beside the area, not in it, and has to go separately.
        QVERIFY(!QFileInfo::exists(area + QStringLiteral(".lock")));
    }
    QVERIFY(QFileInfo::exists(kept + QStringLiteral("/keep")));
    const QString otherName = QFileInfo(other.workArea()).fileName();
    // Exactly the other object's area and lock are left. The list is sorted by name, so the folder
    // comes before the longer name with ".lock".
    QCOMPARE(QDir(QFileInfo(secondArea).path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{otherName, otherName + QStringLiteral(".lock")}));
}

void TstPrefs::workAreaNeverFollowsALinkAtTheRoot()
{
    auto store = SettingsStore::openStore(storePath());
    Prefs prefs(store.get());
    prefs.setWorkDir(m_dir->path());
    QVERIFY(!prefs.newWorkFolder().isEmpty());
    const QString root = QFileInfo(prefs.workArea()).path();
    const QString areaName = QFileInfo(prefs.workArea()).fileName();

    // The root swapped for a link to a folder that holds this area and an
    // unlocked lock file, as a gone instance leaves.
    const QString moved = m_dir->filePath(QStringLiteral("moved"));
    QVERIFY(QDir().rename(root, moved));
    // The old path of the area still resolves, now through the link, so a removal that didn't look
    // at the root would reach the folders in moved.
    QVERIFY(QFile::link(moved, root));
    // Shaped like an area's name, a number, a dash and 16 hexadecimal digits, so that the cleaning
    // would take it for one if it got this far.
    const QString lone = moved + QStringLiteral("/1-00000000000000ff");
    QVERIFY(QDir().mkpath(lone));
    QVERIFY(QFile(lone + QStringLiteral(".lock")).open(QIODevice::WriteOnly));

    // Both ways to delete are tried: the cleaning would aim at the lone area, removeWorkArea() at
    // the object's own.
    prefs.cleanAbandonedWorkAreas();
    prefs.removeWorkArea();
    QVERIFY(QFileInfo(moved + u'/' + areaName).isDir());
    QVERIFY(QFileInfo(lone).isDir());
    QVERIFY(QFileInfo::exists(lone + QStringLiteral(".lock")));
}

void TstPrefs::cleanAbandonedWorkAreasRemovesOnlyThoseOfGoneInstances()
{
    auto store = SettingsStore::openStore(storePath());
    Prefs live(store.get());
    live.setWorkDir(m_dir->path());
    const QString kept = live.newWorkFolder();
    QVERIFY(!kept.isEmpty());
    QString goneArea;
    {
        // Shares this process, and so its process id, with live. The id therefore can't tell the
        // two areas apart; the lock, given up when this object is destroyed, can.
        Prefs gone(store.get());
        QVERIFY(!gone.newWorkFolder().isEmpty());
        goneArea = gone.workArea();
    } // ended without removeWorkArea(), as by a crash
    QVERIFY(QFileInfo(goneArea).isDir());

    // Called on a third object, which owns neither area, as a later launch would do.
    Prefs(store.get()).cleanAbandonedWorkAreas();
    QVERIFY(!QFileInfo::exists(goneArea));
    QVERIFY(!QFileInfo::exists(goneArea + QStringLiteral(".lock")));
    QVERIFY(QFileInfo(kept).isDir());
}

int main(int argc, char **argv)
{
    // Needed by both roles: the tests ask it for the executable's path and the process id, and the
    // event loop runs the store's delayed writes.
    QCoreApplication app(argc, argv);
    // The writer killedWritersNeverStall() kills: writes the store in a loop, and
    // says so once it has begun.
    if (argc == 3 && qstrcmp(argv[1], "--write-settings") == 0) {
        auto store = SettingsStore::openStore(QString::fromLocal8Bit(argv[2]));
        // Has no end of its own; the parent kills it. The number changes each round, so every
        // save() has something new to write.
        for (qint64 n = 0;; ++n) {
            store->setValue(QStringLiteral("theirs"), n);
            SettingsStore::save(*store);
            // Said after the first save(), so a store file normally exists by then. The flush
            // matters: output to a pipe is held in a buffer, and the parent would wait for it in
            // vain.
            if (n == 0) {
                std::puts("writing");
                std::fflush(stdout);
            }
        }
    }
    TstPrefs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_prefs.moc"
