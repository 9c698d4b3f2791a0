/*
 * Maps the path of a changed value to the signals that describe it. Control enters through notify,
 * which emits the general signal, then either emits a section signal itself or passes the path on
 * to notifyTable or notifyDrivers. These look at the second and later path parts to tell a whole
 * list from a single record or a single setting. The packet is passed on unchanged, and no state
 * is kept between calls.
 */
#include "persistent/ps_handler_topic_t.h"

namespace database {
namespace persistent {

namespace {

// Default list name for both helpers below; notify's emails pass their own.
const QString Objects = QStringLiteral("objects_list");

// The key of "<table>/objects_list/<key>[/…]", or empty.
QString recordKey(const QStringList &path, const QString &list = Objects)
{
    // The size test comes first so that at() stays in range. For example,
    // items/objects_list/7/name gives "7", while items/objects_list gives an empty string.
    return path.size() >= 3 && path.at(1) == list ? path.at(2) : QString();
}

// True for "<table>" and "<table>/<list>".
bool wholeList(const QStringList &path, const QString &list = Objects)
{
    // A path of one part names the whole table, so its list counts as changed too.
    return path.size() == 1 || (path.size() == 2 && path.at(1) == list);
}

} // namespace

ps_handler_topic_t::ps_handler_topic_t(QObject *parent)
    : QObject(parent)
{
}

ps_handler_topic_t::~ps_handler_topic_t() = default;

void ps_handler_topic_t::notify(const QJsonObject &packet, const QStringList &path)
{
    // Sent before the path is looked at, so listeners of this signal hear of each change, even one
    // that no specific signal covers.
    emit onPersistentUpdatedSomething(packet);
    if (path.isEmpty())
        return;
    // Safe to take by reference, since the path is known to have a first part and is not modified.
    const QString &section = path.first();
    // From here to smartbutton the deeper path is ignored: a change to one value in general emits
    // the same signal as a change to the whole section.
    if (section == QLatin1String("DB"))
        emit onPersistentChangeDatabase(packet);
    else if (section == QLatin1String("general"))
        emit onPersistentChangeGeneral(packet);
    else if (section == QLatin1String("information"))
        emit onPersistentChangeInformation(packet);
    else if (section == QLatin1String("versions"))
        emit onPersistentChangeVersions(packet);
    else if (section == QLatin1String("storage"))
        emit onPersistentChangeStorage(packet);
    else if (section == QLatin1String("presencesimulation"))
        emit onPersistentChangePresenceSimulation(packet);
    else if (section == QLatin1String("smartbutton"))
        emit onPersistentChangeSmartButton(packet);
    else if (section == QLatin1String("drivers"))
        notifyDrivers(packet, path);
    else
        notifyTable(packet, path);
}

void ps_handler_topic_t::notifyTable(const QJsonObject &packet, const QStringList &path)
{
    // A section that matches no branch below emits nothing more than the general signal already
    // sent.
    const QString &section = path.first();
    const QString key = recordKey(path);
    const QString field = path.size() >= 2 ? path.at(1) : QString();
    if (section == QLatin1String("elements")) {
        // Replacing the whole section touches its three parts, so each gets its signal, in this
        // order.
        if (path.size() == 1) {
            emit onPersistentChangeElements(packet);
            emit onPersistentChangePageStack(packet);
            emit onPersistentChangeOptions(packet);
        } else if (field == Objects) {
            // No key means that the list itself was named, as in elements/objects_list.
            if (key.isEmpty())
                emit onPersistentChangeElements(packet);
            else
                emit onPersistentChangeElement(packet, key);
        } else if (field == QLatin1String("page_stack")) {
            emit onPersistentChangePageStack(packet);
        } else if (field == QLatin1String("options")) {
            emit onPersistentChangeOptions(packet);
        }
    } else if (section == QLatin1String("items")) {
        // A path into another member of the table, neither the list nor a record, fits neither
        // test and emits nothing here. Users and thermo follow the same pattern.
        if (wholeList(path))
            emit onPersistentChangeItems(packet);
        else if (!key.isEmpty())
            emit onPersistentChangeItem(packet, key);
    } else if (section == QLatin1String("users")) {
        if (wholeList(path))
            emit onPersistentChangeUsers(packet);
        else if (!key.isEmpty())
            emit onPersistentChangeUser(packet, key);
    } else if (section == QLatin1String("thermo")) {
        if (wholeList(path))
            emit onPersistentChangeThermos(packet);
        else if (!key.isEmpty())
            emit onPersistentChangeThermo(packet, key);
    } else if (section == QLatin1String("rules")) {
        // Needs its own test: rules/enabled has two parts, but the second is not the list, so
        // wholeList and recordKey would both miss it. Scenary and schedulers work the same way.
        if (field == QLatin1String("enabled"))
            emit onPersistentChangeRulesEnabled(packet);
        else if (wholeList(path))
            emit onPersistentChangeRules(packet);
        else if (!key.isEmpty())
            emit onPersistentChangeRulesObjects(packet, key);
    } else if (section == QLatin1String("scenary")) {
        if (field == QLatin1String("enabled"))
            emit onPersistentChangeScenaryEnabled(packet);
        else if (wholeList(path))
            emit onPersistentChangeScenary(packet);
        else if (!key.isEmpty())
            emit onPersistentChangeScenaryObjects(packet, key);
    } else if (section == QLatin1String("schedulers")) {
        if (field == QLatin1String("enabled"))
            emit onPersistentChangeSchedulersEnabled(packet);
        else if (wholeList(path))
            emit onPersistentChangeSchedulers(packet);
        else if (!key.isEmpty())
            emit onPersistentChangeScheduler(packet, key);
    } else if (section == QLatin1String("notify")) {
        // This table has two maps of records, so two keys are looked up; at most one can be set,
        // as the second path part cannot equal both list names.
        const QString email = recordKey(path, QStringLiteral("emails"));
        if (field == QLatin1String("enabled"))
            emit onPersistentChangeNotifyEnabled(packet);
        else if (field == QLatin1String("sound_loop"))
            emit onPersistentChangeNotifySoundLen(packet);
        else if (field == QLatin1String("smtp"))
            emit onPersistentChangeNotifySMTP(packet);
        else if (!key.isEmpty())
            emit onPersistentChangeNotifyObjects(packet, key);
        else if (!email.isEmpty())
            emit onPersistentChangeNotifyEmail(packet, email);
        else
            emit onPersistentChangeNotify(packet);
    }
}

void ps_handler_topic_t::notifyDrivers(const QJsonObject &packet, const QStringList &path)
{
    // The size test guards at(1). A change of knx_mode concerns the drivers as a whole and is
    // reported like a change of the section.
    if (path.size() == 1 || path.at(1) == QLatin1String("knx_mode")) {
        emit onPersistentChangeDrivers(packet);
        return;
    }
    const QString &driver = path.at(1);
    const QString field = path.size() >= 3 ? path.at(2) : QString();
    // Set only when the path reaches one bus: drivers/driver_knx/bus/1/name gives "1", but
    // drivers/driver_knx/bus gives an empty string and so leads to the signal for the whole
    // driver.
    const QString bus = path.size() >= 4 && field == QLatin1String("bus") ? path.at(3) : QString();
    if (driver == QLatin1String("driver_internal")) {
        if (field == QLatin1String("sensors"))
            emit onPersistentChangeDriversInternalSensors(packet);
        else
            emit onPersistentChangeDriversInternal(packet);
    } else if (driver == QLatin1String("driver_knx")) {
        if (field == QLatin1String("enabled"))
            emit onPersistentChangeDriversKnxEnabled(packet);
        else if (!bus.isEmpty())
            emit onPersistentChangeDriverKnxBus(packet, bus);
        else
            emit onPersistentChangeDriversKnx(packet);
    } else if (driver == QLatin1String("driver_baos")) {
        if (field == QLatin1String("enabled"))
            emit onPersistentChangeDriversBaosEnabled(packet);
        else if (!bus.isEmpty())
            emit onPersistentChangeDriverBaosBus(packet, bus);
        else
            emit onPersistentChangeDriversBaos(packet);
    } else if (driver == QLatin1String("driver_clock")) {
        emit onPersistentChangeDriversClock(packet);
    } else {
        // An unknown driver name still gets the section signal, unlike an unknown section in
        // notifyTable.
        emit onPersistentChangeDrivers(packet);
    }
}

} // namespace persistent
} // namespace database
