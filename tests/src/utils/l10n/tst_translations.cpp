/*
 * Checks the translation catalogues in both their forms: the compiled .qm files from the
 * resources, loaded by QTranslator, and the .ts files, parsed by readTs(). initTestCase() first
 * refreshes the catalogues from the sources into a temporary folder, and cataloguesCurrent()
 * compares the stored ones with that result. catalogueFaults() looks for missing translations and
 * altered placeholders; it is applied to the stored files and also to small documents with known
 * faults, so that the check itself is tested. Texts are matched between catalogues by context,
 * source and comment together. A translator installed by knownTexts() is taken out again in
 * cleanup().
 */
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "TestTime.h"

namespace {

// The resource folder ends in a slash and the source folder need not: readTsFile() and
// catalogueComplete() put one before the file name themselves.
const QString kResourceDir = QStringLiteral(":/localization/translations/");
const QString kSourceDir = QStringLiteral(TRELMARK_TRANSLATIONS_DIR);

// One message of a .ts file, as far as the checks need it.
struct TsMessage
{
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one entry, or one per plural form
    QString type;             // "", "unfinished", "obsolete", "vanished"

    // All three parts are needed to tell texts apart: "Open" in the context Theme occurs with two
    // comments and has two German translations. Without a comment the key still ends in the
    // separator, as in "Ctx|Open|".
    QString key() const { return context + QLatin1Char('|') + source + QLatin1Char('|') + comment; }
};

// Collects the markers that QString::arg() and plural handling fill in, without the percent sign:
// "%1 of %L2" gives 1 and 2, "%n files" gives n. As a set it ignores order and repetition, so a
// translation may move a marker or use it twice.
QSet<QString> placeholders(const QString &text)
{
    // The L asks for localized digits and stays outside the captured group, so %L1 and %1 count as
    // the same marker. Place markers have one or two digits, as arg() knows them up to 99.
    static const QRegularExpression re(QStringLiteral("%L?(\\d{1,2}|n)"));
    QSet<QString> found;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(1));
    return found;
}

// Reads the messages of a .ts document; a malformed document gives an error.
QList<TsMessage> readTs(QIODevice *device, QString *error)
{
    QList<TsMessage> messages;
    QXmlStreamReader xml(device);
    QString context;
    TsMessage current;
    // Tells the <name> of a context from elements inside a message, and keeps <source>, <comment>
    // and <translation> from being read outside one.
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name") && !inMessage) {
                // The context name stands before its messages and applies to them until the next
                // <name>, so it is kept outside the current message. readElementText() also moves
                // the reader on to the closing tag.
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Starts from an empty message, as a message without a <comment> would otherwise
                // keep the comment of the one before.
                current = TsMessage();
                current.context = context;
                inMessage = true;
            } else if (inMessage && name == QLatin1String("source")) {
                current.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                current.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                // The attributes belong to the start tag and are gone after the next readNext(),
                // so the type is read before the loop below.
                current.type = xml.attributes().value(QLatin1String("type")).toString();
                // plural forms come as <numerusform> children
                QString text;
                bool numerus = false;
                // Walks to the closing tag by hand, because the element holds either plain text or
                // child elements, and readElementText() would report the children as an error.
                // atEnd() is also true after an error, so a document that breaks off here still
                // ends the loop.
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters() && !numerus) {
                        text += xml.text();
                    } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        // From the first plural form on, loose text is ignored. Line breaks and
                        // indentation before that form may already be in text, which is then
                        // dropped below.
                        numerus = true;
                        current.translations.append(xml.readElementText());
                    }
                }
                // An element without content adds one empty string, not nothing. catalogueFaults()
                // relies on that entry to report an empty translation.
                if (!numerus)
                    current.translations.append(text);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // The message is complete only at its closing tag, when all its children have been
            // read.
            messages.append(current);
            inMessage = false;
        }
    }
    // The loop ends in the same way on an error and at the end of the document, so the two are
    // told apart here. What was read before an error is dropped, so a partial catalogue is not
    // taken for a whole one.
    if (xml.hasError()) {
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return {};
    }
    // An empty error text is how the caller recognizes success, so anything left in the string
    // from before must go.
    error->clear();
    return messages;
}

// Everything wrong with a translated catalogue, one line per fault.
QStringList catalogueFaults(QIODevice *device)
{
    QString error;
    const QList<TsMessage> messages = readTs(device, &error);
    if (!error.isEmpty())
        return {QStringLiteral("unreadable catalogue, %1").arg(error)};
    // A catalogue without messages would pass through the loop below without a fault, so it is
    // reported here.
    if (messages.isEmpty())
        return {QStringLiteral("catalogue holds no texts")};

    QStringList faults;
    for (const TsMessage &m : messages) {
        // These types mark texts that are no longer in the sources; they stay in the file for
        // reference, and their translations may be empty.
        if (m.type == QLatin1String("obsolete") || m.type == QLatin1String("vanished"))
            continue;
        // The call with three arguments fills all markers in one pass. Chained single calls would
        // also replace a "%1" that is part of the source text itself.
        const QString where = QStringLiteral("%1 \"%2\" (%3)").arg(m.context, m.source, m.comment);
        if (m.type == QLatin1String("unfinished")) {
            faults << QStringLiteral("unfinished: %1").arg(where);
            // An unfinished message often has an empty translation as well; going on to the next
            // message keeps it at one fault.
            continue;
        }
        const QSet<QString> expected = placeholders(m.source);
        // Every plural form is compared with the source separately, so "%n Datei" does not make up
        // for a second form that lacks the %n.
        for (const QString &t : m.translations) {
            // Emptiness is tested first, because for a source without placeholders, such as
            // "Open", an empty translation would have the same empty set and pass.
            if (t.isEmpty())
                faults << QStringLiteral("empty: %1").arg(where);
            else if (placeholders(t) != expected)
                faults << QStringLiteral("placeholders differ: %1 -> \"%2\"").arg(where, t);
        }
    }
    return faults;
}

// Gives an empty list for a missing file as well as for a malformed one, and drops the error text.
// Callers therefore have to check for an empty list where it could pass as agreement. The second
// parameter lets cataloguesCurrent() read the refreshed copies in place of the stored ones.
QList<TsMessage> readTsFile(const QString &code, const QString &dir = kSourceDir)
{
    QFile file(dir + QStringLiteral("/app_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString error;
    return readTs(&file, &error);
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void catalogueLoads_data();
    void catalogueLoads();
    void knownTexts_data();
    void knownTexts();
    void catalogueComplete_data();
    void catalogueComplete();
    void cataloguesHoldSameTexts();
    void cataloguesCurrent_data();
    void cataloguesCurrent();
    void faultsAreFound_data();
    void faultsAreFound();

private:
    // Owned by this object from knownTexts() until cleanup(), and null at other times.
    QTranslator *installed = nullptr;
    // Receives the refreshed .ts files; the folder is deleted together with the test object.
    QTemporaryDir refreshed;
    // What the refresh printed, kept to explain a failure in cataloguesCurrent() later on.
    QString refreshOutput;
};

void TestTranslations::initTestCase()
{
    // Resources that are linked in from a static library register themselves only if something
    // refers to them, and this macro makes that reference.
    Q_INIT_RESOURCE(translations);

    // The catalogues as a refresh from the sources makes them now.
    QVERIFY(refreshed.isValid());
    QProcess refresh;
    // Error messages go into the same stream, so that refreshOutput holds them too.
    refresh.setProcessChannelMode(QProcess::MergedChannels);
    refresh.start(QStringLiteral(TRELMARK_UPDATE_TRANSLATIONS), {QStringLiteral("--out"), refreshed.path()});
    // The limit is two minutes before scaling. waitForFinished() also returns false if the program
    // could not be started.
    QVERIFY2(refresh.waitForFinished(TestTime::scaled(120000)), "the refresh of the catalogues does not end");
    refreshOutput = QString::fromLocal8Bit(refresh.readAll());
    // The exit code means something only after a normal exit, so a crash has to be tested for
    // separately.
    QVERIFY2(refresh.exitStatus() == QProcess::NormalExit && refresh.exitCode() == 0, qPrintable(refreshOutput));
}

// Qt Test calls this after every test function and data row, also when a check has ended the row
// early, so no translator stays active for the next row. If loading failed, the translator was
// never installed; removing it then does nothing and it is still deleted.
void TestTranslations::cleanup()
{
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
}

void TestTranslations::catalogueLoads_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");

    // The expected language is the one stored inside the .qm file, not the one in its name: the
    // English catalogue is named en_EN but says "en".
    QTest::newRow("english") << QStringLiteral("en_EN") << QStringLiteral("en");
    QTest::newRow("german") << QStringLiteral("de_DE") << QStringLiteral("de_DE");
    QTest::newRow("italian") << QStringLiteral("it_IT") << QStringLiteral("it_IT");
    QTest::newRow("french") << QStringLiteral("fr_FR") << QStringLiteral("fr_FR");
}

void TestTranslations::catalogueLoads()
{
    QFETCH(QString, code);
    QFETCH(QString, language);

    QTranslator translator;
    QVERIFY2(translator.load(kResourceDir + QStringLiteral("app_%1.qm").arg(code)), qPrintable(code));
    QVERIFY(!translator.isEmpty());
    // load() also tries shortened file names when the requested one is missing, so the stored
    // language shows that the right catalogue was opened.
    QCOMPARE(translator.language(), language);
}

// Texts whose context or disambiguation decides the translation, one with
// placeholders, one from QML and one written with a \u escape in C++.
void TestTranslations::knownTexts_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("disambiguation");
    QTest::addColumn<QString>("expected");

    // The disambiguations must match those in the sources character for character, since they are
    // part of the lookup. This one and the next go with the same source "Open" and decide between
    // an action and a state.
    const QString action009 = QStringLiteral("Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.009 Action 'down'");
    const QString state019 = QStringLiteral("Preferences::ElementsList::Element::Parameter::ElementCommandButton::Menu::Entry::Selection - DPT1.019 Action 'open'");
    const QString themeLight = QStringLiteral("Preferences::App::Menu::Entry::Selection - Theme \"Light\"");
    const QString iconLight = QStringLiteral("Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - Icon light");
    const QString landscape = QStringLiteral("Preferences::App::Orientation::Label - Orientation Landscape");
    const QString monday = QStringLiteral("Visualization::Label - Localized weekday 'Monday'");
    // The escape takes exactly four hex digits, so it reads as U+2212, the minus sign, followed by
    // the number 32768.
    const QString dpt8 = QStringLiteral("Preferences::ElementsList::Element::Parameter::ElementCustomSlider::Menu::Entry::Selection - KNX DPT8.001 \u221232768...32767");
    const QString xvqb = QStringLiteral("Preferences::Configuration::Exportimport::Popup::Text - Unsupported file type xvqb description");
    const QString xvqbSource = QStringLiteral("It is not possible to import *.xvqb files into %3 %1 A Trelmark %2. Please use %1 B Trelmark 2.0 or higher and make sure that you have HW version B of the %3 %1.");
    const QString theme = QStringLiteral("Theme");

    // The same context and source give "Öffnen" for the action and "Offen" for the state, so a
    // lookup that ignored the disambiguation would fail one of the two rows.
    QTest::newRow("de open action") << "de_DE" << theme << "Open" << action009 << QStringLiteral("Öffnen");
    QTest::newRow("de open state") << "de_DE" << theme << "Open" << state019 << QStringLiteral("Offen");
    QTest::newRow("de light theme") << "de_DE" << theme << "Light" << themeLight << QStringLiteral("Hell");
    QTest::newRow("de light icon") << "de_DE" << theme << "Light" << iconLight << QStringLiteral("Licht");
    QTest::newRow("de landscape") << "de_DE" << "UserPref" << "Landscape" << landscape << QStringLiteral("Querformat");
    // Texts from QML have the base name of their file as context, here "main", where C++ texts
    // have a class name.
    QTest::newRow("de qml pin title") << "de_DE" << "main" << "Enter your PIN code"
                                     << QStringLiteral("Visualization::PinLock::Title - Default title of the PIN input")
                                     << QStringLiteral("Geben Sie Ihren PIN-Code ein");
    QTest::newRow("it open action") << "it_IT" << theme << "Open" << action009 << QStringLiteral("Apri");
    QTest::newRow("it open state") << "it_IT" << theme << "Open" << state019 << QStringLiteral("Aperto");
    QTest::newRow("it light theme") << "it_IT" << theme << "Light" << themeLight << QStringLiteral("Chiaro");
    QTest::newRow("it weekday") << "it_IT" << "DbMan" << "Monday" << monday << QStringLiteral("Lunedì");
    QTest::newRow("it qml page title") << "it_IT" << "PMain" << "Settings"
                                      << QStringLiteral("Preferences::Main::Menu::Title - Settings main page title")
                                      << QStringLiteral("Impostazioni");
    QTest::newRow("it escaped source") << "it_IT" << theme << QStringLiteral("DPT8.001 \u221232768..32767") << dpt8 << QStringLiteral("DPT8.001 \u221232768..32767");
    QTest::newRow("fr open state") << "fr_FR" << theme << "Open" << state019 << QStringLiteral("Ouvert");
    QTest::newRow("fr light icon") << "fr_FR" << theme << "Light" << iconLight << QStringLiteral("Lumière");
    // The markers come back unfilled and in the translation's own order, as translate() only looks
    // the text up and arg() would be a later step.
    QTest::newRow("fr placeholders") << "fr_FR" << theme << xvqbSource << xvqb
                                     << QStringLiteral("Impossible d'importer des fichiers *.xvqb dans %3 %1 A Trelmark %2. Veuillez utiliser %1 B Trelmark 2.0 ou supérieur et vérifier que vous disposez de la version matérielle B du %3 %1.");
    QTest::newRow("en keeps source") << "en_EN" << theme << "Light" << themeLight << QStringLiteral("Light");

    const QString panorama = QStringLiteral("SCSchedulePanorama");
    const QString panoramaTitle = QStringLiteral("Visualization::SchedulersPanorama::Title - Schedules panorama title");
    const QString panoramaDelete = QStringLiteral("Visualization::SchedulersPanorama::Group::Dialog::Title - Delete schedule confirmation prompt");
    QTest::newRow("de panorama title") << "de_DE" << panorama << "Time schedule: Panorama" << panoramaTitle << QStringLiteral("Zeitschaltuhr: Panorama");
    QTest::newRow("de panorama delete") << "de_DE" << panorama << "Delete schedule?" << panoramaDelete << QStringLiteral("Zeitschaltuhr löschen?");
    QTest::newRow("it panorama delete") << "it_IT" << panorama << "Delete schedule?" << panoramaDelete << QStringLiteral("Eliminare il programma orario?");
    QTest::newRow("fr panorama delete") << "fr_FR" << panorama << "Delete schedule?" << panoramaDelete << QStringLiteral("Supprimer la programmation ?");
    // The same source as in the rows above but in another context and without a disambiguation, so
    // it is an entry of its own.
    QTest::newRow("fr overview delete") << "fr_FR" << "SCScheduleOverview" << "Delete schedule?" << QString() << QStringLiteral("Supprimer la programmation ?");
}

void TestTranslations::knownTexts()
{
    QFETCH(QString, code);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, disambiguation);
    QFETCH(QString, expected);

    // Stored in the member before the first check, since a failing QVERIFY leaves the function at
    // once and cleanup() then has to find the object.
    installed = new QTranslator;
    QVERIFY(installed->load(kResourceDir + QStringLiteral("app_%1.qm").arg(code)));
    QVERIFY(QCoreApplication::installTranslator(installed));

    // translate() takes plain char pointers, so the UTF-8 bytes are kept in named variables that
    // outlive the call.
    const QByteArray c = context.toUtf8();
    const QByteArray s = source.toUtf8();
    const QByteArray d = disambiguation.toUtf8();
    // Without a disambiguation a null pointer is passed, as tr() does by default. When no entry
    // matches, translate() returns the source text, so a lost translation shows up as the English
    // text in the comparison.
    QCOMPARE(QCoreApplication::translate(c.constData(), s.constData(), d.isEmpty() ? nullptr : d.constData()),
             expected);
}

void TestTranslations::catalogueComplete_data()
{
    // English has no row here; its set of texts is covered by the two tests that follow.
    QTest::addColumn<QString>("code");
    QTest::newRow("german") << QStringLiteral("de_DE");
    QTest::newRow("italian") << QStringLiteral("it_IT");
    QTest::newRow("french") << QStringLiteral("fr_FR");
}

void TestTranslations::catalogueComplete()
{
    QFETCH(QString, code);
    QFile file(kSourceDir + QStringLiteral("/app_%1.ts").arg(code));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QStringList faults = catalogueFaults(&file);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A catalogue left out of a refresh shows up as a different set of texts.
void TestTranslations::cataloguesHoldSameTexts()
{
    // Leaves out the same dropped types as catalogueFaults(), because one catalogue may still keep
    // an old text that another has lost.
    auto keys = [](const QList<TsMessage> &messages) {
        QSet<QString> set;
        for (const TsMessage &m : messages)
            if (m.type != QLatin1String("obsolete") && m.type != QLatin1String("vanished"))
                set.insert(m.key());
        return set;
    };
    const QSet<QString> english = keys(readTsFile(QStringLiteral("en_EN")));
    // If the English file could not be read its set would be empty, and it would then agree with
    // other catalogues that failed in the same way.
    QVERIFY(!english.isEmpty());
    for (const QString &code : {QStringLiteral("de_DE"), QStringLiteral("it_IT"), QStringLiteral("fr_FR")}) {
        const QSet<QString> other = keys(readTsFile(code));
        // The difference is taken both ways, to find texts missing from the other catalogue as
        // well as texts only it has. A file that cannot be read lists every English text as
        // missing.
        QStringList diff = (english - other).values() + (other - english).values();
        QVERIFY2(diff.isEmpty(), qPrintable(code + QLatin1String(": ") + diff.join(QLatin1String(", "))));
    }
}

// Every text the sources show is in the catalogues, and no text is there
// that the sources no longer have: a refresh from the sources changes no
// catalogue's set of texts, and (checked above) leaves none untranslated.
void TestTranslations::cataloguesCurrent_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("english") << QStringLiteral("en_EN");
    QTest::newRow("german") << QStringLiteral("de_DE");
    QTest::newRow("italian") << QStringLiteral("it_IT");
    QTest::newRow("french") << QStringLiteral("fr_FR");
}

void TestTranslations::cataloguesCurrent()
{
    QFETCH(QString, code);
    // Maps each key to a readable label for the report. The map is sorted by key, so faults from
    // one context stand together.
    auto texts = [](const QList<TsMessage> &messages) {
        QMap<QString, QString> set;
        for (const TsMessage &m : messages) {
            if (m.type != QLatin1String("obsolete") && m.type != QLatin1String("vanished"))
                set.insert(m.key(), QStringLiteral("%1 \"%2\" (%3)").arg(m.context, m.source, m.comment));
        }
        return set;
    };
    const QMap<QString, QString> stored = texts(readTsFile(code));
    const QMap<QString, QString> current = texts(readTsFile(code, refreshed.path()));
    // An empty result means that the refresh left no usable file for this language, and its output
    // is the best hint why. The stored side needs no such check: if it is empty, each current text
    // is reported below.
    QVERIFY2(!current.isEmpty(), qPrintable(refreshOutput));
    QStringList faults;
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        // The text was added or changed in the sources after the stored catalogue was last
        // updated. A changed source or comment makes a new key, so it shows up here and again as
        // gone in the next loop.
        if (!stored.contains(it.key()))
            faults << QStringLiteral("not in the catalogue: ") + it.value();
    }
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        if (!current.contains(it.key()))
            faults << QStringLiteral("gone from the sources: ") + it.value();
    }
    // Each on a line of its own: a failure message is cut short.
    for (const QString &fault : qAsConst(faults))
        qInfo().noquote() << fault;
    // Gives only the number of faults, as the texts themselves have been printed above.
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts differ from the sources; run "
                                                         "scripts/update-translations and translate")
                                              .arg(faults.size())));
}

// The checks themselves find what they are there for.
void TestTranslations::faultsAreFound_data()
{
    QTest::addColumn<QByteArray>("ts");
    // Holds the beginning of the one fault expected for the document, or nothing if the document
    // is good.
    QTest::addColumn<QString>("fault");

    // Opens a document as far as the context's name, so that a row adds only its messages and then
    // the tail.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                            "<TS version=\"2.1\" language=\"de_DE\"><context><name>Ctx</name>";
    const QByteArray tail = "</context></TS>";
    QTest::newRow("unfinished") << head + "<message><source>Open</source><translation type=\"unfinished\"></translation></message>" + tail
                                << QStringLiteral("unfinished: Ctx \"Open\"");
    // The source has the markers 1 and 2, the translation only 1. The next row has the same number
    // of markers on both sides but 3 in place of 2, which a mere count would miss.
    QTest::newRow("placeholder lost") << head + "<message><source>Version %1 (%2)</source><translation>Version %1</translation></message>" + tail
                                      << QStringLiteral("placeholders differ");
    QTest::newRow("placeholder renumbered") << head + "<message><source>%1 of %2</source><translation>%1 von %3</translation></message>" + tail
                                            << QStringLiteral("placeholders differ");
    // The first form keeps its %n and the second has lost it, which must give one fault and not
    // two.
    QTest::newRow("plural form lost") << head + "<message numerus=\"yes\"><source>%n files</source><translation><numerusform>%n Datei</numerusform><numerusform>Dateien</numerusform></translation></message>" + tail
                                      << QStringLiteral("placeholders differ");
    QTest::newRow("empty") << head + "<message><source>Open</source><translation></translation></message>" + tail
                           << QStringLiteral("empty: Ctx \"Open\"");
    // Without the tail the document ends inside a message, so the reader reports an error instead
    // of returning the part it has read.
    QTest::newRow("truncated") << head + "<message><source>Open</source>" << QStringLiteral("unreadable catalogue");
    QTest::newRow("no texts") << head + tail << QStringLiteral("catalogue holds no texts");
    // Brings together what must not be reported: markers in a different order, two complete plural
    // forms, and a vanished text whose translation is empty.
    QTest::newRow("good") << head + "<message><source>%1 of %2</source><comment>c</comment><translation>%2: %1</translation></message>"
                                    "<message numerus=\"yes\"><source>%n files</source><translation><numerusform>%n Datei</numerusform><numerusform>%n Dateien</numerusform></translation></message>"
                                    "<message><source>Gone</source><translation type=\"vanished\"></translation></message>" + tail
                          << QString();
}

void TestTranslations::faultsAreFound()
{
    QFETCH(QByteArray, ts);
    QFETCH(QString, fault);

    // The buffer reads from this array without a copy of its own, so the array has to outlive it.
    QBuffer buffer(&ts);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const QStringList faults = catalogueFaults(&buffer);
    if (fault.isEmpty()) {
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    } else {
        // Exactly one fault, so a message that is reported twice for the same cause fails as well.
        QCOMPARE(faults.size(), 1);
        // Only the beginning is compared, since the full text goes on with the comment, the
        // translation or the XML reader's own wording.
        QVERIFY2(faults.constFirst().startsWith(fault), qPrintable(faults.constFirst()));
    }
}

// QTranslator and QProcess need only a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
