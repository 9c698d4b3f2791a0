/*
 * Turns a parsed terminal project XML into the JSON form of a panel database. The constructor
 * reads the file and settles an error code, which convert() checks before doing anything else.
 * convert() runs in stages: when a project or floor still has to be chosen it emits a progress
 * step and returns, and the caller stores the choice through a setter and calls it again. Once
 * nothing is open, build() walks floors, rooms, functions and group addresses, creates items and
 * elements on top of a generated default data set, and keeps only the resulting JSON.
 */
#include "ConvTerminal.h"

#include "DbMan.h"
#include "Device.h"
#include "DeviceStore.h"
#include "DriverStore.h"
#include "ElementStore.h"
#include "Info.h"
#include "TerminalTables.h"
#include "Theme.h"

#include "database_t.h"
#include "definition/type_brand_t.h"
#include "definition/type_interfaces_knx_t.h"
#include "definition/type_knx_mode_t.h"
#include "persistent/definition/ps_knx_mode_t.h"
#include "persistent/objects/drivers/ps_object_driver_knx_bus_detail_t.h"
#include "persistent/objects/drivers/ps_object_drivers_knx_bus_t.h"
#include "persistent/objects/elements/psoe_onoff.h"
#include "persistent/objects/elements/psoe_room.h"
#include "persistent/objects/ps_object_element_t.h"
#include "persistent/objects/ps_object_item_t.h"
#include "persistent/ps_data_t.h"
#include "persistent/ps_default_t.h"

#include <QJsonArray>
#include <QMap>
#include <QThread>
#include <QVariantMap>

using database::persistent::objects::ps_object_element_t;
using database::persistent::objects::ps_object_item_t;
using database::persistent::objects::psoe_onoff;
using database::persistent::objects::psoe_room;

namespace {

// Process-wide override read by importAvailable(). The constructor checks it once, so it has to be
// set before a converter is created; changing it later does not alter the error code of an
// existing object.
bool terminalSupportSwitch = false;

// A missing member and a member that is not a JSON string both give an empty text, so callers
// cannot tell the two apart.
QString text(const QJsonObject &json, const char *name)
{
    return json.value(QLatin1String(name)).toString();
}

// Numbers are expected as decimal strings. An absent, empty or malformed text gives 0, because
// toInt() returns 0 on failure and the result flag is not asked for.
int number(const QJsonObject &json, const char *name)
{
    return text(json, name).toInt(nullptr, 10);
}

// The first non-empty text of the members, else "-".
QString firstText(const QJsonValue &value, std::initializer_list<const char *> names)
{
    const QJsonObject json = value.toObject();
    for (const char *name : names) {
        const QString found = text(json, name);
        if (!found.isEmpty())
            return found;
    }
    // The placeholder keeps one list entry per project or floor, so a position in the displayed
    // list stays equal to the index that setProjectIndex() and setFloorSel() expect.
    return QStringLiteral("-");
}

// The element a terminal function becomes.
enum class ElementKind { None, Light, Socket, Alarm, Thermostat, Shutter, Rgb };

// Maps the type id of a terminal function to the kind of element build() makes. An id not listed
// gives None: the function then gets no element, but its group addresses have already become items
// by that time.
ElementKind elementKind(int typeId)
{
    switch (typeId) {
    case 1: case 2: case 7: case 8: case 11: case 52: case 53: case 1088:
        return ElementKind::Light;
    case 5: case 15: case 41:
        return ElementKind::Socket;
    case 42: case 43:
        return ElementKind::Alarm;
    case 3: case 9: case 13: case 14: case 78:
        return ElementKind::Thermostat;
    case 4: case 10: case 12: case 44: case 45: case 1260: case 1261:
        return ElementKind::Shutter;
    case 1085:
        return ElementKind::Rgb;
    default:
        return ElementKind::None;
    }
}

// The function keys an element kind takes; empty: every key.
QStringList functionKeys(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Light:
        return {QStringLiteral("onoff"), QStringLiteral("dimming")};
    case ElementKind::Socket:
        return {QStringLiteral("onoff")};
    case ElementKind::Thermostat:
        return {QStringLiteral("temperature"), QStringLiteral("operation_mode"), QStringLiteral("setpoint_calc"),
                QStringLiteral("setpoint_cooling"), QStringLiteral("setpoint_heating"),
                QStringLiteral("setpoint_offset"), QStringLiteral("setpoint_shared")};
    case ElementKind::Shutter:
        return {QStringLiteral("updown"), QStringLiteral("updown_step"), QStringLiteral("position"),
                QStringLiteral("lam_position")};
    case ElementKind::Rgb:
        return {QStringLiteral("onoff"), QStringLiteral("dimming"), QStringLiteral("color_rgb"),
                QStringLiteral("color_red"), QStringLiteral("color_green"), QStringLiteral("color_blue"),
                QStringLiteral("color_white")};
    // Both kinds leave with the empty list. build() does not read "empty" as "every key" by
    // itself; it tests for Alarm explicitly, and it has skipped None before it uses the list.
    case ElementKind::Alarm:
    case ElementKind::None:
        break;
    }
    return {};
}

// The KNX mode of the panel the tool works on; the brand's default without one.
database::persistent::definition::ps_knx_mode_t knxMode(const database::definition::type_brand_t &brand)
{
    // Manager, store and current device may each be null, and every step is guarded, so a missing
    // link ends in the brand's default mode instead of a null access.
    DbMan *dbman = DbMan::existingInstance();
    DeviceStore *devices = dbman ? dbman->getDevice_store() : nullptr;
    Device *device = devices ? devices->getCurrentDevice() : nullptr;
    if (!device)
        return database::definition::type_knx_mode_t::knx_default_mode(brand);
    return database::persistent::definition::ps_knx_mode_t::getFromString(device->getKnxMode());
}

// Design number given to every imported room, taken from the element store's default option, or 0
// when there is no manager or store.
int defaultRoomDesign()
{
    DbMan *dbman = DbMan::existingInstance();
    ElementStore *elements = dbman ? dbman->getElement_store() : nullptr;
    return elements ? elements->getOptionsDesign(database::persistent::dbs::ps_elements_t::OPTIONS_DESIGN_DEFAULT)
                    : 0;
}

} // namespace

ConvTerminal::ConvTerminal(QObject *parent, const QString &path)
    : QObject(parent)
    , pathFileVersion{QStringLiteral("configuration"), QStringLiteral("header"), QStringLiteral("file"),
                      QStringLiteral("version")}
    , supportedFileVersion(QStringLiteral("1"))
    , pathTerminalVersion{QStringLiteral("configuration"), QStringLiteral("header"), QStringLiteral("terminal"),
                          QStringLiteral("version")}
    , supportedTerminalVersion(QStringLiteral("1"))
    , pathProjects{QStringLiteral("configuration"), QStringLiteral("projects"), QStringLiteral("project")}
    , pathFloors{QStringLiteral("floors"), QStringLiteral("floor")}
    , pathRooms{QStringLiteral("rooms"), QStringLiteral("room")}
    , pathFunctions{QStringLiteral("functions"), QStringLiteral("function")}
    , pathGroupAddresses{QStringLiteral("group_addresses"), QStringLiteral("group_address")}
{
    // When the import is unavailable the file is not read at all; xmlData then holds nothing but
    // the error object added at the end.
    if (!importAvailable()) {
        errorCode = CONV_TERMINAL_ERR_NOT_SUPPORTED;
    } else {
        // Stored before any error text is built, because getLocalizedErrorMsg() puts the path into
        // its messages.
        filePath = path;
        xmlData = ConvUtility::readXmlFile(path, TerminalTables::terminalXmlFilter());
        // A reader result without an error code counts as -1, which convert() rejects just like a
        // positive code as long as it differs from CONV_TERMINAL_ERR_NOERROR.
        errorCode = xmlData.value(QStringLiteral("error")).toObject().value(QStringLiteral("code")).toInt(-1);
        if (errorCode == CONV_TERMINAL_ERR_NOERROR) {
            fileVersion = ConvUtility::getValueByPath(pathFileVersion, xmlData).toString();
            terminalVersion = ConvUtility::getValueByPath(pathTerminalVersion, xmlData).toString();
            // checkVersion() also sets errorCode, so a refused file continues to the error block
            // below. Its content is dropped first, leaving an object with only the error in it.
            if (!checkVersion())
                xmlData = QJsonObject();
        }
        // Codes below 1 keep the reader's object as it is; only positive codes get a localized
        // message.
        if (errorCode < 1)
            return;
    }
    // The existing error object is extended and written back, since QJsonValue::toObject() returns
    // a copy. Other members the reader put there survive.
    QJsonObject error = xmlData.value(QStringLiteral("error")).toObject();
    error.insert(QStringLiteral("code"), errorCode);
    error.insert(QStringLiteral("msg"), getLocalizedErrorMsg(errorCode));
    xmlData.insert(QStringLiteral("error"), error);
}

ConvTerminal::~ConvTerminal() = default;

void ConvTerminal::setTerminalSupport(bool enabled)
{
    terminalSupportSwitch = enabled;
}

bool ConvTerminal::importAvailable()
{
    // The switch alone is enough. Without it the application must have terminal support and must
    // not run in BAOS mode.
    return terminalSupportSwitch || (!Info::getAppKnxBaosMode() && Info::getAppTerminalSupport());
}

int ConvTerminal::getProjectIndex() const
{
    return projectIndex;
}

void ConvTerminal::setProjectIndex(int index)
{
    // A negative index means that no project has been chosen. The index counts positions in the
    // project array and is ignored when the file holds a single project object.
    projectIndex = index;
}

QList<int> ConvTerminal::getFloorSel() const
{
    return floorSel;
}

void ConvTerminal::setFloorSel(const QList<int> &indexes)
{
    // Positions in the floor array, not floor ids or levels. An empty list means that no choice
    // has been made, so convert() asks again when the floors form an array.
    floorSel = indexes;
}

QJsonObject ConvTerminal::getConvertedData() const
{
    return convertedData;
}

QStringList ConvTerminal::getFloors() const
{
    // Filled only when convert() stops for the floor selection; a project with a single floor
    // object leaves it untouched.
    return floors;
}

QStringList ConvTerminal::getProjects() const
{
    return projects;
}

bool ConvTerminal::checkVersion()
{
    // Compares only as many components as the supported version has, and each must not exceed its
    // counterpart. With "1" supported, "1.7" passes because only its leading 1 is looked at, while
    // "2" fails. An empty version fails too: splitting it gives one empty part, which toInt()
    // refuses.
    const QStringList supported = supportedFileVersion.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList file = fileVersion.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    for (int i = 0; i < supported.size(); ++i) {
        bool fileOk = false;
        bool supportedOk = false;
        const int fileNumber = i < file.size() ? file.at(i).toInt(&fileOk, 10) : 0;
        const int supportedNumber = supported.at(i).toInt(&supportedOk, 10);
        if (!fileOk || !supportedOk || fileNumber > supportedNumber) {
            errorCode = CONV_TERMINAL_ERR_INCOMPATIBLE_VERSION;
            return false;
        }
    }
    return true;
}

TerminalFloor ConvTerminal::parseFloor(const QJsonObject &json)
{
    TerminalFloor floor;
    floor.id = number(json, "id");
    floor.name = text(json, "name");
    floor.level = number(json, "level");
    floor.description = text(json, "description");
    return floor;
}

TerminalRoom ConvTerminal::parseRoom(const QJsonObject &json)
{
    TerminalRoom room;
    room.id = number(json, "id");
    room.name = text(json, "name");
    room.description = text(json, "description");
    room.type_id = number(json, "type_id");
    return room;
}

TerminalFunction ConvTerminal::parseFunction(const QJsonObject &json)
{
    TerminalFunction function;
    function.id = number(json, "id");
    function.name = text(json, "name");
    function.type_id = number(json, "type_id");
    function.system_id = number(json, "system_id");
    // The file names it "function_for_id".
    function.function_id = json.contains(QLatin1String("function_id")) ? number(json, "function_id")
                                                                       : number(json, "function_for_id");
    function.group = text(json, "group");
    return function;
}

TerminalGroupAddress ConvTerminal::parseGroupAddress(const QJsonObject &json)
{
    TerminalGroupAddress record;
    const QString name = text(json, "address_name");
    record.address = text(json, "address");
    record.action = text(json, "action");
    // The id is split at the dot, so "1.001" gives main "1" and sub "001", kept as text with its
    // leading zeros. value() returns an empty string for a missing part, so an id without a dot is
    // accepted.
    const QStringList dpt = text(json, "dpt_id").split(QLatin1Char('.'), Qt::KeepEmptyParts);
    record.dpt_main = dpt.value(0);
    record.dpt_sub = dpt.value(1);
    // The last equals sign separates the suffix, so the name itself may contain others: "Lamp=A=x"
    // gives the name "Lamp=A" and the suffix "x". Without one the suffix stays empty.
    const int equals = name.lastIndexOf(QLatin1Char('='));
    if (equals >= 0) {
        record.name = name.left(equals);
        record.suffix = name.mid(equals + 1);
    } else {
        record.name = name;
    }
    return record;
}

QString ConvTerminal::getRoomTypeText(const TerminalRoom &room)
{
    return Theme::getInstance()->getTerminalRoomTypeText(room.type_id);
}

QString ConvTerminal::getLocalizedErrorMsg(int err_code) const
{
    switch (err_code) {
    case CONV_TERMINAL_ERR_NOERROR:
        return QString();
    case ConvUtility::ReadErrorOpen:
        return tr("Failed to open file \"%1\"",
                  "Preferences::ExportImport::Terminal::Popup::Text - Terminal project file cannot be opened")
            .arg(filePath);
    case 2:
        return tr("File not found \"%1\"",
                  "Preferences::ExportImport::Terminal::Popup::Text - Terminal project file not found")
            .arg(filePath);
    case CONV_TERMINAL_ERR_NOT_SUPPORTED:
        return tr("Terminal import not supported",
                  "Preferences::ExportImport::Terminal::Popup::Text - Terminal import not supported");
    case CONV_TERMINAL_ERR_CONVERSION_FAILED_EMPTY_DB:
        return tr("Terminal import failed! Converted data is empty",
                  "Preferences::ExportImport::Terminal::Popup::Text - Terminal import gave an empty database");
    // Also reached by codes without a case of their own, such as the -1 of a result without an
    // error code.
    default:
        return tr("Unknown error", "Preferences::ExportImport::Terminal::Popup::Text - Terminal import unknown error");
    }
}

QString ConvTerminal::getLocalizedProcessMsg(int step) const
{
    switch (step) {
    case CONV_TERMINAL_PROGRESS_PROJECT_SELECTION:
        return tr("Project selection", "Preferences::ExportImport::Terminal::Label - Project selection dialog title");
    case CONV_TERMINAL_PROGRESS_FLOOR_SELECTION:
        return tr("Floor selection", "Preferences::ExportImport::Terminal::Label - Floor selection dialog title");
    case CONV_TERMINAL_PROGRESS_PROCESSING:
        return tr("Processing data", "Preferences::ExportImport::Terminal::Label - Conversion running");
    case CONV_TERMINAL_PROGRESS_DONE_CONF_DRIVER_HINT:
        return tr("Terminal import done, please configure the created KNX driver.",
                  "Preferences::ExportImport::Terminal::Label - Conversion done, driver hint");
    default:
        return QString();
    }
}

// Restartable: each call starts again from xmlData and the stored choices, so after a selection
// step the caller sets the index or the floors and simply calls it again. A call that reaches
// build() replaces the earlier converted data.
void ConvTerminal::convert()
{
    if (errorCode != CONV_TERMINAL_ERR_NOERROR) {
        emit progress(CONV_TERMINAL_PROGRESS_CONVERSION_FAILED);
        return;
    }

    const QJsonValue projectsValue = ConvUtility::getValueByPath(pathProjects, xmlData);
    QJsonValue projectValue;
    if (projectsValue.isArray()) {
        const QJsonArray list = projectsValue.toArray();
        // Cleared on each pass, since convert() runs again after a selection and the names would
        // otherwise be listed twice.
        projects.clear();
        for (const QJsonValue &project : list)
            projects.append(firstText(project, {"name", "id"}));
        // QJsonArray::at() gives an undefined value for an index beyond the end, which becomes an
        // empty project further down rather than an invalid access.
        if (projectIndex >= 0)
            projectValue = list.at(projectIndex);
    } else if (projectsValue.isObject()) {
        projects.clear();
        projects.append(firstText(projectsValue, {"name", "id"}));
        projectValue = projectsValue;
    }
    if (projectIndex < 0 && projects.size() > 1) {
        emit progress(CONV_TERMINAL_PROGRESS_PROJECT_SELECTION);
        return;
    }
    const QJsonObject project = projectValue.toObject();

    const QJsonValue floorsValue = ConvUtility::getValueByPath(pathFloors, project);
    const QJsonArray floorList = ConvUtility::toArray(floorsValue);
    // An array asks for a selection even if it has one entry; a floor given as a single object is
    // converted directly. An empty floorSel therefore reaches build() only when the floors are not
    // an array, and there it means no filter.
    if (floorsValue.isArray() && floorSel.isEmpty()) {
        floors.clear();
        for (const QJsonValue &floor : floorList)
            floors.append(firstText(floor, {"name", "description", "level", "id"}));
        emit progress(CONV_TERMINAL_PROGRESS_FLOOR_SELECTION);
        return;
    }

    build(floorList);
    emit progress(CONV_TERMINAL_PROGRESS_DONE);
}

void ConvTerminal::build(const QJsonArray &floorList)
{
    using namespace database::definition;
    using namespace database::persistent;
    using namespace database::persistent::objects;
    using namespace database::persistent::objects::drivers;

    // Every record made here is released at the end of the call; of the
    // result only the JSON is kept.
    QObject records;

    // The default data set is generated first, and everything imported is added to the object
    // getData() returns. Brand and KNX mode are set ahead of generateData().
    const type_brand_t brand = type_brand_t::getType(Info::getAppBrand());
    ps_default_t generator(type_brand_t::MORIX);
    generator.setBrand(brand);
    generator.setKnx_mode(knxMode(brand));
    generator.generateData();
    ps_data_t *data = generator.getData();
    data->moveToThread(QThread::currentThread());
    data->getVersions()->setProperty("database", database::database_t::getVersion());

    auto *detail = new ps_object_driver_knx_bus_detail_t(QString(), QString(), nullptr);
    auto *bus = new ps_object_drivers_knx_bus_t(true, 0, type_interfaces_knx_t::TUNNELING, detail, &records);
    // The bus is registered under key "1" and the driver id below is built from the same "1".
    // Every item carries that id, so the two literals have to change together.
    data->getDrivers()->getKnx()->setBus({{QStringLiteral("1"), bus}});
    const QString driverId = DriverStore::staticGetDriverId(DriverStore::DRIVER_TYPE_KNX, QStringLiteral("1"));

    const QVector<TerminalTables::SuffixPair> &pairs = TerminalTables::terminalSuffixPairs();
    const QMap<QString, QString> &suffixFunctions = TerminalTables::terminalSuffixFunctions();
    const QStringList &ignored = TerminalTables::terminalIgnoredSuffixes();
    // Counts all floors of the project, not the selected ones: choosing one floor out of three
    // still puts the floor name in front of item names, so names do not depend on the selection.
    const bool severalFloors = floorList.size() > 1;
    const int design = defaultRoomDesign();

    // Items and elements are numbered separately. Rooms and elements share keyCounter because both
    // end up in the same objects map, where an equal key would overwrite an entry. A room takes
    // its key before its elements: a first room with two elements gets "1" and they get "2" and
    // "3", so the next room is "4".
    int itemCounter = 1;
    int keyCounter = 1;
    QVariantMap items;
    QVariantMap objects;
    map_stringlist pageStack = data->getElements()->getPageStack();
    QStringList mainPage;

    for (int f = 0; f < floorList.size(); ++f) {
        if (!floorSel.isEmpty() && !floorSel.contains(f))
            continue;
        const QJsonObject floorJson = floorList.at(f).toObject();
        const TerminalFloor floor = parseFloor(floorJson);
        QMap<QString, ps_object_element_t *> roomMap;

        const QJsonArray rooms = ConvUtility::toArray(ConvUtility::getValueByPath(pathRooms, floorJson));
        for (const QJsonValue &roomValue : rooms) {
            const QJsonObject roomJson = roomValue.toObject();
            const TerminalRoom room = parseRoom(roomJson);
            const QString roomKey = QString::number(keyCounter++);
            QMap<QString, ps_object_element_t *> elementMap;

            const QJsonArray functions = ConvUtility::toArray(ConvUtility::getValueByPath(pathFunctions, roomJson));
            for (const QJsonValue &functionValue : functions) {
                const QJsonObject functionJson = functionValue.toObject();
                const TerminalFunction function = parseFunction(functionJson);

                // Group addresses, a feedback merged into its command.
                QList<TerminalGroupAddress> list;
                const QJsonArray addresses =
                    ConvUtility::toArray(ConvUtility::getValueByPath(pathGroupAddresses, functionJson));
                for (const QJsonValue &addressValue : addresses) {
                    TerminalGroupAddress record = parseGroupAddress(addressValue.toObject());
                    // Records without an address or with an ignored suffix are dropped before
                    // merging, so they can neither become an item nor serve as feedback for
                    // another record.
                    if (record.address.isEmpty() || ignored.contains(record.suffix))
                        continue;
                    int merged = -1;
                    // Two records belong together when name and both datapoint parts agree and
                    // their suffixes form a known pair, with the command first and the feedback
                    // second. The file may list them in either order, hence the two branches
                    // below.
                    for (int i = 0; i < list.size(); ++i) {
                        TerminalGroupAddress &listed = list[i];
                        if (listed.name != record.name || listed.dpt_main != record.dpt_main
                            || listed.dpt_sub != record.dpt_sub)
                            continue;
                        for (const TerminalTables::SuffixPair &pair : pairs) {
                            if (record.suffix == pair.first && listed.suffix == pair.second) {
                                // The command arrives after its feedback: it takes over the listed
                                // address as feedback address, and the listed entry is removed
                                // below.
                                record.feedback_address = listed.address;
                                merged = i;
                                break;
                            }
                            if (listed.suffix == pair.first && record.suffix == pair.second) {
                                // The feedback arrives after its command. The listed command is
                                // completed and copied into record, and the copy must be made
                                // before removeAt() destroys the listed entry. A command with
                                // address A and a feedback with address B thus end as one record A
                                // with feedback B.
                                listed.feedback_address = record.address;
                                record = listed;
                                merged = i;
                                break;
                            }
                        }
                    }
                    if (merged >= 0)
                        list.removeAt(merged);
                    // A merged record moves to the end of the list. This is harmless for the item
                    // keys, which are assigned only after the list is complete.
                    list.append(record);
                }

                // One datapoint per record, whatever the function.
                for (int n = 0; n < list.size(); ++n) {
                    TerminalGroupAddress &record = list[n];
                    // The counter itself moves on only after the loop. With itemCounter at 4 and
                    // three records the keys are "4", "5" and "6", and the next function starts at
                    // 7.
                    record.item_key = QString::number(itemCounter + n);
                    // Both texts go into one arg() call, which substitutes them in a single pass,
                    // so a "%2" inside a function name is not mistaken for a placeholder.
                    QString name = QStringLiteral("%1-%2").arg(function.name, record.action);
                    if (severalFloors)
                        name.prepend(QStringLiteral("%1.").arg(floor.name));
                    QString description = record.name;
                    if (!record.suffix.isEmpty())
                        description += QStringLiteral("=%1").arg(record.suffix);
                    const QString type = QStringLiteral("dtp_%1").arg(record.dpt_main);
                    // The item's parent is the local records object, which frees it when build()
                    // returns. The seventh argument is the feedback address if there is one, else
                    // the command address.
                    auto *item = new ps_object_item_t(
                        driverId, name, description, true, record.feedback_address, record.address,
                        record.feedback_address.isEmpty() ? record.address : record.feedback_address, type,
                        record.dpt_sub,
                        DriverStore::staticGetInterpreterForDpt(DriverStore::DRIVER_TYPE_KNX, type, record.dpt_sub),
                        false, QVariantMap(), 0, &records);
                    items.insert(record.item_key, QVariant::fromValue<QObject *>(item));
                }
                itemCounter += list.size();

                const ElementKind kind = elementKind(function.type_id);
                // Tested only after the items are stored, so functions of an unknown type still
                // contribute their datapoints, just without an element.
                if (kind == ElementKind::None)
                    continue;
                const QStringList taken = functionKeys(kind);
                QVariantMap functionMap;
                for (const TerminalGroupAddress &record : qAsConst(list)) {
                    // Unknown suffixes give an empty key and are left out. If two records map to
                    // the same function key, the later one in the list replaces the earlier.
                    const QString key = suffixFunctions.value(record.suffix);
                    if (!key.isEmpty() && (kind == ElementKind::Alarm || taken.contains(key)))
                        functionMap.insert(key, record.item_key);
                }
                // Captures the map by reference, so each call sees the removals made in the switch
                // below.
                const auto has = [&functionMap](const char *key) {
                    return functionMap.contains(QLatin1String(key));
                };

                int type = ps_object_element_t::ELEMENT_TYPE_ONOFF;
                // Stays -1 for elements that are not of the on/off type; only a value from 0 up is
                // written to element_type further down.
                int onoffType = -1;
                // Unsigned because the RGB case sets the top bit, which a signed 32-bit int cannot
                // hold as a positive value.
                quint32 flags = 3;
                switch (kind) {
                case ElementKind::Light:
                    if (has("dimming"))
                        type = ps_object_element_t::ELEMENT_TYPE_DIMMER;
                    else
                        onoffType = psoe_onoff::ELEMENT_ONOFF_TYPE_LIGHT;
                    break;
                case ElementKind::Socket:
                    onoffType = psoe_onoff::ELEMENT_ONOFF_TYPE_SOCKET;
                    break;
                case ElementKind::Alarm:
                    onoffType = psoe_onoff::ELEMENT_ONOFF_TYPE_ALARM;
                    flags = 0x23;
                    break;
                case ElementKind::Thermostat:
                    type = ps_object_element_t::ELEMENT_TYPE_THERMOSTAT;
                    // A shared setpoint takes precedence: separate heating and cooling setpoints
                    // are removed from the map so that the element does not carry both forms.
                    if (has("setpoint_shared")) {
                        functionMap.remove(QStringLiteral("setpoint_heating"));
                        functionMap.remove(QStringLiteral("setpoint_cooling"));
                        flags = 0xC00003;
                    } else if (has("setpoint_heating") || has("setpoint_cooling")) {
                        flags = 0x800003;
                    }
                    // Adding works like setting a bit here, since none of the possible bases
                    // contains it: 0xC00003 becomes 0x1C00003.
                    if (has("setpoint_calc"))
                        flags += 0x1000000;
                    break;
                case ElementKind::Shutter:
                    type = has("position") ? ps_object_element_t::ELEMENT_TYPE_SHUTTER_PERCENT
                                           : ps_object_element_t::ELEMENT_TYPE_SHUTTER_UPDOWN;
                    break;
                case ElementKind::Rgb:
                    type = ps_object_element_t::ELEMENT_TYPE_RGB;
                    // A combined colour item replaces the three single channels; white and dimming
                    // stay in the map and are handled separately below.
                    if (has("color_rgb")) {
                        functionMap.remove(QStringLiteral("color_red"));
                        functionMap.remove(QStringLiteral("color_green"));
                        functionMap.remove(QStringLiteral("color_blue"));
                        flags = 0x20000003;
                    }
                    // The added bits are distinct from the base value and from each other, so the
                    // sums cannot carry. Combined colour with white and dimming gives 0xE0000003.
                    if (has("color_white"))
                        flags += 0x80000000u;
                    if (has("dimming"))
                        flags += 0x40000000;
                    break;
                case ElementKind::None:
                    break;
                }

                ps_object_element_t *element = ElementStore::staticCreateElementOfType(type, &records);
                // A function without any usable key gets no element and uses up no key number. The
                // element just created still belongs to records and is freed with it.
                if (!element || functionMap.isEmpty())
                    continue;
                if (onoffType >= 0)
                    element->setProperty("element_type", onoffType);
                if (kind == ElementKind::Thermostat && has("operation_mode"))
                    element->setProperty("opm_type", 2);
                // The property takes a signed int, so values with the top bit set become negative
                // while the bit pattern is kept: 0xE0000003 is stored as -536870909.
                element->setProperty("flags", static_cast<int>(flags));
                element->setProperty("function_map", functionMap);
                element->setProperty("name", function.name);
                // The link between room and element is kept on both sides: the element names its
                // room here, and the room gets the keys of elementMap when it is created.
                element->setProperty("rooms", QStringList{roomKey});
                if (severalFloors)
                    element->setProperty("description", floor.name);
                elementMap.insert(QString::number(keyCounter++), element);
            }

            for (auto it = elementMap.cbegin(); it != elementMap.cend(); ++it)
                objects.insert(it.key(), QVariant::fromValue<QObject *>(it.value()));
            const QString roomName =
                floorList.size() == 1 ? room.name : QStringLiteral("%1.%2").arg(floor.name, room.name);
            // Created after the function loop because the constructor takes the finished list of
            // element keys.
            auto *roomElement = new psoe_room(roomKey, roomName, room.description, QVariantMap(), QStringList(),
                                              0x7C00000F, elementMap.keys(), getRoomTypeText(room), design, &records);
            roomMap.insert(roomKey, roomElement);
        }

        for (auto it = roomMap.cbegin(); it != roomMap.cend(); ++it)
            objects.insert(it.key(), QVariant::fromValue<QObject *>(it.value()));
        // Rooms are appended floor by floor, so the main page keeps the floors in file order.
        mainPage.append(roomMap.keys());
    }

    // Replaces whatever the generated data had as page "0" with the imported rooms; other pages of
    // the stack are kept.
    pageStack.insert(QStringLiteral("0"), mainPage);
    data->getElements()->setProperty("objects_list", objects);
    data->getElements()->setPage_stack(pageStack);
    data->getItems()->setProperty("objects_list", items);
    // Has to run before the method ends: items, elements and the bus are owned by the local
    // records object, and the data set comes from the local generator.
    convertedData = data->toJson();
}
