#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class AppModel;

/// File utilities of a folder pane: splitting a file into numbered parts
/// and merging them again (in the background), comparing two files in the
/// desktop's tool, and reading an archive's comment.
class UtilitiesFlow
{
    Q_DECLARE_TR_FUNCTIONS(UtilitiesFlow)

public:
    explicit UtilitiesFlow(AppModel *model)
        : m_model(model)
    {
    }

    /// Cuts the first selected file into numbered parts of a size the user
    /// types, into a folder the user types. Both run as the runner's job, in
    /// the progress window with pause and cancel.
    void splitSelected();
    /// Joins the numbered parts that start with the first selected file
    /// ("x.001") into one file in a folder the user types.
    void mergeSelected();
    /// Opens two selected files (two in one pane, or one in each) in the
    /// desktop's file comparison tool.
    void compareSelected();
    /// Shows the comment of the open archive or of the selected archive.
    void showComment();

private:
    AppModel *m_model;
};
