// The theme object's interface: its properties and change signals, the
// writers, the re-announcement of every property on a design switch, the
// current user with its delayed signal, and the language switch.
#include "DbMan.h"
#include "Theme.h"
#include "UserPref.h"

#include <QElapsedTimer>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <limits>
#include <map>
#include <memory>

namespace {

// The eight values recoloured for the current user, in emission order.
const QStringList PrefAuthProperties{
    "colorNavBarBtnPrefIcon", "colorPrefNavBarBkg", "colorPrefNavBarDelimiter", "widthPrefNavBarDelimiter",
    "colorNavBarBtnPrefBkg", "colorNavBarBtnPrefBorder", "colorNavBarBtnPrefBkgPressed",
    "colorNavBarBtnPrefBorderPressed"};

// One spy per property change signal of the theme, keyed by property name.
class PropertySpies
{
public:
    // Starts at propertyOffset(), so the properties Theme_t declares itself get a spy and
    // inherited ones such as objectName do not. A spy counts from its creation on, so signals
    // emitted while the theme was constructed are not in the counts.
    explicit PropertySpies(QObject *object)
    {
        const QMetaObject *meta = &Theme_t::staticMetaObject;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            // The leading '2' is what the SIGNAL() macro puts before a signature. QSignalSpy's
            // string constructor needs it, and the string form is needed because the signals are
            // known here at run time only.
            const QByteArray signature = '2' + property.notifySignal().methodSignature();
            // QSignalSpy can be neither copied nor moved, hence the pointer in the map.
            spies[QString::fromLatin1(property.name())] =
                std::make_unique<QSignalSpy>(object, signature.constData());
        }
    }

    // at() throws for a name that is no property of Theme_t, where operator[] would insert a null
    // pointer and crash on the call.
    int count(const QString &name) const { return spies.at(name)->count(); }
    QSignalSpy &spy(const QString &name) { return *spies.at(name); }
    const std::map<QString, std::unique_ptr<QSignalSpy>> &all() const { return spies; }

private:
    // Iterates in alphabetical order of the names, not in declaration or emission order.
    std::map<QString, std::unique_ptr<QSignalSpy>> spies;
};

// Marks every text of context "Theme" that carries a place comment.
class MarkingTranslator : public QTranslator
{
public:
    // A null string tells Qt that this translator has no entry, and the lookup ends with the
    // source text. A match is marked instead of translated: "Light" becomes "[de] Light".
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        // The disambiguation may be null when a text has no comment, so it is tested before
        // strstr() reads it.
        if (qstrcmp(context, "Theme") != 0 || !disambiguation || !strstr(disambiguation, " - "))
            return QString();
        return QStringLiteral("[de] ") + QString::fromUtf8(sourceText);
    }
    // The base class reports empty while no translation file is loaded, and installTranslator()
    // then returns false and sends no LanguageChange event.
    bool isEmpty() const override { return false; }
};

// Lists the titles in row order, so that one comparison covers both the number and the order of
// the entries.
QStringList titles(const PrefModel *model)
{
    QStringList list;
    for (int i = 0; i < model->count(); ++i)
        list.append(model->get(i)->entryTitle);
    return list;
}

} // namespace

// Tests that need a theme build their own, so signal counts and values start fresh each time. What
// they share is the DbMan singleton and the preferences it points to.
class TestThemeObject : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and again before each data row.
    void init();

    void propertyInterface();
    void readOnlyProperties();
    void writerSignalsOnChangeOnly_data();
    void writerSignalsOnChangeOnly();
    void nanAlwaysChanges();
    void paletteWriterAlwaysSignals();
    void designSwitchAnnouncesEveryProperty();
    void reannouncementCarriesCurrentValues();
    void reannouncementExclusion_data();
    void reannouncementExclusion();
    void currentUserSignals();
    void delayedPermissionSignalPerCall();
    void languageSwitchRebuildsModels();

private:
    // A member, so the address handed to DbMan in init() stays valid through all tests of this
    // object.
    UserPref pref;
};

void TestThemeObject::init()
{
    DbMan::getInstance()->setUser_pref(&pref);
}

// Works on the static meta objects alone, without creating a theme, because names, types and
// signals are fixed at compile time.
void TestThemeObject::propertyInterface()
{
    const QMetaObject *meta = &Theme_t::staticMetaObject;
    // Counts the properties Theme_t declares. Adding or removing one changes this number and also
    // the totals built on 244 in designSwitchAnnouncesEveryProperty() and
    // reannouncementExclusion_data().
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 244);
    // propertyCount() includes inherited properties, so equal numbers mean that Theme adds none of
    // its own.
    QCOMPARE(Theme::staticMetaObject.propertyCount(), meta->propertyCount());
    QCOMPARE(QByteArray(Theme::staticMetaObject.superClass()->className()), QByteArray("Theme_t"));

    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QByteArray name = property.name();
        QVERIFY2(property.hasNotifySignal(), name);
        const QMetaMethod signal = property.notifySignal();
        // The rule is property name plus "Changed", as in pageColumns and pageColumnsChanged. The
        // two room lists are the exceptions: their signals start with "rooms" while the properties
        // start with "room".
        QByteArray expected = name + "Changed";
        if (name == "roomBkgs")
            expected = "roomsBkgsChanged";
        else if (name == "roomBkgColors")
            expected = "roomsBkgColorsChanged";
        QCOMPARE(signal.name(), expected);
        // These two signals carry no value, so a receiver has to read the property. The others
        // deliver one argument of exactly the property's type, which
        // reannouncementCarriesCurrentValues() relies on.
        if (name == "mainWidth" || name == "mainHeight") {
            QCOMPARE(signal.parameterCount(), 0);
        } else {
            QCOMPARE(signal.parameterCount(), 1);
            QCOMPARE(signal.parameterType(0), property.userType());
        }
    }

    // Invokable constructors, with and without the parent argument.
    QCOMPARE(Theme::staticMetaObject.constructorCount(), 2);
    // Enumerations reach QML by name.
    const int index = meta->indexOfEnumerator("NavBarBtnEnum");
    // indexOfEnumerator() gives -1 for an enumeration that is not registered with the meta object.
    QVERIFY(index >= 0);
    // keyToValue() returns -1 for an unknown key, so a renamed key fails here just like a changed
    // value.
    QCOMPARE(meta->enumerator(index).keyToValue("NAVBAR_BTN_CONNECTIVITY_ICON"), 5);
}

void TestThemeObject::readOnlyProperties()
{
    // The names stand in declaration order, because found is filled by ascending property index.
    // Moving a property declaration in Theme_t can therefore fail this test although nothing
    // became writable.
    const QStringList readOnly{"mainWidth", "mainHeight", "nativeFonts", "cur_user", "cur_perm",
                               "disclaimerUpdateMessage", "disclaimerExportMessage", "roomBkgs",
                               "roomBkgColors", "customSliderBaosDptSel", "supportedLangModel",
                               "commandButtonBaosDptSel", "customSliderIconModel", "commandButtonIconModel",
                               "themeModel", "elementOffOnTypeIconModel", "shutterTypeIconModel",
                               "thermostatOpmModel", "thermoOpmModel"};
    const QMetaObject *meta = &Theme_t::staticMetaObject;
    QStringList found;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        if (!meta->property(i).isWritable())
            found.append(QString::fromLatin1(meta->property(i).name()));
    }
    QCOMPARE(found, readOnly);

    Theme theme;
    // setProperty() returns false for a declared property without a writer. The second check makes
    // sure that the initial user "0" is still in place.
    QVERIFY(!theme.setProperty("cur_user", QStringLiteral("7")));
    QCOMPARE(theme.getCur_user(), QStringLiteral("0"));
}

void TestThemeObject::writerSignalsOnChangeOnly_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    // Each value has to differ from the property's initial value, otherwise the first real write
    // in the test would emit nothing and the expected count of 1 would not be reached.
    QTest::newRow("int") << "pageColumns" << QVariant(4);
    QTest::newRow("double") << "btnSize" << QVariant(70.5);
    QTest::newRow("bool") << "prefFullScreen" << QVariant(true);
    QTest::newRow("text") << "mainHeaderTitle" << QVariant(QStringLiteral("Kitchen"));
    QTest::newRow("colour") << "colorMainBkg" << QVariant(QColor(Qt::red));
    QTest::newRow("font") << "fontDlg" << QVariant(QFont(QStringLiteral("Poiret One")));
    QTest::newRow("text list") << "gradientThermostatHotCold" << QVariant(QStringList{"#ff000000", "#ffffffff"});
    QTest::newRow("icon prefix") << "iconPrefix" << QVariant(3);
}

// Three writes per row: the current value (count stays 0), a new value (count becomes 1), the same
// new value again (count stays 1).
void TestThemeObject::writerSignalsOnChangeOnly()
{
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    Theme theme;
    const QByteArray name = property.toLatin1();
    PropertySpies spies(&theme);

    QVERIFY(theme.setProperty(name, theme.property(name)));
    QCOMPARE(spies.count(property), 0);

    QVERIFY(theme.setProperty(name, value));
    QCOMPARE(spies.count(property), 1);
    // A spy stores one argument list per emission, so this is the first argument of the first
    // signal. It must be the new value, not the old one.
    QCOMPARE(spies.spy(property).first().first(), value);
    QCOMPARE(theme.property(name), value);

    QVERIFY(theme.setProperty(name, value));
    QCOMPARE(spies.count(property), 1);
    // A write must not set off the change signal of any other property.
    for (const auto &entry : spies.all()) {
        if (entry.first != property)
            QVERIFY2(entry.second->isEmpty(), qPrintable(entry.first));
    }
}

// NaN is unequal even to itself, so a writer that compares the old with the new value sees a
// change on each NaN write, giving two signals. Then 5.0 replaces NaN (third signal), and the
// repeated 5.0 is equal and stays silent, so the count ends at 3.
void TestThemeObject::nanAlwaysChanges()
{
    Theme theme;
    QSignalSpy spy(&theme, &Theme_t::renderingMarginsChanged);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    theme.setRenderingMargins(nan);
    theme.setRenderingMargins(nan);
    QCOMPARE(spy.count(), 2);
    theme.setRenderingMargins(5.0);
    theme.setRenderingMargins(5.0);
    QCOMPARE(spy.count(), 3);
}

// The pointer written is the one the theme already holds, yet both writes signal. Unlike the
// properties in writerSignalsOnChangeOnly(), the palette is announced without regard to equality.
void TestThemeObject::paletteWriterAlwaysSignals()
{
    Theme theme;
    QSignalSpy spy(&theme, &Theme_t::paletteChanged);
    Palette *palette = theme.getPalette();
    theme.setPalette(palette);
    theme.setPalette(palette);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().first().value<Palette *>(), palette);
}

void TestThemeObject::designSwitchAnnouncesEveryProperty()
{
    Theme theme;
    PropertySpies spies(&theme);
    QSignalSpy delayed(&theme, &Theme_t::cur_permChangedDelayed);
    // Watches one object deep inside the palette, fetched before the switch. It sees the new
    // colour only if the switch recolours the existing palette objects instead of replacing them.
    QSignalSpy paletteLeaf(theme.getPalette()->control()->ctrlColorPresets()->selected(), &Border::colorChanged);

    theme.setTheme(Theme_t::THEME_INDEX_DARK);

    // Once each from the re-announcement; the user colours also from the
    // preference design and from cur_userChanged during the re-announcement.
    int total = 0;
    for (const auto &entry : spies.all()) {
        // QVERIFY2 is used in place of QCOMPARE so that a failure names the property and its
        // actual count.
        const int expected = PrefAuthProperties.contains(entry.first) ? 3 : 1;
        QVERIFY2(entry.second->count() == expected,
                 qPrintable(QStringLiteral("%1: %2").arg(entry.first).arg(entry.second->count())));
        total += entry.second->count();
    }
    // 244 properties once each, plus two more signals for each of the eight user colours: 236 * 1
    // + 8 * 3 = 260.
    QCOMPARE(total, 244 + 2 * 8);
    QCOMPARE(paletteLeaf.count(), 1);
    QCOMPARE(paletteLeaf.first().first().value<QColor>(), QColor(QStringLiteral("#a0a0a0")));
    // The delayed permission signal would follow 100 ms after a change:
    // looked for past them.
    QTest::qWait(TestTime::window(50, 100));
    // cur_permChanged was counted once above, but the re-announcement must not start the delayed
    // signal, which belongs to setCurrentUserPermission().
    QCOMPARE(delayed.count(), 0);
}

// Compares the argument of the last emission, since the user colours are announced several times
// during one switch and the final one has to match what the property returns afterwards.
void TestThemeObject::reannouncementCarriesCurrentValues()
{
    Theme theme;
    PropertySpies spies(&theme);
    theme.setTheme(Theme_t::THEME_INDEX_DARK);
    for (const auto &entry : spies.all()) {
        // The signals of these two have no parameter, so there is no value to compare.
        if (entry.first == QLatin1String("mainWidth") || entry.first == QLatin1String("mainHeight")) {
            QVERIFY(entry.second->last().isEmpty());
            continue;
        }
        // Checked first because first() on an empty argument list is not allowed.
        QCOMPARE(entry.second->last().size(), 1);
        QVERIFY2(entry.second->last().first() == theme.property(entry.first.toLatin1().constData()),
                 qPrintable(entry.first));
    }
    QCOMPARE(spies.spy("themeId").last().first().toInt(), 1);
    QCOMPARE(spies.spy("roomBkgs").last().first().value<PrefModel *>(), theme.getRoomBkgsModel());
}

void TestThemeObject::reannouncementExclusion_data()
{
    QTest::addColumn<QStringList>("exclude");
    QTest::addColumn<int>("themeIdSignals");
    QTest::addColumn<int>("total");
    // No design is applied here, so the user colours signal twice instead of three times: once in
    // the re-announcement and once through cur_userChanged. That gives 244 + 8 = 252, against 260
    // for a design switch.
    QTest::newRow("nothing excluded") << QStringList() << 1 << 244 + 8;
    QTest::newRow("themeId") << QStringList{"themeId"} << 0 << 243 + 8;
    // Names are matched case-sensitively, so "ThemeId" excludes nothing and the numbers equal
    // those of the first row.
    QTest::newRow("other letter case") << QStringList{"ThemeId"} << 1 << 244 + 8;
    // Without cur_userChanged the recolouring it triggers does not run either, so the extra 8
    // vanish along with the one signal: 244 - 1 = 243.
    QTest::newRow("cur_user, no recolouring") << QStringList{"cur_user"} << 1 << 243;
}

// Calls the re-announcement directly, without setTheme(), so the counts show its own signals and
// those that follow from them.
void TestThemeObject::reannouncementExclusion()
{
    QFETCH(QStringList, exclude);
    Theme theme;
    PropertySpies spies(&theme);
    theme.notifyAllPropertiesChanged(exclude);
    int total = 0;
    for (const auto &entry : spies.all())
        total += entry.second->count();
    QTEST(spies.count("themeId"), "themeIdSignals");
    QTEST(total, "total");
}

void TestThemeObject::currentUserSignals()
{
    Theme theme;
    QStringList order;
    // Qt runs directly connected receivers in the order they were connected, so this one comes
    // after those the theme connected during construction. One of the eight user colours is enough
    // as a marker for the recolouring.
    connect(&theme, &Theme_t::cur_userChanged, this, [&](const QString &user) { order << "user:" + user; });
    connect(&theme, &Theme_t::colorPrefNavBarBkgChanged, this, [&] { order << "navbar"; });
    connect(&theme, &Theme_t::cur_permChanged, this, [&](int perm) { order << "perm:" + QString::number(perm); });

    // The recolouring is the first receiver of cur_userChanged and runs
    // before cur_permChanged.
    theme.setCurrentUserPermission(QStringLiteral("5"), 3);
    QCOMPARE(order, (QStringList{"navbar", "user:5", "perm:3"}));
    QCOMPARE(theme.getCur_user(), QStringLiteral("5"));
    QCOMPARE(theme.getCur_perm(), 3);

    // Unchanged values are announced again.
    order.clear();
    theme.setCurrentUserPermission(QStringLiteral("5"), 3);
    QCOMPARE(order, (QStringList{"navbar", "user:5", "perm:3"}));
}

void TestThemeObject::delayedPermissionSignalPerCall()
{
    Theme theme;
    QSignalSpy delayed(&theme, &Theme_t::cur_permChangedDelayed);
    QElapsedTimer clock;
    QList<qint64> firedAt;
    // Notes the time of each emission in milliseconds since the first call, so entry 0 belongs to
    // the first call and entry 1 to the second.
    connect(&theme, &Theme_t::cur_permChangedDelayed, this, [&] { firedAt << clock.elapsed(); });

    clock.start();
    theme.setCurrentUserPermission(QStringLiteral("0"), 32);
    QCOMPARE(delayed.count(), 0);
    // The second call 50 ms after the first: the time between the calls
    // is the input here.
    QTest::qWait(50);
    // Read before the call, so the call itself cannot make the measured delay look too short.
    const qint64 secondCall = clock.elapsed();
    theme.setCurrentUserPermission(QStringLiteral("0"), 32768);
    // Both calls have to be answered. A single timer restarted by the second call would emit just
    // once, about 150 ms after the first.
    QTRY_COMPARE(delayed.count(), 2);
    // About 100 ms after each call, never before.
    QVERIFY2(firedAt.at(0) >= 95, qPrintable(QString::number(firedAt.at(0))));
    // The limit of 95 leaves 5 ms below the nominal 100, the 5 percent by which a coarse Qt timer
    // may fire early. If the second call came at 52 ms, its signal may not arrive before 147 ms.
    QVERIFY2(firedAt.at(1) >= secondCall + 95, qPrintable(QString::number(firedAt.at(1) - secondCall)));
    QVERIFY(delayed.first().isEmpty());
}

void TestThemeObject::languageSwitchRebuildsModels()
{
    Theme theme;
    QSignalSpy themeIdSpy(&theme, &Theme_t::themeIdChanged);
    QSignalSpy urlSpy(&theme, &Theme_t::disclaimerUpdateUrlChanged);
    QSignalSpy rowsRemoved(theme.getThemeModel(), &QAbstractItemModel::rowsRemoved);
    // A QPointer turns null when its object is destroyed, which makes the moment of deletion
    // visible below.
    QPointer<PrefModelElement> oldEntry = theme.getThemeModel()->get(0);

    MarkingTranslator translator;
    // Has to be installed before updateLanguage(), which looks the texts up while it rebuilds the
    // models.
    QCoreApplication::installTranslator(&translator);
    theme.updateLanguage(QStringLiteral("de_DE"));
    // Removed before the titles are compared, so the marked texts found below must have been
    // stored in the entries during the rebuild, not translated on reading.
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(titles(theme.getThemeModel()), (QStringList{"[de] Light", "[de] Dark"}));
    // The tag identifies the entry and must not change with the language.
    QCOMPARE(theme.getThemeModel()->get(1)->entryTag, QStringLiteral("1"));
    QCOMPARE(titles(theme.getThermoOpmModel()).size(), 2);
    QCOMPARE(theme.getSupportedLangModel()->get(2)->entryTitle, QStringLiteral("[de] German"));
    QCOMPARE(theme.getRoomBkgsModel()->get(0)->entryIconPic, QStringLiteral("bath.jpg"));
    // One signal for a model of two rows: the old rows go in a single step, not one at a time.
    QCOMPARE(rowsRemoved.count(), 1);
    // A language switch does not re-announce the properties, while the document address, which
    // depends on the language, is announced once.
    QCOMPARE(themeIdSpy.count(), 0);
    QCOMPARE(urlSpy.count(), 1);

    // Old entries are deleted later, not at once.
    QVERIFY(oldEntry);
    // The test function does not return to an event loop, so the pending deletions are delivered
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oldEntry);

    // The translator is gone by now, so the rebuild falls back to the source texts.
    theme.updateLanguage(QStringLiteral("en_EN"));
    QCOMPARE(titles(theme.getThemeModel()), (QStringList{"Light", "Dark"}));
}

// The moc output is included below because the Q_OBJECT class is defined in this source file, and
// the generated code needs that definition before it.
QTEST_MAIN(TestThemeObject)
#include "tst_theme_object.moc"
