/*
 * Shows a folder comparison as a filtered table, keeps one synchronisation choice per comparison
 * row, and turns those choices into a plan the user confirms in a preview. The flow taken from the
 * AppModel does the comparing and synchronising; its signals drive the dialog, which then re-reads
 * the result, resets the choices and rebuilds the list. Two kinds of row number are in use:
 * positions in the comparison, which index the choices, and positions in the filtered view, which
 * the table model maps back. A row's choice is stored at its anchor row, so rows that share an
 * anchor share one choice. Filters affect the view and the bulk choice, not the plan.
 */
#include "CompareDialog.h"

#include "Placement.h"

#include "core/Prefs.h"
#include "core/Values.h"
#include "operations/AppModel.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// What a row's choice comes to, as its column shows it: an arrow for a
// copy, the side for a deletion, "?" for a choice that is refused as it
// stands (two different files when neither is newer, a file against a
// folder), nothing when there is nothing to do.
QString effectText(const Comparison &c, const CompareRow &row, SyncChoice choice)
{
    const bool left = row.left >= 0;
    const bool right = row.right >= 0;
    // True only for a folder present on both sides. There is nothing to copy for the folder as
    // such, so ToRight and ToLeft show no arrow for it.
    const bool folders = left && right && !row.kindsDiffer && c.leftItem(row)->isDir;
    switch (choice) {
    case SyncChoice::Skip:
        return {};
    case SyncChoice::Newer:
        // Tested before the one-sided and newer cases, so a file against a folder shows "?"
        // whatever its status says.
        if (row.kindsDiffer || row.status == CompareStatus::Different)
            return QStringLiteral("?");
        if (row.status == CompareStatus::LeftOnly || row.status == CompareStatus::NewerLeft)
            return QStringLiteral("→");
        if (row.status == CompareStatus::RightOnly || row.status == CompareStatus::NewerRight)
            return QStringLiteral("←");
        return {};
    case SyncChoice::ToRight:
        if (row.kindsDiffer)
            return QStringLiteral("?");
        // Any file on the left that is not equal gets the arrow, including one with status
        // NewerRight: an explicit direction overrides the dates, where Newer would show "←" for
        // the same row. A RightOnly row has no left item and shows nothing.
        return left && row.status != CompareStatus::Equal && !folders ? QStringLiteral("→")
                                                                      : QString();
    case SyncChoice::ToLeft:
        if (row.kindsDiffer)
            return QStringLiteral("?");
        return right && row.status != CompareStatus::Equal && !folders ? QStringLiteral("←")
                                                                       : QString();
    case SyncChoice::DeleteLeft:
        // Deletion asks only whether that side has the item, so equal rows, shared folders and
        // rows whose kinds differ can be deleted too.
        return left ? CompareDialog::tr("删除左侧") : QString();
    case SyncChoice::DeleteRight:
        return right ? CompareDialog::tr("删除右侧") : QString();
    }
    return {};
}

// Equal rows fall through to the palette's placeholder colour, so they recede behind the
// differences and follow the current theme; the other colours are fixed.
QColor statusColor(CompareStatus status)
{
    switch (status) {
    case CompareStatus::LeftOnly:
        return QColor(30, 100, 210);
    case CompareStatus::RightOnly:
        return QColor(20, 140, 60);
    case CompareStatus::NewerLeft:
    case CompareStatus::NewerRight:
        return QColor(200, 110, 0);
    case CompareStatus::Different:
        return QColor(210, 40, 40);
    case CompareStatus::Equal:
        break;
    }
    return QApplication::palette().color(QPalette::PlaceholderText);
}

// Gives empty text for a side that lacks the item, for folders and for a negative size. A size of
// 0 is still shown, so an empty file differs visibly from a missing one.
QString sizeOf(const CompareItem *item)
{
    return item && !item->isDir && item->size >= 0 ? fileSizeText(item->size) : QString();
}

} // namespace

// The rows the filters let through, over the comparison itself: a
// comparison may hold hundreds of thousands.
class CompareRows : public QAbstractTableModel
{
public:
    // Keeps a reference to the caller's list, not a copy: the list must stay the same object for
    // as long as the model is used, though its contents may be replaced. After changing them, call
    // choicesChanged() or show() so the view repaints.
    CompareRows(const QList<SyncChoice> &choices, QObject *parent)
        : QAbstractTableModel(parent)
        , m_choices(choices)
    {
    }

    // The row numbers mean something only together with their comparison, so both are swapped
    // inside one model reset. The shared pointer keeps the comparison alive while it is on screen.
    void show(std::shared_ptr<const Comparison> comparison, QList<qsizetype> rows)
    {
        beginResetModel();
        m_comparison = std::move(comparison);
        m_rows = std::move(rows);
        endResetModel();
    }
    void choicesChanged()
    {
        // The whole column is announced, not just the edited rows, because a folder's choice also
        // shows on the rows anchored to it. The empty check avoids building an index for row -1.
        if (!m_rows.isEmpty())
            emit dataChanged(index(0, 4), index(int(m_rows.size()) - 1, 4));
    }
    // Maps a view position to a comparison position: with rows {0, 2, 5}, position 1 gives 2. Out
    // of range gives -1, which CompareDialog::choose() skips.
    qsizetype rowAt(int position) const { return m_rows.value(position, -1); }
    const QList<qsizetype> &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 7; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_comparison || !index.isValid())
            return {};
        const Comparison &c = *m_comparison;
        // Two steps: the view row picks a number from m_rows, and that number picks the row in the
        // comparison.
        const CompareRow &row = c.rows.at(m_rows.at(index.row()));
        const CompareItem *l = c.leftItem(row);
        const CompareItem *r = c.rightItem(row);
        switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
            case 0:
                return Comparer::shownPath(row.path);
            case 1:
                return sizeOf(l);
            case 2:
                return l ? Comparer::timeText(l->time) : QString();
            case 3:
                return row.kindsDiffer ? CompareDialog::tr("不同（文件与文件夹）")
                                       : Comparer::statusName(row.status);
            case 4:
                // The effect is worked out for the anchor row, so an item below a one-sided folder
                // shows what happens to that folder. The size check matters because the dialog's
                // constructor can show a result the flow already holds while the choices are still
                // empty.
                return row.anchor < m_choices.size()
                    ? effectText(c, c.rows.at(row.anchor), m_choices.at(row.anchor))
                    : QString();
            case 5:
                return sizeOf(r);
            case 6:
                return r ? Comparer::timeText(r->time) : QString();
            }
            return {};
        case Qt::ToolTipRole: {
            // The tooltip is the same in each column: the path, then the problem text of the left
            // and the right item where there is one.
            QStringList lines{Comparer::shownPath(row.path)};
            for (const CompareItem *item : {l, r}) {
                if (item && !item->problem.isEmpty())
                    lines << item->problem;
            }
            return lines.join(u'\n');
        }
        case Qt::DecorationRole:
            if (index.column() != 0)
                return {};
            // The left item decides the icon and the right one is used only without it, so a row
            // must have at least one side. A folder against a file therefore shows the left one's
            // kind.
            return QApplication::style()->standardIcon(
                (l ? l->isDir : r->isDir) ? QStyle::SP_DirIcon : QStyle::SP_FileIcon);
        case Qt::ForegroundRole:
            // Rows whose kinds differ borrow the colour of Different, whatever their status, in
            // both the name and the comparison column.
            if (index.column() == 3 || index.column() == 0)
                return statusColor(row.kindsDiffer ? CompareStatus::Different : row.status);
            // What follows the folder above it is dimmed: its choice is the folder's.
            if (index.column() == 4 && row.anchor != m_rows.at(index.row()))
                return QApplication::palette().color(QPalette::PlaceholderText);
            return {};
        case Qt::TextAlignmentRole:
            if (index.column() == 1 || index.column() == 5)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            if (index.column() == 4)
                return int(Qt::AlignCenter);
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case 0:
            return CompareDialog::tr("名称");
        case 1:
            return CompareDialog::tr("左侧大小");
        case 2:
            return CompareDialog::tr("左侧修改时间");
        case 3:
            return CompareDialog::tr("比较");
        case 4:
            return CompareDialog::tr("操作");
        case 5:
            return CompareDialog::tr("右侧大小");
        case 6:
            return CompareDialog::tr("右侧修改时间");
        }
        return {};
    }

private:
    const QList<SyncChoice> &m_choices;
    std::shared_ptr<const Comparison> m_comparison;
    QList<qsizetype> m_rows;
};

namespace {

// The preview's rows: every action with its bytes, the refused rows first
// with their reasons.
class PreviewRows : public QAbstractTableModel
{
public:
    // Takes its own copy of the plan, so the preview keeps showing the same actions whatever
    // happens to the choices afterwards.
    PreviewRows(SyncPlan plan, QObject *parent)
        : QAbstractTableModel(parent)
        , m_plan(std::move(plan))
    {
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_plan.refused.size() + m_plan.actions.size());
    }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 4; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const qsizetype n = index.row();
        // Refusals fill the first rows and the actions follow. With 2 refusals and 3 actions there
        // are 5 rows: rows 0 and 1 are refusals, and row 3 is action 3 - 2 = 1.
        const bool refused = n < m_plan.refused.size();
        if (role == Qt::BackgroundRole)
            return refused ? QVariant(QColor(230, 60, 60, 70)) : QVariant();
        if (role == Qt::TextAlignmentRole && index.column() == 2)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        // Tooltips go through the same code as the cell text, so a path or reason cut off by the
        // column width can be read in full.
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        if (refused) {
            const SyncRefusal &r = m_plan.refused.at(n);
            switch (index.column()) {
            case 0:
                return CompareDialog::tr("不同步");
            case 1:
                return Comparer::shownPath(r.path);
            case 3:
                return r.reason;
            }
            return {};
        }
        const SyncAction &a = m_plan.actions.at(n - m_plan.refused.size());
        switch (index.column()) {
        case 0:
            return SyncPlanner::actionName(a);
        case 1:
            // The slash marks folders. The explicit QString matters where + yields a string
            // builder expression, which a QVariant cannot hold.
            return QString(Comparer::shownPath(a.path)
                           + (a.isDir ? QStringLiteral("/") : QString()));
        case 2:
            // Only copies move data, so deletions leave the byte column empty and do not show a
            // misleading 0.
            return a.kind == SyncAction::Kind::ToLeft || a.kind == SyncAction::Kind::ToRight
                ? fileSizeText(a.bytes)
                : QString();
        case 3:
            // The count includes the folder itself, hence the subtraction: 5 items reads as the
            // folder with 4 items in it, and a count of 1 adds no remark.
            if (a.isDir && a.items > 1)
                return CompareDialog::tr("连同其中的 %Ln 个项目", nullptr, int(a.items - 1));
            return {};
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        switch (section) {
        case 0:
            return CompareDialog::tr("操作");
        case 1:
            return CompareDialog::tr("项目");
        case 2:
            return CompareDialog::tr("复制的数据");
        case 3:
            return CompareDialog::tr("说明");
        }
        return {};
    }

private:
    SyncPlan m_plan;
};

// Builds the text under the preview table, one line per kind of action that occurs, then the
// remarks. Kinds with a count of 0 are left out, so the summary stays as short as the plan allows.
QString planSummary(const SyncPlan &plan, const Comparison &c)
{
    using Kind = SyncAction::Kind;
    QStringList lines;
    // The side's name also selects which location is printed, so the text passed as "where" must
    // be exactly the translated word compared here.
    const auto copies = [&](Kind kind, const QString &where) {
        if (const qsizetype n = plan.count(kind); n > 0)
            lines << fillPlaceholders(
                CompareDialog::tr("复制到%@（%@）：%@，共 %@"),
                {where, where == CompareDialog::tr("左侧") ? c.left.location() : c.right.location(),
                 CompareDialog::tr("%Ln 个项目", nullptr, int(n)), fileSizeText(plan.bytes(kind))});
    };
    copies(Kind::ToLeft, CompareDialog::tr("左侧"));
    copies(Kind::ToRight, CompareDialog::tr("右侧"));
    // The ending tells the user what deletion means on that side: removal from the archive when
    // the side lies in one, otherwise a move to the Trash.
    const auto deletions = [&](Kind kind, const CompareSide &side, const QString &text) {
        if (const qsizetype n = plan.count(kind); n > 0)
            lines << fillPlaceholders(text, {CompareDialog::tr("%Ln 个项目", nullptr, int(n))})
                    + (side.inArchive() ? CompareDialog::tr("（从压缩包中删除）")
                                        : CompareDialog::tr("（移到废纸篓）"));
    };
    deletions(Kind::DeleteLeft, c.left, CompareDialog::tr("删除左侧：%@"));
    deletions(Kind::DeleteRight, c.right, CompareDialog::tr("删除右侧：%@"));
    if (std::any_of(plan.actions.cbegin(), plan.actions.cend(),
                    [](const SyncAction &a) { return a.replaces; }))
        lines << CompareDialog::tr(
            "被替换的文件先移到废纸篓（压缩包中的由 7-Zip 替换）；删除在所有复制完成之后进行。");
    if (!plan.refused.isEmpty())
        lines << CompareDialog::tr("%Ln 个项目不能同步（已标出原因），不会处理。", nullptr,
                                   int(plan.refused.size()));
    // The same test disables the preview's run button, so this line explains why it is greyed out.
    if (plan.isEmpty())
        lines << CompareDialog::tr("没有要同步的项目。");
    return lines.join(u'\n');
}

} // namespace

// Builds the widgets and wires them to the flow without starting a comparison; showFor() does
// that. The flow is held by reference, so it must outlive the dialog.
CompareDialog::CompareDialog(AppModel *model, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_flow(model->comparing())
{
    setWindowTitle(tr("比较文件夹"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(860, 520);

    auto *column = new QVBoxLayout(this);
    m_left = new QLabel(this);
    m_left->setObjectName(QStringLiteral("left"));
    m_right = new QLabel(this);
    m_right->setObjectName(QStringLiteral("right"));
    for (QLabel *label : {m_left, m_right}) {
        // Locations are data: in a QLabel's automatic mode, a folder name that looks like markup
        // would be rendered as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(label);
    }
    m_left->setText(fillPlaceholders(tr("左侧：%@"), {shownName(m_flow.left().location())}));
    m_right->setText(fillPlaceholders(tr("右侧：%@"), {shownName(m_flow.right().location())}));

    auto *controls = new QHBoxLayout;
    m_method = new QComboBox(this);
    m_method->setObjectName(QStringLiteral("method"));
    // Each entry carries its enum value, and options() reads that value and not the position. Only
    // the preselection below depends on the order: index 1 is size and date.
    m_method->addItem(tr("按名称"), int(CompareMethod::Name));
    m_method->addItem(tr("按大小和修改时间"), int(CompareMethod::SizeDate));
    m_method->addItem(tr("按内容"), int(CompareMethod::Content));
    m_method->setCurrentIndex(1);
    m_recursive = new QCheckBox(tr("包括子文件夹"), this);
    m_recursive->setObjectName(QStringLiteral("recursive"));
    m_recursive->setChecked(true);
    m_compare = new QPushButton(tr("重新比较"), this);
    m_compare->setObjectName(QStringLiteral("compare"));
    // Buttons in a QDialog are auto-default, so Enter would press whichever has the focus. Turning
    // it off here and on the other buttons leaves the synchronise button as the one Enter
    // triggers.
    m_compare->setAutoDefault(false);
    m_stop = new QPushButton(tr("停止"), this);
    m_stop->setObjectName(QStringLiteral("stop"));
    m_stop->setAutoDefault(false);
    controls->addWidget(new QLabel(tr("比较方式："), this));
    controls->addWidget(m_method);
    controls->addWidget(m_recursive);
    controls->addStretch();
    controls->addWidget(m_compare);
    controls->addWidget(m_stop);
    column->addLayout(controls);

    auto *filters = new QHBoxLayout;
    filters->addWidget(new QLabel(tr("显示："), this));
    // A box's index is the numeric value of its CompareStatus; refilter() and compared() look
    // boxes up that way. The boxes have no text until compared() adds names and counts.
    for (int s = 0; s < compareStatusCount; ++s) {
        auto *box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("filter%1").arg(s));
        // Equal rows start hidden. The state is set before connecting, because toggled would call
        // refilter(), which uses m_rows, and that is not created until further down.
        box->setChecked(CompareStatus(s) != CompareStatus::Equal);
        connect(box, &QCheckBox::toggled, this, &CompareDialog::refilter);
        filters->addWidget(box);
        m_filters[size_t(s)] = box;
    }
    filters->addStretch();
    column->addLayout(filters);

    // The model reads m_choices through this reference, so the dialog assigns new contents to that
    // member and never hands the model another list.
    m_rows = new CompareRows(m_choices, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("rows"));
    m_table->setModel(m_rows);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setWordWrap(false);
    m_table->setShowGrid(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The dates whole, without measuring every row (there may be 200,000).
    const int dateWidth = m_table->fontMetrics().horizontalAdvance(
                              QStringLiteral("0000-00-00 00:00:00"))
        + 2 * m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    // Columns 2 and 6 are the left and right modification times; these numbers must follow the
    // column order in CompareRows.
    for (const int section : {2, 6})
        m_table->horizontalHeader()->resizeSection(section, dateWidth);
    m_table->setMinimumHeight(300);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(m_table, 1);

    // The choices for the selected rows, with their keys, on the table.
    QMenu *rowMenu = choiceMenu(false);
    // Shortcuts of a menu's actions work without opening it only if the actions also belong to a
    // widget; adding them to the table makes the keys act while it has the focus.
    m_table->addActions(rowMenu->actions());
    connect(m_table, &QWidget::customContextMenuRequested, this, [this, rowMenu](const QPoint &at) {
        if (!selectedRows().isEmpty())
            rowMenu->popup(m_table->viewport()->mapToGlobal(at));
    });

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("note"));
    m_note->setTextFormat(Qt::PlainText);
    m_note->setWordWrap(true);
    column->addWidget(m_note);

    auto *bottom = new QHBoxLayout;
    m_all = new QPushButton(tr("全部设为"), this);
    m_all->setObjectName(QStringLiteral("all"));
    m_all->setAutoDefault(false);
    m_all->setToolTip(tr("为当前显示的所有项目选择同一种操作。"));
    m_all->setMenu(choiceMenu(true));
    bottom->addWidget(m_all);
    bottom->addStretch();
    auto *close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setAutoDefault(false);
    bottom->addWidget(close);
    m_sync = new QPushButton(tr("同步…"), this);
    m_sync->setObjectName(QStringLiteral("sync"));
    m_sync->setDefault(true);
    bottom->addWidget(m_sync);
    column->addLayout(bottom);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_compare, &QPushButton::clicked, this, &CompareDialog::compare);
    connect(m_stop, &QPushButton::clicked, &m_flow, &CompareFlow::stop);
    connect(m_sync, &QPushButton::clicked, this, &CompareDialog::openPreview);
    // Connected after the initial index and check mark are set, so filling in the defaults does
    // not start a comparison.
    connect(m_method, &QComboBox::currentIndexChanged, this, &CompareDialog::compare);
    connect(m_recursive, &QCheckBox::toggled, this, &CompareDialog::compare);
    connect(&m_flow, &CompareFlow::started, this, &CompareDialog::started);
    connect(&m_flow, &CompareFlow::compared, this, &CompareDialog::compared);
    // Kept for compared(), which puts it above the note of the next result. A comparison started
    // through compare() discards it.
    connect(&m_flow, &CompareFlow::synchronised, this,
            [this] { m_syncOutcome = m_flow.outcome(); });
    // Closed while comparing: the comparison has no one to show it to.
    connect(this, &QDialog::finished, &m_flow, &CompareFlow::stop);
    // Brings the table and the buttons in line with the state the flow is already in, before any
    // signal arrives.
    refilter();
}

CompareDialog::~CompareDialog() = default;

// Returns null without a model. The dialog deletes itself on closing, so a caller must not keep
// the returned pointer beyond that.
CompareDialog *CompareDialog::showFor(AppModel *model, QWidget *parent)
{
    if (!model)
        return nullptr;
    auto *dialog = new CompareDialog(model, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    fitToContents(dialog);
    dialog->open();
    dialog->compare();
    return dialog;
}

// Builds the same six choices for two uses: for the selected rows, with keys, or for all rows
// shown, without them. Giving both menus the keys would leave it unclear which set of rows a key
// press means.
QMenu *CompareDialog::choiceMenu(bool forAll)
{
    auto *menu = new QMenu(this);
    const std::pair<SyncChoice, QKeySequence> choices[] = {
        {SyncChoice::ToRight, QKeySequence(Qt::Key_Right)},
        {SyncChoice::ToLeft, QKeySequence(Qt::Key_Left)},
        {SyncChoice::Newer, QKeySequence(Qt::Key_Equal)},
        {SyncChoice::DeleteLeft, QKeySequence(Qt::SHIFT | Qt::Key_Left)},
        {SyncChoice::DeleteRight, QKeySequence(Qt::SHIFT | Qt::Key_Right)},
        {SyncChoice::Skip, QKeySequence(Qt::Key_Space)},
    };
    for (const auto &[choice, key] : choices) {
        QAction *action = menu->addAction(SyncPlanner::choiceName(choice));
        if (!forAll) {
            action->setShortcut(key);
            // Arrow keys and Space are needed by the combo box and the check boxes too. Limiting
            // the shortcut to the widget holding the action keeps them working there.
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        // The init-capture copies the choice, since the loop variable is a structured binding,
        // which cannot be captured plainly before C++20. The rows are looked up when the action
        // fires, so the current filter or selection counts.
        connect(action, &QAction::triggered, this, [this, choice = choice, forAll] {
            choose(forAll ? shownRows() : selectedRows(), choice);
        });
    }
    return menu;
}

CompareOptions CompareDialog::options() const
{
    CompareOptions o;
    o.method = CompareMethod(m_method->currentData().toInt());
    o.recursive = m_recursive->isChecked();
    // Read from the preferences for each comparison, so a changed setting takes effect at the next
    // one.
    o.hidden = m_model->prefs()->showHidden();
    return o;
}

// Does nothing during a synchronisation, so the places are not compared half way through and the
// outcome text is not lost.
void CompareDialog::compare()
{
    if (m_flow.synchronising())
        return;
    m_syncOutcome.clear();
    m_flow.compare(options());
}

void CompareDialog::started()
{
    // While the flow is comparing, refilter() lists no rows, so this clears the table and also
    // updates the buttons.
    refilter();
    m_note->setText(tr("正在比较…"));
}

// Runs when a comparison ends, including a stopped one, which leaves no result. The choices start
// again from the planner's defaults, so choices made on the previous result are not carried over.
void CompareDialog::compared()
{
    const Comparison *c = m_flow.result();
    m_choices = c ? SyncPlanner::defaultChoices(*c) : QList<SyncChoice>();
    for (int s = 0; s < compareStatusCount; ++s) {
        // Counts cover the whole comparison, so an unticked filter still tells how many rows it
        // hides.
        const qsizetype n = c ? c->count(CompareStatus(s)) : 0;
        m_filters[size_t(s)]->setText(fillPlaceholders(
            tr("%@ (%@)"), {Comparer::statusName(CompareStatus(s)), QString::number(n)}));
    }
    QString note;
    if (m_flow.comparing())
        note = tr("正在比较…");
    else if (!c)
        note = tr("比较已停止。");
    else if (!c->error.isEmpty())
        note = c->error;
    else
        note = Comparer::dateNote(*c);
    // After a synchronisation its outcome comes first and the new comparison's note, possibly an
    // error, goes on the line below.
    if (!m_syncOutcome.isEmpty())
        note = m_syncOutcome + u' ' + tr("重新比较的结果：") + u'\n' + note;
    m_note->setText(note);
    refilter();
    updateButtons();
}

// Rebuilds the list of visible row numbers in comparison order. For statuses LeftOnly, Equal,
// Different with Equal unticked, the list is {0, 2}. Choices are untouched, so hiding a row does
// not drop its choice.
void CompareDialog::refilter()
{
    const Comparison *c = m_flow.result();
    QList<qsizetype> rows;
    if (c && !m_flow.comparing()) {
        for (qsizetype r = 0; r < c->rows.size(); ++r) {
            if (m_filters[size_t(c->rows.at(r).status)]->isChecked())
                rows << r;
        }
    }
    // The view holds the comparison it shows while the flow may replace it.
    m_rows->show(m_flow.sharedResult(), rows);
    updateButtons();
}

void CompareDialog::updateButtons()
{
    const bool busy = m_flow.comparing() || m_flow.synchronising();
    // Stop applies to comparing only; during a synchronisation it is disabled along with the other
    // controls.
    m_stop->setEnabled(m_flow.comparing());
    m_compare->setEnabled(!busy);
    m_method->setEnabled(!busy);
    m_recursive->setEnabled(!busy);
    // Looks at the comparison's rows, not the visible ones: synchronising stays possible with
    // everything filtered out, because the plan covers hidden rows as well.
    const bool rows = m_flow.result() && !busy && !m_flow.result()->rows.isEmpty();
    m_sync->setEnabled(rows);
    m_all->setEnabled(rows);
}

QList<qsizetype> CompareDialog::shownRows() const
{
    return m_rows->rows();
}

// Translates the view's selection into comparison positions, the numbering choose() expects. Qt
// gives no useful order for a selection, so the result is sorted.
QList<qsizetype> CompareDialog::selectedRows() const
{
    QList<qsizetype> rows;
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    for (const QModelIndex &index : selected)
        rows << m_rows->rowAt(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Takes comparison positions, not view positions, and ignores those out of range. Nothing changes
// while a comparison is running or without a result.
void CompareDialog::choose(const QList<qsizetype> &rows, SyncChoice choice)
{
    const Comparison *c = m_flow.result();
    if (!c || m_flow.comparing())
        return;
    for (const qsizetype r : rows) {
        // The choice goes to the anchor: if row 7 lies below a one-sided folder at row 4, setting
        // row 7 writes entry 4, and the other rows anchored there change with it. Several selected
        // rows with one anchor just write the same value again.
        if (r >= 0 && r < c->rows.size() && c->rows.at(r).anchor < m_choices.size())
            m_choices[c->rows.at(r).anchor] = choice;
    }
    m_rows->choicesChanged();
}

void CompareDialog::openPreview()
{
    const Comparison *c = m_flow.result();
    if (!c || m_flow.comparing() || m_flow.synchronising())
        return;
    // Made from the choices of all rows, including those the filters hide. Table, summary and run
    // button share this one plan, so what runs is what was shown.
    const SyncPlan plan = m_flow.plan(m_choices);

    auto *preview = new QDialog(this);
    preview->setObjectName(QStringLiteral("syncPreview"));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(tr("同步预览"));
    preview->setWindowModality(Qt::WindowModal);
    preview->setMinimumSize(720, 420);
    auto *column = new QVBoxLayout(preview);
    auto *table = new QTableView(preview);
    table->setObjectName(QStringLiteral("actions"));
    // The table is the model's parent, so closing the preview, which deletes itself, frees the
    // model too.
    table->setModel(new PreviewRows(plan, table));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    column->addWidget(table, 1);
    auto *summary = new QLabel(planSummary(plan, *c), preview);
    summary->setObjectName(QStringLiteral("summary"));
    summary->setTextFormat(Qt::PlainText);
    summary->setWordWrap(true);
    column->addWidget(summary);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cancel = new QPushButton(tr("取消"), preview);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    buttons->addWidget(cancel);
    auto *run = new QPushButton(tr("开始同步"), preview);
    run->setObjectName(QStringLiteral("run"));
    run->setDefault(true);
    run->setEnabled(!plan.isEmpty());
    buttons->addWidget(run);
    column->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, preview, &QDialog::reject);
    // The lambda holds its own copy of the plan, as the local one is gone by the time the button
    // is clicked.
    connect(run, &QPushButton::clicked, preview, [this, preview, plan] {
        // If the flow does not accept the plan, the preview stays open and the note is left alone.
        if (!m_flow.synchronise(plan))
            return;
        preview->accept();
        m_note->setText(tr("正在同步…"));
        updateButtons();
    });
    fitToContents(preview);
    preview->open();
}
