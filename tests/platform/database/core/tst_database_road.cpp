// Requests, answers and statuses: the road between a database and its panel.

#include "QueuedWork.h"
#include "database_t.h"
#include "persistent/objects/elements/psoe_room.h"
#include "presencesimulation/objects/psi_object_presencesimulation_day_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_hour_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_minute_t.h"
#include "utility/JsonToString.h"
#include "utility/serializer.h"

#include "JsonSerializer.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace database;
using definition::service_t;
using definition::type_brand_t;
using persistent::definition::ps_knx_mode_t;
using namespace database::persistent::objects;

namespace {

using operation_t = std::function<void(database_t &)>;
using check_t = std::function<bool(const database_t &)>;
using notifier_t = std::function<QObject *(const database_t &)>;

QJsonObject persistentSeed()
{
    return QJsonDocument::fromJson(R"({
        "versions": {"database": "2.1.0", "comunication": "1.1.3"},
        "items": {"objects_list": {"1": {"name": "Lamp"}, "2": {"name": "Blind"}}},
        "elements": {"objects_list": {"5": {"type": 1, "name": "Dimmer", "rooms": ["9"]}},
                     "page_stack": {"0": [], "sys": ["sys_plugin"]}},
        "scenary": {"enabled": true, "objects_list": {"1": {"name": "Night"}}},
        "users": {"objects_list": {"99": {"name": "Administrator", "perm": -1}}},
        "drivers": {"knx_mode": "baos"}
    })").object();
}

QJsonObject realtimeSeed()
{
    return QJsonDocument::fromJson(R"({
        "items": {"objects_list": {"1": {"value": "0"}}},
        "scenary": {"objects_list": {"1": {"execution": false}}},
        "installation": {"installation_id": "inst-1",
                         "mqtt_devices": {"u1": {"username": "u1", "enabled": true}}}
    })").object();
}

std::unique_ptr<database_t> makeDatabase(service_t service)
{
    auto db = std::make_unique<database_t>(service, type_brand_t::getType(QStringLiteral("KAVORI")),
                                           ps_knx_mode_t::baos);
    int errors = 0;
    if (!db->getPersistent()->loadFromJson(persistentSeed(), errors) || errors != 0)
        return nullptr;
    if (!db->getRealtime()->loadFromJson(realtimeSeed(), 2, errors) || errors != 0)
        return nullptr;
    return db;
}

// The packet as it arrives after travelling as JSON text.
QJsonObject carried(const QJsonObject &packet)
{
    return QJsonDocument::fromJson(QJsonDocument(packet).toJson(QJsonDocument::Compact)).object();
}

QObject *persistentNotifier(const database_t &db)
{
    return db.getPersistent()->getHandlerTopic();
}

QObject *realtimeNotifier(const database_t &db)
{
    return db.getRealtime()->getHandlerTopic();
}

QObject *presenceNotifier(const database_t &db)
{
    return db.getPresenceSimulation()->getHandlerTopic();
}

persistent::ps_data_t *data(const database_t &db)
{
    return db.getPersistent()->getData();
}

// Every request packet a database emits, in order.
class requestLog : public QObject
{
public:
    explicit requestLog(database_t &db)
    {
        const auto add = [this](const QJsonObject &packet) { packets.append(packet); };
        connect(db.getPersistent(), &persistent::persistent_t::onPersistentRequest, this, add);
        connect(db.getRealtime(), &realtime::realtime_t::onRealtimeRequest, this, add);
        connect(db.getCommand(), &command::cmd_data_t::onCommandRequest, this, add);
        connect(db.getPresenceSimulation(),
                &presencesimulation::psi_data_t::onPresencesimulationRequest, this, add);
    }
    QList<QJsonObject> packets;
};

QByteArray signalOf(const char *signature)
{
    return QByteArray("2") + signature;
}

} // namespace

Q_DECLARE_METATYPE(operation_t)
Q_DECLARE_METATYPE(check_t)
Q_DECLARE_METATYPE(notifier_t)
Q_DECLARE_METATYPE(QList<operation_t>)

class tst_database_road : public QObject
{
    Q_OBJECT

private slots:
    void clientAndServer_data();
    void clientAndServer();
    void offlineAnswersItself_data();
    void offlineAnswersItself();
    void refusedRequests_data();
    void refusedRequests();
    void refusedStatuses_data();
    void refusedStatuses();
    void membershipFollowsElements_data();
    void membershipFollowsElements();
    void wholeDatabaseMatchesHash();
    void rollbackTakesBackUnsentRequest();
};

void tst_database_road::clientAndServer_data()
{
    QTest::addColumn<operation_t>("operation");
    QTest::addColumn<notifier_t>("notifier");
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<QString>("key");
    QTest::addColumn<check_t>("check");

    QTest::newRow("item set")
        << operation_t([](database_t &db) {
               ps_object_item_t item;
               item.setName(QStringLiteral("Heater"));
               data(db)->getItems()->requestSetItem(QStringLiteral("12"), &item);
           })
        << notifier_t(persistentNotifier) << signalOf("onPersistentChangeItem(QJsonObject,QString)")
        << QStringLiteral("12") << check_t([](const database_t &db) {
               const ps_object_item_t *item = data(db)->getItems()->list(QStringLiteral("12"));
               return item && item->getName() == QLatin1String("Heater");
           });
    QTest::newRow("item delete")
        << operation_t([](database_t &db) {
               data(db)->getItems()->requestSetItem(QStringLiteral("2"), nullptr);
           })
        << notifier_t(persistentNotifier) << signalOf("onPersistentChangeItem(QJsonObject,QString)")
        << QStringLiteral("2") << check_t([](const database_t &db) {
               return !data(db)->getItems()->list(QStringLiteral("2"))
                   && data(db)->getItems()->list(QStringLiteral("1"));
           });
    QTest::newRow("items replaced")
        << operation_t([](database_t &db) {
               ps_object_item_t item;
               item.setName(QStringLiteral("Only"));
               data(db)->getItems()->requestSetItems({{QStringLiteral("7"), &item}});
           })
        << notifier_t(persistentNotifier) << signalOf("onPersistentChangeItems(QJsonObject)")
        << QString() << check_t([](const database_t &db) {
               return data(db)->getItems()->getObjects().keys() == QStringList{QStringLiteral("7")};
           });
    QTest::newRow("element keeps its class")
        << operation_t([](database_t &db) {
               psoe_room room;
               room.setName(QStringLiteral("Kitchen"));
               data(db)->getElements()->requestSetElement(QStringLiteral("9"), &room);
           })
        << notifier_t(persistentNotifier)
        << signalOf("onPersistentChangeElement(QJsonObject,QString)") << QStringLiteral("9")
        << check_t([](const database_t &db) {
               const auto *room = qobject_cast<psoe_room *>(data(db)->getElements()->list(QStringLiteral("9")));
               return room && room->getName() == QLatin1String("Kitchen");
           });
    QTest::newRow("page stack")
        << operation_t([](database_t &db) {
               data(db)->getElements()->requestSetPageStack(
                   {{QStringLiteral("0"), {QStringLiteral("9")}}, {QStringLiteral("sys"), {}}});
           })
        << notifier_t(persistentNotifier) << signalOf("onPersistentChangePageStack(QJsonObject)")
        << QString() << check_t([](const database_t &db) {
               return data(db)->getElements()->getPageStack().value(QStringLiteral("0"))
                   == QStringList{QStringLiteral("9")};
           });
    QTest::newRow("notify switch")
        << operation_t([](database_t &db) { data(db)->getNotify()->requestSetEnabled(false); })
        << notifier_t(persistentNotifier)
        << signalOf("onPersistentChangeNotifyEnabled(QJsonObject)") << QString()
        << check_t([](const database_t &db) { return !data(db)->getNotify()->getEnabled(); });
    QTest::newRow("knx bus of a section")
        << operation_t([](database_t &db) {
               drivers::ps_object_drivers_knx_bus_t bus;
               bus.setProperty("type", QStringLiteral("USB"));
               data(db)->getDrivers()->getKnx()->requestSetBus(QStringLiteral("1"), &bus);
           })
        << notifier_t(persistentNotifier)
        << signalOf("onPersistentChangeDriverKnxBus(QJsonObject,QString)") << QStringLiteral("1")
        << check_t([](const database_t &db) {
               const auto buses = data(db)->getDrivers()->getKnx()->getBus();
               return buses.contains(QStringLiteral("1"))
                   && buses.value(QStringLiteral("1"))->property("type").toString() == QLatin1String("USB");
           });
    QTest::newRow("storage list")
        << operation_t([](database_t &db) {
               data(db)->getStorage()->requestSetObjectList(
                   QStringLiteral("guifunction"),
                   {{QStringLiteral("1"), QJsonObject{{QStringLiteral("id"), QStringLiteral("1")}}}});
           })
        << notifier_t(persistentNotifier) << signalOf("onPersistentChangeStorage(QJsonObject)")
        << QString() << check_t([](const database_t &db) {
               return data(db)->getStorage()->list(QStringLiteral("guifunction")).value(QStringLiteral("1"))
                   == QJsonObject{{QStringLiteral("id"), QStringLiteral("1")}};
           });
    QTest::newRow("item value goes realtime")
        << operation_t([](database_t &db) {
               data(db)->getItems()->list(QStringLiteral("1"))->requestSetValue(QStringLiteral("42"));
           })
        << notifier_t(realtimeNotifier) << signalOf("onRealtimeChangeItem(QJsonObject,QString)")
        << QStringLiteral("1") << check_t([](const database_t &db) {
               const auto *item = db.getRealtime()->getData()->getItems()->list(QStringLiteral("1"));
               return item && item->getValue() == QLatin1String("42");
           });
    QTest::newRow("scenario runs")
        << operation_t([](database_t &db) {
               data(db)->getScenary()->list(QStringLiteral("1"))->requestSetExecution(true);
           })
        << notifier_t(realtimeNotifier)
        << signalOf("onRealtimeChangeScenaryObjects(QJsonObject,QString)") << QStringLiteral("1")
        << check_t([](const database_t &db) {
               const auto *scenary = db.getRealtime()->getData()->getScenary()->list(QStringLiteral("1"));
               return scenary && scenary->getExecution();
           });
    QTest::newRow("mqtt user switched off")
        << operation_t([](database_t &db) {
               db.getRealtime()->getData()->getInstallation()->list(QStringLiteral("u1"))->requestSetEnabled(false);
           })
        << notifier_t(realtimeNotifier)
        << signalOf("onRealtimeChangeInstallationMqttDevice(QJsonObject,QString)")
        << QStringLiteral("u1") << check_t([](const database_t &db) {
               const auto *user = db.getRealtime()->getData()->getInstallation()->list(QStringLiteral("u1"));
               return user && !user->getEnabled();
           });
    // Answered at the user's own path, as a change of that one user.
    QTest::newRow("mqtt user deleted")
        << operation_t([](database_t &db) {
               db.getRealtime()->getData()->getInstallation()->requestSetDeleteMqttDevice(QStringLiteral("u1"));
           })
        << notifier_t(realtimeNotifier)
        << signalOf("onRealtimeChangeInstallationMqttDevice(QJsonObject,QString)")
        << QStringLiteral("u1") << check_t([](const database_t &db) {
               return !db.getRealtime()->getData()->getInstallation()->list(QStringLiteral("u1"));
           });
    QTest::newRow("database loaded by command")
        << operation_t([](database_t &db) {
               QJsonObject json = db.getPersistent()->getJdata();
               json.insert("items", QJsonObject{{"objects_list", QJsonObject{{"30", QJsonObject{{"name", "New"}}}}}});
               db.getCommand()->requestPersistentLoadDatabase(
                   database::utility::serializer().deserialize<persistent::ps_data_t *>(json));
           })
        << notifier_t(persistentNotifier) << signalOf("onPersistentChangeDatabase(QJsonObject)")
        << QString() << check_t([](const database_t &db) {
               return data(db)->getItems()->getObjects().keys() == QStringList{QStringLiteral("30")}
                   && data(db)->getElements()->list(QStringLiteral("5"));
           });
    QTest::newRow("database reset by command")
        << operation_t([](database_t &db) {
               db.getCommand()->requestResetDatabase(definition::cmd_type_database_reset_t::all);
           })
        << notifier_t(persistentNotifier) << signalOf("onPersistentChangeDatabase(QJsonObject)")
        << QString() << check_t([](const database_t &db) {
               return data(db)->getItems()->getObjects().isEmpty()
                   && data(db)->getUsers()->list(QStringLiteral("0"))
                   && !db.getRealtime()->getData()->getItems()->list(QStringLiteral("1"));
           });
    QTest::newRow("presence action recorded")
        << operation_t([](database_t &db) {
               db.getPresenceSimulation()->requestSetAction(3, 10, 5, QStringLiteral("12"), QStringLiteral("1"));
           })
        << notifier_t(presenceNotifier)
        << signalOf("onPresencesimulationChangeAction(QJsonObject,int,int,int,QString)")
        << QStringLiteral("12") << check_t([](const database_t &db) {
               const auto *day = db.getPresenceSimulation()->getWeek()->getDays().value(QStringLiteral("3"));
               const auto *hour = day ? day->getHours().value(QStringLiteral("10")) : nullptr;
               const auto *minute = hour ? hour->getMinutes().value(QStringLiteral("5")) : nullptr;
               return minute && minute->getActions().value(QStringLiteral("12")) == QLatin1String("1");
           });
}

void tst_database_road::clientAndServer()
{
    QFETCH(operation_t, operation);
    QFETCH(notifier_t, notifier);
    QFETCH(QByteArray, signal);
    QFETCH(QString, key);
    QFETCH(check_t, check);

    const auto client = makeDatabase(service_t::client);
    const auto server = makeDatabase(service_t::server);
    QVERIFY(client && server);
    requestLog sent(*client);

    operation(*client);
    QCOMPARE(sent.packets.size(), 1);
    QVERIFY2(!check(*client), "a client shows nothing before the panel's answer");

    const QList<QJsonObject> statuses = database_t::applyRequest(*server, carried(sent.packets.first()));
    QVERIFY(check(*server));
    QVERIFY(!statuses.isEmpty());

    QSignalSpy changed(notifier(*client), signal.constData());
    QVERIFY(changed.isValid());
    for (const QJsonObject &status : statuses) {
        QVERIFY(!status.contains(QStringLiteral("error")));
        QVERIFY(client->applyStatus(carried(status)));
    }
    QCOMPARE(changed.count(), 1);
    if (!key.isEmpty())
        QCOMPARE(changed.first().last().toString(), key);
    QVERIFY(check(*client));
    QCOMPARE(client->getPersistent()->getJdata(), server->getPersistent()->getJdata());
    QCOMPARE(client->getRealtime()->getJdata(), server->getRealtime()->getJdata());
    QCOMPARE(client->getPresenceSimulation()->toJson(), server->getPresenceSimulation()->toJson());
}

void tst_database_road::offlineAnswersItself_data()
{
    clientAndServer_data();
}

void tst_database_road::offlineAnswersItself()
{
    QFETCH(operation_t, operation);
    QFETCH(notifier_t, notifier);
    QFETCH(QByteArray, signal);
    QFETCH(QString, key);
    QFETCH(check_t, check);

    const auto db = makeDatabase(service_t::offline);
    QVERIFY(db);
    QSignalSpy changed(notifier(*db), signal.constData());

    operation(*db);
    QCOMPARE(changed.count(), 0);
    QVERIFY2(!check(*db), "the answer arrives later, as from a panel");
    QVERIFY(changed.wait(TestTime::scaled(2000)));
    QCOMPARE(changed.count(), 1);
    if (!key.isEmpty())
        QCOMPARE(changed.first().last().toString(), key);
    QVERIFY(check(*db));
}

void tst_database_road::refusedRequests_data()
{
    QTest::addColumn<QJsonObject>("request");
    QTest::addColumn<QByteArray>("signal");

    QTest::newRow("element of unknown type")
        << QJsonObject{{"topic", "request/DB/persistent/elements/objects_list/8"},
                       {"payload", QJsonObject{{"type", 77}, {"name", "Ghost"}}}}
        << signalOf("onPersistentObjectError(QJsonObject,QString)");
    QTest::newRow("wrong value type")
        << QJsonObject{{"topic", "request/DB/persistent/items/objects_list/1"},
                       {"payload", QJsonObject{{"name", 5}}}}
        << signalOf("onPersistentObjectError(QJsonObject,QString)");
    QTest::newRow("deleting a missing record")
        << QJsonObject{{"topic", "request/DB/persistent/users/objects_list/44"}, {"payload", QJsonValue()}}
        << signalOf("onPersistentObjectNotExist(QJsonObject)");
    QTest::newRow("unknown field")
        << QJsonObject{{"topic", "request/DB/persistent/notify/smtp/nonsense"}, {"payload", true}}
        << signalOf("onPersistentErrorUpdateChangeDatabase(QString,QString)");
    QTest::newRow("realtime value of a wrong type")
        << QJsonObject{{"topic", "request/DB/realtime/scenary/1/execution"}, {"payload", "yes"}}
        << signalOf("onRealtimeObjectError(QJsonObject,QString)");
    QTest::newRow("presence path too deep")
        << QJsonObject{{"topic", "request/DB/presencesimulation/week/1/2/3/4/5"}, {"payload", "1"}}
        << signalOf("onPresencesimulationErrorUpdateChangeDatabase(QString,QString)");
}

// A request the panel cannot apply changes nothing on either side, and
// the client is told by the error signal of the part.
void tst_database_road::refusedRequests()
{
    QFETCH(QJsonObject, request);
    QFETCH(QByteArray, signal);

    const auto client = makeDatabase(service_t::client);
    const auto server = makeDatabase(service_t::server);
    QVERIFY(client && server);
    const QJsonObject before = server->getPersistent()->getJdata();
    const QJsonObject realtimeBefore = server->getRealtime()->getJdata();

    const QList<QJsonObject> statuses = database_t::applyRequest(*server, request);
    QCOMPARE(statuses.size(), 1);
    QVERIFY(statuses.first().contains(QStringLiteral("error")));
    QCOMPARE(server->getPersistent()->getJdata(), before);
    QCOMPARE(server->getRealtime()->getJdata(), realtimeBefore);

    QObject *part = request.value("topic").toString().contains(QLatin1String("/realtime/"))
        ? static_cast<QObject *>(client->getRealtime())
        : request.value("topic").toString().contains(QLatin1String("/presencesimulation/"))
        ? static_cast<QObject *>(client->getPresenceSimulation())
        : static_cast<QObject *>(client->getPersistent());
    QSignalSpy refused(part, signal.constData());
    QVERIFY(refused.isValid());
    QSignalSpy updated(client->getPersistent()->getHandlerTopic(),
                       SIGNAL(onPersistentUpdatedSomething(QJsonObject)));
    QVERIFY(client->applyStatus(statuses.first()));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(updated.count(), 0);
    QCOMPARE(client->getPersistent()->getJdata(), before);
}

void tst_database_road::refusedStatuses_data()
{
    QTest::addColumn<QJsonObject>("status");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("errors"); // error signals of the part
    QTest::addColumn<QString>("at");  // where an accepted status lands
    QTest::addColumn<QJsonValue>("value");

    const auto status = [](const char *topic, const QJsonValue &payload) {
        return QJsonObject{{"topic", QLatin1String(topic)}, {"payload", payload}};
    };
    const QJsonObject unknownOnly{{"n", QJsonObject()}, {"colour", "red"}};
    const QJsonValue none;

    // Realtime records, updated in place by their panel.
    QTest::newRow("realtime: unknown fields only")
        << status("status/DB/realtime/items/1", unknownOnly) << true << 1 << QString() << none;
    QTest::newRow("realtime: empty object")
        << status("status/DB/realtime/items/1", QJsonObject()) << true << 1 << QString() << none;
    QTest::newRow("realtime: unknown and known field")
        << status("status/DB/realtime/items/1", QJsonObject{{"value", "1"}, {"colour", "red"}})
        << false << 0 << QStringLiteral("items/objects_list/1") << QJsonValue(QJsonObject{{"value", "1"}});
    QTest::newRow("realtime: wrong type")
        << status("status/DB/realtime/items/1", QJsonObject{{"value", QJsonArray{1}}}) << true << 1
        << QString() << none;
    QTest::newRow("realtime: new record, unknown fields only")
        << status("status/DB/realtime/items/objects_list/9", unknownOnly) << true << 1 << QString()
        << none;
    QTest::newRow("realtime: unknown field of a new record")
        << status("status/DB/realtime/items/9/colour", "red") << true << 1 << QString() << none;
    QTest::newRow("realtime: table, unknown fields only")
        << status("status/DB/realtime/installation", QJsonObject{{"zz", 1}}) << true << 1 << QString()
        << none;
    QTest::newRow("realtime: table with a nested record of unknown fields only")
        << status("status/DB/realtime/installation",
                  QJsonObject{{"installation_id", "inst-2"},
                              {"mqtt_devices", QJsonObject{{"u1", QJsonObject{{"zz", 1}}}}}})
        << true << 1 << QString() << none;
    QTest::newRow("realtime: new mqtt user, unknown fields only")
        << status("status/DB/realtime/installation/mqtt_devices/u2", unknownOnly) << true << 1
        << QString() << none;

    // Persistent records are replaced whole: the same refusals.
    QTest::newRow("persistent: unknown fields only")
        << status("status/DB/persistent/items/objects_list/1", unknownOnly) << true << 1 << QString()
        << none;
    QTest::newRow("persistent: unknown fields only, by free key")
        << status("status/DB/persistent/items/1", unknownOnly) << true << 1 << QString() << none;
    QTest::newRow("persistent: empty object")
        << status("status/DB/persistent/users/objects_list/99", QJsonObject()) << true << 1
        << QString() << none;
    QTest::newRow("persistent: unknown and known field")
        << status("status/DB/persistent/items/objects_list/1",
                  QJsonObject{{"name", "Desk"}, {"colour", "red"}})
        << false << 1 << QStringLiteral("items/objects_list/1") << QJsonValue(QJsonObject{{"name", "Desk"}});
    QTest::newRow("persistent: wrong type")
        << status("status/DB/persistent/items/objects_list/1", QJsonObject{{"name", 5}}) << true << 1
        << QString() << none;
    QTest::newRow("persistent: element, unknown fields only")
        << status("status/DB/persistent/elements/objects_list/5", QJsonObject{{"zz", true}}) << true
        << 1 << QString() << none;
    QTest::newRow("persistent: new bus, unknown fields only")
        << status("status/DB/persistent/drivers/driver_knx/bus/3", unknownOnly) << true << 1
        << QString() << none;
}

// A status whose record names none of its fields, or holds a value of a
// wrong type, leaves the data as it was and is refused by the part's error
// signal, with nothing announced as changed. Known fields next to unknown
// ones are taken (persistent records count the unknown ones as an error).
void tst_database_road::refusedStatuses()
{
    QFETCH(QJsonObject, status);
    QFETCH(bool, refused);
    QFETCH(int, errors);
    QFETCH(QString, at);
    QFETCH(QJsonValue, value);

    const auto client = makeDatabase(service_t::client);
    QVERIFY(client);
    const QJsonObject before = client->getPersistent()->getJdata();
    const QJsonObject realtimeBefore = client->getRealtime()->getJdata();
    const bool realtime = status.value("topic").toString().contains(QLatin1String("/realtime/"));
    QSignalSpy error(realtime ? static_cast<QObject *>(client->getRealtime())
                              : static_cast<QObject *>(client->getPersistent()),
                     realtime ? SIGNAL(onRealtimeObjectError(QJsonObject,QString))
                              : SIGNAL(onPersistentObjectError(QJsonObject,QString)));
    QSignalSpy persistentChanged(client->getPersistent()->getHandlerTopic(),
                                 SIGNAL(onPersistentUpdatedSomething(QJsonObject)));
    QSignalSpy realtimeChanged(client->getRealtime()->getHandlerTopic(),
                               SIGNAL(onRealtimeUpdatedSomething(QJsonObject)));
    QVERIFY(error.isValid() && persistentChanged.isValid() && realtimeChanged.isValid());

    client->applyStatus(carried(status));
    QCOMPARE(error.count(), errors);
    for (const QList<QVariant> &arguments : qAsConst(error))
        QVERIFY(!arguments.last().toString().isEmpty());
    if (refused) {
        QCOMPARE(persistentChanged.count() + realtimeChanged.count(), 0);
        QCOMPARE(client->getPersistent()->getJdata(), before);
        QCOMPARE(client->getRealtime()->getJdata(), realtimeBefore);
        return;
    }
    QCOMPARE((realtime ? realtimeChanged : persistentChanged).count(), 1);
    QCOMPARE((realtime ? persistentChanged : realtimeChanged).count(), 0);
    QCOMPARE(realtime ? client->getPersistent()->getJdata() : client->getRealtime()->getJdata(),
             realtime ? before : realtimeBefore);
    bool found = false;
    const QJsonObject record =
        (realtime ? client->getRealtime() : static_cast<database::utility::part_t *>(client->getPersistent()))
            ->valueAt(at.split(QLatin1Char('/')), &found)
            .toObject();
    QVERIFY(found);
    QVERIFY(!record.contains(QStringLiteral("colour")));
    const QJsonObject expected = value.toObject();
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QCOMPARE(record.value(it.key()), it.value());
}

// Offline work downloaded to a panel: the panel's answer is the whole
// database, whose digest equals the local hash.
namespace {

// A room on page "0" (or the page given), or an element in a room.
operation_t setRoom(const QString &key, const QStringList &pages)
{
    return [=](database_t &db) {
        psoe_room room;
        room.setName(QStringLiteral("Room ") + key);
        room.setRooms(pages);
        data(db)->getElements()->requestSetElement(key, &room);
    };
}

operation_t setElement(const QString &key, const QStringList &rooms)
{
    return [=](database_t &db) {
        std::unique_ptr<ps_object_element_t> element(ps_object_element_t::create(ps_object_element_t::ELEMENT_TYPE_DIMMER));
        element->setName(QStringLiteral("Element ") + key);
        element->setRooms(rooms);
        data(db)->getElements()->requestSetElement(key, element.get());
    };
}

operation_t removeElement(const QString &key)
{
    return [=](database_t &db) { data(db)->getElements()->requestSetElement(key, nullptr); };
}

QStringList roomList(const database_t &db, const QString &key)
{
    const auto *room = qobject_cast<psoe_room *>(data(db)->getElements()->list(key));
    return room ? room->getElement_list() : QStringList{QStringLiteral("(no room)")};
}

QStringList mainPage(const database_t &db)
{
    return data(db)->getElements()->getPageStack().value(QStringLiteral("0"));
}

} // namespace

// The panel keeps rooms on their pages and elements in their rooms: a new
// room joins the end of its page, a new element the end of its room, and a
// deleted one leaves both; the client learns each change from the statuses.
void tst_database_road::membershipFollowsElements_data()
{
    QTest::addColumn<QList<operation_t>>("operations");
    QTest::addColumn<check_t>("check");

    QTest::newRow("new rooms at the end of the main page")
        << QList<operation_t>{setRoom("9", {"0"}), setRoom("10", {"0"})}
        << check_t([](const database_t &db) { return mainPage(db) == QStringList{"9", "10"}; });
    QTest::newRow("a changed room keeps its place")
        << QList<operation_t>{setRoom("9", {"0"}), setRoom("10", {"0"}), setRoom("9", {"0"})}
        << check_t([](const database_t &db) { return mainPage(db) == QStringList{"9", "10"}; });
    QTest::newRow("a room naming no page joins the main page")
        << QList<operation_t>{setRoom("9", {}), setRoom("10", {"0"})}
        << check_t([](const database_t &db) { return mainPage(db) == QStringList{"9", "10"}; });
    QTest::newRow("a room joins a page the stack has")
        << QList<operation_t>{setRoom("9", {"sys"})}
        << check_t([](const database_t &db) {
               return mainPage(db).isEmpty()
                   && data(db)->getElements()->getPageStack().value("sys") == QStringList{"sys_plugin", "9"};
           });
    QTest::newRow("new elements at the end of their room")
        << QList<operation_t>{setRoom("9", {"0"}), setElement("20", {"9"}), setElement("21", {"9"})}
        << check_t([](const database_t &db) { return roomList(db, "9") == QStringList{"20", "21"}; });
    QTest::newRow("an element of a missing room joins nothing")
        << QList<operation_t>{setRoom("9", {"0"}), setElement("20", {"8"})}
        << check_t([](const database_t &db) {
               return roomList(db, "9").isEmpty() && data(db)->getElements()->list("20");
           });
    QTest::newRow("a deleted element leaves its room")
        << QList<operation_t>{setRoom("9", {"0"}), setElement("20", {"9"}), setElement("21", {"9"}),
                              removeElement("20")}
        << check_t([](const database_t &db) { return roomList(db, "9") == QStringList{"21"}; });
    QTest::newRow("a deleted room leaves its page")
        << QList<operation_t>{setRoom("9", {"0"}), setRoom("10", {"0"}), removeElement("9")}
        << check_t([](const database_t &db) { return mainPage(db) == QStringList{"10"}; });
}

void tst_database_road::membershipFollowsElements()
{
    QFETCH(QList<operation_t>, operations);
    QFETCH(check_t, check);

    const auto client = makeDatabase(service_t::client);
    const auto server = makeDatabase(service_t::server);
    const auto offline = makeDatabase(service_t::offline);
    QVERIFY(client && server && offline);
    requestLog sent(*client);
    for (const operation_t &operation : operations) {
        sent.packets.clear();
        operation(*client);
        QCOMPARE(sent.packets.size(), 1);
        for (const QJsonObject &status : database_t::applyRequest(*server, carried(sent.packets.first()))) {
            QVERIFY2(!status.contains(QStringLiteral("error")), qPrintable(status.value("error").toString()));
            QVERIFY(client->applyStatus(carried(status)));
        }
        operation(*offline);
    }
    QVERIFY(check(*server));
    QVERIFY(check(*client));
    QCOMPARE(client->getPersistent()->getJdata(), server->getPersistent()->getJdata());
    // The offline database is its own panel: the same, once its answers came.
    QTRY_COMPARE(offline->getPersistent()->getJdata(), server->getPersistent()->getJdata());
}

void tst_database_road::wholeDatabaseMatchesHash()
{
    const auto local = makeDatabase(service_t::offline);
    const auto panel = std::make_unique<database_t>(service_t::server, type_brand_t::KAVORI,
                                                    ps_knx_mode_t::baos);
    const auto client = std::make_unique<database_t>(service_t::client, type_brand_t::KAVORI,
                                                     ps_knx_mode_t::baos);
    QVERIFY(local);
    requestLog sent(*local);
    local->getPersistent()->requestSetDB(local->getPersistent()->getData());
    QCOMPARE(sent.packets.size(), 1);
    QCOMPARE(sent.packets.first().value("topic").toString(), QStringLiteral("request/DB/persistent/DB"));

    const QList<QJsonObject> statuses = database_t::applyRequest(*panel, carried(sent.packets.first()));
    QCOMPARE(statuses.size(), 1);
    const QJsonObject status = carried(statuses.first());
    QCOMPARE(status.value("topic").toString(), QStringLiteral("status/DB/persistent/DB"));
    QVERIFY(status.value("change_list").toArray().contains(QStringLiteral("items")));
    const QByteArray digest = QCryptographicHash::hash(
        database::utility::JsonToString(status.value("payload").toObject(), QJsonDocument::Compact).toUtf8(),
        QCryptographicHash::Sha1).toHex();
    QCOMPARE(QString::fromLatin1(digest), local->getPersistent()->getHash());

    QSignalSpy whole(client->getPersistent()->getHandlerTopic(),
                     SIGNAL(onPersistentChangeDatabase(QJsonObject)));
    QSignalSpy save(client->getPersistent(), SIGNAL(onSaveRequest()));
    QSignalSpy checking(client->getPersistent()->getHandlerTopic(),
                        SIGNAL(onPersistentConsistencyInRun(bool)));
    client->getPersistent()->update(status);
    QCOMPARE(whole.count(), 1);
    QCOMPARE(save.count(), 1);
    QCOMPARE(checking.count(), 2);
    QCOMPARE(checking.at(0).first().toBool(), true);
    QCOMPARE(checking.at(1).first().toBool(), false);
    QVERIFY(whole.first().first().toJsonObject().value("change_list").toArray().contains(QStringLiteral("items")));
    QCOMPARE(client->getPersistent()->getHash(), local->getPersistent()->getHash());

    // The same database again: nothing changed.
    client->getPersistent()->update(status);
    QCOMPARE(whole.count(), 2);
    QVERIFY(whole.last().first().toJsonObject().value("change_list").toArray().isEmpty());
}

void tst_database_road::rollbackTakesBackUnsentRequest()
{
    const auto db = makeDatabase(service_t::offline);
    QVERIFY(db);
    requestLog sent(*db);
    QSignalSpy item(db->getPersistent()->getHandlerTopic(),
                    SIGNAL(onPersistentChangeItem(QJsonObject,QString)));

    data(*db)->getItems()->requestSetItem(QStringLiteral("1"), nullptr);
    QCOMPARE(sent.packets.size(), 1);
    db->roolbackPacket(sent.packets.first());
    // The readers are told to re-read the record as it still is.
    QCOMPARE(item.count(), 1);
    QCOMPARE(item.first().at(1).toString(), QStringLiteral("1"));
    QVERIFY(item.first().first().toJsonObject().value("rollback").toBool());

    // Once, also when what is queued has been delivered.
    QVERIFY(QueuedWork::deliver());
    QCOMPARE(item.count(), 1);
    QVERIFY(data(*db)->getItems()->list(QStringLiteral("1")));
}

QTEST_GUILESS_MAIN(tst_database_road)
#include "tst_database_road.moc"
