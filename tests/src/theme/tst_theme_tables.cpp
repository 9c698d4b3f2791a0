// The brand's selection tables and texts, the selection models built from
// them, the DPT1 action model and the look-ups in the tables.
#include "DbMan.h"
#include "Theme.h"
#include "UserPref.h"

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A table as rows of texts; maps keyed by type become [key, texts...].
QList<QStringList> table(const Theme &theme, const QString &name)
{
    // Flattens a keyed map into rows that start with the key as text. QMap iterates in ascending
    // key order, so the row order follows the numbers. Key 7 with two texts becomes the row ["7",
    // icon, title], which is why the titles of the keyed tables sit in column 2 below.
    auto keyed = [](const QMap<int, QStringList> &map) {
        QList<QStringList> rows;
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            rows.append(QStringList{QString::number(it.key())} + it.value());
        return rows;
    };
    if (name == "languages")
        return theme.getSupportedLanguages();
    if (name == "designs")
        return theme.getThemeNames();
    if (name == "room pictures")
        return theme.getRoomBkgPictures();
    if (name == "room colours")
        return theme.getRoomBkgColors();
    if (name == "slider dpts")
        return theme.getCustomSliderBaosDpts();
    if (name == "button dpts")
        return theme.getCommandButtonBaosDpts();
    if (name == "dpt1 actions")
        return theme.getCommandButtonBaosDpt1Actions();
    if (name == "slider icons")
        return theme.getCustomSliderIconTable();
    if (name == "button icons")
        return theme.getCommandButtonIconTable();
    if (name == "on/off types")
        return keyed(theme.getElementOffOnTypeIcons());
    if (name == "movement types")
        return keyed(theme.getShutterTypeIcons());
    // An unknown name gives an empty list, so the bounds check in tableRows() and the row count in
    // tableSizes() fail on it. The names used in the data functions and in TitleColumns must match
    // the ones compared here.
    return {};
}

// Columns holding translated titles, per table.
const QMap<QString, QList<int>> TitleColumns{
    {"languages", {1}}, {"designs", {1}}, {"room pictures", {1}}, {"room colours", {2}},
    {"slider dpts", {0}}, {"button dpts", {0}}, {"dpt1 actions", {1, 2}}, {"slider icons", {1}},
    {"button icons", {1}}, {"on/off types", {2}}, {"movement types", {2}}};

// Stands in for a loaded translation by putting "[it] " before a text, so a test can tell which
// strings went through translation without needing a translation file.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // Only texts of the context "Theme" whose disambiguation contains " - " are marked. The
        // null test has to come before strstr(), because tr() without a disambiguation passes a
        // null pointer. The null QString returned for the rest makes Qt go on to the next
        // translator or to the source text.
        if (qstrcmp(context, "Theme") != 0 || !disambiguation || !strstr(disambiguation, " - "))
            return QString();
        return QStringLiteral("[it] ") + QString::fromUtf8(sourceText);
    }
    // No file is loaded, so the base class would report itself empty, and installTranslator()
    // reports failure for an empty translator.
    bool isEmpty() const override { return false; }
};

// Collects one value per element in model order, so that a whole model can be compared with a list
// in one step. The caller picks the value through the function it passes.
QStringList column(const PrefModel *model, const std::function<QString(const PrefModelElement *)> &field)
{
    QStringList list;
    for (int i = 0; i < model->count(); ++i)
        list.append(field(model->get(i)));
    return list;
}

} // namespace

// QtTest runs initTestCase() once before the other slots, then the test slots in the order
// declared here, each one once per row of its _data() partner if it has one. The tests create
// their own Theme objects but share the one user preference object below.
class TestThemeTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tableRows_data();
    void tableRows();
    void tableSizes_data();
    void tableSizes();
    void keyedTablesInOrder();
    void actionsSkipUnusedSubtype();
    void roomColourTitleFollowsDesign_data();
    void roomColourTitleFollowsDesign();
    void titlesTranslated();
    void defaults_data();
    void defaults();
    void models_data();
    void models();
    void modelsRebuiltInPlace();
    void dpt1Actions_data();
    void dpt1Actions();
    void lookups();
    void elementStepIcons();
    void importHint_data();
    void importHint();
    void disclaimers();

private:
    // DbMan receives the address of this object, so it is a member that lives through all tests
    // and not a local of initTestCase().
    UserPref pref;
};

void TestThemeTables::initTestCase()
{
    // Must happen before the first Theme is created by a test, which is why it sits in the slot
    // that QtTest calls first.
    DbMan::getInstance()->setUser_pref(&pref);
}

// Each entry names a table, a row counted from 0 and the complete expected row. Inserting a row
// into a table shifts the numbers of the entries behind it, and the sizes in tableSizes_data()
// change as well.
void TestThemeTables::tableRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("language first") << "languages" << 0 << QStringList{"auto", "Auto"};
    QTest::newRow("language last") << "languages" << 4 << QStringList{"fr_FR", "French"};
    QTest::newRow("design dark") << "designs" << 1 << QStringList{"1", "Dark"};
    QTest::newRow("picture second living") << "room pictures" << 5 << QStringList{"living2.jpg", "living"};
    QTest::newRow("picture last") << "room pictures" << 19 << QStringList{"terrace.jpg", "terrace"};
    QTest::newRow("colour last") << "room colours" << 12 << QStringList{"#ff89e8d2", "#808080", "turquoise"};
    QTest::newRow("slider DPT8 with minus sign")
        << "slider dpts" << 6 << QStringList{QString::fromUtf8("DPT8.001 \u221232768..32767"), "dtp_8", "001"};
    // The empty third text is the subtype: the entry stands for DPT9 as a whole and names no
    // single one.
    QTest::newRow("slider DPT9 every subtype")
        << "slider dpts" << 7 << QStringList{"DPT9.* 2byte floating point", "dtp_9", ""};
    QTest::newRow("button DPT1.100") << "button dpts" << 23 << QStringList{"DPT1.100 heat/cool", "dtp_1", "100"};
    QTest::newRow("button DPT5 last") << "button dpts" << 28 << QStringList{"DPT5.010 counter pulses", "dtp_5", "010"};
    QTest::newRow("action none") << "dpt1 actions" << 0 << QStringList{"none", "Do nothing", ""};
    // Up to 019 the row equals the subtype number, since "none" takes row 0. Subtype 020 is left
    // out, so 021 is at row 20 and 023 at row 22.
    QTest::newRow("action 023")
        << "dpt1 actions" << 22 << QStringList{"023", "Only move Up/Down mode", "Move Up/Down + StepStop mode"};
    QTest::newRow("action 100") << "dpt1 actions" << 24 << QStringList{"100", "Cooling", "Heating"};
    QTest::newRow("slider icon none") << "slider icons" << 0 << QStringList{"_ico_circle", "None"};
    QTest::newRow("slider icon last") << "slider icons" << 15 << QStringList{"_ico_brightness", "Brightness"};
    QTest::newRow("button icon gate") << "button icons" << 13 << QStringList{"_ico_garage_close", "Gate"};
    QTest::newRow("button icon last") << "button icons" << 21 << QStringList{"_ico_szenario", "Scene"};
    // For the two keyed tables the first text is the map key, added by table().
    QTest::newRow("on/off doorlock") << "on/off types" << 7 << QStringList{"7", "_ico_open_door", "Doorlock close/open"};
    QTest::newRow("on/off wind") << "on/off types" << 19 << QStringList{"19", "_ico_weather_detail6", "Wind/no wind"};
    QTest::newRow("movement garage") << "movement types" << 3 << QStringList{"3", "_ico_garage_open", "Garage"};
}

void TestThemeTables::tableRows()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    Theme theme;
    const QList<QStringList> rows = table(theme, name);
    // QList::at() must not be called with an index out of range, so a table that is too short has
    // to stop the test here.
    QVERIFY(row < rows.size());
    QTEST(rows.at(row), "texts");
}

// The column counts are those of the rows table() returns. For the on/off and movement types the 3
// is therefore the key plus two texts from the map.
void TestThemeTables::tableSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("languages") << "languages" << 5 << 2;
    QTest::newRow("designs") << "designs" << 2 << 2;
    QTest::newRow("room pictures") << "room pictures" << 20 << 2;
    QTest::newRow("room colours") << "room colours" << 13 << 3;
    QTest::newRow("slider dpts") << "slider dpts" << 11 << 3;
    QTest::newRow("button dpts") << "button dpts" << 29 << 3;
    QTest::newRow("dpt1 actions") << "dpt1 actions" << 25 << 3;
    QTest::newRow("slider icons") << "slider icons" << 16 << 2;
    QTest::newRow("button icons") << "button icons" << 22 << 2;
    QTest::newRow("on/off types") << "on/off types" << 20 << 3;
    QTest::newRow("movement types") << "movement types" << 5 << 3;
}

void TestThemeTables::tableSizes()
{
    QFETCH(QString, name);
    QFETCH(int, columns);
    Theme theme;
    const QList<QStringList> rows = table(theme, name);
    QTEST(rows.size(), "rows");
    // Every row is measured, because other code reads columns by index and one short row would be
    // enough to break it.
    for (const QStringList &row : rows)
        QCOMPARE(row.size(), columns);
}

// Compares complete key lists, so a missing, additional or renumbered type fails. The thermostat
// modes are not consecutive: 100 follows 4, so the position in the list cannot serve as the mode
// number.
void TestThemeTables::keyedTablesInOrder()
{
    Theme theme;
    QList<int> onOff;
    // Builds 0 to 19 without a gap, the twenty keys that the size check expects too.
    for (int key = 0; key <= 19; ++key)
        onOff << key;
    QCOMPARE(theme.getElementOffOnTypeIcons().keys(), onOff);
    QCOMPARE(theme.getShutterTypeIcons().keys(), (QList<int>{0, 1, 2, 3, 4}));
    QCOMPARE(theme.getThermostatOpmTypes(), (QList<int>{0, 1, 2, 3, 4, 100}));
}

void TestThemeTables::actionsSkipUnusedSubtype()
{
    Theme theme;
    QStringList subtypes;
    for (const QStringList &row : theme.getCommandButtonBaosDpt1Actions())
        subtypes << row.first();
    QCOMPARE(subtypes.first(), QStringLiteral("none"));
    QCOMPARE(subtypes.last(), QStringLiteral("100"));
    QVERIFY(!subtypes.contains(QStringLiteral("020")));
    // Takes rows 19 and 20, the place where the numbering jumps. A row number can therefore not be
    // computed from a subtype beyond 019; it has to be searched for.
    QCOMPARE(subtypes.mid(19, 2), (QStringList{"019", "021"}));
}

// The second column of a colour row is the title colour drawn on that background. Only the first
// row is listed here, as its value is the one that depends on the design.
void TestThemeTables::roomColourTitleFollowsDesign_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("firstTitleColour");
    QTest::newRow("light") << 0 << "#808080";
    QTest::newRow("dark") << 1 << "#d7d7d7";
}

void TestThemeTables::roomColourTitleFollowsDesign()
{
    QFETCH(int, design);
    Theme theme;
    // The design is set before the table is fetched, so the rows must reflect the design active at
    // the time of the call.
    theme.setTheme(design);
    const QList<QStringList> rows = theme.getRoomBkgColors();
    QTEST(rows.first().at(1), "firstTitleColour");
    // Starts at 1 because row 0 was compared above. The other backgrounds bring their own colour,
    // and their titles stay #808080 in the light and in the dark design.
    for (int i = 1; i < rows.size(); ++i)
        QCOMPARE(rows.at(i).at(1), QStringLiteral("#808080"));
}

// Reads the tables from the same Theme object before and after a translator is installed. This
// works only if the titles are looked up at each call; texts kept from an earlier call would lack
// the mark.
void TestThemeTables::titlesTranslated()
{
    Theme theme;
    const QList<QStringList> before = table(theme, "button dpts");
    MarkingTranslator translator;
    // The translator applies to the whole application. It is removed again below, and if a check
    // returns early, the QTranslator destructor removes it, so later tests see the source texts.
    QCoreApplication::installTranslator(&translator);
    for (auto it = TitleColumns.cbegin(); it != TitleColumns.cend(); ++it) {
        const QList<QStringList> rows = table(theme, it.key());
        for (const QStringList &row : rows) {
            for (int column : it.value()) {
                const QString title = row.at(column);
                // Empty titles are let through because they have nothing to translate, such as the
                // last column of the "none" row in the DPT1 actions.
                QVERIFY2(title.isEmpty() || title.startsWith(QLatin1String("[it] ")),
                         qPrintable(it.key() + ": " + title));
            }
        }
    }
    // Has to be read while the translator is still installed, or the comparison below would only
    // compare untranslated rows. There mid(1) drops column 0, the title of this table, and keeps
    // the tag and the subtype.
    const QList<QStringList> translated = table(theme, "button dpts");
    QCoreApplication::removeTranslator(&translator);
    // Keys, tags and subtypes never change.
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(translated.at(i).mid(1), before.at(i).mid(1));
}

// The method names carry no parentheses. The type of the expected value matters, not just the
// value: defaults() uses it to choose the return type for the call.
void TestThemeTables::defaults_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("on/off type") << QByteArray("getElementOffOnTypeDefault") << QVariant(1);
    QTest::newRow("movement type") << QByteArray("getShutterTypeDefault") << QVariant(0);
    QTest::newRow("room picture") << QByteArray("getRoomDefaultPic") << QVariant(QStringLiteral("living.jpg"));
    QTest::newRow("thermostat mode") << QByteArray("getThermostatOpmDefault") << QVariant(2);
    QTest::newRow("thermo logic mode") << QByteArray("getThermoOpmDefault") << QVariant(2);
}

void TestThemeTables::defaults()
{
    QFETCH(QByteArray, method);
    QFETCH(QVariant, expected);
    Theme theme;
    // Through the meta-object, as QML calls them.
    QVariant result;
    // Q_RETURN_ARG must name the return type that the method really has, otherwise invokeMethod()
    // fails. Hence one branch for texts and one for numbers, both ending in the same QVariant.
    if (expected.userType() == QMetaType::QString) {
        QString text;
        QVERIFY(QMetaObject::invokeMethod(&theme, method.constData(), Q_RETURN_ARG(QString, text)));
        result = text;
    } else {
        // Starts with -1, which is none of the expected defaults, so a value that was never
        // written cannot pass.
        int number = -1;
        QVERIFY(QMetaObject::invokeMethod(&theme, method.constData(), Q_RETURN_ARG(int, number)));
        result = number;
    }
    QCOMPARE(result, expected);
    // indexOfMethod() wants the full signature, hence the added "()". It gives -1 for an unknown
    // method, and an index below methodOffset() belongs to a base class, so the check demands that
    // Theme itself declares the method.
    QVERIFY(Theme::staticMetaObject.indexOfMethod(method + "()") >= Theme::staticMetaObject.methodOffset());
}

// Lists for each model property its row count and some fields of one row. Only the fields named in
// the map are compared, so an entry can leave out those that do not matter to it.
void TestThemeTables::models_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariantMap>("fields");

    QTest::newRow("languages") << QByteArray("supportedLangModel") << 5 << 3
                               << QVariantMap{{"entryTag", "it_IT"}, {"entryTitle", "Italian"}, {"permission", 32}};
    QTest::newRow("designs") << QByteArray("themeModel") << 2 << 0
                             << QVariantMap{{"entryTag", "0"}, {"entryTitle", "Light"}, {"permission", 32}};
    QTest::newRow("room pictures") << QByteArray("roomBkgs") << 20 << 4
                                   << QVariantMap{{"entryIconPic", "living.jpg"}, {"entryTitle", "living"},
                                                  {"permission", 32768}};
    QTest::newRow("room colours") << QByteArray("roomBkgColors") << 13 << 4
                                  << QVariantMap{{"entryIconPic", "#ffd6deff"}, {"entryTitle", "blue"}};
    // For the DPT models entryTag takes the second column of the table and entryTarget the third,
    // the subtype, which is empty here.
    QTest::newRow("slider dpts") << QByteArray("customSliderBaosDptSel") << 11 << 10
                                 << QVariantMap{{"entryTitle", "DPT14.* 4 byte floating point"},
                                                {"entryTag", "dtp_14"}, {"entryTarget", ""}, {"permission", 32768}};
    QTest::newRow("button dpts") << QByteArray("commandButtonBaosDptSel") << 29 << 1
                                 << QVariantMap{{"entryTag", "dtp_1"}, {"entryTarget", "002"}};
    // The table holds "_ico_circle" in this row, but the model must offer an empty picture next to
    // the title "None".
    QTest::newRow("slider icons, first without picture")
        << QByteArray("customSliderIconModel") << 16 << 0
        << QVariantMap{{"entryIconPic", ""}, {"entryTitle", "None"}, {"entryEnableIcon", true}, {"entryNumber", 0}};
    // The model turns a bare name from the table into a resource path: "_ico_datalog" becomes
    // "qrc:/design/icons/png/0_ico_datalog", still without a file extension.
    QTest::newRow("slider icons") << QByteArray("customSliderIconModel") << 16 << 3
                                  << QVariantMap{{"entryIconPic", "qrc:/design/icons/png/0_ico_datalog"},
                                                 {"entryNumber", 3}, {"permission", 32768}};
    QTest::newRow("button icons, first without picture")
        << QByteArray("commandButtonIconModel") << 22 << 0 << QVariantMap{{"entryIconPic", ""}, {"entryNumber", 0}};
    QTest::newRow("on/off types") << QByteArray("elementOffOnTypeIconModel") << 20 << 13
                                  << QVariantMap{{"entryIconPic", "qrc:/design/icons/png/0_ico_socket_on"},
                                                 {"entryTitle", "Socket on/off"}, {"entryIconFillMode", 1},
                                                 {"entryEnableIcon", true}, {"entryNumber", 13}};
    QTest::newRow("movement types") << QByteArray("shutterTypeIconModel") << 5 << 4
                                    << QVariantMap{{"entryIconPic", "qrc:/design/icons/png/0_ico_window_roof_close"},
                                                   {"entryNumber", 4}};
    // Row and entryNumber differ here: the sixth mode is at row 5 and has the number 100. A
    // selection has to use the number, not the row.
    QTest::newRow("thermostat modes") << QByteArray("thermostatOpmModel") << 6 << 5
                                      << QVariantMap{{"entryTitle", "COM-STBY-NIGHT-FROST ANALOGUE RTH"},
                                                     {"entryNumber", 100}, {"permission", 32768}};
    QTest::newRow("thermo logic modes") << QByteArray("thermoOpmModel") << 2 << 1
                                        << QVariantMap{{"entryTitle", "COM-STBY-NIGHT-FROST"}, {"entryNumber", 3}};
}

void TestThemeTables::models()
{
    QFETCH(QByteArray, property);
    QFETCH(int, row);
    QFETCH(QVariantMap, fields);
    Theme theme;
    // value() gives a null pointer if the property is missing or has another type, so the next
    // check must precede any use of the model.
    auto *model = theme.property(property.constData()).value<PrefModel *>();
    QVERIFY(model);
    // As a child of the Theme the model is deleted together with it, and nobody else may delete
    // it.
    QCOMPARE(model->parent(), &theme);
    QTEST(model->count(), "count");
    const PrefModelElement *entry = model->get(row);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        QVERIFY2(entry->property(it.key().toLatin1().constData()) == it.value(), qPrintable(it.key()));
    // With JavaScript ownership the QML engine could delete a model or a row during garbage
    // collection while the Theme still uses it. The const_cast is needed because objectOwnership()
    // takes a non-const pointer.
    QCOMPARE(QQmlEngine::objectOwnership(model), QQmlEngine::CppOwnership);
    QCOMPARE(QQmlEngine::objectOwnership(const_cast<PrefModelElement *>(entry)), QQmlEngine::CppOwnership);
}

// Checks that a change of design or language refills the existing models and does not replace
// them. Views and bindings hold the pointers, so these must stay the same.
void TestThemeTables::modelsRebuiltInPlace()
{
    Theme theme;
    // The testers watch the signals of their models and fail the test when rows change without the
    // proper announcements. They are declared after the Theme and so are destroyed before the
    // models they watch.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
    for (const char *name : {"roomBkgs", "roomBkgColors", "customSliderBaosDptSel", "supportedLangModel",
                             "commandButtonBaosDptSel", "customSliderIconModel", "commandButtonIconModel",
                             "themeModel", "elementOffOnTypeIconModel", "shutterTypeIconModel",
                             "thermostatOpmModel", "thermoOpmModel"}) {
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            theme.property(name).value<PrefModel *>(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    }
    // The action model is not one of the properties above. It is reached through this call, which
    // also fills it for a subtype.
    testers.push_back(std::make_unique<QAbstractItemModelTester>(
        theme.getCommandButtonBaosDpt1LocalizedAction(QStringLiteral("001")),
        QAbstractItemModelTester::FailureReportingMode::QtTest));

    PrefModel *model = theme.getElementOffOnTypeIconModel();
    QCOMPARE(theme.getElementOffOnTypeIconModel(), theme.property("elementOffOnTypeIconModel").value<PrefModel *>());
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    // Puts the models through a language change and a new subtype under the eyes of the testers.
    // Rows inserted by these calls are not to be counted, so the spy is cleared directly before
    // setTheme().
    theme.updateLanguage(QStringLiteral("it_IT"));
    theme.getCommandButtonBaosDpt1LocalizedAction(QStringLiteral("008"));
    inserted.clear();
    theme.setTheme(1);
    QCOMPARE(theme.getElementOffOnTypeIconModel(), model);
    QCOMPARE(model->count(), 20);
    // Expects one rowsInserted signal per row from a single refill. Filling twice would give 40
    // signals, and announcing all rows at once would give 1.
    QCOMPARE(inserted.count(), 20);
    QCOMPARE(column(model, [](const PrefModelElement *e) { return QString::number(e->entryNumber); }).last(),
             QStringLiteral("19"));
}

// The first title is the same for each subtype; the other two come from columns 1 and 2 of the
// matching table row. For "100" that gives "Cooling" and "Heating". A subtype without a row, such
// as "020" or the empty text, gets the titles of "001".
void TestThemeTables::dpt1Actions_data()
{
    QTest::addColumn<QString>("subtype");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("switch") << "001" << QStringList{"Do nothing", "Off", "On"};
    QTest::newRow("heat/cool") << "100" << QStringList{"Do nothing", "Cooling", "Heating"};
    QTest::newRow("no-action row") << "none" << QStringList{"Do nothing", "Do nothing", ""};
    QTest::newRow("unknown falls back to the first subtype") << "020" << QStringList{"Do nothing", "Off", "On"};
    QTest::newRow("empty") << "" << QStringList{"Do nothing", "Off", "On"};
}

void TestThemeTables::dpt1Actions()
{
    QFETCH(QString, subtype);
    Theme theme;
    // Fills the model with another subtype first. The second call must return the same object and
    // leave 3 rows, not 6, so the old rows have to go before the new ones are added. The caller
    // must not keep the model for one subtype while asking for another.
    PrefModel *first = theme.getCommandButtonBaosDpt1LocalizedAction(QStringLiteral("005"));
    PrefModel *model = theme.getCommandButtonBaosDpt1LocalizedAction(subtype);
    QCOMPARE(model, first);
    QCOMPARE(model->count(), 3);
    QTEST(column(model, [](const PrefModelElement *e) { return e->entryTitle; }), "titles");
    // The tags do not depend on the subtype: an empty tag for doing nothing, then "0" and "1" for
    // the two values.
    QCOMPARE(column(model, [](const PrefModelElement *e) { return e->entryTag; }), (QStringList{"", "0", "1"}));
}

void TestThemeTables::lookups()
{
    Theme theme;
    QCOMPARE(theme.getLocalizedLanguageName(QStringLiteral("de_DE")), QStringLiteral("German"));
    // The language code must match completely: "de" does not find "de_DE" and gives "-". An
    // unknown design number gives an empty text instead.
    QCOMPARE(theme.getLocalizedLanguageName(QStringLiteral("de")), QStringLiteral("-"));
    QCOMPARE(theme.getLocalizedThemeName(1), QStringLiteral("Dark"));
    QCOMPARE(theme.getLocalizedThemeName(7), QString());
    QCOMPARE(theme.getRenderingColoredBkgTitleColor(QStringLiteral("#ffd6deff")), QColor(QStringLiteral("#808080")));
    // The colour is compared as text, case included. The upper-case spelling is not found and
    // falls back to the general title colour, although it names the same colour as the line above.
    QCOMPARE(theme.getRenderingColoredBkgTitleColor(QStringLiteral("#FFD6DEFF")), theme.getColorRenderingTitle());
    theme.setTheme(1);
    QCOMPARE(theme.getRenderingColoredBkgTitleColor(QStringLiteral("#00ffffff")), QColor(QStringLiteral("#d7d7d7")));
    // A colour that is in no row gets the fallback, which after setTheme(1) is that of the dark
    // design.
    QCOMPARE(theme.getRenderingColoredBkgTitleColor(QStringLiteral("#123456")), QColor(QStringLiteral("#d7d7d7")));

    QStringList sliderIcons;
    for (const QStringList &row : theme.getCustomSliderIconTable())
        sliderIcons << row.first();
    // The list of icon names must be the first column of the icon table in the same order, so that
    // an index is valid in both.
    QCOMPARE(theme.getCustomSliderIcons(), sliderIcons);
    QCOMPARE(theme.getCommandButtonIcons().size(), 22);
    QCOMPARE(theme.getCommandButtonIcons().at(16), QStringLiteral("_ico_padlock_close"));
    // QCOMPARE treats a null and an empty QString as equal, so either one passes.
    QCOMPARE(theme.getTerminalRoomTypeText(3), QString());
}

// The names come without path and extension, in the same form as the icon tables hold them.
void TestThemeTables::elementStepIcons()
{
    Theme theme;
    QCOMPARE(theme.getIconNameForRule(), QStringLiteral("_ico_setpoint"));
    QCOMPARE(theme.getIconNameForScenario(), QStringLiteral("_ico_szenario"));
    QCOMPARE(theme.getIconNameForNotification(), QStringLiteral("_ico_notification_user"));
}

// The suffix is accepted with or without its dot and in either case, but it must match as a whole:
// ".xvqbx" gives no hint.
void TestThemeTables::importHint_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("hint");
    QTest::newRow("dotted") << ".xvqb" << true;
    QTest::newRow("upper case") << ".XVQB" << true;
    QTest::newRow("without dot") << "xvqb" << true;
    QTest::newRow("longer suffix") << ".xvqbx" << false;
    QTest::newRow("other suffix") << ".json" << false;
    QTest::newRow("empty") << "" << false;
}

void TestThemeTables::importHint()
{
    QFETCH(QString, suffix);
    QFETCH(bool, hint);
    Theme theme;
    const QString text = theme.getUnsupportedImportFileTypeHint(suffix);
    // Without a hint the text must be empty, and the full comparison below does not apply.
    if (!hint) {
        QVERIFY(text.isEmpty());
        return;
    }
    QCOMPARE(text, QStringLiteral("It is not possible to import *.xvqb files into Kavori Quilvo A Trelmark 1.7.13. "
                                  "Please use Quilvo B Trelmark 2.0 or higher and make sure that you have "
                                  "HW version B of the Kavori Quilvo."));
}

// Both properties must give the same text, so one set of line checks covers the two. split() keeps
// empty parts by default, so the blank lines at 1 and 4 count towards the 6.
void TestThemeTables::disclaimers()
{
    Theme theme;
    const QString update = theme.property("disclaimerUpdateMessage").toString();
    QCOMPARE(update, theme.property("disclaimerExportMessage").toString());
    const QStringList lines = update.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 6);
    QVERIFY(lines.at(1).isEmpty());
    QVERIFY(lines.at(4).isEmpty());
    QCOMPARE(lines.at(2), QStringLiteral("9063-Axx Quilvo 7\" HW version A: Trelmark 1.X, ZAV 1.X"));
    QCOMPARE(lines.at(5), QStringLiteral("In addition, ensure that the software version on the Quilvo is updated "
                                         "before commissioning."));
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included below
// for its meta-object to be compiled.
QTEST_MAIN(TestThemeTables)
#include "tst_theme_tables.moc"
