#pragma once

#include "options/AddOptions.h"
#include "options/AddRequest.h"

#include "core/EngineCommand.h"
#include "core/EngineResult.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class AppModel;

/// Adding to archives: the requests that open the add dialog (for the
/// selection, with a format, for files going into an open archive), the
/// dialog's OK with its command and job, and the job's outcome. command()
/// maps the dialog's options to the engine's typed switches (those a format
/// can use), which EngineCommand renders as
///
///     "a" | "u", "-t<format>" (new archives only), <update switch>,
///     "-mx=<level>", method, dictionary, word, solid and thread switches,
///     "-mem=..." / "-mhe=on", "-v<size>", "-spf2" | "-spf", the free
///     parameters, "-p" (the secret on standard input), "-snl" (unless
///     links are followed), "-spd", "--", the archive, the items
class AddFlow
{
    Q_DECLARE_TR_FUNCTIONS(AddFlow)

public:
    explicit AddFlow(AppModel *model)
        : m_model(model)
    {
    }

    /// The add dialog for files (default: the active folder pane's
    /// selection), with the proposed 7z archive.
    void addSelected(const std::optional<QStringList> &files = std::nullopt);
    /// The add dialog for files with format chosen (a desktop service).
    void addWithFormat(const QStringList &files, const QString &format);
    /// Presents the add dialog for adding files into the folder inner of the
    /// existing archive (staged in a work folder when they must land below
    /// inner or come from several folders). move: the add job removes the
    /// originals afterwards.
    void addIntoArchive(const QString &archive, const QStringList &files, const QString &inner,
                        const std::optional<QString> &password, bool move);

    /// The proposed archive for files: their folder and a name from the one
    /// item or from the folder, with the extension; when that is one of files
    /// (adding "self.7z" would propose "self.7z"), the first free
    /// "<name> (2).<extension>", "(3)"... Returns {cwd, path}.
    static std::pair<QString, QString> proposedArchive(const QStringList &files,
                                                       const QString &extension);

    /// The command, or nothing when it must not run: the two passwords
    /// differ (while both fields are shown), or a free parameter is not a
    /// switch. For the formats that make a compressed tarball in one step
    /// ("tar.gz", "tar.xz", "tar.bz2") it is a pipeline of the tar writer and
    /// the compressor. It runs in request.cwd.
    static std::optional<EngineCommand> command(const AddRequest &request,
                                                const AddOptions &options);

    /// The dialog's OK: checks the options (alerting the user and returning
    /// false when they do not pass: the dialog stays open), among them that
    /// the archive is none of the items nor inside one (Paths), and that
    /// gzip, bzip2 or xz are given no symbolic link unless links are
    /// followed; then starts the job after the dialog had time to close
    /// (AppModel::dialogDelayMs()).
    bool confirm(const AddRequest &request, const AddOptions &options);

    /// The job's completion: a failure is reported (EngineOutcome) and every
    /// source kept. Success with a trashList first tests the archive (with
    /// password) as a tracked job: only when it passes do the items go to
    /// the trash (those that cannot are named in one alert and stay);
    /// otherwise "压缩包检查失败" and nothing moves. Then the panes refresh
    /// and the active one selects the archive (an absolute path).
    void finish(const EngineResult &result, const QStringList &trashList,
                const QString &archivePath, const QString &password = QString());

private:
    AppModel *m_model;
};
