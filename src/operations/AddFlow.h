#pragma once

#include "options/AddOptions.h"

#include "options/AddRequest.h"

#include <QString>
#include <QStringList>

#include <optional>

class AppModel;

// The add command line and its job.
//
// addArguments() turns a request and the dialog's options into the `7zz`
// argument list (without the program and the runner's own switches):
//
//     "a" | "u" <update switch>, "-t<format>" (new archives only), "-mx=<level>",
//     method, dictionary, word, solid and thread switches, "-p<password>" and
//     "-mem=..." / "-mhe=on", "-v<size>", "-spf2" | "-spf", "-sdel",
//     the free parameters, the archive, "--", the items
//
// confirmAdd() is the dialog's OK: it checks the options, and when they pass
// it schedules the job on the model's runner and returns true (the dialog
// then closes). finishAdd() is the job's completion.

/// The argument list, or nothing when the command must not run: the two
/// passwords differ (while both fields are shown), or a free parameter is
/// not a switch. Passwords go in as "-p<secret>"; the engine launcher keeps
/// the secret off the child's command line.
std::optional<QStringList> addArguments(const AddRequest &request, const AddOptions &options);

/// Checks the options (alerting the user and returning false when they do
/// not pass: the dialog stays open), then starts the job after the dialog
/// had time to close (AppModel::dialogDelayMs). The caller closes the dialog
/// when this returns true.
bool confirmAdd(AppModel *model, const AddRequest &request, const AddOptions &options);

/// The job's completion: -2 (cancelled) only refreshes; another failure
/// alerts with the end of the output and keeps every source; success moves
/// trashList to the trash (failures skipped), refreshes and selects the
/// archive (an absolute path) in the active pane.
void finishAdd(AppModel *model, int status, const QString &output, const QStringList &trashList,
               const QString &archivePath);
