#include "ExtractNames.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <array>

namespace {

struct SubExtension
{
    const char *ext;
    const char *add; // what the engine appends after removing ext
};

// The archive types whose extensions stand for a compressed tar; every other
// type only loses its extension.
struct TypeExtensions
{
    const char *type;
    std::array<SubExtension, 5> exts;
};

constexpr std::array<TypeExtensions, 6> s_typeExtensions{{
    {"gzip", {{{"gz", ""}, {"gzip", ""}, {"tgz", ".tar"}, {"tpz", ".tar"}, {"apk", ""}}}},
    {"bzip2", {{{"bz2", ""}, {"bzip2", ""}, {"tbz2", ".tar"}, {"tbz", ".tar"}, {nullptr, nullptr}}}},
    {"xz", {{{"xz", ""}, {"txz", ".tar"}, {nullptr, nullptr}}}},
    {"zstd", {{{"zst", ""}, {"tzst", ".tar"}, {nullptr, nullptr}}}},
    {"lzip", {{{"lz", ""}, {"tlz", ".tar"}, {nullptr, nullptr}}}},
    {"Z", {{{"z", ""}, {"taz", ".tar"}, {nullptr, nullptr}}}},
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
    for (const TypeExtensions &t : s_typeExtensions)
        for (const SubExtension &s : t.exts)
            if (s.ext && ext.compare(QLatin1String(s.ext), Qt::CaseInsensitive) == 0)
                return QLatin1String(t.type);
    return QString();
}

// One level of the engine's naming: the name loses its last extension, which
// a compressor's tar shorthand replaces with ".tar"; a name without one gets
// "~" so that the folder never takes the archive's own name.
QString defaultName(const QString &name, const QString &type)
{
    QString add;
    const QString fileExt = lastExtension(name);
    for (const TypeExtensions &t : s_typeExtensions) {
        if (type != QLatin1String(t.type))
            continue;
        for (const SubExtension &s : t.exts)
            if (s.ext && fileExt.compare(QLatin1String(s.ext), Qt::CaseInsensitive) == 0)
                add = QLatin1String(s.add);
    }
    QString result;
    if (const qsizetype dot = name.lastIndexOf(u'.'); dot > 0)
        result = name.left(dot) + add;
    else
        result = add.isEmpty() ? QString(name + u'~') : QString(name + add);
    while (!result.isEmpty() && (result.back() == u' ' || result.back() == u'\t'
                                 || result.back() == u'\n'))
        result.chop(1);
    return result;
}

} // namespace

QString archiveBaseName(const QString &name)
{
    static const std::array<QLatin1String, 7> compoundSuffixes{
        QLatin1String(".tar.gz"), QLatin1String(".tar.xz"), QLatin1String(".tar.bz2"),
        QLatin1String(".7z.001"), QLatin1String(".zip.001"), QLatin1String(".rar.001"),
        QLatin1String(".tar.zst")};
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

QString engineDestination(const QString &dest, const QString &archivePath,
                          const QStringList &types)
{
    if (!dest.contains(u'*'))
        return dest;
    QString result = dest;
    return result.replace(u'*', engineFolderName(QFileInfo(archivePath).fileName(), types));
}
