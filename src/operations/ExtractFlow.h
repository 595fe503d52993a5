#pragma once

#include "ExtractConflicts.h"

#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/LinkCheck.h"
#include "core/StagedExtraction.h"
#include "options/ExtractOptions.h"
#include "options/ExtractRequest.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class AppModel;

/// Extracting archives: the request that opens the extract dialog, the
/// dialog's OK (overwrite questions, password check, command line, job) and
/// the job's outcome, and the quick extraction the desktop's services ask
/// for. The command line itself comes from EngineCommands::extract().
class ExtractFlow
{
    Q_DECLARE_TR_FUNCTIONS(ExtractFlow)

public:
    explicit ExtractFlow(AppModel *model)
        : m_model(model)
    {
    }

    /// Publishes an extract request for the selected archives of a folder
    /// pane (destination: a folder named after the archive, or "<folder>/*"
    /// for several), or for the selected members of an archive pane (all of
    /// it when none is selected) with the pane's password.
    void extractSelected();

    /// Extracts archives at once, without a dialog: into the folder of the
    /// first one, or each into a folder of its own name there. Before
    /// anything runs, each archive that needs a password (encrypted members
    /// or names) is asked for one, naming it, until it opens; such an
    /// archive then runs alone with its own. A wrong password found only
    /// while running asks again and runs that archive again, never the ones
    /// done before it. Success is revealed (the folders made for the archives,
    /// else the first archive), with what the engine warned of
    /// (data after an archive's end) said once.
    /// Folders among files are ignored. Existing files stay, the new ones
    /// renamed ("-aou"); an archive whose names read in a code page is
    /// extracted on its own and placed under those names (StagedExtraction),
    /// and so is one with links, decided as confirm() decides them.
    void quickExtract(const QStringList &files, bool toSubfolders);

    /// The folder proposed for extracting archive: "<folder>/*" for several
    /// archives, else the archive's base name next to it, or its folder
    /// itself when a file occupies that name.
    static QString defaultExtractDest(const QString &archive, bool many);

    /// The command line for a request, the dialog's options and the
    /// overwrite decision. The conflicts answered "no" are excluded (each
    /// member landing on their targets); with files answered "自动重命名"
    /// the engine renames ("-aou"), unless the placing does. For example
    /// {"x", "-o/tmp/a", "-aos", "-p", "-spd", "--", "/tmp/a.zip"}.
    ///
    /// staging: the folder of a run that is placed afterwards
    /// (ExtractConflicts::needsStaging()): the members go there, "*" and
    /// root removal left to the placing. links: the archive's checked links
    /// (LinkCheck): the refused members are excluded, and the others kept as
    /// links.
    static EngineCommand command(const ExtractRequest &request, const ExtractOptions &options,
                                 const OverwriteDecision &decision,
                                 const QString &staging = QString(),
                                 const LinkCheck::Verdict &links = {});

    /// dest as the engine should get it: "~" expanded and a relative path (or
    /// none) taken from the folder of the first archive, since the job runs in
    /// no particular folder.
    static QString absoluteDestination(const QString &dest, const ExtractRequest &request);

    /// The dialog's OK. Checks first, off the main thread, which files the
    /// extraction would replace, and asks about each (ExtractConflicts), and
    /// makes sure the password opens each archive ("密码错误" otherwise). Then
    /// builds the command line, clears the model's extract request (which
    /// closes the dialog), starts the job on the model's runner
    /// AppModel::dialogDelayMs() later, and calls done with true; archives
    /// treated differently run one after the other, until one fails; so does
    /// each archive whose run goes into a staging folder: one whose names
    /// read in a code page (the pane's choice for it, or the guess), whose
    /// files are then placed under those names, the questions having named
    /// them so too (StagedExtraction), and one that replaces existing files,
    /// each renamed over its target, as answered, only after the engine has
    /// ended well. The placing is a job of its own on the runner, right
    /// after the engine's. With absolute paths, members that would land
    /// outside the chosen folder are listed and asked about first ("取消" the
    /// default). Links are decided from the listing (LinkCheck): those inside
    /// are made, those pointing outside and members below a link are left
    /// out and named when the run ends; a root folder the engine cannot leave
    /// out ("./x/...") is left out by a staging folder. done gets
    /// false when nothing runs: the user cancelled a question, the password is
    /// wrong, or stopChecks() ended the checks; the request then stays, and so
    /// does the dialog.
    void confirm(const ExtractRequest &request, const ExtractOptions &options,
                 std::function<void(bool started)> done);

    /// Ends the checks of a pending confirm(), which then runs nothing.
    void stopChecks();

    /// The job's completion. A cancelled job does nothing at all; a failure
    /// is reported (EngineOutcome), then every pane is refreshed. Success
    /// remembers a non-empty password in the panes showing one of archives,
    /// reveals dest (AppModel::reveal; with "*", the folders made for the
    /// archives, or the folder that would hold them), and refreshes.
    void finish(const EngineResult &result, const QString &password, const QString &dest,
                const QStringList &archives);

private:
    struct Step;
    void start(const ExtractRequest &request, const ExtractOptions &options,
               const QList<OverwriteDecision> &decisions, const QList<ConflictScan> &scans);
    void placeStaged(const QString &title, const Step &step, const QString &staging,
                     const EngineOutcome &outcome, const std::function<void()> &then);
    void placeNames(const StagedExtraction &names, const QString &staging,
                    const QString &destination, const QString &overwrite,
                    const EngineOutcome &outcome);
    void reportPlaced(const StagedExtraction::Placed &placed, const QString &staging,
                      const QString &destination);
    void runStep(const ExtractRequest &request, const ExtractOptions &options,
                 const std::shared_ptr<const QList<Step>> &steps, qsizetype index);
    void refuseWrongPassword(const std::function<void(bool)> &done);

    struct QuickExtract;
    struct QuickPart;
    void runQuickExtract(const std::shared_ptr<QuickExtract> &job, qsizetype from);
    void startQuickExtract(const std::shared_ptr<QuickExtract> &job);
    void runQuickPart(const std::shared_ptr<QuickExtract> &job,
                      const std::shared_ptr<const QList<QuickPart>> &parts, qsizetype index);

    AppModel *m_model;
    std::shared_ptr<std::atomic_bool> m_stop; // of the newest confirm()
};
