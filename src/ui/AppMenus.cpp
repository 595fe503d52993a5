#include "AppMenus.h"

#include "BenchmarkView.h"
#include "OpenArchiveDialog.h"
#include "OptionsView.h"
#include "TextWindows.h"

#include "core/Engine.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Values.h"
#include "core/Version.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// The focused text field of the application, if any.
QLineEdit *focusedLine()
{
    return qobject_cast<QLineEdit *>(QApplication::focusWidget());
}

bool textHasFocus()
{
    QWidget *w = QApplication::focusWidget();
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w)
        || qobject_cast<QPlainTextEdit *>(w);
}

// Sends a standard text command to the focused text editor.
void textCommand(const char *slot)
{
    if (QWidget *w = QApplication::focusWidget())
        QMetaObject::invokeMethod(w, slot);
}

QAction *addItem(QMenu *menu, const QString &title, const QKeySequence &key,
                 const std::function<void()> &run)
{
    QAction *action = menu->addAction(title);
    if (!key.isEmpty())
        action->setShortcut(key);
    QObject::connect(action, &QAction::triggered, menu, run);
    return action;
}

constexpr int Cmd = Qt::CTRL;
constexpr int Opt = Qt::ALT;
constexpr int Ctl = Qt::META;
constexpr int Shift = Qt::SHIFT;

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
    buildFile(bar->addMenu(tr("文件")));
    buildEdit(bar->addMenu(tr("编辑")));
    buildView(bar->addMenu(tr("显示")));
    m_go = bar->addMenu(tr("前往"));
    buildGo(m_go);
    QMenu *windows = bar->addMenu(tr("窗口"));
    addItem(windows, tr("性能基准测试"), {},
            [this] { BenchmarkView::openWindow(m_model->platform()); });
    windows->addSeparator();
    buildHelp(bar->addMenu(tr("帮助")));
}

const QStringList &AppMenus::hashes()
{
    static const QStringList names{QStringLiteral("CRC32"), QStringLiteral("CRC64"),
                                   QStringLiteral("SHA1"), QStringLiteral("SHA256"),
                                   QStringLiteral("BLAKE2sp")};
    return names;
}

QAction *AppMenus::action(const QString &title) const
{
    const QList<QAction *> all = m_window->menuBar()->findChildren<QAction *>();
    for (QAction *a : all) {
        if (a->text() == title)
            return a;
    }
    return nullptr;
}

void AppMenus::buildFile(QMenu *menu)
{
    AppModel *m = m_model;
    addItem(menu, tr("新建文件夹"), keys(Shift | Cmd | Qt::Key_N), [m] { m->newItem(true); });
    addItem(menu, tr("新建文件"), keys(Opt | Cmd | Qt::Key_N), [m] { m->newItem(false); });
    menu->addSeparator();
    addItem(menu, tr("打开"), keys(Cmd | Qt::Key_Down), [m] {
        if (QLineEdit *line = focusedLine())
            line->end(false);
        else if (!textHasFocus())
            m->openSelected();
    });
    addItem(menu, tr("打开压缩包…"), keys(Cmd | Qt::Key_O), [this] {
        Panel *pane = m_model->activePanel();
        const QString chosen = OpenArchiveDialog::choose(m_window, pane ? pane->dir() : QString());
        if (!chosen.isEmpty())
            m_model->openFiles({chosen});
    });
    addItem(menu, tr("在压缩包内浏览"), keys(Opt | Cmd | Qt::Key_Down),
            [m] { m->openAsArchive(); });
    addItem(menu, tr("用默认应用打开"), keys(Shift | Cmd | Qt::Key_Down),
            [m] { m->openWithDefaultApp(); });
    menu->addSeparator();
    addItem(menu, tr("添加到压缩包…"), keys(Shift | Cmd | Qt::Key_A), [m] { m->addSelected(); });
    addItem(menu, tr("解压…"), keys(Shift | Cmd | Qt::Key_E), [m] { m->extractSelected(); });
    addItem(menu, tr("测试压缩包"), keys(Shift | Cmd | Qt::Key_T), [m] { m->testSelected(); });
    menu->addSeparator();
    addItem(menu, tr("显示简介"), keys(Cmd | Qt::Key_I), [m] { m->showProperties(); });
    addItem(menu, tr("重命名"), keys(Cmd | Qt::Key_R), [m] { m->renameSelected(); });
    addItem(menu, tr("复制到…"), keys(Opt | Cmd | Qt::Key_C),
            [m] { m->copyOrMoveSelected(false, false); });
    addItem(menu, tr("移动到…"), keys(Opt | Cmd | Qt::Key_V),
            [m] { m->copyOrMoveSelected(true, false); });
    addItem(menu, tr("移到废纸篓"), keys(Cmd | Qt::Key_Backspace), [m] {
        if (QLineEdit *line = focusedLine()) {
            line->home(true); // marks up to the line start
            line->del();
        } else if (!textHasFocus()) {
            m->deleteSelected();
        }
    });
    menu->addSeparator();
    QMenu *sums = menu->addMenu(tr("校验和"));
    for (const QString &name : hashes())
        addItem(sums, name, {}, [m, name] { m->checksumSelected(name); });
    sums->addSeparator();
    addItem(sums, tr("全部算法"), {}, [m] { m->checksumSelected(QStringLiteral("*")); });
    addItem(menu, tr("分割文件…"), {}, [m] { m->splitSelected(); });
    addItem(menu, tr("合并文件…"), {}, [m] { m->mergeSelected(); });
    addItem(menu, tr("比较文件"), {}, [m] { m->compareSelected(); });
    addItem(menu, tr("压缩包注释…"), {}, [m] { m->showComment(); });
    menu->addSeparator();
    // As closing the window: it asks first while a job runs.
    addItem(menu, tr("退出 Ondrale"), keys(Cmd | Qt::Key_Q), [this] { m_window->close(); });
}

void AppMenus::buildEdit(QMenu *menu)
{
    AppModel *m = m_model;
    addItem(menu, tr("剪切"), QKeySequence::Cut, [] { textCommand("cut"); });
    addItem(menu, tr("拷贝"), QKeySequence::Copy, [m] {
        if (textHasFocus())
            textCommand("copy");
        else
            m->copyToClipboard();
    });
    addItem(menu, tr("粘贴"), QKeySequence::Paste, [m] {
        if (textHasFocus())
            textCommand("paste");
        else
            m->pasteFromClipboard();
    });
    addItem(menu, tr("全选"), QKeySequence::SelectAll, [m] {
        if (textHasFocus())
            textCommand("selectAll");
        else
            m->selectAll();
    });
    menu->addSeparator();
    addItem(menu, tr("取消全选"), keys(Opt | Cmd | Qt::Key_A), [m] {
        if (Panel *pane = m->activePanel())
            pane->setSelection({});
    });
    addItem(menu, tr("反向选择"), keys(Opt | Cmd | Qt::Key_I), [m] { m->invertSelection(); });
    addItem(menu, tr("按名称选择…"), keys(Cmd | Qt::Key_Equal), [m] { m->selectByPattern(true); });
    addItem(menu, tr("按名称取消选择…"), keys(Cmd | Qt::Key_Minus),
            [m] { m->selectByPattern(false); });
    menu->addSeparator();
    addItem(menu, tr("设置…"), keys(Cmd | Qt::Key_Comma),
            [m] { OptionsView::openWindow(m->prefs(), m->questions(), m->platform()); });
}

void AppMenus::buildView(QMenu *menu)
{
    AppModel *m = m_model;
    Prefs *prefs = m->prefs();
    const std::pair<const char *, QString> modes[] = {{"large", tr("为图标")},
                                                      {"small", tr("为小图标")},
                                                      {"list", tr("为列表")},
                                                      {"details", tr("为详细信息")}};
    int n = 0;
    for (const auto &[mode, title] : modes) {
        addItem(menu, title, keys(Cmd | (Qt::Key_1 + n++)),
                [prefs, mode = QLatin1StringView(mode)] { prefs->setViewMode(mode); });
    }
    menu->addSeparator();
    QMenu *sort = menu->addMenu(tr("排序方式"));
    const std::pair<QString, int> columns[] = {
        {tr("名称"), 0}, {tr("种类"), 10}, {tr("修改日期"), 3}, {tr("大小"), 1}};
    n = 0;
    for (const auto &[title, column] : columns) {
        addItem(sort, title, keys(Ctl | Opt | Cmd | (Qt::Key_1 + n++)), [m, column = column] {
            if (Panel *pane = m->activePanel())
                pane->setSortColumn(column);
        });
    }
    menu->addSeparator();
    QAction *dual = addItem(menu, QString(), keys(Opt | Cmd | Qt::Key_S), [m] { m->toggleDual(); });
    // The preference reloads every pane itself.
    QAction *hidden = addItem(menu, QString(), keys(Shift | Cmd | Qt::Key_Period),
                              [prefs] { prefs->setShowHidden(!prefs->showHidden()); });
    auto retitle = [this, prefs, dual, hidden] {
        dual->setText(prefs->dual() ? tr("隐藏双栏") : tr("显示双栏"));
        hidden->setText(prefs->showHidden() ? tr("隐藏隐藏文件") : tr("显示隐藏文件"));
    };
    retitle();
    connect(prefs, &Prefs::dualChanged, this, retitle);
    connect(prefs, &Prefs::showHiddenChanged, this, retitle);
    addItem(menu, tr("刷新"), keys(Shift | Cmd | Qt::Key_R), [m] { m->refreshAll(); });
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
    addItem(menu, tr("后退"), keys(Cmd | Qt::Key_BracketLeft),
            onPane([](Panel *p) { p->goBack(); }));
    addItem(menu, tr("前进"), keys(Cmd | Qt::Key_BracketRight),
            onPane([](Panel *p) { p->goForward(); }));
    addItem(menu, tr("上层文件夹"), keys(Cmd | Qt::Key_Up), [m] {
        if (QLineEdit *line = focusedLine())
            line->home(false);
        else if (!textHasFocus() && m->activePanel())
            m->activePanel()->goUp();
    });
    menu->addSeparator();
    const QString home = realHome();
    addItem(menu, tr("个人"), keys(Shift | Cmd | Qt::Key_H),
            onPane([home](Panel *p) { p->openFolder(home); }));
    addItem(menu, tr("桌面"), keys(Shift | Cmd | Qt::Key_D),
            onPane([home](Panel *p) { p->openFolder(home + QStringLiteral("/Desktop")); }));
    addItem(menu, tr("下载"), keys(Opt | Cmd | Qt::Key_L),
            onPane([home](Panel *p) { p->openFolder(home + QStringLiteral("/Downloads")); }));
    addItem(menu, tr("根目录"), keys(Shift | Cmd | Qt::Key_C),
            onPane([](Panel *p) { p->openFolder(QStringLiteral("/")); }));
    menu->addSeparator();
    QMenu *recent = menu->addMenu(tr("最近使用的文件夹"));
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecent(recent); });
    addItem(menu, tr("前往文件夹…"), keys(Shift | Cmd | Qt::Key_G), [this, m] {
        Panel *pane = m->activePanel();
        if (!pane)
            return;
        const std::optional<QString> typed = m->questions()->askText(
            tr("前往文件夹"), tr("输入路径："), pane->currentLocation());
        if (typed)
            pane->goTo(*typed);
    });
    menu->addSeparator();
    QMenu *favoriteSlots = menu->addMenu(tr("添加到收藏夹"));
    for (int n = 1; n <= 9; ++n) {
        addItem(favoriteSlots, fillPlaceholders(tr("收藏位置 %@"), {QString::number(n)}), {},
                [m, n] { m->setFavorite(n); });
    }
    m_favoritesAnchor = menu->addSeparator();
    m_favoritesAnchor->setVisible(false);
    connect(m, &AppModel::favoritesChanged, this, &AppMenus::updateFavorites);
    updateFavorites();
}

void AppMenus::fillRecent(QMenu *menu)
{
    menu->clear();
    const QStringList &history = m_model->history();
    for (qsizetype i = 0; i < qMin<qsizetype>(15, history.size()); ++i) {
        const QString location = history.at(i);
        addItem(menu, location, {}, [this, location] {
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
        QAction *item = new QAction(*location, m_go);
        item->setShortcut(keys(Ctl | (Qt::Key_0 + n)));
        connect(item, &QAction::triggered, this, [this, n] { m_model->goToFavorite(n); });
        m_go->addAction(item);
        m_favoriteItems << item;
    }
}

void AppMenus::buildHelp(QMenu *menu)
{
    addItem(menu, tr("键盘快捷键"), {}, [this] {
        TextWindows::openTextWindow(tr("键盘快捷键"), shortcutHelp(), m_model->platform());
    });
    addItem(menu, tr("关于 Ondrale"), {}, [this] { showAbout(); });
}

QString AppMenus::shortcutHelp() const
{
    // The translation tables may carry a text of their own; without one the
    // list is made from the menus, so it always matches the keys.
    const QString translated = tr("SHORTCUT_HELP");
    if (translated != u"SHORTCUT_HELP")
        return translated;
    QStringList lines;
    const QList<QAction *> all = m_window->menuBar()->findChildren<QAction *>();
    for (const QAction *a : all) {
        if (!a->shortcut().isEmpty())
            lines << a->shortcut().toString(QKeySequence::NativeText) + u'\t' + a->text();
    }
    return lines.join(u'\n');
}

void AppMenus::showAbout()
{
    QString engineLine = QStringLiteral("7zz");
    for (const QString &line : runEngine({}).output.split(u'\n')) {
        if (line.contains(u"Igor Pavlov")) {
            engineLine = line.trimmed();
            break;
        }
    }
    const QString version = fillPlaceholders(tr("版本 %@"), {QStringLiteral(ONDRALE_VERSION)});
    const QString text = tr("Ondrale") + u'\n' + version + QStringLiteral("\n\n")
        + tr("Linux 压缩/解压文件管理器") + QStringLiteral("\n\n") + tr("压缩引擎：")
        + QStringLiteral(" 7-Zip (7zz), GNU LGPL\n") + engineLine + QStringLiteral("\n\n")
        + tr("7-Zip 的许可证随 7zip 软件包安装在 /usr/share/doc/7zip/；源代码见 "
             "https://www.7-zip.org/。");
    QMessageBox::about(m_window, tr("关于 Ondrale"), text);
}
