#pragma once

// Waiting for a pane to read its archive. A pane lists archives off the main
// thread and shows them as their members come, so a test that opens an
// archive, lists one again or goes to a path inside one waits until the pane
// is done (header only: for the tests of the panes layer and above).

#include "panes/Panel.h"

#include <QString>
#include <QTest>

#include <optional>

/// Waits (at most timeoutMs) until pane reads no archive; false when it
/// still does.
inline bool waitListed(Panel *pane, int timeoutMs = 120000)
{
    return QTest::qWaitFor([pane] { return !pane->listing(); }, timeoutMs);
}

/// Panel::openArchive(), waited for: whether the archive opened.
inline bool openListed(Panel *pane, const QString &path, bool quiet = false)
{
    std::optional<Panel::Opening> outcome;
    pane->openArchive(path, quiet, [&outcome](Panel::Opening opening) { outcome = opening; });
    if (!QTest::qWaitFor([&outcome] { return outcome.has_value(); }, 120000))
        pane->stopListing(); // its answer comes now, while outcome lives
    return waitListed(pane) && outcome == Panel::Opening::Opened;
}

/// Panel::goTo(), waited for until the archives on the way are read.
inline bool goToListed(Panel *pane, const QString &text)
{
    pane->goTo(text);
    return waitListed(pane);
}

/// Panel::refresh(), waited for: an archive is listed again.
inline bool refreshListed(Panel *pane)
{
    pane->refresh();
    return waitListed(pane);
}

/// Panel::openEntry(), goBack(), goForward(), waited for until the archives
/// they open are read.
inline bool openEntryListed(Panel *pane, const Entry &entry)
{
    pane->openEntry(entry);
    return waitListed(pane);
}

inline bool goBackListed(Panel *pane)
{
    pane->goBack();
    return waitListed(pane);
}

inline bool goForwardListed(Panel *pane)
{
    pane->goForward();
    return waitListed(pane);
}

template <typename Pointer>
bool openEntryListed(const Pointer &pane, const Entry &entry)
{
    return openEntryListed(&*pane, entry);
}

template <typename Pointer>
bool goBackListed(const Pointer &pane)
{
    return goBackListed(&*pane);
}

template <typename Pointer>
bool goForwardListed(const Pointer &pane)
{
    return goForwardListed(&*pane);
}

template <typename Pointer>
bool goToListed(const Pointer &pane, const QString &text)
{
    return goToListed(&*pane, text);
}

template <typename Pointer>
bool refreshListed(const Pointer &pane)
{
    return refreshListed(&*pane);
}

template <typename Pointer>
bool waitListed(const Pointer &pane, int timeoutMs = 120000)
{
    return waitListed(&*pane, timeoutMs);
}

template <typename Pointer>
bool openListed(const Pointer &pane, const QString &path, bool quiet = false)
{
    return openListed(&*pane, path, quiet);
}
