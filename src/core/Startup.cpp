#include "Startup.h"

#include "SettingsKeys.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <ctime>

void prepareProcess()
{
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QStringLiteral("/etc/localtime"))) {
        qputenv("TZ", ":/etc/localtime");
        tzset();
    }
}

void installTranslations(QCoreApplication *app, QSettings *store)
{
    const QString chosen = store ? currentLanguage(store) : QStringLiteral("system");
    // "zh-Hans" names the same language as the locale "zh_Hans".
    const QLocale locale = chosen == u"system" ? QLocale::system()
                                               : QLocale(QString(chosen).replace(u'-', u'_'));
    auto *translator = new QTranslator(app);
    if (translator->load(locale, QStringLiteral("ondrale"), QStringLiteral("_"),
                         QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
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
    const QStringList stored = store->value(SettingsKeys::languages).toStringList();
    return stored.isEmpty() || stored.first().isEmpty() ? QStringLiteral("system") : stored.first();
}

QString interfaceLanguage(const QSettings *store)
{
    const QString chosen = store ? currentLanguage(store) : QStringLiteral("system");
    if (chosen != u"system")
        return chosen;
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::Chinese) {
        const bool traditional = system.script() == QLocale::TraditionalChineseScript
            || system.territory() == QLocale::Taiwan || system.territory() == QLocale::HongKong
            || system.territory() == QLocale::Macao;
        return traditional ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
    }
    const QString code = QLocale::languageToCode(system.language());
    for (const InterfaceLanguage &language : interfaceLanguages()) {
        if (language.code == code || language.code.startsWith(code + u'-'))
            return language.code;
    }
    return QStringLiteral("zh-Hans");
}

void storeLanguage(QSettings *store, const QString &code)
{
    if (code == u"system")
        store->remove(SettingsKeys::languages);
    else
        store->setValue(SettingsKeys::languages, QStringList{code});
    store->sync();
}
