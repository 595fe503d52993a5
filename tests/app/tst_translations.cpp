// The translation tables against the code: every text the code shows is
// found by lupdate and finished in every table with the same placeholders
// and keyboard letters; each language loads with Qt's own table and its
// number formats; and the menus keep distinct letters in every language.

#include "../ui/UiFixture.h"

#include "core/Startup.h"
#include "ui/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// One message of a .ts table, used both for what lupdate finds in the sources and for what a
// translation table holds, so that the two can be matched by keyOf().
struct Message
{
    QString context;
    QString source;
    bool numerus = false;
    bool finished = false;
    QStringList texts; // the translation, or its plural forms
};

// lupdate's key of a message: context and source (no table uses comments
// as disambiguation).
QString keyOf(const Message &m)
{
    // The control character keeps the two parts apart; without it "ab" + "c" and "a" + "bc" would
    // give the same key.
    return m.context + u'\x1f' + m.source;
}

// Reads the table in one pass. A context's name comes before its messages and applies to each of
// them until the next name. A message is stored when its translation element is reached, after its
// source. A file that cannot be opened gives an empty list, which the table test then reports as
// missing texts.
QList<Message> readTable(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            // The numerus mark sits on the message element, but is needed only later, to decide
            // how the translation is read.
            current = Message{context,
                              {},
                              xml.attributes().value(QLatin1StringView("numerus")) == u"yes",
                              false,
                              {}};
        } else if (name == u"source") {
            current.source = xml.readElementText();
        } else if (name == u"translation") {
            const auto type = xml.attributes().value(QLatin1StringView("type"));
            // Finished translations carry no type attribute; lupdate writes one for unfinished or
            // dropped messages.
            current.finished = type.isEmpty();
            if (current.numerus) {
                // Plural forms are child elements. The loop ends at the closing tag of the
                // translation, with one text per form.
                while (xml.readNextStartElement())
                    current.texts << xml.readElementText();
            } else {
                current.texts << xml.readElementText();
            }
            messages << current;
        }
    }
    return messages;
}

// The placeholders of a text, sorted: "%1", "%@", "%n" ("%Ln" counts as "%n").
QStringList placeholders(QString text)
{
    // Escaped per-cent signs go first, or "%%n" would be taken for a count; after the removal only
    // "n" is left.
    text.remove(QStringLiteral("%%"));
    static const QRegularExpression pattern(QStringLiteral("%L?n|%[1-9]|%@"));
    QStringList found;
    for (const QRegularExpressionMatch &m : pattern.globalMatch(text))
        found << (m.captured() == u"%Ln" ? QStringLiteral("%n") : m.captured());
    // Sorting lets a translation change the word order: "%2 / %1" matches "%1 / %2", while a lost
    // or repeated placeholder still differs.
    found.sort();
    return found;
}

bool hasMnemonic(QString text)
{
    // A doubled ampersand shows as a plain one and marks no letter. Nor does one followed by a
    // space, as in "A & B", which the pattern below passes over.
    text.remove(QStringLiteral("&&"));
    static const QRegularExpression mnemonic(QStringLiteral("&[^&\\s]"));
    return text.contains(mnemonic);
}

bool namesMacOS(const QString &text)
{
    for (const char *word : {"macOS", "Finder", "访达", "归档实用工具", "系统设置 → 键盘"}) {
        if (text.contains(QString::fromUtf8(word)))
            return true;
    }
    return false;
}

// What is wrong with one translated message, or nothing.
QStringList problemsOf(const Message &source, const Message &table)
{
    QStringList problems;
    // Nothing else is worth comparing in an unfinished message, so this is its only problem.
    if (!table.finished || table.texts.isEmpty())
        return {QStringLiteral("unfinished")};
    // For the source "%n files in %1" this leaves "%1" alone. The form "One file in %1" then
    // passes, but only if the message is a plural one; dropping "%1" fails in either case.
    QStringList withoutCount = placeholders(source.source);
    withoutCount.removeAll(QStringLiteral("%n"));
    for (const QString &text : table.texts) {
        if (text.isEmpty())
            problems << QStringLiteral("empty form");
        const QStringList found = placeholders(text);
        // A plural form may say "one" in words instead of "%n".
        if (found != placeholders(source.source) && !(source.numerus && found == withoutCount))
            problems << QStringLiteral("placeholders %1").arg(found.join(u' '));
        // Compared both ways: a translation may neither lose a letter nor add one the source
        // lacks.
        if (hasMnemonic(source.source) != hasMnemonic(text))
            problems << QStringLiteral("keyboard letter");
        if (namesMacOS(text))
            problems << QStringLiteral("names macOS");
    }
    return problems;
}

QString sourceDir()
{
    return qEnvironmentVariable("ONDRALE_TEST_SOURCE_DIR");
}

// The letter in lower case, so that "&F" and "&f" count as a clash; "文件(&F)" gives 'f'. Null when
// there is no ampersand or nothing follows it.
QChar mnemonicOf(QString text)
{
    text.remove(QStringLiteral("&&"));
    const qsizetype at = text.indexOf(u'&');
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextIsFinishedInEveryTable();
    void everyLanguageLoads_data();
    void everyLanguageLoads();

private:
    // Filled by initTestCase(), which Qt Test runs before the other tests and whose failure skips
    // them.
    QList<Message> m_sources;
};

// lupdate over the sources, as the build's update target runs it: no
// warning (a tr() it cannot place), and the list of every text the code shows.
void TestTranslations::initTestCase()
{
    const QString lupdate = qEnvironmentVariable("ONDRALE_LUPDATE");
    QVERIFY2(QFileInfo(lupdate).isExecutable(), qPrintable(lupdate));
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("all.ts"));
    QProcess run;
    // Warnings may come on the error channel; merged, they are part of the output searched below.
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(lupdate,
              {sourceDir() + QStringLiteral("/src"), QStringLiteral("-ts"), table,
               QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
               QStringLiteral("none")});
    QVERIFY(run.waitForFinished(120000));
    const QString output = QString::fromUtf8(run.readAll());
    QCOMPARE(run.exitCode(), 0);
    // The first letter is left off to match both "Warning" and "warning".
    QVERIFY2(!output.contains(QStringLiteral("arning"))
                 && !output.contains(QStringLiteral("cannot")),
             qPrintable(output));
    m_sources = readTable(table);
    // With an empty list the table test would pass without comparing anything, so a plausible
    // minimum is required.
    QVERIFY(m_sources.size() > 100);
}

void TestTranslations::everyTextIsFinishedInEveryTable()
{
    const QDir folder(sourceDir() + QStringLiteral("/translations"));
    const QStringList tables = folder.entryList({QStringLiteral("ondrale_*.ts")});
    // Every interface language has a table, the source language included; a table without a
    // language, or the reverse, shows up as a different count.
    QCOMPARE(tables.size(), qsizetype(interfaceLanguages().size()));
    QStringList failures;
    for (const QString &name : tables) {
        QHash<QString, Message> table;
        for (const Message &m : readTable(folder.filePath(name)))
            table.insert(keyOf(m), m);
        // The source language's table carries only what names macOS.
        const bool sourceLanguage = name == u"ondrale_zh_Hans.ts";
        for (const Message &source : std::as_const(m_sources)) {
            // A lookup key whose absence lets the program build the text.
            if (source.source == u"SHORTCUT_HELP")
                continue;
            if (sourceLanguage && !namesMacOS(source.source))
                continue;
            const auto found = table.constFind(keyOf(source));
            const QStringList problems = found == table.constEnd()
                ? QStringList{QStringLiteral("missing")}
                : problemsOf(source, *found);
            if (!problems.isEmpty())
                failures << name + u": [" + source.context + u"] " + source.source + u": "
                        + problems.join(QStringLiteral(", "));
        }
    }
    // Problems are gathered over all tables and reported together. The number counts them all, but
    // at most 30 are printed.
    QVERIFY2(failures.isEmpty(),
             qPrintable(QString::number(failures.size()) + QStringLiteral(" problems:\n")
                        + failures.mid(0, 30).join(u'\n')));
}

void TestTranslations::everyLanguageLoads_data()
{
    QTest::addColumn<QString>("code");
    for (const InterfaceLanguage &language : interfaceLanguages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

// Each language, as a start after choosing it: our table and Qt's for its
// dialogs, the language's number formats, and menus whose letters differ.
void TestTranslations::everyLanguageLoads()
{
    QFETCH(QString, code);
    UiFixture f;
    QSettings store(f.settingsDir.filePath(QStringLiteral("language.ini")), QSettings::IniFormat);
    storeLanguage(&store, code);
    const QLocale before;
    {
        QObject tables;
        installTranslations(&tables, &store);
        const QString file = QCoreApplication::translate("AppMenus", "文件(&F)");
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        if (code == u"zh-Hans") {
            QCOMPARE(file, QStringLiteral("文件(&F)"));
            QCOMPARE(cancel, QStringLiteral("取消"));
        } else {
            QVERIFY(file != u"文件(&F)");
            QVERIFY2(code == u"en" || cancel != u"Cancel", qPrintable(cancel));
        }
        QVERIFY(
            !namesMacOS(QCoreApplication::translate("OptionsView", "（macOS 表格始终整行选择）")));
        QCOMPARE(QLocale().toString(1234567.5, 'f', 1),
                 QLocale(QString(code).replace(u'-', u'_')).toString(1234567.5, 'f', 1));

        MainWindow window(f.model.get());
        QList<QMenu *> menus;
        QSet<QChar> bar;
        for (QAction *top : window.menuBar()->actions()) {
            bar.insert(mnemonicOf(top->text()));
            menus << top->menu();
        }
        QVERIFY2(!bar.contains(QChar()) && bar.size() == window.menuBar()->actions().size(),
                 "the menu bar's letters");
        // Every clash at once: a translator fixes a menu in one go.
        QStringList clashes;
        while (!menus.isEmpty()) {
            QMenu *menu = menus.takeFirst();
            QHash<QChar, QString> letters;
            for (QAction *a : menu->actions()) {
                if (a->isSeparator())
                    continue;
                if (a->menu())
                    menus << a->menu();
                const QChar letter = mnemonicOf(a->text());
                if (letter.isNull())
                    clashes << QStringLiteral("no letter: ") + a->text();
                else if (letters.contains(letter))
                    clashes << letters.value(letter) + QStringLiteral(" / ") + a->text();
                letters.insert(letter, a->text());
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
    }
    QLocale::setDefault(before);
    QCOMPARE(QCoreApplication::translate("AppMenus", "文件(&F)"), QStringLiteral("文件(&F)"));
}

// A full application is needed here, since the test builds a real window.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
