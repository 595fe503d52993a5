// Save back: a member opened from an archive is watched, each save of its
// copy asks whether to update the archive, and "更新" puts it back with the
// archive's own settings, read back here with the real engine. The
// recording platform stands for the editor: the test writes the copy
// itself, in place (keeping an old time, as some tools do) or as a new
// file renamed over it.

#include "PaneWait.h"
#include "operations/SaveBack.h"

#include "ModelFixture.h"
#include "TestSupport.h"
#include "core/Runner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

const QString password = u"secret"_s;
// Compressible, so that a zip's default method would be Deflate.
const QByteArray original = QByteArray("plans\n").repeated(400);

// The member's bytes as the real engine extracts them; nothing on failure.
std::optional<QByteArray> memberBytes(const QString &archive, const QString &member,
                                      const std::optional<QString> &pw)
{
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(sevenZip(),
            {u"x"_s, u"-so"_s, u"-bsp0"_s, pw ? u"-p"_s + *pw : u"-p"_s, u"-spd"_s, u"--"_s,
             archive, member});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

// The technical listing's lines of each member, by path.
QMap<QString, QStringList> listing(const QString &archive, const std::optional<QString> &pw,
                                   int *status = nullptr)
{
    const QString out = QString::fromUtf8(
        run7zz({u"l"_s, u"-slt"_s, pw ? u"-p"_s + *pw : u"-p"_s, u"--"_s, archive}, {}, status));
    QMap<QString, QStringList> members;
    const qsizetype start = out.indexOf(u"\n----------\n"_s);
    if (start < 0)
        return members;
    QString path;
    for (const QString &line : out.sliced(start + 12).split(u'\n')) {
        if (line.startsWith(u"Path = "_s)) {
            path = line.sliced(7);
            if (members.contains(path))
                members[path] << u"<twice>"_s;
            members[path];
        } else if (!path.isEmpty() && !line.isEmpty()) {
            members[path] << line;
        }
    }
    return members;
}

QString listed(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines)
        if (line.startsWith(key + u" = "_s))
            return line.sliced(key.size() + 3);
    return QString();
}

// The editor's two ways of saving.
bool saveInPlace(const QString &file, const QByteArray &content)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(content) != content.size())
        return false;
    // An old time, as a copy keeping its times has: the update must not
    // take the stored member for the newer one.
    return out.flush()
        && out.setFileTime(QDateTime(QDate(2001, 2, 3), QTime(4, 5)),
                           QFileDevice::FileModificationTime);
}

bool saveByRename(const QString &file, const QByteArray &content)
{
    QSaveFile out(file); // a new file beside it, renamed over it
    return out.open(QIODevice::WriteOnly) && out.write(content) == content.size() && out.commit();
}

bool save(const QString &how, const QString &file, const QByteArray &content)
{
    return how == u"rename" ? saveByRename(file, content) : saveInPlace(file, content);
}

// A tmpfs that refuses writing once it holds what it was given.
class ReadOnlyPlace
{
public:
    explicit ReadOnlyPlace(const QString &path)
        : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = QProcess::execute(
                        u"mount"_s, {u"-t"_s, u"tmpfs"_s, u"-o"_s, u"size=4m"_s, u"tmpfs"_s, path})
            == 0;
    }
    ~ReadOnlyPlace()
    {
        if (m_mounted)
            QProcess::execute(u"umount"_s, {u"-l"_s, m_path});
    }
    bool mounted() const { return m_mounted; }
    bool makeReadOnly()
    {
        return m_mounted && QProcess::execute(u"mount"_s, {u"-o"_s, u"remount,ro"_s, m_path}) == 0;
    }

private:
    QString m_path;
    bool m_mounted = false;
};

} // namespace

class TestSaveBack : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void putsBackWithTheArchivesSettings_data();
    void putsBackWithTheArchivesSettings();
    void eachSaveAsksOnce();
    void copiesThatCannotGoBackStay_data();
    void copiesThatCannotGoBackStay();
    void leavingTheArchiveAsks();
    void quitAsksAboutPendingCopies();
    void sessionEndKeepsUndecidedCopies();
    void hostileNames_data();
    void hostileNames();

private:
    QString path(const QString &name) const { return m_root + u'/' + name; }
    std::unique_ptr<ModelFixture> fixture()
    {
        return ModelFixture::twoFolders(m_root, m_root, *m_dir);
    }
    // Opens member of archive in the active pane and with its application,
    // answering the password prompts with pw; the copy, empty on failure.
    QString open(ModelFixture &f, const QString &archive, const QString &member,
                 const std::optional<QString> &pw, bool hiddenNames = false);
    // Saves copy as how says and waits for the question it brings and the
    // update answer starts (answer 0) or for the question alone.
    bool saveAndAnswer(ModelFixture &f, const QString &how, const QString &copy,
                       const QByteArray &content, int answer);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void TestSaveBack::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->filePath(u"root"_s);
    QVERIFY(QDir().mkpath(m_root));
}

QString TestSaveBack::open(ModelFixture &f, const QString &archive, const QString &member,
                           const std::optional<QString> &pw, bool hiddenNames)
{
    Panel *pane = f.pane();
    if (hiddenNames)
        f.questions.answerText(*pw);
    if (!openListed(pane, archive, false))
        return QString();
    // Into its folder as the user goes there (an address would open the
    // archive anew).
    for (const QString &folder : member.split(u'/').mid(0, member.count(u'/')))
        for (const Entry &e : QList<Entry>(pane->entries()))
            if (e.isDir && e.name == folder) {
                pane->openEntry(e);
                break;
            }
    QList<Entry> rows;
    for (const Entry &e : pane->entries())
        if (e.path == member)
            rows << e;
    if (rows.size() != 1)
        return QString();
    if (pw && !hiddenNames)
        f.questions.answerText(*pw); // the encrypted member's prompt
    const qsizetype opened = f.platform.opened.size();
    if (!f.jobs([&] { f.model->openMembers(pane, rows); })
        || f.platform.opened.size() != opened + 1)
        return QString();
    const QString copy = f.platform.opened.last();
    // Its content as extracted is read on a thread of its own.
    if (!QTest::qWaitFor([&] { return f.model->saveBack().knowsOriginal(copy); }, 60000))
        return QString();
    return copy;
}

bool TestSaveBack::saveAndAnswer(ModelFixture &f, const QString &how, const QString &copy,
                                 const QByteArray &content, int answer)
{
    const qsizetype asked = f.questions.asked().size();
    f.questions.answerButton(answer);
    if (answer == 0)
        return f.jobs([&] { QVERIFY(save(how, copy, content)); });
    return save(how, copy, content)
        && QTest::qWaitFor([&] { return f.questions.asked().size() > asked; }, 60000);
}

void TestSaveBack::putsBackWithTheArchivesSettings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("switches");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<bool>("hiddenNames");
    QTest::addColumn<QString>("method"); // the member's, after the update
    QTest::addColumn<QString>("how");

    for (const QString &how : {u"in place"_s, u"rename"_s}) {
        const auto row = [&](const char *label) -> QTestData & {
            return QTest::addRow("%s, %s", label, qPrintable(how));
        };
        row("7z") << u"a.7z"_s << QStringList() << false << false << u"LZMA2"_s << how;
        row("7z PPMd") << u"a.7z"_s << QStringList{u"-m0=PPMd"_s} << false << false << u"PPMD"_s
                       << how;
        row("7z password") << u"a.7z"_s << QStringList{u"-p"_s + password} << true << false
                           << u"7zAES"_s << how;
        row("7z hidden names") << u"a.7z"_s << QStringList{u"-p"_s + password, u"-mhe=on"_s} << true
                               << true << u"7zAES"_s << how;
        row("zip Deflate") << u"a.zip"_s << QStringList{u"-mm=Deflate"_s} << false << false
                           << u"Deflate"_s << how;
        row("zip Store") << u"a.zip"_s << QStringList{u"-mm=Copy"_s} << false << false << u"Store"_s
                         << how;
        row("zip password") << u"a.zip"_s << QStringList{u"-p"_s + password} << true << false
                            << u"ZipCrypto Deflate"_s << how;
        row("zip AES") << u"a.zip"_s << QStringList{u"-p"_s + password, u"-mem=AES256"_s} << true
                       << false << u"AES-256 Deflate"_s << how;
    }
}

void TestSaveBack::putsBackWithTheArchivesSettings()
{
    QFETCH(QString, name);
    QFETCH(QStringList, switches);
    QFETCH(bool, encrypted);
    QFETCH(bool, hiddenNames);
    QFETCH(QString, method);
    QFETCH(QString, how);
    const std::optional<QString> pw = encrypted ? std::optional(password) : std::nullopt;
    const QString member = u"notes/plans.md"_s;
    const QString archive = makeArchive(path(name), m_dir->filePath(u"src"_s),
                                        {{member, original}, {u"other.txt"_s, "other"}}, switches);
    QVERIFY(!archive.isEmpty());
    const QMap<QString, QStringList> before = listing(archive, pw);
    QCOMPARE(before.keys(), (QStringList{member, u"other.txt"_s}));

    auto f = fixture();
    const QString copy = open(*f, archive, member, pw, hiddenNames);
    QVERIFY(!copy.isEmpty());
    QCOMPARE(f->model->saveBack().watched(), QStringList{copy});
    f->questions.clear();

    const QByteArray edited = QByteArray("edited plans\n").repeated(300);
    QVERIFY(saveAndAnswer(*f, how, copy, edited, 0));
    const QString question = u"更新压缩包|「plans.md」已修改。要更新压缩包「"_s + name
        + u"」吗？"_s;
    QCOMPARE(f->asked(), QStringList{question});
    QCOMPARE(f->questions.asked().first().buttons, (QStringList{u"更新"_s, u"不更新"_s}));

    // The same paths, the new content, the rest as it was.
    const QMap<QString, QStringList> after = listing(archive, pw);
    QCOMPARE(after.keys(), before.keys());
    QCOMPARE(memberBytes(archive, member, pw), std::optional(edited));
    QCOMPARE(memberBytes(archive, u"other.txt"_s, pw), std::optional(QByteArray("other")));
    QVERIFY2(listed(after.value(member), u"Method"_s).contains(method),
             qPrintable(listed(after.value(member), u"Method"_s)));
    QVERIFY(f->model->saveBack().pending().isEmpty());
    if (encrypted) {
        // Still needs the password, and hides the names if it did.
        QCOMPARE(listed(after.value(member), u"Encrypted"_s), u"+"_s);
        QVERIFY(!memberBytes(archive, member, std::nullopt));
        QVERIFY(!memberBytes(archive, member, u"wrong"_s));
        int status = -1;
        const bool namesShown = !listing(archive, std::nullopt, &status).isEmpty();
        QCOMPARE(namesShown, !hiddenNames);
    }
}

void TestSaveBack::eachSaveAsksOnce()
{
    const QString member = u"plans.md"_s;
    const QString archive = makeArchive(path(u"pw.zip"_s), m_dir->filePath(u"src"_s),
                                        {{member, original}, {u"other.txt"_s, "other"}},
                                        {u"-p"_s + password});
    QVERIFY(!archive.isEmpty());
    auto f = fixture();
    const QString copy = open(*f, archive, member, password);
    QVERIFY(!copy.isEmpty());
    f->questions.clear();
    const QByteArray untouched = readFile(archive);

    // "不更新": the archive stays as it was, the copy is still to go back.
    QVERIFY(saveAndAnswer(*f, u"in place"_s, copy, "one", 1));
    QCOMPARE(f->questions.asked().size(), 1);
    QVERIFY(!f->model->runner()->running());
    QCOMPARE(readFile(archive), untouched);
    QCOMPARE(f->model->saveBack().pending(), QStringList{copy});

    // The next save asks again.
    QVERIFY(saveAndAnswer(*f, u"rename"_s, copy, "two", 0));
    QCOMPARE(f->questions.asked().size(), 2);
    QCOMPARE(memberBytes(archive, member, password), std::optional(QByteArray("two")));
    QVERIFY(f->model->saveBack().pending().isEmpty());

    // Saved again as the archive holds it: nothing to ask.
    QVERIFY(saveByRename(copy, "two"));
    QTRY_VERIFY_WITH_TIMEOUT(f->model->saveBack().pending().isEmpty(), 60000);
    QCOMPARE(f->questions.asked().size(), 2);

    QVERIFY(saveAndAnswer(*f, u"in place"_s, copy, "three", 0));
    QCOMPARE(f->questions.asked().size(), 3);
    QCOMPARE(memberBytes(archive, member, password), std::optional(QByteArray("three")));
    QVERIFY(f->questions.unanswered().isEmpty());
}

void TestSaveBack::copiesThatCannotGoBackStay_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("read-only archive") << u"read-only"_s;
    QTest::newRow("volume set") << u"volumes"_s;
    QTest::newRow("update fails") << u"fails"_s;
}

void TestSaveBack::copiesThatCannotGoBackStay()
{
    QFETCH(QString, kind);
    const QString member = u"plans.md"_s;
    QByteArray filler(48 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < filler.size(); ++i)
        filler[i] = char((i * 7919) ^ (i >> 3));
    const QString place = path(u"place"_s);
    ReadOnlyPlace readOnly(place);
    if (kind == u"read-only" && !readOnly.mounted())
        QSKIP("cannot mount a tmpfs here (needs root)");
    QStringList switches{u"-mx=0"_s};
    if (kind == u"volumes")
        switches << u"-v16k"_s;
    QString archive = makeArchive(place + u"/a.7z"_s, m_dir->filePath(u"src"_s),
                                  {{member, original}, {u"filler.bin"_s, filler}}, switches);
    QVERIFY(!archive.isEmpty());
    if (kind == u"volumes")
        archive += u".001"_s;
    if (kind == u"read-only")
        QVERIFY(readOnly.makeReadOnly());

    auto f = fixture();
    const QString copy = open(*f, archive, member, std::nullopt);
    QVERIFY(!copy.isEmpty());
    f->questions.clear();
    if (kind == u"fails") {
        // Damaged after the member was opened: the engine cannot update it.
        QFile file(archive);
        QVERIFY(file.resize(file.size() / 2));
    }
    const QByteArray was = readFile(archive);

    if (kind == u"fails") {
        QVERIFY(saveAndAnswer(*f, u"rename"_s, copy, "edited", 0));
        QTRY_COMPARE_WITH_TIMEOUT(f->questions.asked().size(), 2, 60000);
        QCOMPARE(f->questions.asked().at(1).title, u"更新压缩包失败"_s);
    } else {
        // Not even asked: told at once.
        QVERIFY(save(u"rename"_s, copy, "edited"));
        QTRY_COMPARE_WITH_TIMEOUT(f->questions.asked().size(), 1, 60000);
        QCOMPARE(f->questions.asked().first().title, u"无法更新压缩包"_s);
    }
    const QString alert = f->questions.asked().last().message;
    QVERIFY2(alert.contains(u"「plans.md」"_s) && alert.contains(u"修改后的文件在：\n"_s + copy),
             qPrintable(alert));
    QCOMPARE(readFile(copy), QByteArray("edited"));
    QCOMPARE(readFile(archive), was);
    QCOMPARE(f->model->saveBack().pending(), QStringList{copy});

    // At quit it is kept (asked first when it could go back now: "保留副本"),
    // and the alert says where.
    f->questions.clear();
    const qsizetype asked = kind == u"fails" ? 2 : 1;
    if (kind == u"fails")
        f->questions.answerButton(2);
    bool closed = false;
    QVERIFY(!f->model->saveBack().settleBeforeQuit([&] { closed = true; }));
    QTRY_VERIFY_WITH_TIMEOUT(closed, 60000);
    QCOMPARE(f->questions.asked().size(), asked);
    QCOMPARE(f->questions.asked().last().title, u"修改过的文件已保留"_s);
    const QString kept = f->questions.asked().last().message.section(u'\n', 1, 1);
    QVERIFY2(kept.startsWith(SaveBack::keptFolder() + u'/')
                 && kept.endsWith(u'/' + QFileInfo(archive).fileName() + u"/plans.md"_s),
             qPrintable(kept));
    QCOMPARE(readFile(kept), QByteArray("edited"));
    QVERIFY(!QFileInfo::exists(copy));
    f->prefs->removeWorkArea();
    QCOMPARE(readFile(kept), QByteArray("edited"));
}

void TestSaveBack::leavingTheArchiveAsks()
{
    const QString member = u"plans.md"_s;
    const QString archive = makeArchive(path(u"a.7z"_s), m_dir->filePath(u"src"_s),
                                        {{member, original}, {u"other.txt"_s, "other"}});
    QVERIFY(!archive.isEmpty());
    auto f = fixture();
    const QString copy = open(*f, archive, member, std::nullopt);
    QVERIFY(!copy.isEmpty());
    f->questions.clear();
    QVERIFY(saveAndAnswer(*f, u"in place"_s, copy, "edited", 1));

    // The other pane still shows it: nothing asked yet.
    QVERIFY(openListed(f->model->panels().at(1), archive, false));
    f->clock.hold();
    f->pane()->openFolder(m_root);
    f->clock.advance(SaveBack::settleMs);
    QCOMPARE(f->questions.asked().size(), 1);
    f->clock.release();
    f->questions.answerButton(0);
    QVERIFY(f->jobs([&] { f->model->panels().at(1)->openFolder(m_root); }));
    QCOMPARE(f->questions.asked().size(), 2);
    const ScriptedQuestions::Question &asked = f->questions.asked().at(1);
    QCOMPARE(asked.message, u"「plans.md」已修改，还没有放回压缩包「a.7z」。要更新压缩包吗？"_s);
    QCOMPARE(asked.buttons, (QStringList{u"更新"_s, u"放弃修改"_s, u"保留副本"_s}));
    QCOMPARE(memberBytes(archive, member, std::nullopt), std::optional(QByteArray("edited")));
    QVERIFY(f->model->saveBack().pending().isEmpty());
}

void TestSaveBack::quitAsksAboutPendingCopies()
{
    const QString archive = makeArchive(path(u"a.7z"_s), m_dir->filePath(u"src"_s),
                                        {{u"update.md"_s, original},
                                         {u"keep.md"_s, original},
                                         {u"drop.md"_s, original},
                                         {u"same.md"_s, original}});
    QVERIFY(!archive.isEmpty());
    auto f = fixture();
    QStringList copies;
    for (const QString &member : {u"update.md"_s, u"keep.md"_s, u"drop.md"_s, u"same.md"_s}) {
        copies << open(*f, archive, member, std::nullopt);
        QVERIFY(!copies.last().isEmpty());
    }
    f->questions.clear();
    for (int i = 0; i < 3; ++i)
        QVERIFY(saveAndAnswer(*f, u"rename"_s, copies.at(i), "edited " + QByteArray::number(i), 1));
    f->questions.clear();
    const QByteArray untouched = readFile(archive);

    // Asked in turn: "更新", "保留副本", "放弃修改"; the unchanged one not at all.
    f->questions.answerButton(0);
    f->questions.answerButton(2);
    f->questions.answerButton(1);
    bool closed = false;
    QVERIFY(!f->model->saveBack().settleBeforeQuit([&] { closed = true; }));
    QTRY_VERIFY_WITH_TIMEOUT(closed, 60000);
    QCOMPARE(f->questions.asked().size(), 4);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f->questions.asked().at(i).buttons,
                 (QStringList{u"更新"_s, u"放弃修改"_s, u"保留副本"_s}));
    QVERIFY(f->questions.asked().at(1).message.contains(u"「keep.md」"_s));
    QCOMPARE(f->questions.asked().at(3).title, u"修改过的文件已保留"_s);
    const QStringList kept = f->questions.asked().at(3).message.split(u'\n').mid(1);
    QCOMPARE(kept.size(), 1);
    QVERIFY(kept.first().startsWith(SaveBack::keptFolder()));
    QVERIFY(kept.first().endsWith(u"/a.7z/keep.md"_s));

    QVERIFY(readFile(archive) != untouched);
    QCOMPARE(memberBytes(archive, u"update.md"_s, std::nullopt),
             std::optional(QByteArray("edited 0")));
    QCOMPARE(memberBytes(archive, u"keep.md"_s, std::nullopt), std::optional(original));
    QCOMPARE(memberBytes(archive, u"drop.md"_s, std::nullopt), std::optional(original));
    f->prefs->removeWorkArea();
    QCOMPARE(readFile(kept.first()), QByteArray("edited 1"));
    QVERIFY(!QFileInfo::exists(copies.at(2)));

    // Nothing left to ask about.
    f->questions.clear();
    QVERIFY(f->model->saveBack().settleBeforeQuit([] {}));
    QVERIFY(f->questions.asked().isEmpty());
}

// The session ends with nobody to ask: a copy modified and not put back
// leaves the work area before it goes; one put back does not stay behind.
void TestSaveBack::sessionEndKeepsUndecidedCopies()
{
    const QString archive = makeArchive(path(u"a.zip"_s), m_dir->filePath(u"src"_s),
                                        {{u"kept.md"_s, original}, {u"back.md"_s, original}});
    QVERIFY(!archive.isEmpty());
    auto f = fixture();
    const QString kept = open(*f, archive, u"kept.md"_s, std::nullopt);
    const QString back = open(*f, archive, u"back.md"_s, std::nullopt);
    QVERIFY(!kept.isEmpty() && !back.isEmpty());
    f->questions.clear();
    QVERIFY(saveAndAnswer(*f, u"in place"_s, kept, "kept edit", 1));
    QVERIFY(saveAndAnswer(*f, u"rename"_s, back, "put back", 0));

    const QStringList places = f->model->saveBack().keepUndecided();
    QCOMPARE(places.size(), 1);
    QVERIFY(places.first().startsWith(SaveBack::keptFolder() + u'/'));
    QVERIFY(places.first().endsWith(u"/a.zip/kept.md"_s));
    f->prefs->removeWorkArea();
    QCOMPARE(readFile(places.first()), QByteArray("kept edit"));
    QCOMPARE(memberBytes(archive, u"back.md"_s, std::nullopt),
             std::optional(QByteArray("put back")));
    QCOMPARE(memberBytes(archive, u"kept.md"_s, std::nullopt), std::optional(original));
}

void TestSaveBack::hostileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("decoy");
    for (const HostileName &h : TestSupport::hostileNames())
        if (h.reach == Reach::Everywhere)
            QTest::newRow(h.label) << h.name << h.decoy;
}

void TestSaveBack::hostileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    QMap<QString, QByteArray> content{{name, "hostile"}, {u"other.txt"_s, "other"}};
    if (!decoy.isEmpty())
        content.insert(decoy, "decoy");
    const QString archive = makeArchive(path(u"a.7z"_s), m_dir->filePath(u"src"_s), content);
    QVERIFY(!archive.isEmpty());
    const QSet<QString> members = archiveMembers(archive);

    auto f = fixture();
    const QString copy = open(*f, archive, name, std::nullopt);
    QVERIFY(!copy.isEmpty());
    QCOMPARE(QFileInfo(copy).fileName(), name);
    // In place: a name of 255 bytes leaves no room for a new file's beside it.
    QVERIFY(saveAndAnswer(*f, u"in place"_s, copy, "edited", 0));
    QCOMPARE(archiveMembers(archive), members);
    for (auto it = content.cbegin(); it != content.cend(); ++it)
        QCOMPARE(memberBytes(archive, it.key(), std::nullopt),
                 std::optional(it.key() == name ? QByteArray("edited") : it.value()));
}

QTEST_MAIN(TestSaveBack)
#include "tst_saveback.moc"
