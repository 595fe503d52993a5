#include "StreamJob.h"

#include "Engine.h"

StreamJob::StreamJob(QObject *parent)
    : QObject(parent)
{
}

StreamJob::~StreamJob()
{
    dropChild();
}

qint64 StreamJob::processId() const
{
    return m_proc ? m_proc->processId() : 0;
}

void StreamJob::dropChild()
{
    if (!m_proc)
        return;
    QProcess *old = std::exchange(m_proc, nullptr);
    old->disconnect(this);
    if (old->state() == QProcess::NotRunning) {
        old->deleteLater();
        return;
    }
    // Let the old child end on its own time; its output no longer matters.
    old->setParent(nullptr);
    QObject::connect(old, &QProcess::finished, old, &QObject::deleteLater);
    old->terminate();
}

void StreamJob::launch(const QStringList &args, const QString &cwd)
{
    dropChild();
    m_text.clear();
    emit textChanged(m_text);
    setRunning(true);
    m_decoder = QStringDecoder(QStringDecoder::Utf8);

    m_proc = new QProcess(this);
    connect(m_proc, &QProcess::readyReadStandardOutput, this, &StreamJob::read);
    connect(m_proc, &QProcess::finished, this, &StreamJob::finish);
    QString error;
    if (!startEngine(m_proc, args, cwd, QProcess::MergedChannels, &error)) {
        m_proc->disconnect(this);
        m_proc->deleteLater();
        m_proc = nullptr;
        m_text = error;
        emit textChanged(m_text);
        setRunning(false);
    }
}

void StreamJob::stop()
{
    if (m_proc)
        m_proc->terminate();
}

void StreamJob::read()
{
    if (!m_proc)
        return;
    const QByteArray bytes = m_proc->readAllStandardOutput();
    if (!bytes.isEmpty())
        append(m_decoder.decode(bytes));
}

void StreamJob::append(const QString &piece)
{
    QString clean = piece;
    clean.remove(u'\b');
    if (clean.isEmpty())
        return;
    m_text += clean;
    emit textAppended(clean);
    emit textChanged(m_text);
}

void StreamJob::finish()
{
    read();
    append(m_decoder.decode(QByteArrayView()));
    if (m_proc) {
        m_proc->disconnect(this);
        m_proc->deleteLater();
        m_proc = nullptr;
    }
    setRunning(false);
}

void StreamJob::setRunning(bool value)
{
    if (m_running == value)
        return;
    m_running = value;
    emit runningChanged(value);
}
