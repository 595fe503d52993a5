#include "platform/DesktopPlatform.h"

#include <QMimeData>
#include <QTest>
#include <QUrl>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void clipboardFilesRoundTrip();
    void gnomeOnlyClipboard();
};

void TestPlatform::clipboardFilesRoundTrip()
{
    // Names that need escaping in a URI, in the order given.
    const QStringList paths{QStringLiteral("/tmp/a b/c%20d.txt"), QStringLiteral("/tmp/中文#1?.7z"),
                            QStringLiteral("/tmp/-lead")};
    std::unique_ptr<QMimeData> data(DesktopPlatform::fileMimeData(paths));
    QVERIFY(data->hasFormat(QStringLiteral("text/uri-list")));
    const QByteArray gnome = data->data(QStringLiteral("x-special/gnome-copied-files"));
    QVERIFY(gnome.startsWith("copy\nfile:///tmp/a%20b/c%2520d.txt\n"));
    QCOMPARE(DesktopPlatform::filesFromMimeData(data.get()), paths);
}

void TestPlatform::gnomeOnlyClipboard()
{
    QMimeData data;
    data.setData(QStringLiteral("x-special/gnome-copied-files"),
                 "cut\nfile:///tmp/x%20y\nhttps://example.invalid/z\nfile:///tmp/w\n");
    QCOMPARE(DesktopPlatform::filesFromMimeData(&data),
             (QStringList{QStringLiteral("/tmp/x y"), QStringLiteral("/tmp/w")}));
    QMimeData text;
    text.setText(QStringLiteral("/tmp/not-a-file-location"));
    QVERIFY(DesktopPlatform::filesFromMimeData(&text).isEmpty());
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
