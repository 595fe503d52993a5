/*
 * Ties two line edits, an up button and a history menu to one pane by signals running both ways.
 * User edits go to the pane through setAddress() and setFilter(), and the pane's change signals
 * write back only a text that differs, which ends the loop and leaves the cursor alone. Key
 * presses are caught in eventFilter(), which emits signals rather than moving the focus itself.
 */
#include "AddressBar.h"

#include "Icons.h"

#include "operations/AppModel.h"
#include "panes/Panel.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

AddressBar::AddressBar(Panel *pane, AppModel *app, QWidget *parent)
    : QWidget(parent)
    , m_pane(pane)
    , m_app(app)
    , m_up(new QToolButton(this))
    , m_history(new QToolButton(this))
    , m_menu(new QMenu(this))
    , m_field(new QLineEdit(this))
    , m_filter(new QLineEdit(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    row->setSpacing(4);

    m_up->setObjectName(QStringLiteral("up"));
    m_up->setIcon(Icons::symbol(Icons::Symbol::Up));
    m_up->setToolTip(tr("上一级 (⌫)"));
    m_up->setAutoRaise(true);
    // Without focus of its own, a click does not pull the keyboard from the address field and so
    // end its editing.
    m_up->setFocusPolicy(Qt::NoFocus);
    connect(m_up, &QToolButton::clicked, m_pane, &Panel::goUp);

    m_history->setObjectName(QStringLiteral("history"));
    m_history->setIcon(Icons::symbol(Icons::Symbol::History));
    m_history->setToolTip(tr("文件夹历史"));
    m_history->setAutoRaise(true);
    m_history->setFixedWidth(40);
    m_history->setFocusPolicy(Qt::NoFocus);
    m_history->setPopupMode(QToolButton::InstantPopup);
    m_history->setMenu(m_menu);
    connect(m_menu, &QMenu::aboutToShow, this, &AddressBar::fillHistoryMenu);

    m_field->setObjectName(QStringLiteral("address"));
    m_field->setPlaceholderText(tr("地址"));
    m_field->setClearButtonEnabled(false);
    m_field->setText(m_pane->address());
    // textEdited comes from user edits only, so the setText() calls below do not feed back into
    // the pane.
    connect(m_field, &QLineEdit::textEdited, m_pane, &Panel::setAddress);
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        // The text is read before addressDone(): once the focus leaves, restore() may replace it.
        m_pane->goTo(m_field->text());
        emit addressDone();
    });
    connect(m_field, &QLineEdit::editingFinished, this, [this] {
        // Return also emits editingFinished, with the focus still here; only a real departure
        // drops the text.
        if (!m_field->hasFocus())
            restore();
    });
    m_field->installEventFilter(this);
    connect(m_pane, &Panel::addressChanged, this, [this] {
        if (m_field->text() != m_pane->address())
            m_field->setText(m_pane->address());
    });

    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setPlaceholderText(tr("筛选"));
    m_filter->setClearButtonEnabled(true);
    m_filter->setToolTip(tr("只显示名称含有此文字的项目；可用 * 和 ?。Esc 清除。"));
    m_filter->addAction(Icons::symbol(Icons::Symbol::Search), QLineEdit::LeadingPosition);
    m_filter->hide();
    m_filter->installEventFilter(this);
    // Unlike textEdited, textChanged also reports clear() and setText(), which hideFilter() relies
    // on.
    connect(m_filter, &QLineEdit::textChanged, m_pane, &Panel::setFilter);
    connect(m_filter, &QLineEdit::returnPressed, this, &AddressBar::rowsWanted);
    connect(m_filter, &QLineEdit::editingFinished, this, [this] {
        // A filter that still has text keeps its field in view after the focus goes.
        if (m_filter->text().isEmpty() && !m_filter->hasFocus())
            m_filter->hide();
    });
    connect(m_pane, &Panel::filterChanged, this, [this] {
        if (m_filter->text() != m_pane->filter())
            m_filter->setText(m_pane->filter());
        // A filter ended by going elsewhere takes its field with it.
        if (m_pane->filter().isEmpty() && !m_filter->hasFocus())
            m_filter->hide();
    });

    row->addWidget(m_up);
    row->addWidget(m_history);
    // Stretch 3 to 2 shares the spare width; while the filter is hidden, the address takes it all.
    row->addWidget(m_field, 3);
    row->addWidget(m_filter, 2);
}

void AddressBar::showFilter()
{
    m_filter->show();
    m_filter->setFocus(Qt::ShortcutFocusReason);
    m_filter->selectAll();
}

void AddressBar::hideFilter()
{
    // Clearing emits textChanged if there was text, so the pane's filter is emptied too.
    m_filter->clear();
    m_filter->hide();
}

void AddressBar::fillHistoryMenu()
{
    m_menu->clear();
    // With 25 locations the first 20 are listed; with 5, mid() returns just those.
    const QStringList recent = m_app->history().mid(0, historyItems);
    for (const QString &location : recent) {
        QAction *action = m_menu->addAction(location);
        // The pane as context drops the connection if it is destroyed.
        connect(action, &QAction::triggered, m_pane,
                [pane = m_pane, location] { pane->goTo(location); });
    }
}

void AddressBar::restore()
{
    m_pane->setAddress(m_pane->currentLocation());
    m_field->setText(m_pane->address());
}

bool AddressBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_filter && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape) {
            emit filterCleared();
            // Returning true keeps the key from the line edit.
            return true;
        }
        if (key == Qt::Key_Down || key == Qt::Key_PageDown) {
            emit rowsWanted();
            return true;
        }
    }
    if (watched == m_field && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Restored first, so listeners to addressDone() find the pane's location in the field.
        restore();
        emit addressDone();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
