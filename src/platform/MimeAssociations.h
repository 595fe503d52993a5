#pragma once

#include <QLatin1StringView>
#include <QString>

#include <functional>

/// Which application the desktop opens each file type with, asked of the
/// desktop and changed there. Types are content (MIME) types, applications
/// desktop entry ids ("ondrale.desktop"). Asking and changing can take a
/// while, so both answer later, on the main thread, never from inside the
/// call; changes are carried out in the order they were asked for, and a
/// question asked after a change sees it. The desktop version is
/// XdgAssociations; tests use a fake that can refuse. Main-thread only.
class MimeAssociations
{
public:
    /// Ondrale's own desktop entry.
    static constexpr QLatin1StringView ownApp{"ondrale.desktop"};

    using Answer = std::function<void(const QString &desktopId)>;
    /// Called with the reason a change failed, or an empty text.
    using Done = std::function<void(const QString &error)>;

    virtual ~MimeAssociations() = default;

    /// The content type of a file named "x.<ext>" (ext without the dot);
    /// empty when the desktop knows none.
    virtual QString contentType(const QString &ext) const = 0;

    /// Asks for the application that opens files of type mime; answer gets
    /// its id, empty when there is none.
    virtual void defaultApp(const QString &mime, Answer answer) = 0;

    /// The application to give type mime back to when Ondrale lets it go;
    /// empty when there is none, and setDefault() then only withdraws
    /// Ondrale's own choice.
    virtual QString archiveTool(const QString &mime) const = 0;

    /// Makes desktopId the application for type mime (empty: withdraws
    /// Ondrale's choice for it); done follows with the outcome.
    virtual void setDefault(const QString &mime, const QString &desktopId, Done done) = 0;
};
