/*
 * Keeps the opener and, once launching finishes, passes it any files from the event loop.
 */
#include "Launch.h"

#include <QTimer>

Launch::Launch(Opener open, QObject *parent)
    : QObject(parent)
    , m_open(std::move(open))
{
}

void Launch::finishLaunching(const QStringList &files)
{
    m_launched = true;
    if (!files.isEmpty())
        QTimer::singleShot(0, this, [this, files] { m_open(files); });
}
