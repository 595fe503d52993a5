/*
 * Turns a Symbol into an icon by trying theme names in order, then the style's standard icon, and
 * caches the result for the process. useThemeFallback() has to run before the first symbol() call,
 * because a cached choice is not made again. The cache has no lock and the fallback needs the
 * application's style, so calls belong on the GUI thread.
 */
#include "Icons.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QStyle>

namespace Icons {

namespace {

// The names are views of string literals, so they own no memory and stay valid for the whole run.
struct Lookup
{
    QList<QLatin1StringView> names; // tried in order
    QStyle::StandardPixmap fallback;
};

Lookup lookupFor(Symbol which)
{
    using L = QLatin1StringView;
    switch (which) {
    case Symbol::Add:
        return {{L("archive-insert"), L("list-add")}, QStyle::SP_FileDialogNewFolder};
    case Symbol::Extract:
        return {{L("archive-extract"), L("document-save"), L("go-down")}, QStyle::SP_ArrowDown};
    case Symbol::Test:
        return {{L("checkmark"), L("emblem-default"), L("dialog-ok")},
                QStyle::SP_DialogApplyButton};
    case Symbol::Copy:
        return {{L("edit-copy")}, QStyle::SP_FileIcon};
    case Symbol::Move:
        return {{L("document-send"), L("go-next")}, QStyle::SP_ArrowForward};
    case Symbol::Delete:
        return {{L("user-trash"), L("edit-delete")}, QStyle::SP_TrashIcon};
    case Symbol::Info:
        return {{L("dialog-information"), L("help-about")}, QStyle::SP_MessageBoxInformation};
    case Symbol::Hourglass:
        return {{L("chronometer"), L("appointment-soon"), L("process-working")},
                QStyle::SP_BrowserReload};
    case Symbol::Up:
        return {{L("go-up-symbolic"), L("go-up")}, QStyle::SP_ArrowUp};
    case Symbol::History:
        return {{L("document-open-recent"), L("view-history")}, QStyle::SP_BrowserReload};
    case Symbol::ParentRow:
        return {{L("go-up-symbolic"), L("go-up"), L("edit-undo")}, QStyle::SP_FileDialogToParent};
    case Symbol::Search:
        return {{L("edit-find-symbolic"), L("edit-find"), L("system-search")},
                QStyle::SP_FileDialogContentsView};
    }
    // Every enumerator returns above, so this serves only a value outside the enum: no names to
    // try, just the file icon.
    return {{}, QStyle::SP_FileIcon};
}

} // namespace

QIcon symbol(Symbol which)
{
    static QHash<int, QIcon> cache;
    const int key = int(which);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;

    const Lookup lookup = lookupFor(which);
    QIcon icon;
    for (QLatin1StringView name : lookup.names) {
        // The first name the theme has wins. For Extract, a theme lacking "archive-extract" but
        // having "document-save" gives the latter, and "go-down" is never tried.
        if (QIcon::hasThemeIcon(name)) {
            icon = QIcon::fromTheme(name);
            break;
        }
    }
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(lookup.fallback);
    cache.insert(key, icon);
    return icon;
}

void useThemeFallback()
{
    const QString theme = QIcon::themeName();
    if (!theme.isEmpty() && theme != u"hicolor")
        return;
    const QStringList dirs = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                       QStringLiteral("icons"),
                                                       QStandardPaths::LocateDirectory);
    // Themes form the outer loop, so their order counts for more than the directory order: Adwaita
    // in the last directory beats breeze in the first. If none is found, the theme name stays
    // unchanged and symbol() can still use style icons.
    for (const char *candidate : {"Adwaita", "breeze", "Papirus", "gnome"}) {
        const QString name = QLatin1StringView(candidate);
        for (const QString &dir : dirs) {
            // A theme folder may exist with just a few icons in it; the index file shows that it
            // is a real theme.
            if (QFileInfo::exists(dir + u'/' + name + QStringLiteral("/index.theme"))) {
                QIcon::setThemeName(name);
                return;
            }
        }
    }
}

} // namespace Icons
