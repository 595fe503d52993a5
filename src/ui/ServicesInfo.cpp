/*
 * Lays out a fixed page once, in the constructor, and afterwards only reacts to its two buttons.
 * The bullets come from serviceNames(), which needs no instance, so other code can ask for the
 * same wording. One button just calls the platform; the other goes through refreshServices(),
 * which hands the platform's error text to the questions object.
 */
#include "ServicesInfo.h"

#include "core/Questions.h"
#include "platform/Platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Both pointers are kept without ownership and used unchecked on a click, so they must be valid
// for as long as the page lives.
ServicesInfo::ServicesInfo(Platform *platform, Questions *questions, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_questions(questions)
{
    auto *column = new QVBoxLayout(this);
    column->setSpacing(8);

    auto *title = new QLabel(tr("Finder 右键菜单（快速操作 / 服务）"), this);
    QFont headline = title->font();
    headline.setPointSizeF(headline.pointSizeF() * 1.2);
    headline.setBold(true);
    title->setFont(headline);
    column->addWidget(title);

    auto *where = new QLabel(tr("在 Finder 中右键文件 → 「快速操作」或「服务」可看到："), this);
    where->setWordWrap(true);
    column->addWidget(where);
    for (const QString &name : serviceNames())
        column->addWidget(new QLabel(QStringLiteral("• ") + name, this));

    auto *hint = new QLabel(tr("如果看不到：打开「系统设置 → 键盘 → 键盘快捷键 → 服务 → "
                               "文件和文件夹」，勾选上面这些「Ondrale」项目。"),
                            this);
    hint->setWordWrap(true);
    column->addWidget(hint);

    auto *buttons = new QHBoxLayout;
    auto *shortcuts = new QPushButton(tr("打开键盘快捷键设置"), this);
    auto *refresh = new QPushButton(tr("刷新服务菜单"), this);
    // A desktop without a shortcuts page has nothing to show.
    connect(shortcuts, &QPushButton::clicked, this, [this] { m_platform->openShortcutSettings(); });
    connect(refresh, &QPushButton::clicked, this, &ServicesInfo::refreshServices);
    buttons->addWidget(shortcuts);
    buttons->addWidget(refresh);
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addStretch(1);
}

// Translated anew on each call, whereas the page's labels keep the wording they had when it was
// built.
QStringList ServicesInfo::serviceNames()
{
    return {tr("Ondrale：添加到压缩包…"),    tr("Ondrale：压缩为 .7z"),
            tr("Ondrale：压缩为 .zip"),      tr("Ondrale：解压到当前位置"),
            tr("Ondrale：解压到同名文件夹"), tr("Ondrale：CRC SHA 校验")};
}

void ServicesInfo::refreshServices()
{
    QString error;
    // Success is silent; only a false result opens an alert, with error as its message.
    if (!m_platform->refreshServices(&error))
        m_questions->alert(tr("无法刷新服务菜单"), error);
}
