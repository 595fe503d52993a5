#pragma once

#include "Comparison.h"
#include "SyncPlan.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class AppModel;
class Panel;

/// Comparing the two panes' places and synchronising them.
///
/// A comparison runs on a thread of its own (Comparer::run): the window
/// stays free, compared() tells when it ended, and a new one or stop()
/// ends the one running.
///
/// A synchronisation runs the plan as the runner's tracked jobs, one after
/// another, each with the progress window, pause and cancel: the copies to
/// the left, the copies to the right, then the deletions. Between folders
/// the file work copies each item under a hidden name beside its target
/// and only then puts the old one in the trash and gives the copy its
/// name. Out of an archive it is one extraction of every member into a
/// work folder, then the same placing; into an archive one addition of
/// every item (from the folder itself, or staged in a work folder to put
/// them below the archive folder); deleting is one engine run in an
/// archive, the trash on disk. A step that fails or is cancelled stops
/// the rest, so nothing is deleted unless every copy before it is
/// complete. At the end the panes are listed again and so is the
/// comparison, with the same options.
class CompareFlow : public QObject
{
    Q_OBJECT

public:
    explicit CompareFlow(AppModel *model);
    ~CompareFlow() override; // ends a comparison still running

    /// The two panes' places as the sides (the left pane's on the left),
    /// emitting requested(); an alert instead when there is one pane only,
    /// or when the places are not two to compare.
    void start();
    /// Takes left and right as the sides of the comparisons to come; false,
    /// after an alert, for the same place twice or one inside the other.
    bool setSides(const CompareSide &left, const CompareSide &right);
    const CompareSide &left() const { return m_left; }
    const CompareSide &right() const { return m_right; }
    /// The place a pane shows as a side.
    static CompareSide sideOf(const Panel &pane);

    /// Starts comparing the sides with options; a comparison running is
    /// stopped first.
    void compare(const CompareOptions &options);
    /// Ends a comparison running; the last result stays.
    void stop();
    bool comparing() const { return m_running; }
    const CompareOptions &options() const { return m_options; }
    /// The last comparison that ended; null before the first.
    const Comparison *result() const { return m_result.get(); }
    /// The same, for a view that keeps it while the next one is made.
    std::shared_ptr<const Comparison> sharedResult() const { return m_result; }

    /// The plan of the last comparison with a choice per row.
    SyncPlan plan(const QList<SyncChoice> &choices) const;
    /// Runs plan; false, after an alert, when it cannot start (a job or a
    /// comparison is running, nothing to do).
    bool synchronise(const SyncPlan &plan);
    bool synchronising() const { return m_sync != nullptr; }
    /// What the last synchronisation came to, one sentence.
    const QString &outcome() const { return m_outcome; }

    /// How one step of a synchronisation ended.
    struct StepEnd
    {
        bool ok = true;
        bool cancelled = false;
        QStringList failures;
    };

signals:
    void requested();
    /// A comparison started.
    void started();
    /// A comparison ended, was stopped, or failed (result() and its error).
    void compared();
    /// A synchronisation ended; a new comparison has started.
    void synchronised();

private:
    struct Run;
    using Done = std::function<void(const StepEnd &)>;
    using Step = std::function<void(Done)>;

    void deliver(quint64 run, std::shared_ptr<Comparison> result);
    void join();
    void addCopySteps(Run &run, SyncAction::Kind kind);
    void addDeleteSteps(Run &run, SyncAction::Kind kind);
    void nextStep();
    void finishSync();

    AppModel *m_model;
    CompareSide m_left, m_right;
    CompareOptions m_options;
    std::shared_ptr<const Comparison> m_result;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    bool m_running = false;
    quint64 m_run = 0; // the comparison whose result counts
    std::unique_ptr<Run> m_sync;
    QString m_outcome;
};
