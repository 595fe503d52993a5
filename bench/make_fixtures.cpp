// Makes the benchmark fixtures that are missing and prints the folder that
// holds them: <cache root>/v<generator version>. A fixture is built under a
// temporary name and renamed into place only when complete, so an
// interrupted run leaves nothing half made. See bench/run for the layout.
//
// Nothing is deleted on the way: removing a million files takes minutes on a
// disk mounted with online discard, so the tree stays as a fixture of its own
// and the archives are made from it.
//
// Usage: make_fixtures <cache root> [fixture...]
//   fixture   make only these (and those they are made from); default: all

#include "core/EngineCommands.h"
#include "core/EngineProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iterator>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Raise when what a fixture holds changes: cached fixtures of an older
// version are then ignored and rebuilt.
constexpr int kGeneratorVersion = 2;

void say(const QString &text)
{
    std::fprintf(stderr, "make_fixtures: %s\n", qPrintable(text));
}

// 1,000,000 small files in a tree four folder levels deep, ten folders per
// level, 100 files in each deepest folder:
// dir<a>/dir<b>/dir<c>/dir<d>/file_<nnnnnnn>.txt, numbered in order (so
// dir0 and dir1 hold files 0 to 199,999). Each file holds its own name, so
// every CRC differs; modification times step back 37 s per file, so dates
// cut to the minute rarely repeat.
bool writeTree(const QString &root)
{
    constexpr int kLeaves = 10 * 10 * 10 * 10;
    constexpr int kPerLeaf = 100;
    const time_t newest = time(nullptr);
    const QByteArray base = QFile::encodeName(root);
    char path[512];
    if (mkdir(base.constData(), 0755) != 0 && errno != EEXIST)
        return false;
    for (int leaf = 0; leaf < kLeaves; ++leaf) {
        const int digits[4] = {leaf / 1000, leaf / 100 % 10, leaf / 10 % 10, leaf % 10};
        size_t length = size_t(std::snprintf(path, sizeof path, "%s", base.constData()));
        for (const int digit : digits) {
            length += size_t(std::snprintf(path + length, sizeof path - length, "/dir%d", digit));
            if (mkdir(path, 0755) != 0 && errno != EEXIST)
                return false;
        }
        for (int i = 0; i < kPerLeaf; ++i) {
            const int number = leaf * kPerLeaf + i;
            std::snprintf(path + length, sizeof path - length, "/file_%07d.txt", number);
            const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0)
                return false;
            const char *name = path + length + 1;
            const ssize_t size = ssize_t(std::strlen(name));
            const timespec times[2] = {{newest, 0}, {newest - time_t(number) * 37, 0}};
            const bool ok = write(fd, name, size_t(size)) == size && futimens(fd, times) == 0;
            close(fd);
            if (!ok)
                return false;
        }
    }
    return true;
}

// count small files side by side in root/flat (file_<nnnnnnn>.txt, each
// holding its own name): a folder whose "select all" is that many rows.
bool writeFlat(const QString &root, int count)
{
    const QByteArray folder = QFile::encodeName(root + QStringLiteral("/flat"));
    if (!QDir().mkpath(root + QStringLiteral("/flat")))
        return false;
    char path[512];
    for (int number = 0; number < count; ++number) {
        const int length = std::snprintf(path, sizeof path, "%s/", folder.constData());
        std::snprintf(path + length, sizeof path - size_t(length), "file_%07d.txt", number);
        const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            return false;
        const char *name = path + length;
        const ssize_t size = ssize_t(std::strlen(name));
        const bool ok = write(fd, name, size_t(size)) == size;
        close(fd);
        if (!ok)
            return false;
    }
    return true;
}

// Fills buffer with bytes no compressor or deduplicating store shrinks,
// from state (xorshift64), fast enough that a gigabyte takes a second.
void fillRandom(char *buffer, size_t size, quint64 &state)
{
    for (size_t i = 0; i + 8 <= size; i += 8) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        std::memcpy(buffer + i, &state, 8);
    }
}

// One file of `size` bytes (a multiple of 8 MiB) of random-looking data.
bool writeBigFile(const QString &target, qint64 size)
{
    const QString partial = target + QStringLiteral(".partial");
    const int fd = open(QFile::encodeName(partial).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    constexpr size_t kChunk = size_t(8) << 20;
    std::unique_ptr<char[]> buffer(new char[kChunk]);
    quint64 state = 0x9E3779B97F4A7C15ull;
    bool ok = true;
    for (qint64 written = 0; ok && written < size; written += qint64(kChunk)) {
        fillRandom(buffer.get(), kChunk, state);
        ok = write(fd, buffer.get(), kChunk) == ssize_t(kChunk);
    }
    ok = close(fd) == 0 && ok;
    return ok && QFile::rename(partial, target);
}

// folders x files small files, dir<nnn>/file_<nnn>.bin, each of 1 to 4 KiB
// of random-looking data, modification times a minute apart: a tree of
// source files or photos' thumbnails as a copy meets it.
bool writeSmallTree(const QString &target, int folders, int files)
{
    const QString partial = target + QStringLiteral(".partial");
    const time_t newest = time(nullptr);
    char buffer[4096];
    quint64 state = 0xD1B54A32D192ED03ull;
    for (int d = 0; d < folders; ++d) {
        const QString folder = partial + QStringLiteral("/dir%1").arg(d, 3, 10, QLatin1Char('0'));
        if (!QDir().mkpath(folder))
            return false;
        for (int f = 0; f < files; ++f) {
            const QString path = folder
                + QStringLiteral("/file_%1.bin").arg(f, 3, 10, QLatin1Char('0'));
            const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                0644);
            if (fd < 0)
                return false;
            fillRandom(buffer, sizeof buffer, state);
            const size_t size = 1024 + size_t(state % 3073);
            const timespec times[2] = {{newest, 0}, {newest - time_t(d * files + f) * 60, 0}};
            const bool ok = write(fd, buffer, size) == ssize_t(size) && futimens(fd, times) == 0;
            close(fd);
            if (!ok)
                return false;
        }
    }
    return QDir().rename(partial, target);
}

// A 7z archive of `names` inside `tree`, stored uncompressed: making it is
// quick, and the listing is the same as for a compressed one.
bool makeArchive(const QString &target, const QString &tree, const QStringList &names)
{
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    EngineCommands::Addition addition;
    addition.options.format = QStringLiteral("7z");
    addition.options.level = 0;
    addition.archive = partial;
    addition.names = names;
    EngineCommand command = EngineCommands::add(addition);
    command.cwd = tree;
    const EngineResult run = EngineProcess::run(command);
    if (!run.ok()) {
        say(QStringLiteral("7zz a failed: %1").arg(run.output().right(1000)));
        return false;
    }
    return QFile::rename(partial, target);
}

// The tar GNU tar makes of names (relative to tree), through compressor
// ("gzip", "zstd"): a tarball as users get them.
bool makeTarball(const QString &target, const QString &tree, const QStringList &names,
                 const QString &compressor)
{
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    QProcess tar;
    QProcess compress;
    tar.setWorkingDirectory(tree);
    tar.setStandardOutputProcess(&compress);
    compress.setStandardOutputFile(partial);
    compress.start(compressor, {QStringLiteral("-c")});
    tar.start(QStringLiteral("tar"),
              QStringList{QStringLiteral("-cf"), QStringLiteral("-"), QStringLiteral("--")}
                  + names);
    const bool ok = tar.waitForFinished(-1) && tar.exitCode() == 0 && compress.waitForFinished(-1)
        && compress.exitCode() == 0;
    if (!ok) {
        say(QStringLiteral("tar | %1 failed").arg(compressor));
        return false;
    }
    return QFile::rename(partial, target);
}

// Log lines "<n> <time> INFO 请求完成 ..." from line first on, size bytes of them.
QByteArray logLines(qint64 first, qint64 size)
{
    QByteArray text;
    text.reserve(size + 256);
    for (qint64 n = first; text.size() < size; ++n)
        text += QByteArray::number(n) + " 2024-05-01T12:00:00 INFO 请求完成 id="
            + QByteArray::number(n * 7919) + " path=/api/items status=200\n";
    text.truncate(size);
    return text;
}

// A 10 GiB log made at once: its first and last mebibyte are log lines,
// the rest a hole that takes no disk space.
bool writeSparseLog(const QString &target, qint64 size)
{
    const QString partial = target + QStringLiteral(".partial");
    const int fd = open(QFile::encodeName(partial).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const QByteArray head = logLines(0, 1 << 20);
    const QByteArray tail = '\n' + logLines(1000000, (1 << 20) - 1);
    bool ok = pwrite(fd, head.constData(), size_t(head.size()), 0) == head.size()
        && pwrite(fd, tail.constData(), size_t(tail.size()), off_t(size - tail.size()))
            == tail.size();
    ok = close(fd) == 0 && ok;
    return ok && QFile::rename(partial, target);
}

// A 7z holding one text file of size bytes of log lines, stored.
bool writeTextArchive(const QString &target, const QString &member, qint64 size)
{
    const QString source = target + QStringLiteral(".src");
    QDir(source).removeRecursively();
    QFile file(source + u'/' + member);
    if (!QDir().mkpath(source) || !file.open(QIODevice::WriteOnly)
        || file.write(logLines(0, size)) != size)
        return false;
    file.close();
    const bool ok = makeArchive(target, source, {member});
    QDir(source).removeRecursively();
    return ok;
}

struct Fixture
{
    const char *name;
    std::function<bool(const QString &target)> make;
    QStringList from = {}; // the fixtures it is made from
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_fixtures <cache root> [fixture...]\n");
        return 2;
    }
    const QDir dir(QDir(QString::fromLocal8Bit(argv[1]))
                       .absoluteFilePath(QStringLiteral("v%1").arg(kGeneratorVersion)));
    if (!dir.mkpath(QStringLiteral("."))) {
        say(QStringLiteral("cannot create %1").arg(dir.path()));
        return 1;
    }
    const QString tree = dir.filePath(QStringLiteral("tree-1m"));
    const QString flat = dir.filePath(QStringLiteral("flat-100k"));

    // In order: later ones may use earlier ones. Later benchmarks add their
    // fixtures here (and to the layout in bench/run).
    const Fixture fixtures[] = {
        {"tree-1m",
         [](const QString &target) {
             const QString partial = target + QStringLiteral(".partial");
             if (QFileInfo::exists(partial)) // an interrupted run: finish it
                 say(QStringLiteral("  reusing %1").arg(partial));
             return writeTree(partial) && QDir().rename(partial, target);
         }},
        {"arc-1m.7z",
         [&tree](const QString &target) {
             return makeArchive(target, tree, {QStringLiteral("*")});
         },
         {QStringLiteral("tree-1m")}},
        {"arc-200k.7z",
         [&tree](const QString &target) {
             return makeArchive(target, tree, {QStringLiteral("dir0"), QStringLiteral("dir1")});
         },
         {QStringLiteral("tree-1m")}},
        {"arc-200k.tar.gz",
         [&tree](const QString &target) {
             return makeTarball(target, tree, {QStringLiteral("dir0"), QStringLiteral("dir1")},
                                QStringLiteral("gzip"));
         },
         {QStringLiteral("tree-1m")}},
        {"arc-200k.tar.zst",
         [&tree](const QString &target) {
             return makeTarball(target, tree, {QStringLiteral("dir0"), QStringLiteral("dir1")},
                                QStringLiteral("zstd"));
         },
         {QStringLiteral("tree-1m")}},
        {"flat-100k",
         [](const QString &target) {
             const QString partial = target + QStringLiteral(".partial");
             return writeFlat(partial, 100000) && QDir().rename(partial, target);
         }},
        {"flat-100k.7z",
         [&flat](const QString &target) {
             return makeArchive(target, flat, {QStringLiteral("flat")});
         },
         {QStringLiteral("flat-100k")}},
        {"file-1g.bin",
         [](const QString &target) { return writeBigFile(target, qint64(1) << 30); }},
        {"text-10g.log",
         [](const QString &target) { return writeSparseLog(target, qint64(10) << 30); }},
        {"text-100m.7z",
         [](const QString &target) {
             return writeTextArchive(target, QStringLiteral("log-100m.txt"), qint64(100) << 20);
         }},
        {"tree-20k",
         [](const QString &target) {
             QDir(target + QStringLiteral(".partial")).removeRecursively(); // an interrupted run
             return writeSmallTree(target, 100, 200);
         }},
    };
    // The ones asked for and, later ones being made from earlier ones, what
    // they are made from: a benchmark of its own does not wait for the
    // million-file tree.
    QSet<QString> wanted;
    for (int i = 2; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    for (auto f = std::rbegin(fixtures); f != std::rend(fixtures); ++f) {
        if (wanted.contains(QString::fromLatin1(f->name)))
            wanted.unite(QSet<QString>(f->from.cbegin(), f->from.cend()));
    }
    for (const Fixture &f : fixtures) {
        const QString target = dir.filePath(QString::fromLatin1(f.name));
        if (QFileInfo::exists(target)
            || (argc > 2 && !wanted.contains(QString::fromLatin1(f.name))))
            continue;
        say(QStringLiteral("making %1 (once; cached)").arg(target));
        QElapsedTimer timer;
        timer.start();
        if (!f.make(target)) {
            say(QStringLiteral("failed: %1").arg(target));
            return 1;
        }
        say(QStringLiteral("  done in %1 s").arg(timer.elapsed() / 1000.0));
    }
    std::printf("%s\n", qPrintable(dir.path()));
    return 0;
}
