#pragma once

#include "options/AddOptions.h"
#include "options/AddRequest.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <optional>

class AppModel;
class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

/// The add-to-archive dialog: the archive to write, every compression option
/// with the choices that suit the format, the memory estimate, volume,
/// update, path and encryption options. OK runs AddFlow::confirm(); the dialog
/// lives while its request is the model's addReq and clears it when it
/// closes, however it closes (and closes when addReq is replaced).
///
/// Usage, when the model's addReq is set:
///
///     AddDialog::showFor(model, mainWindow);   // window-modal, deletes itself
///
/// Controls carry object names after the options they edit ("format",
/// "level", "method", "dict", "word", "solid", "threads", "volume",
/// "params", "update", "pathMode", "deleteAfter", "followLinks", "password", "password2",
/// "showPw", "encMethod", "encryptNames", "archivePath") so tests can set
/// them; "browse", "presets", "ok" and "cancel" are the buttons.
class AddDialog : public QDialog
{
    Q_OBJECT

public:
    AddDialog(AppModel *model, const AddRequest &req, QWidget *parent = nullptr);
    ~AddDialog() override;

    /// Opens a window-modal dialog on the model's addReq (nothing when it is
    /// absent); it deletes itself when closed.
    static AddDialog *showFor(AppModel *model, QWidget *parent);

    const AddRequest &request() const { return m_req; }
    const AddOptions &options() const { return m_opts; }

    /// The save panel behind "…": (folder, name) to the chosen path, or
    /// nothing when cancelled. Replaceable for tests.
    using SavePanel =
        std::function<std::optional<QString>(const QString &folder, const QString &name)>;
    void setSavePanel(SavePanel panel) { m_savePanel = std::move(panel); }

    void done(int result) override;

private:
    QWidget *buildMainForm();
    QWidget *buildOptionsForm();
    QGroupBox *buildEncryption();
    QWidget *buildBottomRow();

    /// Puts every option value into its control, without feedback.
    void showOptions();
    /// Enabled states, visible rows, the estimate and the warning.
    void updateState();
    void formatChosen(const QString &format);
    void chooseArchivePath();
    void confirm();
    void releaseRequest();

    QPointer<AppModel> m_model;
    AddRequest m_req;
    AddOptions m_opts;
    SavePanel m_savePanel;
    bool m_showing = false; // showOptions() at work: controls echo, options stay
    bool m_released = false;

    QLineEdit *m_archivePath = nullptr;
    QPushButton *m_browse = nullptr;
    QComboBox *m_format = nullptr;
    QComboBox *m_level = nullptr;
    QComboBox *m_method = nullptr;
    QComboBox *m_dict = nullptr;
    QComboBox *m_word = nullptr;
    QComboBox *m_solid = nullptr;
    QComboBox *m_threads = nullptr;
    QLabel *m_compressMemory = nullptr;
    QLabel *m_decompressMemory = nullptr;
    QLineEdit *m_volume = nullptr;
    QToolButton *m_presets = nullptr;
    QLineEdit *m_params = nullptr;
    QComboBox *m_update = nullptr;
    QComboBox *m_pathMode = nullptr;
    QCheckBox *m_deleteAfter = nullptr;
    QCheckBox *m_followLinks = nullptr;
    QGroupBox *m_encryption = nullptr;
    QFormLayout *m_encryptionForm = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_password2 = nullptr;
    QCheckBox *m_showPw = nullptr;
    QComboBox *m_encMethod = nullptr;
    QCheckBox *m_encryptNames = nullptr;
    QLabel *m_warning = nullptr;
};
