/*
 * Keeps the steps of a pane in two lists: record() adds steps back, and take() moves between the
 * lists in either direction.
 */
#include "History.h"

void History::record(const QString &location, const std::shared_ptr<FoundRows> &results)
{
    // Listing the same place again keeps the steps forward.
    if (location == m_last.location && results == m_last.results)
        return;
    if (!m_last.location.isEmpty() && !m_navigating) {
        m_back.append(m_last);
        m_forward.clear();
    }
    // Set while navigating too, so the next record() compares with the place shown.
    m_last = {location, results};
}

QStringList History::locationsOf(const QList<Step> &steps)
{
    QStringList locations;
    locations.reserve(steps.size());
    for (const Step &step : steps)
        locations.append(step.location);
    return locations;
}

std::optional<History::Step> History::take(QList<Step> &from, QList<Step> &to, const Step &current)
{
    if (from.isEmpty())
        return std::nullopt;
    const Step step = from.takeLast();
    to.append(current);
    return step;
}
