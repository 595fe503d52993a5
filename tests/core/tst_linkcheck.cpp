// Which links of an extraction may be made: targets resolved where the
// links land, through the other links, loops, hard links, links of unknown
// target, and members below a link.

#include "core/LinkCheck.h"
#include "core/StagedExtraction.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "path" a file, "path->target" a symbolic link, "path=>target" a hard
// link, "path~" a link whose target the listing does not give, "/path" an
// absolute path outside the destination; each lands where its kept parts
// say, without the first part with a dropped root, only the last with flat.
QList<LinkCheck::Member> members(const QStringList &specs, const QString &droppedRoot, bool flat)
{
    QList<LinkCheck::Member> out;
    for (const QString &spec : specs) {
        ArcItem item;
        // Stays -1 for a plain file or a "~" entry, which then keeps the whole spec as its path
        // and an empty link.
        qsizetype arrow = spec.indexOf(u"->");
        const qsizetype hard = spec.indexOf(u"=>");
        if (hard >= 0) {
            item.hardLink = true;
            arrow = hard;
        }
        item.path = arrow >= 0 ? spec.left(arrow) : spec;
        // Both arrows are two characters long, so "top/h=>top/c.txt" gives the path "top/h" and
        // the link "top/c.txt".
        if (arrow >= 0)
            item.link = spec.sliced(arrow + 2);
        // The leading "l" of the mode string is all that marks this member as a symbolic link, as
        // its target stays empty.
        if (item.path.endsWith(u'~')) {
            item.path.chop(1);
            item.attrs = u"A lrwxrwxrwx"_s;
        }
        QByteArrayList parts = StagedExtraction::keptParts(item.path.toUtf8());
        // Removes the first part without comparing it to the root's name, so every spec of such a
        // row has to begin with that root.
        if (!droppedRoot.isEmpty())
            parts.removeFirst();
        // Keeps the last part only: "top/a/link" lands as "link", directly in the destination.
        if (flat)
            parts = parts.mid(parts.size() - 1);
        out << LinkCheck::member(item, parts, item.path.startsWith(u'/'));
    }
    return out;
}

} // namespace

// Feeds LinkCheck::check with members built from short specs and compares its verdict: whether
// links may be kept, which links escape, and which members lie below a link. No archive or folder
// is touched.
class TestLinkCheck : public QObject
{
    Q_OBJECT

private slots:
    void verdict_data();
    void verdict();
};

void TestLinkCheck::verdict_data()
{
    QTest::addColumn<QStringList>("specs");
    QTest::addColumn<QString>("droppedRoot");
    QTest::addColumn<bool>("flat");
    QTest::addColumn<bool>("keepLinks");
    QTest::addColumn<QStringList>("escaping");
    QTest::addColumn<QStringList>("through");

    QTest::newRow("no links: nothing to keep") << QStringList{u"top/a.txt"_s} << QString() << false
                                               << false << QStringList() << QStringList();
    // "../../c.txt" is counted from top/a/b and ends at top/c.txt; "top/up" points at the
    // destination itself, which still counts as inside. "top/chain" only resolves by following
    // "top/ab" first.
    QTest::newRow("climbing inside the tree")
        << QStringList{u"top/c.txt"_s,   u"top/a/b/link->../../c.txt"_s, u"top/up->.."_s,
                       u"top/ab->a/b"_s, u"top/chain->ab/link"_s,        u"top/dangling->nothing"_s}
        << QString() << false << true << QStringList() << QStringList();
    // From top, "../../x" leaves the destination while "../x" stops just inside it. The last link
    // has a harmless looking target, but it lands outside itself.
    QTest::newRow("absolute, above the destination, outside")
        << QStringList{u"top/abs->/etc/passwd"_s, u"top/climb->../../x"_s, u"top/ok->../x"_s,
                       u"/elsewhere/l->x"_s}
        << QString() << false << true
        << QStringList{u"top/abs"_s, u"top/climb"_s, u"/elsewhere/l"_s} << QStringList();
    // Lexically "top/x", really the destination's parent's x.
    QTest::newRow("climbing through another link")
        << QStringList{u"top/up->.."_s, u"top/via->up/../x"_s, u"top/to-abs->abs"_s,
                       u"top/abs->/etc"_s}
        << QString() << false << true << QStringList{u"top/via"_s, u"top/to-abs"_s, u"top/abs"_s}
        << QStringList();
    // A link that never resolves counts as escaping, including "c", whose target runs through
    // itself.
    QTest::newRow("a loop") << QStringList{u"a->b"_s, u"b->a"_s, u"c->c/x"_s} << QString() << false
                            << true << QStringList{u"a"_s, u"b"_s, u"c"_s} << QStringList();
    // Being below a link is reported even when that link stays inside, as for "top/d/y.txt".
    // "top/evil/deep/er" is a link too, yet it is listed only as passing through one, not as
    // escaping.
    QTest::newRow("members below a link, inside or not")
        << QStringList{u"top/sub/x.txt"_s,  u"top/d->sub"_s,       u"top/d/y.txt"_s,
                       u"top/evil->/tmp"_s, u"top/evil/pwn.txt"_s, u"top/evil/deep/er->x"_s}
        << QString() << false << true << QStringList{u"top/evil"_s}
        << QStringList{u"top/d/y.txt"_s, u"top/evil/pwn.txt"_s, u"top/evil/deep/er"_s};
    // "top/c.txt" is counted from the destination, not from the link's folder, and a leading slash
    // does not make a target escape. "top/up/../x" does: "top/up" is the destination, so ".." is
    // its parent.
    QTest::newRow("hard links name members from the destination")
        << QStringList{u"top/c.txt"_s,           u"top/h=>top/c.txt"_s, u"top/out=>../x"_s,
                       u"top/abs=>/top/c.txt"_s, u"top/up->.."_s,       u"top/via=>top/up/../x"_s}
        << QString() << false << true << QStringList{u"top/out"_s, u"top/via"_s} << QStringList();
    // With "top" gone, "back" lands right in the destination and its ".." leaves it. The hard link
    // still names its target with the root in front, and that is accepted.
    QTest::newRow("root dropped: a link to it climbs out")
        << QStringList{u"top/c.txt"_s, u"top/l->c.txt"_s, u"top/back->../top/c.txt"_s,
                       u"top/h=>top/c.txt"_s}
        << u"top"_s << false << true << QStringList{u"top/back"_s} << QStringList();
    // "link" loses its folder "top/a", so the ".." that was harmless there now climbs out; "same"
    // finds c.txt beside it.
    QTest::newRow("flat: a climbing link leaves the folder")
        << QStringList{u"top/c.txt"_s, u"top/a/link->../c.txt"_s, u"top/a/same->c.txt"_s}
        << QString() << true << true << QStringList{u"top/a/link"_s} << QStringList();
    // One unknown target is enough to turn keepLinks off, but links with a known target are still
    // judged, so "top/abs" is reported.
    QTest::newRow("a link of unknown target: the engine's own check stays")
        << QStringList{u"top/z~"_s, u"top/a/link->../c.txt"_s, u"top/abs->/x"_s} << QString()
        << false << false << QStringList{u"top/abs"_s} << QStringList();
    QTest::newRow("links of unknown target only")
        << QStringList{u"top/z~"_s, u"top/a.txt"_s} << QString() << false << false << QStringList()
        << QStringList();
}

void TestLinkCheck::verdict()
{
    QFETCH(QStringList, specs);
    QFETCH(QString, droppedRoot);
    QFETCH(bool, flat);
    // The dropped root goes in twice: members() shortens the landing paths by it, and check()
    // needs it for targets that still name it.
    const LinkCheck::Verdict v = LinkCheck::check(members(specs, droppedRoot, flat),
                                                  droppedRoot.toUtf8());
    QTEST(v.keepLinks, "keepLinks");
    QTEST(v.escaping, "escaping");
    QTEST(v.through, "through");
    // There is one target for each escaping link; only the count is compared here.
    QCOMPARE(v.targets.size(), v.escaping.size());
}

QTEST_MAIN(TestLinkCheck)
#include "tst_linkcheck.moc"
