/*
 * Shows the progress of a running job as a grid of captioned values, a bar and three buttons. Data
 * goes one way: a signal from the Runner leads to refresh(), which copies the job's figures into a
 * State, derives the texts from it and writes them to the widgets. The buttons call the Runner
 * directly and change nothing here, so a click shows only once the Runner signals back. Deriving
 * the texts touches no widget, and a State can be shown without any Runner.
 */
#include "ProgressPanel.h"

#include "ElidedLabel.h"

#include "core/Runner.h"
#include "core/Values.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// Stands in for a figure that is not known yet, so that it can't be taken for a real zero.
const QString dash = QStringLiteral("—");

// Plain text is forced because a QLabel otherwise guesses the format, and a title or name
// containing something like "<b>" would be rendered as markup.
QLabel *valueLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A QLabel draws its text in the WindowText role, so the dimmer placeholder colour is copied into
// that role to set captions apart from their values.
QLabel *captionLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QPalette secondary = label->palette();
    secondary.setColor(QPalette::WindowText, secondary.color(QPalette::PlaceholderText));
    label->setPalette(secondary);
    return label;
}

} // namespace

ProgressPanel::ProgressPanel(Runner *runner, QWidget *parent)
    : QWidget(parent)
    , m_runner(runner)
    , m_title(valueLabel(QStringLiteral("title"), this))
    , m_elapsed(valueLabel(QStringLiteral("elapsed"), this))
    , m_remaining(valueLabel(QStringLiteral("remaining"), this))
    , m_files(valueLabel(QStringLiteral("files"), this))
    , m_total(valueLabel(QStringLiteral("total"), this))
    , m_speed(valueLabel(QStringLiteral("speed"), this))
    , m_processed(valueLabel(QStringLiteral("processed"), this))
    , m_ratio(valueLabel(QStringLiteral("ratio"), this))
    , m_current(new ElidedLabel(this))
    , m_bar(new QProgressBar(this))
    , m_percent(valueLabel(QStringLiteral("percent"), this))
    , m_background(new QPushButton(tr("后台"), this))
    , m_pause(new QPushButton(tr("暂停"), this))
    , m_cancel(new QPushButton(tr("取消"), this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 14, 16, 14);
    column->setSpacing(8);

    QFont headline = m_title->font();
    headline.setBold(true);
    headline.setPointSizeF(headline.pointSizeF() * 1.1);
    m_title->setFont(headline);
    column->addWidget(m_title);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    grid->addWidget(captionLabel(tr("已用时间："), this), 0, 0);
    grid->addWidget(m_elapsed, 0, 1);
    grid->addWidget(captionLabel(tr("总大小："), this), 0, 2);
    grid->addWidget(m_total, 0, 3);
    grid->addWidget(captionLabel(tr("剩余时间："), this), 1, 0);
    grid->addWidget(m_remaining, 1, 1);
    grid->addWidget(captionLabel(tr("速度："), this), 1, 2);
    grid->addWidget(m_speed, 1, 3);
    grid->addWidget(captionLabel(tr("文件："), this), 2, 0);
    grid->addWidget(m_files, 2, 1);
    grid->addWidget(captionLabel(tr("已处理："), this), 2, 2);
    grid->addWidget(m_processed, 2, 3);
    // Kept as a member, unlike the other captions, because showState() hides it together with its
    // value.
    m_ratioCaption = captionLabel(tr("压缩率："), this);
    grid->addWidget(m_ratioCaption, 3, 2);
    grid->addWidget(m_ratio, 3, 3);
    // Spare width goes to the two value columns; the captions keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    column->addLayout(grid);

    m_current->setObjectName(QStringLiteral("current"));
    QFont caption = m_current->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.9);
    m_current->setFont(caption);
    column->addWidget(m_current);

    m_bar->setObjectName(QStringLiteral("bar"));
    // Tenths of a percent, so the bar moves more finely than the whole number in the percent
    // label.
    m_bar->setRange(0, 1000);
    m_bar->setTextVisible(false);
    column->addWidget(m_bar);
    column->addStretch(1);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_percent, 1);
    m_background->setObjectName(QStringLiteral("background"));
    m_pause->setObjectName(QStringLiteral("pause"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    for (QPushButton *button : {m_background, m_pause, m_cancel}) {
        // Inside a dialog, push buttons are auto-default and Return could press one of them,
        // cancelling or pausing the job by accident.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    column->addLayout(buttons);

    // Without a runner the buttons do nothing and the values stay blank until showState() is
    // called.
    if (m_runner) {
        connect(m_background, &QPushButton::clicked, m_runner, &Runner::hideWindow);
        connect(m_pause, &QPushButton::clicked, m_runner, &Runner::togglePause);
        connect(m_cancel, &QPushButton::clicked, m_runner, &Runner::cancel);
        // Elapsed time, total size and ratio path have no connection of their own here: they are
        // read again whenever one of the connected signals fires.
        for (auto signal : {&Runner::runningChanged, &Runner::pausedChanged})
            connect(m_runner, signal, this, &ProgressPanel::refresh);
        connect(m_runner, &Runner::percentChanged, this, &ProgressPanel::refresh);
        connect(m_runner, &Runner::titleChanged, this, &ProgressPanel::refresh);
        connect(m_runner, &Runner::currentChanged, this, &ProgressPanel::refresh);
        connect(m_runner, &Runner::filesChanged, this, &ProgressPanel::refresh);
        // The signals report only later changes, so the state at opening has to be fetched once.
        refresh();
    }
}

ProgressPanel::State ProgressPanel::stateOf(const Runner &runner)
{
    State s;
    s.title = runner.title();
    s.percent = runner.percent();
    s.files = runner.files();
    s.current = runner.current();
    s.total = runner.total();
    s.ratioPath = runner.ratioPath();
    s.paused = runner.paused();
    s.elapsed = runner.elapsed();
    return s;
}

// Fractions of a second are cut off and hours are not wrapped into days: 3725.9 gives "01:02:05",
// 360000 gives "100:00:00".
QString ProgressPanel::timeText(double seconds)
{
    // Must come before the cast, since converting infinity or NaN to an integer is undefined.
    // textsFor() relies on this and passes infinity for an unknown remaining time.
    if (!std::isfinite(seconds) || seconds < 0)
        return QStringLiteral("--:--:--");
    const qint64 s = qint64(seconds);
    return QString::asprintf("%02lld:%02d:%02d", s / 3600, int((s / 60) % 60), int(s % 60));
}

// Everything follows from percent, total and elapsed. At 25% of 4000 bytes after 10 seconds, 1000
// bytes are processed, 10 * 75 / 25 = 30 seconds remain and the speed is 100 bytes per second, an
// average since the start.
ProgressPanel::Texts ProgressPanel::textsFor(const State &state)
{
    const double elapsed = state.elapsed;
    const qint64 processed = qint64(state.percent * double(state.total) / 100.0);
    const double remaining = state.percent > 0 ? elapsed * (100.0 - state.percent) / state.percent
                                               : std::numeric_limits<double>::infinity();
    const qint64 speed = elapsed > 0 ? qint64(double(processed) / elapsed) : 0;
    // With no total, the processed bytes and the speed derived from it mean nothing either, so all
    // three show the dash.
    const bool known = state.total >= 1;

    Texts t;
    t.elapsed = timeText(elapsed);
    t.remaining = timeText(remaining);
    t.total = known ? fileSizeText(state.total) : dash;
    t.speed = known ? (speed < 0 ? QString() : fileSizeText(speed)) + QStringLiteral("/s") : dash;
    // The engine gives no count at first, and none while it works on one
    // big file at the start: "0" would read as nothing being done.
    t.files = state.files > 0 ? QString::number(state.files) : dash;
    t.processed = known ? (processed < 0 ? QString() : fileSizeText(processed)) : dash;

    t.ratio = dash;
    // The archive's size on disk is set against the bytes processed so far, not the total, so the
    // figure is meaningful midway: 300 bytes written for 1000 processed gives 30%. The check on
    // processed also keeps the division from zero.
    if (!state.ratioPath.isEmpty() && processed > 0) {
        // The first bytes of an archive are its head, written before
        // anything is packed (7z: 32 bytes): against what was read they
        // would read as 0%.
        const QFileInfo file(state.ratioPath);
        if (file.exists() && file.size() > ratioHeadBytes)
            t.ratio = QString::number(qint64(double(file.size()) * 100.0 / double(processed)))
                + u'%';
    }

    // Cut off, not rounded, so 99.9 still reads 99% and 100% appears only when it is reached.
    t.percent = QString::number(qint64(state.percent)) + u'%';
    if (state.paused)
        t.percent += tr("（已暂停）");
    return t;
}

void ProgressPanel::refresh()
{
    if (m_runner)
        showState(stateOf(*m_runner));
}

void ProgressPanel::showState(const State &state)
{
    const Texts t = textsFor(state);
    m_title->setText(state.title);
    m_elapsed->setText(t.elapsed);
    m_remaining->setText(t.remaining);
    m_files->setText(t.files);
    m_total->setText(t.total);
    m_speed->setText(t.speed);
    m_processed->setText(t.processed);
    m_ratio->setText(t.ratio);
    // Only a job that writes an archive has a ratio to show.
    m_ratioCaption->setVisible(!state.ratioPath.isEmpty());
    m_ratio->setVisible(!state.ratioPath.isEmpty());
    m_current->setText(shownName(state.current));
    // 42.7% becomes 427. The clamp matters because QProgressBar ignores a value outside its range
    // and would stay where it was.
    m_bar->setValue(qBound(0, int(state.percent * 10), 1000));
    m_percent->setText(t.percent);
    // The label names what the next click will do, and follows the reported state, not the click.
    m_pause->setText(state.paused ? tr("继续") : tr("暂停"));
}
