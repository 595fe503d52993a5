/*
 * Runs the engine's benchmark through one StreamJob and shows its report, reading thread count and
 * dictionary size from two combo boxes at the moment of launch. Show and hide events drive the
 * run: the first show launches it and a hide by the program stops it, with m_started telling a
 * fresh show from a restore. The job's runningChanged signal comes back through updateRunning(),
 * which sets the busy bar and the stop button.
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

// At least 1, so the list of thread counts is never empty and the constructor's
// setThreads(cores()) finds its entry. With 8 cores the list runs from 1 to 16 and starts at 8.
int cores()
{
    return qMax(1, QThread::idealThreadCount());
}

} // namespace

BenchmarkView::BenchmarkView(Platform *platform, QWidget *parent)
    : QWidget(parent)
    , m_job(new StreamJob(this))
    , m_dict(new QComboBox(this))
    , m_threads(new QComboBox(this))
    , m_stop(new QPushButton(tr("停止"), this))
    , m_busy(new QProgressBar(this))
    , m_text(new TextView(platform, this))
{
    setMinimumSize(700, 420);
    // The text is the size, the item data the exponent that dict() returns: 22 is 4,194,304 bytes,
    // 28 is 268,435,456.
    for (int exponent = 22; exponent <= 28; ++exponent)
        m_dict->addItem(binarySizeText(qint64(1) << exponent), exponent);
    m_dict->setFixedWidth(200);
    for (int n = 1; n <= 2 * cores(); ++n)
        m_threads->addItem(QString::number(n), n);
    m_threads->setFixedWidth(160);
    // Only after both lists are filled: the setters select existing entries and would leave the
    // choice alone on an empty list.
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

    // An empty range makes the bar a moving busy indicator, as no percentage is known.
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
    column->addWidget(m_text, 1);
    column->addWidget(caption);

    m_text->follow(m_job);
    connect(m_job, &StreamJob::runningChanged, this, &BenchmarkView::updateRunning);
    // No signal has come yet, so the first state is set by hand.
    updateRunning();
}

// Stops the job while it and the widgets that updateRunning() touches still exist; QObject deletes
// the children only after this body.
BenchmarkView::~BenchmarkView()
{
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

void BenchmarkView::setThreads(int threads)
{
    // A count that is not in the list gives -1, and the current choice stays.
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
    m_started = true;
    m_job->launchLive(EngineCommands::benchmark(threads(), QString::number(dict())));
}

void BenchmarkView::stopBenchmark()
{
    // Leaves m_started set, so a run ended with the button does not begin again when the window is
    // restored.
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
    m_started = false;
    stopBenchmark();
}

void BenchmarkView::updateRunning()
{
    m_busy->setVisible(m_job->running());
    m_stop->setEnabled(m_job->running());
}

QWidget *BenchmarkView::openWindow(Platform *platform)
{
    // Becomes null when closing deletes the window, so the next call builds a new one. While it is
    // open, the platform passed in is not used.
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
