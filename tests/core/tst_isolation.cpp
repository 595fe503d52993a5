// Every test runs in a world of its own (tests/support/isolated): what Qt
// and the program take for the user's folders, the settings store among
// them, are fresh folders inside one folder made for this run.

#include "core/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;

// Checks that the folders Qt reports, and the file behind the settings store, lie below the folder
// named by ONDRALE_TEST_ISOLATION. The data method collects the paths as this process sees them,
// and the test compares each by prefix. A separate test checks owner and permissions of the
// runtime folder.
class TestIsolation : public QObject
{
    Q_OBJECT

private slots:
    void userFoldersAreThisRunsOwn_data();
    void userFoldersAreThisRunsOwn();
    void runtimeFolderIsPrivate();
};

void TestIsolation::userFoldersAreThisRunsOwn_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("home") << QDir::homePath();
    QTest::newRow("temporary") << QDir::tempPath();
    QTest::newRow("settings store") << SettingsStore::openUserStore()->fileName();
    for (const auto &[name, location] : {std::pair{"config", QStandardPaths::GenericConfigLocation},
                                         std::pair{"data", QStandardPaths::GenericDataLocation},
                                         std::pair{"cache", QStandardPaths::GenericCacheLocation},
                                         std::pair{"runtime", QStandardPaths::RuntimeLocation}})
        QTest::newRow(name) << QStandardPaths::writableLocation(location);
}

void TestIsolation::userFoldersAreThisRunsOwn()
{
    QFETCH(QString, path);
    const QString base = qEnvironmentVariable("ONDRALE_TEST_ISOLATION");
    // Must come before the prefix check: with an empty base the prefix would be just "/", which
    // every absolute path has.
    QVERIFY2(!base.isEmpty(), "not run through tests/support/isolated");
    // Either spelling of the base will do, since a path may be reported with symbolic links
    // resolved or not. The added slash keeps a sibling out: "/t/run2/x" is not inside "/t/run".
    QVERIFY2(path.startsWith(QFileInfo(base).canonicalFilePath() + u'/')
                 || path.startsWith(base + u'/'),
             qPrintable(path));
}

void TestIsolation::runtimeFolderIsPrivate()
{
    const QFileInfo runtime(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    QVERIFY(runtime.isDir());
    QCOMPARE(runtime.ownerId(), ::getuid());
    // Everything granted to group or others; the owner's bits are left out of the comparison. Mode
    // 0700 leaves nothing after the mask, while 0750 leaves ReadGroup and ExeGroup and fails.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(runtime.permissions() & others, QFile::Permissions());
}

QTEST_GUILESS_MAIN(TestIsolation)
#include "tst_isolation.moc"
