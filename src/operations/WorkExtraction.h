#pragma once

#include "core/EngineCommands.h"
#include "core/LinkCheck.h"
#include "core/NameDecoding.h"
#include "core/StagedExtraction.h"
#include "panes/Entry.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

class Panel;

/// Rows of an archive pane extracted with their paths into a fresh work
/// folder, each where its row's path says (WorkFolder finds it there). Names
/// stored in a code page show otherwise than the engine writes them: such an
/// extraction runs into a staging folder inside the work folder, and
/// finish() puts each item under the path its row shows.
///
/// Usage: make one, run command() with the engine (nothing to run when
/// error() is set), then call finish() with the run's success.
class WorkExtraction
{
    Q_DECLARE_TR_FUNCTIONS(WorkExtraction)

public:
    WorkExtraction(const Panel &pane, const QString &workFolder, const QList<Entry> &rows,
                   const std::optional<QString> &password);
    /// The same for rows of archive, whose listing is items, read as
    /// decoding reads them, without a pane showing it.
    WorkExtraction(const QList<ArcItem> &items, const NameDecoding &decoding,
                   const QString &archive, const QString &workFolder, const QList<Entry> &rows,
                   const std::optional<QString> &password);

    const EngineCommand &command() const { return m_command; }
    /// Why nothing can run (the staging folder could not be made); empty
    /// when command() may run.
    const QString &error() const { return m_error; }

    /// Places the names after a successful run (a failed one leaves nothing
    /// staged). The problems, for an alert: the links left out (they point
    /// outside the work folder, or members lie through them) and the names
    /// not placed; empty when every item is in place.
    QString finish(bool succeeded) const;

private:
    QString m_work;
    QString m_staging;
    StagedExtraction m_names;
    LinkCheck::Verdict m_links;
    EngineCommand m_command;
    QString m_error;
};
