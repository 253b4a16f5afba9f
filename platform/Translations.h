// The program's own words, and Qt's, in the player's language: loaded only when the language has a catalogue.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace pilvoro {

class Translations {
public:
    // Installs the catalogues of the first of these languages (as QLocale::uiLanguages() gives them) that has
    // one in the folder, and turns no window right-to-left; nothing is read for English, C or a language
    // without a catalogue. Needs the application object.
    Translations(const QStringList& languages, const QString& folder);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The catalogue's language, as "zh_TW"; empty for English.
    QString language() const { return language_; }

    // Where the program's catalogues are: beside the program in a build, else where the package puts them.
    static QString folder();
    // The language of the catalogue the first of these languages that has one would use, as "zh_TW" for "zh-HK";
    // empty for English.
    static QString chosenLanguage(const QStringList& languages, const QString& folder);
    // The program's catalogue of a language in the folder.
    static QString catalogueFile(const QString& folder, const QString& language);

private:
    QString language_;
    QLocale numbersBefore_;
    QTranslator own_;
    QTranslator qt_;
};

}  // namespace pilvoro
