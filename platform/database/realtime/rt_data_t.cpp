#include "realtime/rt_data_t.h"

#include "utility/object_tree_t.h"
#include "utility/request_road_t.h"

#include <QMutexLocker>

namespace database {
namespace realtime {

namespace {

const bool registered = [] {
    qRegisterMetaType<rt_data_t *>();
    return true;
}();

} // namespace

template<class T>
T *rt_data_t::live(const char *section)
{
    T *table = new T(this);
    const QString name = QString::fromLatin1(section);
    connect(table, &objects::rt_record_t::onRequest, this,
            [this, name](const QString &path, const QJsonValue &payload) {
                utility::request_road_t::sendTo(this, QStringLiteral("DB/realtime"),
                                                objects::rt_record_t::joinPath(name, path), payload);
            },
            Qt::DirectConnection);
    return table;
}

rt_data_t::rt_data_t(QObject *parent)
    : utility::table_t(parent),
      m_installation(live<dbs::rt_installation_t>("installation")),
      m_system(live<dbs::rt_system_t>("system")),
      m_astronomical(live<dbs::rt_astronomical_t>("astronomical")),
      m_items(live<dbs::rt_items_t>("items")),
      m_notify(live<dbs::rt_notify_t>("notify")),
      m_scenary(live<dbs::rt_scenary_t>("scenary")),
      m_smartbutton(live<dbs::rt_smartbutton_t>("smartbutton")),
      m_thermo(live<dbs::rt_thermo_t>("thermo")),
      m_drivers(live<dbs::rt_drivers_t>("drivers")),
      m_presencesimulation(live<dbs::rt_presencesimulation_t>("presencesimulation"))
{
    Q_UNUSED(registered)
}

rt_data_t::~rt_data_t() = default;

QJsonObject rt_data_t::getSchedulers() const
{
    QMutexLocker locker(lock());
    return m_schedulers;
}

QJsonObject rt_data_t::getRules() const
{
    QMutexLocker locker(lock());
    return m_rules;
}

QJsonObject rt_data_t::getStorage() const
{
    QMutexLocker locker(lock());
    return m_storage;
}

void rt_data_t::setSchedulers(const QJsonObject &schedulers)
{
    QMutexLocker locker(lock());
    m_schedulers = schedulers;
}

void rt_data_t::setRules(const QJsonObject &rules)
{
    QMutexLocker locker(lock());
    m_rules = rules;
}

void rt_data_t::setStorage(const QJsonObject &storage)
{
    QMutexLocker locker(lock());
    m_storage = storage;
}

objects::rt_record_t *rt_data_t::table(const QString &section) const
{
    const QMetaProperty property = utility::object_tree_t::storedProperty(this, section);
    if (!property.isValid())
        return nullptr;
    return qobject_cast<objects::rt_record_t *>(property.read(this).value<QObject *>());
}

QStringList rt_data_t::sections()
{
    static const QStringList keys = emptyJson().keys();
    return keys;
}

QJsonObject rt_data_t::emptyJson()
{
    static const QJsonObject json = [] {
        const rt_data_t empty;
        return empty.toJson();
    }();
    return json;
}

void rt_data_t::load(const QJsonObject &json, utility::apply_result_t &result,
                     QStringList *changed)
{
    QMutexLocker locker(lock());
    const QJsonObject defaults = emptyJson();
    for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
        if (!defaults.contains(it.key()))
            result.fail(QStringLiteral("unknown section '%1'").arg(it.key()));
    }
    for (const QString &section : sections()) {
        const QJsonValue given = json.value(section);
        QJsonObject next = defaults.value(section).toObject();
        if (given.isObject()) {
            const QJsonObject members = given.toObject();
            for (auto it = members.constBegin(); it != members.constEnd(); ++it)
                next.insert(it.key(), it.value());
        } else if (!given.isUndefined() && !given.isNull()) {
            result.fail(QStringLiteral("section '%1' is not an object").arg(section));
            continue;
        }
        if (objects::rt_record_t *live = table(section)) {
            QStringList paths;
            QString error;
            if (live->apply({}, next, &paths, &error) != objects::rt_record_t::ApplyOk)
                result.fail(section + QStringLiteral(": ") + error);
            else if (!paths.isEmpty()) {
                result.changed = true;
                if (changed)
                    changed->append(section);
            }
            continue;
        }
        bool found = false;
        const QJsonValue before = valueAt({section}, &found);
        utility::object_tree_t::apply(this, {section}, next, result);
        if (changed && valueAt({section}, &found) != before)
            changed->append(section);
    }
}

} // namespace realtime
} // namespace database
