/*
 * Shows one check box per archive extension and keeps each in step with the desktop's default
 * application for that extension's content type. A click shows the wished state at once, asks the
 * desktop for the change, and the answer leads to a fresh read that has the last word. Answers
 * arrive through callbacks, which hold a guarded pointer to the view; a read also carries the
 * extension's change count, by which an outdated answer is dropped. Showing the tab and the
 * refresh button go through the same read.
 */
#include "AssocView.h"

#include "core/ArchiveTypes.h"
#include "core/Values.h"
#include "platform/MimeAssociations.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int minColumnWidth = 90;

// Check boxes in as many columns of at least minColumnWidth as the width
// holds, scrolling vertically.
class BoxGrid : public QScrollArea
{
public:
    explicit BoxGrid(QWidget *parent)
        : QScrollArea(parent)
        , m_inner(new QWidget(this))
        , m_grid(new QGridLayout)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Rows keep their height at the top; the room left stays below.
        auto *column = new QVBoxLayout(m_inner);
        column->setContentsMargins(0, 0, 0, 0);
        column->addLayout(m_grid);
        column->addStretch(1);
        setWidget(m_inner);
        // The tab's own background, not a panel of the scroll area's.
        viewport()->setAutoFillBackground(false);
        m_inner->setAutoFillBackground(false);
    }

    // Setting m_columns to 0 forces place() to lay out again, because it never computes fewer than
    // one column. With the old count kept, place() would return early and the new item would stay
    // out of the grid.
    void add(QWidget *item)
    {
        item->setParent(m_inner);
        m_items << item;
        m_columns = 0;
        place();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        place();
    }

private:
    void place()
    {
        // The scroll bar's room is always kept, so that its coming and going
        // never changes the number of columns back and forth.
        const int width = contentsRect().width() - verticalScrollBar()->sizeHint().width();
        int spacing = m_grid->horizontalSpacing();
        // A negative spacing means the layout has no single value to report, so the style is asked
        // instead.
        if (spacing < 0)
            spacing = style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
        // n columns need n * 90 plus n - 1 spacings, so one spacing is added to the width before
        // dividing: width 300 with spacing 6 gives 306 / 96 = 3. The minimum of 1 also keeps the
        // division by columns below valid in a very narrow view.
        const int columns = std::max(1, (width + spacing) / (minColumnWidth + spacing));
        if (columns == m_columns)
            return;
        m_columns = columns;
        for (QWidget *item : std::as_const(m_items))
            m_grid->removeWidget(item);
        // QGridLayout's column count doesn't shrink when items leave. Going from 5 columns to 3
        // must therefore also clear the stretch and minimum width of columns 3 and 4, or they
        // would go on taking room while empty.
        const int used = std::max(m_grid->columnCount(), columns);
        for (int c = 0; c < used; ++c) {
            m_grid->setColumnStretch(c, c < columns ? 1 : 0);
            m_grid->setColumnMinimumWidth(c, c < columns ? minColumnWidth : 0);
        }
        // Fills row by row in the order added: with 3 columns, item 7 lands in row 2, column 1,
        // both counted from 0.
        for (int i = 0; i < m_items.size(); ++i)
            m_grid->addWidget(m_items.at(i), i / columns, i % columns);
    }

    QWidget *m_inner;
    QGridLayout *m_grid;
    QList<QWidget *> m_items;
    int m_columns = 0;
};

QFont smaller(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 0.85);
    return font;
}

} // namespace

AssocView::AssocView(MimeAssociations *associations, QWidget *parent)
    : QWidget(parent)
    , m_associations(associations)
{
    auto *column = new QVBoxLayout(this);

    auto *intro = new QLabel(tr("用 Ondrale 打开以下类型的文件（双击打开）："), this);
    intro->setWordWrap(true);
    column->addWidget(intro);

    auto *grid = new BoxGrid(this);
    for (const QString &ext : extensions()) {
        // Off is only the starting value; the desktop is first asked when the tab is shown.
        m_state.insert(ext, false);
        auto *box = new QCheckBox(u'.' + ext, this);
        box->setObjectName(ext);
        m_boxes.insert(ext, box);
        // clicked, not toggled: only the user's changes ask the desktop.
        connect(box, &QCheckBox::clicked, this, [this, ext](bool on) {
            // The box has already changed itself by now; this brings m_state in line before the
            // desktop answers.
            showState(ext, on);
            setAssociation(ext, on);
        });
        grid->add(box);
    }
    column->addWidget(grid, 1);

    auto *buttons = new QHBoxLayout;
    auto *all = new QPushButton(tr("全部选中"), this);
    auto *none = new QPushButton(tr("全部取消"), this);
    auto *refresh = new QPushButton(tr("刷新"), this);
    connect(all, &QPushButton::clicked, this, [this] { setAll(true); });
    connect(none, &QPushButton::clicked, this, [this] { setAll(false); });
    connect(refresh, &QPushButton::clicked, this, &AssocView::refreshStates);
    buttons->addWidget(all);
    buttons->addWidget(none);
    buttons->addWidget(refresh);
    buttons->addStretch(1);
    column->addLayout(buttons);

    m_msgLabel = new QLabel(this);
    m_msgLabel->setObjectName(QStringLiteral("msg"));
    m_msgLabel->setWordWrap(true);
    m_msgLabel->setFont(smaller(m_msgLabel->font()));
    QPalette red = m_msgLabel->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_msgLabel->setPalette(red);
    m_msgLabel->hide();
    column->addWidget(m_msgLabel);

    auto *note = new QLabel(
        tr("取消关联会把该类型交还给系统「归档实用工具」。macOS 可能会弹窗请你确认。"), this);
    note->setWordWrap(true);
    note->setFont(smaller(note->font()));
    note->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(note);
}

// Built once, on first use, in the order of ArchiveTypes::all(). uses is a set of flags, so the
// Associated bit is tested rather than the whole value compared.
const QStringList &AssocView::extensions()
{
    static const QStringList list = [] {
        QStringList made;
        for (const ArchiveTypes::Type &type : ArchiveTypes::all()) {
            if ((type.uses & ArchiveTypes::Associated) != 0)
                made << QString(type.suffix);
        }
        return made;
    }();
    return list;
}

void AssocView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The tab coming to the front, not the window coming back from the dock.
    if (!event->spontaneous())
        refreshStates();
}

void AssocView::refreshStates()
{
    for (const QString &ext : extensions())
        readState(ext);
}

void AssocView::setAssociation(const QString &ext, bool on)
{
    const QString mime = m_associations->contentType(ext);
    if (mime.isEmpty())
        return;
    // Counted before the desktop is asked, so that a read still under way can't overwrite the box
    // with the state from before this change.
    ++m_changes[ext];
    const QString app = on ? QString(MimeAssociations::ownApp) : m_associations->archiveTool(mime);
    QPointer<AssocView> self(this);
    m_associations->setDefault(mime, app, [self, ext](const QString &error) {
        // The view may be gone by the time the desktop answers; the guarded pointer is then null.
        if (!self)
            return;
        if (!error.isEmpty())
            self->setMsg(fillPlaceholders(tr(".%@：%@"), {ext, error}));
        // Read after success and failure alike, so a refused change puts the box back to what the
        // desktop reports.
        self->readState(ext);
    });
}

// Hands the result to answer rather than returning it. Without a content type it answers false at
// once, before this call returns.
void AssocView::isDefaultApp(const QString &ext, const std::function<void(bool)> &answer)
{
    const QString mime = m_associations->contentType(ext);
    if (mime.isEmpty()) {
        answer(false);
        return;
    }
    m_associations->defaultApp(
        mime, [answer](const QString &app) { answer(app == MimeAssociations::ownApp); });
}

// Remembers the change count at the time of asking and shows the answer only if it still holds. A
// read begun at count 1 is dropped if a click raises the count to 2 meanwhile; the read that
// follows that change asks at 2 and counts.
void AssocView::readState(const QString &ext)
{
    const int asked = m_changes.value(ext);
    QPointer<AssocView> self(this);
    isDefaultApp(ext, [self, ext, asked](bool on) {
        if (self && self->m_changes.value(ext) == asked)
            self->showState(ext, on);
    });
}

// ext must come from extensions(), as only those have a box to look up. setChecked() doesn't emit
// clicked, so showing a state never asks the desktop for a change.
void AssocView::showState(const QString &ext, bool on)
{
    m_state[ext] = on;
    m_boxes.value(ext)->setChecked(on);
}

// Sends a separate request per extension, so each one is answered, and may be refused, on its own.
void AssocView::setAll(bool on)
{
    for (const QString &ext : extensions()) {
        showState(ext, on);
        setAssociation(ext, on);
    }
}

void AssocView::setMsg(const QString &msg)
{
    m_msg = msg;
    m_msgLabel->setText(msg);
    m_msgLabel->setVisible(!msg.isEmpty());
}
