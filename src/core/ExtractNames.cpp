#include "ExtractNames.h"

#include "ArchiveTypes.h"
#include "Values.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <sys/stat.h>

namespace {

QString lastExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// The type of one archive level guessed from the name, for when no listing
// told it.
QString guessType(const QString &name)
{
    const ArchiveTypes::Type *type = ArchiveTypes::bySuffix(lastExtension(name));
    return type ? QString(type->format) : QString();
}

// One level of the engine's naming: the name loses its last extension, which
// a compressor's tar shorthand replaces with ".tar"; a name without one gets
// "~" so that the folder never takes the archive's own name.
QString defaultName(const QString &name, const QString &type)
{
    const ArchiveTypes::Type *known = ArchiveTypes::bySuffix(lastExtension(name));
    const bool tar = known && !known->tarShorthandOf.isEmpty() && type == known->tarShorthandOf;
    const QString add = tar ? QStringLiteral(".tar") : QString();
    const qsizetype dot = name.lastIndexOf(u'.');
    QString result = dot > 0 ? QString(name.left(dot) + add) : QString(name + u'~');
    while (!result.isEmpty()
           && (result.back() == u' ' || result.back() == u'\t' || result.back() == u'\n'))
        result.chop(1);
    return result;
}

} // namespace

QString archiveBaseName(const QString &name)
{
    // A compressed tarball's two-part suffix and a first volume's go whole.
    const qsizetype tarball = tarballSuffixLength(name);
    if (tarball > 0)
        return name.chopped(tarball);
    if (name.endsWith(u".001") && ArchiveTypes::isFirstVolume(name))
        return name.left(name.lastIndexOf(u'.', name.size() - 5));

    static const QRegularExpression firstRarPart(QStringLiteral("\\.part0*1\\.rar$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = firstRarPart.match(name);
    if (m.hasMatch())
        return name.left(m.capturedStart());

    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

QString engineFolderName(const QString &fileName, const QStringList &types)
{

    QStringList levels = types;
    if (levels.isEmpty()) {
        QString inner = fileName;
        if (lastExtension(fileName) == u"001") {
            levels << QStringLiteral("Split");
            inner = fileName.left(fileName.size() - 4);
        }
        levels << guessType(inner);
    }
    QString name = fileName;
    for (const QString &type : std::as_const(levels))
        name = defaultName(name, type);
    if (name.isEmpty() || name == u"." || name == u"..")
        return QStringLiteral("_");
    return name;
}

QString engineDestination(const QString &dest, const QString &archivePath, const QStringList &types)
{
    // Only the last component's "*" is the placeholder; one above it is part
    // of a folder's name.
    const qsizetype slash = dest.lastIndexOf(u'/');
    QString last = dest.sliced(slash + 1);
    if (!last.contains(u'*'))
        return dest;
    const QString fileName = QFileInfo(archivePath).fileName();
    QString name;
    if (isCompressedTarball(fileName)) {
        // Read as its tar, into a folder of its own name: the "*" is filled
        // in before the engine sees it.
        name = archiveBaseName(fileName);
        if (name.isEmpty() || name == u"." || name == u"..")
            name = QStringLiteral("_");
    } else {
        name = engineFolderName(fileName, types);
    }
    return dest.left(slash + 1) + last.replace(u'*', name);
}

QByteArray engineFreeName(const QByteArray &folder, const QByteArray &name)
{
    const qsizetype dot = name.lastIndexOf('.');
    const QByteArray stem = (dot > 0 ? name.left(dot) : name) + '_';
    const QByteArray ext = dot > 0 ? name.sliced(dot) : QByteArray();
    const auto candidate = [&](int n) { return QByteArray(stem + QByteArray::number(n) + ext); };
    const auto taken = [&](int n) {
        const QByteArray path = folder + '/' + candidate(n);
        struct stat st;
        return ::lstat(path.constData(), &st) == 0;
    };
    // The engine's search, step for step: halving from 2^30 down, it finds
    // a free number above a taken one (or 1), not the lowest free one.
    int left = 1;
    int right = 1 << 30;
    while (left != right) {
        const int mid = (left + right) / 2;
        if (taken(mid))
            left = mid + 1;
        else
            right = mid;
    }
    return candidate(right);
}
