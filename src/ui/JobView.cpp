/*
 * Places a busy row above a text view that follows the job. The constructor connects to
 * runningChanged and then calls updateBusy() itself, because the job may already be running or
 * finished.
 */
#include "JobView.h"

#include "TextView.h"

#include "core/StreamJob.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

JobView::JobView(StreamJob *job, Platform *platform, QWidget *parent)
    : QWidget(parent)
    , m_job(job)
    , m_busy(new QWidget(this))
    , m_text(new TextView(platform, this))
{
    m_job->setParent(this);

    auto *busyRow = new QVBoxLayout(m_busy);
    busyRow->setContentsMargins(12, 12, 12, 0);
    auto *bar = new QProgressBar(m_busy);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setMaximumWidth(240);
    auto *label = new QLabel(tr("正在计算…"), m_busy);
    busyRow->addWidget(bar, 0, Qt::AlignHCenter);
    busyRow->addWidget(label, 0, Qt::AlignHCenter);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_busy);
    column->addWidget(m_text, 1);

    m_text->follow(m_job);
    connect(m_job, &StreamJob::runningChanged, this, &JobView::updateBusy);
    updateBusy();
}

bool JobView::busyShown() const
{
    // isHidden() reads the row's own flag, so the answer holds even while the whole view is off
    // screen, when isVisible() would be false.
    return !m_busy->isHidden();
}

void JobView::updateBusy()
{
    m_busy->setVisible(m_job->running());
}
