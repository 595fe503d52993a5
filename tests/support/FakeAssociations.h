#pragma once

#include "platform/MimeAssociations.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <utility>

/// File type associations kept in memory: the content type of "ext" is
/// "test/ext" unless ext is untyped, the archive tool is "archiver.desktop",
/// and a change to a type listed in refusals fails with its text. Answers
/// come later on the main thread, as the desktop's do.
class FakeAssociations : public MimeAssociations
{
public:
    static constexpr QLatin1StringView archiver{"archiver.desktop"};

    QString contentType(const QString &ext) const override;
    void defaultApp(const QString &mime, Answer answer) override;
    QString archiveTool(const QString &mime) const override;
    void setDefault(const QString &mime, const QString &desktopId, Done done) override;

    QHash<QString, QString> defaults;           // type -> application
    QSet<QString> untyped;                      // extensions without a content type
    QHash<QString, QString> refusals;           // type -> the desktop's error
    QList<std::pair<QString, QString>> changes; // (type, application) asked for, in order
    int unanswered = 0;                         // questions whose answers are still to come

private:
    QObject m_answers; // answers still to come go with the desktop
};
