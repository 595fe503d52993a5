// The "Ondrale" tab: what it says, in order, and its two buttons reaching
// the desktop, a failed refresh told to the user.

#include "ui/ServicesInfo.h"

#include "RecordingPlatform.h"
#include "ScriptedQuestions.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Finds a button anywhere below the view by its exact text. It returns null if none matches, and
// the callers click the result directly, so changing a caption in the view breaks them.
QPushButton *button(QWidget &view, const QString &text)
{
    for (QPushButton *b : view.findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

// Each test builds its own platform and questions doubles, so counters start afresh. The view gets
// pointers to both, and they are declared first so that they outlive it.
class TestServicesInfo : public QObject
{
    Q_OBJECT

private slots:
    void texts();
    void buttons();
};

void TestServicesInfo::texts()
{
    RecordingPlatform platform;
    ScriptedQuestions questions;
    ServicesInfo view(&platform, &questions);
    QStringList texts;
    // Collects every label, so an added, missing or reordered line fails the comparison as well as
    // a changed wording.
    for (QLabel *label : view.findChildren<QLabel *>())
        texts << label->text();
    QCOMPARE(texts,
             (QStringList{
                 u"Finder 右键菜单（快速操作 / 服务）"_s,
                 u"在 Finder 中右键文件 → 「快速操作」或「服务」可看到："_s,
                 u"• Ondrale：添加到压缩包…"_s,
                 u"• Ondrale：压缩为 .7z"_s,
                 u"• Ondrale：压缩为 .zip"_s,
                 u"• Ondrale：解压到当前位置"_s,
                 u"• Ondrale：解压到同名文件夹"_s,
                 u"• Ondrale：CRC SHA 校验"_s,
                 u"如果看不到：打开「系统设置 → 键盘 → 键盘快捷键 → 服务 → 文件和文件夹」，"
                 u"勾选上面这些「Ondrale」项目。"_s,
             }));
    QVERIFY(view.findChildren<QLabel *>().first()->font().bold());
}

void TestServicesInfo::buttons()
{
    RecordingPlatform platform;
    ScriptedQuestions questions;
    ServicesInfo view(&platform, &questions);

    button(view, u"打开键盘快捷键设置"_s)->click();
    QCOMPARE(platform.shortcutSettingsOpened, 1);

    // A refresh that succeeds is silent: it is counted, but nothing is asked or told.
    button(view, u"刷新服务菜单"_s)->click();
    QCOMPARE(platform.servicesRefreshed, 1);
    QVERIFY(questions.asked().isEmpty());

    // From here the platform reports a failure. The second click must still try, taking the count
    // from 1 to 2, and then pass this text on unchanged as the message.
    platform.refreshError = u"无法写入 /x"_s;
    button(view, u"刷新服务菜单"_s)->click();
    QCOMPARE(platform.servicesRefreshed, 2);
    QCOMPARE(questions.asked().size(), 1);
    QCOMPARE(questions.asked().at(0).title, u"无法刷新服务菜单"_s);
    QCOMPARE(questions.asked().at(0).message, u"无法写入 /x"_s);
}

QTEST_MAIN(TestServicesInfo)
#include "tst_servicesinfo.moc"
