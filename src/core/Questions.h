#pragma once

#include "SearchQuery.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

/// Every question the application asks the user goes through this interface,
/// so operations run (and are tested) without a window: the Qt implementation
/// shows modal dialogs, the scripted one (ScriptedQuestions) answers from a
/// queue and records what was asked. All calls are modal and main-thread only.
class Questions
{
    Q_DECLARE_TR_FUNCTIONS(Questions)

public:
    virtual ~Questions() = default;

    /// A part of a text: length characters from start.
    struct TextRange
    {
        qsizetype start = 0;
        qsizetype length = 0;

        friend bool operator==(const TextRange &, const TextRange &) = default;
    };

    /// A text-input alert: title in bold, message below, one input control
    /// (an editable combo box when suggestions is not empty, else a line edit
    /// that hides what is typed when secure). The field opens with selected
    /// marked, when given (a name's base without its extension), so typing
    /// replaces that part only. Returns the text (maybe empty) on "确定",
    /// nothing on "取消".
    virtual std::optional<QString> askText(const QString &title, const QString &message,
                                           const QString &initial = QString(), bool secure = false,
                                           const QStringList &suggestions = QStringList(),
                                           const std::optional<TextRange> &selected = {}) = 0;

    /// An alert with one button per text, the one at defaultButton the
    /// default (what Return chooses). Returns the 0-based index of the
    /// button chosen.
    virtual int askButtons(const QString &title, const QString &message, const QStringList &buttons,
                           int defaultButton = 0) = 0;

    /// A folder chooser (folders only, new folders allowed, confirm button
    /// "选择") opened in startFolder when given. Nothing when cancelled.
    virtual std::optional<QString> chooseFolder(const QString &message,
                                                const QString &startFolder = QString()) = 0;

    /// The panel that asks for access to a folder inside a sandbox: a
    /// single folder (no new ones), opened in startFolder, confirm button
    /// "授权访问". Nothing when cancelled. The default is chooseFolder().
    virtual std::optional<QString> askFolderAccess(const QString &message,
                                                   const QString &startFolder)
    {
        return chooseFolder(message, startFolder);
    }

    /// An alert with a pop-up list of choices (the first preselected) and the
    /// buttons confirmTitle and "取消". Returns the index of the chosen entry,
    /// nothing when cancelled. The default answers "cancelled", for
    /// implementations that cannot show a list.
    virtual std::optional<int> askChoice(const QString &title, const QStringList &choices,
                                         const QString &confirmTitle);

    /// The search dialog: a name pattern, a size range and a range of
    /// modification days; onDisk tells a folder tree from an archive's.
    /// Opens with initial; nothing when cancelled. The default answers
    /// "cancelled".
    virtual std::optional<SearchQuery> askSearch(const SearchQuery &initial, bool onDisk);

    /// The single localized "确定" button of an error alert.
    static QStringList okButtons();

    /// The usual error alert: title, message and "确定". details, when given,
    /// wait behind the button "详细信息" (what the engine said, in its own
    /// words, for one who wants them): the message says it in ours.
    void alert(const QString &title, const QString &message, const QString &details = QString());

    /// An alert with "确定" and details behind "详细信息". The default shows
    /// the message alone, for implementations that cannot fold text away.
    virtual void alertWithDetails(const QString &title, const QString &message,
                                  const QString &details);

    /// Buttons confirmTitle and "取消"; true only for confirmTitle. For a step
    /// that cannot be undone "取消" is the default, so Return never takes it.
    enum class Default { Confirm, Cancel };
    bool confirm(const QString &title, const QString &message, const QString &confirmTitle,
                 Default byDefault = Default::Confirm);

    /// "输入密码" / "「name」已加密" with a hidden field. An empty password is a
    /// valid answer; nothing when cancelled.
    std::optional<QString> askPassword(const QString &archiveName);

    /// After a password that did not open archiveName: "密码错误" with
    /// "重试" and "取消", then askPassword() on "重试". Nothing when the user
    /// gave up at either step.
    std::optional<QString> askPasswordAgain(const QString &archiveName);
};
