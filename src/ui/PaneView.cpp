#include "PaneView.h"

#include "AddressBar.h"
#include "DetailsTable.h"
#include "EntryModel.h"
#include "IconGrid.h"
#include "ListMode.h"
#include "PaneMenu.h"

#include "core/Prefs.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

PaneView::PaneView(Panel *pane, AppModel *app, QWidget *parent)
    : QWidget(parent)
    , m_pane(pane)
    , m_app(app)
    , m_prefs(app->prefs())
    , m_layout(new QVBoxLayout(this))
    , m_address(new AddressBar(pane, app, this))
    , m_model(new EntryModel(pane, app, this))
{
    setObjectName(QStringLiteral("pane%1").arg(pane->idx()));
    setMinimumWidth(minWidth);
    // Room for the outline around the children.
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_address);
    watchClicks(m_address);
    installEventFilter(this);
    m_shownLocation = m_pane->currentLocation();

    connect(m_pane, &Panel::entriesChanged, this, &PaneView::reloadRows);
    connect(m_address, &AddressBar::filterCleared, this, &PaneView::closeFilter);
    connect(m_address, &AddressBar::addressDone, this, &PaneView::focusRows);
    connect(m_address, &AddressBar::rowsWanted, this, [this] {
        // From the filter to the rows: the first match is the row chosen.
        if (!m_pane->hasSelection()) {
            for (const Entry &e : m_pane->entries()) {
                if (!e.isParent) {
                    m_pane->setSelection({e.path});
                    break;
                }
            }
        }
        focusRows();
    });
    connect(m_pane, &Panel::resultsChanged, this, [this] {
        if (m_rows && m_pane->showsResults() && m_pane->entries().isEmpty())
            m_rows->scrollToTop();
        updatePlaceholder();
    });
    connect(m_pane, &Panel::selectionChanged, this, &PaneView::pushSelection);
    connect(m_prefs, &Prefs::viewModeChanged, this, &PaneView::buildRows);
    connect(m_prefs, &Prefs::dualChanged, this, qOverload<>(&QWidget::update));
    connect(m_app, &AppModel::activeChanged, this, qOverload<>(&QWidget::update));
    buildRows();
}

PaneView::Outline PaneView::outline() const
{
    // A drag over the pane outranks the active mark, which is drawn only while two panes are
    // shown.
    if (m_targeted)
        return Outline::Targeted;
    if (m_prefs->dual() && m_app->active() == m_pane->idx())
        return Outline::Active;
    return Outline::None;
}

void PaneView::buildRows()
{
    const QString mode = m_prefs->viewMode();
    const QString kind = mode == u"large" || mode == u"small" || mode == u"list"
        ? mode
        : QStringLiteral("details");
    if (m_rows && kind == m_mode)
        return;
    // The old rows go only once the new ones hold the focus: hiding a
    // focused widget hands the focus to the next one, in the other pane,
    // which would then become the active pane for the next key.
    QAbstractItemView *old = m_rows;
    const bool hadFocus = old && old->hasFocus();
    if (old) {
        old->selectionModel()->disconnect(this);
        old->disconnect(this);
        old->viewport()->removeEventFilter(this);
    }
    m_mode = kind;

    if (kind == u"large") {
        m_rows = new IconGrid(48, 100, this);
    } else if (kind == u"small") {
        m_rows = new IconGrid(16, 180, this);
    } else if (kind == u"list") {
        m_rows = new ListMode(this);
    } else {
        m_rows = new DetailsTable(m_pane, m_prefs, m_model, this);
    }
    if (m_rows->model() != m_model)
        m_rows->setModel(m_model);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setDragEnabled(true);
    m_rows->setAcceptDrops(true);
    m_rows->viewport()->setAcceptDrops(true);
    m_rows->setDragDropMode(QAbstractItemView::DragDrop);
    m_rows->setDefaultDropAction(Qt::CopyAction);
    m_rows->setDropIndicatorShown(false);
    m_rows->setContextMenuPolicy(Qt::CustomContextMenu);
    m_rows->viewport()->installEventFilter(this);
    watchClicks(m_rows);

    connect(m_rows, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { openContextMenu(m_rows->viewport()->mapToGlobal(pos)); });
    connect(m_rows, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        const Entry *e = m_model->entryAt(index.row());
        if (!e)
            return;
        // After the click is fully handled: opening may list another folder
        // (resetting the view under the mouse) or ask for a password.
        QTimer::singleShot(0, m_pane, [pane = m_pane, entry = *e] { pane->openEntry(entry); });
    });
    connect(m_rows->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &PaneView::pullSelection);
    // Read now: by the next reload the pane's rows have changed under it.
    connect(m_rows->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &index) {
                if (const Entry *e = m_model->entryAt(index.row()))
                    m_currentPath = e->path;
                emit currentRowChanged();
            });

    m_layout->addWidget(m_rows, 1);
    delete m_placeholder;
    m_placeholder = new QLabel(m_rows->viewport());
    m_placeholder->setObjectName(QStringLiteral("placeholder"));
    m_placeholder->setAlignment(Qt::AlignCenter);
    m_placeholder->setWordWrap(true);
    m_placeholder->setForegroundRole(QPalette::PlaceholderText);
    m_placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
    updatePlaceholder();
    if (old)
        m_rows->show(); // now, not later: a hidden widget takes no focus
    pushSelection();
    if (hadFocus)
        focusRows();
    if (old) {
        m_layout->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
}

void PaneView::reloadRows()
{
    // A refresh of the same place keeps the scroll position; a new place
    // starts at the top.
    const QString location = m_pane->currentLocation();
    const bool samePlace = location == m_shownLocation;
    const int scrolled = m_rows ? m_rows->verticalScrollBar()->value() : 0;
    const int scrolledAcross = m_rows ? m_rows->horizontalScrollBar()->value() : 0;
    // The current row goes with its item, wherever the item now sorts.
    const QString current = samePlace ? m_currentPath : QString();
    const int currentRow = m_rows && samePlace ? m_rows->currentIndex().row() : -1;
    const int currentColumn = m_rows ? qMax(0, m_rows->currentIndex().column()) : 0;
    m_shownLocation = location;
    {
        QScopedValueRollback guard(m_syncing, true);
        m_model->reload();
    }
    updatePlaceholder();
    if (m_rows && samePlace) {
        m_rows->verticalScrollBar()->setValue(scrolled);
        m_rows->horizontalScrollBar()->setValue(scrolledAcross);
    }
    bool currentKept = false;
    if (m_rows && !current.isEmpty()) {
        const QList<Entry> &entries = m_pane->entries();
        for (int row = 0; row < entries.size(); ++row) {
            if (entries.at(row).path == current) {
                QScopedValueRollback guard(m_syncing, true);
                m_rows->selectionModel()->setCurrentIndex(m_model->index(row, currentColumn),
                                                          QItemSelectionModel::NoUpdate);
                currentKept = true;
                break;
            }
        }
    }
    // Its item gone (deleted, moved away): the row that took its place, as
    // after a deletion in any list, not the top.
    if (m_rows && !currentKept && currentRow >= 0 && m_model->rowCount() > 0) {
        QScopedValueRollback guard(m_syncing, true);
        m_rows->selectionModel()->setCurrentIndex(
            m_model->index(qMin(currentRow, m_model->rowCount() - 1), currentColumn),
            QItemSelectionModel::NoUpdate);
        currentKept = true;
    }
    {
        // The cursor stays where the user left it, off the marked row too.
        QScopedValueRollback keep(m_keepCurrent, currentKept);
        pushSelection();
    }
    // The arrow keys start from the top row of a new place.
    if (m_rows && !m_rows->currentIndex().isValid() && m_model->rowCount() > 0)
        m_rows->selectionModel()->setCurrentIndex(m_model->index(0, 0),
                                                  QItemSelectionModel::NoUpdate);
    emit currentRowChanged();
}

void PaneView::openFilter()
{
    // -1 means that no position is remembered. With a filter already in force the present position
    // belongs to the shortened list, so it is not taken.
    if (m_scrollBeforeFilter < 0 && m_pane->filter().isEmpty())
        m_scrollBeforeFilter = m_rows ? m_rows->verticalScrollBar()->value() : 0;
    activate();
    m_address->showFilter();
}

void PaneView::closeFilter()
{
    const int scrolled = m_scrollBeforeFilter;
    m_scrollBeforeFilter = -1;
    const bool found = m_pane->closeFilter();
    m_address->hideFilter();
    focusRows();
    if (!m_rows)
        return;
    if (!found) {
        if (scrolled >= 0)
            m_rows->verticalScrollBar()->setValue(scrolled);
        return;
    }
    // What the filter found stays the current row, in sight.
    const QModelIndexList selected = m_rows->selectionModel()->selectedRows();
    QModelIndex current = m_rows->currentIndex();
    if (!selected.isEmpty() && !m_rows->selectionModel()->isRowSelected(current.row(), {})) {
        current = selected.first();
        QScopedValueRollback guard(m_syncing, true);
        m_rows->selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    }
    if (current.isValid())
        m_rows->scrollTo(current);
}

const Entry *PaneView::currentEntry() const
{
    return m_rows ? m_model->entryAt(m_rows->currentIndex().row()) : nullptr;
}

QString PaneView::placeholder() const
{
    const QList<Entry> &rows = m_pane->entries();
    // The parent row alone counts as empty.
    const bool none = rows.isEmpty() || (rows.size() == 1 && rows.first().isParent);
    // Asked before the folder state, so an active filter wins over it. A search still running
    // shows no such text, as matches may yet come.
    if (none && (!m_pane->filter().isEmpty() || (m_pane->showsResults() && !m_pane->searching())))
        return tr("没有匹配的项目");
    switch (m_pane->folderState()) {
    case Panel::FolderState::Missing:
        return tr("文件夹不存在");
    case Panel::FolderState::Unreadable:
        return tr("没有权限读取此文件夹");
    case Panel::FolderState::Listed:
        break;
    }
    return QString();
}

void PaneView::updatePlaceholder()
{
    if (!m_placeholder)
        return;
    const QString text = placeholder();
    m_placeholder->setText(text);
    m_placeholder->setGeometry(m_rows->viewport()->rect());
    m_placeholder->setVisible(!text.isEmpty());
}

void PaneView::pushSelection()
{
    if (m_syncing || !m_rows)
        return;
    const int rows = m_model->rowCount();
    const int lastColumn = m_model->columnCount() - 1;
    QItemSelection selection;
    int first = -1;
    qsizetype count = 0;
    // A run of neighbouring rows is one range, so selecting all of 200,000
    // rows is one range, not 200,000.
    for (const Panel::RowRun &run : m_pane->selectedRows()) {
        if (run.first >= rows)
            break;
        const int last = int(qMin<qsizetype>(run.last, rows - 1));
        selection.append(QItemSelectionRange(m_model->index(int(run.first), 0),
                                             m_model->index(last, lastColumn)));
        count += last - run.first + 1;
        if (first < 0)
            first = int(run.first);
    }
    QScopedValueRollback guard(m_syncing, true);
    QItemSelectionModel *model = m_rows->selectionModel();
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    if (count == 1 && !m_keepCurrent && m_rows->currentIndex().row() != first) {
        // One row chosen by the model (the folder just left, a pasted
        // file): make it current and show it. Already current, it stays
        // where the user scrolled.
        const QModelIndex index = m_model->index(first, 0);
        model->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        m_rows->scrollTo(index);
    }
}

void PaneView::pullSelection()
{
    if (m_syncing)
        return;
    // Handed over as rows: the pane reads their paths only when asked for.
    const QItemSelection selection = m_rows->selectionModel()->selection();
    std::vector<Panel::RowRun> runs;
    runs.reserve(size_t(selection.size()));
    for (const QItemSelectionRange &range : selection) {
        if (range.isValid())
            runs.push_back({range.top(), range.bottom()});
    }
    {
        QScopedValueRollback guard(m_syncing, true);
        m_pane->setSelectedRows(std::move(runs));
    }
    if (m_pane->hasSelection() && m_prefs->dual())
        activate();
}

void PaneView::focusRows()
{
    if (!m_rows)
        return;
    m_rows->setFocus(Qt::OtherFocusReason);
    // The arrow keys need a row to start from: a selected one if there is any, otherwise the top
    // row. NoUpdate leaves the selection as it is.
    if (!m_rows->currentIndex().isValid() && m_model->rowCount() > 0) {
        const QModelIndexList selected = m_rows->selectionModel()->selectedRows();
        const QModelIndex index = selected.isEmpty() ? m_model->index(0, 0) : selected.first();
        m_rows->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
}

QMenu *PaneView::openContextMenu(const QPoint &globalPos)
{
    // Comes first, because the menu's commands act on the active pane.
    activate();
    QMenu *menu = PaneMenu::create(m_app, m_pane, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup() returns at once, so the caller gets a menu that is still open; it deletes itself
    // when closed.
    menu->popup(globalPos);
    return menu;
}

QMenu *PaneView::openContextMenuAtCurrentRow()
{
    if (!m_rows)
        return nullptr;
    const QModelIndex current = m_rows->currentIndex();
    QPoint at(0, 0);
    if (current.isValid()) {
        // As a right click on the row would: the commands have a row.
        const Entry *e = m_model->entryAt(current.row());
        if (e && !e->isParent && m_pane->selection().isEmpty())
            m_pane->setSelection({e->path});
        const QRect row = m_rows->visualRect(current);
        if (m_rows->viewport()->rect().intersects(row))
            at = QPoint(row.left() + row.height() / 2, row.bottom());
    }
    return openContextMenu(m_rows->viewport()->mapToGlobal(at));
}

void PaneView::toggleMarkAndMoveDown()
{
    if (!m_rows || m_model->rowCount() == 0)
        return;
    QModelIndex current = m_rows->currentIndex();
    if (!current.isValid())
        current = m_model->index(0, 0);
    const Entry *e = m_model->entryAt(current.row());
    if (e && !e->isParent) {
        // A row the cursor alone picked (the arrows select where they land)
        // is not marked yet: the first mark keeps it, as the user sees it
        // chosen, rather than dropping it.
        QItemSelectionModel *model = m_rows->selectionModel();
        const QModelIndexList chosen = model->selectedRows();
        const bool pickedByCursor = chosen.size() == 1 && chosen.first().row() == current.row()
            && m_lastMarked != QPersistentModelIndex(m_model->index(current.row(), 0));
        model->select(current,
                      (pickedByCursor ? QItemSelectionModel::Select : QItemSelectionModel::Toggle)
                          | QItemSelectionModel::Rows);
        m_lastMarked = QPersistentModelIndex(m_model->index(current.row(), 0));
    }
    const int below = current.row() + 1;
    const QModelIndex next = below < m_model->rowCount() ? m_model->index(below, current.column())
                                                         : current;
    m_rows->selectionModel()->setCurrentIndex(next, QItemSelectionModel::NoUpdate);
    m_rows->scrollTo(next);
}

void PaneView::focusAddress()
{
    activate();
    QLineEdit *field = m_address->field();
    field->setFocus(Qt::ShortcutFocusReason);
    field->selectAll();
}

void PaneView::watchClicks(QWidget *widget)
{
    widget->installEventFilter(this);
    // Finds children at every depth, but only those that exist now; widgets added later are not
    // watched.
    const QList<QWidget *> children = widget->findChildren<QWidget *>();
    for (QWidget *child : children)
        child->installEventFilter(this);
}

void PaneView::activate()
{
    m_app->setActive(m_pane->idx());
}

void PaneView::openInNewTab(const QPoint &pos)
{
    const Entry *e = m_model->entryAt(m_rows->indexAt(pos).row());
    if (!e || !e->isDir || e->isParent || e->unreachable || !e->archive.isEmpty())
        return;
    const QString location = m_pane->inArchive() ? m_pane->shownArchive() + u'/' + e->path
                                                 : e->path;
    QTimer::singleShot(0, m_app, [app = m_app, side = m_pane->idx(), location] {
        app->newTab(side, location);
        app->focusPane(side);
    });
}

void PaneView::setTargeted(bool targeted)
{
    if (m_targeted == targeted)
        return;
    m_targeted = targeted;
    update();
}

bool PaneView::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (button == Qt::BackButton || button == Qt::ForwardButton) {
            // The press moves in the history; no part of the click reaches
            // the rows, which would take it for a click on a row.
            if (event->type() == QEvent::MouseButtonPress) {
                activate();
                if (button == Qt::BackButton)
                    m_pane->goBack();
                else
                    m_pane->goForward();
            }
            return true;
        }
        if (button == Qt::MiddleButton && m_rows && watched == m_rows->viewport()) {
            // A folder opens in a new tab on the release; the rows never see
            // the click, so the selection stays.
            if (event->type() == QEvent::MouseButtonPress)
                activate();
            else if (event->type() == QEvent::MouseButtonRelease)
                openInNewTab(static_cast<QMouseEvent *>(event)->position().toPoint());
            return true;
        }
        if (event->type() != QEvent::MouseButtonRelease)
            activate();
        return false;
    }
    case QEvent::ContextMenu:
        // The Menu key: at the current row, not where the pointer is.
        if (m_rows && watched == m_rows
            && static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
            openContextMenuAtCurrentRow();
            return true;
        }
        return false;
    default:
        break;
    }
    if (!m_rows || watched != m_rows->viewport())
        return false;

    switch (event->type()) {
    case QEvent::Resize:
        if (m_placeholder)
            m_placeholder->setGeometry(m_rows->viewport()->rect());
        return false;
    case QEvent::DragEnter: {
        auto *drag = static_cast<QDragEnterEvent *>(event);
        if (!drag->mimeData()->hasUrls())
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        setTargeted(true);
        return true;
    }
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (!drag->mimeData()->hasUrls())
            return false;
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::DragLeave:
        setTargeted(false);
        return true;
    case QEvent::Drop: {
        auto *dropEvent = static_cast<QDropEvent *>(event);
        setTargeted(false);
        drop(dropEvent->mimeData(), dropEvent->modifiers());
        // The pane moves the items itself: the source never removes them.
        dropEvent->setDropAction(Qt::CopyAction);
        dropEvent->accept();
        return true;
    }
    default:
        return false;
    }
}

void PaneView::drop(const QMimeData *data, Qt::KeyboardModifiers keys)
{
    // Only items that name a local file can be handed over; the rest are
    // left out.
    QStringList files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    if (files.isEmpty())
        return;
    // As file managers take the keys: Shift moves, Ctrl copies, no key asks.
    const bool shift = keys & Qt::ShiftModifier;
    const bool control = keys & Qt::ControlModifier;
    const DropAction action = shift && !control ? DropAction::Move
        : control && !shift                     ? DropAction::Copy
                                                : DropAction::Ask;
    // After the drop returns: a drag from the other pane is still inside
    // its QDrag::exec() until then, and the operation may ask questions.
    QTimer::singleShot(0, m_app, [app = m_app, pane = m_pane, files, action] {
        app->dropFiles(files, pane, action);
    });
}

void PaneView::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    const Outline shown = outline();
    if (shown == Outline::None)
        return;
    // The Active group keeps the accent colour even while the window is in the background.
    QColor accent = palette().color(QPalette::Active, QPalette::Highlight);
    if (shown == Outline::Active)
        accent.setAlphaF(0.5f);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(accent, 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its path, so an inset of 1 keeps it inside the widget: at
    // width 400 the path runs from 1 to 399 and the strokes cover 0 to 2 and 398 to 400, just the
    // layout's margin.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 2, 2);
}
