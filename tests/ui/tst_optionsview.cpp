// The settings window: every change is stored at once and reaches the panes.

#include "ui/OptionsView.h"

#include "core/Settings.h"

#include "UiFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Looks through the descendants of root, not root itself, and returns the first one whose text
// equals the given text exactly, or null when there is none. Controls are thus found by the words
// on screen, so a changed label has to be changed here too.
template <typename T>
T *withText(QWidget *root, const QString &text)
{
    for (T *w : root->findChildren<T *>()) {
        if (w->text() == text)
            return w;
    }
    return nullptr;
}

// Goes by the entry's isParent flag, not by its name.
bool hasParentRow(const Panel *pane)
{
    for (const Entry &e : pane->entries())
        if (e.isParent)
            return true;
    return false;
}

} // namespace

class TestOptionsView : public QObject
{
    Q_OBJECT

private slots:
    void tabs();
    void generalSettings();
    void workFolder();
    void language();
};

void TestOptionsView::tabs()
{
    UiFixture f;
    OptionsView view(f.prefs.get(), &f.questions, &f.platform);
    auto *tabs = view.findChild<QTabWidget *>();
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles,
             (QStringList{u"系统"_s, u"Ondrale"_s, u"文件管理器"_s, u"文件夹"_s, u"语言"_s}));
}

void TestOptionsView::generalSettings()
{
    UiFixture f(QStringLiteral("sub"));
    OptionsView view(f.prefs.get(), &f.questions, &f.platform);
    // Checked before the click, so that the row's absence afterwards is known to come from the
    // setting.
    QVERIFY(hasParentRow(f.pane(0)));

    // click() toggles the box, so a stored false also shows that it started out checked.
    withText<QCheckBox>(&view, QStringLiteral("显示「..」项"))->click();
    QCOMPARE(f.store->value(Settings::showDotDot.key).toBool(), false);
    QVERIFY(!hasParentRow(f.pane(0))); // reloaded

    withText<QCheckBox>(&view, QStringLiteral("显示网格线"))->click();
    QVERIFY(f.prefs->gridLines());
    // With grid lines on, the box for selecting whole rows is disabled.
    QVERIFY(!withText<QCheckBox>(&view, QStringLiteral("整行选择"))->isEnabled());

    // The pointer is kept for the end of the test, where the same box has to follow a change made
    // through the preferences.
    auto *keys = withText<QCheckBox>(&view, QStringLiteral("双栏时在下方显示功能键（F4–F8）"));
    QVERIFY(keys->isChecked());
    keys->click();
    QVERIFY(!f.prefs->functionKeys());
    QCOMPARE(f.store->value(Settings::functionKeys.key).toBool(), false);
    // Where results show: the box holds the stored choice, and every click
    // is stored at once.
    Settings::clear(*f.store, Settings::revealInDesktop);
    // A second window, built after the key was cleared, so that its box starts from the default.
    OptionsView fresh(f.prefs.get(), &f.questions, &f.platform);
    auto *desktop = withText<QCheckBox>(&fresh, QStringLiteral("在桌面的文件管理器中显示解压结果"));
    QVERIFY(desktop && !desktop->isChecked()); // Ondrale's own pane by default
    desktop->click();
    QVERIFY(Settings::read(*f.store, Settings::revealInDesktop));
    desktop->click();
    QVERIFY(!Settings::read(*f.store, Settings::revealInDesktop));

    // A change made elsewhere (the menu) shows here too.
    f.prefs->setShowHidden(!f.prefs->showHidden());
    QCOMPARE(withText<QCheckBox>(&view, QStringLiteral("显示隐藏文件"))->isChecked(),
             f.prefs->showHidden());
    // The click above turned the keys off, so this is a real change and the box has to be checked
    // again.
    f.prefs->setFunctionKeys(true);
    QVERIFY(keys->isChecked());
}

// An empty work folder stands for the system's temporary folder; the two radio buttons show which
// of the two cases holds.
void TestOptionsView::workFolder()
{
    UiFixture f;
    f.prefs->setWorkDir(QString());
    OptionsView view(f.prefs.get(), &f.questions, &f.platform);
    auto *system = withText<QRadioButton>(&view, QStringLiteral("系统临时文件夹"));
    auto *chosen = withText<QRadioButton>(&view, QStringLiteral("指定位置"));
    QVERIFY(system->isChecked());

    // Cancelling the chooser keeps the system folder.
    f.questions.cancelFolder();
    // The reply is prepared before the click because the question is asked and answered within it:
    // the next line reads it without waiting.
    chosen->click();
    QCOMPARE(f.questions.asked().at(0).message, QStringLiteral("选择工作文件夹"));
    QVERIFY(f.prefs->workDir().isEmpty());
    QVERIFY(system->isChecked());
    // A missing key reads as an empty string too, so this holds whether the key is absent or
    // stored empty.
    QCOMPARE(f.store->value(Settings::workDir.key).toString(), QString());

    // "…" picks a folder and the group follows.
    f.questions.answerFolder(f.path(QStringLiteral("work")));
    withText<QPushButton>(&view, QStringLiteral("\u2026"))->click();
    QCOMPARE(f.prefs->workDir(), f.path(QStringLiteral("work")));
    QVERIFY(chosen->isChecked());

    system->click();
    QVERIFY(f.prefs->workDir().isEmpty());
}

void TestOptionsView::language()
{
    UiFixture f;
    OptionsView view(f.prefs.get(), &f.questions, &f.platform);
    // The box is found by its object name and its entries by their data, such as "ja", so the
    // texts shown in the list play no part.
    auto *choice = view.findChild<QComboBox *>(QStringLiteral("language"));
    QCOMPARE(choice->currentData().toString(), QStringLiteral("system")); // nothing stored
    QVERIFY(f.questions.asked().isEmpty());

    // A choice is stored at once; declining the restart keeps it for later.
    f.questions.answerButton(1);
    choice->setCurrentIndex(choice->findData(QStringLiteral("ja")));
    QCOMPARE(f.store->value(Settings::languages.key).toStringList(), QStringList{u"ja"_s});
    QCOMPARE(f.questions.asked().at(0).title, QStringLiteral("需要重新启动"));
    // Button 1 puts the restart off, so the count stays at 0; button 0 below confirms it and the
    // count becomes 1.
    QCOMPARE(f.platform.relaunched, 0);
    // Read from the store, so it gives the new choice although the program has not restarted.
    QCOMPARE(currentLanguage(f.store.get()), QStringLiteral("ja"));

    // Following the system again removes the key; confirming relaunches.
    f.questions.answerButton(0);
    // The first entry is the one for the system's language. Choosing it removes the key instead of
    // storing "system".
    choice->setCurrentIndex(0);
    QVERIFY(!f.store->contains(Settings::languages.key));
    QCOMPARE(f.platform.relaunched, 1);

    // A new window shows the stored choice.
    storeLanguage(f.store.get(), QStringLiteral("en"));
    OptionsView again(f.prefs.get(), &f.questions, &f.platform);
    QCOMPARE(again.findChild<QComboBox *>(QStringLiteral("language"))->currentData().toString(),
             QStringLiteral("en"));
}

QTEST_MAIN(TestOptionsView)
#include "tst_optionsview.moc"
