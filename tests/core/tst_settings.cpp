/*
 * Checks how each setting is read from the JSON forms a settings file may hold, and how it is
 * written back. A data row names a setting by its stored key; setting() finds the matching Entry,
 * whose closures hide the setting's C++ type behind QVariant, so two test bodies serve settings of
 * different types. storedFormsRead() writes raw JSON to a file and reads it through the accessor.
 * writtenWithItsOwnType() goes the other way: it writes through the accessor, inspects the JSON,
 * reads a copy of the file and then clears the setting. init() gives each row a new directory,
 * which both bodies rely on for an empty start.
 */
#include "core/Settings.h"
#include "core/SettingsStore.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The asVariant overloads are picked by the type Settings::read returns, so the variant carries
// exactly that type. storedFormsRead compares the variant's type as well as its value, so a
// setting type without a fitting overload needs one here.
QVariant asVariant(bool value)
{
    return value;
}
QVariant asVariant(int value)
{
    return value;
}
QVariant asVariant(const QString &value)
{
    return value;
}
QVariant asVariant(const QStringList &value)
{
    return value;
}
QVariant asVariant(const QByteArray &value)
{
    return value;
}
// Turns the map into a QVariantMap, entry by entry, because the rows give their expected maps in
// that form and the types must match.
QVariant asVariant(const Settings::TextMap &value)
{
    QVariantMap map;
    for (auto it = value.cbegin(); it != value.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

// The inverse of asVariant. T cannot be deduced from the argument, so the caller names it.
// QVariant::value returns a default-constructed T when the variant cannot be converted, so a row
// with a wrong value type would write an empty value, not stop here.
template <typename T>
T fromVariant(const QVariant &value)
{
    return value.value<T>();
}
// Needed because asVariant hands out text maps as QVariantMap, which the general template would
// not turn back entry by entry. It has to stand before entryOf, whose use would otherwise
// instantiate the general template first.
template <>
Settings::TextMap fromVariant<Settings::TextMap>(const QVariant &value)
{
    Settings::TextMap map;
    const QVariantMap stored = value.toMap();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        map.insert(it.key(), it.value().toString());
    return map;
}

// One setting of the table, read and written through the accessor, its
// value as a QVariant.
struct Entry
{
    // The name under which the value stands in the JSON file; setting() compares it with the row's
    // key.
    QString key;
    // Returns the setting's fallback when the store holds no usable value, so the caller cannot
    // tell the two apart by the result.
    std::function<QVariant(const QSettings &)> read;
    // Expects a variant of the type that read returns, with text maps as QVariantMap.
    std::function<void(QSettings &, const QVariant &)> write;
    std::function<void(QSettings &)> clear;
};

// Wraps a typed setting into closures of one common type, so that settings of different T fit in
// one list. Each closure captures its own copy of the setting, so the Entry stays usable after the
// argument is gone.
template <typename T>
Entry entryOf(const Settings::Setting<T> &setting)
{
    // The initialisers follow the order of Entry's fields: key, read, write, clear. Reordering the
    // fields means reordering these too.
    return {setting.key,
            [setting](const QSettings &store) { return asVariant(Settings::read(store, setting)); },
            [setting](QSettings &store, const QVariant &value) {
                // T comes from the setting and not from the variant, so the value reaches
                // Settings::write in the setting's own type.
                Settings::write(store, setting, fromVariant<T>(value));
            },
            [setting](QSettings &store) { Settings::clear(store, setting); }};
}

// Every setting of the table. Rows name a setting by the key earlier
// versions stored it under, so a renamed key is found missing.
std::optional<Entry> setting(const QString &key)
{
    namespace S = Settings;
    // Built anew on each call. A setting left out here is not found, and its rows then fail with
    // "no setting is stored under".
    QList<Entry> all{
        entryOf(S::showDotDot),   entryOf(S::showHidden),     entryOf(S::gridLines),
        entryOf(S::fullRow),      entryOf(S::workDir),        entryOf(S::viewMode),
        entryOf(S::dual),         entryOf(S::history),        entryOf(S::mainWindow),
        entryOf(S::languages),    entryOf(S::formerDefaults), entryOf(S::grantedFolders),
        entryOf(S::functionKeys), entryOf(S::revealInDesktop)};
    // Pane settings are made by functions of the pane's number, 0 or 1; rows look them up under
    // keys such as pane0sort and cols1.
    for (int pane : {0, 1}) {
        all << entryOf(S::paneDir(pane)) << entryOf(S::paneSort(pane)) << entryOf(S::paneAsc(pane))
            << entryOf(S::columns(pane));
    }
    // Favourites count from 1 to 9, unlike the panes, which count from 0.
    for (int n = 1; n <= 9; ++n)
        all << entryOf(S::favorite(n));
    // Keys are compared exactly, including case. If two settings shared a key, the first in the
    // list would win.
    for (const Entry &entry : all) {
        if (entry.key == key)
            return entry;
    }
    // Both tests check for this result before they use the entry.
    return std::nullopt;
}

// Shortens the rows that build a "$bytes" object from bytes given in the code.
QByteArray base64(const QByteArray &bytes)
{
    return bytes.toBase64();
}

} // namespace

class TstSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and, where there is a data table, before each
    // row of it.
    void init();

    // Qt Test pairs a slot with the one of the same name plus _data, calls that first to fill the
    // table, and then runs the test once for each row.
    void storedFormsRead_data();
    void storedFormsRead();
    void writtenWithItsOwnType_data();
    void writtenWithItsOwnType();

private:
    // Valid once init() has run. The path stays the same within a row, so a file written there is
    // the one that is opened afterwards.
    QString storePath() const { return m_dir->filePath(u"settings.json"_s); }
    // Owns the directory of the current row. Replacing the pointer deletes the previous directory
    // with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The new directory is created before the assignment deletes the old one, so the two cannot get
// the same name.
void TstSettings::init()
{
    // A fresh file name for every row: QSettings caches what it read by name.
    m_dir = std::make_unique<QTemporaryDir>();
    // A failure in init() makes Qt Test skip the test body for that row, so the bodies need not
    // check the directory again.
    QVERIFY(m_dir->isValid());
}

// The rows are grouped by the type of the setting. Where a stored form cannot be read, the
// expected value is the setting's fallback, which is also what its "absent" row expects.
void TstSettings::storedFormsRead_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("stored"); // the value's JSON; empty: nothing stored
    // The type counts as well as the value: a sort column must be given as an int variant and a
    // switch as a bool variant.
    QTest::addColumn<QVariant>("expected");

    const QVariant yes(true);
    const QVariant no(false);
    // Booleans: a boolean, a number (not zero is true), or a text in the
    // forms earlier versions wrote; anything else is the fallback.
    QTest::newRow("showDotDot absent") << u"showDotDot"_s << QByteArray() << yes;
    // The fallback here is true, so reading false shows that the stored value was used.
    QTest::newRow("showDotDot false") << u"showDotDot"_s << QByteArray("false") << no;
    QTest::newRow("showDotDot text no") << u"showDotDot"_s << QByteArray(R"("no")") << no;
    QTest::newRow("showDotDot text of nothing") << u"showDotDot"_s << QByteArray(R"("")") << no;
    // The text is in neither the true nor the false forms, so the result is the fallback, true,
    // and not false as for a failed conversion.
    QTest::newRow("showDotDot unknown text") << u"showDotDot"_s << QByteArray(R"("maybe")") << yes;
    QTest::newRow("showDotDot number 0") << u"showDotDot"_s << QByteArray("0") << no;
    QTest::newRow("showDotDot list") << u"showDotDot"_s << QByteArray(R"(["x"])") << yes;
    QTest::newRow("showDotDot bytes")
        << u"showDotDot"_s << QByteArray(R"({"$bytes": "MQ=="})") << yes;
    // The fallback here is false, the opposite of showDotDot, so the rows below that expect true
    // prove that the text or number was understood.
    QTest::newRow("showHidden absent") << u"showHidden"_s << QByteArray() << no;
    QTest::newRow("showHidden true") << u"showHidden"_s << QByteArray("true") << yes;
    QTest::newRow("showHidden text YES") << u"showHidden"_s << QByteArray(R"("YES")") << yes;
    QTest::newRow("showHidden text true") << u"showHidden"_s << QByteArray(R"("true")") << yes;
    QTest::newRow("showHidden text 0") << u"showHidden"_s << QByteArray(R"("0")") << no;
    // A leading space, a plus sign and leading zeros are all accepted: the text reads as 7, which
    // is not zero, hence true.
    QTest::newRow("showHidden text +007") << u"showHidden"_s << QByteArray(R"(" +007")") << yes;
    QTest::newRow("showHidden text -0") << u"showHidden"_s << QByteArray(R"("-0")") << no;
    // Compared with zero as it stands; a fraction need not be a whole number to count as true.
    QTest::newRow("showHidden number 2.5") << u"showHidden"_s << QByteArray("2.5") << yes;
    QTest::newRow("showHidden map") << u"showHidden"_s << QByteArray("{}") << no;
    QTest::newRow("gridLines text 1") << u"gridLines"_s << QByteArray(R"("1")") << yes;
    QTest::newRow("gridLines number 1") << u"gridLines"_s << QByteArray("1") << yes;
    QTest::newRow("gridLines text f") << u"gridLines"_s << QByteArray(R"("f")") << no;
    QTest::newRow("fullRow number 0") << u"fullRow"_s << QByteArray("0") << no;
    QTest::newRow("fullRow text false") << u"fullRow"_s << QByteArray(R"("false")") << no;
    // A stored null counts like an absent value and gives the fallback, true.
    QTest::newRow("fullRow null") << u"fullRow"_s << QByteArray("null") << yes;
    QTest::newRow("fullRow text yes") << u"fullRow"_s << QByteArray(R"("yes")") << yes;
    QTest::newRow("dual number 1") << u"dual"_s << QByteArray("1") << yes;
    QTest::newRow("dual text No") << u"dual"_s << QByteArray(R"("No")") << no;
    QTest::newRow("dual list") << u"dual"_s << QByteArray(R"(["x"])") << yes;
    QTest::newRow("functionKeys absent") << u"functionKeys"_s << QByteArray() << yes;
    QTest::newRow("revealInDesktop absent") << u"revealInDesktop"_s << QByteArray() << no;
    QTest::newRow("revealInDesktop true") << u"revealInDesktop"_s << QByteArray("true") << yes;
    QTest::newRow("pane0asc false") << u"pane0asc"_s << QByteArray("false") << no;
    QTest::newRow("pane0asc text no") << u"pane0asc"_s << QByteArray(R"("no")") << no;
    QTest::newRow("pane0asc unknown text") << u"pane0asc"_s << QByteArray(R"("down")") << yes;
    QTest::newRow("pane1asc absent") << u"pane1asc"_s << QByteArray() << yes;
    // The list is not opened: its element 0 would read as false, but the expected value is the
    // fallback, true.
    QTest::newRow("pane1asc list") << u"pane1asc"_s << QByteArray("[0]") << yes;

    // The sort column: a whole number from 0 to 11, or a text of one.
    QTest::newRow("pane0sort absent") << u"pane0sort"_s << QByteArray() << QVariant(0);
    QTest::newRow("pane0sort 3") << u"pane0sort"_s << QByteArray("3") << QVariant(3);
    QTest::newRow("pane0sort 11, the last") << u"pane0sort"_s << QByteArray("11") << QVariant(11);
    // A number out of range gives the fallback 0 and is not clamped to the nearest column, 11.
    QTest::newRow("pane0sort 12, past the last")
        << u"pane0sort"_s << QByteArray("12") << QVariant(0);
    QTest::newRow("pane0sort -1") << u"pane0sort"_s << QByteArray("-1") << QVariant(0);
    // Far beyond any integer type. Converting such a double to an integer is undefined in C++, so
    // the range has to be checked on the double.
    QTest::newRow("pane0sort huge") << u"pane0sort"_s << QByteArray("1e300") << QVariant(0);
    // This is 2^32 + 1. Cut to 32 bits it would become 1, a valid column, so expecting 0 shows
    // that the range is checked before narrowing.
    QTest::newRow("pane0sort 4294967297")
        << u"pane0sort"_s << QByteArray("4294967297") << QVariant(0);
    // Written with a decimal point but whole, so it is accepted as 2; the next row, 2.5, is not
    // rounded and gives the fallback.
    QTest::newRow("pane0sort 2.0") << u"pane0sort"_s << QByteArray("2.0") << QVariant(2);
    QTest::newRow("pane0sort 2.5") << u"pane0sort"_s << QByteArray("2.5") << QVariant(0);
    // Spaces around the digits are ignored.
    QTest::newRow("pane0sort text 5") << u"pane0sort"_s << QByteArray(R"(" 5 ")") << QVariant(5);
    QTest::newRow("pane0sort text size")
        << u"pane0sort"_s << QByteArray(R"("size")") << QVariant(0);
    // A boolean is not taken as a number here: true would give 1, but the fallback 0 is expected.
    QTest::newRow("pane0sort true") << u"pane0sort"_s << QByteArray("true") << QVariant(0);
    QTest::newRow("pane1sort 1") << u"pane1sort"_s << QByteArray("1") << QVariant(1);
    QTest::newRow("pane1sort list") << u"pane1sort"_s << QByteArray("[1]") << QVariant(0);

    // Texts: a text, or a number as its decimal text.
    const QVariant details(u"details"_s);
    QTest::newRow("viewMode absent") << u"viewMode"_s << QByteArray() << details;
    QTest::newRow("viewMode text")
        << u"viewMode"_s << QByteArray(R"("list")") << QVariant(u"list"_s);
    // A number is not rejected as a view mode; the text rule does not check whether the text names
    // a known one.
    QTest::newRow("viewMode number") << u"viewMode"_s << QByteArray("5") << QVariant(u"5"_s);
    // Lists of one text are not unwrapped for a text setting, although a single text does count as
    // a list of one for list settings.
    QTest::newRow("viewMode list") << u"viewMode"_s << QByteArray(R"(["list"])") << details;
    QTest::newRow("viewMode boolean") << u"viewMode"_s << QByteArray("true") << details;
    QTest::newRow("viewMode null") << u"viewMode"_s << QByteArray("null") << details;
    QTest::newRow("viewMode bytes")
        << u"viewMode"_s << QByteArray(R"({"$bytes": "bGlzdA=="})") << details;
    QTest::newRow("workDir text") << u"workDir"_s << QByteArray(R"("/srv")") << QVariant(u"/srv"_s);
    QTest::newRow("workDir boolean") << u"workDir"_s << QByteArray("false") << QVariant(QString());
    QTest::newRow("pane0dir text")
        << u"pane0dir"_s << QByteArray(R"("/home/ü/数据")") << QVariant(u"/home/ü/数据"_s);
    QTest::newRow("pane0dir number") << u"pane0dir"_s << QByteArray("7") << QVariant(u"7"_s);
    QTest::newRow("pane0dir list")
        << u"pane0dir"_s << QByteArray(R"(["/a"])") << QVariant(QString());
    QTest::newRow("pane1dir map") << u"pane1dir"_s << QByteArray("{}") << QVariant(QString());
    QTest::newRow("bm1 text") << u"bm1"_s << QByteArray(R"("/a")") << QVariant(u"/a"_s);
    QTest::newRow("bm1 boolean") << u"bm1"_s << QByteArray("true") << QVariant(QString());
    QTest::newRow("bm9 text") << u"bm9"_s << QByteArray(R"("/x.7z/dir")")
                              << QVariant(u"/x.7z/dir"_s);
    QTest::newRow("bm9 absent") << u"bm9"_s << QByteArray() << QVariant(QString());

    // Text lists: a list keeps its texts (numbers as text); one text is a
    // list of one.
    const QVariant none = QVariant(QStringList());
    QTest::newRow("history list") << u"history"_s << QByteArray(R"(["/a", "/b"])")
                                  << QVariant(QStringList{u"/a"_s, u"/b"_s});
    QTest::newRow("history empty list") << u"history"_s << QByteArray("[]") << none;
    QTest::newRow("history one text")
        << u"history"_s << QByteArray(R"("/a")") << QVariant(QStringList{u"/a"_s});
    QTest::newRow("history text of nothing") << u"history"_s << QByteArray(R"("")") << none;
    // Unreadable elements are dropped one by one and do not spoil the list: "/a" stays, 1 becomes
    // "1", and the map and the boolean go.
    QTest::newRow("history mixed list") << u"history"_s << QByteArray(R"(["/a", 1, {}, true])")
                                        << QVariant(QStringList{u"/a"_s, u"1"_s});
    QTest::newRow("history boolean") << u"history"_s << QByteArray("true") << none;
    QTest::newRow("history map") << u"history"_s << QByteArray(R"({"a": "b"})") << none;
    QTest::newRow("AppleLanguages list")
        << u"AppleLanguages"_s << QByteArray(R"(["ja"])") << QVariant(QStringList{u"ja"_s});
    QTest::newRow("AppleLanguages one text")
        << u"AppleLanguages"_s << QByteArray(R"("ja")") << QVariant(QStringList{u"ja"_s});
    // A number is kept as text inside a list, but a number standing alone is not taken as a list
    // of one.
    QTest::newRow("AppleLanguages number") << u"AppleLanguages"_s << QByteArray("5") << none;
    QTest::newRow("grantedFolders list")
        << u"grantedFolders"_s << QByteArray(R"(["/x"])") << QVariant(QStringList{u"/x"_s});
    // The null is skipped and leaves no empty text in its place.
    QTest::newRow("grantedFolders list with null")
        << u"grantedFolders"_s << QByteArray(R"([null, "/x"])") << QVariant(QStringList{u"/x"_s});
    QTest::newRow("grantedFolders bytes")
        << u"grantedFolders"_s << QByteArray(R"({"$bytes": "L3g="})") << none;

    // Bytes: bytes, or a text as its UTF-8.
    const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x03", 6);
    const QByteArray layout(R"([{"id":"crc"}])");
    // geometry is built with its length, 6, because it contains a zero byte that would otherwise
    // end it after four bytes. The row shows that bytes survive past that zero.
    QTest::newRow("OndraleMain bytes")
        << u"OndraleMain"_s << R"({"$bytes": ")" + base64(geometry) + R"("})" << QVariant(geometry);
    // The one letter becomes its two UTF-8 bytes, c3 bc.
    QTest::newRow("OndraleMain text")
        << u"OndraleMain"_s << QByteArray(R"("ü")") << QVariant(QByteArray("\xc3\xbc"));
    QTest::newRow("OndraleMain number")
        << u"OndraleMain"_s << QByteArray("5") << QVariant(QByteArray());
    QTest::newRow("OndraleMain list")
        << u"OndraleMain"_s << QByteArray(R"(["x"])") << QVariant(QByteArray());
    QTest::newRow("cols0 bytes") << u"cols0"_s << R"({"$bytes": ")" + base64(layout) + R"("})"
                                 << QVariant(layout);
    // The same layout as in the row above, stored as JSON text with its quotes escaped; both forms
    // must give equal bytes.
    QTest::newRow("cols0 text") << u"cols0"_s << QByteArray(R"("[{\"id\":\"crc\"}]")")
                                << QVariant(layout);
    QTest::newRow("cols0 boolean") << u"cols0"_s << QByteArray("true") << QVariant(QByteArray());
    QTest::newRow("cols1 absent") << u"cols1"_s << QByteArray() << QVariant(QByteArray());

    // Text maps: a map keeps its entries the text rule reads.
    QTest::newRow("formerDefaults map")
        << u"formerDefaults"_s << QByteArray(R"({"application/zip": "org.x.Arc.desktop"})")
        << QVariant(QVariantMap{{u"application/zip"_s, u"org.x.Arc.desktop"_s}});
    // Entries are judged one by one: "x" stays, 5 becomes "5", and the list and the null are
    // dropped with their keys.
    QTest::newRow("formerDefaults mixed map")
        << u"formerDefaults"_s << QByteArray(R"({"a": "x", "b": 5, "c": [1], "d": null})")
        << QVariant(QVariantMap{{u"a"_s, u"x"_s}, {u"b"_s, u"5"_s}});
    QTest::newRow("formerDefaults list")
        << u"formerDefaults"_s << QByteArray(R"(["x"])") << QVariant(QVariantMap());
    QTest::newRow("formerDefaults text")
        << u"formerDefaults"_s << QByteArray(R"("x")") << QVariant(QVariantMap());
}

// What a file of an earlier version, or a damaged one, holds reads as the
// value of that form, or as the setting's fallback.
void TstSettings::storedFormsRead()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, stored);
    QFETCH(QVariant, expected);

    const std::optional<Entry> entry = setting(key);
    // QVERIFY2 returns from the test on failure, so the optional is not dereferenced below when it
    // is empty.
    QVERIFY2(entry, qPrintable(u"no setting is stored under "_s + key));
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // For an absent value the file still exists and is valid JSON with another key, so the row
    // tests a missing key and not a missing file. Otherwise key and value are joined, for example
    // {"showDotDot": false}.
    const QByteArray json = stored.isEmpty() ? QByteArray(R"({"other": 1})")
                                             : "{\"" + key.toUtf8() + "\": " + stored + "}";
    QVERIFY(file.write(json) == json.size());
    // QFile buffers its writes; without closing, the store could read an empty or partial file.
    file.close();

    auto store = SettingsStore::openStore(storePath());
    // Checked before the value, because a store that failed to load could give fallbacks and let
    // rows that expect one pass for the wrong reason.
    QCOMPARE(store->status(), QSettings::NoError);
    const QVariant value = entry->read(*store);
    // QVariant compares numbers across types, so true would equal 1. Comparing the types first
    // catches a value of the wrong type.
    QCOMPARE(value.metaType(), expected.metaType());
    QCOMPARE(value, expected);
}

// Each row gives a value and the exact JSON it must become in the file.
void TstSettings::writtenWithItsOwnType_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QJsonValue>("onDisk");

    QTest::newRow("showDotDot") << u"showDotDot"_s << QVariant(false) << QJsonValue(false);
    QTest::newRow("dual") << u"dual"_s << QVariant(true) << QJsonValue(true);
    QTest::newRow("pane1asc") << u"pane1asc"_s << QVariant(false) << QJsonValue(false);
    QTest::newRow("pane0sort") << u"pane0sort"_s << QVariant(7) << QJsonValue(7);
    // The text "true" must stay a text on disk and not turn into a boolean.
    QTest::newRow("viewMode") << u"viewMode"_s << QVariant(u"true"_s) << QJsonValue(u"true"_s);
    QTest::newRow("pane1dir") << u"pane1dir"_s << QVariant(u"/home/ü"_s)
                              << QJsonValue(u"/home/ü"_s);
    QTest::newRow("bm3") << u"bm3"_s << QVariant(u"/a.7z/b"_s) << QJsonValue(u"/a.7z/b"_s);
    QTest::newRow("history") << u"history"_s << QVariant(QStringList{u"/a"_s, u"/b"_s})
                             << QJsonValue(QJsonArray{u"/a"_s, u"/b"_s});
    QTest::newRow("AppleLanguages")
        << u"AppleLanguages"_s << QVariant(QStringList{u"ja"_s}) << QJsonValue(QJsonArray{u"ja"_s});
    // An empty list is still written, as [], so the key is present in the file.
    QTest::newRow("grantedFolders, none")
        << u"grantedFolders"_s << QVariant(QStringList()) << QJsonValue(QJsonArray());
    // JSON has no type for bytes, so they are stored as an object with the base64 text under
    // "$bytes". The length 2 is given because the first byte is zero.
    QTest::newRow("OndraleMain") << u"OndraleMain"_s << QVariant(QByteArray("\0\xff", 2))
                                 << QJsonValue(QJsonObject{{u"$bytes"_s, u"AP8="_s}});
    // These bytes look like a JSON list but must be stored as bytes all the same.
    QTest::newRow("cols1") << u"cols1"_s << QVariant(QByteArray("[]"))
                           << QJsonValue(QJsonObject{{u"$bytes"_s, u"W10="_s}});
    QTest::newRow("formerDefaults")
        << u"formerDefaults"_s << QVariant(QVariantMap{{u"application/zip"_s, u"x.desktop"_s}})
        << QJsonValue(QJsonObject{{u"application/zip"_s, u"x.desktop"_s}});
}

// A value is stored as its own JSON type, under its key, and reads back the
// same; cleared, the setting is absent again.
void TstSettings::writtenWithItsOwnType()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QJsonValue, onDisk);

    const std::optional<Entry> entry = setting(key);
    QVERIFY2(entry, qPrintable(u"no setting is stored under "_s + key));
    {
        // The inner block destroys the store before the file is read, and save() is called and
        // checked explicitly instead of relying on that destruction.
        auto store = SettingsStore::openStore(storePath());
        entry->write(*store, value);
        QVERIFY(SettingsStore::save(*store));
    }
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Unparsable content gives an empty object here, which the comparison of the keys then
    // reports.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    // The written key must be the only one, so saving adds nothing of its own.
    QCOMPARE(object.keys(), QStringList{key});
    QCOMPARE(object.value(key), onDisk);

    // Read from the file, as a later launch does (QSettings caches by name).
    const QString later = m_dir->filePath(u"later.json"_s);
    // QFile::copy does not overwrite, which is fine here because the row's directory is new.
    QVERIFY(QFile::copy(storePath(), later));
    auto store = SettingsStore::openStore(later);
    QCOMPARE(entry->read(*store), value);

    // No file of this name exists in the new directory, so this read gives the fallback to compare
    // with after clearing.
    const QVariant fallback = entry->read(*SettingsStore::openStore(m_dir->filePath(u"none"_s)));
    entry->clear(*store);
    // Looks for the key itself, since a read alone cannot tell a cleared setting from one stored
    // with its fallback value.
    QVERIFY(!store->contains(key));
    QCOMPARE(entry->read(*store), fallback);
}

QTEST_GUILESS_MAIN(TstSettings)
#include "tst_settings.moc"
