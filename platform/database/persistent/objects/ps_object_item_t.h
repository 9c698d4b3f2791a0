#pragma once

#include "persistent/objects/element_types.h"
#include "utility/record_t.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace database {
namespace persistent {
namespace objects {

// A datapoint of the panel: the bus addresses (or BAOS object indexes) it is
// read and written through, its datapoint type and its flag bits.
class ps_object_item_t : public database::utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString id_driver READ getIdDriver WRITE setId_driver NOTIFY itemChanged)
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY itemChanged)
    Q_PROPERTY(QString description READ getDescription WRITE setDescription NOTIFY itemChanged)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY itemChanged)
    Q_PROPERTY(QString status READ getStatus WRITE setStatus NOTIFY itemChanged)
    Q_PROPERTY(QString command READ getCommand WRITE setCommand NOTIFY itemChanged)
    Q_PROPERTY(QString feedback READ getFeedback WRITE setFeedback NOTIFY itemChanged)
    Q_PROPERTY(QString type READ getType WRITE setType NOTIFY itemChanged)
    Q_PROPERTY(QString typeformat READ getTypeFormat WRITE setTypeformat NOTIFY itemChanged)
    Q_PROPERTY(QString interpreter READ getInterpreter WRITE setInterpreter NOTIFY itemChanged)
    Q_PROPERTY(bool tracking READ getTracking WRITE setTracking NOTIFY itemChanged)
    Q_PROPERTY(QVariantMap id_element READ getIdElement WRITE setId_element NOTIFY itemChanged)
    Q_PROPERTY(int flags READ getFlags WRITE setFlags NOTIFY itemChanged)

public:
    enum ITEM_FLAG {
        ITEM_FLAG_PLAY_PRESENCE_SIMULATION = 0x1,
        ITEM_FLAG_RECORDING_PRESENCE_SIMULATION = 0x2,
        // Bus communication bits chosen when a datapoint is generated.
        ITEM_FLAG_COMMAND_OUTPUT = 0x4,
        ITEM_FLAG_COMMAND_CONTROL = 0x8,
        ITEM_FLAG_STATUS_CONTROL = 0x10,
        ITEM_FLAG_STATUS = 0x20
    };
    Q_ENUM(ITEM_FLAG)

    Q_INVOKABLE explicit ps_object_item_t(QObject *parent = nullptr);
    ps_object_item_t(const QString &id_driver, const QString &name, const QString &description,
                     bool enabled, const QString &status, const QString &command,
                     const QString &feedback, const QString &type, const QString &typeformat,
                     const QString &interpreter, bool tracking, const QVariantMap &id_element,
                     int flags, QObject *parent = nullptr);
    ps_object_item_t(const ps_object_item_t &other);
    ~ps_object_item_t() override;

    // True when `other` has the same content.
    Q_INVOKABLE bool compare(database::persistent::objects::ps_object_item_t *other) const;

    Q_INVOKABLE QString getIdDriver() const;
    Q_INVOKABLE QString getName() const;
    Q_INVOKABLE QString getDescription() const;
    Q_INVOKABLE bool getEnabled() const;
    Q_INVOKABLE QString getStatus() const;
    Q_INVOKABLE QString getCommand() const;
    Q_INVOKABLE QString getFeedback() const;
    Q_INVOKABLE QString getType() const;
    Q_INVOKABLE QString getTypeFormat() const;
    Q_INVOKABLE QString getInterpreter() const;
    Q_INVOKABLE bool getTracking() const;
    Q_INVOKABLE QVariantMap getIdElement() const;
    Q_INVOKABLE int getFlags() const;
    // True when every bit of the mask is set (false for an empty mask).
    Q_INVOKABLE bool getFlag(int mask) const;

    void setId_driver(const QString &id_driver);
    void setName(const QString &name);
    void setDescription(const QString &description);
    void setEnabled(bool enabled);
    void setStatus(const QString &status);
    void setCommand(const QString &command);
    void setFeedback(const QString &feedback);
    void setType(const QString &type);
    void setTypeformat(const QString &typeformat);
    void setInterpreter(const QString &interpreter);
    void setTracking(bool tracking);
    void setId_element(const QVariantMap &id_element);
    void setFlags(int flags);

    // The `silent` argument suppresses itemChanged.
    Q_INVOKABLE void update_status(const QString &status, bool silent = false);
    Q_INVOKABLE void update_command(const QString &command, bool silent = false);
    Q_INVOKABLE void update_feedback(const QString &feedback, bool silent = false);

    // Asks for the item's value to be set on the panel: emits valueRequested
    // with the text unchanged; the table holding the item sends the request.
    Q_INVOKABLE void requestSetValue(const QString &value);

signals:
    void itemChanged();
    void valueRequested(const QString &value);

private:
    template<class T>
    void setField(T &field, const T &value, bool silent = false)
    {
        if (field == value)
            return;
        field = value;
        if (!silent)
            emit itemChanged();
    }

    QString m_id_driver;
    QString m_name;
    QString m_description;
    bool m_enabled = true;
    QString m_status;
    QString m_command;
    QString m_feedback;
    QString m_type;
    QString m_typeformat;
    QString m_interpreter;
    bool m_tracking = false;
    QVariantMap m_id_element;
    int m_flags = 0;
};

} // namespace objects
} // namespace persistent
} // namespace database
