/*
 * Builds the starting content of a new panel database as one JSON object and loads it into a fresh
 * ps_data_t. Brand and mode are read only when generateData runs, so set them before calling it;
 * getData returns null until then. The generator keeps ownership of the result and frees it on the
 * next run or in its destructor, in a way that depends on the thread the data lives in.
 */
#include "persistent/ps_default_t.h"

#include "classlogs.h"
#include "definition/type_knx_mode_t.h"
#include "migration/migration_t.h"

#include <QJsonArray>
#include <QThread>

namespace database {
namespace persistent {

ps_default_t::ps_default_t(database::definition::type_brand_t brand, QObject *parent)
    : QObject(parent),
      m_brand(brand),
      m_knxMode(database::definition::type_knx_mode_t::knx_default_mode(brand))
{
}

ps_default_t::~ps_default_t()
{
    // Nothing was generated, so there is no thread to ask for.
    if (!m_data)
        return;
    // A QObject must not be deleted directly from a thread other than its own, where events for it
    // may be in delivery; deleteLater hands the deletion to the event loop of its thread.
    if (m_data->thread() == QThread::currentThread())
        delete m_data;
    else
        m_data->deleteLater();
}

void ps_default_t::setBrand(database::definition::type_brand_t brand)
{
    // The mode stays as it is: the brand's default mode is worked out only in the constructor, so
    // a new brand may need a setKnx_mode call too.
    m_brand = brand;
}

void ps_default_t::setKnx_mode(definition::ps_knx_mode_t mode)
{
    m_knxMode = mode;
}

database::definition::type_brand_t ps_default_t::getBrand() const
{
    return m_brand;
}

definition::ps_knx_mode_t ps_default_t::getKnx_mode() const
{
    return m_knxMode;
}

ps_data_t *ps_default_t::getData() const
{
    // The pointer is good only until the next generateData or the end of the generator.
    return m_data;
}

void ps_default_t::generateData()
{
    // Without a parent the object can still be moved to another thread, which Qt refuses for a
    // child.
    auto *data = new ps_data_t(nullptr);
    utility::apply_result_t result;
    data->load(defaultJson(m_brand, m_knxMode), result);
    // Errors are logged but do not stop the run: the object is installed with whatever could be
    // read.
    if (result.errors > 0)
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_ERROR,
                   QStringLiteral("Default data incomplete: ")
                       + result.messages.join(QStringLiteral("; ")));
    if (m_data) {
        // The new data is complete by now; pointers taken from an earlier getData become invalid
        // here.
        if (m_data->thread() == QThread::currentThread())
            delete m_data;
        else
            m_data->deleteLater();
    }
    m_data = data;
}

QJsonObject ps_default_t::defaultJson(database::definition::type_brand_t brand,
                                      definition::ps_knx_mode_t mode)
{
    // The result depends on the mode alone. With baos, driver_knx gets enabled false and
    // driver_baos true; every other mode gives the reverse.
    Q_UNUSED(brand)
    const bool baos = mode == definition::ps_knx_mode_t::baos;
    const QJsonObject designs{{QStringLiteral("default"), 0}, {QStringLiteral("home"), 0},
                              {QStringLiteral("favorites"), 0}, {QStringLiteral("plugins"), 0},
                              {QString(), 0}};
    const auto guiFunction = [](const char *name) {
        return QJsonObject{{QStringLiteral("id"), QString()},
                           {QStringLiteral("name"), QString::fromLatin1(name)},
                           {QStringLiteral("type"), QStringLiteral("@item")},
                           {QStringLiteral("enabled"), false}};
    };
    const auto user = [](const char *name, int perm) {
        return QJsonObject{{QStringLiteral("name"), QString::fromLatin1(name)},
                           {QStringLiteral("perm"), perm},
                           {QStringLiteral("pin"), QString()}};
    };
    // Tables without a member here, such as items or rules, end up empty, because load empties a
    // table whose key is missing.
    return QJsonObject{
        {QStringLiteral("versions"),
         QJsonObject{{QStringLiteral("database"),
                      QString::fromLatin1(migration::migration_t::DATABASE_VERSION)},
                     {QStringLiteral("comunication"),
                      QString::fromLatin1(migration::migration_t::COMUNICATION_VERSION)}}},
        {QStringLiteral("elements"),
         QJsonObject{{QStringLiteral("objects_list"), QJsonObject()},
                     {QStringLiteral("page_stack"),
                      QJsonObject{{QStringLiteral("0"), QJsonArray()},
                                  {QStringLiteral("sys"), QJsonArray{QStringLiteral("sys_plugin")}}}},
                     {QStringLiteral("options"),
                      QJsonObject{{QStringLiteral("flags"), 0}, {QStringLiteral("design"), designs}}}}},
        {QStringLiteral("users"),
         QJsonObject{{QStringLiteral("objects_list"),
                      QJsonObject{{QStringLiteral("0"), user("User", 3)},
                                  {QStringLiteral("99"), user("Administrator", -1)}}}}},
        {QStringLiteral("drivers"),
         QJsonObject{{QStringLiteral("knx_mode"), mode.ToString()},
                     {QStringLiteral("driver_knx"), QJsonObject{{QStringLiteral("enabled"), !baos}}},
                     {QStringLiteral("driver_baos"), QJsonObject{{QStringLiteral("enabled"), baos}}}}},
        {QStringLiteral("storage"),
         QJsonObject{{QStringLiteral("objects_list"),
                      QJsonObject{{QStringLiteral("guifunction"),
                                   QJsonObject{{QStringLiteral("1"), guiFunction("visu_temp_out")},
                                               {QStringLiteral("2"), guiFunction("visu_temp_in")}}}}}}},
        {QStringLiteral("presencesimulation"),
         QJsonObject{{QStringLiteral("state"), QStringLiteral("stop")}}}};
}

} // namespace persistent
} // namespace database
