#include "EngineVersion.h"

#include "Engine.h"

#include <QProcess>

QString engineVersion(int timeoutMs)
{
    QProcess proc;
    if (!startEngine(&proc, {}, QString()))
        return {};
    // A wrong program under the engine's name could wait for good.
    if (!proc.waitForFinished(timeoutMs)) {
        proc.kill();
        proc.waitForFinished();
        return {};
    }
    for (const QString &line : QString::fromUtf8(proc.readAll()).split(u'\n')) {
        if (line.contains(u"Igor Pavlov"))
            return line.trimmed();
    }
    return {};
}
