/*
 * Starts an outside application on each file row selected in the active panel. Archive rows go to
 * the model as one batch; rows on disk pass RowReach, then editFile one by one. There the MIME
 * type picks the association to ask for, and a callback launches the answer or raises an alert.
 * The callbacks hold copies and a guarded model pointer, so they do not need this object.
 */
#include "EditFlow.h"

#include "AppModel.h"
#include "RowReach.h"

#include "core/Questions.h"
#include "core/Values.h"
#include "panes/Panel.h"
#include "platform/MimeAssociations.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>

namespace {

const QString plainText = QStringLiteral("text/plain");

} // namespace

void EditFlow::editSelected()
{
    Panel *pane = m_model->activePanel();
    if (!pane)
        return;
    QList<Entry> files;
    for (const Entry &row : pane->selectedEntries()) {
        if (!row.isDir)
            files << row;
    }
    // A selection of folders alone ends here too.
    if (files.isEmpty()) {
        m_model->questions()->alert(tr("编辑"), tr("请先选择要编辑的文件。"));
        return;
    }
    if (pane->inArchive()) {
        m_model->editMembers(pane, files);
        return;
    }
    for (const Entry &row : RowReach::usable(pane, files, m_model->questions()))
        editFile(row.path);
}

void EditFlow::editFile(const QString &path)
{
    static const QMimeDatabase types;
    const QMimeType type = types.mimeTypeForFile(path);
    // inherits() follows parent types, so text/html counts; application/x-zerosize has no text
    // parent and is matched by name.
    const bool text = type.inherits(plainText) || type.name() == u"application/x-zerosize";
    MimeAssociations *associations = m_model->platform()->associations();
    const QPointer<AppModel> model(m_model);
    const QString typeName = type.name();

    const auto open = [model, path, typeName](const QString &app) {
        if (!model)
            return;
        const QString name = QFileInfo(path).fileName();
        if (app.isEmpty()) {
            model->questions()->alert(
                tr("无法编辑"),
                fillPlaceholders(tr("没有应用能打开「%@」这类文件（%@）。"), {name, typeName}));
            return;
        }
        QString error;
        if (!model->platform()->openWithApp(path, app, &error))
            model->questions()->alert(
                tr("无法编辑"), fillPlaceholders(tr("「%@」没有打开。"), {name}) + u'\n' + error);
    };
    // Text: the text editor, else what the type has; other files: their
    // type's application.
    const QString first = text ? plainText : typeName;
    associations->defaultApp(first,
                             [model, associations, first, typeName, open](const QString &app) {
                                 if (!model)
                                     return;
                                 // For text/html an empty first answer leads to a second query,
                                 // whose result open takes even when empty. For image/png first
                                 // equals typeName, so the alert comes without asking twice.
                                 if (!app.isEmpty() || first == typeName)
                                     open(app);
                                 else
                                     associations->defaultApp(typeName, open);
                             });
}
