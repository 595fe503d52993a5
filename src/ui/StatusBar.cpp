/*
 * Shows counts, sizes and the present state of the active pane, with buttons that stop its search
 * or its listing. follow() ties the bar to one pane at a time and drops the signals of the one
 * before. The pane's signals go through scheduleRefresh(), which folds a burst of them into one
 * refresh(), and that sets the labels from the pane as it is then. The item count and total size
 * are cached, and counted again only when m_countsStale is set.
 */
#include "StatusBar.h"

#include "core/Prefs.h"
#include "core/Values.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Plain text, so markup characters in a name or note show as they are. The size is scaled from the
// label's own font: 10 points become 9.
QLabel *captionLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    QFont caption = label->font();
    caption.setPointSizeF(caption.pointSizeF() * 0.9);
    label->setFont(caption);
    return label;
}

} // namespace

StatusBar::StatusBar(AppModel *app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
    , m_count(captionLabel(QStringLiteral("count"), this))
    , m_size(captionLabel(QStringLiteral("size"), this))
    , m_modified(captionLabel(QStringLiteral("modified"), this))
    , m_unlisted(captionLabel(QStringLiteral("unlisted"), this))
    , m_note(captionLabel(QStringLiteral("note"), this))
    , m_format(captionLabel(QStringLiteral("format"), this))
    , m_filter(captionLabel(QStringLiteral("filter"), this))
    , m_search(captionLabel(QStringLiteral("search"), this))
    , m_stop(new QPushButton(tr("停止搜索"), this))
    , m_reading(captionLabel(QStringLiteral("reading"), this))
    , m_stopReading(new QPushButton(tr("停止读取"), this))
{
    m_stop->setObjectName(QStringLiteral("stopSearch"));
    // Without a focus policy, a click on the button leaves the keyboard focus where it was.
    m_stop->setFocusPolicy(Qt::NoFocus);
    m_stop->setFlat(true);
    m_stop->hide();
    // m_pane is read at the click, so this one connection serves whichever pane is followed then.
    connect(m_stop, &QPushButton::clicked, this, [this] {
        if (m_pane)
            m_pane->stopSearch();
    });
    m_stopReading->setObjectName(QStringLiteral("stopReading"));
    m_stopReading->setFocusPolicy(Qt::NoFocus);
    m_stopReading->setFlat(true);
    m_stopReading->hide();
    m_reading->hide();
    connect(m_stopReading, &QPushButton::clicked, this, [this] {
        if (m_pane)
            m_pane->stopListing();
    });
    setObjectName(QStringLiteral("statusBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(18);
    row->addWidget(m_count);
    row->addWidget(m_size);
    row->addWidget(m_modified);
    row->addWidget(m_unlisted);
    row->addWidget(m_note);
    row->addWidget(m_filter);
    row->addWidget(m_search);
    row->addWidget(m_stop);
    row->addWidget(m_reading);
    row->addWidget(m_stopReading);
    row->addStretch(1);
    row->addWidget(m_format);

    // follow() accepts the same pane again, so these signals may call it even when the active pane
    // stayed the same.
    auto rebind = [this] { follow(m_app->activePanel()); };
    connect(m_app, &AppModel::activeChanged, this, rebind);
    connect(m_app, &AppModel::panelsChanged, this, rebind);
    connect(m_app->prefs(), &Prefs::dualChanged, this, rebind);
    rebind();
}

// For the same pane only the labels are refreshed; connecting again would make its signals arrive
// twice.
void StatusBar::follow(Panel *pane)
{
    if (m_pane != pane) {
        // This drops the lambda's connection too, as the bar is its context object.
        if (m_pane)
            disconnect(m_pane, nullptr, this, nullptr);
        m_pane = pane;
        m_countsStale = true;
        if (m_pane) {
            // Only a change of rows makes the counts stale; the signals below leave them, so a
            // moved selection doesn't walk the whole folder again.
            connect(m_pane, &Panel::entriesChanged, this, [this] {
                m_countsStale = true;
                scheduleRefresh();
            });
            connect(m_pane, &Panel::selectionChanged, this, &StatusBar::scheduleRefresh);
            connect(m_pane, &Panel::archiveChanged, this, &StatusBar::scheduleRefresh);
            connect(m_pane, &Panel::filterChanged, this, &StatusBar::scheduleRefresh);
            connect(m_pane, &Panel::resultsChanged, this, &StatusBar::scheduleRefresh);
            connect(m_pane, &Panel::listingChanged, this, &StatusBar::scheduleRefresh);
        }
    }
    refresh();
}

void StatusBar::scheduleRefresh()
{
    // A listing changes rows and selection one after the other; count the
    // rows once for both.
    if (m_scheduled)
        return;
    m_scheduled = true;
    // Fires once control is back in the event loop, so refresh() sees the state after the whole
    // burst; with the bar as context, it isn't called once the bar is destroyed.
    QTimer::singleShot(0, this, &StatusBar::refresh);
}

void StatusBar::refresh()
{
    // Cleared first, so a signal from now on queues a refresh of its own.
    m_scheduled = false;
    if (!m_pane) {
        m_count->clear();
        m_size->clear();
        m_modified->clear();
        m_unlisted->clear();
        m_unlisted->setVisible(false);
        m_note->clear();
        m_note->setVisible(false);
        m_format->clear();
        m_filter->hide();
        m_search->hide();
        m_stop->hide();
        m_reading->hide();
        m_stopReading->hide();
        return;
    }
    const QList<Entry> &entries = m_pane->entries();
    if (m_countsStale) {
        m_items = 0;
        m_total = 0;
        for (const Entry &e : entries) {
            if (e.isParent)
                continue;
            ++m_items;
            // A negative size counts as 0: sizes 100, -1 and 50 give 150.
            m_total += qMax<qint64>(0, e.size);
        }
        m_countsStale = false;
    }
    const qint64 items = m_items, total = m_total;
    qint64 selected = 0, selectedSize = 0;
    const Entry *single = nullptr;
    for (const Panel::RowRun &run : m_pane->selectedRows()) {
        // A run includes both ends: 3 to 5 is three rows. The parent row is passed over, so
        // selecting it with one file still counts as 1.
        for (qsizetype row = run.first; row <= run.last; ++row) {
            const Entry &e = entries.at(row);
            if (e.isParent)
                continue;
            ++selected;
            selectedSize += qMax<qint64>(0, e.size);
            // The last item counted, read only when selected is 1 and it is therefore the one
            // item. It points into the pane's list and isn't kept beyond this call.
            single = &e;
        }
    }

    // tr() puts the count into %Ln first, and arg() then fills %1 with the selected number.
    m_count->setText(
        tr("选定 %1 / %Ln 个项目", nullptr, int(items)).arg(QLocale().toString(selected)));
    if (selected > 0)
        m_size->setText(fillPlaceholders(tr("选定大小 %@"), {fileSizeText(selectedSize)}));
    else
        m_size->setText(fillPlaceholders(tr("总计 %@"), {fileSizeText(total)}));
    m_modified->setVisible(selected == 1);
    if (selected == 1)
        m_modified->setText(fillPlaceholders(tr("修改时间 %@"), {single->modified}));

    const int unlisted = m_pane->unlisted();
    m_unlisted->setVisible(unlisted > 0);
    m_unlisted->setText(unlisted > 0 ? tr("%Ln 个项目未显示", nullptr, unlisted) : QString());
    m_unlisted->setToolTip(
        unlisted > 0 ? tr("这些成员的路径以“/”开头或含有“..”，会指向压缩包之外，因此不显示；"
                          "解压整个压缩包时仍会包括它们。")
                     : QString());

    m_note->setVisible(!m_pane->note().isEmpty());
    m_note->setText(m_pane->note());

    const bool filtered = !m_pane->filter().isEmpty();
    m_filter->setVisible(filtered);
    if (filtered)
        m_filter->setText(tr("显示 %1 / %Ln 个项目", nullptr, int(m_pane->unfilteredCount()))
                              .arg(QLocale().toString(items)));
    const bool results = m_pane->showsResults();
    m_search->setVisible(results);
    // The stop button goes when the search ends, while the label stays with the final number.
    m_stop->setVisible(results && m_pane->searching());
    if (results) {
        const int found = int(m_pane->unfilteredCount());
        QString text = m_pane->searching() ? tr("正在搜索，已找到 %Ln 个", nullptr, found)
                                           : tr("找到 %Ln 个", nullptr, found);
        // Folders and, when archives are searched too, archives.
        if (const int unreadable = m_pane->unreadableFolders(); unreadable > 0)
            text = tr("%1；%2").arg(text, tr("%Ln 个项目无法读取", nullptr, unreadable));
        m_search->setText(text);
    }

    const bool reading = m_pane->listing();
    m_reading->setVisible(reading);
    m_stopReading->setVisible(reading);
    if (reading) {
        const qsizetype read = m_pane->listedCount();
        m_reading->setText(read > 0
                               ? fillPlaceholders(tr("正在读取「%@」，已读 %@ 个项目"),
                                                  {m_pane->listingName(), QLocale().toString(read)})
                               : fillPlaceholders(tr("正在读取「%@」…"), {m_pane->listingName()}));
    }

    const auto type = m_pane->archiveHeader().constFind(QStringLiteral("Type"));
    // Outside an archive, or without this header entry, the label is hidden and the iterator isn't
    // dereferenced.
    const bool showFormat = m_pane->inArchive() && type != m_pane->archiveHeader().constEnd();
    m_format->setVisible(showFormat);
    m_format->setText(showFormat ? fillPlaceholders(tr("格式：%@"), {*type}) : QString());
}
