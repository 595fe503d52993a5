#include "EngineVersion.h"

#include "EngineCommands.h"
#include "EngineProcess.h"

QString bannerLine(const QString &output)
{
    for (const QString &line : output.split(u'\n')) {
        if (line.contains(u"Igor Pavlov"))
            return line.trimmed();
    }
    return {};
}

QString engineVersion(int timeoutMs)
{
    // A wrong program under the engine's name could wait for good.
    EngineProcess::Wait wait;
    wait.timeoutMs = timeoutMs;
    const EngineResult r = EngineProcess::run(EngineCommands::banner(), {}, wait);
    return r.cancelled() || !r.started() ? QString() : bannerLine(r.output());
}
