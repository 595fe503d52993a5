/*
 * Lets the user set the rules of a rename and see the outcome before anything is renamed. A change
 * in a control leads to updatePreview(), which reads the controls through options(), has
 * RenameFlow::plan() work out a plan from the stored request, and hands it to the preview table,
 * the summary and the rename button. RenamePreview only points at the dialog's m_plan, so a new
 * plan must be followed by show(). confirm() runs the request with the options as they stand; when
 * that is refused it takes up the folder's present state and plans again.
 */
#include "RenameDialog.h"

#include "Placement.h"

#include "core/Values.h"
#include "operations/AppModel.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

// The preview's rows: old name, new name, problem. A model over the plan,
// not a cell widget per name: a selection may hold ten thousand items.
class RenamePreview : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The plan stays the caller's and must outlive its use here. updatePreview() passes the same
    // address each time, so the reset, not the pointer, is what makes the view drop its old rows
    // and read the new ones.
    void show(const RenamePlan *plan)
    {
        beginResetModel();
        m_plan = plan;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent) const override
    {
        // A flat table: a valid parent is a cell, which has no children. Before the first show()
        // there is no plan, and so no rows.
        return parent.isValid() || !m_plan ? 0 : int(m_plan->rows.size());
    }
    int columnCount(const QModelIndex &parent) const override { return parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!m_plan || !index.isValid())
            return {};
        const RenameRow &row = m_plan->rows.at(index.row());
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return index.column() == 0 ? shownName(row.oldName)
                : index.column() == 1  ? shownName(row.newName)
                                       : row.problem;
        case Qt::BackgroundRole:
            // Translucent, so it reads on light and dark themes alike.
            return row.problem.isEmpty() ? QVariant() : QVariant(QColor(230, 60, 60, 70));
        case Qt::ForegroundRole:
            // An item that keeps its name is shown, dimmed.
            if (row.problem.isEmpty() && !row.changes() && m_plan->error.isEmpty())
                return QPalette().color(QPalette::PlaceholderText);
            return {};
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return section == 0 ? RenameDialog::tr("原名称")
            : section == 1  ? RenameDialog::tr("新名称")
                            : RenameDialog::tr("问题");
    }

private:
    const RenamePlan *m_plan = nullptr;
};

namespace {

// The range goes first: setValue() clamps to the range in force, and a new QSpinBox has 0 to 99,
// so a value of 120 set earlier would end as 99.
QSpinBox *spinBox(QWidget *parent, const char *name, int min, int max, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(min, max);
    box->setValue(value);
    return box;
}

} // namespace

// The controls are connected only once they have their first values and the table, label and
// button exist, because updatePreview() uses them; one call at the end then fills the preview.
RenameDialog::RenameDialog(AppModel *model, const RenameRequest &request, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_request(request)
{
    setWindowTitle(tr("批量重命名"));
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(720);

    auto *column = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    m_pattern = new QLineEdit(RenameOptions().pattern, this);
    m_pattern->setObjectName(QStringLiteral("pattern"));
    m_pattern->setToolTip(
        tr("[N] 名称（不含扩展名）　[E] 扩展名　[N2-5] 名称的第 2 到第 5 个字符　"
           "[C] 计数器　[C:3] 三位数的计数器\n"
           "[Y] 年　[M] 月　[D] 日　[h] 时　[m] 分　[s] 秒（修改时间）　[[ 表示字符「[」"));
    form->addRow(tr("名称模式："), m_pattern);

    auto *inserts = new QHBoxLayout;
    const std::pair<const char *, std::pair<QString, QString>> buttons[] = {
        {"insertName", {tr("[N] 名称"), QStringLiteral("[N]")}},
        {"insertExtension", {tr("[E] 扩展名"), QStringLiteral("[E]")}},
        {"insertCounter", {tr("[C] 计数器"), QStringLiteral("[C]")}},
        {"insertDate", {tr("日期"), QStringLiteral("[Y]-[M]-[D]")}},
        {"insertTime", {tr("时间"), QStringLiteral("[h]-[m]-[s]")}},
    };
    for (const auto &[name, what] : buttons) {
        auto *button = new QPushButton(what.first, this);
        button->setObjectName(QLatin1String(name));
        // In a dialog a push button is auto-default, and Enter would press the focused one; with
        // that off, Enter goes to the rename button.
        button->setAutoDefault(false);
        // The text is captured by value, since the array is gone by the time of a click.
        connect(button, &QPushButton::clicked, this,
                [this, text = what.second] { insertPlaceholder(text); });
        inserts->addWidget(button);
    }
    inserts->addStretch();
    form->addRow(QString(), inserts);

    auto *counter = new QHBoxLayout;
    m_start = spinBox(this, "start", -999999999, 999999999, 1);
    m_step = spinBox(this, "step", -99999, 99999, 1);
    m_width = spinBox(this, "width", 1, 20, 1);
    counter->addWidget(new QLabel(tr("起始："), this));
    counter->addWidget(m_start);
    counter->addWidget(new QLabel(tr("步长："), this));
    counter->addWidget(m_step);
    counter->addWidget(new QLabel(tr("位数："), this));
    counter->addWidget(m_width);
    counter->addStretch();
    form->addRow(tr("计数器："), counter);

    auto *finding = new QHBoxLayout;
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("find"));
    m_replace = new QLineEdit(this);
    m_replace->setObjectName(QStringLiteral("replace"));
    m_regex = new QCheckBox(tr("正则表达式"), this);
    m_regex->setObjectName(QStringLiteral("regex"));
    m_regex->setToolTip(tr("替换文本中的 \\1 到 \\9 代表括号捕获的内容。"));
    finding->addWidget(m_find, 1);
    finding->addWidget(new QLabel(tr("替换为："), this));
    finding->addWidget(m_replace, 1);
    finding->addWidget(m_regex);
    form->addRow(tr("查找："), finding);

    m_case = new QComboBox(this);
    m_case->setObjectName(QStringLiteral("case"));
    // The item data holds the enum value that options() casts back, so the labels and their order
    // carry no meaning.
    m_case->addItem(tr("不变"), int(RenameOptions::Case::Keep));
    m_case->addItem(tr("小写"), int(RenameOptions::Case::Lower));
    m_case->addItem(tr("大写"), int(RenameOptions::Case::Upper));
    m_case->addItem(tr("每个词首字母大写"), int(RenameOptions::Case::Title));
    m_case->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    form->addRow(tr("大小写："), m_case);
    column->addLayout(form);

    m_preview = new RenamePreview(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("preview"));
    m_table->setModel(m_preview);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // With wrapping off a row is one line of text, so one height from the font, plus 6 pixels,
    // serves the rows without measuring them.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->setMinimumHeight(260);
    column->addWidget(m_table, 1);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);
    column->addWidget(m_summary);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    bottom->addWidget(cancel);
    m_ok = new QPushButton(tr("重命名"), this);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setDefault(true);
    bottom->addWidget(m_ok);
    column->addLayout(bottom);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ok, &QPushButton::clicked, this, &RenameDialog::confirm);
    for (QLineEdit *line : {m_pattern, m_find, m_replace})
        connect(line, &QLineEdit::textChanged, this, &RenameDialog::updatePreview);
    for (QSpinBox *box : {m_start, m_step, m_width})
        connect(box, &QSpinBox::valueChanged, this, &RenameDialog::updatePreview);
    connect(m_regex, &QCheckBox::toggled, this, &RenameDialog::updatePreview);
    connect(m_case, &QComboBox::currentIndexChanged, this, &RenameDialog::updatePreview);
    updatePreview();
    m_pattern->setFocus();
    m_pattern->selectAll();
}

RenameDialog::~RenameDialog() = default;

// Returns without waiting for the user, as open() does. The result is null without a model or a
// request, and must not be used after the dialog closes. The dialog works on its own copy of the
// request.
RenameDialog *RenameDialog::showFor(AppModel *model, QWidget *parent)
{
    if (!model || !model->renaming().request())
        return nullptr;
    auto *dialog = new RenameDialog(model, *model->renaming().request(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    fitToContents(dialog);
    dialog->open();
    return dialog;
}

RenameOptions RenameDialog::options() const
{
    RenameOptions o;
    o.pattern = m_pattern->text();
    o.start = m_start->value();
    o.step = m_step->value();
    o.width = m_width->value();
    o.find = m_find->text();
    o.replace = m_replace->text();
    o.regex = m_regex->isChecked();
    o.letters = RenameOptions::Case(m_case->currentData().toInt());
    return o;
}

// insert() replaces the selected text or, with none, adds at the cursor: with "[N]" and the cursor
// at its end, the counter button gives "[N][C]". The change emits textChanged, which updates the
// preview; the focus goes back so that typing can go on.
void RenameDialog::insertPlaceholder(const QString &text)
{
    m_pattern->insert(text);
    m_pattern->setFocus();
}

void RenameDialog::updatePreview()
{
    // Assigned in place, as the model holds this member's address; show() must come next, before
    // the view asks for rows that may no longer exist.
    m_plan = RenameFlow::plan(m_request, options());
    m_preview->show(&m_plan);
    QString summary;
    // An error of the whole plan stands alone; otherwise 12 changes and 2 problems give two
    // sentences, one for each count.
    if (!m_plan.error.isEmpty()) {
        summary = m_plan.error;
    } else {
        summary = tr("%Ln 个项目将重命名。", nullptr, int(m_plan.changes));
        if (m_plan.problems > 0)
            summary += tr("%Ln 个项目有问题（已标出），解决之前不能重命名。", nullptr,
                          int(m_plan.problems));
    }
    m_summary->setText(summary);
    m_ok->setEnabled(m_plan.runnable());
    // The first problem in sight.
    for (qsizetype i = 0; i < m_plan.rows.size(); ++i) {
        if (!m_plan.rows.at(i).problem.isEmpty()) {
            m_table->scrollTo(m_preview->index(int(i), 0));
            break;
        }
    }
}

// run() gets the request and the options read afresh from the controls, not the plan shown. True
// closes the dialog; false keeps it open with the user's entries as they were.
void RenameDialog::confirm()
{
    if (!m_model || !m_plan.runnable())
        return;
    if (m_model->renaming().run(m_request, options())) {
        accept();
        return;
    }
    // The folder changed since the preview: show it as it is now.
    m_request = RenameFlow::current(m_request);
    // Needs the request refreshed first, since the plan is built from it; the new plan also
    // decides whether the button stays enabled.
    updatePreview();
}
