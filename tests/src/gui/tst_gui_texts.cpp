// The walks' check of the shown texts: what it takes for a raw value, a
// translation key, an untranslated text or a kept English word for a
// state, on the catalogues and sources of the checkout and on catalogues of
// its own.
#include "GuiTexts.h"

#include <QTemporaryDir>
#include <QXmlStreamWriter>
#include <QtTest>

class TestGuiTexts : public QObject
{
    Q_OBJECT

private slots:
    void faults_data();
    void faults();
    void keptStateWords_data();
    void keptStateWords();
    void cataloguesKeepNoStateWord();
    void forms();
};

void TestGuiTexts::faults_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("fault");

    // Raw values, whatever the language.
    QTest::newRow("undefined") << "en_EN" << "undefined" << "a raw value";
    QTest::newRow("undefined in a text") << "de_DE" << "Raum undefined" << "a raw value";
    QTest::newRow("null") << "en_EN" << "null" << "a raw value";
    QTest::newRow("NaN with a unit") << "it_IT" << "NaN °C" << "a raw value";
    QTest::newRow("infinity") << "en_EN" << "-Infinity %" << "a raw value";
    QTest::newRow("object") << "fr_FR" << "[object Object]" << "a raw value";
    QTest::newRow("placeholder left") << "en_EN" << "Only first %1 elements copied" << "a raw value";
    QTest::newRow("translation key") << "de_DE" << "Preferences::Main::Menu::Title - Settings main page title"
                                     << "a raw value";
    QTest::newRow("German word with null") << "de_DE" << "Nullpunkt" << "";
    QTest::newRow("Italian word with null") << "it_IT" << "Annullare" << "";
    QTest::newRow("a number") << "de_DE" << "21.5 °C" << "";
    QTest::newRow("nothing") << "fr_FR" << "" << "";

    // English is never untranslated.
    QTest::newRow("English source") << "en_EN" << "Settings" << "";
    QTest::newRow("English literal") << "en_EN" << "Title" << "";

    // In another language: English the catalogue translates, English the
    // sources write outside the catalogue, English with its placeholders
    // filled; a translation that reads as its source is no fault.
    QTest::newRow("translated source") << "de_DE" << "Settings" << "English, though the de_DE catalogue";
    QTest::newRow("its translation") << "de_DE" << "Einstellungen" << "";
    QTest::newRow("translation as the source") << "de_DE" << "Name" << "";
    QTest::newRow("literal of the sources") << "de_DE" << "Title" << "English from the sources";
    QTest::newRow("filled source") << "it_IT" << "Only first 300 elements copied" << "English \"Only first %1";
    QTest::newRow("filled translation") << "de_DE" << "Nur die ersten 300 Elemente kopiert" << "";
    QTest::newRow("data") << "fr_FR" << "Living room shutter" << "";
    QTest::newRow("text marked not translated") << "de_DE" << "If" << "";

    // The words for a state are the language's own.
    QTest::newRow("state on") << "it_IT" << "On" << "English";
    QTest::newRow("state off in capitals") << "it_IT" << "OFF" << "English";
    QTest::newRow("fan mode") << "it_IT" << "MAN ON" << "English";
    QTest::newRow("switch function") << "it_IT" << "On/Off" << "English";
    QTest::newRow("Italian state") << "it_IT" << "Acceso" << "";
    QTest::newRow("German state") << "de_DE" << "AUS" << "";
    QTest::newRow("French state") << "fr_FR" << "Marche/Arrêt" << "";
}

void TestGuiTexts::faults()
{
    QFETCH(QString, language);
    QFETCH(QString, shown);
    QFETCH(QString, fault);

    const GuiTexts &texts = GuiTexts::of(language);
    QVERIFY(texts.loaded());
    const QString found = texts.faultOf(shown);
    if (fault.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.startsWith(fault), qPrintable(found));
}

// A catalogue whose texts keep the English word for a state, as its own
// translation or within one: each is English on the screen, while words
// that only begin like it, and the French pronoun "on", are not.
void TestGuiTexts::keptStateWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("english");

    QTest::newRow("on as itself") << "it_IT" << "On" << "On" << true;
    QTest::newRow("on in lower case") << "it_IT" << "on" << "on" << true;
    QTest::newRow("off in capitals") << "it_IT" << "OFF" << "OFF" << true;
    QTest::newRow("fan mode") << "it_IT" << "AUTO ON" << "AUTO ON" << true;
    QTest::newRow("operation modes") << "de_DE" << "COM-PRE-ECO-OFF" << "COM-PRE-ECO-OFF" << true;
    QTest::newRow("within a translation") << "it_IT" << "Fan on/off" << "Ventilatore on/off" << true;
    QTest::newRow("in a fan type") << "fr_FR" << "Auto/[Man On/Off]" << "Auto/[Man On/Off]" << true;
    QTest::newRow("the language's state") << "it_IT" << "On" << "Acceso" << false;
    QTest::newRow("a word beginning with off") << "de_DE" << "Offline mode" << "Offline-Modus" << false;
    QTest::newRow("a word beginning with on") << "fr_FR" << "Online" << "Online" << false;
    QTest::newRow("French pronoun") << "fr_FR" << "You can retry" << "On peut réessayer" << false;
    QTest::newRow("kept abbreviation") << "it_IT" << "AUTO" << "AUTO" << false;
}

void TestGuiTexts::keptStateWords()
{
    QFETCH(QString, language);
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, english);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("app.ts")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QXmlStreamWriter ts(&file);
    ts.writeStartDocument();
    ts.writeStartElement(QStringLiteral("TS"));
    ts.writeAttribute(QStringLiteral("language"), language);
    ts.writeStartElement(QStringLiteral("context"));
    ts.writeTextElement(QStringLiteral("name"), QStringLiteral("Ctx"));
    ts.writeStartElement(QStringLiteral("message"));
    ts.writeTextElement(QStringLiteral("source"), source);
    ts.writeTextElement(QStringLiteral("translation"), translation);
    ts.writeEndDocument();
    file.close();

    const GuiTexts texts = GuiTexts::fromFile(language, file.fileName());
    QVERIFY(texts.loaded());
    const QString found = texts.faultOf(translation);
    if (english)
        QVERIFY2(found.startsWith(QLatin1String("English")), qPrintable(translation));
    else
        QVERIFY2(found.isEmpty(), qPrintable(found));
}

// No text of the German, Italian and French catalogues keeps an English
// word for a state, wherever it shows.
void TestGuiTexts::cataloguesKeepNoStateWord()
{
    for (const char *language : {"de_DE", "it_IT", "fr_FR"}) {
        const GuiTexts &texts = GuiTexts::of(QLatin1String(language));
        QVERIFY(texts.loaded());
        QStringList faults;
        const QStringList shown = texts.catalogueTexts();
        for (const QString &text : shown) {
            const QString fault = texts.untranslatedFault(text);
            if (!fault.isEmpty())
                faults << QStringLiteral("\"%1\": %2").arg(text, fault);
        }
        faults.sort();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
}

// An English entry is found by any of its translations; a text translated
// apart by place is told by its place.
void TestGuiTexts::forms()
{
    const GuiTexts &german = GuiTexts::of(QStringLiteral("de"));
    QCOMPARE(german.language(), QStringLiteral("de_DE"));
    QVERIFY(german.matches(QStringLiteral("Einstellungen"), QStringLiteral("Settings")));
    QVERIFY(!german.matches(QStringLiteral("Settings"), QStringLiteral("Configuration")));
    QVERIFY(german.matches(QStringLiteral("Offen"), QStringLiteral("Open")));
    QVERIFY(german.matches(QStringLiteral("Öffnen"), QStringLiteral("Open")));
    QCOMPARE(german.shown(QStringLiteral("Open"), QStringLiteral("DPT1.019 Action 'open'")), QStringLiteral("Offen"));
    QCOMPARE(german.shown(QStringLiteral("Open"), QStringLiteral("DPT1.009 Action 'down'")), QStringLiteral("Öffnen"));
    QVERIFY(german.contains(QStringLiteral("Lokale App-Einstellungen"), QStringLiteral("Local App preferences")));
    // A name of the data is found as it is.
    QVERIFY(german.matches(QStringLiteral("Awning in"), QStringLiteral("Awning in")));

    const GuiTexts &english = GuiTexts::of(QStringLiteral("en_EN"));
    QVERIFY(english.english());
    QCOMPARE(english.shown(QStringLiteral("Settings")), QStringLiteral("Settings"));
}

QTEST_GUILESS_MAIN(TestGuiTexts)
#include "tst_gui_texts.moc"
