// The viewer's first page, where the document is read in pages:
//  - viewer_first_page_10g_ms: a 10 GiB log (text-10g.log) shown in the
//    viewer, from opening the file to its first screen of lines painted,
//    in milliseconds (best of seven, each in a new viewer);
//  - viewer_member_first_page_ratio: the first screen of a 100 MiB member
//    of a stored 7z (text-100m.7z), streamed from the engine, over
//    `7zz e -so` of that member to /dev/null: the viewer shows the member
//    as its first bytes arrive and does not wait for the rest (best of
//    seven each side). The engine's own first byte, the start of its
//    process included, comes after about 0.06 of the whole on a machine
//    where it writes 2 GB/s; the painting of the first screen follows.

// Fixtures: text-10g.log, text-100m.7z

#include "BenchSupport.h"

#include "core/Startup.h"
#include "ui/ViewerWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <algorithm>

using namespace BenchSupport;

namespace {

constexpr int kRuns = 7;

// Seconds until the viewer, shown at a window's size, has painted its first
// screen of text; negative when it showed no text.
double firstScreen(const std::function<void(ViewerWidget &)> &show)
{
    ViewerWidget viewer(NameEncoding::Gbk);
    viewer.resize(1000, 700);
    viewer.show();
    QCoreApplication::processEvents(); // laid out at its size before the clock starts
    QElapsedTimer timer;
    timer.start();
    show(viewer);
    while (viewer.mode() != ViewerWidget::Mode::Text) {
        if (viewer.mode() == ViewerWidget::Mode::Message || timer.elapsed() > 60000)
            return -1;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    const QStringList lines = viewer.textArea()->visibleLines();
    const QImage painted = viewer.grab().toImage();
    const double elapsed = timer.nsecsElapsed() / 1e9;
    return lines.size() > 10 && !painted.isNull() ? elapsed : -1;
}

double best(const std::function<double()> &run)
{
    double least = -1;
    for (int i = 0; i < kRuns; ++i) {
        const double s = run();
        if (s < 0)
            return -1;
        least = least < 0 ? s : std::min(least, s);
    }
    return least;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareProcess();
    const QDir fixtures(fixtureDir(argc, argv));

    const QString log = fixtures.filePath(QStringLiteral("text-10g.log"));
    note(QStringLiteral("%1: %2 bytes").arg(log).arg(QFileInfo(log).size()));
    const double page = best([&] {
        return firstScreen(
            [&](ViewerWidget &v) { v.showFile(log, QStringLiteral("text-10g.log")); });
    });
    if (page < 0) {
        note(QStringLiteral("the log did not show as text"));
        return 1;
    }
    printFigure(QStringLiteral("viewer_first_page_10g_ms"), page * 1000, 50, 1);

    const QString archive = fixtures.filePath(QStringLiteral("text-100m.7z"));
    const QString member = QStringLiteral("log-100m.txt");
    const double whole = best([&] {
        return engineSecondsToNull({QStringLiteral("e"), QStringLiteral("-so"),
                                    QStringLiteral("-spd"), QStringLiteral("--"), archive, member});
    });
    const double first = best([&] {
        return firstScreen(
            [&](ViewerWidget &v) { v.showMember(archive, member, member, std::nullopt); });
    });
    if (whole <= 0 || first < 0) {
        note(QStringLiteral("the member did not stream (engine %1 s, viewer %2 s)")
                 .arg(whole)
                 .arg(first));
        return 1;
    }
    note(QStringLiteral("member: first screen %1 ms, whole member to /dev/null %2 ms")
             .arg(first * 1000, 0, 'f', 2)
             .arg(whole * 1000, 0, 'f', 2));
    printFigure(QStringLiteral("viewer_member_first_page_ratio"), first / whole, 0.05, 3);
    return 0;
}
