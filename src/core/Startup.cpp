/*
 * Sets the process's time zone, and settles the interface language from the stored choice or the
 * system locale. The choice goes through two steps: a stored entry, or "system" in its absence, is
 * resolved to a concrete code, and that code then picks the translation tables and the default
 * number formats. Both the resolving and any caller that offers languages share one fixed table.
 */
#include "Startup.h"

#include "Settings.h"
#include "SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <ctime>

void prepareProcess()
{
    // A TZ already in the environment wins. The leading colon makes glibc read the rest as a file
    // name, and tzset() applies the new value to this process at once.
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime"))) {
        qputenv("TZ", ":/etc/localtime");
        tzset();
    }
}

namespace {

void installTable(QObject *owner, const QLocale &locale, const QString &name, const QString &folder)
{
    // The owner frees a table that loads; one that does not is deleted here, so failed loads leave
    // nothing behind.
    auto *translator = new QTranslator(owner);
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void installTranslations(QObject *owner, QSettings *store)
{
    // The language the interface shows decides both tables; a system language
    // the interface lacks shows the source language, Chinese, in Qt's dialogs
    // too. Numbers and sizes follow the shown language, in the system's own
    // variant of it when that is the system's language ("de" on a de_AT
    // desktop keeps Austrian formats).
    const QString code = interfaceLanguage(store);
    // "zh-Hans" names the same language as the locale "zh_Hans".
    const QLocale shown(QString(code).replace(u'-', u'_'));
    const QLocale system = QLocale::system();
    const bool namesTerritory = code.size() == 5 && code.at(2) == u'-'; // "pt-BR"
    // With "pt-BR" on a pt_PT desktop, language and script match but the territory does not, so
    // Brazilian formats apply.
    const bool systemVariant = system.language() == shown.language()
        && system.script() == shown.script()
        && (!namesTerritory || system.territory() == shown.territory());
    QLocale::setDefault(systemVariant ? system : shown);
    installTable(owner, shown, QStringLiteral("qtbase"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt searches the table installed last first, so this one is asked before Qt's own.
    installTable(owner, shown, QStringLiteral("ondrale"), QStringLiteral(":/i18n"));
}

const QList<InterfaceLanguage> &interfaceLanguages()
{
    static const QList<InterfaceLanguage> languages{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁體中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
    };
    return languages;
}

QString currentLanguage(const QSettings *store)
{
    const QStringList stored = Settings::read(*store, Settings::languages);
    return stored.isEmpty() || stored.first().isEmpty() ? QStringLiteral("system") : stored.first();
}

QString interfaceLanguage(const QSettings *store)
{
    const QString chosen = store ? currentLanguage(store) : QStringLiteral("system");
    if (chosen != u"system")
        return chosen;
    const QLocale system = QLocale::system();
    // Chinese is settled before the loop below, where "zh" would match "zh-Hans" first even on a
    // Traditional system.
    if (system.language() == QLocale::Chinese) {
        const bool traditional = system.script() == QLocale::TraditionalChineseScript
            || system.territory() == QLocale::Taiwan || system.territory() == QLocale::HongKong
            || system.territory() == QLocale::Macao;
        return traditional ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
    }
    const QString code = QLocale::languageToCode(system.language());
    // A pt_PT system gives "pt", which equals no entry but matches "pt-BR" through the "pt-"
    // prefix.
    for (const InterfaceLanguage &language : interfaceLanguages()) {
        if (language.code == code || language.code.startsWith(code + u'-'))
            return language.code;
    }
    return QStringLiteral("zh-Hans");
}

void storeLanguage(QSettings *store, const QString &code)
{
    // "system" is kept as the absence of an entry, which currentLanguage() reads back as "system".
    if (code == u"system")
        Settings::clear(*store, Settings::languages);
    else
        Settings::write(*store, Settings::languages, QStringList{code});
    SettingsStore::save(*store);
}
