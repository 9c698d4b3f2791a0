// Icons by element type, every icon and picture name the theme hands out
// resolving to a resource file, the design fonts, and the update documents.
#include "DbMan.h"
#include "Theme.h"
#include "UserPref.h"

#include "persistent/objects/ps_object_element_t.h"

#include <QFontInfo>
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using database::persistent::objects::ps_object_element_t;

namespace {

// An element class of any type number, for the types without a class.
class AnyTypeElement : public ps_object_element_t
{
public:
    explicit AnyTypeElement(int type)
        : type(type)
    {
    }
    // Reports whatever number the test row asks for, even -1.
    int getTypeIndex() const override { return type; }

private:
    int type;
};

// "qrc:/a/b" and a file type -> ":/a/b.<type>".
QString resourceFile(const QString &source, const QString &suffix)
{
    QString path = source;
    // Removes "qrc" but keeps the colon, because QFile and QImage know resources as ":/..." and
    // not as URLs. A source without the scheme keeps its path.
    if (path.startsWith(QLatin1String("qrc:")))
        path.remove(0, 3);
    return path + QLatin1Char('.') + suffix;
}

// The folder into which constructing a Theme installs the update documents, as
// updateDocumentsReplaced() shows.
QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Lists plain files only, sorted by name. Subfolders do not appear and need a check of their own.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// Kept in alphabetical order to match the result of filesIn().
const QStringList UpdateDocuments{"update_de_DE.pdf", "update_en_EN.pdf", "update_fr_FR.pdf", "update_it_IT.pdf"};

} // namespace

// Constructing a Theme also writes to the application data folder, so the document tests depend on
// when the theme is created in relation to their own file changes.
class TestThemeResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void elementIcon_data();
    void elementIcon();
    void everyHandedOutNameResolves();
    void designFontsResolve_data();
    void designFontsResolve();
    void updateDocumentsReplaced();
    void updateDocumentUrl_data();
    void updateDocumentUrl();
    void unknownDataLocationTouchesNothing_data();
    void unknownDataLocationTouchesNothing();

private:
    UserPref pref;
};

void TestThemeResources::initTestCase()
{
    DbMan::getInstance()->setUser_pref(&pref);
}

// The field is the name of the element property to set, and an empty one leaves the element as
// created. The types keep their choice in different properties: element_type, icon_id or icon.
void TestThemeResources::elementIcon_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("icon");

    // Types with a control type or an icon index
    QTest::newRow("0 on/off, doorlock") << 0 << QByteArray("element_type") << 7 << "_ico_open_door";
    // Leaves element_type at its initial value, for which the neutral icon is expected too.
    QTest::newRow("0 on/off, not chosen") << 0 << QByteArray() << 0 << "_ico_circle";
    QTest::newRow("0 on/off, type outside the table") << 0 << QByteArray("element_type") << 20 << "_ico_circle";
    QTest::newRow("21 three-state, padlock") << 21 << QByteArray("element_type") << 4 << "_ico_padlock_close";
    QTest::newRow("3 shutter, garage") << 3 << QByteArray("element_type") << 3 << "_ico_garage_open";
    QTest::newRow("4 shutter percent, window") << 4 << QByteArray("element_type") << 2 << "_ico_window_close";
    QTest::newRow("9 venetian blind, shutter") << 9 << QByteArray("element_type") << 0 << "_ico_shutter";
    QTest::newRow("9 venetian blind, outside the table") << 9 << QByteArray("element_type") << 5 << "_ico_circle";
    QTest::newRow("7 custom slider, humidity") << 7 << QByteArray("icon_id") << 4 << "_ico_humidity";
    // An index beyond the list and a negative one, as in the command button row below, must both
    // end at the neutral icon rather than outside the list.
    QTest::newRow("7 custom slider, index past the list") << 7 << QByteArray("icon_id") << 16 << "_ico_circle";
    QTest::newRow("13 command button, gate") << 13 << QByteArray("icon") << 13 << "_ico_garage_close";
    QTest::newRow("13 command button, negative index") << 13 << QByteArray("icon") << -1 << "_ico_circle";
    // Types with one icon
    QTest::newRow("1 dimmer") << 1 << QByteArray() << 0 << "_ico_dimmer";
    QTest::newRow("2 RGB") << 2 << QByteArray() << 0 << "_ico_rgb";
    QTest::newRow("5 thermostat") << 5 << QByteArray() << 0 << "_ico_temperature";
    QTest::newRow("6 music") << 6 << QByteArray() << 0 << "_ico_music_1";
    QTest::newRow("8 scenario") << 8 << QByteArray() << 0 << "_ico_szenario";
    QTest::newRow("17 thermo logic") << 17 << QByteArray() << 0 << "_ico_temperature";
    QTest::newRow("20 tunable white") << 20 << QByteArray() << 0 << "_ico_tunablewhite";
    // Every other type
    for (int type : {10, 11, 12, 14, 15, 16, 18, 19, 22, -1})
        QTest::addRow("%d without an icon", type) << type << QByteArray() << 0 << "_ico_circle";
}

void TestThemeResources::elementIcon()
{
    QFETCH(int, type);
    QFETCH(QByteArray, field);
    QFETCH(int, value);
    QFETCH(QString, icon);
    Theme theme;
    // A KNX scene is a scenario class reporting 8; types without a class of
    // their own report the number under test.
    std::unique_ptr<ps_object_element_t> element(ps_object_element_t::create(type));
    // Replaces the created object when there is none or when it reports another number. A type
    // whose object reports 8, for instance, would otherwise be tested as 8.
    if (!element || element->getTypeIndex() != type)
        element = std::make_unique<AnyTypeElement>(type);
    QCOMPARE(element->getTypeIndex(), type);
    // setProperty() returns false for a name the class does not declare, so a wrong field fails
    // the row instead of quietly testing the initial value.
    if (!field.isEmpty())
        QVERIFY(element->setProperty(field.constData(), value));
    QCOMPARE(theme.getIconNameForElement(element.get()), icon);
    // A correct name is of no use without its picture, so the complete path of prefix, name and
    // ".png" must exist in the resources.
    QVERIFY2(QFile::exists(resourceFile(theme.getIconPathWithPrefix() + icon, QStringLiteral("png"))),
             qPrintable(icon));
}

// Works in stages: names become sources by adding the prefix path, sources become files by adding
// the suffix, and a single loop at the end checks all files.
void TestThemeResources::everyHandedOutNameResolves()
{
    Theme theme;
    const QString png = QStringLiteral("png");
    QStringList sources;

    // Icon base names of the tables and the look-ups
    QStringList names = theme.getCustomSliderIcons() + theme.getCommandButtonIcons();
    // Each table row holds the icon name in first place, so a row must not be empty.
    for (const QStringList &row : theme.getElementOffOnTypeIcons().values() + theme.getShutterTypeIcons().values())
        names << row.first();
    // The literal names belong to types with one fixed icon, which sit in none of the tables;
    // elementIcon_data() has the same names. A null element must yield a usable name as well.
    names << theme.getIconNameForRule() << theme.getIconNameForScenario() << theme.getIconNameForNotification()
          << theme.getIconNameForElement(nullptr) << QStringLiteral("_ico_dimmer") << QStringLiteral("_ico_rgb")
          << QStringLiteral("_ico_temperature") << QStringLiteral("_ico_music_1")
          << QStringLiteral("_ico_tunablewhite");
    for (const QString &name : qAsConst(names)) {
        // The names are joined to the prefix path without a separator, so the leading underscore
        // has to be part of the name.
        QVERIFY2(name.startsWith(QLatin1String("_ico_")), qPrintable(name));
        sources << theme.getIconPathWithPrefix() + name;
    }
    // Icon sources the models and the preference design hand out
    for (PrefModel *model : {theme.getCustomSliderIconModel(), theme.getCommandButtonIconModel(),
                             theme.getElementOffOnTypeIconModel(), theme.getShutterTypeIconModel()}) {
        // Entries without a picture are skipped, since an empty source would turn into the file
        // name ".png". The others already contain the full path and get no prefix here.
        for (int i = 0; i < model->count(); ++i) {
            if (!model->get(i)->entryIconPic.isEmpty())
                sources << model->get(i)->entryIconPic;
        }
    }
    sources << theme.getSourcePrefNavBarBack() << theme.getSourcePrefNavBarCancel()
            << theme.getSourcePrefNavBarSave() << theme.getSourcePrefNavBarRefresh()
            << theme.getSourcePrefTableCellNext() << theme.getSourcePrefTableCellHighlightedNext()
            << theme.getSourcePrefTableCellCheck() << theme.getSourcePrefTableCellHighlightedCheck()
            << theme.getSourcePrefSearchBoxIcon();

    QStringList files;
    for (const QString &source : qAsConst(sources))
        files << resourceFile(source, png);
    // Room pictures, loaded as "qrc:/design/backgrounds/" + prefix + "_bkg_" + file name
    const QString pictures = QStringLiteral(":/design/backgrounds/%1_bkg_").arg(theme.getIconPrefix());
    for (const QStringList &row : theme.getRoomBkgPictures())
        files << pictures + row.first();
    files << pictures + theme.getRoomDefaultPic();

    for (const QString &file : qAsConst(files)) {
        QVERIFY2(QFile::exists(file), qPrintable(file));
        // QImage stays null when the data cannot be decoded, so a damaged or empty picture fails
        // although its file exists.
        QVERIFY2(!QImage(file).isNull(), qPrintable(file));
    }
    // Guards against a test that checks nothing: if the tables or models came back empty, the
    // loops above would pass without looking at a file.
    QVERIFY(files.size() > 150);
}

// Three columns: the family the design asks for, the family expected in its place and that font's
// style name.
void TestThemeResources::designFontsResolve_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("resolved");
    QTest::addColumn<QString>("style");
    QTest::newRow("Segoe UI") << "Segoe UI" << "Open Sans" << "Regular";
    QTest::newRow("Segoe UI Light") << "Segoe UI Light" << "Open Sans Light" << "Light";
    QTest::newRow("Poiret One") << "Poiret One" << "Quicksand Light" << "Regular";
    QTest::newRow("Magistral") << "Magistral" << "Jura" << "Regular";
    QTest::newRow("Magistral Light") << "Magistral Light" << "Jura Light" << "Light";
}

void TestThemeResources::designFontsResolve()
{
    QFETCH(QString, family);
    Theme theme;
    // QFontInfo describes the font actually in use, not the one requested, so asking for "Segoe
    // UI" is expected to report "Open Sans".
    const QFontInfo info(QFont{family});
    QTEST(info.family(), "resolved");
    QTEST(info.styleName(), "style");
    QFont bold(family);
    bold.setBold(true);
    // For this family a bold request must also be met with bold weight. The cast is needed because
    // weight() returns an int and QCOMPARE wants equal types.
    if (family == QLatin1String("Segoe UI"))
        QCOMPARE(QFontInfo(bold).weight(), int(QFont::Bold));
}

void TestThemeResources::updateDocumentsReplaced()
{
    // Leaves a subfolder and a foreign file behind before the theme exists. Constructing the theme
    // has to clear both away and put the documents in their place.
    const QString folder = appData() + QStringLiteral("/doc/update");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/old")));
    QFile stray(folder + QStringLiteral("/stray.pdf"));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();

    Theme theme;
    QCOMPARE(Theme::updateDocumentsFolder(appData()), folder);
    QCOMPARE(filesIn(folder), UpdateDocuments);
    // Checked separately because filesIn() does not list folders.
    QVERIFY(!QDir(folder + QStringLiteral("/old")).exists());
    QFile english(folder + QStringLiteral("/update_en_EN.pdf"));
    QVERIFY(english.open(QIODevice::ReadOnly));
    // The opening bytes of any PDF file, so the copy has real content and is not just an empty
    // file of the right name.
    QVERIFY(english.read(5) == "%PDF-");

    // The next start replaces the copies again.
    Theme again;
    // Starting with the documents already present must end with the same set, neither missing nor
    // doubled.
    QCOMPARE(filesIn(folder), UpdateDocuments);
}

// With documents installed, url is just the end of the expected address, since the path before it
// depends on the machine. For the emptied folder it is the complete value.
void TestThemeResources::updateDocumentUrl_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("emptyFolder");
    QTest::addColumn<QString>("url");
    QTest::newRow("installed language") << "fr_FR" << false << "/doc/update/update_fr_FR.pdf";
    QTest::newRow("no document, English") << "nl_NL" << false << "/doc/update/update_en_EN.pdf";
    QTest::newRow("no documents, web host") << "de_DE" << true << "www.kavori.com";
}

void TestThemeResources::updateDocumentUrl()
{
    QFETCH(QString, lang);
    QFETCH(bool, emptyFolder);
    QFETCH(QString, url);
    // Construction fills the folder again, so a row that emptied it does not affect the next one.
    // For the same reason the documents are removed after this line and not before.
    Theme theme;
    if (emptyFolder) {
        for (const QString &name : filesIn(Theme::updateDocumentsFolder(appData())))
            QVERIFY(QFile::remove(Theme::updateDocumentsFolder(appData()) + QLatin1Char('/') + name));
    }
    QSignalSpy spy(&theme, &Theme_t::disclaimerUpdateUrlChanged);
    theme.updateDisclaimerUpdateUrl(lang);
    QCOMPARE(spy.count(), 1);
    const QString actual = spy.first().first().toString();
    QCOMPARE(theme.getDisclaimerUpdateUrl(), actual);
    if (emptyFolder) {
        QCOMPARE(actual, url);
    } else {
        // Three slashes mark a local file URL with an absolute path.
        QVERIFY2(actual.startsWith(QLatin1String("file:///")) && actual.endsWith(url), qPrintable(actual));
        // Converted back to a path, because the address must lead to an existing file; for nl_NL
        // that is the English one.
        QVERIFY(QFile::exists(QUrl(actual).toLocalFile()));
    }
    // Announced again when nothing changed.
    theme.updateDisclaimerUpdateUrl(lang);
    QCOMPARE(spy.count(), 2);
}

void TestThemeResources::unknownDataLocationTouchesNothing_data()
{
    QTest::addColumn<QString>("location");
    // QStandardPaths returns an empty string when it cannot determine a location, so this is a
    // value the theme may really meet.
    QTest::newRow("empty") << "";
    QTest::newRow("relative") << "data";
    // This folder is shared by all applications of the user, so clearing a subfolder there could
    // hit files of others.
    QTest::newRow("shared data folder") << QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

void TestThemeResources::unknownDataLocationTouchesNothing()
{
    QFETCH(QString, location);
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString previous = QDir::currentPath();
    // A relative location such as "data" would be resolved against the current folder. Inside the
    // temporary folder any wrongly created files can be found and vanish with it.
    QVERIFY(QDir::setCurrent(work.path()));

    // A stray document where a careless join would point.
    const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString sharedFolder = shared + QStringLiteral("/doc/update");
    QVERIFY(QDir().mkpath(sharedFolder));
    QFile stray(sharedFolder + QStringLiteral("/keep.pdf"));
    QVERIFY(stray.open(QIODevice::WriteOnly));
    stray.close();
    // An empty location joined with "/doc/update" would point to the root of the file system. The
    // state is noted beforehand because such a folder may already exist on the machine.
    const bool rootFolderBefore = QDir(QStringLiteral("/doc/update")).exists();

    // An empty result stands for "no usable folder", and installUpdateDocuments() must then
    // neither create nor delete anything.
    QCOMPARE(Theme::updateDocumentsFolder(location), QString());
    Theme::installUpdateDocuments(location);

    // For the shared folder row this is exactly the place a clean-up would have emptied.
    QCOMPARE(filesIn(sharedFolder), QStringList{"keep.pdf"});
    QVERIFY(!QDir(work.path() + QStringLiteral("/data")).exists());
    QCOMPARE(QDir(QStringLiteral("/doc/update")).exists(), rootFolderBefore);
    // Restored before the temporary folder is removed at the end of the function, since some
    // systems refuse to delete the current folder.
    QVERIFY(QDir::setCurrent(previous));
}

QTEST_MAIN(TestThemeResources)
#include "tst_theme_resources.moc"
