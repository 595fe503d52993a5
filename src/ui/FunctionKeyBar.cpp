/*
 * Builds a fixed row of buttons in the constructor and routes each click either to the model's
 * perform() or, for the entry without a command, out as a signal. After construction only the two
 * preference signals change the bar, both through updateShown(), which reads the current values
 * again.
 */
#include "FunctionKeyBar.h"

#include "core/Prefs.h"
#include "operations/AppModel.h"
#include "operations/KeyCommand.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QToolButton>

#include <optional>

FunctionKeyBar::FunctionKeyBar(AppModel *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
{
    setObjectName(QStringLiteral("functionKeys"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    // An empty command marks the key that the model does not handle; the click handler below tests
    // for it.
    const std::pair<Qt::Key, std::pair<std::optional<KeyCommand>, QString>> keys[] = {
        {Qt::Key_F3, {std::nullopt, tr("查看")}},
        {Qt::Key_F4, {KeyCommand::Edit, tr("编辑")}},
        {Qt::Key_F5, {KeyCommand::Copy, tr("复制")}},
        {Qt::Key_F6, {KeyCommand::Move, tr("移动")}},
        {Qt::Key_F7, {KeyCommand::NewFolder, tr("新建文件夹")}},
        {Qt::Key_F8, {KeyCommand::Delete, tr("删除")}},
    };
    for (const auto &[key, what] : keys) {
        const QString name = QKeySequence(key).toString(QKeySequence::NativeText);
        auto *button = new QToolButton(this);
        // The key's text, such as "F5", is the name button() searches for, while the label adds
        // the caption: "F5 复制".
        button->setObjectName(name);
        button->setText(name + u' ' + what.second);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The command is captured by value because the table ends with the constructor.
        connect(button, &QToolButton::clicked, this, [this, command = what.first] {
            if (command)
                m_model->perform({*command});
            else
                emit viewRequested();
        });
        row->addWidget(button);
    }
    Prefs *prefs = m_model->prefs();
    connect(prefs, &Prefs::dualChanged, this, &FunctionKeyBar::updateShown);
    connect(prefs, &Prefs::functionKeysChanged, this, &FunctionKeyBar::updateShown);
    // The signals report only later changes, so the initial state is set here.
    updateShown();
}

QToolButton *FunctionKeyBar::button(const QString &key) const
{
    return findChild<QToolButton *>(key, Qt::FindDirectChildrenOnly);
}

void FunctionKeyBar::updateShown()
{
    const Prefs *prefs = m_model->prefs();
    setVisible(prefs->dual() && prefs->functionKeys());
}
