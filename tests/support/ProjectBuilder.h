#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <map>
#include <memory>

namespace database {
class database_t;
namespace persistent {
namespace objects {
class ps_object_element_t;
class ps_object_thermostat_t;
} // namespace objects
} // namespace persistent
} // namespace database

// Builds a panel project in KNX BAOS mode through the database library's
// record classes: rooms, elements whose functions get datapoints of their
// own (named "<room>.<element> - <function>", with BAOS object indexes and
// the KNX group address in the description), thermostats and system
// datapoints; the other sections come from the caller as record JSON. The
// result is what the library makes of it: persistentJson() and
// realtimeJson() are the parts after a load into a database, and
// writeFiles() writes them with the library's own saveToFile.
class ProjectBuilder
{
public:
    // File names of a panel folder.
    static const char *const PersistentFile;
    static const char *const RealtimeFile;
    // Driver id of the BAOS bus every datapoint uses.
    static const char *const BaosDriverId;
    // Highest BAOS object index.
    static constexpr int MaxBaosIndex = 1000;

    // What the datapoint of a function key is.
    struct Function
    {
        QString label;
        QString type;
        QString typeformat;
        bool command = false;
        bool status = false;
    };
    // The datapoint of a function key; an unknown key gives an empty type.
    static Function function(const QString &key);
    // The value interpreter of a DPT and format.
    static QString interpreter(const QString &type, const QString &typeformat);

    ProjectBuilder();
    ~ProjectBuilder();
    ProjectBuilder(const ProjectBuilder &) = delete;
    ProjectBuilder &operator=(const ProjectBuilder &) = delete;

    // One BAOS index per datapoint (the command one, else the status one)
    // instead of one per direction.
    void setSingleIndex(bool single) { m_singleIndex = single; }
    int usedIndexes() const { return m_nextIndex - 1; }
    int itemCount() const { return m_items.size(); }

    // A room on the main page.
    void addRoom(const QString &key, const QString &name, const QString &picture);
    // An element of a type number (16 is a KNX scene) in a room, with extra
    // properties set by name.
    void addElement(const QString &key, int type, const QString &roomKey, const QString &name,
                    int flags, const QVariantMap &properties = {});
    // Gives a function of an element a new datapoint with a realtime value
    // and returns the item key. The functions of a thermo logic
    // ("virtual_temperature", "virtual_idoutput", "virtual_idsetpoint",
    // "virtual_idseason", "virtual_idhvac") go to its thermostat record.
    QString bind(const QString &elementKey, const QString &functionKey,
                 const QString &value = QStringLiteral("0"), int extraFlags = 0);
    // A datapoint of no element (system datapoints); returns its key.
    QString addItem(const QString &name, const QString &groupAddress, const QString &type,
                    const QString &typeformat, bool command, bool status, int flags,
                    const QString &value);
    // Item key of an element function ("" when unbound).
    QString itemOf(const QString &elementKey, const QString &functionKey) const;
    // Keys of the elements (rooms left out), and an element by key (null
    // for none) for the settings a caller makes itself.
    QStringList elementKeys() const;
    database::persistent::objects::ps_object_element_t *element(const QString &elementKey) const;
    int elementType(const QString &elementKey) const;
    QString elementName(const QString &elementKey) const;

    // The thermostat record of a thermo logic element (made on first use,
    // keyed "1", "2", … in order).
    database::persistent::objects::ps_object_thermostat_t *thermostat(const QString &elementKey);

    // Members of a persistent section ("scenary", "schedulers", "rules",
    // "notify", "users", "general", "drivers", …) taken over what the
    // builder makes, one member at a time.
    void setSection(const QString &section, const QJsonObject &members);
    // The same for a realtime section.
    void setRealtimeSection(const QString &section, const QJsonObject &members);
    // Realtime state of a thermostat key.
    void setThermostatState(const QString &thermoKey, const QJsonObject &state);

    // A database holding the project, loaded by the library; null with the
    // reason in *error when the library counted errors.
    std::unique_ptr<database::database_t> loaded(QString *error = nullptr) const;
    // The parts as the library holds them; empty with *error as above.
    QJsonObject persistentJson(QString *error = nullptr) const;
    QJsonObject realtimeJson(QString *error = nullptr) const;
    // Writes both files into a folder through the library.
    bool writeFiles(const QString &folder, QString *error = nullptr) const;

private:
    struct Room
    {
        QString name;
        int index = 0;
    };
    QString groupAddress(const QString &functionKey, int roomIndex);
    QString addIndexedItem(const QString &name, const QString &groupAddress,
                           const Function &function, int flags, const QString &value);
    QJsonObject assemblePersistent() const;
    QJsonObject assembleRealtime() const;

    bool m_singleIndex = false;
    int m_nextIndex = 1;
    int m_nextItem = 1;
    QMap<QString, Room> m_rooms;
    QStringList m_roomOrder;
    std::map<QString, std::unique_ptr<database::persistent::objects::ps_object_element_t>> m_elements;
    std::map<QString, std::unique_ptr<database::persistent::objects::ps_object_thermostat_t>> m_thermostats;
    QMap<QString, QString> m_thermoKeys;
    QMap<QString, QJsonObject> m_items;
    QMap<QString, QString> m_values;
    QMap<QString, int> m_groupCounters;
    QMap<QString, QJsonObject> m_sections;
    QMap<QString, QJsonObject> m_realtimeSections;
    QMap<QString, QJsonObject> m_thermoStates;
};
