/*
 * Holds back files that arrive before the launch is finished, then passes them and the command
 * line's files to one opener callback, in separate calls.
 */
#include "Launch.h"

#include <QFileInfo>
#include <QTimer>

Launch::Launch(Opener open, QObject *parent)
    : QObject(parent)
    , m_open(std::move(open))
{
}

void Launch::receiveFiles(const QStringList &files)
{
    if (m_launched)
        m_open(files);
    else
        m_pending << files;
}

void Launch::finishLaunching(const QStringList &arguments)
{
    // Set before the waiting files are taken, so later arrivals go straight to the opener instead
    // of a list nobody empties again.
    m_launched = true;
    const QStringList pending = std::exchange(m_pending, {});
    if (!pending.isEmpty())
        QTimer::singleShot(0, this, [this, pending] { m_open(pending); });
    const QStringList named = filesFromArguments(arguments);
    if (!named.isEmpty())
        QTimer::singleShot(0, this, [this, named] { m_open(named); });
}

QStringList Launch::filesFromArguments(const QStringList &arguments)
{
    QStringList files;
    bool options = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (options && arg == u"--") {
            options = false;
            continue;
        }
        if (options && arg.startsWith(u'-')) {
            // With "-style fusion a.zip" this steps onto "fusion" and the loop's own ++i moves on
            // to "a.zip".
            ++i; // and its value
            continue;
        }
        const QFileInfo info(arg);
        if (info.exists())
            files << info.absoluteFilePath();
    }
    return files;
}
