#pragma once

#include "utility/record_t.h"

#include <QJsonValue>
#include <QString>

namespace database {
namespace persistent {
namespace objects {
namespace drivers {

// What the KNX and BAOS sections of the drivers table share: whether the
// driver runs, and the requests about the section. Each kind adds its
// buses by key.
class ps_drivers_section_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled)

public:
    Q_INVOKABLE bool getEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // Asks the panel to switch the driver. Nothing changes here until the
    // panel answers.
    Q_INVOKABLE void requestSetEnabled(bool enabled);

signals:
    // A request about this section; the table holding it adds the
    // section's place in front of `path` and sends it.
    void onRecordRequest(const QString &path, const QJsonValue &payload);

protected:
    explicit ps_drivers_section_t(QObject *parent);

    // Asks the panel to store `bus` under `key` (null deletes it).
    void requestBus(const QString &key, const utility::record_t *bus);

private:
    bool m_enabled = true;
};

} // namespace drivers
} // namespace objects
} // namespace persistent
} // namespace database
