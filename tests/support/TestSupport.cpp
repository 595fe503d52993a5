/*
 * Helpers that build test data with real tools, read results back from disk and set up places that
 * refuse writing. Archives come from 7zz or from Python scripts fed with JSON, and the snapshot
 * functions turn a folder or an archive into a map that can be compared. File names are handled as
 * raw bytes where QString could not carry them. Failures are mostly reported in the return value,
 * as an empty path, false or a marker such as "<missing>", so callers have to check it.
 */
#include "TestSupport.h"

#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/Listing.h"
#include "core/WorkControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace TestSupport {

QString sevenZip()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("7zz"));
    return found.isEmpty() ? QStringLiteral("/usr/bin/7zz") : found;
}

QByteArray run7zz(const QStringList &args, const QString &cwd, int *status)
{
    QProcess proc;
    proc.setProcessChannelMode(QProcess::MergedChannels);
    // With no input to read, a prompt from 7zz meets the end of its input instead of waiting for
    // someone to type.
    proc.setStandardInputFile(QProcess::nullDevice());
    if (!cwd.isEmpty())
        proc.setWorkingDirectory(cwd);
    proc.start(sevenZip(), args);
    proc.waitForFinished(-1);
    // -1 stands for a crash, which keeps it apart from the exit codes of 7zz.
    if (status)
        *status = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    return proc.readAll();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from an empty one, which gives an empty
    // array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QList<qint64> childProcesses()
{
    QList<qint64> children;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // Entries without a readable stat are passed over, among them processes that ended after
        // the folder was listed.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The program name stands in parentheses and may itself hold blanks or parentheses, so
        // fields are counted from the last one. From "42 (a b) S 7 1" this leaves "S 7 1": field 0
        // is the state and field 1 the parent's id. The state is not looked at, so a child that
        // has ended but has not been waited for still counts.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.value(1).toLongLong() == QCoreApplication::applicationPid())
            children << pid.toLongLong();
    }
    return children;
}

QString writeScript(const QString &path, const QByteArray &body)
{
    writeFile(path, body);
    // The owner may read, write and run the script and the group may read and run it, so it can be
    // started directly as a program.
    QFile::setPermissions(path,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                              | QFile::ExeGroup);
    return path;
}

QString makeArchive(const QString &archive, const QString &source,
                    const QMap<QString, QByteArray> &members, const QStringList &switches)
{
    // Whatever is in source goes first, so that only members end up there; never pass a folder
    // whose content matters.
    QDir(source).removeRecursively();
    QStringList names;
    for (auto it = members.begin(); it != members.end(); ++it) {
        writeFile(source + u'/' + it.key(), it.value());
        names << it.key();
    }
    int status = -1;
    // 7zz runs inside source, so the names are stored relative to it, and a relative archive path
    // is resolved from there too. The "--" ends the switches: a member called -x.txt is taken as a
    // file.
    const QByteArray out = run7zz(QStringList{QStringLiteral("a")}
                                      << switches << QStringLiteral("--") << archive << names,
                                  source, &status);
    if (status != 0)
        qWarning("%s", out.constData());
    return status == 0 ? archive : QString();
}

namespace {

// Python's zipfile, told each member's code page; its members say they were
// made on Windows (FAT).
constexpr char kMakeZip[] = R"(
import base64, json, sys, warnings, zipfile
class Info(zipfile.ZipInfo):
    __slots__ = ('codec',)
    def _encodeFilenameFlags(self):
        if self.codec == 'utf-8':
            return self.filename.encode('utf-8'), self.flag_bits | 0x800
        return self.filename.encode(self.codec), self.flag_bits & ~0x800
warnings.simplefilter('ignore')  # the same name twice, in two code pages
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    for name, codec, content in json.loads(sys.stdin.buffer.read().decode('utf-8')):
        info = Info(name)
        info.codec = codec
        info.create_system = 0
        z.writestr(info, base64.b64decode(content))
)";

QByteArray runPython(const QStringList &args, const QByteArray &input, bool *ok)
{
    // The input must be closed after writing, because the scripts read to its end before they do
    // anything else. A run that fails, or takes longer than a minute, sets ok to false and logs
    // what Python wrote to its error output.
    QProcess python;
    python.start(QStringLiteral("python3"), args);
    python.write(input);
    python.closeWriteChannel();
    *ok = python.waitForFinished(60000) && python.exitStatus() == QProcess::NormalExit
        && python.exitCode() == 0;
    if (!*ok)
        qWarning("%s", python.readAllStandardError().constData());
    return python.readAllStandardOutput();
}

} // namespace

QString makeLegacyZip(const QString &archive, const QList<ZipMember> &members)
{
    // Each member becomes [name, codec, content], the order in which the script unpacks it.
    // Content travels as Base64 because JSON text cannot hold arbitrary bytes. A list rather than
    // a map lets the same name appear twice.
    QJsonArray list;
    for (const ZipMember &m : members)
        list.append(QJsonArray{m.name, QString::fromLatin1(m.encoding),
                               QString::fromLatin1(m.content.toBase64())});
    QDir().mkpath(QFileInfo(archive).absolutePath());
    bool ok = false;
    runPython({QStringLiteral("-c"), QString::fromLatin1(kMakeZip), archive},
              QJsonDocument(list).toJson(), &ok);
    return ok ? archive : QString();
}

QString makeTar(const QString &archive, const QList<TarMember> &members)
{
    // The numbers in kinds have to agree with the values of TarMember's kind, which are sent as
    // plain integers. Only kind 0 carries data; for the others the size must be 0, or readers
    // would take the headers after them for content.
    static const char script[] = R"(
import base64, io, json, sys, tarfile
kinds = {0: tarfile.REGTYPE, 1: tarfile.DIRTYPE, 2: tarfile.SYMTYPE, 3: tarfile.LNKTYPE}
with tarfile.open(sys.argv[1], 'w', format=tarfile.GNU_FORMAT, encoding='utf-8') as t:
    for name, kind, content, target in json.load(sys.stdin):
        data = base64.b64decode(content)
        info = tarfile.TarInfo(name)
        info.type = kinds[kind]
        info.mode = 0o755 if kind == 1 else 0o644
        info.linkname = target
        info.size = len(data) if kind == 0 else 0
        t.addfile(info, io.BytesIO(data) if kind == 0 else None)
)";
    QJsonArray list;
    for (const TarMember &m : members)
        list.append(
            QJsonArray{m.name, int(m.kind), QString::fromLatin1(m.content.toBase64()), m.target});
    QDir().mkpath(QFileInfo(archive).absolutePath());
    bool ok = false;
    runPython({QStringLiteral("-c"), QString::fromLatin1(script), archive},
              QJsonDocument(list).toJson(), &ok);
    return ok ? archive : QString();
}

QByteArray encoded(const QString &name, const QByteArray &encoding)
{
    bool ok = false;
    // The name goes in as UTF-8 and comes back in the wanted encoding: "报告.txt" with gbk gives the
    // bytes b1 a8 b8 e6 followed by ".txt". If the encoding is unknown or lacks a character,
    // Python fails and the marker is returned.
    const QByteArray bytes = runPython(
        {QStringLiteral("-c"),
         QStringLiteral("import sys; sys.stdout.buffer.write("
                        "sys.stdin.buffer.read().decode('utf-8').encode(sys.argv[1]))"),
         QString::fromLatin1(encoding)},
        name.toUtf8(), &ok);
    return ok ? bytes : QByteArray("<not encoded>");
}

QSet<QString> archiveMembers(const QString &archive)
{
    QSet<QString> paths;
    // The listing's bytes: names that are not UTF-8 kept as the engine lists them.
    QByteArray listing;
    EngineProcess::Options options;
    // Chunks are joined before parsing, so an entry that is split between two of them is still
    // read whole.
    options.onChunk = [&listing](QByteArrayView chunk) { listing.append(chunk); };
    EngineProcess::run(EngineCommands::list(archive, std::nullopt), options);
    // The result is a set: two members with the same path show up as one, and their order is lost.
    for (const ArcItem &item : parseListing(QByteArrayView(listing)).items)
        paths << item.path;
    return paths;
}

QList<HostileName> hostileNames()
{
    // 255 bytes: the most a file name holds on Linux file systems.
    const QString longest = QString(251, u'n') + QStringLiteral(".txt");
    const QByteArray notUtf8("bad\xff\xfe.txt");
    const QByteArray gbk("\xb1\xa8\xb8\xe6.txt"); // "报告.txt" as Chinese Windows stores it
    // In many rows the second name is one that the first could be mistaken for. Read as a pattern,
    // a*.txt also matches abc.txt; read as a list file, @names.txt stands for names.txt; read as a
    // switch, -x!keep.txt leaves out keep.txt. A test can put both side by side and see whether
    // the neighbour is touched.
    return {
        {"star", QStringLiteral("a*.txt"), QStringLiteral("abc.txt")},
        {"question mark", QStringLiteral("a?.txt"), QStringLiteral("ab.txt")},
        {"brackets", QStringLiteral("[ab].txt"), QStringLiteral("a.txt")},
        {"leading dash", QStringLiteral("-rf.txt"), QString()},
        {"password look-alike", QStringLiteral("-psecret"), QString()},
        {"double dash", QStringLiteral("--"), QString()},
        {"list-file marker", QStringLiteral("@names.txt"), QStringLiteral("names.txt")},
        {"exclusion look-alike", QStringLiteral("-x!keep.txt"), QStringLiteral("keep.txt")},
        {"blanks", QStringLiteral(" lead and trail .txt"), QString()},
        {"backslash", QStringLiteral("a\\b.txt"), QStringLiteral("b.txt")},
        {"ampersand", QStringLiteral("a&b.txt"), QStringLiteral("a")},
        {"non-ASCII", QStringLiteral("名字 ü.txt"), QString()},
        {"255 bytes", longest, QString()},
        {"line feed", QStringLiteral("l\nf.txt"), QStringLiteral("l_f.txt"), Reach::OnDisk},
        {"not UTF-8", QFile::decodeName(notUtf8), QString(), Reach::Legacy, notUtf8},
        {"GBK", QFile::decodeName(gbk), QString(), Reach::Legacy, gbk, QStringLiteral("报告.txt")},
        {"dot", QStringLiteral("."), QString(), Reach::Refused},
        {"dot dot", QStringLiteral(".."), QString(), Reach::Refused},
        {"empty", QString(), QString(), Reach::Refused},
        // Would put the item into the archive's root as "b.txt".
        {"slash", QStringLiteral("a/b.txt"), QStringLiteral("b.txt"), Reach::Refused},
        // The system would cut the name at the NUL.
        {"NUL", QStringLiteral("nul") + QChar(0) + QStringLiteral(".txt"), QStringLiteral("nul"),
         Reach::Refused},
    };
}

bool writeHostile(const QString &folder, const HostileName &name, const QByteArray &content)
{
    // By descriptor: a QString path cannot carry bytes that are not UTF-8.
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder) + '/' + name.bytes();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    // A short write counts as a failure, so true means that the whole content was accepted.
    const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    ::close(fd);
    return ok;
}

namespace {

// Walks the tree depth first and adds one entry for each item it can examine. root stays the same
// throughout while relative grows, so the keys are paths below root without a leading slash: for
// root /t, the file /t/a/b gets the key "a/b".
void collect(const QByteArray &root, const QByteArray &relative, Snapshot &into)
{
    const QByteArray folder = relative.isEmpty() ? root : root + '/' + relative;
    DIR *dir = ::opendir(folder.constData());
    // A missing root therefore gives an empty snapshot, and a subfolder that cannot be opened
    // shows only its own "<folder>" entry.
    if (!dir)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Following these two would lead back into the same folder or up out of the tree, without
        // end.
        if (name == "." || name == "..")
            continue;
        const QByteArray key = relative.isEmpty() ? name : relative + '/' + name;
        const QByteArray path = root + '/' + key;
        struct stat st
        {
        };
        // lstat() describes a link itself rather than its target. A link to a folder is thus
        // recorded as a link and not entered, so links that form a circle cannot trap the walk.
        if (::lstat(path.constData(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            into.insert(key, "<folder>");
            collect(root, key, into);
        } else if (S_ISLNK(st.st_mode)) {
            QByteArray target(4096, Qt::Uninitialized);
            const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
            // readlink() adds no NUL and returns the length, so the buffer is cut to n. A result
            // of -1 becomes 0 and leaves the target blank.
            into.insert(key, "<link> " + target.left(qMax<ssize_t>(0, n)));
        } else if (S_ISREG(st.st_mode)) {
            QByteArray content;
            const int fd = ::open(path.constData(), O_RDONLY);
            char buffer[65536];
            ssize_t n = 0;
            while (fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0)
                content.append(buffer, n);
            if (fd >= 0)
                ::close(fd);
            into.insert(key, content);
        } else {
            // Pipes, sockets and devices are named but not opened: opening a pipe for reading
            // would wait until somebody writes to it.
            into.insert(key, "<special>");
        }
    }
    ::closedir(dir);
}

} // namespace

Snapshot snapshot(const QString &folder)
{
    Snapshot items;
    collect(QFile::encodeName(folder), QByteArray(), items);
    return items;
}

Snapshot archiveSnapshot(const QString &archive, const QString &scratch)
{
    // Leftovers of an earlier run would otherwise appear as members. Everything under scratch is
    // lost.
    removeTree(scratch);
    int status = -1;
    const QByteArray out = run7zz({QStringLiteral("x"), QStringLiteral("-o") + scratch,
                                   QStringLiteral("-p"), QStringLiteral("--"), archive},
                                  QString(), &status);
    // The output of 7zz becomes the single entry, so a failed comparison shows its message instead
    // of just an empty map.
    if (status != 0)
        return {{"<failed>", out}};
    return snapshot(scratch);
}

void removeTree(const QString &path)
{
    // FTW_DEPTH visits the contents before their folder, since remove() takes only empty folders.
    // FTW_PHYS keeps links from being followed, so a link is removed while what it points to
    // stays.
    const QByteArray native = QFile::encodeName(path);
    ::nftw(
        native.constData(),
        [](const char *item, const struct stat *, int, FTW *) {
            ::remove(item); // goes on past one that stays
            return 0;
        },
        16, FTW_DEPTH | FTW_PHYS);
}

QString cancelMidway(WorkControl &control, const std::function<QString()> &work)
{
    // The pause is set before the thread starts, so that work which heeds it cannot run to its end
    // before cancel() comes. The work has to report some progress in spite of the pause, or the
    // wait below runs out after a minute.
    control.setPaused(true);
    QString result;
    const std::unique_ptr<QThread> thread(QThread::create([&] { result = work(); }));
    thread->start();
    const bool wrote = QTest::qWaitFor([&] { return control.snapshot().done > 0; }, 60000);
    // Cancelling comes even when no progress was seen, as wait() has no time limit. result is
    // written by the other thread and may be read only after wait().
    control.cancel();
    thread->wait();
    return wrote ? result : QStringLiteral("<never wrote>");
}

bool makeSpecial(const QString &path, const QByteArray &kind)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray native = QFile::encodeName(path);
    // A kind other than "pipe" makes a socket.
    if (kind == "pipe")
        return ::mkfifo(native.constData(), 0600) == 0;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The equals sign leaves room for the closing NUL: with Linux's 108 bytes, a path of 107 still
    // fits. The copy below leaves the NUL out because address starts zeroed.
    if (size_t(native.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The socket file stays after the descriptor is closed.
    const bool bound = fd >= 0
        && ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

namespace {

// True only if the program started, ended by itself within a minute and returned 0. A tool that is
// not installed therefore gives false, just like one that was refused.
bool quietly(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

RefusingPlace::RefusingPlace(const QString &path, const QString &kind)
    : m_path(path)
{
    // The folder has to exist first: chattr marks it and mount covers it. Both usually need root,
    // so each flag is set from the outcome of its command and stays false when the place could not
    // be prepared.
    QDir().mkpath(path);
    if (kind == u"immutable") {
        m_immutable = quietly(QStringLiteral("chattr"), {QStringLiteral("+i"), path});
        return;
    }
    // The size caps the tmpfs: 64k for "full", so that little data is enough to use it up. A kind
    // that is neither "immutable" nor "full" is treated as read-only.
    const QString size = kind == u"full" ? QStringLiteral("size=64k") : QStringLiteral("size=1m");
    m_mounted = quietly(QStringLiteral("mount"),
                        {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), size,
                         QStringLiteral("tmpfs"), path});
    // A read-only place takes two steps, mounting and then remounting with ro. m_mounted keeps the
    // result of the first alone, so the destructor unmounts even if the second failed.
    if (kind == u"full")
        m_full = m_mounted;
    else
        m_readOnly = m_mounted
            && quietly(QStringLiteral("mount"),
                       {QStringLiteral("-o"), QStringLiteral("remount,ro"), path});
}

RefusingPlace::~RefusingPlace()
{
    // The mark must come off before the folder can be deleted, even by root. Only what the
    // constructor managed to do is undone.
    if (m_immutable)
        quietly(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    // With -l the mount is detached at once, even if something still has a file open there.
    if (m_mounted)
        quietly(QStringLiteral("umount"), {QStringLiteral("-l"), m_path});
}

QStringList engineWords(const QString &text)
{
    // What 7zz writes, word by word (7-Zip 26's messages and reports).
    static const QSet<QString> vocabulary = [] {
        QSet<QString> words;
        for (const char *word :
             {"error",      "errors",      "warning", "warnings",   "cannot",     "open",
              "file",       "files",       "archive", "archives",   "unexpected", "data",
              "headers",    "header",      "failed",  "wrong",      "password",   "dangerous",
              "link",       "path",        "ignored", "there",      "after",      "output",
              "permission", "denied",      "space",   "left",       "device",     "unsupported",
              "method",     "feature",     "errno",   "system",     "everything", "scanning",
              "testing",    "extracting",  "such",    "directory",  "read",       "only",
              "operation",  "permitted",   "exists",  "encrypted",  "payload",    "volume",
              "missing",    "unavailable", "start",   "memory",     "allocate",   "implemented",
              "invalid",    "arguments",   "create",  "folder",     "delete",     "rename",
              "existing",   "symbolic",    "hard",    "more",       "type",       "physical",
              "size",       "solid",       "blocks",  "items",      "aborted",    "unspecified",
              "break",      "signaled",    "drive",   "compressed", "listing",    "updating",
              "failure",    "write",       "block",   "another",    "some",       "end"}) {
            words.insert(QString::fromLatin1(word));
        }
        return words;
    }();
    // Whole runs of letters are compared, so "filename" does not count as "file". From "Cannot
    // open x.zip" the result is "Cannot" and "open": x and zip are too short to be looked up.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{4,}"));
    QStringList found;
    for (const QRegularExpressionMatch &m : word.globalMatch(text)) {
        // Case is ignored for the lookup, but the word is returned as written, and a word that
        // occurs twice is listed twice.
        if (vocabulary.contains(m.captured().toLower()))
            found << m.captured();
    }
    return found;
}

} // namespace TestSupport
