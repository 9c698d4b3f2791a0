#include "persistent/ps_data_t.h"

#include "classlogs.h"
#include "utility/object_tree_t.h"
#include "utility/serializer.h"

#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <memory>
#include <thread>

namespace database {
namespace persistent {

namespace {

const bool registered = [] {
    qRegisterMetaType<ps_data_t *>();
    qRegisterMetaType<ps_data_t *>("database::persistent::ps_data_t*");
    return true;
}();

} // namespace

template<class T>
T *ps_data_t::table()
{
    T *made = new T(this);
    if (auto *t = qobject_cast<utility::table_t *>(made))
        t->setLock(lock());
    return made;
}

ps_data_t::ps_data_t(QObject *parent)
    : utility::table_t(parent),
      m_versions(new dbs::ps_versions_t(this)),
      m_general(new dbs::ps_general_t(this)),
      m_elements(table<dbs::ps_elements_t>()),
      m_items(table<dbs::ps_items_t>()),
      m_scenary(table<dbs::ps_scenary_t>()),
      m_schedulers(table<dbs::ps_scheduler_t>()),
      m_thermo(table<dbs::ps_thermo_t>()),
      m_rules(table<dbs::ps_rules_t>()),
      m_notify(table<dbs::ps_notify_t>()),
      m_users(table<dbs::ps_users_t>()),
      m_drivers(table<dbs::ps_drivers_t>()),
      m_storage(table<dbs::ps_storage_t>()),
      m_smartbutton(new dbs::ps_smartbutton_t(this)),
      m_presencesimulation(new dbs::ps_presencesimulation_t(this))
{
    Q_UNUSED(registered)
}

ps_data_t::ps_data_t(const ps_data_t &other)
    : ps_data_t(nullptr)
{
    utility::apply_result_t result;
    load(other.toJson(), result);
}

ps_data_t::~ps_data_t() = default;

QJsonObject ps_data_t::getInformation() const
{
    QMutexLocker locker(lock());
    return m_information;
}

void ps_data_t::setInformation(const QJsonObject &information)
{
    QMutexLocker locker(lock());
    m_information = information;
}

QStringList ps_data_t::sections()
{
    static const QStringList keys = emptyJson().keys();
    return keys;
}

QJsonObject ps_data_t::emptyJson()
{
    static const QJsonObject json = [] {
        const ps_data_t empty;
        return empty.toJson();
    }();
    return json;
}

void ps_data_t::load(const QJsonObject &json, utility::apply_result_t &result,
                     QStringList *changed)
{
    QMutexLocker locker(lock());
    const QJsonObject defaults = emptyJson();
    countUnknownSections(json, defaults, result);
    for (const QString &section : sections()) {
        QJsonValue next;
        if (!sectionValue(json, defaults, section, &next, result))
            continue;
        // Each write that changes a value says so: the sections are not
        // compared as JSON.
        utility::apply_result_t part;
        utility::object_tree_t::apply(this, {section}, next, part);
        result.errors += part.errors;
        result.messages += part.messages;
        result.notExist = result.notExist || part.notExist;
        result.noRoute = result.noRoute || part.noRoute;
        result.changed = result.changed || part.changed;
        if (changed && part.changed)
            changed->append(section);
    }
}

void ps_data_t::check(const QJsonObject &json, utility::apply_result_t &result)
{
    const QJsonObject defaults = emptyJson();
    countUnknownSections(json, defaults, result);
    const QStringList keys = sections();
    // The serializer that reads what the codec leaves to it is made here,
    // on a thread that stays.
    utility::serializer();
    // One thread takes sections from the front, the other from the back,
    // until they meet; each reads them into its own throw-away data.
    QVector<utility::apply_result_t> parts(keys.size());
    QMutex claim;
    int front = 0;
    int back = keys.size() - 1;
    const auto work = [&](bool fromFront) {
        std::unique_ptr<ps_data_t> scratch;
        for (;;) {
            int index = -1;
            {
                QMutexLocker locker(&claim);
                if (front > back)
                    break;
                index = fromFront ? front++ : back--;
            }
            if (!scratch)
                scratch.reset(new ps_data_t);
            const QString &section = keys.at(index);
            utility::apply_result_t &part = parts[index];
            QJsonValue next;
            if (!sectionValue(json, defaults, section, &next, part))
                continue;
            QMutexLocker locker(scratch->lock());
            utility::object_tree_t::apply(scratch.get(), {section}, next, part);
        }
    };
    std::thread second(work, false);
    work(true);
    second.join();
    for (const utility::apply_result_t &part : qAsConst(parts)) {
        result.errors += part.errors;
        result.messages += part.messages;
        result.notExist = result.notExist || part.notExist;
        result.noRoute = result.noRoute || part.noRoute;
        result.changed = result.changed || part.changed;
    }
}

void ps_data_t::requestSetGeneral(dbs::ps_general_t *general)
{
    if (!general) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("No general settings to send"));
        return;
    }
    sendRequest(QStringLiteral("general"), requestJson(general));
}

void ps_data_t::requestSetPresenceSimulation(dbs::ps_presencesimulation_t *presencesimulation)
{
    if (!presencesimulation) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING,
                   QStringLiteral("No presence simulation settings to send"));
        return;
    }
    sendRequest(QStringLiteral("presencesimulation"), requestJson(presencesimulation));
}

void ps_data_t::requestSetSmartButton(dbs::ps_smartbutton_t *smartbutton)
{
    if (!smartbutton) {
        LOG_ASYNCH(::utility::logs::LOG_LEVEL_WARNING, QStringLiteral("No smart button settings to send"));
        return;
    }
    sendRequest(QStringLiteral("smartbutton"), requestJson(smartbutton));
}

} // namespace persistent
} // namespace database
