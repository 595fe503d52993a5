#pragma once

#include "operations/RenameFlow.h"

#include <QDialog>

class AppModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class RenamePreview;

/// The multi-rename dialog: the name pattern (with buttons that insert its
/// placeholders), the counter's start, step and width, find and replace
/// (plain or a regular expression), the case, and a preview of every
/// selected item's old and new name with the problem of each row that has
/// one, those rows marked. The preview follows every change; "重命名" is
/// enabled only while the plan can run (RenamePlan::runnable()) and runs
/// it through RenameFlow::run(), which reads the folder again first: when
/// that refuses, the dialog stays open with the preview of the folder as it
/// is now.
///
/// Usage, after RenameFlow::requested():
///
///     RenameDialog::showFor(model, mainWindow);   // window-modal, deletes itself
///
/// Object names, for tests: "pattern", "insertName", "insertExtension",
/// "insertCounter", "insertDate", "insertTime", "start", "step", "width",
/// "find", "replace", "regex", "case", "preview", "summary", "ok", "cancel".
class RenameDialog : public QDialog
{
    Q_OBJECT

public:
    RenameDialog(AppModel *model, const RenameRequest &request, QWidget *parent = nullptr);
    ~RenameDialog() override;

    /// Opens a window-modal dialog on the flow's request (nothing when
    /// there is none); it deletes itself when closed.
    static RenameDialog *showFor(AppModel *model, QWidget *parent);

    /// The options as the controls show them.
    RenameOptions options() const;
    /// The plan the preview shows.
    const RenamePlan &plan() const { return m_plan; }

private:
    void updatePreview();
    void insertPlaceholder(const QString &text);
    void confirm();

    AppModel *m_model;
    RenameRequest m_request;
    RenamePlan m_plan;

    QLineEdit *m_pattern = nullptr;
    QSpinBox *m_start = nullptr;
    QSpinBox *m_step = nullptr;
    QSpinBox *m_width = nullptr;
    QLineEdit *m_find = nullptr;
    QLineEdit *m_replace = nullptr;
    QCheckBox *m_regex = nullptr;
    QComboBox *m_case = nullptr;
    QTableView *m_table = nullptr;
    RenamePreview *m_preview = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_ok = nullptr;
};
