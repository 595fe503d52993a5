#pragma once

#include <QCoreApplication>
#include <QString>

class AppModel;

/// Editing files (F4): each selected file opens in the desktop's
/// application for its type, a text file of any kind in the default text
/// editor (the application of text/plain), since the application of
/// text/html or the like shows such a file rather than edits it. An empty
/// file counts as text. A file whose type no application opens is named in
/// an alert, and so is an application that cannot be started. Archive
/// members are extracted into a work folder first, as opening them does
/// (MemberFiles), and the copy is what opens. Folders are left out.
class EditFlow
{
    Q_DECLARE_TR_FUNCTIONS(EditFlow)

public:
    explicit EditFlow(AppModel *model)
        : m_model(model)
    {
    }

    void editSelected();
    /// Asks the desktop for the application of path's type (the answer
    /// comes later) and opens path with it.
    void editFile(const QString &path);

private:
    AppModel *m_model;
};
