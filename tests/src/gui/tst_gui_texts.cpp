// The walks' check of the shown texts: what it takes for a raw value, a
// translation key or an untranslated text, in English and in German, on
// the catalogues and sources of the checkout.
#include "GuiTexts.h"

#include <QtTest>

class TestGuiTexts : public QObject
{
    Q_OBJECT

private slots:
    void faults_data();
    void faults();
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
