#pragma once

#include <QList>
#include <QString>

class QObject;
class QSettings;

/// Process-wide set-up that must happen before any date is formatted or any
/// child started: pins TZ to /etc/localtime when unset, so the C library
/// stops re-reading the zone file on every time conversion (same zone, much
/// faster formatting of large listings).
void prepareProcess();

/// Loads the translation of the user interface for interfaceLanguage(): the
/// embedded table (the source texts are Simplified Chinese; its table only
/// says what is true on Linux where a text names macOS) and Qt's own table
/// for its dialogs; and makes that language's formats the default for
/// numbers and sizes. The tables belong to owner: deleting it unloads them.
void installTranslations(QObject *owner, QSettings *store = nullptr);

/// The languages the interface can be switched to: code and name, the name
/// in the language itself.
struct InterfaceLanguage
{
    QString code;
    QString name;
};
const QList<InterfaceLanguage> &interfaceLanguages();

/// The chosen interface language: the first entry of Settings::languages,
/// or "system" when none is stored.
QString currentLanguage(const QSettings *store);
/// The language the interface shows: the chosen one, else the system's when
/// the interface has it ("zh-Hans" or "zh-Hant" for Chinese by its script
/// or region), else Simplified Chinese, the language of the source texts.
QString interfaceLanguage(const QSettings *store);
/// Stores a choice ("system" removes it) and writes the store at once; it
/// takes effect at the next launch.
void storeLanguage(QSettings *store, const QString &code);
