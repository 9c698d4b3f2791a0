#pragma once

#include "realtime/objects/rt_record_t.h"

#include <QString>
#include <QStringList>

namespace database {
namespace realtime {
namespace objects {

// One notification of the panel: a system one (name = code, e.g. "1001")
// or a user one. params: bit 1 opens the notification centre, bit 8
// plays a sound; args fill %1, %2 … of the message; datetime is
// "yyyy-MM-ddThh:mm:ss".
class rt_object_notify_t : public rt_record_t
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(QString verbosity READ getVerbosity WRITE setVerbosity)
    Q_PROPERTY(int params READ getParams WRITE setParams)
    Q_PROPERTY(QStringList args READ getArgs WRITE setArgs)
    Q_PROPERTY(QString message READ getMessage WRITE setMessage)
    Q_PROPERTY(QString datetime READ getDatetime WRITE setDatetime)
    Q_PROPERTY(bool read READ getRead WRITE setRead)

public:
    Q_INVOKABLE explicit rt_object_notify_t(QObject *parent = nullptr);
    rt_object_notify_t(const rt_object_notify_t &other);

    Q_INVOKABLE QString getName() const;
    void setName(const QString &value);
    Q_INVOKABLE QString getVerbosity() const;
    void setVerbosity(const QString &value);
    Q_INVOKABLE int getParams() const;
    void setParams(int value);
    Q_INVOKABLE QStringList getArgs() const;
    void setArgs(const QStringList &value);
    Q_INVOKABLE QString getMessage() const;
    void setMessage(const QString &value);
    Q_INVOKABLE QString getDatetime() const;
    void setDatetime(const QString &value);
    Q_INVOKABLE bool getRead() const;
    void setRead(bool value);

    // Marks the notification read or unread on the panel.
    Q_INVOKABLE void requestSetRead(bool read);

private:
    QString m_name;
    QString m_verbosity = QStringLiteral("info");
    int m_params = 0;
    QStringList m_args;
    QString m_message;
    QString m_datetime;
    bool m_read = false;
};

} // namespace objects
} // namespace realtime
} // namespace database
