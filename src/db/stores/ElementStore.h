/*
 * Gives QML and C++ one GUI-side view of the panel's elements, page stack and options, and a way
 * to ask for changes to them. Data runs in a loop: a request method sends the wish to the panel,
 * the database reports the outcome, a persistent-change slot takes the report, and signals tell
 * the views. connectDatabase has to come before any lookup by key, since it loads the clones that
 * the lookups return. The lookups, the model and the deletion marks describe the same elements by
 * the same string keys, so they have to be kept in step. A large group of invokables translates
 * between function numbers, function keys, function ids, labels and list positions.
 */
#pragma once

#include "DatabaseLink.h"
#include "ElementsModel.h"

#include "persistent/dbs/ps_elements_t.h"
#include "persistent/objects/element_types.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// A declaration is enough here because the class appears only as a pointer in a signature. Code
// that uses the returned model has to include its full header.
class PrefModel;

namespace database {
namespace persistent {
namespace objects {
// Forward declarations keep the element headers out of every file that includes the store. Casting
// between these classes, or calling their members, needs the full definitions.
class ps_object_element_t;
class psoe_room;
class psoe_scenario;
} // namespace objects
} // namespace persistent
} // namespace database

// The panel's visualisation for the interface: the store's own copies
// (clones) of every element (rooms included) with their model, the page
// stack and the visualisation options; the element types, functions,
// actions and labels; and the requests that write elements, the page stack
// and the options to the panel. The copies change only when the database
// reports a change back. Linked to NetMan's database through DatabaseLink;
// GUI thread only. The database is read under its tables' lock.
class ElementStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(database::persistent::objects::ps_elements_map objects_list READ getObjects_list WRITE setObjects_list
                   NOTIFY objects_listChanged)
    Q_PROPERTY(database::persistent::objects::map_stringlist page_stack READ getPage_stack WRITE setPage_stack)
    Q_PROPERTY(QVariantMap options READ getOptions WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(ElementsModel *model READ getModel NOTIFY modelChanged)

public:
    enum ElementFunctionEnum {
        // The numbers are written out because they leave the class as plain int, for instance into
        // getFunctionEnum's result and getFunctionKey's argument. They run from 0 to 64 without a
        // gap, so a new function takes 65; inserting one in the middle would shift the meaning of
        // numbers held elsewhere. Related functions are not adjacent: a range test from 15 to 30
        // for the THERMO entries would also catch 22, 23, 26 and 27. Compare with the names
        // instead.
        ELEMENT_FUNCTION_ONOFF = 0,
        ELEMENT_FUNCTION_ONAUTOOFF = 1,
        ELEMENT_FUNCTION_DIMMING = 2,
        ELEMENT_FUNCTION_CUSTOMVALUE = 3,
        ELEMENT_FUNCTION_VOLUME = 4,
        ELEMENT_FUNCTION_PLAYPAUSE = 5,
        ELEMENT_FUNCTION_NEXT = 6,
        ELEMENT_FUNCTION_PREV = 7,
        ELEMENT_FUNCTION_SHUTTERUPDOWN = 8,
        ELEMENT_FUNCTION_SHUTTERUPDOWN_STEP = 9,
        ELEMENT_FUNCTION_SHUTTERPOS = 10,
        ELEMENT_FUNCTION_COLORWHITE = 11,
        ELEMENT_FUNCTION_COLORRED = 12,
        ELEMENT_FUNCTION_COLORGREEN = 13,
        ELEMENT_FUNCTION_COLORBLUE = 14,
        ELEMENT_FUNCTION_THERMO_OPM = 15,
        ELEMENT_FUNCTION_THERMO_FAN_AUTOMAN = 16,
        ELEMENT_FUNCTION_THERMO_SP_HEATING = 17,
        ELEMENT_FUNCTION_THERMO_SP_COOLING = 18,
        ELEMENT_FUNCTION_THERMO_SP_SHARED = 19,
        ELEMENT_FUNCTION_THERMO_SP_OFFSET = 20,
        ELEMENT_FUNCTION_THERMO_WINSUM = 21,
        ELEMENT_FUNCTION_TRACKTITLE = 22,
        ELEMENT_FUNCTION_TRACKINTERPRET = 23,
        ELEMENT_FUNCTION_THERMO_FAN_SPEED = 24,
        ELEMENT_FUNCTION_THERMO_FAN_ONOFF = 25,
        ELEMENT_FUNCTION_TEMPERATURE = 26,
        ELEMENT_FUNCTION_HUMIDITY = 27,
        ELEMENT_FUNCTION_THERMO_HEATING_ONOFF = 28,
        ELEMENT_FUNCTION_THERMO_COOLING_ONOFF = 29,
        ELEMENT_FUNCTION_THERMO_SP_CALC = 30,
        ELEMENT_FUNCTION_KNXSCENARIO = 31,
        ELEMENT_FUNCTION_WIND_SPEED = 32,
        ELEMENT_FUNCTION_BRIGHTNESS = 33,
        ELEMENT_FUNCTION_DAY_NIGHT = 34,
        ELEMENT_FUNCTION_ALARM_WIND = 35,
        ELEMENT_FUNCTION_ALARM_RAIN = 36,
        ELEMENT_FUNCTION_WIND_DIRECTION = 37,
        ELEMENT_FUNCTION_LAMELLAE_UPDOWN = 38,
        ELEMENT_FUNCTION_LAMELLAE_UPDOWN_STEP = 39,
        ELEMENT_FUNCTION_LAMELLAE_POS = 40,
        ELEMENT_FUNCTION_SCENARIO_EXECUTE = 41,
        ELEMENT_FUNCTION_NOTIFICATION_EXECUTE = 42,
        ELEMENT_FUNCTION_RULE_EXECUTE = 43,
        ELEMENT_FUNCTION_LOCK_UI = 44,
        ELEMENT_FUNCTION_SYNCH_STATE = 45,
        ELEMENT_FUNCTION_COLOR_RGB = 46,
        ELEMENT_FUNCTION_THERMO_OPM_BIT_AUTO = 47,
        ELEMENT_FUNCTION_THERMO_OPM_BIT_COM = 48,
        ELEMENT_FUNCTION_THERMO_OPM_BIT_PRE = 49,
        ELEMENT_FUNCTION_THERMO_OPM_BIT_ECO = 50,
        ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF = 51,
        ELEMENT_FUNCTION_THERMO_OPM_BIT_OFF_ON = 52,
        // The entries 53 to 57 form a block of their own inside the sequence, and ordinary
        // functions resume at 58. A test for this block needs both bounds, because "53 or more"
        // would also take in the colour functions 58 and 60 to 64.
        ELEMENT_VIRUTAL_FUNCTION_THERMO_TEMPERATURE = 53,
        ELEMENT_VIRUTAL_FUNCTION_THERMO_OUTPUT = 54,
        ELEMENT_VIRUTAL_FUNCTION_THERMO_SETPOINT = 55,
        ELEMENT_VIRUTAL_FUNCTION_THERMO_WINSUM = 56,
        ELEMENT_VIRUTAL_FUNCTION_THERMO_OPM = 57,
        ELEMENT_FUNCTION_COLOR_RGBW = 58,
        ELEMENT_FUNCTION_WHITE_TUNE = 59,
        ELEMENT_FUNCTION_COLOR_HUE = 60,
        ELEMENT_FUNCTION_COLOR_SATURATION = 61,
        ELEMENT_FUNCTION_COLOR_VALUE = 62,
        ELEMENT_FUNCTION_COLOR_HSV = 63,
        ELEMENT_FUNCTION_COLOR_HSVW = 64
    };
    // Publishes the keys to QML and QMetaEnum under their exact spelling, so renaming an entry
    // also breaks QML that uses it, and the C++ compiler will not notice.
    Q_ENUM(ElementFunctionEnum)

    enum OptionsKeyEnum {
        // These are numbers, while the entries of the options map have string keys. getOptionsKey
        // takes the number and gives the string that getOption expects. Passing the enum straight
        // from QML to getOption would convert 0 to the text "0" and look that up.
        OPTIONS_FLAGS = 0,
        OPTIONS_DESIGN = 1
    };
    Q_ENUM(OptionsKeyEnum)

    enum OptionsFlagEnum {
        // Each flag is a separate bit, so several fit into one integer: responsive design together
        // with single room mode is 1 + 4 = 5, and 5 & 2 is 0, so the date and time flag is not set
        // in it. The next free flag is 8, not 5.
        OPTIONS_FLAG_RESPONSIVE_DESIGN = 1,
        OPTIONS_FLAG_HEADER_DISABLE_DATE_TIME = 2,
        OPTIONS_FLAG_SINGLE_ROOM_MODE = 4
    };
    // Registered as a plain enum rather than a flag type, so a combined value such as 5 has no key
    // name when it is turned into text through the meta-object.
    Q_ENUM(OptionsFlagEnum)

    Q_INVOKABLE explicit ElementStore(QObject *parent = nullptr);
    // Elements put into the model have the store as QObject parent, and ~QObject deletes remaining
    // children only after this destructor's body and after the members are gone. Nothing that runs
    // while such a child is destroyed may reach back into objects_list, model or link.
    ~ElementStore() override;

    // Returns the map by value, so inserting into or removing from the result leaves the store's
    // own map as it was.
    database::persistent::objects::ps_elements_map getObjects_list() const { return objects_list; }
    void setObjects_list(const database::persistent::objects::ps_elements_map &value);
    // The property has no NOTIFY signal, so a QML binding to it is not evaluated again when the
    // stack changes. A reader that needs the later value has to read it again.
    database::persistent::objects::map_stringlist getPage_stack() const { return page_stack; }
    void setPage_stack(const database::persistent::objects::map_stringlist &value);
    // A copy as well: getOptions().insert(...) alters a temporary that is dropped at the end of
    // the statement. A change meant for the panel goes through request_set_option.
    QVariantMap getOptions() const { return options; }
    void setOptions(const QVariantMap &value);
    bool getEnabled() const { return enabled; }
    void setEnabled(bool value);
    // True from the request of the element's deletion until the element
    // leaves the store; what is reported meanwhile must not write it again.
    bool isBeingDeleted(const QString &key) const { return deleting.contains(key); }
    // Null until a model has been assigned. QML can read the property but not set it, and
    // modelChanged tells bindings to fetch the pointer again.
    ElementsModel *getModel() const { return model; }
    // May be null, so check it before use. It is neither a property nor invokable, which keeps it
    // to C++ callers.
    database::persistent::objects::psoe_room *getDefaultRoom() const { return defaultRoom; }

    // Loads the clones, the page stack and the options and follows the
    // database's changes; nothing without a database.
    void connectDatabase();
    // Stops following and releases the clones.
    void disconnectDatabase();
    // The reference is valid only as long as the store lives, and being const it lets callers look
    // at the link without changing it.
    const DatabaseLink &databaseLink() const { return link; }

    // Gives the element the store as parent and puts it into the model:
    // ElementsModel::ReturnType.
    int setElementInModel(const QString &key, database::persistent::objects::ps_object_element_t *element);
    // Works by key, the same key that setElementInModel was given; the caller needs no pointer to
    // the element.
    void removeElementFromModel(const QString &key);
    void clearElements();

    // A new element of a type (16: a KNX scene), copied from source when
    // one is given (of the type's class); null for a type without a class,
    // or a source of another class.
    static database::persistent::objects::ps_object_element_t *
    staticCreateElementOfType(int type, QObject *parent,
                              database::persistent::objects::ps_object_element_t *source = nullptr);
    // Takes no parent, unlike staticCreateElementOfType, so whoever keeps the clone has to settle
    // who deletes it. Handing it to setElementInModel does that by making the store its parent.
    static database::persistent::objects::ps_object_element_t *
    cloneElement(const database::persistent::objects::ps_object_element_t *element);
    // Function key -> item key of the element's functions whose item plays
    // in the presence simulation (item flag 1), the lock left out (and in
    // KNX BAOS mode the step movements). Items are read under the lock.
    static QVariantMap presenceSimulationFunctionMap(const database::persistent::objects::ps_object_element_t *element);

    // The element of a key, or null.
    database::persistent::objects::ps_object_element_t *getElement(const QString &key) const;
    // Returns the base element type even for a room, so reaching room members takes a cast;
    // getDefaultRoom already has the concrete type.
    database::persistent::objects::ps_object_element_t *getRoom(const QString &key) const;
    // Do not hold a looked-up pointer across disconnectDatabase, which releases the clones. Keep
    // the key and look the element up again; the result may then be null.
    database::persistent::objects::ps_object_element_t *findElement(const QString &key) const;
    // Gives keys rather than pointers, so the result can be kept while clones come and go.
    // getElementsWithFunctionId gives pointers, which are for immediate use.
    QStringList getElementKeysWithFunctionId(const QString &functionId) const;
    QMap<QString, database::persistent::objects::psoe_scenario *> getScenarioElements() const;
    // The parent is settled at creation here, and the const source is only read.
    static database::persistent::objects::psoe_scenario *
    cloneScenario(QObject *parent, const database::persistent::objects::psoe_scenario *source);

    // request_add_element that also tells whether the request left.
    QString requestAddElement(database::persistent::objects::ps_object_element_t *element, QObject *dependency,
                              bool *sent);

    Q_INVOKABLE QString getNextId();
    // Qt's ownership rule applies to objects returned to QML from an invokable: one without a
    // parent, and without an explicitly set ownership, belongs to the JavaScript engine and may be
    // garbage collected. C++ code that wants to keep such an object has to give it a parent or set
    // its ownership.
    Q_INVOKABLE database::persistent::objects::ps_object_element_t *createElementOfType(int typeEnum);
    Q_INVOKABLE database::persistent::objects::ps_object_element_t *
    createElementOfType(int typeEnum, database::persistent::objects::ps_object_element_t *_other);
    Q_INVOKABLE QList<database::persistent::objects::ps_object_element_t *> getElementsWithFunctionId(QString functionId);
    Q_INVOKABLE database::persistent::objects::ps_object_element_t *getFirstElementWithFunctionId(QString functionId);
    Q_INVOKABLE QString getFirstElementKeyWithFunctionId(QString functionId);
    Q_INVOKABLE QString getLocalizedFunctionName(int functionEnum);
    Q_INVOKABLE QString getLocalizedFunctionName(int functionEnum, database::persistent::objects::ps_object_element_t *element);
    Q_INVOKABLE QString getFunctionKey(int functionEnum);
    Q_INVOKABLE int getFunctionEnum(QString key);
    Q_INVOKABLE QString getSingleRoomDefaultName();
    Q_INVOKABLE QString getElementTypeLocalizedName(int typeEnum);
    Q_INVOKABLE QString getFunctionItemId(database::persistent::objects::ps_object_element_t *_element, QString key);
    // Elements held by the store are to change only on a database report. An edit therefore
    // belongs on an element outside the store, which request_set_element can then carry to the
    // panel.
    Q_INVOKABLE void setFunctionMapId(database::persistent::objects::ps_object_element_t *element, QString function_key,
                                      QString item_id);
    Q_INVOKABLE QVariantMap getElementFunctionMap(database::persistent::objects::ps_object_element_t *element);
    Q_INVOKABLE database::persistent::objects::ps_object_element_t *
    createElementFrom(database::persistent::objects::ps_object_element_t *element);
    Q_INVOKABLE QString getLocalizedFanType(int typeEnum);
    Q_INVOKABLE QString getLocalizedOpmType(int typeEnum);
    Q_INVOKABLE QString getLocalizedOpmStatus(int typeEnum, int status);
    Q_INVOKABLE QString getLocalizedFanStatus(int typeEnum, int status);
    Q_INVOKABLE QVariant getOption(QString key);
    Q_INVOKABLE bool getOptionFlag(int _flag);
    Q_INVOKABLE QString getLocalizedOnOffStatus(bool status, int type);
    Q_INVOKABLE QString getLocalizedOnOffAutoStatus(int status);
    Q_INVOKABLE QString getPrimaryFunctionKey(database::persistent::objects::ps_object_element_t *element);
    Q_INVOKABLE int mapFunctionKeyToFunctionEnum(QString functionKey);
    Q_INVOKABLE QStringList getFunctionKeys(database::persistent::objects::ps_object_element_t *element);
    // The position makes sense only together with the element it was asked for, which is why
    // getFunctionKeyByIndex wants the element too. Remember the function key rather than the
    // position when the selection has to outlive a change of element.
    Q_INVOKABLE int getFunctionKeyIndex(database::persistent::objects::ps_object_element_t *element, QString functionKey);
    Q_INVOKABLE QString getFunctionKeyByIndex(database::persistent::objects::ps_object_element_t *element, int index);
    // A function id and a function key are different strings of the same C++ type, so the compiler
    // does not catch a mix-up. This method and mapFunctionKeyToId convert between them for a given
    // element.
    Q_INVOKABLE QString mapFunctionIdToKey(database::persistent::objects::ps_object_element_t *element, QString functionId);
    Q_INVOKABLE QString mapFunctionKeyToId(database::persistent::objects::ps_object_element_t *element, QString functionKey);
    // Expects the function key, not the id. A QMap is walked in the string order of its keys, not
    // in insertion order, so a key "10" would come before a key "2"; a caller that wants another
    // display order has to sort for itself.
    Q_INVOKABLE QMap<QString, QString> getFunctionActions(database::persistent::objects::ps_object_element_t *element,
                                                          QString functionKey);
    Q_INVOKABLE QString getFunctionUnit(database::persistent::objects::ps_object_element_t *element, QString functionKey);
    Q_INVOKABLE QStringList getFunctionActionKeys(database::persistent::objects::ps_object_element_t *element,
                                                  QString functionKey);
    Q_INVOKABLE QStringList getFunctionActionValues(database::persistent::objects::ps_object_element_t *element,
                                                    QString functionKey);
    // From here on, the lookups of a single action take the function id, while the methods above
    // that return whole sets of actions take the function key. Convert with mapFunctionKeyToId
    // when only the key is at hand.
    Q_INVOKABLE QString getFunctionActionKey(database::persistent::objects::ps_object_element_t *element, QString functionId,
                                             QString value);
    Q_INVOKABLE QString getFunctionActionValue(database::persistent::objects::ps_object_element_t *element,
                                               QString functionId, QString actionKey);
    Q_INVOKABLE int getFunctionActionValueIndex(database::persistent::objects::ps_object_element_t *element,
                                                QString functionId, QString value);
    // The additional key is for callers that want to name the function key themselves. The private
    // functionKeyOf takes the same element, id and override and yields one key.
    Q_INVOKABLE int getFunctionActionValueIndex(database::persistent::objects::ps_object_element_t *element,
                                                QString functionId, QString value, QString overrideFunctionKey);
    Q_INVOKABLE QString getFunctionActionValueByIndex(database::persistent::objects::ps_object_element_t *element,
                                                      QString functionId, int index);
    // Counterpart of the index lookup with an override. Pass the same override in both directions,
    // otherwise the position may refer to the actions of a different function.
    Q_INVOKABLE QString getFunctionActionValueByIndex(database::persistent::objects::ps_object_element_t *element,
                                                      QString functionId, int index, QString overrideFunctionKey);
    Q_INVOKABLE QString mapThermoLogicArgsToFunctionKey(QString args);
    Q_INVOKABLE QString mapFunctionKeyToThermoLogicArgs(QString function_key);
    // Also a QMap, so the entries come in the order of their keys and not of the labels'
    // translation.
    Q_INVOKABLE QMap<QString, QString> getLocalizedFunctionsByElement(database::persistent::objects::ps_object_element_t *element);
    Q_INVOKABLE QString getMeasureUnitForElement(database::persistent::objects::ps_object_element_t *element);
    // One action type and one action id apply to the whole list. Actions of different types have
    // to be translated one by one with getLocalizedFunctionAction.
    Q_INVOKABLE QStringList getLocalizedFunctionActions(QStringList actionKeys, QString actionType, QString actionId);
    Q_INVOKABLE QString getLocalizedFunctionAction(QString actionKey, QString actionType, QString actionId);
    Q_INVOKABLE QVariantMap getPresenceSimulationFunctionMap(database::persistent::objects::ps_object_element_t *element);
    Q_INVOKABLE QStringList getPresenceSimulationFunctionsIgnoreList();
    Q_INVOKABLE int getElementsCount();
    Q_INVOKABLE QString getLocalizedShutterFunctionUpDown(int type);
    Q_INVOKABLE QString getLocalizedShutterFunctionUpDownStep(int type);
    Q_INVOKABLE QString getLocalizedShutterFunctionPos(int type);
    Q_INVOKABLE QString getLocalizedShutterCmdUp(int type);
    Q_INVOKABLE QString getLocalizedShutterCmdDown(int type);
    Q_INVOKABLE QString getPluginSchedulersKey();
    Q_INVOKABLE QString getPluginRoomKey();
    Q_INVOKABLE QStringList getRoomsList();
    Q_INVOKABLE PrefModel *getElementFunctionModel(database::persistent::objects::ps_object_element_t *element, bool own_cpp);
    Q_INVOKABLE QStringList getElementFunctionList(database::persistent::objects::ps_object_element_t *element);
    Q_INVOKABLE bool isLockUiBehaviourAvailable(database::persistent::objects::ps_object_element_t *element);
    Q_INVOKABLE QString getLockUiBehaviourFunctionKey(database::persistent::objects::ps_object_element_t *element);
    Q_INVOKABLE QString getLockUiBehaviourLocalizedAction(database::persistent::objects::ps_object_element_t *element,
                                                          QString value);
    Q_INVOKABLE database::persistent::objects::ps_object_element_t *getElementByScenaryId(QString id);
    Q_INVOKABLE database::persistent::objects::ps_object_element_t *getElementByThermoLogicId(QString id);
    Q_INVOKABLE database::persistent::objects::ps_object_element_t *getElementByID(QString elementID);
    Q_INVOKABLE database::persistent::objects::ps_object_element_t *getElementCopyByID(QString elementID);
    Q_INVOKABLE database::persistent::objects::ps_object_element_t *getElementCopyByID(QString elementID, bool own_cpp);
    Q_INVOKABLE QString getOptionsKey(int options_enum);
    Q_INVOKABLE int getOptionsDesign(int options_design_enum);
    Q_INVOKABLE QString getLocalizedElementsDesign(int modeEnum);
    Q_INVOKABLE int checkRoomDesignOverride(int design);
    Q_INVOKABLE QVariantMap getTunableWhiteGradientDataByRange(int min, int max);

    // Requests to the panel. Nothing changes here until the database
    // reports the change back; in client service nothing is sent while the
    // panel server is not online. The set requests tell whether the
    // request left.
    Q_INVOKABLE QString request_add_element(database::persistent::objects::ps_object_element_t *ps_object_element);
    // The returned string alone is not the way to learn whether anything was sent. C++ code that
    // has to know uses requestAddElement, whose bool pointer reports it.
    Q_INVOKABLE QString request_add_element(database::persistent::objects::ps_object_element_t *ps_object_element,
                                            QObject *_dependency);
    // True means that the request left, not that the panel has stored it. Until the report
    // arrives, getElement still gives the old state, so code must not read the store right after
    // this call and expect the new one.
    Q_INVOKABLE bool request_set_element(QString _key, database::persistent::objects::ps_object_element_t *ps_object_element);
    Q_INVOKABLE bool request_set_element(QString _key, database::persistent::objects::ps_object_element_t *ps_object_element,
                                         QObject *_dependency);
    // The element stays in the store after this call, and isBeingDeleted holds for its key until
    // it leaves. Code that reacts to reports in that time has to check the mark, or it could write
    // the element back.
    Q_INVOKABLE bool request_delete_element(QString _key);
    Q_INVOKABLE bool request_set_pagestack(database::persistent::objects::map_stringlist _stack);
    Q_INVOKABLE bool request_set_option(QVariantMap map);

signals:
    void element_mapChanged(database::persistent::objects::ps_elements_map map);
    // This and the other NOTIFY signals carry the new value, so a C++ receiver can use the
    // argument instead of calling the getter.
    void modelChanged(ElementsModel *model);
    void synchItem_removed(QString itemId);
    void objects_listChanged(database::persistent::objects::ps_elements_map objects_list);
    void optionsChanged(QVariantMap options);
    void enabledChanged(bool enabled);
    void replaceElement(QString key);
    void broadCastWinterSummer(bool value);
    void element_removed(QString key);
    void element_add(QString key);
    // A changed element's clone (null: deleted), for DbMan.
    void processElementChanged(QString _key, database::persistent::objects::ps_object_element_t *_element);
    // Carries no pointer, so a receiver looks the element up by key and has to allow for null.
    void processElementChangedByKey(QString _key);
    void processPageStackChanged();

public slots:
    void onModel_element_add(QString key);
    void onModel_element_removed(QString key);
    void item_removed(QString _itemId);
    // The store belongs to the GUI thread, so a report raised on another thread has to arrive
    // through a queued connection, which Qt's automatic connection type chooses by itself when the
    // threads differ.
    void onPersistentChangeElements(QJsonObject _packet);
    // The key comes as a separate argument and tells which single element the report concerns,
    // whereas onPersistentChangeElements gets only the packet.
    void onPersistentChangeElement(QJsonObject _packet, QString _key);
    void onPersistentChangePageStack(QJsonObject _packet);
    void onPersistentChangeOptions(QJsonObject _packet);

private:
    // The caller passes in the database, so it has to have obtained a valid one beforehand.
    // sendBaos has no such parameter; both return a bool to the request that calls them.
    bool sendPlain(database::database_t *db, const QString &key,
                   database::persistent::objects::ps_object_element_t *element, QObject *dependency);
    bool sendBaos(const QString &key, database::persistent::objects::ps_object_element_t *element, QObject *dependency);
    void applyDesignOptions();
    void applyRoomDesign(database::persistent::objects::psoe_room *room, int design);
    void applyPluginRoomOptions(database::persistent::objects::psoe_room *room);
    QString functionKeyOf(database::persistent::objects::ps_object_element_t *element, const QString &functionId,
                          const QString &overrideFunctionKey);

    database::persistent::objects::map_stringlist page_stack;
    // A plain pointer that deletes nothing by itself. It has to be reset when the room it points
    // to is released, or getDefaultRoom would hand out a dangling pointer.
    database::persistent::objects::psoe_room *defaultRoom = nullptr;
    database::persistent::objects::ps_elements_map objects_list;
    QVariantMap options;
    bool enabled = false;
    // Keys with a deletion under way. As a set it holds a key once however often deletion is
    // requested, so a single removal ends the state.
    QSet<QString> deleting;
    ElementsModel *model = nullptr;
    // Declared last, so it is built after the other members and destroyed before them: the maps
    // and the set still exist while the link is torn down. Moving it up would reverse that.
    DatabaseLink link;
};
