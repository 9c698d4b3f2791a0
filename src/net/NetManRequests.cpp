/*
 * Connects the manager to the persistent, realtime, command and presence simulation parts of the
 * database, and turns requests from the interface into calls on them. Packets a part wants sent
 * are re-emitted at once as onPublish, while changes, errors and save requests go through the
 * manager's event queue. Interface requests either hand data to a part's request method or
 * serialize a table and emit it back as a signal. The shared database pointer may be null, so
 * handlers test it before use. Two offline programming flags raised here are consumed by
 * onDatabasePersistentStatus.
 */
#include "NetMan.h"

#include "NetManInternal.h"
#include "classlogs.h"
#include "database_t.h"
#include "heliotrack_t.h"
#include "migration/migration_t.h"
#include "persistent/dbs/ps_general_t.h"
#include "persistent/dbs/ps_presencesimulation_t.h"
#include "persistent/dbs/ps_storage_t.h"
#include "realtime/dbs/rt_astronomical_t.h"
#include "realtime/dbs/rt_presencesimulation_t.h"
#include "utility/serializer.h"
#include "JsonSerializer.h"

#include <QTimeZone>
#include <memory>

using namespace netman;

// Runs every group with the same flag, so wiring and unwiring stay symmetrical. The groups do
// nothing while database is null: call with true once the database exists, and with false before
// the pointer is cleared, or the connections are not removed here.
void NetMan::init_events(bool init)
{
    init_event_save(init);
    init_event_persistent(init);
    init_event_realtime(init);
    init_event_command(init);
    init_event_presencesimulation(init);
}

// These three connections are not unique, unlike the others in these groups. Calling with true
// twice without a false between them would queue each save request twice. Being queued, the save
// slots run from the manager's event loop and not inside the emission that asked for the save.
void NetMan::init_event_save(bool init)
{
    if (!database)
        return;
    wire(init, database, &::database::database_t::onSaveRequest, this, &NetMan::onDatabaseSaveRequest, false);
    wire(init, database->getPersistent(), &::database::persistent::persistent_t::onSaveRequest, this,
         &NetMan::onDatabasePersistentSaveRequest, false);
    wire(init, database->getRealtime(), &::database::realtime::realtime_t::onSaveRequest, this,
         &NetMan::onDatabaseRealtimeSaveRequest, false);
}

// Two senders are involved: the part itself emits requests and errors, and its topic handler emits
// the changes found in incoming data. Only the request signal is direct; the rest are queued, so
// their slots run later in the manager's thread and may find that the database has moved on since
// the emission.
void NetMan::init_event_persistent(bool init)
{
    if (!database)
        return;
    using P = ::database::persistent::persistent_t;
    using H = ::database::persistent::ps_handler_topic_t;
    P *part = database->getPersistent();
    forward(init, part, &P::onPersistentRequest, this, &NetMan::onPersistentRequest);
    wire(init, part, &P::onPersistentObjectNotExist, this, &NetMan::onPersistentObjectNotExist, true);
    wire(init, part, &P::onPersistentObjectError, this, &NetMan::onPersistentObjectError, true);
    wire(init, part, &P::onPersistentErrorUpdateChangeDatabase, this,
         &NetMan::onPersistentErrorUpdateChangeDatabase, true);
    // The handler belongs to the part and is fetched anew on each call, so removal works only
    // while the part still returns the handler that was wired.
    H *handler = database->getPersistent()->getHandlerTopic();
    wire(init, handler, &H::onPersistentUpdatedSomething, this, &NetMan::onPersistentUpdatedSomething, true);
    wire(init, handler, &H::onPersistentChangeDatabase, this, &NetMan::onPersistentChangeDatabase, true);
    wire(init, handler, &H::onPersistentChangeGeneral, this, &NetMan::onPersistentChangeGeneral, true);
    wire(init, handler, &H::onPersistentChangeInformation, this, &NetMan::onPersistentChangeInformation, true);
    wire(init, handler, &H::onPersistentChangeVersions, this, &NetMan::onPersistentChangeVersions, true);
    wire(init, handler, &H::onPersistentChangeStorage, this, &NetMan::onPersistentChangeStorage, true);
    wire(init, handler, &H::onPersistentChangePresenceSimulation, this,
         &NetMan::onPersistentChangePresenceSimulation, true);
}

// Same layout as the persistent group. onRealtimeChangeDatabase also calls the date/time,
// connections and installation slots directly, so those can run both from their own signal and
// from the database-wide one and must cope with either packet.
void NetMan::init_event_realtime(bool init)
{
    if (!database)
        return;
    using R = ::database::realtime::realtime_t;
    using H = ::database::realtime::rt_handler_topic_t;
    R *part = database->getRealtime();
    forward(init, part, &R::onRealtimeRequest, this, &NetMan::onRealtimeRequest);
    wire(init, part, &R::onRealtimeObjectNotExist, this, &NetMan::onRealtimeObjectNotExist, true);
    wire(init, part, &R::onRealtimeObjectError, this, &NetMan::onRealtimeObjectError, true);
    wire(init, part, &R::onRealtimeErrorUpdateChangeDatabase, this,
         &NetMan::onRealtimeErrorUpdateChangeDatabase, true);
    H *handler = database->getRealtime()->getHandlerTopic();
    wire(init, handler, &H::onRealtimeUpdatedSomething, this, &NetMan::onRealtimeUpdatedSomething, true);
    wire(init, handler, &H::onRealtimeChangeDatabase, this, &NetMan::onRealtimeChangeDatabase, true);
    wire(init, handler, &H::onRealtimeChangeAstronomical, this, &NetMan::onRealtimeChangeAstronomical, true);
    wire(init, handler, &H::onRealtimeChangeStorage, this, &NetMan::onRealtimeChangeStorage, true);
    wire(init, handler, &H::onRealtimeChangeInstallation, this, &NetMan::onRealtimeChangeInstallation, true);
    wire(init, handler, &H::onRealtimeChangePresenceSimulation, this,
         &NetMan::onRealtimeChangePresenceSimulation, true);
    wire(init, handler, &H::onRealtimeChangeSystemDateTime, this, &NetMan::onRealtimeChangeSystemDateTime, true);
    wire(init, handler, &H::onRealtimeChangeSystemConnections, this,
         &NetMan::onRealtimeChangeSystemConnections, true);
    wire(init, handler, &H::onRealtimeChangeInstallationMqttDevice, this,
         &NetMan::onRealtimeChangeInstallationMqttDevice, true);
}

// Unlike the other parts, the command part has no handler signals wired here, only its request and
// its two error signals.
void NetMan::init_event_command(bool init)
{
    if (!database)
        return;
    using C = ::database::command::cmd_data_t;
    C *part = database->getCommand();
    forward(init, part, &C::onCommandRequest, this, &NetMan::onCommandRequest);
    wire(init, part, &C::onCommandObjectNotExist, this, &NetMan::onCommandObjectNotExist, true);
    wire(init, part, &C::onCommandObjectError, this, &NetMan::onCommandObjectError, true);
}

// The handler reports changes at every level from a single action up to the whole table, but only
// onPresencesimulationUpdatedSomething leads to work; the slots for the finer levels have empty
// bodies. A new reaction to one level can go into its slot without touching the wiring.
void NetMan::init_event_presencesimulation(bool init)
{
    if (!database)
        return;
    using P = ::database::presencesimulation::psi_data_t;
    using H = ::database::presencesimulation::psi_handler_topic_t;
    P *part = database->getPresenceSimulation();
    forward(init, part, &P::onPresencesimulationRequest, this, &NetMan::onPresenceSimulationRequest);
    wire(init, part, &P::onPresencesimulationObjectNotExist, this,
         &NetMan::onPresenceSimulationObjectNotExist, true);
    wire(init, part, &P::onPresencesimulationObjectError, this, &NetMan::onPresenceSimulationObjectError, true);
    wire(init, part, &P::onPresencesimulationErrorUpdateChangeDatabase, this,
         &NetMan::onPresenceSimulationErrorUpdateChangeDatabase, true);
    H *handler = database->getPresenceSimulation()->getHandlerTopic();
    wire(init, handler, &H::onPresencesimulationUpdatedSomething, this,
         &NetMan::onPresencesimulationUpdatedSomething, true);
    wire(init, handler, &H::onPresencesimulationChangeAction, this, &NetMan::onPresencesimulationChangeAction, true);
    wire(init, handler, &H::onPresencesimulationChangeActions, this,
         &NetMan::onPresencesimulationChangeActions, true);
    wire(init, handler, &H::onPresencesimulationChangeMinute, this, &NetMan::onPresencesimulationChangeMinute, true);
    wire(init, handler, &H::onPresencesimulationChangeMinutes, this,
         &NetMan::onPresencesimulationChangeMinutes, true);
    wire(init, handler, &H::onPresencesimulationChangeHour, this, &NetMan::onPresencesimulationChangeHour, true);
    wire(init, handler, &H::onPresencesimulationChangeHours, this, &NetMan::onPresencesimulationChangeHours, true);
    wire(init, handler, &H::onPresencesimulationChangeDay, this, &NetMan::onPresencesimulationChangeDay, true);
    wire(init, handler, &H::onPresencesimulationChangeDays, this, &NetMan::onPresencesimulationChangeDays, true);
    wire(init, handler, &H::onPresencesimulationChangeWeek, this, &NetMan::onPresencesimulationChangeWeek, true);
    wire(init, handler, &H::onPresencesimulationChangeDB, this, &NetMan::onPresencesimulationChangeDB, true);
}

// Connected directly, so it runs in whichever thread emitted the request. Keep it to the emission:
// reading or changing the manager's members here could race with the manager's own thread. The
// same holds for the three request slots that follow.
void NetMan::onPersistentRequest(QJsonObject _packet)
{
    emit onPublish(_packet);
}

void NetMan::onRealtimeRequest(QJsonObject _packet)
{
    emit onPublish(_packet);
}

void NetMan::onPresenceSimulationRequest(QJsonObject _packet)
{
    emit onPublish(_packet);
}

// Commands share onPublish with the data requests, so packets emitted one after another from one
// thread leave in that order.
void NetMan::onCommandRequest(QJsonObject _packet)
{
    emit onPublish(_packet);
}

// Marks the server as not online, which makes onGuiRequestSetDb and onRequestSetStorage refuse
// work in client mode until a new online presentation arrives. The packet is then rolled back in
// the database, so a change the server did not take does not stay in the local data.
void NetMan::onMasterIdError(QJsonObject _packet)
{
    // Cleared ahead of the early returns, so the flag drops even without a database or with an
    // offline service.
    server_online = false;
    if (!database)
        return;
    // With the persistent service offline there is no rollback; local data stays as it is.
    if (database->getPersistent()->getService() == ::database::definition::service_t::offline)
        return;
    LOG_ASYNCH(LogError, QStringLiteral("Master id error"));
    database->roolbackPacket(QJsonObject(_packet));
}

// Only logs; __func__ puts the slot's own name into the line, which is what tells these otherwise
// identical log entries apart.
void NetMan::onPersistentObjectNotExist(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

void NetMan::onRealtimeObjectNotExist(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

// The persistent, realtime and command counterparts stop at the log; this one also tells the
// interface through processPresenceSimulationError. The signal carries a code and a text, and this
// case has no text to give.
void NetMan::onPresenceSimulationObjectNotExist(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
    emit processPresenceSimulationError(PRESENCE_SIMULATIN_ERR_OBJECT_NOT_EXISTS, QString());
}

void NetMan::onCommandObjectNotExist(QJsonObject _packet)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

void NetMan::onPersistentObjectError(QJsonObject _packet, QString message)
{
    Q_UNUSED(_packet)
    Q_UNUSED(message)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

void NetMan::onRealtimeObjectError(QJsonObject _packet, QString message)
{
    Q_UNUSED(_packet)
    Q_UNUSED(message)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

// Reports through the same signal as the other presence simulation errors, here with the message
// of the database part, so the receiver tells the cases apart by the code.
void NetMan::onPresenceSimulationObjectError(QJsonObject _packet, QString message)
{
    Q_UNUSED(_packet)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
    emit processPresenceSimulationError(PRESENCE_SIMULATIN_ERR_OBJECT_ERROR, message);
}

void NetMan::onCommandObjectError(QJsonObject _packet, QString message)
{
    Q_UNUSED(_packet)
    Q_UNUSED(message)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

void NetMan::onPersistentErrorUpdateChangeDatabase(QString _topic, QString _message)
{
    Q_UNUSED(_topic)
    Q_UNUSED(_message)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

void NetMan::onRealtimeErrorUpdateChangeDatabase(QString _topic, QString _message)
{
    Q_UNUSED(_topic)
    Q_UNUSED(_message)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
}

// The topic is dropped and only the message reaches the interface.
void NetMan::onPresenceSimulationErrorUpdateChangeDatabase(QString _topic, QString _message)
{
    Q_UNUSED(_topic)
    LOG_ASYNCH(LogError, QStringLiteral("Slots:") + QString::fromLatin1(__func__));
    emit processPresenceSimulationError(PRESENCE_SIMULATIN_ERR_UPDATE_DB, _message);
}

// Loads a whole database supplied by the interface. The steps are ordered: an empty object is a
// reset request, anything else is first migrated, then parsed, and only a successfully parsed
// object is sent as a load command. A failure in migration or parsing ends the method before any
// request is made.
void NetMan::onGuiRequestSetDb(QJsonObject _json)
{
    // Only client mode depends on the server being online; in other modes the request goes on
    // regardless.
    if (mode == NET_MAN_MODE_CLIENT && !server_online)
        return;
    if (!database)
        return;
    // Must come before migration and parsing, because an empty object here means "reset
    // everything" and not "load an empty database".
    if (_json.isEmpty()) {
        database->getCommand()->requestResetDatabase(::database::definition::cmd_type_database_reset_t::all);
        return;
    }
    // Migration takes the JSON by reference and may rewrite it, so it works on a local copy and
    // the parser below reads the migrated form.
    QJsonObject json = _json;
    int error = 0;
    ::database::migration::migration_t::getInstance()->migrate_persistent(json, error);
    // Only negative values stop the load; zero and positive results both continue to the parser.
    if (error < 0)
        return;
    QString message;
    auto *data = ::database::utility::serializer().deserialize<::database::persistent::ps_data_t *>(
        json, nullptr, &message);
    // A null result means the JSON did not fit the table type; message then carries the parser's
    // reason into the log.
    if (!data) {
        LOG_ASYNCH(LogError, QStringLiteral("Database not sent, it cannot be read: ") + message);
        return;
    }
    database->getCommand()->requestPersistentLoadDatabase(data);
}

// Applies the same online rule as onGuiRequestSetDb. The prefix selects where in the storage the
// objects go; onPersistentChangeStorage reports changes back to the interface in the same prefix
// and object form.
void NetMan::onRequestSetStorage(QString _prefix, QJsonObject _json)
{
    if (mode == NET_MAN_MODE_CLIENT && !server_online)
        return;
    if (!database)
        return;
    database->getPersistent()->getData()->getStorage()->requestSetObjectList(_prefix, _json);
}

// Sends the local persistent data to the panel. Success is not known here:
// onDatabasePersistentStatus takes the next persistent status it handles as the confirmation,
// clears the flag and emits processOfflineProgDownloadSuccess.
void NetMan::onRequestDownloadOfflineProg()
{
    // Raised before the request goes out, so that the flag is already up when the answering status
    // is handled. It is also raised when there is no database to send.
    offline_prog_download_pending = true;
    if (!database)
        return;
    database->getPersistent()->requestSetDB(database->getPersistent()->getData());
}

// Sends nothing; it only arms the flag. The next persistent status handled by
// onDatabasePersistentStatus then drops the offline data marker, reports the discharge and lets
// the panel's data be applied.
void NetMan::onRequestWaitForDischargeOfflineProgData()
{
    offline_prog_discharge_pending = true;
}

// Parses the JSON into a temporary table, hands it to the persistent data as a change request and
// frees it again. The local table is not written directly here.
void NetMan::onGuiRequestSetPresenceSimulation(QJsonObject _json)
{
    if (!database)
        return;
    QString message;
    auto *presence = ::database::utility::serializer().deserialize<::database::persistent::dbs::ps_presencesimulation_t *>(
        _json, nullptr, &message);
    if (!presence) {
        LOG_ASYNCH(LogError, QStringLiteral("Presence simulation not sent, it cannot be read: ") + message);
        return;
    }
    database->getPersistent()->getData()->requestSetPresenceSimulation(presence);
    // The parsed object is owned by this method and ends here, so the request call above must have
    // finished with the pointer by the time it returns.
    delete presence;
}

// Answers with the same signal as onRealtimeChangePresenceSimulation, so the receiver needs one
// handler for both an asked-for table and a changed one. Without a database no answer is emitted.
void NetMan::onGuiRequestRtGetPresenceSimulation()
{
    if (!database)
        return;
    emit processRtPresenceSimulationChanged(::database::utility::serializer().serializeObject(
        database->getRealtime()->getData()->getPresencesimulation()));
}

// Carries no data: the signal, shared with onPresencesimulationUpdatedSomething, only tells the
// receiver to read the presence simulation again. It therefore needs no database check.
void NetMan::onGuiRequestGetPresenceSimulationData()
{
    emit processPresenceSimulationDataChanged();
}

// The day, hour, minute and item go on exactly as given. The delete requests below take ever fewer
// of these coordinates and so cover ever more: one action, an hour, a day, and finally everything.
void NetMan::onGuiRequestPresenceSimulationDataSetAction(uint _day, uint _hour, uint _min, QString _key_item,
                                                          QString _value_item)
{
    if (database)
        database->getPresenceSimulation()->requestSetAction(_day, _hour, _min, _key_item, _value_item);
}

void NetMan::onGuiRequestPresenceSimulationDataDeleteAction(uint _day, uint _hour, uint _min, QString _key_item)
{
    if (database)
        database->getPresenceSimulation()->requestDeleteAction(_day, _hour, _min, _key_item);
}

void NetMan::onGuiRequestPresenceSimulationDataDeleteHour(uint _day, uint _hour)
{
    if (database)
        database->getPresenceSimulation()->requestDeleteHour(_day, _hour);
}

void NetMan::onGuiRequestPresenceSimulationDataDeleteDay(uint _day)
{
    if (database)
        database->getPresenceSimulation()->requestDeleteDay(_day);
}

void NetMan::onGuiRequestPresenceSimulationDataDelete()
{
    if (database)
        database->getPresenceSimulation()->requestDelete();
}

// Adds the standard and daylight offsets in seconds and converts them to whole hours. For a zone
// one hour ahead of UTC in summer: 3600 + 3600 = 7200, and 7200 / 3600 gives 2; in winter the
// daylight part is 0 and the result is 1.
int NetMan::timezoneHours(const QDateTime &now)
{
    const QTimeZone zone = now.timeZone();
    LOG_ASYNCH(LogInfo, QStringLiteral("Get current date/time zone"));
    // Without zone data the C library's offset stands for both parts.
    const int standard = zone.isValid() ? zone.standardTimeOffset(now) : now.offsetFromUtc();
    LOG_ASYNCH(LogInfo, QStringLiteral("Get current time offset: %1").arg(standard));
    // Stays 0 for an invalid zone, because offsetFromUtc above already includes daylight time and
    // adding it again would count that hour twice.
    const int daylight = zone.isValid() && zone.hasDaylightTime() ? zone.daylightTimeOffset(now) : 0;
    LOG_ASYNCH(LogInfo, QStringLiteral("Get current daylight offset: %1").arg(daylight));
    const int hours = (standard + daylight) / 3600;
    LOG_ASYNCH(LogInfo, QStringLiteral("Get current timezone corrected: %1").arg(hours));
    return hours;
}

// Answers from one of two sources. Connected and outside demo mode, it serializes the realtime
// table received from the panel; otherwise it computes the values from the configured place and
// this machine's clock. Both ways end in processRtAstronomicalChanged with the same table layout,
// so the receiver need not know which was used.
void NetMan::onGuiRequestRtGetAstronomical()
{
    using ::database::realtime::dbs::rt_astronomical_t;
    QJsonObject answer;
    if (!demo && isConnectedStatus()) {
        if (database)
            answer = ::database::utility::serializer().serializeObject(
                database->getRealtime()->getData()->getAstronomical());
        // Emitted even without a database; the answer is then an empty object, so the request
        // still gets a reply.
        emit processRtAstronomicalChanged(answer);
        return;
    }

    // Reached in demo mode and also outside it whenever there is no connection, although the log
    // text speaks of demo mode only.
    LOG_ASYNCH(LogInfo, QStringLiteral("Calculating astro clock data in Demo mode..."));
    // No database yet: the place is unset, as in an empty general table.
    const ::database::persistent::dbs::ps_general_t *general =
        database ? database->getPersistent()->getData()->getGeneral() : nullptr;
    const double longitude = general ? general->getLongitude() : 0.0;
    LOG_ASYNCH(LogInfo, QStringLiteral("Get longitude: %1").arg(longitude));
    const double latitude = general ? general->getLatitude() : 0.0;
    LOG_ASYNCH(LogInfo, QStringLiteral("Get latitude: %1").arg(latitude));
    // One reading of the clock serves both the log and the time zone, so the daylight decision
    // belongs to the logged moment.
    const QDateTime now = QDateTime::currentDateTime();
    LOG_ASYNCH(LogInfo, QStringLiteral("Get current date/time: %1").arg(now.toString(Qt::TextDate)));
    const int hours = timezoneHours(now);

    const auto sun = std::make_unique<schedulers::heliotrack_t>(latitude, longitude, double(hours));
    LOG_ASYNCH(LogInfo, QStringLiteral("Create sun position object"));
    // A temporary table, separate from the one in the database: the computed values never
    // overwrite the panel's realtime data, and the table is freed on return.
    const auto table = std::make_unique<rt_astronomical_t>();
    LOG_ASYNCH(LogInfo, QStringLiteral("Set sunset property"));
    table->setSunset(sun->getSunset(false));
    LOG_ASYNCH(LogInfo, QStringLiteral("Set sunrice property"));
    table->setSunrice(sun->getSunrise(false));
    LOG_ASYNCH(LogInfo, QStringLiteral("Set daylen property"));
    table->setDaylen(sun->getDaylen(false));
    LOG_ASYNCH(LogInfo, QStringLiteral("Set azimuth property"));
    // The pair holds azimuth first and altitude second. Both are stored as text with seven
    // decimals, so 12.5 becomes "12.5000000"; QString::number uses a point whatever the locale.
    table->setAzimuth(QString::number(sun->getHeliotrack(false).first, 'f', 7));
    LOG_ASYNCH(LogInfo, QStringLiteral("Set altitude property"));
    table->setAltitude(QString::number(sun->getHeliotrack(false).second, 'f', 7));
    LOG_ASYNCH(LogInfo, QStringLiteral("Set declination property"));
    table->setDeclination(QString::number(sun->getDeclination(), 'f', 7));
    LOG_ASYNCH(LogInfo, QStringLiteral("Set timezone property"));
    table->setTimezone(sun->getTzone());

    LOG_ASYNCH(LogInfo, QStringLiteral("Serialize to json"));
    // The signal carries this JSON copy of the values, not the table, so a receiver that handles
    // it later does not depend on the temporary.
    answer = ::database::utility::serializer().serializeObject(table.get());
    LOG_ASYNCH(LogInfo, QStringLiteral("Calculating astro clock data in Demo mode data:")
                            + QStringLiteral("\n sunset: %1").arg(table->getSunset().toString(Qt::TextDate))
                            + QStringLiteral("\n sunrice: %1").arg(table->getSunrice().toString(Qt::TextDate))
                            + QStringLiteral("\n daylen: %1").arg(table->getDaylen().toString(Qt::TextDate))
                            + QStringLiteral("\n azimuth: %1").arg(table->getAzimuth())
                            + QStringLiteral("\n altitude: %1").arg(table->getAltitude())
                            + QStringLiteral("\n declination: %1").arg(table->getDeclination())
                            + QStringLiteral("\n timezone: %1").arg(table->getTimezone()));
    emit processRtAstronomicalChanged(answer);
}
