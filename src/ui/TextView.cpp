/*
 * Wraps a read-only editor that can be filled whole or grown piece by piece. follow() joins the
 * two: it shows the text a job already has, then sends new pieces to append() and other changes to
 * setText(). The m_appended flag, shared by its two handlers, keeps a piece from also causing a
 * full reload.
 */
#include "TextView.h"

#include "core/StreamJob.h"
#include "platform/Platform.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

TextView::TextView(Platform *platform, QWidget *parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_editor(new QPlainTextEdit(this))
    , m_copy(new QPushButton(tr("复制全部"), this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    m_editor->setObjectName(QStringLiteral("text"));
    m_editor->setReadOnly(true);
    // Set after setReadOnly(), which itself replaces the interaction flags and would undo the
    // keyboard selection.
    m_editor->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column->addWidget(m_editor, 1);

    m_copy->setObjectName(QStringLiteral("copyAll"));
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_copy);
    column->addLayout(row);
    connect(m_copy, &QPushButton::clicked, this, [this] {
        if (m_platform)
            m_platform->setClipboardText(text());
    });
}

QString TextView::text() const
{
    return m_editor->toPlainText();
}

void TextView::setText(const QString &text)
{
    m_editor->setPlainText(text);
}

void TextView::append(const QString &piece)
{
    // Keep following the end only when the reader is already there.
    QScrollBar *bar = m_editor->verticalScrollBar();
    // Measured before inserting, since new lines raise the maximum: a bar at 40 of 40 may become
    // 40 of 55 and no longer look at the end.
    const bool atEnd = bar->value() == bar->maximum();
    QTextCursor cursor(m_editor->document());
    cursor.movePosition(QTextCursor::End);
    // A separate cursor leaves the reader's selection from being overwritten, and insertText()
    // starts no new paragraph, so a line split over two pieces joins up again.
    cursor.insertText(piece);
    if (atEnd)
        bar->setValue(bar->maximum());
}

void TextView::follow(StreamJob *job)
{
    setText(job->text());
    connect(job, &StreamJob::textAppended, this, [this](const QString &piece) {
        append(piece);
        m_appended = true;
    });
    connect(job, &StreamJob::textChanged, this, [this](const QString &text) {
        // Relies on textAppended coming before textChanged for the same piece. The exchange uses
        // the flag up, so the next change without a piece replaces the whole text, which also
        // resets the scroll position.
        if (!std::exchange(m_appended, false))
            setText(text);
    });
}
