/*
 * Lays out the command buttons and ties each to an operation of the application model. The
 * constructor's helper makes the command buttons all the same way and names them by their caption,
 * which is how button() finds them again. The extract button also gets a menu that is refilled
 * whenever it is about to open. A separate indicator follows the runner's signals through
 * updateIndicator(), which reads the runner's state afresh each time.
 */
#include "ToolbarRow.h"

#include "Icons.h"
#include "PaneMenu.h"

#include "core/Runner.h"
#include "core/Values.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include <functional>

ToolbarRow::ToolbarRow(AppModel *app, QWidget *parent)
    : QWidget(parent)
    , m_app(app)
    , m_indicator(new QToolButton(this))
{
    setObjectName(QStringLiteral("toolbar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(6);

    using Icons::Symbol;
    auto add = [this, row](const QString &caption, Symbol symbol, std::function<void()> run) {
        auto *button = new QToolButton(this);
        // button() looks a button up by this name, so naming and lookup must use the same
        // translated caption.
        button->setObjectName(caption);
        button->setText(caption);
        button->setToolTip(caption);
        button->setIcon(Icons::symbol(symbol));
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        // A click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setMinimumWidth(52); // wider where a language needs it
        connect(button, &QToolButton::clicked, this, std::move(run));
        row->addWidget(button);
    };

    add(tr("添加"), Symbol::Add, [this] { m_app->addSelected(); });
    add(tr("解压"), Symbol::Extract, [this] { m_app->extractSelected(); });
    // Its menu: the dialog, or extracting at once, next to the archives or
    // into folders of their names; made afresh for the selection of the
    // moment.
    auto *extractMenu = new QMenu(this);
    extractMenu->setObjectName(QStringLiteral("extractMenu"));
    connect(extractMenu, &QMenu::aboutToShow, this, [this, extractMenu] {
        // Drops the actions of the last opening; without this they would pile up each time.
        extractMenu->clear();
        connect(extractMenu->addAction(tr("解压…")), &QAction::triggered, this,
                [this] { m_app->extractSelected(); });
        if (const Panel *pane = m_app->activePanel())
            PaneMenu::addQuickExtract(extractMenu, m_app, pane);
    });
    // Must come after add(): the lookup finds only a button already created and named with this
    // caption.
    QToolButton *extract = button(tr("解压"));
    extract->setMenu(extractMenu);
    // The button itself still runs the extraction; only its arrow part opens the menu.
    extract->setPopupMode(QToolButton::MenuButtonPopup);
    add(tr("测试"), Symbol::Test, [this] { m_app->testSelected(); });
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setFixedHeight(36);
    row->addWidget(divider);
    add(tr("复制"), Symbol::Copy, [this] { m_app->copyOrMoveSelected(false, false); });
    add(tr("移动"), Symbol::Move, [this] { m_app->copyOrMoveSelected(true, false); });
    add(tr("删除"), Symbol::Delete, [this] { m_app->deleteSelected(); });
    add(tr("信息"), Symbol::Info, [this] { m_app->showProperties(); });
    row->addStretch(1);

    m_indicator->setObjectName(QStringLiteral("backgroundTask"));
    m_indicator->setIcon(Icons::symbol(Symbol::Hourglass));
    m_indicator->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_indicator->setAutoRaise(true);
    m_indicator->setFocusPolicy(Qt::NoFocus);
    row->addWidget(m_indicator);

    Runner *runner = m_app->runner();
    connect(m_indicator, &QToolButton::clicked, runner, &Runner::showWindow);
    connect(runner, &Runner::runningChanged, this, &ToolbarRow::updateIndicator);
    connect(runner, &Runner::percentChanged, this, &ToolbarRow::updateIndicator);
    // The signals tell only of changes, so the starting state is fetched once here.
    updateIndicator();
}

QToolButton *ToolbarRow::button(const QString &caption) const
{
    // Direct children only, so that no button nested deeper under the same name can answer.
    return findChild<QToolButton *>(caption, Qt::FindDirectChildrenOnly);
}

void ToolbarRow::updateIndicator()
{
    const Runner *runner = m_app->runner();
    m_indicator->setVisible(runner->running());
    m_indicator->setText(
        fillPlaceholders(tr("后台任务 %@%"), {QString::number(qint64(runner->percent()))}));
}
