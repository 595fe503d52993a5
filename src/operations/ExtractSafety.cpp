/*
 * Words the question and the alert about archive members that would land outside the chosen folder
 * or were left out because of links. Stored names are made readable one by one, then the lines are
 * capped and put into the message; no state is kept between calls.
 */
#include "ExtractSafety.h"

#include "core/Questions.h"
#include "core/RawNames.h"
#include "core/Values.h"

#include <QSet>

namespace {

// More lines than this make an alert taller than a screen.
constexpr qsizetype kShownLines = 30;

QString shown(const QString &stored)
{
    return RawNames::readable(stored);
}

} // namespace

QString ExtractSafety::listed(const QStringList &lines)
{
    if (lines.size() <= kShownLines)
        return lines.join(u'\n');
    // The last of the 30 lines goes to the count, so 31 lines show 29 and a remainder of 2.
    const int more = int(lines.size() - (kShownLines - 1));
    return QStringList(lines.first(kShownLines - 1)).join(u'\n') + u'\n'
        + tr("……以及另外 %Ln 项", nullptr, more);
}

bool ExtractSafety::confirmOutside(Questions *questions, const QStringList &outside)
{
    if (outside.isEmpty())
        return true;
    QStringList lines;
    // Compared as stored, so different names that read alike each keep a line.
    QSet<QString> seen;
    for (const QString &path : outside) {
        if (!seen.contains(path)) {
            seen.insert(path);
            lines << shown(path);
        }
    }
    return questions->confirm(
        tr("写到所选文件夹之外"),
        fillPlaceholders(tr("以下项目将写到所选文件夹之外：\n%@"), {listed(lines)}), tr("仍然解压"),
        Questions::Default::Cancel);
}

QString ExtractSafety::refusedText(const QList<LinkCheck::Verdict> &verdicts)
{
    QStringList escaping;
    QStringList through;
    for (const LinkCheck::Verdict &v : verdicts) {
        // targets runs parallel to escaping; value() yields an empty string should it be shorter.
        for (qsizetype i = 0; i < v.escaping.size(); ++i)
            escaping << shown(v.escaping.at(i)) + QStringLiteral(" → ") + shown(v.targets.value(i));
        for (const QString &path : v.through)
            through << shown(path);
    }
    // Each list is capped separately, and an empty one adds no paragraph.
    QStringList paragraphs;
    if (!escaping.isEmpty())
        paragraphs << fillPlaceholders(tr("以下链接指向目标文件夹之外，未解压：\n%@"),
                                       {listed(escaping)});
    if (!through.isEmpty())
        paragraphs << fillPlaceholders(tr("以下项目的路径经过压缩包中的链接，未解压：\n%@"),
                                       {listed(through)});
    return paragraphs.join(u"\n\n");
}

void ExtractSafety::reportRefused(Questions *questions, const QList<LinkCheck::Verdict> &verdicts)
{
    const QString text = refusedText(verdicts);
    if (!text.isEmpty())
        questions->alert(tr("部分项目未解压"), text);
}
