/*
 * Lets the user choose the options for adding files to an archive and hands them to the model on
 * confirmation. m_opts holds the choices: handlers write the user's input into it, showOptions()
 * copies it back into the widgets with their signals blocked, and updateState() derives from it
 * what is enabled, visible and estimated. A new format goes through all of these, since the lists
 * of methods depend on it. The dialog belongs to one request, known by its id, and withdraws that
 * request from the model once when it ends.
 */
#include "AddDialog.h"

#include "Placement.h"

#include "operations/AddFlow.h"
#include "options/AddChoices.h"

#include "core/Values.h"
#include "operations/AppModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Fills a pop-up with values, each shown as display(value).
void fill(QComboBox *combo, const QStringList &values,
          const std::function<QString(const QString &)> &display = {})
{
    // Clearing and refilling moves the current index; unblocked, those passing values would reach
    // the handlers and overwrite m_opts.
    const QSignalBlocker block(combo);
    combo->clear();
    // The raw value goes along as item data. select() searches by it and the handlers read it
    // back, so the displayed text can differ freely.
    for (const QString &value : values)
        combo->addItem(display ? display(value) : value, value);
}

void select(QComboBox *combo, const QVariant &value)
{
    const QSignalBlocker block(combo);
    // findData() gives -1 for a value that is not in the list, and the first entry is shown then.
    combo->setCurrentIndex(std::max(0, combo->findData(value)));
}

void setText(QLineEdit *edit, const QString &text)
{
    const QSignalBlocker block(edit);
    // Setting the same text again would still move the cursor to the end and drop the undo
    // history.
    if (edit->text() != text)
        edit->setText(text);
}

void setChecked(QCheckBox *box, bool on)
{
    const QSignalBlocker block(box);
    box->setChecked(on);
}

QComboBox *popUp(QWidget *parent, const char *name)
{
    auto *combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    return combo;
}

constexpr int rowSpacing = 10;

} // namespace

// Builds the widgets first, then connects and fills them: showOptions() and updateState() touch
// widgets from all the build functions, so they cannot run earlier. model may be null; the form
// then works, but confirm() does nothing.
AddDialog::AddDialog(AppModel *model, const AddRequest &req, QWidget *parent)
    : QDialog(parent)
    , m_model(model)
    , m_req(req)
{
    setWindowTitle(tr("添加到压缩包"));
    setWindowModality(Qt::WindowModal);
    // Grows where a language needs longer labels.
    setMinimumWidth(760);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(rowSpacing);

    auto *title = new QLabel(tr("添加到压缩包"), this);
    QFont headline = title->font();
    headline.setBold(true);
    headline.setPointSizeF(headline.pointSizeF() * 1.2);
    title->setFont(headline);
    column->addWidget(title);

    auto *archiveRow = new QHBoxLayout;
    archiveRow->addWidget(new QLabel(tr("压缩包："), this));
    m_archivePath = new QLineEdit(this);
    m_archivePath->setObjectName(QStringLiteral("archivePath"));
    archiveRow->addWidget(m_archivePath, 1);
    m_browse = new QPushButton(QStringLiteral("\u2026"), this);
    m_browse->setObjectName(QStringLiteral("browse"));
    // Push buttons in a dialog are auto-default, so Enter could open the file panel; this leaves
    // Enter to the OK button.
    m_browse->setAutoDefault(false);
    m_browse->setFixedWidth(m_browse->fontMetrics().horizontalAdvance(m_browse->text()) + 24);
    archiveRow->addWidget(m_browse);
    column->addLayout(archiveRow);

    auto *forms = new QHBoxLayout;
    forms->setSpacing(20);
    forms->addWidget(buildMainForm(), 0, Qt::AlignTop);
    forms->addWidget(buildOptionsForm(), 0, Qt::AlignTop);
    forms->addStretch();
    column->addLayout(forms);

    m_warning = new QLabel(tr("gzip/bzip2/xz 只能压缩单个文件，请先打包成 tar。"), this);
    m_warning->setObjectName(QStringLiteral("warning"));
    QPalette red = m_warning->palette();
    red.setColor(QPalette::WindowText, QColor(0xd7, 0x00, 0x15));
    m_warning->setPalette(red);
    column->addWidget(m_warning);

    column->addWidget(buildBottomRow());

    // textEdited reports typing alone. Code that sets the path, such as chooseArchivePath(),
    // stores it in m_opts itself.
    connect(m_archivePath, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_opts.archivePath = text; });
    connect(m_browse, &QPushButton::clicked, this, &AddDialog::chooseArchivePath);

    // Built with the initial values; then the request takes over, as when shown.
    showOptions();
    m_opts.applyRequest(m_req);
    showOptions();
    updateState();

    if (m_model) {
        // A replaced or withdrawn request takes its dialog with it.
        connect(m_model, &AppModel::addReqChanged, this, [this] {
            // Our own release comes here too, after the dialog closed.
            if (m_released)
                return;
            // When a newer request took the place of this one, reject() closes the dialog but
            // releaseRequest() leaves the newer one alone, because the ids differ.
            if (!m_model->addReq() || m_model->addReq()->id != m_req.id)
                reject();
        });
    }
}

// Covers a dialog destroyed without having been closed through done(); after done() this call has
// no effect.
AddDialog::~AddDialog()
{
    releaseRequest();
}

// Returns null when there is no model or no pending request. The dialog deletes itself on closing,
// so the caller must not delete it or keep the pointer beyond that. open() returns at once, and
// the outcome goes through confirm() or done().
AddDialog *AddDialog::showFor(AppModel *model, QWidget *parent)
{
    if (!model || !model->addReq())
        return nullptr;
    auto *dialog = new AddDialog(model, *model->addReq(), parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    fitToContents(dialog);
    dialog->open();
    return dialog;
}

// Fills the lists whose choices are the same for all formats and connects the handlers last, so
// that filling does not reach them.
QWidget *AddDialog::buildMainForm()
{
    auto *box = new QWidget(this);
    box->setMinimumWidth(360);
    auto *form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    form->setVerticalSpacing(rowSpacing);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    m_format = popUp(box, "format");
    fill(m_format, AddChoices::formats());
    form->addRow(tr("压缩格式："), m_format);

    m_level = popUp(box, "level");
    // addItem() selects the first entry and signals it, without a blocker here. That is harmless
    // because the level handler is connected further down.
    for (const auto &[level, text] : AddChoices::levels())
        m_level->addItem(text, level);
    form->addRow(tr("压缩等级："), m_level);

    // Left empty here: showOptions() fills it with the methods of the current format.
    m_method = popUp(box, "method");
    form->addRow(tr("压缩方法："), m_method);

    m_dict = popUp(box, "dict");
    fill(m_dict, AddChoices::dicts(), AddChoices::sizeDisplay);
    form->addRow(tr("字典大小："), m_dict);

    m_word = popUp(box, "word");
    fill(m_word, AddChoices::words());
    form->addRow(tr("单词大小："), m_word);

    m_solid = popUp(box, "solid");
    fill(m_solid, AddChoices::solids(), AddChoices::sizeDisplay);
    form->addRow(tr("固实数据大小："), m_solid);

    m_threads = popUp(box, "threads");
    fill(m_threads, AddChoices::threadChoices());
    form->addRow(tr("CPU 线程数："), m_threads);

    m_compressMemory = new QLabel(box);
    m_compressMemory->setObjectName(QStringLiteral("compressMemory"));
    form->addRow(tr("压缩所需内存："), m_compressMemory);
    m_decompressMemory = new QLabel(box);
    m_decompressMemory->setObjectName(QStringLiteral("decompressMemory"));
    form->addRow(tr("解压所需内存："), m_decompressMemory);

    auto *volumeRow = new QHBoxLayout;
    m_volume = new QLineEdit(box);
    m_volume->setObjectName(QStringLiteral("volume"));
    m_volume->setPlaceholderText(tr("不分卷"));
    volumeRow->addWidget(m_volume, 1);
    m_presets = new QToolButton(box);
    m_presets->setObjectName(QStringLiteral("presets"));
    m_presets->setText(tr("预设"));
    m_presets->setMinimumWidth(70);
    m_presets->setPopupMode(QToolButton::InstantPopup);
    auto *presetMenu = new QMenu(m_presets);
    for (const QString &preset : AddChoices::volumes()) {
        // The menu shows the preset, but m_opts gets the value derived from it. setText() blocks
        // the field's signal, so m_opts has to be set here as well.
        presetMenu->addAction(preset, this, [this, preset] {
            m_opts.volume = AddChoices::volumePresetValue(preset);
            setText(m_volume, m_opts.volume);
        });
    }
    m_presets->setMenu(presetMenu);
    volumeRow->addWidget(m_presets);
    form->addRow(tr("分卷大小："), volumeRow);

    m_params = new QLineEdit(box);
    m_params->setObjectName(QStringLiteral("params"));
    m_params->setPlaceholderText(tr("如 -mf=off"));
    form->addRow(tr("参数："), m_params);

    // The format has a handler of its own because the other options and lists have to follow it.
    connect(m_format, &QComboBox::currentIndexChanged, this,
            [this] { formatChosen(m_format->currentData().toString()); });
    connect(m_level, &QComboBox::currentIndexChanged, this, [this] {
        m_opts.level = m_level->currentData().toInt();
        updateState();
    });
    // Ties a pop-up to one string field of m_opts through a pointer to member, taking the item
    // data and not the shown text.
    const auto bindChoice = [this](QComboBox *combo, QString AddOptions::*field) {
        connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, field] {
            // A selection that changes while showOptions() is at work comes from the refill and
            // not from the user.
            if (m_showing)
                return;
            m_opts.*field = combo->currentData().toString();
            updateState();
        });
    };
    bindChoice(m_method, &AddOptions::method);
    bindChoice(m_dict, &AddOptions::dict);
    bindChoice(m_word, &AddOptions::word);
    bindChoice(m_solid, &AddOptions::solid);
    bindChoice(m_threads, &AddOptions::threads);
    connect(m_volume, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_opts.volume = text; });
    connect(m_params, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_opts.params = text; });
    return box;
}

// Holds the options that do not concern the compressor, with the encryption group at the end.
QWidget *AddDialog::buildOptionsForm()
{
    auto *box = new QWidget(this);
    box->setMinimumWidth(340);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(rowSpacing);

    auto *form = new QFormLayout;
    form->setVerticalSpacing(rowSpacing);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // These two pop-ups carry no item data: the index itself is stored in m_opts, so the order of
    // the entries in AddChoices gives the numbers their meaning.
    m_update = popUp(box, "update");
    m_update->addItems(AddChoices::updates());
    form->addRow(tr("更新方式："), m_update);
    m_pathMode = popUp(box, "pathMode");
    m_pathMode->addItems(AddChoices::paths());
    form->addRow(tr("路径模式："), m_pathMode);
    column->addLayout(form);

    // The engine on this system makes no self-extracting programs.
    auto *sfx = new QCheckBox(tr("创建自释放程序（macOS 不支持）"), box);
    sfx->setObjectName(QStringLiteral("sfx"));
    sfx->setEnabled(false);
    column->addWidget(sfx);

    m_deleteAfter = new QCheckBox(tr("压缩后删除源文件（移到废纸篓）"), box);
    m_deleteAfter->setObjectName(QStringLiteral("deleteAfter"));
    column->addWidget(m_deleteAfter);

    // Off: a link is stored as the link it is, as tar and zip tools do.
    m_followLinks = new QCheckBox(tr("跟随符号链接（存入链接指向的文件）"), box);
    m_followLinks->setObjectName(QStringLiteral("followLinks"));
    column->addWidget(m_followLinks);

    column->addWidget(buildEncryption());

    // Connected after the entries were added; earlier, the automatic selection of entry 0 would
    // have been written into m_opts.
    connect(m_update, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_opts.update = index; });
    connect(m_pathMode, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_opts.pathMode = index; });
    connect(m_deleteAfter, &QCheckBox::toggled, this, [this](bool on) { m_opts.deleteAfter = on; });
    connect(m_followLinks, &QCheckBox::toggled, this, [this](bool on) { m_opts.followLinks = on; });
    return box;
}

QGroupBox *AddDialog::buildEncryption()
{
    m_encryption = new QGroupBox(tr("加密"), this);
    m_encryption->setObjectName(QStringLiteral("encryption"));
    // Kept as a member because updateState() shows and hides the row of the second password
    // through it.
    m_encryptionForm = new QFormLayout(m_encryption);
    m_encryptionForm->setVerticalSpacing(rowSpacing);
    m_encryptionForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    m_password = new QLineEdit(m_encryption);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_encryptionForm->addRow(tr("输入密码："), m_password);
    m_password2 = new QLineEdit(m_encryption);
    m_password2->setObjectName(QStringLiteral("password2"));
    m_password2->setEchoMode(QLineEdit::Password);
    m_encryptionForm->addRow(tr("重新输入："), m_password2);

    m_showPw = new QCheckBox(tr("显示密码"), m_encryption);
    m_showPw->setObjectName(QStringLiteral("showPw"));
    m_encryptionForm->addRow(m_showPw);

    // Filled by showOptions(), as the encryption methods depend on the format.
    m_encMethod = popUp(m_encryption, "encMethod");
    m_encryptionForm->addRow(tr("加密方法："), m_encMethod);

    m_encryptNames = new QCheckBox(tr("加密文件名"), m_encryption);
    m_encryptNames->setObjectName(QStringLiteral("encryptNames"));
    m_encryptionForm->addRow(m_encryptNames);

    connect(m_password, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_opts.password = text; });
    connect(m_password2, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_opts.password2 = text; });
    // Besides storing the choice, this has to refresh the state, because the echo mode and the
    // second password's row hang on it.
    connect(m_showPw, &QCheckBox::toggled, this, [this](bool on) {
        m_opts.showPw = on;
        updateState();
    });
    connect(m_encMethod, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_showing)
            m_opts.encMethod = m_encMethod->currentData().toString();
    });
    connect(m_encryptNames, &QCheckBox::toggled, this,
            [this](bool on) { m_opts.encryptNames = on; });
    return m_encryption;
}

QWidget *AddDialog::buildBottomRow()
{
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *count = new QLabel(tr("将添加 %Ln 个项目", nullptr, int(m_req.files.size())), row);
    count->setObjectName(QStringLiteral("count"));
    QPalette secondary = count->palette();
    secondary.setColor(QPalette::WindowText, secondary.color(QPalette::PlaceholderText));
    count->setPalette(secondary);
    layout->addWidget(count);
    layout->addStretch();

    auto *cancel = new QPushButton(tr("取消"), row);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    layout->addWidget(cancel);
    auto *ok = new QPushButton(tr("确定"), row);
    ok->setObjectName(QStringLiteral("ok"));
    // Enter confirms from the text fields too, which is why the other push buttons give up
    // auto-default.
    ok->setDefault(true);
    layout->addWidget(ok);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected to confirm() and not to accept(), so the model can refuse and the dialog stays
    // open.
    connect(ok, &QPushButton::clicked, this, &AddDialog::confirm);
    return row;
}

// Copies m_opts into the widgets and changes nothing in m_opts. The helpers block signals, and
// m_showing covers the pop-up handlers in addition. It does not refresh enabled states or memory
// figures; the constructor and formatChosen() call updateState() afterwards for that.
void AddDialog::showOptions()
{
    m_showing = true;
    select(m_format, m_opts.format);
    setText(m_archivePath, m_opts.archivePath);
    select(m_level, m_opts.level);
    // The list has to be refilled before the selection, or the method would be looked up among
    // those of the previous format.
    fill(m_method, AddChoices::methodChoices(m_opts.format));
    select(m_method, m_opts.method);
    select(m_dict, m_opts.dict);
    select(m_word, m_opts.word);
    select(m_solid, m_opts.solid);
    select(m_threads, m_opts.threads);
    setText(m_volume, m_opts.volume);
    setText(m_params, m_opts.params);
    {
        const QSignalBlocker a(m_update), b(m_pathMode);
        m_update->setCurrentIndex(m_opts.update);
        m_pathMode->setCurrentIndex(m_opts.pathMode);
    }
    setChecked(m_deleteAfter, m_opts.deleteAfter);
    setChecked(m_followLinks, m_opts.followLinks);
    setText(m_password, m_opts.password);
    setText(m_password2, m_opts.password2);
    setChecked(m_showPw, m_opts.showPw);
    fill(m_encMethod, AddChoices::encryptionMethods(m_opts.format));
    select(m_encMethod, m_opts.encMethod);
    setChecked(m_encryptNames, m_opts.encryptNames);
    // Has to be reached on each way out: while the flag is set, choices in most pop-ups are
    // ignored.
    m_showing = false;
}

// Sets what can be used and seen from m_opts and m_req alone, so it may run after a change of
// either. For "7z", the dictionary, word and solid sizes and the encryption of names are enabled;
// for "zip", the encryption group is enabled but not the encryption of names. A disabled widget
// keeps its value.
void AddDialog::updateState()
{
    const QString &format = m_opts.format;
    const bool sevenZip = format == QLatin1String("7z");
    // A compressed tarball is made new, by its compression's encoder: the
    // deflate encoder of tar.gz runs on one thread.
    const QString compression = AddChoices::streamCompression(format);
    const bool lzma = sevenZip || format == QLatin1String("xz") || compression == u"xz";
    m_update->setEnabled(compression.isEmpty());
    m_threads->setEnabled(compression != u"gzip");

    // For a request marked existing, the archive is settled, so its path and format are shown but
    // cannot be edited.
    m_archivePath->setEnabled(!m_req.existing);
    m_format->setEnabled(!m_req.existing);
    // With fewer than two methods there is nothing to choose.
    m_method->setEnabled(AddChoices::methodChoices(format).size() >= 2);
    m_dict->setEnabled(lzma);
    m_word->setEnabled(lzma);
    m_solid->setEnabled(sevenZip);
    m_pathMode->setEnabled(!m_req.names.has_value());
    m_encryption->setEnabled(sevenZip || format == QLatin1String("zip"));
    m_encryptNames->setEnabled(sevenZip);

    // One field in clear, or two hidden ones; the second keeps its text.
    m_password->setEchoMode(m_opts.showPw ? QLineEdit::Normal : QLineEdit::Password);
    // Hiding the row takes its label along, which hiding the field alone would not do.
    m_encryptionForm->setRowVisible(m_password2, !m_opts.showPw);

    const AddChoices::MemoryEstimate memory = AddChoices::memoryEstimate(m_opts);
    m_compressMemory->setText(AddChoices::memoryText(memory.compress));
    m_decompressMemory->setText(AddChoices::memoryText(memory.decompress));

    m_warning->setVisible(AddChoices::singleFileWarning(format, m_req.files));
    // Rows come and go (second password, warning): no gaps left behind.
    adjustSize();
}

// Does nothing for the format already set, so options the user has changed are not run through
// changeFormat() again. Otherwise m_opts is adapted first, then the widgets are refilled from it,
// then their states are derived.
void AddDialog::formatChosen(const QString &format)
{
    if (m_showing || format == m_opts.format)
        return;
    m_opts.changeFormat(format, m_req);
    showOptions();
    updateState();
}

void AddDialog::chooseArchivePath()
{
    // Splits the current path so that the panel opens in its folder with its name filled in.
    const QFileInfo current(m_opts.archivePath);
    const QString folder = current.path();
    const QString name = current.fileName();
    std::optional<QString> chosen;
    // A function set in m_savePanel stands in for the file dialog: it gets folder and name, and an
    // empty optional from it means cancelled.
    if (m_savePanel) {
        chosen = m_savePanel(folder, name);
    } else {
        QFileDialog panel(this);
        panel.setAcceptMode(QFileDialog::AcceptSave);
        panel.setFileMode(QFileDialog::AnyFile);
        // Adding into an archive that exists is an ordinary choice here.
        panel.setOption(QFileDialog::DontConfirmOverwrite);
        panel.setDirectory(folder);
        panel.selectFile(name);
        if (panel.exec() == QDialog::Accepted && !panel.selectedFiles().isEmpty())
            chosen = panel.selectedFiles().constFirst();
    }
    // Cancelling leaves both the option and the field as they were.
    if (!chosen)
        return;
    m_opts.archivePath = *chosen;
    setText(m_archivePath, m_opts.archivePath);
}

// Closes the dialog just when the model takes the request with these options; on false it stays
// open with the input kept.
void AddDialog::confirm()
{
    if (m_model && m_model->adding().confirm(m_req, m_opts))
        accept();
}

// accept() and reject() both end here, so the request is released whichever way the dialog is
// closed.
void AddDialog::done(int result)
{
    QDialog::done(result);
    releaseRequest();
}

void AddDialog::releaseRequest()
{
    if (m_released)
        return;
    // Set before setAddReq(), whose change signal comes back to the handler in the constructor:
    // with the flag still false, it would find the request gone and call reject() on a dialog that
    // is already closing.
    m_released = true;
    // A request with another id belongs to a newer dialog and stays in the model.
    if (m_model && m_model->addReq() && m_model->addReq()->id == m_req.id)
        m_model->setAddReq(std::nullopt);
}
