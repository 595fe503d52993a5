#pragma once

#include "core/Questions.h"

#include <QPointer>
#include <QWidget>

/// The Questions of the running application: small modal Qt dialogs on the
/// given parent window (or none). Every dialog blocks in exec() until the
/// user answers.
///
/// Object names, for tests and accessibility tools: the input control of
/// askText and askChoice is "input" (askSearch: "input" for the name,
/// "minSize" and "maxSize" in KB, "fromDay" and "toDay"), the buttons are "button0", "button1", …
/// in the order they were given; an alert's details are "details", folded
/// away until "detailsButton" is checked.
class QtQuestions : public Questions
{
    Q_DECLARE_TR_FUNCTIONS(QtQuestions)

public:
    explicit QtQuestions(QWidget *parent = nullptr);

    /// The window the dialogs are shown over.
    void setParentWidget(QWidget *parent) { m_parent = parent; }
    QWidget *parentWidget() const { return m_parent; }

    std::optional<QString> askText(const QString &title, const QString &message,
                                   const QString &initial = QString(), bool secure = false,
                                   const QStringList &suggestions = QStringList(),
                                   const std::optional<TextRange> &selected = {}) override;
    int askButtons(const QString &title, const QString &message, const QStringList &buttons,
                   int defaultButton = 0) override;
    std::optional<QString> chooseFolder(const QString &message,
                                        const QString &startFolder = QString()) override;
    std::optional<QString> askFolderAccess(const QString &message,
                                           const QString &startFolder) override;
    std::optional<int> askChoice(const QString &title, const QStringList &choices,
                                 const QString &confirmTitle) override;
    std::optional<SearchQuery> askSearch(const SearchQuery &initial, bool onDisk) override;
    void alertWithDetails(const QString &title, const QString &message,
                          const QString &details) override;

private:
    QPointer<QWidget> m_parent;
};
