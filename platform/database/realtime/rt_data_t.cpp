/*
 * Holds the live sections and replaces them from JSON while keeping as much as can be read. Each
 * table section is first applied whole; if that fails, salvage builds a reduced object from the
 * readable parts and the old records, and the section is applied a second time. The plain sections
 * are JSON objects guarded by this object's lock and go through the generic object tree instead.
 * The list of sections is derived from an empty instance, and requests raised by a table are
 * passed on with the section name in front.
 */
#include "realtime/rt_data_t.h"

#include "utility/object_tree_t.h"
#include "utility/record_codec_t.h"
#include "utility/request_road_t.h"

#include <QJsonArray>
#include <QMutexLocker>
#include <QScopedPointer>

namespace database {
namespace realtime {

namespace {

// Initialised once with the other statics of this unit; the value is of no interest, the
// registration done on the way is.
const bool registered = [] {
    qRegisterMetaType<rt_data_t *>();
    return true;
}();

// The part of `given` that the live table can take: a record that cannot
// be read keeps the record it replaces (and is left out when there was
// none), a field of the table that cannot be read keeps its value; each is
// counted.
QJsonObject salvage(const QObject *live, const QJsonObject &given, const QString &section,
                    utility::apply_result_t &result)
{
    using codec = utility::record_codec_t;
    const QMetaObject *meta = live->metaObject();
    // A throwaway instance of the same class, so a trial read cannot touch live data. newInstance
    // gives null when the class has no invokable constructor taking a QObject pointer; plain
    // values are then passed on untested.
    QScopedPointer<QObject> scratch(meta->newInstance(Q_ARG(QObject *, nullptr)));
    QJsonObject out;
    for (auto it = given.constBegin(); it != given.constEnd(); ++it) {
        const QMetaProperty property = utility::object_tree_t::storedProperty(live, it.key());
        if (!property.isValid())
            continue; // counted as unknown already
        const QString where = section + QLatin1Char('/') + it.key();
        const QJsonValue &value = it.value();
        const QMetaObject *recordMeta = nullptr;
        const codec::holds_t holds = codec::holds(property, &recordMeta);
        QString error;
        if (holds == codec::holds_value) {
            // Each plain value is tried alone as a one-key object, so one bad field does not take
            // its neighbours with it.
            if (scratch && !codec::read(QJsonObject{{it.key(), value}}, scratch.data(), &error))
                result.fail(where + QStringLiteral(": ") + error);
            else
                out.insert(it.key(), value);
            continue;
        }
        if (holds == codec::holds_record && value.isObject()) {
            // A nested table merges into the one there: its parts are judged alone.
            if (const QObject *child = property.read(live).value<QObject *>()) {
                out.insert(it.key(), salvage(child, value.toObject(), where, result));
                continue;
            }
        }
        // Reached by a record with no live child to merge into or with a value that is no object,
        // and by null for a record, map or array. Null is passed on as it is, without an error.
        if (holds == codec::holds_record || value.isNull()) {
            if (!value.isNull() && !(value.isObject() && codec::readable(recordMeta, value.toObject(), &error)))
                result.fail(where + QStringLiteral(": ") + (error.isEmpty() ? QStringLiteral("expected an object") : error));
            else
                out.insert(it.key(), value);
            continue;
        }
        const bool isMap = holds == codec::holds_map;
        if (isMap ? !value.isObject() : !value.isArray()) {
            result.fail(where + (isMap ? QStringLiteral(": expected an object")
                                       : QStringLiteral(": expected an array")));
            continue;
        }
        // The state before the load, in JSON form, from which refused entries are restored below.
        const QJsonValue current = codec::writeProperty(live, property);
        const auto entryOk = [&](const QString &key, const QJsonValue &entry) {
            QString why;
            if (entry.isNull()
                || (entry.isObject() && codec::readable(recordMeta, entry.toObject(), &why)))
                return true;
            result.fail(where + QLatin1Char('/') + key + QStringLiteral(": ")
                        + (why.isEmpty() ? QStringLiteral("expected an object") : why));
            return false;
        };
        if (isMap) {
            const QJsonObject entries = value.toObject();
            const QJsonObject before = current.toObject();
            QJsonObject kept;
            // With {"1": good, "2": bad, "3": bad} over a table that holds only "2", the result
            // has the new "1" and the old "2"; "3" is left out. Old keys that are not in the input
            // are not carried over.
            for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry) {
                if (entryOk(entry.key(), entry.value()))
                    kept.insert(entry.key(), entry.value());
                else if (before.contains(entry.key()))
                    kept.insert(entry.key(), before.value(entry.key()));
            }
            out.insert(it.key(), kept);
        } else {
            const QJsonArray entries = value.toArray();
            const QJsonArray before = current.toArray();
            QJsonArray kept;
            // Entries are matched by index: [A, bad, C, bad] over [a, b] gives [A, b, C]. Entries
            // can drop out only from before.size() on, where nothing is left to restore, so a
            // restored record keeps its own index.
            for (int i = 0; i < entries.size(); ++i) {
                if (entryOk(QString::number(i), entries.at(i)))
                    kept.append(entries.at(i));
                else if (i < before.size())
                    kept.append(before.at(i));
            }
            out.insert(it.key(), kept);
        }
    }
    return out;
}

} // namespace

template<class T>
T *rt_data_t::live(const char *section)
{
    T *table = new T(this);
    const QString name = QString::fromLatin1(section);
    // The name is captured by value because the lambda outlives this call. With this as context
    // the connection ends when the data object goes, and the direct connection runs the lambda in
    // the thread that emits the request.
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
    // The lock covers the copy being returned; the caller then works on its own object and later
    // changes do not reach it.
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
    // A plain section is a valid property but holds a QJsonObject, so the conversion to QObject
    // yields null and the cast passes that null on.
    return qobject_cast<objects::rt_record_t *>(property.read(this).value<QObject *>());
}

QStringList rt_data_t::sections()
{
    // Taken from the JSON form, so a stored property added to the class joins the sections without
    // a second list to maintain.
    static const QStringList keys = emptyJson().keys();
    return keys;
}

QJsonObject rt_data_t::emptyJson()
{
    // Built on first use from an instance without a parent. The constructor must not call
    // emptyJson or sections, as that would enter the initialisation of this static again.
    static const QJsonObject json = [] {
        const rt_data_t empty;
        return empty.toJson();
    }();
    return json;
}

void rt_data_t::load(const QJsonObject &json, utility::apply_result_t &result,
                     QStringList *changed)
{
    // Held for the whole replacement, so readers of the plain sections never see a half-loaded
    // state; the setters can lock again because the mutex is recursive.
    QMutexLocker locker(lock());
    const QJsonObject defaults = emptyJson();
    countUnknownSections(json, defaults, result);
    for (const QString &section : sections()) {
        QJsonValue value;
        if (!sectionValue(json, defaults, section, &value, result))
            continue;
        const QJsonObject next = value.toObject();
        if (objects::rt_record_t *live = table(section)) {
            // A read that took every key, or nothing to read, names no
            // unknown field.
            const quint64 unknownReads = utility::record_codec_t::readsWithUnknownKeys();
            bool touched = false;
            QString error;
            objects::rt_record_t::ApplyStatus status = live->applyWhole(next, &touched, &error);
            // The walk that names unknown fields is made only when the apply failed or the counter
            // moved, which spares it for a section that matches fully.
            if (status != objects::rt_record_t::ApplyOk
                || utility::record_codec_t::readsWithUnknownKeys() != unknownReads) {
                QStringList unknown;
                utility::record_codec_t::unknownFields(live->metaObject(), next, QString(), &unknown);
                for (const QString &field : qAsConst(unknown))
                    result.fail(QStringLiteral("%1: unknown field '%2'").arg(section, field));
            }
            if (status != objects::rt_record_t::ApplyOk) {
                // Only the records that cannot be read are left out.
                const QJsonObject usable = salvage(live, next, section, result);
                // The second try gets the reduced object. If it fails as well, the section is
                // counted once more under its own name and is not listed as changed.
                status = live->applyWhole(usable, &touched, &error);
            }
            if (status != objects::rt_record_t::ApplyOk)
                result.fail(section + QStringLiteral(": ") + error);
            else if (touched) {
                result.changed = true;
                if (changed)
                    changed->append(section);
            }
            continue;
        }
        bool found = false;
        // The result is shared by all sections and cannot tell which one changed, so a plain
        // section is compared with its value from before the apply.
        const QJsonValue before = valueAt({section}, &found);
        utility::object_tree_t::apply(this, {section}, next, result);
        if (changed && valueAt({section}, &found) != before)
            changed->append(section);
    }
}

} // namespace realtime
} // namespace database
