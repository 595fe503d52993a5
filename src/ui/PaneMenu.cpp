/*
 * Builds the context menu of a pane from scratch for each opening, so titles, check marks and
 * enabled states are those of that moment. Most items call an operation on the application model,
 * which finds the selection itself; the encoding items act on the pane directly. For that reason
 * the pane must live as long as the menu can still be triggered. The quick extraction items are
 * built by a function of their own, so another menu can include them.
 */
#include "PaneMenu.h"

#include "core/Values.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

QMenu *PaneMenu::create(AppModel *app, Panel *pane, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("paneMenu"));
    // The menu is the context object of the connection, so the handlers go when it is destroyed.
    // The action is returned so that a caller can disable it.
    auto add = [menu](const QString &title, auto &&run) {
        QAction *action = menu->addAction(title);
        QObject::connect(action, &QAction::triggered, menu, run);
        return action;
    };

    add(tr("打开"), [app] { app->openSelected(); });
    add(tr("在内部打开"), [app] { app->openAsArchive(); });
    add(tr("在外部打开"), [app] { app->openWithDefaultApp(); });
    add(tr("编辑"), [app] { app->editSelected(); });
    menu->addSeparator();
    add(tr("解压…"), [app] { app->extractSelected(); });
    addQuickExtract(menu, app, pane);
    add(tr("测试"), [app] { app->testSelected(); });
    add(tr("添加到压缩包…"), [app] { app->addSelected(); })->setEnabled(!pane->inArchive());
    menu->addSeparator();
    add(tr("重命名"), [app] { app->renameSelected(); });
    // The first argument tells a copy (false) from a move (true); this item and the next otherwise
    // make the same call.
    add(tr("复制到…"), [app] { app->copyOrMoveSelected(false, true); });
    add(tr("移动到…"), [app] { app->copyOrMoveSelected(true, true); });
    add(tr("删除"), [app] { app->deleteSelected(); });
    // In an archive deleting is for good already.
    add(tr("永久删除…"), [app] { app->deleteSelected(true); })->setEnabled(!pane->inArchive());
    menu->addSeparator();

    QMenu *sums = menu->addMenu(QStringLiteral("CRC SHA"));
    for (const char *name : {"CRC32", "CRC64", "SHA1", "SHA256", "BLAKE2sp"}) {
        // The name serves both as the title and as the argument of the operation, so it is not
        // translated. "*" below asks for all of them.
        const QString algorithm = QLatin1StringView(name);
        QObject::connect(sums->addAction(algorithm), &QAction::triggered, menu,
                         [app, algorithm] { app->checksumSelected(algorithm); });
    }
    QObject::connect(sums->addAction(tr("*（全部）")), &QAction::triggered, menu,
                     [app] { app->checksumSelected(QStringLiteral("*")); });
    add(tr("属性"), [app] { app->showProperties(); });
    addNameEncodings(menu, pane);
    return menu;
}

// The second title depends on the number of files the model reports: one puts its base name and a
// slash into the title, several give the plural wording, and none leaves the general one. Both
// items are added in each case and are merely disabled inside an archive.
void PaneMenu::addQuickExtract(QMenu *menu, AppModel *app, const Panel *pane)
{
    const bool files = !pane->inArchive();
    const QStringList chosen = app->quickExtractFiles();
    QString subfolder = tr("解压到同名文件夹");
    if (chosen.size() == 1)
        subfolder = fillPlaceholders(
            tr("解压到「%@」"),
            {AppModel::archiveBaseName(QFileInfo(chosen.first()).fileName()) + u'/'});
    else if (chosen.size() > 1)
        subfolder = tr("解压到各自的文件夹");
    QAction *here = menu->addAction(tr("解压到此处"));
    here->setObjectName(QStringLiteral("extractHere"));
    here->setEnabled(files);
    // false extracts next to the archive, true, in the item below, into a folder for each archive.
    QObject::connect(here, &QAction::triggered, menu, [app] { app->quickExtractSelected(false); });
    QAction *own = menu->addAction(subfolder);
    own->setObjectName(QStringLiteral("extractToFolders"));
    own->setEnabled(files);
    QObject::connect(own, &QAction::triggered, menu, [app] { app->quickExtractSelected(true); });
}

void PaneMenu::addNameEncodings(QMenu *menu, Panel *pane)
{
    QMenu *encodings = menu->addMenu(tr("文件名编码"));
    encodings->setObjectName(QStringLiteral("nameEncodingMenu"));
    encodings->setEnabled(pane->inArchive());
    auto *group = new QActionGroup(encodings);
    const NameEncoding chosen = pane->nameEncoding();
    // The choice and the encoding in use can differ: under Automatic, the first stays Automatic
    // while the second is what the open archive's names are read with. The check mark follows the
    // first, the label the second.
    const NameEncoding read = pane->archiveView().decoding().encoding();
    for (const NameEncoding encoding : NameDecoding::choices()) {
        // The guess says which code page it took.
        QString label = NameDecoding::label(encoding);
        // UTF-8 is left out of the label, so the plain title remains for names that needed no
        // other code page.
        if (encoding == NameEncoding::Automatic && pane->inArchive() && read != NameEncoding::Utf8)
            label = fillPlaceholders(tr("自动（%@）"), {NameDecoding::shortName(read)});
        QAction *action = encodings->addAction(label);
        action->setCheckable(true);
        action->setChecked(encoding == chosen);
        // The group is exclusive by default, which makes the checkable items behave like radio
        // buttons.
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu,
                         [pane, encoding] { pane->setNameEncoding(encoding); });
    }
}
