#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct FoundRows;

/// The back and forward steps of one pane. A step is a location string
/// (Panel::currentLocation()) and, for a step of search results, those
/// results, to be shown again from there without a new search. A value: a
/// pane keeps one, and can take back a copy of it (an archive that failed
/// to open after its rows showed).
class History
{
public:
    struct Step
    {
        QString location;
        std::shared_ptr<FoundRows> results;
    };

    /// The locations of the steps back and forward, the nearest last.
    QStringList backLocations() const { return locationsOf(m_back); }
    QStringList forwardLocations() const { return locationsOf(m_forward); }
    /// The place recorded last: the one shown, once its listing came.
    const QString &last() const { return m_last.location; }
    const std::shared_ptr<FoundRows> &lastResults() const { return m_last.results; }
    /// While true (a step back or forward), a new place adds no step.
    bool navigating() const { return m_navigating; }
    void setNavigating(bool navigating) { m_navigating = navigating; }

    /// Saved results shown again at the place recorded last.
    void setLastResults(const std::shared_ptr<FoundRows> &results) { m_last.results = results; }
    /// Called by every listing: the place recorded last becomes a step back
    /// when the place changed (not while navigating), which drops the steps
    /// forward.
    void record(const QString &location, const std::shared_ptr<FoundRows> &results);
    /// The nearest step back (forward), current taking its place on the
    /// other side; nothing when there is none.
    std::optional<Step> takeBack(const Step &current) { return take(m_back, m_forward, current); }
    std::optional<Step> takeForward(const Step &current)
    {
        return take(m_forward, m_back, current);
    }

private:
    static QStringList locationsOf(const QList<Step> &steps);
    static std::optional<Step> take(QList<Step> &from, QList<Step> &to, const Step &current);

    QList<Step> m_back;
    QList<Step> m_forward;
    Step m_last;
    bool m_navigating = false;
};
