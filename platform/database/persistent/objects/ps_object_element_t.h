#pragma once

#include "persistent/objects/element_types.h"
#include "utility/record_t.h"

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace database {
namespace persistent {
namespace objects {

// Base of every element of the panel (one class per element type, each
// deriving directly from this one). Declares every property the element
// classes share; the class flags live in the high bits of `flags`.
//
// JSON form: one key per property, plus the read-only key "type" carrying
// getTypeIndex(), from which createFromJson picks the class.
class ps_object_element_t : public database::utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(int type READ getTypeIndex CONSTANT)
    Q_PROPERTY(QString id READ getId WRITE setId NOTIFY elementChanged)
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY elementChanged)
    Q_PROPERTY(QString description READ getDescription WRITE setDescription NOTIFY elementChanged)
    Q_PROPERTY(int flags READ getFlags WRITE setFlags NOTIFY elementChanged)
    Q_PROPERTY(QVariantMap function_map READ getFunction_map WRITE setFunction_map NOTIFY elementChanged)
    Q_PROPERTY(QStringList rooms READ getRooms WRITE setRooms NOTIFY elementChanged)
    Q_PROPERTY(QVariantMap auth READ getAuth WRITE setAuth NOTIFY elementChanged)
    // A map; an empty list is taken as an empty map.
    Q_PROPERTY(QVariant lock_ui_map READ lockUiMapValue WRITE setLock_ui_map NOTIFY elementChanged)
    Q_PROPERTY(QVariantMap runoptions READ getRunoptions WRITE setRunoptions NOTIFY elementChanged)

public:
    enum ELEMENT_TYPE {
        ELEMENT_TYPE_UNKNOWN = -1,
        ELEMENT_TYPE_ONOFF = 0,
        ELEMENT_TYPE_DIMMER = 1,
        ELEMENT_TYPE_RGB = 2,
        ELEMENT_TYPE_SHUTTER_UPDOWN = 3,
        ELEMENT_TYPE_SHUTTER_PERCENT = 4,
        ELEMENT_TYPE_THERMOSTAT = 5,
        ELEMENT_TYPE_MUSIC = 6,
        ELEMENT_TYPE_CUSTOM_SLIDER = 7,
        ELEMENT_TYPE_SCENARIO = 8,
        ELEMENT_TYPE_RAFFSTORE = 9,
        ELEMENT_TYPE_ROOM = 11,
        ELEMENT_TYPE_PAGE = 12,
        ELEMENT_TYPE_COMMAND_BUTTON = 13,
        ELEMENT_TYPE_PRESENCE_SIMULATION = 14,
        ELEMENT_TYPE_SCENARIO_KNX = 16,
        ELEMENT_TYPE_THERMO_LOGIC = 17,
        ELEMENT_TYPE_PLACEHOLDER = 18,
        ELEMENT_TYPE_SCHEDULERS = 19,
        ELEMENT_TYPE_TUNABLEWHITE = 20,
        ELEMENT_TYPE_3STATE = 21
    };
    Q_ENUM(ELEMENT_TYPE)

    enum ELEMENT_DESIGN {
        ELEMENT_DESIGN_CLASSIC = 0,
        ELEMENT_DESIGN_SLIM = 1
    };
    Q_ENUM(ELEMENT_DESIGN)

    // Common low bits of `flags`.
    enum ELEMENT_FLAG {
        ELEMENT_FLAG_ENABLED = 0x1,
        ELEMENT_FLAG_VISIBLE = 0x2,
        ELEMENT_FLAG_ENABLE_SCHEDULING = 0x4,
        ELEMENT_FLAG_ENABLE_SCENARIO = 0x8,
        ELEMENT_FLAG_STATUSONLY = 0x20,
        ELEMENT_FLAG_ENABLE_LOCK_UI = 0x40,
        ELEMENT_FLAG_LOCK_UI_INV = 0x80
    };
    Q_ENUM(ELEMENT_FLAG)

    // JSON key of the element type number.
    static const char *const TYPE_KEY;
    // Flags of a newly constructed element.
    static constexpr int DEFAULT_FLAGS = ELEMENT_FLAG_ENABLED | ELEMENT_FLAG_VISIBLE;

    Q_INVOKABLE explicit ps_object_element_t(QObject *parent = nullptr);
    ps_object_element_t(const ps_object_element_t &other);
    ~ps_object_element_t() override;

    // A new element of the class of `type` (0-9, 11, 13, 14, 16-21; 16 is a
    // sequence with SCENARIO_FLAG_KNX_SCENARIO), or null for any other number.
    static ps_object_element_t *create(int type, QObject *parent = nullptr);
    // The element a JSON object describes: the class from the "type" key,
    // the fields from the other keys. Null with the reason in *error when
    // the type is missing, unknown or not a number, or a field has a wrong
    // value type; nothing is left behind then.
    static ps_object_element_t *createFromJson(const QJsonObject &json, QObject *parent = nullptr,
                                               QString *error = nullptr);

    // The element type number; -1 for the base class.
    Q_INVOKABLE virtual int getTypeIndex() const;
    // A parentless element of the same class and content; the caller owns it.
    Q_INVOKABLE virtual ps_object_element_t *clone() const;
    // True when `other` is of the same class with the same content;
    // ignore_id and ignore_rooms leave those two fields out.
    Q_INVOKABLE bool compare(ps_object_element_t *other, bool ignore_id = false,
                             bool ignore_rooms = false) const;

    Q_INVOKABLE QString getId() const;
    Q_INVOKABLE QString getName() const;
    Q_INVOKABLE QString getDescription() const;
    Q_INVOKABLE int getFlags() const;
    // True when every bit of the mask is set (false for an empty mask).
    Q_INVOKABLE bool getFlag(int mask) const;
    Q_INVOKABLE QVariantMap getFunction_map() const;
    Q_INVOKABLE QStringList getRooms() const;
    Q_INVOKABLE QVariantMap getAuth() const;
    Q_INVOKABLE QVariantMap getLock_ui_map() const;
    Q_INVOKABLE QVariantMap getRunoptions() const;

    void setId(const QString &id);
    void setName(const QString &name);
    void setDescription(const QString &description);
    void setFlags(int flags);
    void setFunction_map(const QVariantMap &function_map);
    void setRooms(const QStringList &rooms);
    void setAuth(const QVariantMap &auth);
    void setLock_ui_map(const QVariant &lock_ui_map);
    void setRunoptions(const QVariantMap &runoptions);

    // Binds a function key to an item key (stored as text). The `silent`
    // argument of the update_ operations suppresses elementChanged.
    Q_INVOKABLE void update_add_function(const QString &key, const QVariant &itemKey,
                                         bool silent = false);
    Q_INVOKABLE void update_rm_function(const QString &key, bool silent = false);

signals:
    // Any property of the element changed.
    void elementChanged();

protected:
    // Sets a field and emits elementChanged when the value changed.
    template<class T>
    void setField(T &field, const T &value, bool silent = false)
    {
        if (field == value)
            return;
        field = value;
        if (!silent)
            emit elementChanged();
    }

private:
    QVariant lockUiMapValue() const;

    QString m_id;
    QString m_name;
    QString m_description;
    int m_flags = DEFAULT_FLAGS;
    QVariantMap m_function_map;
    QStringList m_rooms;
    QVariantMap m_auth;
    QVariantMap m_lock_ui_map;
    QVariantMap m_runoptions;
};

} // namespace objects
} // namespace persistent
} // namespace database
