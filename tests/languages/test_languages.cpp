// The program in the player's language: which catalogue a language takes, the program's words in each language
// with their figures in place, and the puzzle window's face, the same in every language.
#include "PictureFixtures.h"
#include "SlowMachine.h"
#include "Translations.h"

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

using namespace pilvoro;

namespace {

const QString catalogues = QStringLiteral(PILVORO_TRANSLATIONS);

// The environment of a player whose desktop asks for these languages; the rest of the locale is C.
QProcessEnvironment speaking(const QString& languages)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    if (!languages.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), languages);
    return environment;
}

// The first line the program writes to standard output or standard error that starts so, once it has written it;
// Qt's own warnings are passed over.
QString lineOf(const QProcessEnvironment& environment, const QStringList& arguments, QProcess::ProcessChannel channel,
               const QString& start = {})
{
    QProcess run;
    run.setProcessEnvironment(environment);
    run.setReadChannel(channel);
    run.start(qEnvironmentVariable("PILVORO_PROGRAM"), arguments);
    QString line;
    while (run.canReadLine() || run.waitForReadyRead(waitMs(10000))) {
        line = QString::fromUtf8(run.readLine()).chopped(1);
        if (line.startsWith(start))
            break;
    }
    // A picture's message waits in a box over the window.
    run.kill();
    run.waitForFinished();
    return line;
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void chosenLanguage_data()
    {
        QTest::addColumn<QStringList>("languages");  // as QLocale::uiLanguages() lists them
        QTest::addColumn<QString>("catalogue");      // empty for English
        QTest::newRow("Taiwan") << QStringList{"zh-TW", "zh-Hant-TW", "zh"} << "zh_TW";
        QTest::newRow("Hong Kong") << QStringList{"zh-HK", "zh-Hant-HK"} << "zh_TW";
        QTest::newRow("Macao") << QStringList{"zh-MO"} << "zh_TW";
        QTest::newRow("traditional script") << QStringList{"zh-Hant"} << "zh_TW";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN";
        QTest::newRow("Singapore") << QStringList{"zh-SG"} << "zh_CN";
        QTest::newRow("Brazil") << QStringList{"pt-BR"} << "pt_BR";
        QTest::newRow("Portugal") << QStringList{"pt-PT", "pt"} << "pt_BR";
        QTest::newRow("Austria") << QStringList{"de-AT", "de"} << "de";
        QTest::newRow("Quebec") << QStringList{"fr-CA"} << "fr";
        QTest::newRow("Mexico") << QStringList{"es-MX"} << "es";
        QTest::newRow("Belgium, Dutch") << QStringList{"nl-BE"} << "nl";
        QTest::newRow("Japan") << QStringList{"ja-JP"} << "ja";
        QTest::newRow("Korea") << QStringList{"ko-KR"} << "ko";
        QTest::newRow("Swedish, then Polish") << QStringList{"sv-SE", "pl-PL"} << "pl";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "";
        QTest::newRow("English first") << QStringList{"en-GB", "zh-TW"} << "";
        QTest::newRow("Hebrew, no catalogue") << QStringList{"he-IL", "he"} << "";
        QTest::newRow("Hebrew, then Taiwan") << QStringList{"he", "zh-TW"} << "zh_TW";
        QTest::newRow("nothing asked") << QStringList{} << "";
    }
    void chosenLanguage()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, catalogue);
        QCOMPARE(Translations::chosenLanguage(languages, catalogues), catalogue);
    }

    // One message of each kind, as the player reads it: --help's first line, a mistake of the command line, and
    // why a picture cannot be used, with its figures in the language's own form.
    void messages_data()
    {
        QTest::addColumn<QString>("languages");  // LANGUAGE
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("mistake");
        QTest::addColumn<QString>("problem");  // after the picture's name
        const QString usage = QStringLiteral("Usage: pilvoro [options] [picture]");
        const QString size = QStringLiteral("pilvoro: no board of size '9': give N or WxH, each from 2 to 8");
        const QString tooLarge = QStringLiteral(": too large (30001×1000)");
        QTest::newRow("English") << "" << usage << size << tooLarge;
        QTest::newRow("Hebrew, no catalogue") << "he" << usage << size << tooLarge;
        QTest::newRow("zh_CN") << "zh_CN" << "用法：pilvoro [选项] [图片]"
                            << "pilvoro: 没有“9”这种大小的盘面：请指定 N 或 WxH，每边从 2 到 8"
                            << "：太大（30,001×1,000）";
        QTest::newRow("ja") << "ja" << "使い方: pilvoro [オプション] [画像]"
                            << "pilvoro: サイズ「9」の盤面はありません: N または WxH を、それぞれ 2 から 8 までで指定してください"
                            << " を使用できません: 大きすぎます (30,001×1,000)";
        QTest::newRow("ko") << "ko" << "사용법: pilvoro [옵션] [그림]"
                            << "pilvoro: '9' 크기의 판은 없습니다: N 또는 WxH를 각각 2에서 8까지로 지정하십시오"
                            << "을(를) 사용할 수 없습니다: 너무 큽니다(30,001×1,000)";
        QTest::newRow("de") << "de" << "Aufruf: pilvoro [Optionen] [Bild]"
                            << "pilvoro: kein Spielfeld der Größe »9«: N oder WxH angeben, jeweils von 2 bis 8"
                            << " kann nicht verwendet werden: zu groß (30.001×1.000)";
        // French sets its colons and guillemets off with spaces that do not break.
        QTest::newRow("fr") << "fr" << "Utilisation\u00A0: pilvoro [options] [image]"
                            << "pilvoro: aucun plateau de taille «\u00A09\u00A0»\u00A0: "
                               "indiquez N ou WxH, chacun de 2 à 8"
                            << "\u00A0: trop grande (30\u202F001×1\u202F000)";
        QTest::newRow("es") << "es" << "Uso: pilvoro [opciones] [imagen]"
                            << "pilvoro: no hay ningún tablero de tamaño «9»: indique N o WxH, cada uno de 2 a 8"
                            << ": demasiado grande (30.001×1000)";
        QTest::newRow("pt_BR") << "pt_BR" << "Uso: pilvoro [opções] [imagem]"
                            << "pilvoro: não há tabuleiro de tamanho “9”: informe N ou WxH, cada um de 2 a 8"
                            << ": grande demais (30.001×1.000)";
        // Italian groups a four-digit number in the locale data of Qt 6.4 (1.000) and no longer in that of Qt 6.8
        // (1000), like Spanish: the game writes it as the Qt it runs on does.
        QTest::newRow("it") << "it" << "Uso: pilvoro [opzioni] [immagine]"
                            << "pilvoro: nessun tabellone di dimensione «9»: indicare N o WxH, ciascuno da 2 a 8"
                            << ": troppo grande (30.001×" + QLocale(QLocale::Italian).toString(1000) + ")";
        QTest::newRow("ru") << "ru" << "Использование: pilvoro [параметры] [изображение]"
                            << "pilvoro: поля размера «9» не бывает: укажите N или WxH, каждое от 2 до 8"
                            << ": слишком большое (30\u00A0001×1\u00A0000)";
        QTest::newRow("pl") << "pl" << "Użycie: pilvoro [opcje] [obraz]"
                            << "pilvoro: nie ma planszy o rozmiarze „9”: "
                               "należy podać N lub WxH, każdą wartość od 2 do 8"
                            << ": za duży (30\u00A0001×1000)";
        QTest::newRow("nl") << "nl" << "Gebruik: pilvoro [opties] [afbeelding]"
                            << "pilvoro: geen speelveld van grootte ‘9’: geef N of WxH, elk van 2 tot en met 8"
                            << " niet gebruiken: te groot (30.001×1.000)";
        QTest::newRow("Hebrew, then zh_HK") << "he:zh_HK" << "用法：pilvoro [選項] [圖片]"
                                           << "pilvoro: 沒有「9」這種大小的盤面：請指定 N 或 WxH，每邊從 2 到 8"
                                           << "：太大（30,001×1,000）";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "用法：pilvoro [選項] [圖片]"
                               << "pilvoro: 沒有「9」這種大小的盤面：請指定 N 或 WxH，每邊從 2 到 8"
                               << "：太大（30,001×1,000）";
    }
    void messages()
    {
        QFETCH(QString, languages);
        QFETCH(QString, help);
        QFETCH(QString, mistake);
        QFETCH(QString, problem);
        const QProcessEnvironment environment = speaking(languages);
        QCOMPARE(lineOf(environment, {QStringLiteral("--help")}, QProcess::StandardOutput), help);
        QCOMPARE(lineOf(environment, {QStringLiteral("--size"), QStringLiteral("9")}, QProcess::StandardError),
                 mistake);

        QVERIFY(folder.isValid());
        const QString picture = folder.filePath(QStringLiteral("huge.png"));
        QFile file(picture);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(fixtures::pngClaimingSize(30001, 1000)) > 0);
        file.close();
        QProcessEnvironment offscreen = environment;
        offscreen.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString line = lineOf(offscreen, {picture}, QProcess::StandardError, QStringLiteral("pilvoro: "));
        QVERIFY2(line.endsWith(picture + problem), qPrintable(line));
    }

    // Started in a right-to-left language that Qt itself speaks, or one whose fonts fontconfig prefers, the
    // window keeps every pixel it has in C.
    void windowLooksTheSameInEveryLanguage()
    {
        const auto drawn = [this](const QString& locale, const QString& languages) {
            QProcessEnvironment environment = speaking(languages);
            environment.insert(QStringLiteral("LANG"), locale);
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            const QString file = folder.filePath(locale + QStringLiteral(".png"));
            QProcess grab;
            grab.setProcessEnvironment(environment);
            grab.start(qEnvironmentVariable("PILVORO_GRAB"), {file});
            if (!grab.waitForFinished(waitMs(20000)) || grab.exitCode() != 0)
                return QImage();
            return QImage(file);
        };
        QVERIFY(folder.isValid());
        const QImage c = drawn(QStringLiteral("C"), {});
        QVERIFY(!c.isNull());
        for (const auto& [locale, languages] : {std::pair{"zh_TW.UTF-8", "zh_TW"}, std::pair{"de_DE.UTF-8", "de"},
                                               std::pair{"he_IL.UTF-8", "he"}}) {
            const QImage other = drawn(QString::fromLatin1(locale), QString::fromLatin1(languages));
            QVERIFY2(other == c, locale);
        }
    }
};

QTEST_GUILESS_MAIN(LanguagesTest)
#include "test_languages.moc"
