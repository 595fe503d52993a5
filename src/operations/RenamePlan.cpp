/*
 * Turns a rename pattern into new names and puts renames in an order that can be carried out,
 * renaming nothing itself. compile() reads the pattern into tokens, expand() applies them to one
 * item, and RenamePlan::make() does this for a list before checking the names alone, then against
 * each other and the folder. An error in the pattern or expression ends the work before a name is
 * made. renameOrder() stands apart: it takes plain pairs and relies on their new names being
 * distinct, as the checks in make() ensure for a runnable plan.
 */
#include "RenamePlan.h"

#include "ItemsFlow.h"

#include "core/Values.h"

#include <QHash>
#include <QRegularExpression>

#include <vector>

namespace {

// One piece of a compiled pattern.
struct Token
{
    enum Kind { Text, Name, Extension, Counter, Date };
    Kind kind = Text;
    QString text;   // Text
    int from = 1;   // Name, Extension: the first character, 1-based
    int to = -1;    // ... the last one; -1: to the end
    int width = -1; // Counter: -1 for the options' width
    char16_t field = 0;
};

// The options, read once for a whole list of items. When error is set, tokens may hold only the
// part of the pattern before the error, so error is looked at first.
struct Compiled
{
    QList<Token> tokens;
    std::optional<QRegularExpression> expression;
    bool usesDate = false;
    QString error;
};

// A placeholder's body: "N", "N3", "N2-5", "N4-", the same for "E", "C",
// "C:3", or one of the date letters.
std::optional<Token> placeholder(const QString &body)
{
    // Group 3 takes the hyphen with the digits after it, which tells N4 from N4-: the first has no
    // group 3 and means one character, the second has an empty group 4 and runs to the end. Four
    // digits at most keep toInt() in range.
    static const QRegularExpression part(
        QStringLiteral("^([NE])(?:([0-9]{1,4})(-([0-9]{0,4}))?)?$"));
    static const QRegularExpression counter(QStringLiteral("^C(?::([0-9]{1,2}))?$"));
    Token t;
    if (const QRegularExpressionMatch m = part.match(body); m.hasMatch()) {
        t.kind = m.captured(1) == u"N" ? Token::Name : Token::Extension;
        if (m.hasCaptured(2)) {
            t.from = m.captured(2).toInt();
            t.to = m.hasCaptured(3) ? (m.captured(4).isEmpty() ? -1 : m.captured(4).toInt())
                                    : t.from;
            // Positions start at 1, so N0 is refused, as is a backward range such as N5-2, which
            // would give part() a negative length.
            if (t.from < 1 || (t.to != -1 && t.to < t.from))
                return std::nullopt;
        }
        return t;
    }
    if (const QRegularExpressionMatch m = counter.match(body); m.hasMatch()) {
        t.kind = Token::Counter;
        if (m.hasCaptured(1))
            t.width = m.captured(1).toInt();
        return t;
    }
    // Case matters: M is the month, m the minute. expand() handles s in its default branch, so a
    // letter added here needs its own case there.
    if (body.size() == 1 && QStringView(u"YMDhms").contains(body.front())) {
        t.kind = Token::Date;
        t.field = body.front().unicode();
        return t;
    }
    return std::nullopt;
}

Compiled compile(const RenameOptions &options)
{
    Compiled c;
    const QString &p = options.pattern;
    QString text;
    const auto flush = [&] {
        if (!text.isEmpty())
            c.tokens.append({Token::Text, std::exchange(text, QString())});
    };
    for (qsizetype i = 0; i < p.size(); ++i) {
        if (p.at(i) != u'[') {
            text += p.at(i);
            continue;
        }
        // Tested before the search for a closing bracket, so "[[N]" gives the literal "[N]" and
        // not a placeholder.
        if (i + 1 < p.size() && p.at(i + 1) == u'[') {
            text += u'[';
            ++i;
            continue;
        }
        const qsizetype close = p.indexOf(u']', i + 1);
        if (close < 0) {
            c.error = RenamePlan::tr("模式中的「[」没有对应的「]」；字面的「[」请写作「[[」。");
            return c;
        }
        const QString body = p.sliced(i + 1, close - i - 1);
        const std::optional<Token> t = placeholder(body);
        if (!t) {
            c.error = fillPlaceholders(RenamePlan::tr("无法识别占位符「[%@]」。"), {body});
            return c;
        }
        flush();
        c.tokens << *t;
        c.usesDate = c.usesDate || t->kind == Token::Date;
        i = close;
    }
    flush();
    if (options.regex && !options.find.isEmpty()) {
        QRegularExpression re(options.find, QRegularExpression::UseUnicodePropertiesOption);
        if (!re.isValid()) {
            c.error = fillPlaceholders(RenamePlan::tr("正则表达式有误：%@"), {re.errorString()});
            return c;
        }
        c.expression = std::move(re);
    }
    return c;
}

// Characters from..to (1-based, -1: the end) of text.
QString part(const QString &text, int from, int to)
{
    // Turns the 1-based inclusive range into a 0-based start and an exclusive end, cut to the
    // text. Characters 2 to 5 of "abcd" give first 1 and last 4, so "bcd".
    const qsizetype first = from - 1;
    if (first >= text.size())
        return {};
    const qsizetype last = to < 0 ? text.size() : qMin<qsizetype>(to, text.size());
    return text.sliced(first, last - first);
}

// A digit counts as the start of a word, so the letters after it are lowered: "my-file 2ND.TXT"
// becomes "My-File 2nd.txt".
QString titled(const QString &name, bool isDir)
{
    const qsizetype base = ItemsFlow::baseNameRange(name, isDir).length;
    QString out;
    out.reserve(name.size());
    bool wordStart = true;
    for (qsizetype i = 0; i < base; ++i) {
        const QChar ch = name.at(i);
        if (ch.isLetterOrNumber()) {
            out += wordStart ? ch.toUpper() : ch.toLower();
            wordStart = false;
        } else {
            out += ch;
            // "don't" stays one word.
            wordStart = ch != u'\'' && ch != u'\u2019';
        }
    }
    return out + name.sliced(base).toLower();
}

// Works in a fixed order: tokens, then find and replace, then the case. Each stage takes what the
// one before left, so find has to match the text as it is before the case changes.
std::optional<QString> expand(const Compiled &c, const RenameItem &item, qsizetype index,
                              const RenameOptions &options, QString *error)
{
    const qsizetype base = ItemsFlow::baseNameRange(item.name, item.isDir).length;
    const QString name = item.name.first(base);
    // The extension without its dot (a tarball's ".tar.gz" gives "tar.gz").
    const QString extension = base < item.name.size() ? item.name.sliced(base + 1) : QString();
    if (c.usesDate && !item.modified.isValid()) {
        *error = RenamePlan::tr("此项目没有修改时间。");
        return std::nullopt;
    }
    QString out;
    for (qsizetype i = 0; i < c.tokens.size(); ++i) {
        const Token &t = c.tokens.at(i);
        switch (t.kind) {
        case Token::Text:
            out += t.text;
            break;
        case Token::Name:
            out += part(name, t.from, t.to);
            break;
        case Token::Extension: {
            // Only a dot from the pattern's own text may go, hence the test for a Text token
            // before this one. A range past the extension's end counts as empty too: "[N].[E5]" on
            // "a.txt" gives "a".
            const QString e = part(extension, t.from, t.to);
            // "[N].[E]" on a name with no extension gives the name alone.
            if (e.isEmpty() && i > 0 && c.tokens.at(i - 1).kind == Token::Text
                && out.endsWith(u'.'))
                out.chop(1);
            out += e;
            break;
        }
        case Token::Counter: {
            // Worked out in 64 bits, since index times step can pass the range of int.
            const qint64 value = qint64(options.start) + qint64(index) * options.step;
            const int width = t.width >= 0 ? t.width : options.width;
            // Padded without the sign, which goes in front afterwards: -5 at width 3 gives "-005".
            // A number longer than the width is kept whole.
            QString digits = QString::number(value < 0 ? -value : value);
            if (digits.size() < width)
                digits.prepend(QString(width - digits.size(), u'0'));
            out += value < 0 ? u'-' + digits : digits;
            break;
        }
        case Token::Date: {
            const QDateTime &d = item.modified;
            const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); };
            switch (t.field) {
            case u'Y':
                out += QStringLiteral("%1").arg(d.date().year(), 4, 10, QChar(u'0'));
                break;
            case u'M':
                out += two(d.date().month());
                break;
            case u'D':
                out += two(d.date().day());
                break;
            case u'h':
                out += two(d.time().hour());
                break;
            case u'm':
                out += two(d.time().minute());
                break;
            default:
                out += two(d.time().second());
                break;
            }
            break;
        }
        }
    }
    // Covers the whole name, extension and dot included. Only the expression branch reads "\1" in
    // replace as a capture; the plain one inserts it as written.
    if (!options.find.isEmpty()) {
        if (c.expression)
            out.replace(*c.expression, options.replace);
        else
            out.replace(options.find, options.replace);
    }
    switch (options.letters) {
    case RenameOptions::Case::Keep:
        break;
    case RenameOptions::Case::Lower:
        out = out.toLower();
        break;
    case RenameOptions::Case::Upper:
        out = out.toUpper();
        break;
    case RenameOptions::Case::Title:
        out = titled(out, item.isDir);
        break;
    }
    return out;
}

// The engine trims blanks at both ends of a list file's line.
bool blankEnded(const QString &name)
{
    return !name.isEmpty() && (name.front().isSpace() || name.back().isSpace());
}

} // namespace

std::optional<QString> RenamePlan::newName(const RenameItem &item, qsizetype index,
                                           const RenameOptions &options, QString *error)
{
    const Compiled c = compile(options);
    if (!c.error.isEmpty()) {
        *error = c.error;
        return std::nullopt;
    }
    return expand(c, item, index, options, error);
}

RenamePlan RenamePlan::make(const QList<RenameItem> &items, const RenameOptions &options,
                            const Place &place)
{
    RenamePlan plan;
    plan.rows.reserve(items.size());
    const Compiled c = compile(options);
    // With an error here each item still gets a row, without a new name, and the checks are
    // skipped. problems then stays 0, so that count alone does not show a usable plan.
    plan.error = c.error;
    for (qsizetype i = 0; i < items.size(); ++i) {
        RenameRow row{items.at(i).name, {}, {}};
        if (plan.error.isEmpty()) {
            QString problem;
            row.newName = expand(c, items.at(i), i, options, &problem).value_or(QString());
            row.problem = problem;
        }
        plan.rows << row;
    }
    if (!plan.error.isEmpty())
        return plan;

    // First what each name is on its own.
    for (RenameRow &row : plan.rows) {
        if (!row.problem.isEmpty() || row.newName == row.oldName)
            continue;
        // The tests form one chain, so a row shows only its first problem. The length limit counts
        // UTF-8 bytes: 85 characters of three bytes make 255 and pass, 86 make 258 and do not.
        if (QString why = ItemsFlow::nameProblem(row.newName, place.inArchive); !why.isEmpty())
            row.problem = std::move(why);
        else if (row.newName.toUtf8().size() > 255)
            row.problem = tr("名称超过 255 字节。");
        else if (place.namesByList && blankEnded(row.newName))
            row.problem = tr("名称首尾有空格：选中的项目里有按代码页存储的名称，7zz "
                             "无法在同一次改名中接受它。");
    }
    // Then against each other, and against what else the folder holds:
    // an item that stays keeps its name, one renamed away frees it.
    QHash<QString, int> taken;
    QSet<QString> leaving;
    // A row with a problem counts as staying. For a to b and b to c, taken has b and c once each
    // and leaving holds a and b, so b may be taken although the folder has it. Had b's new name
    // been refused above, b would count twice and a's row would get a problem.
    for (const RenameRow &row : plan.rows) {
        const bool moves = row.problem.isEmpty() && row.newName != row.oldName;
        ++taken[moves ? row.newName : row.oldName];
        if (moves)
            leaving.insert(row.oldName);
    }
    // taken and leaving are not updated as this loop finds problems, so another row may still
    // count on a name whose holder now stays. A single problem keeps the whole plan from running.
    for (RenameRow &row : plan.rows) {
        if (!row.problem.isEmpty() || row.newName == row.oldName)
            continue;
        if (taken.value(row.newName) > 1)
            row.problem = tr("与另一个选中项目的新名称相同。");
        else if (place.existing.contains(row.newName) && !leaving.contains(row.newName))
            row.problem = tr("文件夹中已有同名的项目。");
    }
    for (const RenameRow &row : plan.rows) {
        if (!row.problem.isEmpty())
            ++plan.problems;
        else if (row.newName != row.oldName)
            ++plan.changes;
    }
    return plan;
}

QList<RenameStep> renameOrder(const QList<std::pair<QString, QString>> &pairs)
{
    const qsizetype n = pairs.size();
    QHash<QString, qsizetype> byOld;
    byOld.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (pairs.at(i).first != pairs.at(i).second)
            byOld.insert(pairs.at(i).first, i);
    }
    // waiter[j]: the pair whose new name is j's old one, which can go only
    // once j has. Each pair has at most one (new names are distinct), so
    // the pairs form chains and cycles.
    std::vector<qsizetype> waiter(size_t(n), -1);
    std::vector<bool> blocked(size_t(n), false);
    for (qsizetype i = 0; i < n; ++i) {
        if (pairs.at(i).first == pairs.at(i).second)
            continue;
        const qsizetype j = byOld.value(pairs.at(i).second, -1);
        if (j >= 0 && j != i) {
            waiter[size_t(j)] = i;
            blocked[size_t(i)] = true;
        }
    }
    QList<RenameStep> steps;
    steps.reserve(n + 8);
    std::vector<bool> done(size_t(n), false);
    // Chains, each from the pair whose new name is free.
    for (qsizetype i = 0; i < n; ++i) {
        if (pairs.at(i).first == pairs.at(i).second || blocked.at(size_t(i)))
            continue;
        // Each rename frees its old name for the pair waiting on it. With a to b as pair 0 and b
        // to c as pair 1, waiter[1] is 0 and pair 0 is blocked, so the walk starts at 1: b to c,
        // then a to b.
        for (qsizetype k = i; k >= 0; k = waiter.at(size_t(k))) {
            steps.append({k, RenameStep::Direct, true});
            done[size_t(k)] = true;
        }
    }
    // What is left are cycles: one goes aside, the others follow each
    // other into the names freed, and it comes back into the last one.
    for (qsizetype c = 0; c < n; ++c) {
        if (done.at(size_t(c)) || pairs.at(c).first == pairs.at(c).second)
            continue;
        // For a to b, b to c and c to a, the steps are a aside, c to a, b to c, then the first
        // item back as b. None before Back is settled, because that item is still under its
        // temporary name.
        steps.append({c, RenameStep::Aside, false});
        done[size_t(c)] = true;
        for (qsizetype k = waiter.at(size_t(c)); k >= 0 && k != c; k = waiter.at(size_t(k))) {
            steps.append({k, RenameStep::Direct, false});
            done[size_t(k)] = true;
        }
        steps.append({c, RenameStep::Back, true});
    }
    return steps;
}
