#pragma once

#include <QString>
#include <QStringList>

class Panel;

/// The member paths that name exactly the selected rows of an archive pane.
/// The engine matches every name against every member, so 100,000 names take
/// it minutes where their one folder takes a moment: when every row of the
/// pane's folder is selected, that folder stands for them (at the root: the
/// whole archive, which also reaches members no name can).
struct MemberSelection
{
    QStringList members; // the rows' stored paths (memberPaths()), or the folder alone
    qsizetype rows = 0;  // how many rows are selected
    bool wholeFolder = false;
    QString folder; // with wholeFolder: the pane's folder ("" at the root)

    static MemberSelection of(const Panel &pane);
};
