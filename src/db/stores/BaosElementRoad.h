#pragma once

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace database {
namespace persistent {
namespace objects {
class ps_object_element_t;
class ps_object_scenary_t;
class ps_object_thermostat_t;
} // namespace objects
} // namespace persistent
} // namespace database

// How an element reaches the panel in KNX BAOS mode: a workflow that makes
// the BAOS datapoints of the element's functions, applies elements, items,
// thermostats and scenarios together, and puts everything back when that
// fails. One object per request; the element store makes it through the
// factory installed with setFactory and destroys it when the request ends.
//
// While no factory is installed the element store sends its elements the
// plain way, without BAOS datapoints, and says so once in the log.
class BaosElementRoad
{
public:
    using Factory = std::function<std::unique_ptr<BaosElementRoad>()>;

    virtual ~BaosElementRoad() = default;

    virtual bool generate_element(const QString &key, database::persistent::objects::ps_object_element_t *element) = 0;
    virtual bool generate_element_thermostat(const QString &key,
                                             database::persistent::objects::ps_object_element_t *element,
                                             database::persistent::objects::ps_object_thermostat_t *thermostat) = 0;
    virtual bool generate_element_scenario(const QString &key,
                                           database::persistent::objects::ps_object_element_t *element,
                                           database::persistent::objects::ps_object_scenary_t *scenario) = 0;
    virtual bool delete_element(const QString &key) = 0;
    virtual bool apply_element_changes() = 0;
    virtual void rollback_element_changes() = 0;

    // Process-wide; an empty factory removes it. GUI thread only.
    static void setFactory(Factory factory);
    static bool hasFactory();
    // A new workflow object, or null without a factory.
    static std::unique_ptr<BaosElementRoad> create();
};
