// Makes the benchmark fixtures that are missing and prints the folder that
// holds them: <cache root>/v<generator version>. A fixture is built in a
// temporary folder and renamed into place only when complete, so an
// interrupted run leaves nothing half made. See bench/run for the layout.
//
// Usage: make_fixtures <cache root>

#include "core/Engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Raise when what a fixture holds changes: cached fixtures of an older
// version are then ignored and rebuilt.
constexpr int kGeneratorVersion = 1;

void say(const QString &text)
{
    std::fprintf(stderr, "make_fixtures: %s\n", qPrintable(text));
}

// `files` small files in a tree four folder levels deep, ten folders per
// level: dir<a>/dir<b>/dir<c>/dir<d>/file_<nnnnnnn>.txt, numbered in order.
// Each file holds its own name, so every CRC differs; modification times
// step back 37 s per file, so dates cut to the minute rarely repeat.
bool writeTree(const QString &root, int files)
{
    constexpr int kLeaves = 10 * 10 * 10 * 10;
    const int perLeaf = (files + kLeaves - 1) / kLeaves;
    const time_t newest = time(nullptr);
    int written = 0;
    char path[512];
    const QByteArray base = QFile::encodeName(root);
    for (int leaf = 0; leaf < kLeaves && written < files; ++leaf) {
        const int a = leaf / 1000, b = leaf / 100 % 10, c = leaf / 10 % 10, d = leaf % 10;
        for (int depth = 1; depth <= 4; ++depth) {
            const int n = depth == 1 ? std::snprintf(path, sizeof path, "%s/dir%d", base.constData(), a)
                : depth == 2 ? std::snprintf(path, sizeof path, "%s/dir%d/dir%d", base.constData(), a, b)
                : depth == 3 ? std::snprintf(path, sizeof path, "%s/dir%d/dir%d/dir%d", base.constData(), a, b, c)
                             : std::snprintf(path, sizeof path, "%s/dir%d/dir%d/dir%d/dir%d",
                                             base.constData(), a, b, c, d);
            if (n <= 0 || (mkdir(path, 0755) != 0 && errno != EEXIST))
                return false;
        }
        const size_t dirLength = std::strlen(path);
        for (int i = 0; i < perLeaf && written < files; ++i, ++written) {
            std::snprintf(path + dirLength, sizeof path - dirLength, "/file_%07d.txt", written);
            const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0)
                return false;
            const char *name = path + dirLength + 1;
            const timespec times[2] = {{newest, 0}, {newest - time_t(written) * 37, 0}};
            const bool ok = write(fd, name, std::strlen(name)) == ssize_t(std::strlen(name))
                && futimens(fd, times) == 0;
            close(fd);
            if (!ok)
                return false;
        }
    }
    return true;
}

// An archive of a freshly written tree, stored uncompressed: making it is
// quick, and the listing is the same as for a compressed one.
bool makeTreeArchive(const QString &target, int files)
{
    QTemporaryDir work(QFileInfo(target).absolutePath() + QStringLiteral("/.work-XXXXXX"));
    if (!work.isValid())
        return false;
    QElapsedTimer timer;
    timer.start();
    const QString tree = work.filePath(QStringLiteral("tree"));
    if (!QDir().mkpath(tree) || !writeTree(tree, files)) {
        say(QStringLiteral("cannot write the tree in %1").arg(tree));
        return false;
    }
    say(QStringLiteral("  tree written in %1 s").arg(timer.elapsed() / 1000.0));
    const QString partial = work.filePath(QStringLiteral("archive.7z"));
    const EngineResult run = runEngine(
        {QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-mx=0"), QStringLiteral("-bd"),
         partial, QStringLiteral("*")},
        tree);
    if (run.status != 0) {
        say(QStringLiteral("7zz a failed: %1").arg(run.output.right(1000)));
        return false;
    }
    say(QStringLiteral("  archived in %1 s").arg(timer.elapsed() / 1000.0));
    if (!QFile::rename(partial, target))
        return false;
    // Far quicker than QDir::removeRecursively() for a million files.
    nftw(QFile::encodeName(tree).constData(),
         [](const char *path, const struct stat *, int, FTW *) { return remove(path); }, 64,
         FTW_DEPTH | FTW_PHYS);
    say(QStringLiteral("  tree removed in %1 s").arg(timer.elapsed() / 1000.0));
    return true;
}

struct Fixture
{
    const char *name;
    std::function<bool(const QString &)> make;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_fixtures <cache root>\n");
        return 2;
    }
    const QString dir = QDir(QString::fromLocal8Bit(argv[1]))
                            .absoluteFilePath(QStringLiteral("v%1").arg(kGeneratorVersion));
    if (!QDir().mkpath(dir)) {
        say(QStringLiteral("cannot create %1").arg(dir));
        return 1;
    }

    // Work folders of an interrupted run.
    for (const QString &stale : QDir(dir).entryList({QStringLiteral(".work-*")},
                                                    QDir::Dirs | QDir::Hidden))
        QDir(QDir(dir).filePath(stale)).removeRecursively();

    // Later benchmarks add their fixtures here (and to the layout in bench/run).
    const Fixture fixtures[] = {
        {"arc-200k.7z", [](const QString &t) { return makeTreeArchive(t, 200'000); }},
        {"arc-1m.7z", [](const QString &t) { return makeTreeArchive(t, 1'000'000); }},
    };
    for (const Fixture &f : fixtures) {
        const QString target = QDir(dir).filePath(QString::fromLatin1(f.name));
        if (QFileInfo::exists(target))
            continue;
        say(QStringLiteral("making %1 (once; cached)").arg(target));
        if (!f.make(target)) {
            say(QStringLiteral("failed: %1").arg(target));
            return 1;
        }
    }
    std::printf("%s\n", qPrintable(dir));
    return 0;
}
