/*
 * Answers from in-memory tables, delivering results through zero timers bound to m_answers, so
 * callers hear back only once the event loop turns.
 */
#include "FakeAssociations.h"

#include <QTimer>

QString FakeAssociations::contentType(const QString &ext) const
{
    return untyped.contains(ext) ? QString() : QStringLiteral("test/") + ext;
}

void FakeAssociations::defaultApp(const QString &mime, Answer answer)
{
    // Read at asking time: a setDefault() before the answer arrives doesn't alter it.
    const QString app = defaults.value(mime);
    ++unanswered;
    QTimer::singleShot(0, &m_answers, [this, answer, app] {
        answer(app);
        --unanswered;
    });
}

QString FakeAssociations::archiveTool(const QString &) const
{
    return archiver;
}

void FakeAssociations::setDefault(const QString &mime, const QString &desktopId, Done done)
{
    changes << std::pair{mime, desktopId};
    const QString error = refusals.value(mime);
    // A refused change stays listed in changes but leaves defaults untouched.
    if (error.isEmpty())
        defaults.insert(mime, desktopId);
    ++unanswered;
    QTimer::singleShot(0, &m_answers, [this, done, error] {
        done(error);
        --unanswered;
    });
}
