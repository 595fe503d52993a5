#pragma once

#include "options/ExtractOptions.h"
#include "options/ExtractRequest.h"

#include <QDialog>

class AppModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

/// The extract dialog: what is extracted, the destination (typed, or chosen
/// with "…"), path mode, removal of a duplicated root folder, overwrite mode
/// and the password. OK runs ExtractFlow::confirm(), which checks existing
/// files first ("checking" shows meanwhile; Cancel ends it), may ask about
/// them, and leaves the dialog open when such a question is cancelled.
/// The dialog lives while its request is the model's extractReq and clears
/// it when it closes, however it closes (and closes when extractReq is
/// replaced or withdrawn).
///
/// Usage, when the model's extractReq is set:
///
///     ExtractDialog::showFor(model, mainWindow);   // window-modal, deletes itself
///
/// Object names, for tests: "title", "dest", "chooseDest", "starNote",
/// "pathMode", "elimRoot", "mode", "itemsNote", "password", "showPw", "ok",
/// "cancel", "checking".
class ExtractDialog : public QDialog
{
    Q_OBJECT

public:
    ExtractDialog(AppModel *model, const ExtractRequest &req, QWidget *parent = nullptr);
    ~ExtractDialog() override;

    /// Opens a window-modal dialog on the model's extractReq (nothing when it
    /// is absent); it deletes itself when closed.
    static ExtractDialog *showFor(AppModel *model, QWidget *parent);

    const ExtractRequest &request() const { return m_req; }
    /// The options as the controls show them.
    ExtractOptions options() const;

    void done(int result) override;

private:
    QWidget *buildOptionsForm();
    QWidget *buildPasswordForm();
    void chooseDestination();
    void confirm();
    void setChecking(bool checking);
    void releaseRequest();

    AppModel *m_model;
    const ExtractRequest m_req;
    bool m_released = false;
    bool m_confirming = false;

    QWidget *m_forms = nullptr;
    QWidget *m_checking = nullptr;
    QPushButton *m_ok = nullptr;
    QLineEdit *m_dest = nullptr;
    QPushButton *m_chooseDest = nullptr;
    QComboBox *m_pathMode = nullptr;
    QCheckBox *m_elimRoot = nullptr;
    QComboBox *m_mode = nullptr;
    QLineEdit *m_password = nullptr;
    QCheckBox *m_showPw = nullptr;
};
