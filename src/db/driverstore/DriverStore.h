/*
 * Declares a QObject that gives the user interface one place to read and change the bus drivers.
 * State goes out through Qt properties with change signals, wishes come in through setters and
 * request slots, and invokable helpers translate between driver types, keywords, addresses and
 * datapoint types. Change packets enter through two families of slots, one for persistent settings
 * and one for realtime state, each with slots for the whole, for one driver type and for a single
 * bus named by key. The scans, the physical address and the KNX mode have time limits or delays,
 * set by the constants of the class.
 */
#pragma once

#include "DatabaseLink.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// Forward declarations are enough because the class holds and passes these types as pointers. A
// source file that reads their members or deletes such an object has to include the full
// definition itself.
class DriverModel;
class DriverModelBaos;
class DriverModelElement;
class DriverModelKnx;
class PrefModel;
class QTimer;

namespace database {
namespace persistent {
namespace objects {
namespace drivers {
// The nesting of the namespaces has to match the definitions exactly; a declaration in another
// namespace would introduce a different, never defined class. database_t, used further down, is
// not declared here and so arrives through DatabaseLink.h.
class ps_drivers_clock_t;
class ps_object_drivers_baos_bus_t;
class ps_object_drivers_knx_bus_t;
} // namespace drivers
} // namespace objects
} // namespace persistent
namespace realtime {
namespace dbs {
class rt_drivers_baos_t;
class rt_drivers_knx_t;
} // namespace dbs
} // namespace realtime
} // namespace database

// The panel's bus drivers: the KNX driver (buses reached by IP tunnelling,
// IP routing or USB) and the KNX BAOS driver, their realtime status, the
// interface scan, the physical address, the BAOS programming commands, the
// KNX mode, the driver clock, the address formats and the KNX datapoint
// types. Lists the buses as models, sends every change as a request of the
// database library and follows the database's driver change signals; the
// models change only when the database reports a change. Linked to
// NetMan's database through DatabaseLink; GUI thread only.
class DriverStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(database::persistent::objects::drivers::ps_drivers_clock_t *driverclock READ getDriverclock WRITE
                   setDriverclock NOTIFY driverclockChanged)
    Q_PROPERTY(bool driver_knx_enabled READ getDriver_knx_enabled WRITE setDriver_knx_enabled NOTIFY
                   driver_knx_enabledChanged)
    Q_PROPERTY(bool driver_baos_enabled READ getDriver_baos_enabled WRITE setDriver_baos_enabled NOTIFY
                   driver_baos_enabledChanged)
    Q_PROPERTY(DriverModel *model READ getModel NOTIFY modelChanged)
    Q_PROPERTY(DriverModelKnx *modelknx READ getModelknx NOTIFY modelknxChanged)
    Q_PROPERTY(DriverModelBaos *modelbaos READ getModelbaos NOTIFY modelbaosChanged)
    Q_PROPERTY(database::realtime::dbs::rt_drivers_knx_t *rtDriverKnx READ getRtDriverKnx WRITE setRtDriverKnx NOTIFY
                   rtDriverKnxChanged)
    Q_PROPERTY(database::realtime::dbs::rt_drivers_baos_t *rtDriverBaos READ getRtDriverBaos WRITE setRtDriverBaos
                   NOTIFY rtDriverBaosChanged)
    Q_PROPERTY(DriverModel *modelscan READ getModelscan NOTIFY modelscanChanged)
    Q_PROPERTY(PrefModel *knxDptSelectionModel READ getKnxDptSelectionModel NOTIFY knxDptSelectionModelChanged)
    Q_PROPERTY(int baosEtsProgMode READ getBaosEtsProgMode WRITE setBaosEtsProgMode NOTIFY baosEtsProgModeChanged)
    Q_PROPERTY(QStringList rt_knx_mode READ get_rt_knx_mode NOTIFY rt_knx_modeChanged)

public:
    // The invokable helpers take the driver type as a plain int, so the compiler does not stop a
    // value outside this list. Code that switches over the type therefore needs a branch for other
    // numbers as well as for -1.
    enum DriverTypes {
        DRIVER_TYPE_UNKNOWN = -1,
        DRIVER_TYPE_KNX = 0,
        DRIVER_TYPE_INTERNAL = 1,
        DRIVER_TYPE_BAOS = 2
    };
    // Q_ENUM records the names in the meta-object, which lets Qt turn values into text and lets
    // QML use the names once the class is registered. It has to come after the enum it refers to.
    Q_ENUM(DriverTypes)

    enum InterfaceTypes {
        // One numbering covers the interfaces of different drivers: 0 to 2 are ways to reach a
        // bus, 3 to 6 are internal sensors. This is why the helpers that work with an interface
        // type ask for the driver type as well.
        INTERFACE_TYPE_UNKNOWN = -1,
        INTERFACE_TYPE_USB = 0,
        INTERFACE_TYPE_IP_TUNNEL = 1,
        INTERFACE_TYPE_IP_ROUTER = 2,
        INTERFACE_TYPE_INTERNAL_TEMPERATURE = 3,
        INTERFACE_TYPE_INTERNAL_HUMIDITY = 4,
        INTERFACE_TYPE_INTERNAL_PROXIMITY = 5,
        INTERFACE_TYPE_INTERNAL_LUX = 6
    };
    Q_ENUM(InterfaceTypes)

    enum DriverClockMode {
        // The two values are opposite directions of time synchronisation, so swapping the numbers
        // would reverse which side sets the clock of the other for settings that hold the number.
        DRIVER_CLOCK_MODE_SYNCH_TO_DRIVER = 0,
        DRIVER_CLOCK_MODE_SYNCH_FROM_DRIVER = 1
    };
    Q_ENUM(DriverClockMode)

    enum EtsProgMode {
        // The mode has three states, while request_baos_set_programming_mode() takes a bool. A
        // request can thus express two of them, and the third can't be asked for through that
        // slot.
        ETS_PROG_MODE_OFF = 0,
        ETS_PROG_MODE_ON = 1,
        ETS_PROG_MODE_ETS_OPERATION = 2
    };
    Q_ENUM(EtsProgMode)

    enum KnxDtpEnum {
        // The values are positions in the Tags array of KnxDptTable.cpp and not datapoint type
        // numbers. Up to type 16 the value is the number minus one, so type 9 is 8; type 17 is
        // absent, so type 18 is 16, and type 232 is 19. Inserting a type in the middle means
        // changing both places together. -1 is also what the table's index() returns for a tag it
        // does not know.
        KNX_DPT_UNKNOWN = -1,
        KNX_DPT_1 = 0,
        KNX_DPT_2 = 1,
        KNX_DPT_3 = 2,
        KNX_DPT_4 = 3,
        KNX_DPT_5 = 4,
        KNX_DPT_6 = 5,
        KNX_DPT_7 = 6,
        KNX_DPT_8 = 7,
        KNX_DPT_9 = 8,
        KNX_DPT_10 = 9,
        KNX_DPT_11 = 10,
        KNX_DPT_12 = 11,
        KNX_DPT_13 = 12,
        KNX_DPT_14 = 13,
        KNX_DPT_15 = 14,
        KNX_DPT_16 = 15,
        KNX_DPT_18 = 16,
        KNX_DPT_19 = 17,
        KNX_DPT_20 = 18,
        KNX_DPT_232 = 19,
        KNX_DPT_251 = 20
    };
    Q_ENUM(KnxDtpEnum)

    // Milliseconds.
    static constexpr int KnxScanTimeoutMs = 10000;
    // Equal to the KNX value, 10 seconds, but a constant of its own, so one scan can be given more
    // time without touching the other.
    static constexpr int BaosScanTimeoutMs = 10000;
    static constexpr int PhysicalAddressDelayMs = 5000;
    static constexpr int KnxModeLoadingMs = 10000;
    // Minutes of the clock's send intervals.
    static constexpr int MaxClockIntervalMinutes = 9999;

    // Q_INVOKABLE on the constructor lets Qt create the store through its meta-object, as
    // QMetaObject::newInstance() does. explicit keeps a QObject pointer from turning into a store
    // by implicit conversion.
    Q_INVOKABLE explicit DriverStore(QObject *parent = nullptr);
    ~DriverStore() override;

    // Hands out the held pointer and not a copy. The member starts as null, so callers have to
    // expect null, and they should fetch the pointer again after driverclockChanged instead of
    // keeping it.
    database::persistent::objects::drivers::ps_drivers_clock_t *getDriverclock() const { return driverclock; }
    void setDriverclock(database::persistent::objects::drivers::ps_drivers_clock_t *value);
    // Returns the stored flag without asking the database. It starts as false, so before the flags
    // have been read a false does not prove that the driver is switched off.
    bool getDriver_knx_enabled() const { return driver_knx_enabled; }
    void setDriver_knx_enabled(bool value);
    bool getDriver_baos_enabled() const { return driver_baos_enabled; }
    void setDriver_baos_enabled(bool value);
    DriverModel *getModel() const { return model; }
    DriverModelKnx *getModelknx() const { return modelknx; }
    DriverModelBaos *getModelbaos() const { return modelbaos; }
    // The object behind this pointer is released when setDriversKNXRealtime() puts a fresh copy in
    // its place. Use it at once and fetch it again after rtDriverKnxChanged; it is null until a
    // first copy has been set.
    database::realtime::dbs::rt_drivers_knx_t *getRtDriverKnx() const { return rtDriverKnx; }
    void setRtDriverKnx(database::realtime::dbs::rt_drivers_knx_t *value);
    // The same lifetime rule holds as for the KNX copy: a pointer kept across
    // setDriversBaosRealtime() would dangle.
    database::realtime::dbs::rt_drivers_baos_t *getRtDriverBaos() const { return rtDriverBaos; }
    void setRtDriverBaos(database::realtime::dbs::rt_drivers_baos_t *value);
    DriverModel *getModelscan() const { return modelscan; }
    // Unlike the neighbouring getters this one is not const, so it may change the store and can't
    // be called through a const reference. The member behind it starts as null.
    PrefModel *getKnxDptSelectionModel();
    int getBaosEtsProgMode() const { return baosEtsProgMode; }
    // Takes an int and not EtsProgMode, to fit the property's type, so the compiler accepts
    // numbers outside 0 to 2.
    void setBaosEtsProgMode(int value);

    // Follows the database's driver changes and loads the models and the
    // clock; the constructor ends with it.
    void connectDatabase();
    void disconnectDatabase();
    // Gives read access without a copy. The reference points into the store and must not outlive
    // it.
    const DatabaseLink &databaseLink() const { return link; }

    // Fresh copies of the realtime KNX and BAOS drivers (the old ones are
    // released); without a database the old copy stays.
    void setDriversKNXRealtime();
    // Separate from the KNX refresh, so a change in one driver does not release the copy of the
    // other and leave its readers with a stale pointer.
    void setDriversBaosRealtime();

    // Static, with the same parameters as getDriverId(), so C++ code can build an id without
    // having a store at hand.
    static QString staticGetDriverId(int driverTypeEnum, QString key);
    static QString staticGetInterpreterForDpt(int driver_type, QString type, QString typeformat);

signals:
    void modelknxChanged(DriverModelKnx *aModel);
    void modelbaosChanged(DriverModelBaos *aModel);
    void rtDriverKnxChanged(database::realtime::dbs::rt_drivers_knx_t *driver_knx);
    void rtDriverBaosChanged(database::realtime::dbs::rt_drivers_baos_t *driver_baos);
    // Carries no data, unlike rtDriverKnxChanged: a receiver reads the current state through
    // getRtDriverKnx() when the signal arrives.
    void driverKnxStatusChanged();
    void driverBaosStatusChanged();
    void modelChanged(DriverModel *aModel);
    void modelscanChanged(DriverModel *aModel);
    void driverclockChanged(database::persistent::objects::drivers::ps_drivers_clock_t *driverclock);
    void knxDptSelectionModelChanged(PrefModel *aModel);
    void driver_baos_enabledChanged(bool value);
    void driver_knx_enabledChanged(bool value);
    void baosEtsProgModeChanged(int progMode);
    void baosDeviceInWrite(bool value);
    // Sent without a value; a binding on the rt_knx_mode property reads the list again through
    // get_rt_knx_mode().
    void rt_knx_modeChanged();

public slots:
    void onProcessRtDriverKnxChanged();
    void onProcessRtDriverKnxInterfacesChanged();
    void onProcessRtDriverKnxStatusChanged();
    void onProcessRtDriverBaosChanged();
    void onProcessRtDriverBaosInterfacesChanged();
    void onProcessRtDriverBaosStatusChanged();

private slots:
    // Private, because these slots answer the store's own timers; calling them from outside would
    // end a wait that is still running.
    void timerDriverKnxInterfacesScan_timeout();
    void timerDriverBaosInterfacesScan_timeout();
    void timerDriverKnxInterfaceSetPhysicalAddr_timeout();
    void onProcessRtDriverKnxInterfaceSetPhysicalAddressFailed();

public slots:
    QString getKnxMode();
    QStringList getKnxModePossible();
    QStringList getKnxModePossibleOffline();
    void requestSetKnxMode(QString _mode);
    // Returns nothing, so the caller does not learn here whether a request was sent. Success shows
    // later, when the database reports the change and the row leaves the model.
    void request_knx_delete_bus(QString _key);
    // The key is taken (and returned) also when nothing is sent.
    QString request_knx_add_bus(database::persistent::objects::drivers::ps_object_drivers_knx_bus_t *_obj);
    // The key is passed next to the object and says which bus is meant. A key returned by
    // request_knx_add_bus() is no proof that such a bus exists, since it comes back even when
    // nothing was sent.
    void request_knx_set_bus(QString _key, database::persistent::objects::drivers::ps_object_drivers_knx_bus_t *_obj);
    void request_knx_set_enable(bool _value);
    void request_baos_delete_bus(QString _key);
    void request_baos_set_bus(QString _key, database::persistent::objects::drivers::ps_object_drivers_baos_bus_t *_obj);
    QString request_baos_add_bus(database::persistent::objects::drivers::ps_object_drivers_baos_bus_t *_obj);
    void request_baos_set_enable(bool _value);
    void request_baos_set_programming_mode(bool _mode);
    void request_baos_write_on_device(QString _key);
    void request_baos_relaod_from_device(QString _key);
    // Takes the settings over (released later). In BAOS mode creates or
    // removes the clock's datapoints first; the settings leave only when
    // they are valid and every datapoint they name has been confirmed.
    void request_clock_set(database::persistent::objects::drivers::ps_drivers_clock_t *_obj);
    void request_knx_scan_interface(int timeout);
    void request_set_physical_address(int _index, QString address);
    // Packets are taken by value. QJsonObject shares its data until one copy is modified, so
    // passing one on from slot to slot is cheap and no slot can alter the packet of its caller.
    void onPersistentChangeDrivers(QJsonObject _packet);
    void onPersistentChangeDriversInternal(QJsonObject _packet);
    void onPersistentChangeDriversInternalSensors(QJsonObject _packet);
    void onPersistentChangeDriversKnx(QJsonObject _packet);
    // The slots for a single bus get the key beside the packet, so the packet can be limited to
    // the content of that bus.
    void onPersistentChangeDriverKnxBus(QJsonObject _packet, QString _key);
    void onPersistentChangeDriversKnxEnabled(QJsonObject _packet);
    void onPersistentChangeDriversBaos(QJsonObject _packet);
    void onPersistentChangeDriverBaosBus(QJsonObject _packet, QString _key);
    void onPersistentChangeDriversBaosEnabled(QJsonObject _packet);
    void onPersistentChangeDriversClock(QJsonObject _packet);
    void onRealtimeChangeDatabase(QJsonObject _packet);
    void onRealtimeChangeDrivers(QJsonObject _packet);
    void onRealtimeChangeDriversKnxMode(QJsonObject _packet);
    void onRealtimeChangeDriversInternal(QJsonObject _packet);
    void onRealtimeChangeDriversInternalSensors(QJsonObject _packet);
    void onRealtimeChangeDriversKnx(QJsonObject _packet);
    void onRealtimeChangeDriverStatusKnx(QJsonObject _packet, QString _key);
    void onRealtimeChangeDriverStatusInfoKnx(QJsonObject _packet, QString _key);
    void onRealtimeChangeDriverInterfacesKnx(QJsonObject _packet);
    void onRealtimeChangeDriversBaos(QJsonObject _packet);
    void onRealtimeChangeDriverStatusBaos(QJsonObject _packet, QString _key);
    void onRealtimeChangeDriverStatusInfoBaos(QJsonObject _packet, QString _key);
    void onRealtimeChangeDriverInterfacesBaos(QJsonObject _packet);

public:
    Q_INVOKABLE QString getDriverId(int driverTypeEnum, QString key);
    // Forms a pair with getInterfaceKeyword(), which goes from number to keyword. A new interface
    // type needs both directions, or a value written as a keyword could not be read back as a
    // number.
    Q_INVOKABLE int getInterfaceType(int driverTypeEnum, QString keyword);
    Q_INVOKABLE QString getInterfaceKeyword(int driverTypeEnum, int interfaceTypeEnum);
    Q_INVOKABLE QString getLocalizedInterfaceName(int driverTypeEnum, int interfaceTypeEnum);
    Q_INVOKABLE QString getLocalizedDriverName(int driverTypeEnum);
    Q_INVOKABLE QVariant getLocalizedDriverStatus(int driverTypeEnum, QString key, QVariant value);
    Q_INVOKABLE QString resolveDriverName(QString id_driver);
    Q_INVOKABLE int resolveDriverType(QString id_driver);
    Q_INVOKABLE QString resolveDriverKey(QString id_driver);
    Q_INVOKABLE void updateModel();
    Q_INVOKABLE void updateModelScan();
    Q_INVOKABLE DriverModelElement *getDriverModelElementByKey(QString driver_key);
    // excludeKey may be left out. It allows counting the other drivers while one is being edited,
    // so that one is not counted against itself.
    Q_INVOKABLE int getEnabledDriverCount(int driverTypeEnum, QString excludeKey = QString());
    Q_INVOKABLE QString resolveLocalizedDriverType(QString id_driver);
    Q_INVOKABLE QString checkForSingleDriver();
    Q_INVOKABLE QString getElementFunctionDpts(QString functionKey, int driverTypeEnum);
    Q_INVOKABLE QString getLocalizedDriverClockMode(int mode);
    Q_INVOKABLE database::persistent::objects::drivers::ps_drivers_clock_t *createDriverClock();
    Q_INVOKABLE database::persistent::objects::drivers::ps_drivers_clock_t *
    createDriverClockFrom(database::persistent::objects::drivers::ps_drivers_clock_t *obj);
    Q_INVOKABLE QStringList get_rt_knx_mode();
    Q_INVOKABLE QString getRegExKnxDptsByte1();
    Q_INVOKABLE QString getRegExKnxDptsByte2();
    Q_INVOKABLE QString getRegExKnxDptsByte3();
    Q_INVOKABLE QString getRegExKnxDptsByte4();
    Q_INVOKABLE QString getLocalizedKnxDptName(QString type, QString typeformat);
    Q_INVOKABLE QString getInterpreterForDpt(int driver_type, QString type, QString typeformat);
    Q_INVOKABLE bool isTypeformatAvail(int driver_type, QString type);
    Q_INVOKABLE int getKnxDptEnum(QString type);
    Q_INVOKABLE QString getKnxDptTag(int type);
    Q_INVOKABLE QString getAddressInputFilter(int driver_type);
    Q_INVOKABLE QString getInterfaceAddressInputFilter(int driver_type, int interface_type);
    // The normalised address, or "" when the whole text is no address of
    // the driver type (for a BAOS driver: an object index 1 to 1000).
    Q_INVOKABLE QString validateAddress(int driver_type, QString address);
    Q_INVOKABLE QString validateInterfaceAddress(int driver_type, int interface_type, QString address);
    Q_INVOKABLE QString getLocalizedEtsProgrammingMode(int mode);
    Q_INVOKABLE QString getLocalizedAddressFormatHint(int driver_type);
    Q_INVOKABLE QString getLocalizedInterfaceAddressFormatHint(int driver_type, int interface_type);
    Q_INVOKABLE void showEtsProgrammingModeOverlay(int mode);
    // The limits are double because they do not all fit an int: the upper limit of type 12 is
    // 4294967295, about twice the largest 32-bit int, and a double still holds it exactly.
    Q_INVOKABLE double getKnxDptRangeMinValue(QString type, QString type_format);
    Q_INVOKABLE double getKnxDptRangeMaxValue(QString type, QString type_format);

protected:
    // In C++ just this class and its subclasses can call it, yet Q_INVOKABLE also makes it
    // reachable by name through the meta-object.
    Q_INVOKABLE PrefModel *createKnxModeModel();

private:
    // The request guard; the database a request may use, or null.
    static database::database_t *requestDatabase(const char *request);
    // The status map of a bus row.
    static QVariantMap knxStatusMap(const QString &key, const database::realtime::dbs::rt_drivers_knx_t *driver);
    // Static, so it builds the map from its arguments and has no access to the store's current
    // copy. The caller has to pass the driver that belongs to the key, and const keeps it
    // unchanged.
    static QVariantMap baosStatusMap(const QString &key, const database::realtime::dbs::rt_drivers_baos_t *driver);
    // Whether a bus's start-up read interval is a whole number.
    static bool validLoopInterval(const QString &text, const char *request);
    // Creation can fail and reports it as a bool, whereas removal reports nothing. The settings
    // come as a non-const pointer, so they may be modified on the way.
    bool createClockItems(database::persistent::objects::drivers::ps_drivers_clock_t *clock);
    void removeClockItems(database::persistent::objects::drivers::ps_drivers_clock_t *clock);
    void readEnabledFlags(bool knx, bool baos, bool notify);

    PrefModel *knxModeModel = nullptr;
    // Null until a first copy is taken. The store holds it as a raw pointer, so each replacement
    // has to release the old object after its readers have let go of it.
    database::realtime::dbs::rt_drivers_knx_t *rtDriverKnx = nullptr;
    database::realtime::dbs::rt_drivers_baos_t *rtDriverBaos = nullptr;
    bool driver_knx_enabled = false;
    bool driver_baos_enabled = false;
    int baosEtsProgMode = ETS_PROG_MODE_OFF;
    DriverModelKnx *modelknx = nullptr;
    DriverModelBaos *modelbaos = nullptr;
    database::persistent::objects::drivers::ps_drivers_clock_t *driverclock = nullptr;
    DriverModel *model = nullptr;
    DriverModel *modelscan = nullptr;
    PrefModel *knxDptSelectionModel = nullptr;
    // The timers start as null as well, so code that stops or restarts one has to run after its
    // creation.
    QTimer *timerKnxScan = nullptr;
    QTimer *timerBaosScan = nullptr;
    QTimer *timerPhysicalAddress = nullptr;
    // Held by value and declared last, so it is destroyed first: after the destructor's body, but
    // before the QObject base deletes the child objects.
    DatabaseLink link;
};
