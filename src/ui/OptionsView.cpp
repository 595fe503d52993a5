/*
 * Builds the settings window and its tabs, with no state of its own beyond a few widgets of the
 * folder tab. A change by the user goes from a control straight into Prefs or its settings store,
 * and the change signals of Prefs come back to the controls, so a value altered elsewhere shows
 * here too. Questions supplies the folder chooser and the restart prompt, and Platform does the
 * relaunch. The three pointers are kept as given and used by later clicks, so they have to outlive
 * the view.
 */
#include "OptionsView.h"

#include "AssocView.h"
#include "Placement.h"
#include "ServicesInfo.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "core/Startup.h"
#include "core/WorkArea.h"
#include "platform/Platform.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Small secondary text under a control. The font is scaled from the label's own size, so 13 points
// become 11.05, and word wrap keeps long translations from widening the window.
QLabel *note(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setWordWrap(true);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    return label;
}

// A check box that shows a preference and stores every change at once.
QCheckBox *boundBox(const QString &title, bool value, QWidget *parent,
                    const std::function<void(bool)> &store)
{
    auto *box = new QCheckBox(title, parent);
    // Set before the connection is made, so showing the initial value does not count as a change
    // and store it again.
    box->setChecked(value);
    QObject::connect(box, &QCheckBox::toggled, parent, store);
    return box;
}

} // namespace

OptionsView::OptionsView(Prefs *prefs, Questions *questions, Platform *platform, QWidget *parent)
    : QWidget(parent)
    , m_prefs(prefs)
    , m_questions(questions)
    , m_platform(platform)
{
    auto *tabs = new QTabWidget(this);
    tabs->addTab(new AssocView(platform->associations(), this), tr("系统"));
    tabs->addTab(new ServicesInfo(platform, questions, this), tr("Ondrale"));
    tabs->addTab(generalTab(), tr("文件管理器"));
    tabs->addTab(foldersTab(), tr("文件夹"));
    tabs->addTab(languageTab(), tr("语言"));
    auto *column = new QVBoxLayout(this);
    column->addWidget(tabs);
}

QWidget *OptionsView::generalTab()
{
    auto *tab = new QWidget(this);
    auto *form = new QFormLayout(tab);
    Prefs *p = m_prefs;
    auto *dotDot = boundBox(tr("显示「..」项"), p->showDotDot(), tab,
                            [p](bool on) { p->setShowDotDot(on); });
    auto *hidden = boundBox(tr("显示隐藏文件"), p->showHidden(), tab,
                            [p](bool on) { p->setShowHidden(on); });
    auto *fullRow = boundBox(tr("整行选择"), p->fullRow(), tab,
                             [p](bool on) { p->setFullRow(on); });
    // Shown for information: the box displays the stored value but cannot be toggled by the user.
    fullRow->setEnabled(false);
    auto *grid = boundBox(tr("显示网格线"), p->gridLines(), tab,
                          [p](bool on) { p->setGridLines(on); });
    auto *keys = boundBox(tr("双栏时在下方显示功能键（F4–F8）"), p->functionKeys(), tab,
                          [p](bool on) { p->setFunctionKeys(on); });
    keys->setObjectName(QStringLiteral("functionKeys"));
    // The menus change some of these too.
    connect(p, &Prefs::showDotDotChanged, dotDot, &QCheckBox::setChecked);
    // No endless loop arises between box and preference: setChecked() emits toggled only when the
    // state differs, so the echo of the box's own change stops here.
    connect(p, &Prefs::showHiddenChanged, hidden, &QCheckBox::setChecked);
    connect(p, &Prefs::gridLinesChanged, grid, &QCheckBox::setChecked);
    connect(p, &Prefs::functionKeysChanged, keys, &QCheckBox::setChecked);
    form->addRow(dotDot);
    form->addRow(hidden);
    form->addRow(fullRow);
    form->addRow(note(tr("（macOS 表格始终整行选择）"), tab));
    form->addRow(grid);
    form->addRow(keys);
    // Read when a result is shown; nothing else follows it.
    QSettings *store = p->store();
    // Unlike the boxes above, this one bypasses the Prefs setters: it writes the key into the
    // shared store and then saves that store itself. No signal brings an outside change back to
    // the box.
    auto *desktop = boundBox(tr("在桌面的文件管理器中显示解压结果"),
                             Settings::read(*store, Settings::revealInDesktop), tab,
                             [store](bool on) {
                                 Settings::write(*store, Settings::revealInDesktop, on);
                                 SettingsStore::save(*store);
                             });
    desktop->setObjectName(QStringLiteral("revealInDesktop"));
    form->addRow(desktop);
    form->addRow(note(tr("不勾选时，解压好的文件夹显示在 Ondrale 的另一栏中。"), tab));
    return tab;
}

// An empty work folder in the preferences stands for the system's temporary folder, and any other
// text is the chosen path. The two radio buttons are just a view of that one string, drawn by
// showWorkFolder().
QWidget *OptionsView::foldersTab()
{
    auto *tab = new QWidget(this);
    auto *form = new QFormLayout(tab);

    m_system = new QRadioButton(tr("系统临时文件夹"), tab);
    m_chosen = new QRadioButton(tr("指定位置"), tab);
    auto *group = new QButtonGroup(tab);
    group->addButton(m_system);
    group->addButton(m_chosen);
    auto *choices = new QVBoxLayout;
    choices->addWidget(m_system);
    choices->addWidget(m_chosen);
    form->addRow(tr("工作文件夹："), choices);
    // clicked, unlike toggled, comes from the user and not from setChecked(), so redrawing the
    // buttons never writes a preference or opens the chooser.
    connect(m_system, &QRadioButton::clicked, this, [this] { m_prefs->setWorkDir(QString()); });
    // With a folder already stored, clicking this button again asks nothing; the browse button is
    // the way to replace it.
    connect(m_chosen, &QRadioButton::clicked, this, [this] {
        if (m_prefs->workDir().isEmpty())
            chooseWorkFolder(true);
    });

    m_folderInUse = note(QString(), tab);
    auto *browse = new QPushButton(QStringLiteral("\u2026"), tab);
    connect(browse, &QPushButton::clicked, this, [this] { chooseWorkFolder(false); });
    auto *inUse = new QHBoxLayout;
    inUse->addWidget(m_folderInUse, 1);
    inUse->addWidget(browse);
    form->addRow(inUse);
    form->addRow(note(tr("用于从压缩包中拖出或打开文件时的临时解压。"), tab));

    connect(m_prefs, &Prefs::workDirChanged, this, &OptionsView::showWorkFolder);
    // The signal covers later changes; this call fills in the state at opening.
    showWorkFolder();
    return tab;
}

// Cancelling depends on where the question came from. After the radio button there is no folder to
// fall back on, so the system folder is stored; after the browse button the present setting stays.
void OptionsView::chooseWorkFolder(bool fromRadio)
{
    const std::optional<QString> chosen = m_questions->chooseFolder(tr("选择工作文件夹"));
    if (chosen)
        m_prefs->setWorkDir(*chosen);
    else if (fromRadio)
        m_prefs->setWorkDir(QString()); // stored, and the group shows the system folder again
    // Needed even if the stored folder did not change, because the click has already moved the
    // mark to the other radio button.
    showWorkFolder();
}

void OptionsView::showWorkFolder()
{
    const QString dir = m_prefs->workDir();
    // Both are blocked because checking one button unchecks the other through their group.
    const QSignalBlocker a(m_system), b(m_chosen);
    (dir.isEmpty() ? m_system : m_chosen)->setChecked(true);
    // The label shows a real path in either case: for an empty preference, the base folder that
    // WorkArea uses by default.
    m_folderInUse->setText(dir.isEmpty() ? WorkArea::defaultBase() : dir);
}

QWidget *OptionsView::languageTab()
{
    auto *tab = new QWidget(this);
    auto *form = new QFormLayout(tab);
    auto *choice = new QComboBox(tab);
    choice->setObjectName(QStringLiteral("language"));
    choice->addItem(tr("跟随系统"), QStringLiteral("system"));
    // The separator takes up an index of its own: 0 is the system entry, 1 the separator, and the
    // languages start at 2. Lookups therefore go by the item's data, not by its position.
    choice->insertSeparator(1);
    for (const InterfaceLanguage &language : interfaceLanguages())
        choice->addItem(language.name, language.code);
    // findData() gives -1 for a code that is not in the list; qMax turns that into 0, the entry
    // that follows the system.
    const int current = choice->findData(currentLanguage(m_prefs->store()));
    choice->setCurrentIndex(qMax(0, current)); // before the signal: not a change
    connect(choice, &QComboBox::currentIndexChanged, this,
            [this, choice] { applyLanguage(choice->currentData().toString()); });
    form->addRow(tr("语言："), choice);
    form->addRow(note(tr("更改语言后需要重新启动应用。"), tab));
    return tab;
}

// The code is stored before the question is asked, so declining the restart still keeps the choice
// for the next launch.
void OptionsView::applyLanguage(const QString &code)
{
    storeLanguage(m_prefs->store(), code);
    if (m_questions->confirm(tr("需要重新启动"), tr("新的语言将在重新启动后生效。现在重新启动吗？"),
                             tr("立即重新启动")))
        m_platform->relaunch();
}

QWidget *OptionsView::openWindow(Prefs *prefs, Questions *questions, Platform *platform)
{
    // There is one settings window at a time. Closing it deletes it, which clears the QPointer,
    // and the next call builds a new one. While it is open, the arguments of a further call are
    // not used.
    static QPointer<QWidget> window;
    if (!window) {
        window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("settings"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(tr("设置"));
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new OptionsView(prefs, questions, platform, window));
        window->resize(560, 460);
        centreOnScreen(window);
        closeWithEscape(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
