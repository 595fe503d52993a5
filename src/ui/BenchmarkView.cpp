/*
 * Runs the engine's benchmark as a job, shows its report in a text view and sums up the ratings in
 * a line above it. Showing the view starts a run unless m_started says one was begun already;
 * closing or destroying the view stops it. The job's runningChanged signal drives the busy bar,
 * the stop button and the verdict, which are all worked out afresh in updateRunning().
 * openWindow() keeps at most one window of this kind.
 */
#include "BenchmarkView.h"

#include "Placement.h"
#include "TextView.h"

#include "core/EngineCommands.h"
#include "core/StreamJob.h"
#include "core/Values.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

// At least 1 whatever Qt reports, so the thread list always has entries and its default can be
// found.
int cores()
{
    return qMax(1, QThread::idealThreadCount());
}

// The last number of a part of the engine's table line, empty when none.
QString lastNumber(QStringView part)
{
    const QList<QStringView> words = part.split(u' ', Qt::SkipEmptyParts);
    // Searches from the end: in "187 5878 10788" the first word tried, 10788, is the answer. Words
    // that are no whole number, or a negative one, are passed over.
    for (qsizetype i = words.size() - 1; i >= 0; --i) {
        bool ok = false;
        // A word that is no number converts to 0 and would pass the first test, so ok must hold
        // too. The conversion sets ok and has to stay on the left.
        if (words.at(i).toLongLong(&ok) >= 0 && ok)
            return words.at(i).toString();
    }
    return QString();
}

// The ratings of a finished benchmark in our words: its last "Avr:" line
// ("Avr: ... 13166  |  ... 8411", compressing | decompressing) and "Tot:"
// line ("Tot: 187 5878 10788", the total rating last).
QString ratingsOf(const QString &report)
{
    QString average, total;
    // Each match overwrites the one before, which is how the last line of either kind wins.
    for (QStringView line : QStringView(report).split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u"Avr:"))
            average = line.sliced(4).toString();
        else if (line.startsWith(u"Tot:"))
            total = lastNumber(line.sliced(4));
    }
    // The bar separates the two sides: "... 13166 | ... 8411" gives 13166 for packing and 8411 for
    // unpacking. Without a bar both stay empty.
    const qsizetype bar = average.indexOf(u'|');
    const QString packing = bar < 0 ? QString() : lastNumber(QStringView(average).first(bar));
    const QString unpacking = bar < 0 ? QString()
                                      : lastNumber(QStringView(average).sliced(bar + 1));
    // Falls back in steps: no figures without a total, the total alone when either side is
    // missing, otherwise all three.
    if (total.isEmpty())
        return BenchmarkView::tr("基准测试完成。");
    if (packing.isEmpty() || unpacking.isEmpty())
        return BenchmarkView::tr("基准测试完成：总评分 %1 MIPS。").arg(total);
    return BenchmarkView::tr("基准测试完成：总评分 %1 MIPS（压缩 %2 MIPS，解压 %3 MIPS）。")
        .arg(total, packing, unpacking);
}

} // namespace

BenchmarkView::BenchmarkView(Platform *platform, QWidget *parent)
    : QWidget(parent)
    , m_job(new StreamJob(this))
    , m_dict(new QComboBox(this))
    , m_threads(new QComboBox(this))
    , m_stop(new QPushButton(tr("停止"), this))
    , m_busy(new QProgressBar(this))
    , m_verdict(new QLabel(this))
    , m_text(new TextView(platform, this))
{
    m_verdict->setObjectName(QStringLiteral("verdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setMinimumSize(700, 420);
    // Exponents 22 to 28 stand for 4 MiB to 256 MiB. The label shows the size, while the item's
    // data keeps the exponent, which dict() returns and the engine command gets.
    for (int exponent = 22; exponent <= 28; ++exponent)
        m_dict->addItem(binarySizeText(qint64(1) << exponent), exponent);
    m_dict->setFixedWidth(200);
    // Offers up to twice the core count, so 8 gives the choices 1 to 16.
    for (int n = 1; n <= 2 * cores(); ++n)
        m_threads->addItem(QString::number(n), n);
    m_threads->setFixedWidth(160);
    // The defaults, 32 MiB and one thread per core, can only be set once the lists are filled, as
    // the setters look the value up among the items.
    setDict(25);
    setThreads(cores());

    auto *restart = new QPushButton(tr("重新开始"), this);
    connect(restart, &QPushButton::clicked, this, &BenchmarkView::startBenchmark);
    connect(m_stop, &QPushButton::clicked, this, &BenchmarkView::stopBenchmark);

    auto *controls = new QHBoxLayout;
    controls->addWidget(new QLabel(tr("字典大小："), this));
    controls->addWidget(m_dict);
    controls->addSpacing(12);
    controls->addWidget(new QLabel(tr("CPU 线程数："), this));
    controls->addWidget(m_threads);
    controls->addStretch(1);
    controls->addWidget(restart);
    controls->addWidget(m_stop);

    // An empty range makes Qt show a moving bar without a percentage.
    m_busy->setRange(0, 0);
    m_busy->setTextVisible(false);
    m_busy->setMaximumWidth(160);

    auto *caption = new QLabel(tr("Rating（MIPS）越高越好。"), this);
    caption->setForegroundRole(QPalette::PlaceholderText);
    QFont small = caption->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    caption->setFont(small);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->addLayout(controls);
    column->addWidget(m_busy);
    column->addWidget(m_verdict);
    column->addWidget(m_text, 1);
    column->addWidget(caption);

    m_text->follow(m_job);
    connect(m_job, &StreamJob::runningChanged, this, &BenchmarkView::updateRunning);
    // No signal has come yet, so this first call hides the busy bar and the verdict and disables
    // the stop button.
    updateRunning();
}

BenchmarkView::~BenchmarkView()
{
    // The job is a child and is deleted only after this body, so it can still be stopped here.
    stopBenchmark();
}

int BenchmarkView::threads() const
{
    return m_threads->currentData().toInt();
}

int BenchmarkView::dict() const
{
    return m_dict->currentData().toInt();
}

// A count that isn't in the list is ignored and the choice stays as it was; setDict() does the
// same.
void BenchmarkView::setThreads(int threads)
{
    const int index = m_threads->findData(threads);
    if (index >= 0)
        m_threads->setCurrentIndex(index);
}

void BenchmarkView::setDict(int exponent)
{
    const int index = m_dict->findData(exponent);
    if (index >= 0)
        m_dict->setCurrentIndex(index);
}

void BenchmarkView::startBenchmark()
{
    // Set before the launch, so that a change of the running state during it already counts as
    // part of this run.
    m_started = true;
    m_job->launchLive(EngineCommands::benchmark(threads(), QString::number(dict())));
}

// m_started stays true, so updateRunning() can report the run as stopped and a restored window
// doesn't start a new one.
void BenchmarkView::stopBenchmark()
{
    m_job->stop();
}

void BenchmarkView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Restored from minimised: the running report goes on.
    if (!m_started)
        startBenchmark();
}

void BenchmarkView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimising (the window system's hide) keeps it running; closing ends it.
    if (event->spontaneous())
        return;
    // Cleared before stopping: the end of this run then gives no verdict, and the next show starts
    // a new benchmark.
    m_started = false;
    stopBenchmark();
}

void BenchmarkView::updateRunning()
{
    m_busy->setVisible(m_job->running());
    m_stop->setEnabled(m_job->running());
    // How it ended, in our words: the engine's table stays below.
    QString verdict;
    // Before the first run and after closing there is no result to report, so the verdict stays
    // empty and its label hidden.
    if (!m_job->running() && m_started) {
        const EngineResult &result = m_job->result();
        if (result.ok())
            verdict = ratingsOf(m_job->text());
        else if (result.cancelled())
            verdict = tr("基准测试已停止。");
        else
            verdict = tr("基准测试没有完成。");
    }
    m_verdict->setText(verdict);
    m_verdict->setVisible(!verdict.isEmpty());
}

QString BenchmarkView::verdict() const
{
    // isHidden() looks at the label's own state; isVisible() would also be false while the window
    // around it isn't shown.
    return m_verdict->isHidden() ? QString() : m_verdict->text();
}

QWidget *BenchmarkView::openWindow(Platform *platform)
{
    // Closing deletes the window and the guarded pointer turns null, so the next call builds a new
    // one. While it is open, a further call only brings it to the front and its platform argument
    // goes unused.
    static QPointer<QWidget> window;
    if (!window) {
        window = new QWidget(nullptr, Qt::Window);
        window->setObjectName(QStringLiteral("bench"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(tr("性能基准测试"));
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new BenchmarkView(platform, window));
        window->resize(760, 480);
        centreOnScreen(window);
        closeWithEscape(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
