// File type associations through the real xdg-mime, on a desktop of
// temporary folders: the user's configuration, an empty user data folder
// and a system data folder holding Ondrale's entry (Exec made to run this
// test), an archive tool, and the viewer that opened zip files before.
// The desktop variables choose xdg-mime's plain mimeapps.list way.

#include "core/ArchiveTypes.h"
#include "core/Settings.h"
#include "platform/ServiceFiles.h"
#include "platform/XdgAssociations.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QMimeDatabase>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using TestSupport::readFile;
using TestSupport::writeFile;
using namespace Qt::StringLiterals;

namespace {

const QString zip = u"application/zip"_s;
const QString sevenZ = u"application/x-7z-compressed"_s;
const QString rpm = u"application/x-rpm"_s; // only Ondrale opens it here
const QString own = MimeAssociations::ownApp;

// The desktop's folders in place of the user's for as long as it lives.
struct Desktop
{
    Desktop()
    {
        const QList<std::pair<const char *, QString>> folders{
            {"XDG_CONFIG_HOME", path(u"config"_s)},  {"XDG_CONFIG_DIRS", path(u"etc"_s)},
            {"XDG_DATA_HOME", path(u"home"_s)},      {"XDG_DATA_DIRS", path(u"system"_s)},
            {"XDG_CURRENT_DESKTOP", u"X-Generic"_s},
        };
        for (const auto &[name, value] : folders)
            set(name, value.toUtf8());
        for (const char *name :
             {"KDE_FULL_SESSION", "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID",
              "MATE_DESKTOP_SESSION_ID", "DESKTOP_SESSION", "XDG_MENU_PREFIX"})
            set(name, std::nullopt);

        writeFile(app(own), ServiceFiles::desktopEntry(QCoreApplication::applicationFilePath()));
        writeFile(app(u"test-archiver.desktop"_s),
                  "[Desktop Entry]\nType=Application\nName=Archiver\nExec=sh %F\n"
                  "Categories=Utility;Archiving;\n"
                  "MimeType=application/zip;application/x-7z-compressed;\n");
        writeFile(app(u"viewer.desktop"_s),
                  "[Desktop Entry]\nType=Application\nName=Viewer\n"
                  "Exec=sh %F\nMimeType=application/zip;\n");
        writeFile(mimeapps(), "[Default Applications]\napplication/zip=viewer.desktop\n");
    }

    ~Desktop()
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
        }
    }

    void set(const char *name, const std::optional<QByteArray> &value)
    {
        saved.emplace_back(name,
                           qEnvironmentVariableIsSet(name)
                               ? std::optional<QByteArray>(qgetenv(name))
                               : std::nullopt);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    QString path(const QString &relative) const { return root.filePath(relative); }
    QString app(const QString &id) const { return path(u"system/applications/"_s + id); }
    QString mimeapps() const { return path(u"config/mimeapps.list"_s); }
    QByteArrayList defaultLines() const
    {
        QByteArrayList lines = readFile(mimeapps()).split('\n');
        lines.removeAll(QByteArray());
        return lines;
    }

    QTemporaryDir root;
    QSettings store{root.filePath(u"store.ini"_s), QSettings::IniFormat};
    std::vector<std::pair<const char *, std::optional<QByteArray>>> saved;
};

// Waits for an answer given to a callback; "<no answer>" when none came.
template <typename Ask>
QString answerOf(Ask ask)
{
    auto answer = std::make_shared<std::optional<QString>>();
    ask([answer](const QString &text) { *answer = text; });
    if (!QTest::qWaitFor([answer] { return answer->has_value(); }, 60000))
        return u"<no answer>"_s;
    return **answer;
}

QString change(XdgAssociations &assoc, const QString &mime, const QString &app)
{
    return answerOf([&](auto done) { assoc.setDefault(mime, app, done); });
}

QString defaultOf(XdgAssociations &assoc, const QString &mime)
{
    return answerOf([&](auto answer) { assoc.defaultApp(mime, answer); });
}

} // namespace

class TestAssociations : public QObject
{
    Q_OBJECT

private slots:
    void contentTypes_data();
    void contentTypes();
    void entryDeclaresTheTable();
    void desktopTypesAreDeclared();
    void takeAndGiveBack();
    void formerAppUninstalled();
    void nothingElseOpensIt();
    void entryNotInstalled();
};

void TestAssociations::contentTypes_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("type");
    QTest::newRow("zip") << u"zip"_s << zip;
    QTest::newRow("7z") << u"7z"_s << sevenZ;
    QTest::newRow("tarball") << u"tgz"_s << u"application/x-compressed-tar"_s;
    QTest::newRow("compress, glob in capitals") << u"z"_s << u"application/x-compress"_s;
    QTest::newRow("split volume: no type") << u"001"_s << QString();
}

void TestAssociations::contentTypes()
{
    QFETCH(QString, ext);
    QFETCH(QString, type);
    QSettings store;
    QCOMPARE(XdgAssociations(&store).contentType(ext), type);
}

void TestAssociations::entryDeclaresTheTable()
{
    // The entry that is installed and the one the program writes are one file.
    const QByteArray entry = ServiceFiles::desktopEntry(QCoreApplication::applicationFilePath());
    QStringList declared;
    for (const QByteArray &line : entry.split('\n')) {
        if (line.startsWith("MimeType="))
            declared = QString::fromUtf8(line.sliced(9)).split(u';', Qt::SkipEmptyParts);
    }
    QStringList table;
    for (const ArchiveTypes::Type &type : ArchiveTypes::all()) {
        for (const QString &mime : QString(type.mimeTypes).split(u';', Qt::SkipEmptyParts)) {
            if (!table.contains(mime))
                table << mime;
        }
    }
    QCOMPARE(declared.size(), QSet<QString>(declared.cbegin(), declared.cend()).size());
    declared.sort();
    table.sort();
    QCOMPARE(declared, table);
}

void TestAssociations::desktopTypesAreDeclared()
{
    // The type this desktop's MIME database gives a name Ondrale opens or
    // offers to open is one the entry declares (under one of its names):
    // else the desktop never offers Ondrale for such files.
    QSettings store;
    XdgAssociations assoc(&store);
    const QMimeDatabase db;
    for (const ArchiveTypes::Type &type : ArchiveTypes::all()) {
        if (type.mimeTypes.isEmpty() && (type.uses & ArchiveTypes::Associated) == 0)
            continue;
        const QString found = assoc.contentType(type.suffix);
        if (found.isEmpty())
            continue;
        const QStringList declared = QString(type.mimeTypes).split(u';', Qt::SkipEmptyParts);
        const QStringList names = QStringList{found} + db.mimeTypeForName(found).aliases();
        QVERIFY2(std::any_of(names.cbegin(), names.cend(),
                             [&](const QString &name) { return declared.contains(name); }),
                 qPrintable(type.suffix + u": "_s + found));
    }
}

void TestAssociations::takeAndGiveBack()
{
    Desktop desktop;
    XdgAssociations assoc(&desktop.store);
    QCOMPARE(defaultOf(assoc, zip), u"viewer.desktop"_s);

    // Two changes asked at once both land.
    std::optional<QString> zipDone, sevenZipDone;
    assoc.setDefault(zip, own, [&](const QString &error) { zipDone = error; });
    assoc.setDefault(sevenZ, own, [&](const QString &error) { sevenZipDone = error; });
    QTRY_VERIFY_WITH_TIMEOUT(zipDone && sevenZipDone, 60000);
    QCOMPARE(*zipDone, QString());
    QCOMPARE(*sevenZipDone, QString());
    QCOMPARE(defaultOf(assoc, zip), own);
    QCOMPARE(defaultOf(assoc, sevenZ), own);
    QCOMPARE(desktop.defaultLines(),
             (QByteArrayList{"[Default Applications]", "application/zip=ondrale.desktop",
                             "application/x-7z-compressed=ondrale.desktop"}));

    // zip goes back to the viewer it had. 7z had no default of its own:
    // xdg-mime named the first entry that lists the type, Ondrale's, so
    // nothing was remembered and the archiver gets it.
    QCOMPARE(assoc.archiveTool(zip), u"viewer.desktop"_s);
    QCOMPARE(assoc.archiveTool(sevenZ), u"test-archiver.desktop"_s);
    QCOMPARE(change(assoc, zip, assoc.archiveTool(zip)), QString());
    QCOMPARE(change(assoc, sevenZ, assoc.archiveTool(sevenZ)), QString());
    QCOMPARE(defaultOf(assoc, zip), u"viewer.desktop"_s);
    QCOMPARE(defaultOf(assoc, sevenZ), u"test-archiver.desktop"_s);

    // Given back, the viewer is no longer remembered.
    QVERIFY(!desktop.store.contains(Settings::formerDefaults.key));
    QCOMPARE(assoc.archiveTool(zip), u"test-archiver.desktop"_s);
}

void TestAssociations::formerAppUninstalled()
{
    Desktop desktop;
    XdgAssociations assoc(&desktop.store);
    QCOMPARE(change(assoc, zip, own), QString());
    QVERIFY(QFile::remove(desktop.app(u"viewer.desktop"_s)));

    QCOMPARE(assoc.archiveTool(zip), u"test-archiver.desktop"_s);
    QCOMPARE(change(assoc, zip, assoc.archiveTool(zip)), QString());
    QCOMPARE(defaultOf(assoc, zip), u"test-archiver.desktop"_s);
}

void TestAssociations::nothingElseOpensIt()
{
    Desktop desktop;
    writeFile(desktop.mimeapps(),
              "[Added Associations]\napplication/x-rpm=viewer.desktop;\n\n"
              "[Default Applications]\napplication/zip=viewer.desktop\n");
    XdgAssociations assoc(&desktop.store);
    QCOMPARE(change(assoc, rpm, own), QString());
    QVERIFY(desktop.defaultLines().contains("application/x-rpm=ondrale.desktop"));

    // Giving it to nobody takes Ondrale's line out, and only that line; the
    // desktop still finds nobody else, which is said.
    QCOMPARE(assoc.archiveTool(rpm), QString());
    QCOMPARE(change(assoc, rpm, assoc.archiveTool(rpm)), u"没有其他应用能打开这种文件"_s);
    QCOMPARE(desktop.defaultLines(),
             (QByteArrayList{"[Added Associations]", "application/x-rpm=viewer.desktop;",
                             "[Default Applications]", "application/zip=viewer.desktop"}));
}

void TestAssociations::entryNotInstalled()
{
    Desktop desktop;
    QVERIFY(QFile::remove(desktop.app(own)));
    XdgAssociations assoc(&desktop.store);
    QVERIFY(change(assoc, zip, own).contains(u"刷新服务菜单"_s));
    QCOMPARE(desktop.defaultLines(),
             (QByteArrayList{"[Default Applications]", "application/zip=viewer.desktop"}));
    QCOMPARE(change(assoc, zip, u"missing.desktop"_s), u"没有安装 missing.desktop"_s);
}

QTEST_GUILESS_MAIN(TestAssociations)
#include "tst_associations.moc"
