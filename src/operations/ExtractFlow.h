#pragma once

#include "ExtractConflicts.h"
#include "options/ExtractOptions.h"

#include "core/EngineCommands.h"

#include "options/ExtractRequest.h"

#include <QString>
#include <QStringList>

class AppModel;

// The extract command line and its job.
//
// extractArguments() turns a request, the dialog's options and the overwrite
// decision into the `7zz` argument list (without the program and the
// runner's own switches):
//
//     "x" | "e", the archive | "-ai!<archive>"... "-an", "-o<dest>",
//     the overwrite switch, "-p<password>", "-spf", "-spe",
//     "-x!<name>"... (full paths, unless "-aou") |
//     "-x!*/<name>"... "-x!<name>"... (no paths),
//     "-spd", "--" <items>...
//
// for example {"x", "/tmp/a.zip", "-o/tmp/a", "-aos", "-p"}.
//
// confirmExtract() is the dialog's OK; finishExtract() the job's completion.

/// The command line (see EngineCommands::extract()); the conflicts answered
/// "no" are excluded unless automatic renaming keeps them anyway.
EngineCommand extractCommand(const ExtractRequest &request, const ExtractOptions &options,
                             const OverwriteDecision &decision);

/// dest as the engine should get it: "~" expanded and a relative path (or
/// none) taken from the folder of the first archive, since the job runs in
/// no particular folder.
QString absoluteDestination(const QString &dest, const ExtractRequest &request);

/// Decides the overwrite switch (asking about conflicts through the model's
/// dialogs), builds the command line, clears the model's extract request
/// (which closes the dialog) and starts the job on the model's runner
/// AppModel::dialogDelayMs later. False when the user cancelled a conflict
/// question, or when existing files would be replaced by encrypted members
/// and the password does not open them ("密码错误"): nothing runs and the
/// dialog stays open.
bool confirmExtract(AppModel *model, const ExtractRequest &request, const ExtractOptions &options);

/// The job's completion. -2 (cancelled) does nothing at all. Another failure
/// shows "密码错误" when the output names a wrong password ("Wrong password"
/// or "encrypted"), else "解压出错" with the end of the output, then refreshes
/// every pane. Success remembers a non-empty password in the panes showing
/// one of archives, reveals dest unless it holds "*", and refreshes.
void finishExtract(AppModel *model, int status, const QString &output, const QString &password,
                   const QString &dest, const QStringList &archives);
