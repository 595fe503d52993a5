/*
 * Asks how and where to extract, and keeps one extraction request alive while it does. showFor()
 * copies the model's pending request into a new dialog, the constructor fills the widgets from it,
 * and confirm() hands the request with the values of options() to the extraction flow, which
 * reports back through a callback. m_confirming marks the time between the two: it locks the
 * input, keeps changes of the request from closing the dialog, and tells done() to stop the
 * checks. Closing or destroying the dialog withdraws the request from the model, unless another
 * one has taken its place.
 */
#include "ExtractDialog.h"

#include "Placement.h"

#include "operations/ExtractFlow.h"

#include "core/Questions.h"
#include "core/Values.h"
#include "operations/AppModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int rowSpacing = 10;

// Borrows the placeholder colour of the label's own palette, so the dimmer text suits light and
// dark styles alike.
void makeSecondary(QLabel *label)
{
    QPalette secondary = label->palette();
    secondary.setColor(QPalette::WindowText, secondary.color(QPalette::PlaceholderText));
    label->setPalette(secondary);
}

// The value goes in as item data, which options() reads back, so labels can be translated or
// reordered without changing what is extracted.
QComboBox *popUp(QWidget *parent, const char *name, const QList<ExtractChoice> &choices)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    for (const ExtractChoice &c : choices)
        combo->addItem(c.label, c.value);
    return combo;
}

} // namespace

ExtractDialog::ExtractDialog(AppModel *model, const ExtractRequest &req, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_req(req)
{
    const QString what = archivesText(m_req);
    setWindowTitle(fillPlaceholders(tr("解压：%@"), {what}));
    setWindowModality(Qt::WindowModal);
    // Grows where a language needs longer labels.
    setMinimumWidth(600);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(rowSpacing);

    auto *title = new QLabel(fillPlaceholders(tr("解压：%@"), {what}), this);
    title->setObjectName(QStringLiteral("title"));
    // Archive names are arbitrary text; a label left to detect the format could take one
    // containing tags for rich text.
    title->setTextFormat(Qt::PlainText);
    QFont headline = title->font();
    headline.setBold(true);
    headline.setPointSizeF(headline.pointSizeF() * 1.2);
    title->setFont(headline);
    // A long archive name is cut, not a reason for a wider dialog.
    title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(title);

    auto *destRow = new QHBoxLayout;
    destRow->addWidget(new QLabel(tr("解压到："), this));
    m_dest = new QLineEdit(this);
    m_dest->setObjectName(QStringLiteral("dest"));
    destRow->addWidget(m_dest, 1);
    m_chooseDest = new QPushButton(QStringLiteral("\u2026"), this);
    m_chooseDest->setObjectName(QStringLiteral("chooseDest"));
    // Buttons in a dialog are auto-default unless told otherwise, and Enter would then press this
    // one while it has the focus instead of OK.
    m_chooseDest->setAutoDefault(false);
    // As narrow as its one character allows, not a full button's width.
    m_chooseDest->setFixedWidth(
        m_chooseDest->fontMetrics().horizontalAdvance(QStringLiteral("\u2026")) + 24);
    destRow->addWidget(m_chooseDest);
    column->addLayout(destRow);

    if (m_req.archives.size() >= 2) {
        auto *note = new QLabel(tr("「*」会替换成各压缩包的名称"), this);
        note->setObjectName(QStringLiteral("starNote"));
        QFont caption = note->font();
        caption.setPointSizeF(caption.pointSizeF() * 0.85);
        note->setFont(caption);
        makeSecondary(note);
        column->addWidget(note);
    }

    // One parent for both forms, so that setChecking() locks all their fields with a single call.
    m_forms = new QWidget(this);
    auto *forms = new QHBoxLayout(m_forms);
    forms->setContentsMargins(0, 0, 0, 0);
    forms->setSpacing(20);
    forms->addWidget(buildOptionsForm(), 0, Qt::AlignTop);
    forms->addWidget(buildPasswordForm(), 0, Qt::AlignTop);
    forms->addStretch();
    column->addWidget(m_forms);
    column->addStretch();

    // Shown while OK checks which files the extraction would replace.
    m_checking = new QWidget(this);
    m_checking->setObjectName(QStringLiteral("checking"));
    auto *checkingRow = new QHBoxLayout(m_checking);
    checkingRow->setContentsMargins(0, 0, 0, 0);
    auto *busy = new QProgressBar(m_checking);
    // An empty range makes the bar show activity without a percentage.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setMaximumWidth(160);
    checkingRow->addWidget(busy);
    checkingRow->addWidget(new QLabel(tr("正在检查目标文件夹…"), m_checking));
    checkingRow->addStretch();
    m_checking->hide();
    column->addWidget(m_checking);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    bottom->addWidget(cancel);
    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    bottom->addWidget(ok);
    m_ok = ok;
    column->addLayout(bottom);

    // The initial values, then the request's destination and password.
    m_dest->setText(m_req.dest);
    // m_password is created by buildPasswordForm(), so this has to come after the forms are built.
    m_password->setText(m_req.password);

    connect(m_chooseDest, &QPushButton::clicked, this, &ExtractDialog::chooseDestination);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject); // Escape too
    connect(ok, &QPushButton::clicked, this, &ExtractDialog::confirm);
    connect(m_showPw, &QCheckBox::toggled, this, [this](bool on) {
        m_password->setEchoMode(on ? QLineEdit::Normal : QLineEdit::Password);
    });

    if (m_model) {
        // A replaced or withdrawn request takes its dialog with it.
        connect(m_model, &AppModel::extractReqChanged, this, [this] {
            // A job that starts clears the request itself. Without the m_confirming test that
            // change would reject the dialog before the callback in confirm() could accept it.
            if (!m_confirming && (!m_model->extractReq() || m_model->extractReq()->id != m_req.id))
                reject();
        });
    }
}

// Covers a dialog destroyed without done(), for example together with its parent; after done()
// this has no effect.
ExtractDialog::~ExtractDialog()
{
    releaseRequest();
}

// Returns at once, without waiting for an answer, and gives null when no request is pending. The
// dialog deletes itself when closed, so a caller that keeps the pointer should guard it.
ExtractDialog *ExtractDialog::showFor(AppModel *model, QWidget *parent)
{
    if (!model || !model->extractReq())
        return nullptr;
    auto *dialog = new ExtractDialog(model, *model->extractReq(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    fitToContents(dialog);
    dialog->open();
    return dialog;
}

QWidget *ExtractDialog::buildOptionsForm()
{
    auto *box = new QWidget(this);
    box->setMinimumWidth(330);
    auto *form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(rowSpacing);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    // Members chosen in an archive folder land as the pane shows them,
    // not below the folders above it.
    m_pathMode = popUp(box, "pathMode", pathModeChoices(!m_req.base.isEmpty()));
    // The value must be among the choices offered for a base. If it were not, findData() would
    // give -1, nothing would be selected, and options() would read the mode as 0.
    if (!m_req.base.isEmpty())
        m_pathMode->setCurrentIndex(m_pathMode->findData(QStringLiteral("3")));
    form->addRow(tr("路径模式："), m_pathMode);
    m_elimRoot = new QCheckBox(tr("消除重复的根文件夹"), box);
    m_elimRoot->setObjectName(QStringLiteral("elimRoot"));
    form->addRow(QString(), m_elimRoot);
    m_mode = popUp(box, "mode", overwriteChoices());
    form->addRow(tr("覆盖方式："), m_mode);
    // At the root, all rows but a few are the whole archive less those.
    if (!m_req.items.isEmpty() || !m_req.excluded.isEmpty()) {
        // rows takes precedence when it is set: one item with rows at 5 is announced as 5. The
        // number of items serves only when rows is 0.
        auto *items = new QLabel(tr("只解压选中的 %Ln 个项目", nullptr,
                                    int(m_req.rows > 0 ? m_req.rows : m_req.items.size())),
                                 box);
        items->setObjectName(QStringLiteral("itemsNote"));
        makeSecondary(items);
        form->addRow(QString(), items);
    }
    return box;
}

QWidget *ExtractDialog::buildPasswordForm()
{
    auto *box = new QGroupBox(tr("密码"), this);
    box->setMinimumWidth(220);
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(rowSpacing);
    m_password = new QLineEdit(box);
    m_password->setObjectName(QStringLiteral("password"));
    // Has to agree with the unchecked box below, since toggled() reports changes only and would
    // not correct a different start.
    m_password->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_password);
    m_showPw = new QCheckBox(tr("显示密码"), box);
    m_showPw->setObjectName(QStringLiteral("showPw"));
    layout->addWidget(m_showPw);
    return box;
}

ExtractOptions ExtractDialog::options() const
{
    ExtractOptions o;
    o.dest = m_dest->text();
    o.mode = m_mode->currentData().toString();
    o.password = m_password->text();
    o.showPw = m_showPw->isChecked();
    o.pathMode = m_pathMode->currentData().toInt();
    o.elimRoot = m_elimRoot->isChecked();
    return o;
}

void ExtractDialog::chooseDestination()
{
    if (!m_model)
        return;
    const QString start = m_dest->text().isEmpty() ? QString() : QFileInfo(m_dest->text()).path();
    const std::optional<QString> folder = m_model->questions()->chooseFolder(tr("解压到："), start);
    if (!folder)
        return;
    // Several archives: each into a folder of its own name below the choice.
    QString dest = *folder;
    if (m_req.archives.size() >= 2)
        dest += dest.endsWith(u'/') ? QStringLiteral("*") : QStringLiteral("/*");
    m_dest->setText(dest);
}

void ExtractDialog::confirm()
{
    if (!m_model || m_confirming)
        return;
    // While the checks run the dialog stays open with its values, and Cancel
    // ends them; a started job has cleared the request, and the dialog closes
    // as accepted; a cancelled question leaves it open.
    setChecking(true);
    // The dialog can be closed and deleted while the checks run; the guarded pointer is null by
    // then, and the callback does nothing.
    QPointer<ExtractDialog> self(this);
    m_model->extraction().confirm(m_req, options(), [self](bool started) {
        if (!self)
            return;
        // Must come before accept(), which leads to done(): with m_confirming still set, that
        // would call stopChecks() on the job just started.
        self->setChecking(false);
        if (started)
            self->accept();
    });
}

void ExtractDialog::setChecking(bool checking)
{
    // Cancel is left out below on purpose, being the way to end the checks.
    m_confirming = checking;
    m_forms->setEnabled(!checking);
    m_dest->setEnabled(!checking);
    m_chooseDest->setEnabled(!checking);
    m_ok->setEnabled(!checking);
    m_checking->setVisible(checking);
}

// accept() and reject() both pass through here, so OK, Cancel and Escape share this clean-up.
void ExtractDialog::done(int result)
{
    if (m_confirming && m_model)
        m_model->extraction().stopChecks();
    QDialog::done(result);
    releaseRequest();
}

void ExtractDialog::releaseRequest()
{
    if (m_released)
        return;
    // Set before the model is touched: if clearing the request signals a change, the handler's
    // reject() comes back here and returns at once.
    m_released = true;
    // Compares ids so that a newer request survives: a dialog for request 4 leaves request 5
    // alone.
    if (m_model && m_model->extractReq() && m_model->extractReq()->id == m_req.id)
        m_model->setExtractReq(std::nullopt);
}
