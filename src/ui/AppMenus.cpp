#include "AppMenus.h"
#include "AppIcon.h"
#include "MainWindow.h"

#include "BenchmarkView.h"
#include "MenuText.h"
#include "OpenArchiveDialog.h"
#include "OptionsView.h"
#include "PaneView.h"
#include "TextWindows.h"

#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/EngineVersion.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Values.h"
#include "core/Version.h"
#include "operations/AppModel.h"
#include "operations/KeyCommand.h"
#include "panes/Panel.h"
#include "platform/XdgDirs.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace {

// The focused text field of the application, if any.
QLineEdit *focusedLine()
{
    // Null for multi-line editors too, so callers that must leave those alone also ask
    // textHasFocus().
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

// Covers single-line and multi-line editors, the widgets in which the shared keys have to work on
// text instead of files.
bool textHasFocus()
{
    QWidget *w = QApplication::focusWidget();
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w)
        || qobject_cast<QPlainTextEdit *>(w);
}

// Sends a standard text command to the focused text editor.
void textCommand(const char *slot)
{
    // The slot is looked up by name at run time, so a misspelt name compiles and then does nothing
    // but log a warning. The names in use (cut, copy, paste, selectAll) are slots that all three
    // editor classes have.
    if (QWidget *w = QApplication::focusWidget())
        QMetaObject::invokeMethod(w, slot);
}

// An item with several keys, each listed in the keys list.
QAction *addItemKeys(QMenu *menu, const QString &title, const QList<QKeySequence> &keys,
                     const std::function<void()> &run)
{
    QAction *action = menu->addAction(title);
    action->setShortcuts(keys);
    QObject::connect(action, &QAction::triggered, menu, run);
    return action;
}

QAction *addItem(QMenu *menu, const QString &title, const QKeySequence &key,
                 const std::function<void()> &run)
{
    return addItemKeys(menu, title, key.isEmpty() ? QList<QKeySequence>() : QList{key}, run);
}

// Plain integers under the Mac names of the keys, so that they combine with sums such as Qt::Key_1
// + n, which are integers as well. Cmd | Qt::Key_N is Ctrl+N here.
constexpr int Cmd = Qt::CTRL;
constexpr int Opt = Qt::ALT;
constexpr int Ctl = Qt::META;
constexpr int Shift = Qt::SHIFT;

// Takes the modifiers and one key already combined into a single number, which makes a sequence of
// one stroke.
QKeySequence keys(int combination)
{
    return QKeySequence(combination);
}

} // namespace

AppMenus::AppMenus(AppModel *model, QMainWindow *window)
    : QObject(window)
    , m_model(model)
    , m_window(window)
{
    QMenuBar *bar = window->menuBar();
    buildFile(bar->addMenu(tr("文件(&F)")));
    buildEdit(bar->addMenu(tr("编辑(&E)")));
    buildView(bar->addMenu(tr("显示(&V)")));
    m_go = bar->addMenu(tr("前往(&G)"));
    buildGo(m_go);
    buildTabs(bar->addMenu(tr("标签页(&T)")));
    QMenu *windows = bar->addMenu(tr("窗口(&W)"));
    addItem(windows, tr("性能基准测试(&B)"), {},
            [this] { BenchmarkView::openWindow(m_model->platform()); });
    windows->addSeparator();
    buildHelp(bar->addMenu(tr("帮助(&H)")));

    // F10 opens the menu bar, as in the desktops' own applications.
    auto *openMenus = new QAction(window);
    openMenus->setShortcut(Qt::Key_F10);
    openMenus->setShortcutContext(Qt::WindowShortcut);
    window->addAction(openMenus);
    connect(openMenus, &QAction::triggered, this, &AppMenus::openMenuBar);
    // So does Alt pressed and let go alone.
    qApp->installEventFilter(this);
}

PaneView *AppMenus::activeView() const
{
    const Panel *pane = m_model->activePanel();
    if (!pane)
        return nullptr;
    if (auto *window = qobject_cast<MainWindow *>(m_window))
        return window->paneView(pane->idx());
    return m_window->findChild<PaneView *>(QStringLiteral("pane%1").arg(pane->idx()));
}

void AppMenus::openMenuBar()
{
    // Highlights the first menu, as the keyboard would, and leaves the arrow keys to move on from
    // there. An empty bar has no first action, hence the check.
    QMenuBar *bar = m_window->menuBar();
    if (!bar->actions().isEmpty())
        bar->setActiveAction(bar->actions().first());
}

// Sees the events of every object in the application and consumes none of them. Alt down sets
// m_altAlone, another key or a mouse press clears it, and Alt up opens the bar if it is still set.
// With Alt+H, the override for H clears the flag before Alt is let go, so the bar isn't opened a
// second time.
bool AppMenus::eventFilter(QObject *watched, QEvent *event)
{
    // A key that makes a shortcut (Alt+H opening its menu) is seen only as
    // a shortcut override: it counts as another key all the same.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Systems differ in whether the Alt key's own press carries Alt.
        m_altAlone = key->key() == Qt::Key_Alt && !(key->modifiers() & ~Qt::AltModifier);
    } else if (event->type() == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A release reaches each widget up the tree: act on the first.
        if (key->key() == Qt::Key_Alt && std::exchange(m_altAlone, false)
            && QApplication::activeWindow() == m_window && !QApplication::activePopupWidget()
            && !QApplication::activeModalWidget())
            openMenuBar();
    } else if (event->type() == QEvent::MouseButtonPress) {
        m_altAlone = false; // Alt+drag and the like
    }
    return QObject::eventFilter(watched, event);
}

const QStringList &AppMenus::hashes()
{
    // The names double as the arguments of checksumSelected() and as the keys of the title table
    // in buildFile(), so a change here has to be carried over there.
    static const QStringList names{QStringLiteral("CRC32"), QStringLiteral("CRC64"),
                                   QStringLiteral("SHA1"), QStringLiteral("SHA256"),
                                   QStringLiteral("BLAKE2sp")};
    return names;
}

QAction *AppMenus::action(const QString &title) const
{
    // The search is recursive, so items of submenus are found too. The first match wins, and
    // titles that change with a setting, such as the hidden files item, match only in their
    // present wording.
    const QList<QAction *> all = m_window->menuBar()->findChildren<QAction *>();
    for (QAction *a : all) {
        // Accepts both the raw text with its mnemonic mark and the plain form of it.
        if (a->text() == title || plainMenuText(a->text()) == title)
            return a;
    }
    return nullptr;
}

void AppMenus::buildFile(QMenu *menu)
{
    AppModel *m = m_model;
    addItem(menu, tr("新建文件夹(&N)"), keys(Shift | Cmd | Qt::Key_N), [m] { m->newItem(true); });
    addItem(menu, tr("新建文件(&W)"), keys(Opt | Cmd | Qt::Key_N), [m] { m->newItem(false); });
    menu->addSeparator();
    // Return in the rows (the window's own key): Ctrl+Down moves the
    // cursor there, as in every list of the desktop.
    addItem(menu, tr("打开(&O)"), QKeySequence(), [m] { m->openSelected(); });
    addItem(menu, tr("打开压缩包(&R)…"), keys(Cmd | Qt::Key_O), [this] {
        Panel *pane = m_model->activePanel();
        const QString chosen = OpenArchiveDialog::choose(m_window, pane ? pane->dir() : QString());
        if (!chosen.isEmpty())
            m_model->openFiles({chosen});
    });
    // Ctrl+Return and Shift+Return in the rows (the window's own keys):
    // Ctrl+Alt+arrows switch workspaces in the window managers, and Ctrl or
    // Ctrl+Shift with an arrow moves the cursor in the lists.
    addItem(menu, tr("在压缩包内浏览(&B)"), QKeySequence(), [m] { m->openAsArchive(); });
    addItem(menu, tr("用默认应用打开(&D)"), QKeySequence(), [m] { m->openWithDefaultApp(); });
    addItem(menu, tr("查看(&F)"), keys(Qt::Key_F3), [this] {
        if (auto *main = qobject_cast<MainWindow *>(m_window))
            main->openViewer();
    });
    menu->addSeparator();
    addItem(menu, tr("添加到压缩包(&A)…"), keys(Shift | Cmd | Qt::Key_A),
            [m] { m->addSelected(); });
    addItem(menu, tr("解压(&X)…"), keys(Shift | Cmd | Qt::Key_E), [m] { m->extractSelected(); });
    addItem(menu, tr("测试压缩包(&T)"), keys(Shift | Cmd | Qt::Key_T), [m] { m->testSelected(); });
    menu->addSeparator();
    addItem(menu, tr("显示简介(&I)"), keys(Cmd | Qt::Key_I), [m] { m->showProperties(); });
    addItem(menu, tr("重命名(&E)"), keys(Cmd | Qt::Key_R), [m] { m->renameSelected(); });
    addItem(menu, tr("批量重命名(&U)…"), keys(Cmd | Qt::Key_M), [m] { m->multiRenameSelected(); });
    addItem(menu, tr("撤销上次重命名(&Z)"), {}, [m] { m->undoRename(); });
    addItem(menu, tr("复制到(&C)…"), keys(Opt | Cmd | Qt::Key_C),
            [m] { m->copyOrMoveSelected(false, false); });
    addItem(menu, tr("移动到(&V)…"), keys(Opt | Cmd | Qt::Key_V),
            [m] { m->copyOrMoveSelected(true, false); });
    addItem(menu, tr("移到废纸篓(&H)"), keys(Cmd | Qt::Key_Backspace), [m] {
        if (QLineEdit *line = focusedLine()) {
            // In a text field the key deletes the word before the cursor.
            if (!line->hasSelectedText())
                line->cursorWordBackward(true);
            line->del();
        } else if (!textHasFocus()) {
            m->deleteSelected();
        }
    });
    // Shift+Delete in the rows (the window's own key).
    addItem(menu, tr("永久删除(&L)…"), QKeySequence(), [m] { m->deleteSelected(true); });
    menu->addSeparator();
    QMenu *sums = menu->addMenu(tr("校验和(&K)"));
    // Each with a mnemonic of its own, though they share their first letters.
    const QHash<QString, QString> hashTitles{
        {QStringLiteral("CRC32"), QStringLiteral("&CRC32")},
        {QStringLiteral("CRC64"), QStringLiteral("CRC&64")},
        {QStringLiteral("SHA1"), QStringLiteral("&SHA1")},
        {QStringLiteral("SHA256"), QStringLiteral("SHA&256")},
        {QStringLiteral("BLAKE2sp"), QStringLiteral("&BLAKE2sp")}};
    for (const QString &name : hashes())
        addItem(sums, hashTitles.value(name, name), {}, [m, name] { m->checksumSelected(name); });
    sums->addSeparator();
    addItem(sums, tr("全部算法(&A)"), {}, [m] { m->checksumSelected(QStringLiteral("*")); });
    addItem(menu, tr("分割文件(&S)…"), {}, [m] { m->splitSelected(); });
    addItem(menu, tr("合并文件(&G)…"), {}, [m] { m->mergeSelected(); });
    addItem(menu, tr("比较文件(&P)"), {}, [m] { m->compareSelected(); });
    addItem(menu, tr("压缩包注释(&M)…"), {}, [m] { m->showComment(); });
    menu->addSeparator();
    // As closing the window: it asks first while a job runs.
    // Alt+F4, as the two-pane managers have it: Ctrl+Q is their quick view.
    addItem(menu, tr("退出 Ondrale(&Q)"), keys(Opt | Qt::Key_F4), [this] { m_window->close(); });
}

void AppMenus::buildEdit(QMenu *menu)
{
    AppModel *m = m_model;
    // Cut has no file command here: it goes to the focused widget alone, while copy and paste
    // below switch to the model when no text has the focus.
    addItem(menu, tr("剪切(&T)"), QKeySequence::Cut, [] { textCommand("cut"); });
    addItem(menu, tr("拷贝(&C)"), QKeySequence::Copy, [m] {
        if (textHasFocus())
            textCommand("copy");
        else
            m->copyToClipboard();
    });
    addItem(menu, tr("粘贴(&P)"), QKeySequence::Paste, [m] {
        if (textHasFocus())
            textCommand("paste");
        else
            m->pasteFromClipboard();
    });
    addItem(menu, tr("全选(&A)"), QKeySequence::SelectAll, [m] {
        if (textHasFocus())
            textCommand("selectAll");
        else
            m->selectAll();
    });
    menu->addSeparator();
    addItem(menu, tr("取消全选(&N)"), keys(Opt | Cmd | Qt::Key_A), [m] {
        // An empty set of rows clears the selection; without an active pane nothing happens.
        if (Panel *pane = m->activePanel())
            pane->setSelection({});
    });
    addItem(menu, tr("反向选择(&I)"), keys(Opt | Cmd | Qt::Key_I), [m] { m->invertSelection(); });
    addItem(menu, tr("按名称选择(&S)…"), keys(Cmd | Qt::Key_Equal),
            [m] { m->selectByPattern(true); });
    addItem(menu, tr("按名称取消选择(&D)…"), keys(Cmd | Qt::Key_Minus),
            [m] { m->selectByPattern(false); });
    menu->addSeparator();
    addItem(menu, tr("筛选(&F)"), keys(Cmd | Qt::Key_F), [m] { m->openFilter(); });
    menu->addSeparator();
    addItem(menu, tr("设置(&E)…"), keys(Cmd | Qt::Key_Comma),
            [m] { OptionsView::openWindow(m->prefs(), m->questions(), m->platform()); });
}

void AppMenus::buildView(QMenu *menu)
{
    AppModel *m = m_model;
    Prefs *prefs = m->prefs();
    const std::pair<const char *, QString> modes[] = {{"large", tr("为图标(&I)")},
                                                      {"small", tr("为小图标(&M)")},
                                                      {"list", tr("为列表(&L)")},
                                                      {"details", tr("为详细信息(&D)")}};
    int n = 0;
    for (const auto &[mode, title] : modes) {
        addItem(menu, title, keys(Cmd | (Qt::Key_1 + n++)),
                [prefs, mode = QLatin1StringView(mode)] { prefs->setViewMode(mode); });
    }
    menu->addSeparator();
    QMenu *sort = menu->addMenu(tr("排序方式(&O)"));
    const std::pair<QString, int> columns[] = {
        {tr("名称(&N)"), 0}, {tr("种类(&K)"), 10}, {tr("修改日期(&M)"), 3}, {tr("大小(&S)"), 1}};
    n = 0;
    for (const auto &[title, column] : columns) {
        addItem(sort, title, keys(Ctl | Opt | Cmd | (Qt::Key_1 + n++)), [m, column = column] {
            if (Panel *pane = m->activePanel())
                pane->setSortColumn(column);
        });
    }
    menu->addSeparator();
    QAction *dual = addItem(menu, QString(), keys(Opt | Cmd | Qt::Key_S), [m] { m->toggleDual(); });
    addItem(menu, tr("交换两栏(&W)"), keys(Cmd | Qt::Key_U), [m] { m->swapPanes(); });
    // The other pane turns into the viewer: a way of showing the panes.
    addItem(menu, tr("快速查看(&Y)"), keys(Cmd | Qt::Key_Q), [this] {
        if (auto *main = qobject_cast<MainWindow *>(m_window))
            main->toggleQuickView();
    });
    QAction *keyBar = addItem(menu, QString(), QKeySequence(),
                              [prefs] { prefs->setFunctionKeys(!prefs->functionKeys()); });
    // The preference reloads every pane itself.
    QAction *hidden = addItem(menu, QString(), keys(Shift | Cmd | Qt::Key_Period),
                              [prefs] { prefs->setShowHidden(!prefs->showHidden()); });
    auto retitle = [this, prefs, dual, hidden, keyBar] {
        dual->setText(prefs->dual() ? tr("隐藏双栏(&U)") : tr("显示双栏(&U)"));
        keyBar->setText(prefs->functionKeys() ? tr("隐藏功能键栏(&K)") : tr("显示功能键栏(&K)"));
        hidden->setText(prefs->showHidden() ? tr("隐藏隐藏文件(&H)") : tr("显示隐藏文件(&H)"));
    };
    retitle();
    connect(prefs, &Prefs::dualChanged, this, retitle);
    connect(prefs, &Prefs::showHiddenChanged, this, retitle);
    connect(prefs, &Prefs::functionKeysChanged, this, retitle);
    addItem(menu, tr("刷新(&R)"), keys(Shift | Cmd | Qt::Key_R), [m] { m->refreshAll(); });
}

void AppMenus::buildTabs(QMenu *menu)
{
    AppModel *m = m_model;
    addItem(menu, tr("新建标签页(&N)"), keys(Cmd | Qt::Key_T), [m] {
        if (Panel *tab = m->newTab())
            m->focusPane(tab->idx());
    });
    addItem(menu, tr("关闭标签页(&C)"), keys(Cmd | Qt::Key_W), [m] { m->closeCurrentTab(); });
    // Ctrl+Tab and Ctrl+PgDn/PgUp, as the desktops' tabbed windows have them
    // (the rows' own Ctrl+PgDn, a page without selecting, gives way: Ctrl
    // with the arrows still moves the cursor alone).
    addItemKeys(menu, tr("下一个标签页(&X)"),
                {keys(Cmd | Qt::Key_Tab), keys(Cmd | Qt::Key_PageDown)}, [m] { m->cycleTab(1); });
    // Shift+Tab comes as Backtab or as Tab, by the keyboard map.
    addItemKeys(menu, tr("上一个标签页(&P)"),
                {keys(Cmd | Shift | Qt::Key_Tab), keys(Cmd | Shift | Qt::Key_Backtab),
                 keys(Cmd | Qt::Key_PageUp)},
                [m] { m->cycleTab(-1); });
    menu->addSeparator();
    Prefs *prefs = m->prefs();
    QAction *hide = addItem(menu, tr("只有一个标签页时隐藏标签栏(&H)"), QKeySequence(),
                            [prefs] { prefs->setHideLoneTab(!prefs->hideLoneTab()); });
    hide->setCheckable(true);
    hide->setChecked(prefs->hideLoneTab());
    connect(prefs, &Prefs::hideLoneTabChanged, hide, &QAction::setChecked);
}

void AppMenus::buildGo(QMenu *menu)
{
    AppModel *m = m_model;
    auto onPane = [m](const std::function<void(Panel *)> &run) {
        return [m, run] {
            if (Panel *pane = m->activePanel())
                run(pane);
        };
    };
    addItemKeys(menu, tr("后退(&B)"), {keys(Cmd | Qt::Key_BracketLeft), keys(Opt | Qt::Key_Left)},
                onPane([](Panel *p) { p->goBack(); }));
    addItemKeys(menu, tr("前进(&F)"), {keys(Cmd | Qt::Key_BracketRight), keys(Opt | Qt::Key_Right)},
                onPane([](Panel *p) { p->goForward(); }));
    // Alt+Up, as the desktops' file managers: Ctrl+Up moves the cursor.
    addItem(menu, tr("上层文件夹(&E)"), keys(Opt | Qt::Key_Up),
            onPane([](Panel *p) { p->goUp(); }));
    addItem(menu, tr("输入地址(&I)"), keys(Cmd | Qt::Key_L), [this] {
        if (PaneView *view = activeView())
            view->focusAddress();
    });
    menu->addSeparator();
    const QString home = realHome();
    addItem(menu, tr("个人(&H)"), keys(Shift | Cmd | Qt::Key_H),
            onPane([home](Panel *p) { p->openFolder(home); }));
    addItem(menu, tr("桌面(&D)"), keys(Shift | Cmd | Qt::Key_D), onPane([](Panel *p) {
                p->openFolder(
                    XdgDirs::userDir(QStringLiteral("DESKTOP"), QStringLiteral("Desktop")));
            }));
    // Not Ctrl+Alt+L, which locks the screen on several desktops.
    addItem(menu, tr("下载(&L)"), keys(Shift | Cmd | Qt::Key_L), onPane([](Panel *p) {
                p->openFolder(
                    XdgDirs::userDir(QStringLiteral("DOWNLOAD"), QStringLiteral("Downloads")));
            }));
    addItem(menu, tr("根目录(&R)"), keys(Shift | Cmd | Qt::Key_C),
            onPane([](Panel *p) { p->openFolder(QStringLiteral("/")); }));
    menu->addSeparator();
    QMenu *recent = menu->addMenu(tr("最近使用的文件夹(&C)"));
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecent(recent); });
    addItem(menu, tr("前往文件夹(&G)…"), keys(Shift | Cmd | Qt::Key_G), [this, m] {
        Panel *pane = m->activePanel();
        if (!pane)
            return;
        const std::optional<QString> typed = m->questions()->askText(
            tr("前往文件夹"), tr("输入路径："), pane->currentLocation());
        if (typed)
            pane->goTo(*typed);
    });
    addItem(menu, tr("搜索(&S)…"), keys(Shift | Cmd | Qt::Key_F), [m] { m->searchHere(); });
    addItem(menu, tr("比较文件夹(&O)…"), keys(Cmd | Qt::Key_F9), [m] { m->compareFolders(); });
    menu->addSeparator();
    QMenu *favoriteSlots = menu->addMenu(tr("添加到收藏夹(&A)"));
    for (int n = 1; n <= 9; ++n) {
        // The keys are the window's own (see KeyCommand), shown here only.
        addItem(
            favoriteSlots,
            fillPlaceholders(tr("收藏位置 &%@"), {QString::number(n)}) + u'\t'
                + QKeySequence(Opt | Shift | (Qt::Key_0 + n)).toString(QKeySequence::NativeText),
            {}, [m, n] { m->setFavorite(n); });
    }
    m_favoritesAnchor = menu->addSeparator();
    m_favoritesAnchor->setVisible(false);
    connect(m, &AppModel::favoritesChanged, this, &AppMenus::updateFavorites);
    updateFavorites();
}

void AppMenus::fillRecent(QMenu *menu)
{
    // Deletes the items of the previous opening along with their connections, as the menu owns
    // them.
    menu->clear();
    const QStringList &history = m_model->history();
    // Shows the first 15 locations at most; a shorter history gives fewer items and an empty one
    // an empty submenu. The type is spelled out because 15 is an int and size() is not.
    for (qsizetype i = 0; i < qMin<qsizetype>(15, history.size()); ++i) {
        const QString location = history.at(i);
        // The lambda keeps the location as the model gave it, since the title has been through
        // literalMenuText() and is meant for display only.
        addItem(menu, literalMenuText(location), {}, [this, location] {
            if (Panel *pane = m_model->activePanel())
                pane->goTo(location);
        });
    }
}

void AppMenus::updateFavorites()
{
    // Items exist only for the slots that hold a location; their keys work
    // whether the menu was opened or not.
    qDeleteAll(m_favoriteItems);
    m_favoriteItems.clear();
    for (int n = 1; n <= 9; ++n) {
        const std::optional<QString> location = m_model->favorite(n);
        if (!location)
            continue;
        // The key is the window's own (see KeyCommand), shown here only: it
        // works by the digit row's position, whatever the layout.
        QAction *item = new QAction(
            literalMenuText(*location) + u'\t'
                + keys(Opt | (Qt::Key_0 + n)).toString(QKeySequence::NativeText),
            m_go);
        // Keeps the slot number and not the location, so the model looks up what the slot holds
        // when the item is chosen.
        connect(item, &QAction::triggered, this, [this, n] { m_model->goToFavorite(n); });
        m_go->addAction(item);
        m_favoriteItems << item;
    }
}

void AppMenus::buildHelp(QMenu *menu)
{
    addItem(menu, tr("键盘快捷键(&K)"), {}, [this] {
        TextWindows::openTextWindow(tr("键盘快捷键"), shortcutHelp(), m_model->platform());
    });
    addItem(menu, tr("关于 Ondrale(&A)"), {}, [this] { showAbout(); });
}

QString AppMenus::shortcutHelp() const
{
    // The translation tables may carry a text of their own; without one the
    // list is made from the window's key table and the menus, so it always
    // matches the keys.
    const QString translated = tr("SHORTCUT_HELP");
    if (translated != u"SHORTCUT_HELP")
        return translated;
    QList<std::pair<QString, QString>> window;
    for (const KeyBinding &b : keyBindings()) {
        if (!b.what)
            continue;
        QString key = QKeySequence(b.modifiers | Qt::Key(b.key)).toString(QKeySequence::NativeText);
        if (b.key == Qt::Key_1)
            // ASCII: a wide ellipsis would push its line out of the column.
            key += QStringLiteral("...")
                + QKeySequence(b.modifiers | Qt::Key_9).toString(QKeySequence::NativeText);
        window.append({key, QCoreApplication::translate("KeyCommand", b.what)});
    }
    QList<std::pair<QString, QString>> menus;
    const std::function<void(const QMenu *, const QString &)> walk = [&](const QMenu *menu,
                                                                         const QString &path) {
        for (const QAction *a : menu->actions()) {
            const QString title = path + plainMenuText(a->text());
            if (a->menu())
                walk(a->menu(), title + QStringLiteral(" › "));
            else
                for (const QKeySequence &key : a->shortcuts()) {
                    // Backtab is how some keyboard maps send Shift+Tab, listed
                    // already: nobody types a key of that name.
                    if (key[0].key() == Qt::Key_Backtab)
                        continue;
                    menus.append({key.toString(QKeySequence::NativeText), title});
                }
        }
    };
    for (const QAction *top : m_window->menuBar()->actions()) {
        if (top->menu())
            walk(top->menu(), plainMenuText(top->text()) + QStringLiteral(" › "));
    }
    // Keys in a column of their own width: the list shows in a fixed font,
    // where a CJK key name (回车, 退格) takes two columns a letter.
    qsizetype width = 0;
    for (const auto &list : {window, menus}) {
        for (const auto &[key, what] : list)
            width = qMax(width, displayWidth(key));
    }
    QStringList lines;
    const auto section = [&](const QString &heading,
                             const QList<std::pair<QString, QString>> &list) {
        lines << heading;
        for (const auto &[key, what] : list)
            lines << QStringLiteral("  ") + key + QString(width + 3 - displayWidth(key), u' ')
                    + what;
        lines << QString();
    };
    section(tr("文件列表中"), window);
    section(tr("菜单"), menus);
    lines << tr("按 Esc 关闭此窗口。");
    return lines.join(u'\n');
}

void AppMenus::showAbout()
{
    const QString version = fillPlaceholders(tr("版本 %@"), {QStringLiteral(ONDRALE_VERSION)});
    const auto textWith = [version](const QString &engineLine) -> QString {
        return tr("Ondrale") + u'\n' + version + QStringLiteral("\n\n")
            + tr("Linux 压缩/解压文件管理器") + QStringLiteral("\n\n") + tr("压缩引擎：")
            + QStringLiteral(" 7-Zip (7zz), GNU LGPL\n") + engineLine + QStringLiteral("\n\n")
            + tr("7-Zip 的许可证随 7zip 软件包安装在 /usr/share/doc/7zip/；源代码见 "
                 "https://www.7-zip.org/。");
    };
    // QMessageBox::about() would take the window's icon only when the
    // application set one; the box shows Ondrale's in any case.
    QMessageBox box(QMessageBox::NoIcon, tr("关于 Ondrale"), textWith(QStringLiteral("7zz")),
                    QMessageBox::Ok, m_window);
    box.setIconPixmap(appIcon().pixmap(64));
    // The engine's own banner line joins the text once the engine has said
    // it; the box does not wait for it. A wrong program under the engine's
    // name is given 3 s.
    QPointer<QMessageBox> shown = &box;
    QPointer<EngineProcess> probe = new EngineProcess(m_window);
    QObject::connect(probe, &EngineProcess::finished, probe,
                     [probe, shown, textWith](const EngineResult &result) {
                         const QString line = bannerLine(result.output());
                         if (shown && !line.isEmpty())
                             shown->setText(textWith(line));
                         probe->deleteLater();
                     });
    QTimer::singleShot(3000, probe, &EngineProcess::cancel);
    probe->start(EngineCommands::banner());
    box.exec();
    // Closed first: the probe ends on its own.
    if (probe)
        probe->cancel();
}
