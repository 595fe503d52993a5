#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class Platform;
class StreamJob;

/// The plain windows that show text: a 640 × 420 window with a fixed text
/// (properties, test results, comments, the shortcut help) and a 760 × 460
/// window following a streaming job (checksums). Each opens centred and in
/// front. Closing one only hides it; the registry keeps the windows alive
/// while shown and lets go of hidden ones the next time a window opens.
class TextWindows
{
    Q_DECLARE_TR_FUNCTIONS(TextWindows)

public:
    /// Opens a window showing text; details, when given, folded away below
    /// it ("details", shown by the checkable button "detailsButton").
    static QWidget *openTextWindow(const QString &title, const QString &text, Platform *platform,
                                   const QString &details = QString());
    /// Opens a window following job, which it takes over (launch it first).
    static QWidget *openJobWindow(const QString &title, StreamJob *job, Platform *platform);

    /// The windows the registry holds, oldest first.
    static QList<QWidget *> windows();

private:
    static QWidget *open(QWidget *window, const QString &title, const QSize &size);
    static QList<QPointer<QWidget>> &registry();
};
