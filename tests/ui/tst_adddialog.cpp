/*
 * Drives the add dialog through its own widgets and checks the engine command line it leads to,
 * which controls it enables, and how long the model keeps the request. A test builds a fixture
 * over a fresh folder, publishes an AddRequest in the model and opens the dialog on it. It then
 * changes controls by object name and compares what AddFlow::command() makes of the dialog's
 * request and options with the expected arguments. init() has to run first, because the requests
 * and the expected paths are built from the folder it makes. One test also lets the job run and
 * has the real engine check the archive.
 */
#include "ui/AddDialog.h"

#include "operations/AddFlow.h"
#include "options/AddChoices.h"

#include "core/Runner.h"
#include "operations/AppModel.h"

#include "TestSupport.h"
#include "UiFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// The application model with the add dialog.
struct Fixture : ModelFixture
{
    using ModelFixture::ModelFixture;

    // Publishes req and opens the dialog on it, as the main window does.
    AddDialog *open(const AddRequest &req)
    {
        // The request goes into the model first, because showFor() is handed only the model and no
        // request.
        model->setAddReq(req);
        return AddDialog::showFor(model.get(), nullptr);
    }
    // Waits in two steps: up to 5 s for the runner to start, then up to 60 s for it to stop.
    // Without the first step a job that had not begun yet would pass for a finished one. Returns
    // false when either wait runs out.
    bool waitForJob()
    {
        Runner *runner = model->runner();
        return QTest::qWaitFor([&] { return runner->running(); }, 5000)
            && QTest::qWaitFor([&] { return !runner->running(); }, 60000);
    }
};

// Looks through all descendants for one with both this object name and type T, so a control of
// another type under the same name counts as missing. The warning names the control, as the null
// result alone would not tell which one was asked for.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qWarning("no control %s", name);
    return widget;
}

// Sets one control the way a user would leave it: "name=value", where a
// pop-up takes its stored value (or its index for update and pathMode), a
// check box "1" or "0", a text field its text, "presets" the preset's text.
void setControl(QWidget *dialog, const QString &setting)
{
    // Only the first "=" separates, so a value may hold more of them: "params=-mf=off  -mqs=on"
    // gives the name "params" and the value "-mf=off  -mqs=on".
    const QString name = setting.section(u'=', 0, 0);
    const QString value = setting.section(u'=', 1);
    QObject *control = dialog->findChild<QObject *>(name);
    // A failed check here returns from this helper only. The test is marked as failed, but the
    // calling function goes on with its next line.
    QVERIFY2(control, qPrintable(name));
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        // The value is looked up as text first, as in "dict=64m", and then as a number, so that
        // items storing integers are found too.
        int index = combo->findData(value);
        if (index < 0)
            index = combo->findData(value.toInt());
        // For these two the value is a position counted from 0 and overrides the lookup above:
        // "update=1" chooses the second item.
        if (name == QLatin1String("update") || name == QLatin1String("pathMode"))
            index = value.toInt();
        QVERIFY2(index >= 0, qPrintable(setting));
        combo->setCurrentIndex(index);
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        box->setChecked(value == QLatin1String("1"));
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        // Selecting the old text makes the typed keys replace it. An empty value types nothing and
        // so leaves the old text in place.
        edit->selectAll();
        QTest::keyClicks(edit, value);
    } else if (auto *presets = qobject_cast<QToolButton *>(control)) {
        // Actions are matched by their visible text and triggered as a click would do. The flag
        // turns a misspelt preset into a failure instead of a setting that silently did nothing.
        bool found = false;
        for (QAction *action : presets->menu()->actions()) {
            if (action->text() == value) {
                action->trigger();
                found = true;
            }
        }
        QVERIFY2(found, qPrintable(setting));
    } else {
        QFAIL(qPrintable(setting));
    }
}

// The dialog's command line as the engine gets it; "(none)" when it would
// not run.
QStringList argsOf(const AddDialog *dialog)
{
    // The command is empty when the options cannot run, for instance when the two passwords
    // differ. The "(none)" entry then shows up in a failed comparison, and no empty optional is
    // dereferenced.
    const std::optional<EngineCommand> command = AddFlow::command(dialog->request(),
                                                                  dialog->options());
    return command ? command->render().args : QStringList{QStringLiteral("(none)")};
}

} // namespace

// Qt Test runs the private slots as tests, with init() before each test function and again before
// each data row. A slot ending in _data supplies the rows for the test it is named after.
class TestAddDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void opensOnTheRequest();
    void controlsMakeTheCommandLine_data();
    void controlsMakeTheCommandLine();
    void formatChangeRules();
    void existingArchive();
    void singleFileWarning();
    void passwordFields();
    void pathModeFixedByNames();
    void closingReleasesTheRequest();
    void okRunsTheJobAndCloses();
    void screenshot();

private:
    std::unique_ptr<Fixture> make() { return ModelFixture::inFolder<Fixture>(m_root, *m_dir); }
    // Asks for one file and one folder. The archive path ends in .7z whatever format is passed, so
    // a test that switches format sees the ending change. Because cwd is the folder holding both
    // items, they appear in the arguments as plain "a.txt" and "docs" unless a path mode asks for
    // full paths.
    AddRequest request(const QString &format = QStringLiteral("7z")) const
    {
        AddRequest req;
        req.files = QStringList{m_root + QStringLiteral("/a.txt"),
                                m_root + QStringLiteral("/docs")};
        req.cwd = m_root;
        req.archivePath = m_root + QStringLiteral("/root.7z");
        req.format = format;
        return req;
    }
    // The items, "ROOT" standing for the root folder of the running test
    // (data functions run before init() makes it).
    QStringList expected(std::initializer_list<const char *> items) const
    {
        QStringList list;
        for (const char *item : items)
            list << QString::fromUtf8(item).replace(QLatin1String("ROOT"), m_root);
        return list;
    }

    // Held by pointer so that init() can swap in a new folder for the next test. Destroying the
    // old QTemporaryDir removes its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void TestAddDialog::init()
{
    // The previous test's folder goes away here, after that test's local fixture has been
    // destroyed. The files sit one level down in "root", and make() hands the fixture both that
    // folder and the outer one.
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->filePath(QStringLiteral("root"));
    QVERIFY(writeFile(m_root + QStringLiteral("/a.txt"), "alpha"));
    QVERIFY(writeFile(m_root + QStringLiteral("/docs/d.txt"), "delta"));
}

void TestAddDialog::opensOnTheRequest()
{
    auto f = make();
    // The dialog deletes itself after closing, and QPointer turns null at that moment where a
    // plain pointer would dangle.
    QPointer<AddDialog> d = f->open(request());
    QVERIFY(d);
    QVERIFY(d->isVisible());
    QCOMPARE(d->width(), 760);
    QCOMPARE(d->windowModality(), Qt::WindowModal);
    // Choices left automatic add no switch: only the level shows, with nothing for method,
    // dictionary, word size, solid block or threads.
    QCOMPARE(
        argsOf(d),
        expected({"a", "-t7z", "-mx=5", "-snl", "-spd", "--", "ROOT/root.7z", "a.txt", "docs"}));
    QCOMPARE(child<QLineEdit>(d, "archivePath")->text(), m_root + QStringLiteral("/root.7z"));
    QCOMPARE(child<QComboBox>(d, "level")->currentText(), QStringLiteral("标准压缩"));
    QCOMPARE(child<QComboBox>(d, "dict")->itemText(3), QStringLiteral("1M"));
    // The thread counts offered for this machine, the most of them chosen below.
    const QStringList threads = AddChoices::threadChoices();
    QComboBox *threadBox = child<QComboBox>(d, "threads");
    // The counts are compared first because a mismatch ends the test here, so the loop can index
    // both lists without running past the end.
    QCOMPARE(threadBox->count(), threads.size());
    for (int i = 0; i < threads.size(); ++i)
        QCOMPARE(threadBox->itemData(i).toString(), threads.at(i));
    // The folder counts as one item, whatever it holds.
    QCOMPARE(child<QLabel>(d, "count")->text(), QStringLiteral("将添加 2 个项目"));
    QVERIFY(!child<QCheckBox>(d, "sfx")->isEnabled());
    QVERIFY(!child<QLabel>(d, "warning")->isVisible());

    // The estimate follows the options.
    const auto memory = AddChoices::memoryEstimate(d->options());
    QCOMPARE(child<QLabel>(d, "compressMemory")->text(), AddChoices::memoryText(memory.compress));
    setControl(d, QStringLiteral("method=BZip2"));
    setControl(d, u"threads="_s + threads.last());
    // BZip2 takes 10 MiB a thread to compress, 7 MiB to decompress.
    const qint64 mib = threads.last().toLongLong() * 1024 * 1024;
    // With 8 threads mib is 8388608, so the labels must read as 80 MiB and 56 MiB. The product is
    // kept in 64 bits, since 10 MiB a thread exceeds a 32-bit int from 205 threads on.
    QCOMPARE(child<QLabel>(d, "compressMemory")->text(), AddChoices::memoryText(10 * mib));
    QCOMPARE(child<QLabel>(d, "decompressMemory")->text(), AddChoices::memoryText(7 * mib));
    // Closed before f goes out of scope, since the dialog was opened on f's model.
    d->reject();
}

// A row holds the format of the request, the settings in the order they are applied, and the full
// argument list expected. The order is part of the test, because changing the format resets or
// disables other controls.
void TestAddDialog::controlsMakeTheCommandLine_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("args");

    // The format has to come first: ZipCrypto is not on offer while the format is 7z. Both
    // password fields are filled because differing ones yield no command.
    QTest::newRow("zip, Deflate64, ZipCrypto")
        << u"7z"_s << QStringList{u"format=zip"_s,  u"method=Deflate64"_s, u"level=9"_s,
                                  u"password=pw"_s, u"password2=pw"_s,     u"encMethod=ZipCrypto"_s}
        << QStringList({u"a"_s, u"-tzip"_s, u"-mx=9"_s, u"-mm=Deflate64"_s, u"-mem=ZipCrypto"_s,
                        u"-p"_s, u"-snl"_s, u"-spd"_s, u"--"_s, u"ROOT/root.zip"_s, u"a.txt"_s,
                        u"docs"_s});
    // Several settings show up indirectly. followLinks takes -snl away, pathMode=2 adds -spf and
    // makes the item paths absolute, and deleteAfter adds no argument at all. The two blanks
    // inside params must not produce an empty argument, and the password "p w" appears only as a
    // bare -p.
    QTest::newRow("every 7z control")
        << u"7z"_s
        << QStringList{u"level=7"_s,
                       u"method=PPMd"_s,
                       u"dict=64m"_s,
                       u"word=273"_s,
                       u"solid=16g"_s,
                       u"threads=2"_s,
                       u"password=p w"_s,
                       u"password2=p w"_s,
                       u"encryptNames=1"_s,
                       u"presets=650M - CD"_s,
                       u"params=-mf=off  -mqs=on"_s,
                       u"update=1"_s,
                       u"pathMode=2"_s,
                       u"deleteAfter=1"_s,
                       u"followLinks=1"_s}
        << QStringList({u"u"_s,          u"-t7z"_s,     u"-up1q0r2x1y2z1w2"_s,
                        u"-mx=7"_s,      u"-m0=PPMd"_s, u"-md=64m"_s,
                        u"-mfb=273"_s,   u"-ms=16g"_s,  u"-mmt=2"_s,
                        u"-mhe=on"_s,    u"-v650m"_s,   u"-spf"_s,
                        u"-mf=off"_s,    u"-mqs=on"_s,  u"-p"_s,
                        u"-spd"_s,       u"--"_s,       u"ROOT/root.7z"_s,
                        u"ROOT/a.txt"_s, u"ROOT/docs"_s});
    // The marker names no size and becomes -ms=on, whereas "solid=16g" in the row above becomes
    // -ms=16g.
    QTest::newRow("solid and non-solid markers")
        << u"7z"_s << QStringList{u"solid="_s + AddOptions::solidChoice()}
        << QStringList({u"a"_s, u"-t7z"_s, u"-mx=5"_s, u"-ms=on"_s, u"-snl"_s, u"-spd"_s, u"--"_s,
                        u"ROOT/root.7z"_s, u"a.txt"_s, u"docs"_s});
    // The format changes last, so this shows what survives a switch: -md and -mfb stay, the solid
    // choice leaves no -ms. A command is still made for two items, although the dialog warns about
    // them.
    QTest::newRow("xz keeps dictionary and word, drops solid")
        << u"7z"_s
        << QStringList{u"dict=1536m"_s, u"word=64"_s, u"solid="_s + AddOptions::nonSolidChoice(),
                       u"format=xz"_s}
        << QStringList({u"a"_s, u"-txz"_s, u"-mx=5"_s, u"-md=1536m"_s, u"-mfb=64"_s, u"-snl"_s,
                        u"-spd"_s, u"--"_s, u"ROOT/root.xz"_s, u"a.txt"_s, u"docs"_s});
    // Threads and password are set but must not reach a tar: no -mmt, no -p, and no -mx either.
    // pathMode=1 gives -spf2 with absolute item paths.
    QTest::newRow("tar from a zip request")
        << u"zip"_s
        << QStringList{u"format=tar"_s, u"threads=1"_s, u"password=x"_s, u"password2=x"_s,
                       u"pathMode=1"_s}
        << QStringList({u"a"_s, u"-ttar"_s, u"-spf2"_s, u"-snl"_s, u"-spd"_s, u"--"_s,
                        u"ROOT/root.tar"_s, u"ROOT/a.txt"_s, u"ROOT/docs"_s});
    // The typed "2GB" is turned into the engine's form, -v2g. The blank in the archive path stays
    // inside one argument, and moving the archive elsewhere leaves the items relative to cwd.
    QTest::newRow("typed volume and archive")
        << u"7z"_s
        << QStringList{u"volume=2GB"_s, u"archivePath=/elsewhere/x y.7z"_s, u"update=3"_s}
        << QStringList({u"u"_s, u"-t7z"_s, u"-up0q0r2x1y2z1w2"_s, u"-mx=5"_s, u"-v2g"_s, u"-snl"_s,
                        u"-spd"_s, u"--"_s, u"/elsewhere/x y.7z"_s, u"a.txt"_s, u"docs"_s});
}

void TestAddDialog::controlsMakeTheCommandLine()
{
    QFETCH(QString, format);
    QFETCH(QStringList, settings);
    QFETCH(QStringList, args);

    auto f = make();
    AddRequest req = request(format);
    QPointer<AddDialog> d = f->open(req);
    for (const QString &setting : settings)
        setControl(d, setting);
    // Possible only now: the rows were built before init() had made the folder.
    args.replaceInStrings(QStringLiteral("ROOT"), m_root);
    QCOMPARE(argsOf(d), args);
    // The password never among them: on standard input, for the bare "-p".
    QString password;
    // "password2=" does not match this prefix, as it has a "2" where the "=" should be. The nine
    // characters dropped are "password=".
    for (const QString &setting : settings)
        if (setting.startsWith(u"password="))
            password = setting.sliced(9);
    const QByteArray line = (password + u'\n').toUtf8();
    // The engine asks for a new password and then for its repetition, so "pw" is sent as
    // "pw\npw\n". The condition looks at the arguments, not at the password, because the tar row
    // sets one and still expects no input. The command can be dereferenced, as the comparison
    // above would have ended the test on "(none)".
    QCOMPARE(AddFlow::command(d->request(), d->options())->render().input,
             args.contains(u"-p"_s) ? line + line : QByteArray());
    d->reject();
}

void TestAddDialog::formatChangeRules()
{
    auto f = make();
    QPointer<AddDialog> d = f->open(request());
    auto *format = child<QComboBox>(d, "format");
    auto *method = child<QComboBox>(d, "method");

    // PPMd is chosen so that the switch has something to throw away: gzip forces Deflate and locks
    // the box, and going on to zip brings back the automatic choice, not PPMd.
    setControl(d, QStringLiteral("method=PPMd"));
    setControl(d, QStringLiteral("format=gzip"));
    // The new ending is the format's usual one, .gz, not its name.
    QCOMPARE(child<QLineEdit>(d, "archivePath")->text(), m_root + QStringLiteral("/root.gz"));
    QCOMPARE(method->currentText(), QStringLiteral("Deflate"));
    QVERIFY(!method->isEnabled());
    QVERIFY(!child<QComboBox>(d, "dict")->isEnabled());
    QVERIFY(!child<QComboBox>(d, "word")->isEnabled());
    QVERIFY(!child<QComboBox>(d, "solid")->isEnabled());
    QVERIFY(!child<QGroupBox>(d, "encryption")->isEnabled());
    QVERIFY(child<QComboBox>(d, "threads")->isEnabled());

    // ZipCrypto is dropped by another format and does not come back.
    setControl(d, QStringLiteral("format=zip"));
    QVERIFY(method->isEnabled());
    QCOMPARE(method->currentText(), AddOptions::autoChoice());
    QVERIFY(child<QGroupBox>(d, "encryption")->isEnabled());
    // Zip cannot encrypt member names, so this box stays off although the rest of the group is
    // enabled.
    QVERIFY(!child<QCheckBox>(d, "encryptNames")->isEnabled());
    setControl(d, QStringLiteral("encMethod=ZipCrypto"));
    QCOMPARE(d->options().encMethod, QStringLiteral("ZipCrypto"));
    setControl(d, QStringLiteral("format=7z"));
    QCOMPARE(d->options().encMethod, QStringLiteral("AES-256"));
    QCOMPARE(child<QComboBox>(d, "encMethod")->count(), 1);
    QVERIFY(child<QCheckBox>(d, "encryptNames")->isEnabled());
    setControl(d, QStringLiteral("format=zip"));
    QCOMPARE(child<QComboBox>(d, "encMethod")->currentText(), QStringLiteral("AES-256"));
    QCOMPARE(format->currentText(), QStringLiteral("zip"));
    d->reject();
}

void TestAddDialog::existingArchive()
{
    auto f = make();
    AddRequest req = request(QStringLiteral("zip"));
    req.existing = true;
    // The ending deliberately differs from the format: opening the dialog must not rewrite old.jar
    // to a .zip name.
    req.archivePath = m_root + QStringLiteral("/old.jar");
    QPointer<AddDialog> d = f->open(req);
    QVERIFY(!child<QComboBox>(d, "format")->isEnabled());
    QVERIFY(!child<QLineEdit>(d, "archivePath")->isEnabled());
    QCOMPARE(child<QLineEdit>(d, "archivePath")->text(), req.archivePath);
    QCOMPARE(child<QComboBox>(d, "format")->currentText(), QStringLiteral("zip"));

    // "…" still picks another path; a cancelled panel changes nothing.
    auto *browse = child<QPushButton>(d, "browse");
    QVERIFY(browse->isEnabled());
    QString askedFolder, askedName;
    d->setSavePanel([&](const QString &folder, const QString &name) -> std::optional<QString> {
        askedFolder = folder;
        askedName = name;
        return std::nullopt;
    });
    browse->click();
    // click() runs its handlers before it returns, so the answers can be checked at once.
    QCOMPARE(askedFolder, m_root);
    QCOMPARE(askedName, QStringLiteral("old.jar"));
    QCOMPARE(d->options().archivePath, req.archivePath);
    d->setSavePanel([&](const QString &, const QString &) -> std::optional<QString> {
        return m_root + QStringLiteral("/other.zip");
    });
    browse->click();
    QCOMPARE(child<QLineEdit>(d, "archivePath")->text(), m_root + QStringLiteral("/other.zip"));
    // There is no -tzip here, unlike for a new archive. The request still counts as one for an
    // existing archive, even after another path was picked.
    QCOMPARE(argsOf(d),
             expected({"a", "-mx=5", "-snl", "-spd", "--", "ROOT/other.zip", "a.txt", "docs"}));
    d->reject();
}

void TestAddDialog::singleFileWarning()
{
    auto f = make();
    AddRequest two = request(QStringLiteral("xz"));
    QPointer<AddDialog> d = f->open(two);
    auto *warning = child<QLabel>(d, "warning");
    // Two items in a format that holds a single file bring a warning, but OK stays enabled: the
    // choice is left to the user.
    QVERIFY(warning->isVisible());
    QVERIFY(child<QPushButton>(d, "ok")->isEnabled());
    d->reject();

    AddRequest folder = request(QStringLiteral("7z"));
    folder.files = QStringList{m_root + QStringLiteral("/docs")};
    d = f->open(folder);
    QVERIFY(!child<QLabel>(d, "warning")->isVisible());
    // A single item is not enough to avoid the warning: docs is a folder, and gzip takes one file.
    setControl(d, QStringLiteral("format=gzip"));
    QVERIFY(child<QLabel>(d, "warning")->isVisible());
    d->reject();

    AddRequest file = request(QStringLiteral("gzip"));
    file.files = QStringList{m_root + QStringLiteral("/a.txt")};
    d = f->open(file);
    QVERIFY(!child<QLabel>(d, "warning")->isVisible());
    d->reject();
}

void TestAddDialog::passwordFields()
{
    auto f = make();
    AddRequest req = request();
    req.password = QStringLiteral("given");
    QPointer<AddDialog> d = f->open(req);
    auto *password = child<QLineEdit>(d, "password");
    auto *password2 = child<QLineEdit>(d, "password2");
    // A proposed password needs no retyping.
    QCOMPARE(password2->text(), QStringLiteral("given"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);

    // Makes the fields differ, so the steps below show when the second one counts. Hiding it lifts
    // the comparison without clearing it; showing it again brings back "typo", and the command is
    // refused once more.
    setControl(d, QStringLiteral("password2=typo"));
    setControl(d, QStringLiteral("showPw=1"));
    QVERIFY(!password2->isVisible());
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    QVERIFY(AddFlow::command(d->request(), d->options())); // one field: nothing to compare
    setControl(d, QStringLiteral("showPw=0"));
    QVERIFY(password2->isVisible());
    QCOMPARE(password2->text(), QStringLiteral("typo"));
    QVERIFY(!AddFlow::command(d->request(), d->options()));

    setControl(d, QStringLiteral("presets=8128M - DVD DL"));
    // Only the size in front of " - " goes into the field.
    QCOMPARE(child<QLineEdit>(d, "volume")->text(), QStringLiteral("8128M"));
    d->reject();
}

void TestAddDialog::pathModeFixedByNames()
{
    auto f = make();
    AddRequest req = request();
    // Names given in the request are used in place of the items' paths, which leaves path mode
    // nothing to decide: it is locked on its first entry.
    req.names = QStringList{QStringLiteral("x/a.txt")};
    QPointer<AddDialog> d = f->open(req);
    auto *pathMode = child<QComboBox>(d, "pathMode");
    QVERIFY(!pathMode->isEnabled());
    QCOMPARE(pathMode->currentIndex(), 0);
    QCOMPARE(argsOf(d).last(), QStringLiteral("x/a.txt"));
    d->reject();
}

void TestAddDialog::closingReleasesTheRequest()
{
    auto f = make();
    QPointer<AddDialog> d = f->open(request());
    child<QPushButton>(d, "cancel")->click();
    // The request is gone as soon as the dialog closes, while the dialog itself is deleted later
    // by the event loop. That is why the next check has to retry.
    QVERIFY(!f->model->addReq());
    QTRY_VERIFY(!d); // deletes itself

    d = f->open(request());
    QTest::keyClick(d, Qt::Key_Escape);
    QVERIFY(!f->model->addReq());
    QTRY_VERIFY(!d);

    // A new request replaces the open dialog; the new one is left alone.
    d = f->open(request());
    AddRequest next = request();
    f->model->setAddReq(next);
    QTRY_VERIFY(!d);
    // The old dialog must let go of its own request only. If closing cleared whatever the model
    // holds, next would be lost here.
    QCOMPARE(f->model->addReq()->id, next.id);
}

void TestAddDialog::okRunsTheJobAndCloses()
{
    auto f = make();
    QPointer<AddDialog> d = f->open(request());
    setControl(d, QStringLiteral("password=one"));
    setControl(d, QStringLiteral("password2=two"));
    auto *ok = child<QPushButton>(d, "ok");
    ok->click();
    // Passwords differ: an alert, and the dialog stays as it was.
    QCOMPARE(f->questions.asked().size(), 1);
    QCOMPARE(f->questions.asked().first().title, QStringLiteral("密码不一致"));
    QVERIFY(d && d->isVisible());
    QVERIFY(f->model->addReq());
    // The refused attempt must not clear what was typed, so correcting one field is enough.
    QCOMPARE(d->options().password2, QStringLiteral("two"));

    setControl(d, QStringLiteral("password2=one"));
    // Set up after the refused attempt, so the single signal counted below belongs to the accepted
    // one.
    QSignalSpy finished(d.data(), &QDialog::finished);
    QTest::keyClick(child<QLineEdit>(d, "params"), Qt::Key_Return); // the default button
    QVERIFY(!f->model->addReq());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    QTRY_VERIFY(!d);
    // The dialog is already deleted here, so this also shows that the job does not depend on it.
    QVERIFY(f->waitForJob());
    // Still only the alert about the passwords: the job ran without asking anything.
    QCOMPARE(f->questions.asked().size(), 1);
    // Starts as a failure, so an engine run that never reports a status cannot pass. Testing with
    // "one" succeeds only if that password fits the data in the archive.
    int status = -1;
    run7zz({QStringLiteral("t"), QStringLiteral("-pone"), m_root + QStringLiteral("/root.7z")},
           QString(), &status);
    QCOMPARE(status, 0);
}

void TestAddDialog::screenshot()
{
    // For looking at: ONDRALE_SHOT_DIR=/tmp writes adddialog*.png there.
    const QString dir = qEnvironmentVariable("ONDRALE_SHOT_DIR");
    if (dir.isEmpty())
        QSKIP("set ONDRALE_SHOT_DIR to write screenshots");
    auto f = make();
    QPointer<AddDialog> d = f->open(request());
    // Lets pending layout work finish before grabbing, so a picture taken right after a format
    // change shows the new state. False when the window is not exposed or the picture cannot be
    // saved. Names begin with "/" because they are appended straight to the folder.
    const auto shoot = [&](const char *name) {
        return settled(d) && d->grab().save(dir + QLatin1String(name));
    };
    QVERIFY(shoot("/adddialog.png"));
    setControl(d, QStringLiteral("format=gzip"));
    QVERIFY(shoot("/adddialog-gzip.png"));
    setControl(d, QStringLiteral("format=zip"));
    setControl(d, QStringLiteral("showPw=1"));
    QVERIFY(shoot("/adddialog-zip.png"));
    d->reject();
}

// Supplies main(), which runs the slots of the class. The include below it is needed because a
// class with Q_OBJECT defined in a .cpp file must pull in its own moc code.
QTEST_MAIN(TestAddDialog)
#include "tst_adddialog.moc"
