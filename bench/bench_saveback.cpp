// Fixtures: arc-200k.7z
// Saving back one edited member of the 200,000-file arc-200k.7z through the
// application model (the member opened from a pane, its work copy written
// as an editor does, "更新" answered: the look at the copy, its staging and
// the engine's update of that member) against the same done by hand, `7zz u`
// of that member from a folder holding it under its path. Each side updates
// its own copy of the fixture (copied before any clock starts) once per
// pair, with new content each time; the pairs run back to back, order
// alternating; the figure is the best time of each side over each other.
// Ours is timed from the write to the end of the job; the panes' listing
// of the changed archive that follows (the by-hand side has none) is
// printed beside it, not part of the figure.

#include "BenchSupport.h"

#include "ModelFixture.h"
#include "PaneWait.h"
#include "core/Runner.h"
#include "core/Startup.h"
#include "operations/SaveBack.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

using namespace BenchSupport;

namespace {

constexpr int kPairs = 5;
const QString kMember = QStringLiteral("dir0/dir0/dir0/dir0/file_0000000.txt");

QByteArray content(int i)
{
    return QByteArray("edited ") + QByteArray::number(i) + '\n';
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// Runs command and waits (ten minutes at most) until a job of the model's
// runner has started and ended, and what its completion does; *ended gets
// the seconds from the command to the job's end.
bool waitForJob(ModelFixture &f, const std::function<void()> &command, double *ended = nullptr)
{
    Runner *runner = f.model->runner();
    int changes = 0;
    QEventLoop loop;
    QElapsedTimer clock;
    const auto connection = QObject::connect(runner, &Runner::runningChanged, &loop, [&] {
        if (++changes >= 2) {
            if (ended)
                *ended = double(clock.nsecsElapsed()) / 1e9;
            loop.quit();
        }
    });
    clock.start();
    command();
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    guard.start(600000);
    if (changes < 2)
        loop.exec();
    QObject::disconnect(connection);
    return changes >= 2;
}

// The member's bytes in archive, by the engine.
QByteArray memberOf(const QString &archive)
{
    QProcess p;
    p.start(QStringLiteral("7zz"),
            {QStringLiteral("x"), QStringLiteral("-so"), QStringLiteral("--"), archive, kMember});
    p.waitForFinished(-1);
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray("<failed>");
}

// Seconds of `7zz u` of the member, from a folder holding it, into archive.
double byHand(const QString &archive, const QString &stage, const QByteArray &bytes)
{
    if (!write(stage + u'/' + kMember, bytes))
        return -1;
    QProcess p;
    p.setWorkingDirectory(stage);
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setProgram(QStringLiteral("7zz"));
    p.setArguments({QStringLiteral("u"), QStringLiteral("-bso0"), QStringLiteral("-bsp0"),
                    QStringLiteral("--"), archive, kMember});
    bool ok = false;
    const double wall = seconds([&] {
        p.start();
        ok = p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    });
    return ok && memberOf(archive) == bytes ? wall : -1;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareProcess();
    const QString fixtures = fixtureDir(argc, argv);
    const QString archive = QDir(fixtures).filePath(QStringLiteral("arc-200k.7z"));
    if (!QFileInfo::exists(archive)) {
        note(QStringLiteral("missing fixture %1").arg(archive));
        return 1;
    }
    QTemporaryDir one(fixtures + QStringLiteral("/.bench-saveback-XXXXXX")),
        two(fixtures + QStringLiteral("/.bench-saveback-XXXXXX"));
    const QString ours = one.filePath(QStringLiteral("arc.7z"));
    const QString hand = two.filePath(QStringLiteral("arc.7z"));
    const QString stage = two.filePath(QStringLiteral("stage"));
    QDir().mkpath(QFileInfo(stage + u'/' + kMember).path());
    if (!QFile::copy(archive, ours) || !QFile::copy(archive, hand)) {
        note(QStringLiteral("copying %1 failed").arg(archive));
        return 1;
    }

    // The member opened from a pane showing the archive, as Return does.
    ModelFixture f(one.path(), one.path(), one.filePath(QStringLiteral("store.json")),
                   one.filePath(QStringLiteral("work")), QString());
    Panel *pane = f.pane();
    if (!openListed(pane, ours)) {
        note(QStringLiteral("opening %1 failed").arg(ours));
        return 1;
    }
    goToListed(pane, ours + QStringLiteral("/dir0/dir0/dir0/dir0"));
    QList<Entry> rows;
    for (const Entry &e : pane->entries())
        if (e.path == kMember)
            rows << e;
    const qsizetype opened = f.platform.opened.size();
    if (rows.size() != 1 || !waitForJob(f, [&] { f.model->openMembers(pane, rows); })
        || f.platform.opened.size() != opened + 1) {
        note(QStringLiteral("opening the member failed"));
        return 1;
    }
    const QString copy = f.platform.opened.last();
    QEventLoop settle;
    while (!f.model->saveBack().knowsOriginal(copy))
        settle.processEvents(QEventLoop::WaitForMoreEvents, 100);

    QList<double> saved, manual;
    for (int i = 0; i < kPairs; ++i) {
        const QByteArray bytes = content(i);
        double s = -1, h = -1, whole = -1;
        const auto saveBack = [&] {
            f.questions.answerButton(0); // "更新"
            bool ok = false;
            // The job's end stops the clock; the panes' listing of the
            // changed archive that its completion starts is timed apart.
            whole = seconds([&] {
                ok = waitForJob(
                    f, [&] { write(copy, bytes); }, &s);
            });
            QCoreApplication::processEvents();
            if (!ok || !f.model->saveBack().pending().isEmpty() || memberOf(ours) != bytes)
                s = -1;
        };
        const bool oursFirst = i % 2;
        if (oursFirst)
            saveBack();
        h = byHand(hand, stage, bytes);
        if (!oursFirst)
            saveBack();
        if (s < 0 || h < 0) {
            note(QStringLiteral("an update failed"));
            return 1;
        }
        saved << s;
        manual << h;
        note(QStringLiteral("update one member: by hand %1 s, save back %2 s (%3 s with the "
                            "panes' listing after it)")
                 .arg(h, 0, 'f', 3)
                 .arg(s, 0, 'f', 3)
                 .arg(whole, 0, 'f', 3));
    }
    const double best = *std::min_element(saved.begin(), saved.end())
        / *std::min_element(manual.begin(), manual.end());
    printFigure(QStringLiteral("saveback_member_7z"), best, 1.05, 3);
    return 0;
}
