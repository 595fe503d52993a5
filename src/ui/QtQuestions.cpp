#include "QtQuestions.h"

#include "Placement.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// An alert in the usual form: icon, bold title, the message below it, an
// optional input control, then the buttons in the order given, the first
// the default. exec() returns the index of the button pressed, or -1 when
// the dialog was closed another way.
class Alert
{
public:
    static constexpr int minWidth = 360;
    static constexpr int maxWidth = 640;
    static constexpr int titleBarButtons = 120; // a window menu and a close button, with margins

    Alert(QWidget *parent, const QString &title, const QString &message)
        : m_dialog(parent)
    {
        m_dialog.setWindowTitle(title);
        m_dialog.setModal(true);

        auto *outer = new QHBoxLayout(&m_dialog);
        const QIcon appIcon = QApplication::windowIcon();
        if (!appIcon.isNull()) {
            auto *icon = new QLabel(&m_dialog);
            const int extent = m_dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
            icon->setPixmap(appIcon.pixmap(extent, extent));
            outer->addWidget(icon, 0, Qt::AlignTop);
        }

        m_column = new QVBoxLayout;
        outer->addLayout(m_column);

        auto *titleLabel = new QLabel(title, &m_dialog);
        titleLabel->setTextFormat(Qt::PlainText);
        titleLabel->setWordWrap(true);
        QFont bold = titleLabel->font();
        bold.setBold(true);
        titleLabel->setFont(bold);
        m_column->addWidget(titleLabel);

        // A window manager's title bar shows the title beside its buttons,
        // in a font of its own (Openbox): a dialog as narrow as its text
        // cuts it there. A question has no use for minimize or maximize;
        // where the window manager follows the hint, the title gets their
        // room too.
        m_dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowCloseButtonHint);
        const int titleWidth = QFontMetrics(bold).horizontalAdvance(title);
        m_dialog.setMinimumWidth(qBound(minWidth, titleWidth * 3 / 2 + titleBarButtons, maxWidth));

        if (!message.isEmpty()) {
            auto *messageLabel = new QLabel(message, &m_dialog);
            messageLabel->setTextFormat(Qt::PlainText);
            messageLabel->setWordWrap(true);
            messageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
            messageLabel->setMaximumWidth(480);
            m_column->addWidget(messageLabel);
        }
    }

    // Call this before exec(), or the control would land below the buttons. The last control added
    // is the one that gets the focus.
    void addControl(QWidget *control)
    {
        m_control = control;
        m_column->addWidget(control);
    }

    /// Text folded away below the buttons, shown by the button "详细信息".
    void setDetails(const QString &details) { m_details = details; }

    int exec(const QStringList &buttons, int defaultButton = 0)
    {
        auto *row = new QHBoxLayout;
        QPlainTextEdit *detailsView = nullptr;
        if (!m_details.isEmpty()) {
            auto *toggle = new QPushButton(QtQuestions::tr("详细信息"), &m_dialog);
            toggle->setObjectName(QStringLiteral("detailsButton"));
            toggle->setCheckable(true);
            toggle->setAutoDefault(false);
            row->addWidget(toggle);
            detailsView = new QPlainTextEdit(m_details, &m_dialog);
            detailsView->setObjectName(QStringLiteral("details"));
            detailsView->setReadOnly(true);
            detailsView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            detailsView->setMinimumHeight(180);
            detailsView->hide();
            QObject::connect(toggle, &QPushButton::toggled, &m_dialog,
                             [this, toggle, detailsView](bool shown) {
                                 toggle->setText(shown ? QtQuestions::tr("隐藏详细信息")
                                                       : QtQuestions::tr("详细信息"));
                                 detailsView->setVisible(shown);
                                 m_dialog.adjustSize();
                             });
        }
        row->addStretch();
        QPushButton *defaultOne = nullptr;
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            auto *button = new QPushButton(buttons.at(i), &m_dialog);
            button->setObjectName(QStringLiteral("button") + QString::number(i));
            // As the desktops' dialogs: Return presses the button that has
            // the keys (Tab moves them), the default one while none has.
            button->setAutoDefault(true);
            button->setDefault(i == defaultButton);
            if (i == defaultButton)
                defaultOne = button;
            QObject::connect(button, &QPushButton::clicked, &m_dialog,
                             [this, i] { m_dialog.done(int(i) + 1); });
            row->addWidget(button);
        }
        m_column->addLayout(row);
        if (detailsView)
            m_column->addWidget(detailsView);

        if (m_control)
            m_control->setFocus(Qt::OtherFocusReason);
        else if (defaultOne)
            defaultOne->setFocus(Qt::OtherFocusReason);
        // done(index + 1) for a button; 0 (rejected) for Escape or closing.
        const int chosen = m_dialog.exec() - 1;
        // Back to the window asked from, with its focus as it was.
        if (QWidget *parent = m_dialog.parentWidget())
            giveKeysTo(parent);
        return chosen;
    }

    QDialog &dialog() { return m_dialog; }

private:
    QDialog m_dialog;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_control = nullptr;
    QString m_details;
};

} // namespace

QtQuestions::QtQuestions(QWidget *parent)
    : m_parent(parent)
{
}

std::optional<QString> QtQuestions::askText(const QString &title, const QString &message,
                                            const QString &initial, bool secure,
                                            const QStringList &suggestions,
                                            const std::optional<TextRange> &selected)
{
    Alert alert(m_parent, title, message);
    QComboBox *combo = nullptr;
    QLineEdit *field = nullptr;
    if (!suggestions.isEmpty()) {
        combo = new QComboBox(&alert.dialog());
        combo->setEditable(true);
        // Pressing Return must not add the typed text to the suggestions,
        // nor turn it into one: without a completer, "10" is not completed
        // to "10M", and "100m" is not taken for "100M" (the match is then
        // case-sensitive).
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        combo->addItems(suggestions);
        combo->setEditText(initial);
        combo->setFixedSize(320, 26);
        combo->setObjectName(QStringLiteral("input"));
        alert.addControl(combo);
    } else {
        field = new QLineEdit(initial, &alert.dialog());
        field->setEchoMode(secure ? QLineEdit::Password : QLineEdit::Normal);
        field->setFixedSize(320, 24);
        field->setObjectName(QStringLiteral("input"));
        alert.addControl(field);
    }

    if (selected) {
        QLineEdit *edit = combo ? combo->lineEdit() : field;
        edit->setSelection(int(selected->start), int(selected->length));
    }
    if (alert.exec({tr("确定"), tr("取消")}) != 0)
        return std::nullopt;
    return combo ? combo->currentText() : field->text();
}

int QtQuestions::askButtons(const QString &title, const QString &message,
                            const QStringList &buttons, int defaultButton)
{
    // The replacement is made first, so that the fallback below searches the buttons really shown.
    const QStringList shown = buttons.isEmpty() ? okButtons() : buttons;
    Alert alert(m_parent, title, message);
    const int chosen = alert.exec(shown, defaultButton);
    if (chosen >= 0)
        return chosen;
    // Escape or closing the window: the "取消" button when there is one,
    // else the last button, which callers put for the harmless choice.
    const qsizetype cancel = shown.indexOf(tr("取消"));
    // Closing a dialog with three buttons whose "取消" is in the middle returns 1; with two buttons
    // and no such label it also returns 1, the last index. The whole label has to match.
    return int(cancel >= 0 ? cancel : shown.size() - 1);
}

void QtQuestions::alertWithDetails(const QString &title, const QString &message,
                                   const QString &details)
{
    Alert alert(m_parent, title, message);
    alert.setDetails(details);
    alert.exec(okButtons());
}

std::optional<int> QtQuestions::askChoice(const QString &title, const QStringList &choices,
                                          const QString &confirmTitle)
{
    Alert alert(m_parent, title, QString());
    auto *list = new QComboBox(&alert.dialog());
    list->addItems(choices);
    list->setCurrentIndex(choices.isEmpty() ? -1 : 0);
    list->setFixedSize(460, 26);
    list->setObjectName(QStringLiteral("input"));
    alert.addControl(list);
    // With no choices the index is -1, so even confirming gives no answer.
    if (alert.exec({confirmTitle, tr("取消")}) != 0 || list->currentIndex() < 0)
        return std::nullopt;
    return list->currentIndex();
}

std::optional<QString> QtQuestions::askFolderAccess(const QString &message,
                                                    const QString &startFolder)
{
    QFileDialog dialog(m_parent, message, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setOption(QFileDialog::ReadOnly, true); // no new folders
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, tr("授权访问"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtQuestions::chooseFolder(const QString &message, const QString &startFolder)
{
    QFileDialog dialog(m_parent, message, startFolder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    // Unlike in askFolderAccess(), ReadOnly is not set, so the dialog may offer to create a
    // folder.
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, tr("选择"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.constFirst();
}

// Limits pass through the fields and back: each is turned into a widget value whose lowest setting
// means no limit, and after confirmation turned into a query again. A cancelled search leaves the
// caller's initial query untouched.
std::optional<SearchQuery> QtQuestions::askSearch(const SearchQuery &initial, bool onDisk)
{
    Alert alert(m_parent, tr("搜索"),
                onDisk ? tr("在此文件夹及其所有子文件夹中查找。")
                       : tr("在压缩包的此文件夹及其所有子文件夹中查找。"));
    auto *form = new QWidget(&alert.dialog());
    auto *layout = new QFormLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *name = new QLineEdit(initial.pattern, form);
    name->setObjectName(QStringLiteral("input"));
    name->setMinimumWidth(320);
    name->setPlaceholderText(tr("名称中的文字，或 *.txt 之类的通配符"));
    layout->addRow(tr("名称(&N)："), name);

    // 0 stands for no limit, shown as such.
    auto sizeBox = [form](const QString &objectName, qint64 bytes) {
        auto *box = new QSpinBox(form);
        box->setObjectName(objectName);
        box->setRange(0, std::numeric_limits<int>::max());
        box->setSuffix(QStringLiteral(" KB"));
        box->setSpecialValueText(tr("不限"));
        // A negative limit means none and becomes 0. Otherwise whole units of 1000 bytes are
        // shown, so 2999 gives 2, capped at what the box can hold before narrowing to int.
        box->setValue(bytes >= 0 ? int(qMin<qint64>(bytes / 1000, box->maximum())) : 0);
        return box;
    };
    auto *sizes = new QHBoxLayout;
    QSpinBox *minSize = sizeBox(QStringLiteral("minSize"), initial.minSize);
    QSpinBox *maxSize = sizeBox(QStringLiteral("maxSize"), initial.maxSize);
    sizes->addWidget(minSize);
    sizes->addWidget(new QLabel(QStringLiteral("–"), form));
    sizes->addWidget(maxSize);
    sizes->addStretch(1);
    // A row of two fields has no buddy of its own: the first takes the key.
    auto *sizeLabel = new QLabel(tr("大小(&S)："), form);
    // The buddy makes the label's mnemonic move the focus to the first field.
    sizeLabel->setBuddy(minSize);
    layout->addRow(sizeLabel, sizes);

    // The earliest date stands for no limit, shown as such.
    const QDate none(2000, 1, 1);
    auto dayBox = [form, none](const QString &objectName, const QString &day) {
        auto *box = new QDateEdit(form);
        box->setObjectName(objectName);
        box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        box->setCalendarPopup(true);
        // Qt shows the special text when the value equals the minimum, so the minimum has to be
        // the very date that stands for no limit.
        box->setMinimumDate(none);
        box->setSpecialValueText(tr("不限"));
        const QDate date = QDate::fromString(day, Qt::ISODate);
        // An empty or unreadable day does not parse and falls back to no limit.
        box->setDate(date.isValid() ? date : none);
        return box;
    };
    auto *days = new QHBoxLayout;
    QDateEdit *fromDay = dayBox(QStringLiteral("fromDay"), initial.fromDay);
    QDateEdit *toDay = dayBox(QStringLiteral("toDay"), initial.toDay);
    days->addWidget(fromDay);
    days->addWidget(new QLabel(QStringLiteral("–"), form));
    days->addWidget(toDay);
    days->addStretch(1);
    auto *dayLabel = new QLabel(tr("修改日期(&M)："), form);
    dayLabel->setBuddy(fromDay);
    layout->addRow(dayLabel, days);

    // Listing every archive met costs an engine run each: asked for.
    QCheckBox *inArchives = nullptr;
    if (onDisk) {
        inArchives = new QCheckBox(tr("同时搜索压缩包内的项目(&A)"), form);
        inArchives->setObjectName(QStringLiteral("inArchives"));
        inArchives->setChecked(initial.inArchives);
        layout->addRow(inArchives);
    }

    // exec() focuses the added control, which here is a bare container; the proxy passes that
    // focus on to the name field.
    form->setFocusProxy(name);
    alert.addControl(form);
    name->setFocus();
    name->selectAll();
    if (alert.exec({tr("搜索"), tr("取消")}) != 0)
        return std::nullopt;

    SearchQuery query;
    query.pattern = name->text().trimmed();
    // Widened before multiplying, since a large box value times 1000 would overflow an int.
    query.minSize = minSize->value() > 0 ? qint64(minSize->value()) * 1000 : -1;
    // The added 999 takes in the whole last unit: 2 becomes 2999, so a file of 2500 bytes still
    // matches, and 2999 shows as 2 again when the query is reopened.
    query.maxSize = maxSize->value() > 0 ? qint64(maxSize->value()) * 1000 + 999 : -1;
    // Only a date other than the marker is written; otherwise the field keeps the default of a new
    // SearchQuery.
    if (fromDay->date() != none)
        query.fromDay = fromDay->date().toString(Qt::ISODate);
    if (toDay->date() != none)
        query.toDay = toDay->date().toString(Qt::ISODate);
    // Inside an archive there is no checkbox, so the result is false whatever the initial query
    // held.
    query.inArchives = inArchives && inArchives->isChecked();
    return query;
}
