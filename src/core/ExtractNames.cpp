#include "ExtractNames.h"

#include "Values.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace {

// The compressors' shorthands for a compressed tar ("x.tgz"), for which the
// engine names the folder "x.tar"; every other name only loses its extension.
struct TarShorthand
{
    const char *type; // as the engine's listing names the archive type
    const char *ext;
};

constexpr std::array<TarShorthand, 8> s_tarShorthands{{
    {"gzip", "tgz"},
    {"gzip", "tpz"},
    {"bzip2", "tbz2"},
    {"bzip2", "tbz"},
    {"xz", "txz"},
    {"zstd", "tzst"},
    {"lzip", "tlz"},
    {"Z", "taz"},
}};

QString lastExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

// The type of one archive level guessed from the name, for when no listing
// told it: only the types whose naming differs from "drop the extension".
QString guessType(const QString &name)
{
    const QString ext = lastExtension(name);
    for (const TarShorthand &t : s_tarShorthands)
        if (ext.compare(QLatin1String(t.ext), Qt::CaseInsensitive) == 0)
            return QLatin1String(t.type);
    return QString();
}

// One level of the engine's naming: the name loses its last extension, which
// a compressor's tar shorthand replaces with ".tar"; a name without one gets
// "~" so that the folder never takes the archive's own name.
QString defaultName(const QString &name, const QString &type)
{
    const QString fileExt = lastExtension(name);
    bool tar = false;
    for (const TarShorthand &t : s_tarShorthands)
        tar = tar
            || (type == QLatin1String(t.type)
                && fileExt.compare(QLatin1String(t.ext), Qt::CaseInsensitive) == 0);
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
    static const std::array<QLatin1String, 9> compoundSuffixes{
        QLatin1String(".tar.gz"),  QLatin1String(".tar.xz"),  QLatin1String(".tar.bz2"),
        QLatin1String(".7z.001"),  QLatin1String(".zip.001"), QLatin1String(".rar.001"),
        QLatin1String(".tar.zst"), QLatin1String(".tar.z"),   QLatin1String(".tar.gzip")};
    for (const QLatin1String &suffix : compoundSuffixes)
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return name.left(name.size() - suffix.size());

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
