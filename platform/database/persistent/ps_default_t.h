#pragma once

#include "definition/type_brand_t.h"
#include "persistent/definition/ps_knx_mode_t.h"
#include "persistent/ps_data_t.h"

#include <QJsonObject>
#include <QObject>

namespace database {
namespace persistent {

// Generates the data of a new panel database for a brand and KNX mode:
// versions, the default and administrator users, the system page stack,
// the visualisation options, the status-bar function lists and the
// driver sections the mode uses.
class ps_default_t : public QObject
{
    Q_OBJECT

public:
    explicit ps_default_t(database::definition::type_brand_t brand, QObject *parent = nullptr);
    // Deletes the generated data unless it was moved to another thread.
    ~ps_default_t() override;

    void setBrand(database::definition::type_brand_t brand);
    void setKnx_mode(definition::ps_knx_mode_t mode);
    database::definition::type_brand_t getBrand() const;
    definition::ps_knx_mode_t getKnx_mode() const;

    // Makes a new data object (replacing an earlier one).
    void generateData();
    // The generated data (parentless, owned by the generator), or null.
    ps_data_t *getData() const;

    // The generated data as JSON.
    static QJsonObject defaultJson(database::definition::type_brand_t brand,
                                   definition::ps_knx_mode_t mode);

private:
    database::definition::type_brand_t m_brand;
    definition::ps_knx_mode_t m_knxMode;
    ps_data_t *m_data = nullptr;
};

} // namespace persistent
} // namespace database
