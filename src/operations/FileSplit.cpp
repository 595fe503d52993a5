#include "FileSplit.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace FileSplit {

std::optional<qint64> parseVolumeSize(const QString &text)
{
    QString t = text.trimmed().toUpper().remove(u'B');
    if (t.isEmpty())
        return std::nullopt;
    double multiplier = 1;
    switch (t.back().unicode()) {
    case u'K':
        multiplier = 1024.0;
        break;
    case u'M':
        multiplier = 1048576.0;
        break;
    case u'G':
        multiplier = 1073741824.0;
        break;
    default:
        break;
    }
    if (multiplier != 1)
        t.chop(1);
    // toDouble() would forgive blanks around the number; a blank left inside
    // the text ("10 M") means it does not read.
    if (std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isSpace(); }))
        return 0;
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (!ok)
        return 0;
    const double bytes = number * multiplier;
    if (!std::isfinite(bytes) || bytes >= 9.2e18 || bytes <= -9.2e18)
        return std::nullopt;
    return qint64(bytes);
}

QString partName(const QString &fileName, int n)
{
    return fileName + u'.' + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

Outcome splitFile(const QString &source, const QString &destination, qint64 size)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {0, in.errorString()};
    const QString name = QFileInfo(source).fileName();
    const std::unique_ptr<char[]> buffer(new char[size_t(chunkBytes)]);
    Outcome outcome;
    QFile part;
    qint64 inPart = 0;
    for (;;) {
        const qint64 want = qMin(chunkBytes, size - inPart);
        const qint64 got = in.read(buffer.get(), want);
        if (got < 0)
            return {outcome.parts, in.errorString()};
        if (got == 0)
            break;
        if (!part.isOpen()) {
            part.setFileName(destination + u'/' + partName(name, outcome.parts + 1));
            if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return {outcome.parts, part.errorString()};
            ++outcome.parts;
            inPart = 0;
        }
        if (part.write(buffer.get(), got) != got)
            return {outcome.parts, part.errorString()};
        inPart += got;
        if (inPart == size) {
            if (!part.flush())
                return {outcome.parts, part.errorString()};
            part.close();
            inPart = 0;
        }
    }
    if (part.isOpen()) {
        if (!part.flush())
            return {outcome.parts, part.errorString()};
        part.close();
    }
    return outcome;
}

QStringList findVolumes(const QString &first)
{
    const QFileInfo info(first);
    const QString extension = info.suffix();
    const QString stem = first.chopped(extension.size() + 1);
    QStringList parts;
    for (int n = 1;; ++n) {
        const QString candidate = stem + u'.'
            + QStringLiteral("%1").arg(n, int(extension.size()), 10, QLatin1Char('0'));
        if (!QFileInfo::exists(candidate))
            break;
        parts << candidate;
    }
    return parts;
}

QString mergeFiles(const QStringList &parts, const QString &output)
{
    QFile out(output);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return out.errorString();
    const std::unique_ptr<char[]> buffer(new char[size_t(chunkBytes)]);
    for (const QString &path : parts) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return in.errorString();
        for (;;) {
            const qint64 got = in.read(buffer.get(), chunkBytes);
            if (got < 0)
                return in.errorString();
            if (got == 0)
                break;
            if (out.write(buffer.get(), got) != got)
                return out.errorString();
        }
    }
    if (!out.flush())
        return out.errorString();
    out.close();
    return {};
}

} // namespace FileSplit
