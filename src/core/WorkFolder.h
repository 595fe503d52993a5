#pragma once

#include <QString>
#include <QStringList>

// A fresh folder in the work area for one temporary extraction, and where
// members land in it.
//
// Member names are outside input: "../x" or a member stored as a link to
// /etc must never make the application open, drag or copy a file outside
// the folder. file() resolves links and accepts only what stays inside.
class WorkFolder
{
public:
    explicit WorkFolder(const QString &path)
        : m_path(path)
    {
    }

    const QString &path() const { return m_path; }

    /// The extracted member (a path inside the archive) with links
    /// resolved; empty when that does not exist or leads outside the folder.
    QString file(const QString &member) const;

    /// file() of each member, skipping those that lead outside.
    QStringList files(const QStringList &members) const;

    /// The extracted member itself, a link left as it is: its folder with
    /// links resolved must lie inside the folder. Empty when it does not
    /// exist or leads outside. For moving items out under their own names.
    QString item(const QString &member) const;
    QStringList items(const QStringList &members) const;

private:
    QStringList each(const QStringList &members,
                     QString (WorkFolder::*resolve)(const QString &) const) const;

    QString m_path;
};
