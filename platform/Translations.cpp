// The program's own words, and Qt's, in the player's language: loaded only when the language has a catalogue.
#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace pilvoro {

namespace {
// The catalogue a language would use, as "zh_TW" for "zh-HK".
QString catalogueName(const QLocale& locale)
{
    switch (locale.language()) {
    // Hong Kong and Macao write traditional characters, as Taiwan does.
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
    // The one Portuguese the program speaks, closer to a Portuguese reader than English.
    case QLocale::Portuguese:
        return QStringLiteral("pt_BR");
    default:
        return QLocale::languageToCode(locale.language(), QLocale::ISO639Part1);
    }
}
}  // namespace

QString Translations::catalogueFile(const QString& folder, const QString& language)
{
    return folder + QStringLiteral("/pilvoro_") + language + QStringLiteral(".qm");
}

QString Translations::chosenLanguage(const QStringList& languages, const QString& folder)
{
    for (const QString& language : languages) {
        const QLocale locale(language);
        // A player who asks for English first gets English, whatever follows.
        if (locale.language() == QLocale::English)
            break;
        // "C", "POSIX" and names Qt does not know.
        if (locale.language() == QLocale::C)
            continue;
        const QString name = catalogueName(locale);
        if (QFileInfo::exists(catalogueFile(folder, name)))
            return name;
    }
    return {};
}

Translations::Translations(const QStringList& languages, const QString& folder)
    : language_(chosenLanguage(languages, folder))
{
    if (!language_.isEmpty() && !own_.load(catalogueFile(folder, language_)))
        language_.clear();
    if (!language_.isEmpty()) {
        QCoreApplication::installTranslator(&own_);
        // Numbers in messages in the language's own form, where a catalogue writes them with %L.
        QLocale::setDefault(QLocale(language_));
        // The message box's buttons and the command line's own mistakes.
        if (qt_.load(QStringLiteral("qtbase_") + language_, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt_);
    }
    // Qt turns the windows right-to-left for a language its own catalogue writes so; the windows keep their face
    // in every language.
    // The command line's answers are written with no more than a QCoreApplication.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
    QLocale::setDefault(numbersBefore_);
}

QString Translations::folder()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    return QFileInfo(beside).isDir() ? beside : QStringLiteral(PILVORO_TRANSLATIONS_FOLDER);
}

}  // namespace pilvoro
