#include "persistent/ps_data_t.h"

#include "classlogs.h"
#include "utility/object_tree_t.h"
#include "utility/serializer.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <vector>

namespace database {
namespace persistent {

namespace {

const bool registered = [] {
    qRegisterMetaType<ps_data_t *>();
    qRegisterMetaType<ps_data_t *>("database::persistent::ps_data_t*");
    return true;
}();

// A check uses at most this many threads, the calling one included, and
// cuts a map of records into at most RunsPerThread runs per thread, of at
// least MinRunEntries entries each.
constexpr int MaxCheckThreads = 4;
constexpr int RunsPerThread = 3;
constexpr int MinRunEntries = 8;

const QString RecordsKey = QStringLiteral("objects_list");

// The sections whose RecordsKey member is a map of records: each entry
// reads into a new record on its own, whatever the other entries hold.
bool recordsInRecordsKey(const QString &section)
{
    static const QStringList keyed{QStringLiteral("elements"), QStringLiteral("items"),
                                   QStringLiteral("notify"), QStringLiteral("rules"),
                                   QStringLiteral("scenary"), QStringLiteral("schedulers"),
                                   QStringLiteral("thermo"), QStringLiteral("users")};
    return keyed.contains(section);
}

// Part of the JSON a check reads: members of a section, the entries from
// `from` to `to` of its map of records, or nothing for a section that is
// no object.
struct check_piece_t
{
    enum kind_t { members, records, refused };
    QString section;
    kind_t kind;
    QJsonObject value;
    int from = 0;
    int to = 0;
};

// A check's pieces and what each gave, shared by the threads reading them.
// A thread that starts after the last piece is taken finds nothing left.
struct check_run_t
{
    std::vector<check_piece_t> pieces;
    std::vector<utility::apply_result_t> parts;
    std::atomic<int> claimed{0};
    QMutex mutex;
    QWaitCondition finished;
    int done = 0;

    // Reads pieces into throw-away data until none is left.
    void work()
    {
        const int count = int(pieces.size());
        for (int index = claimed++; index < count; index = claimed++) {
            const check_piece_t &piece = pieces[size_t(index)];
            if (piece.kind != check_piece_t::refused) {
                utility::apply_result_t &part = parts[size_t(index)];
                ps_data_t scratch;
                QMutexLocker locker(scratch.lock());
                if (piece.kind == check_piece_t::records) {
                    QJsonObject run;
                    const auto end = piece.value.constBegin() + piece.to;
                    for (auto it = piece.value.constBegin() + piece.from; it != end; ++it)
                        run.insert(it.key(), it.value());
                    utility::object_tree_t::apply(&scratch, {piece.section, RecordsKey}, run, part);
                } else {
                    utility::object_tree_t::apply(&scratch, {piece.section}, piece.value, part);
                }
            }
            QMutexLocker locker(&mutex);
            if (++done == count)
                finished.wakeAll();
        }
    }

    // Until every piece is read.
    void wait()
    {
        QMutexLocker locker(&mutex);
        while (done < int(pieces.size()))
            finished.wait(&mutex);
    }
};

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
    const int threads = qBound(1, QThread::idealThreadCount(), MaxCheckThreads);
    // The pieces in the order a load meets them: a long map of records is
    // cut into runs of entries, each read on its own, between the
    // section's members before and after it.
    const auto run = std::make_shared<check_run_t>();
    std::vector<check_piece_t> &pieces = run->pieces;
    std::vector<utility::apply_result_t> &parts = run->parts;
    for (const QString &section : sections()) {
        utility::apply_result_t part;
        QJsonValue next;
        if (!sectionValue(json, defaults, section, &next, part)) {
            pieces.push_back({section, check_piece_t::refused, QJsonObject()});
            parts.push_back(part);
            continue;
        }
        const QJsonObject members = next.toObject();
        const QJsonObject entries = members.value(RecordsKey).toObject();
        const int runs = recordsInRecordsKey(section) && threads > 1
            ? qMin(entries.size() / MinRunEntries, threads * RunsPerThread)
            : 1;
        if (runs <= 1) {
            pieces.push_back({section, check_piece_t::members, members});
            parts.push_back(part);
            continue;
        }
        QJsonObject before;
        QJsonObject after;
        bool past = false;
        for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
            if (it.key() == RecordsKey)
                past = true;
            else
                (past ? after : before).insert(it.key(), it.value());
        }
        if (!before.isEmpty()) {
            pieces.push_back({section, check_piece_t::members, before});
            parts.push_back(utility::apply_result_t());
        }
        const int perRun = (entries.size() + runs - 1) / runs;
        for (int from = 0; from < entries.size(); from += perRun) {
            pieces.push_back(
                {section, check_piece_t::records, entries, from, qMin(from + perRun, entries.size())});
            parts.push_back(utility::apply_result_t());
        }
        if (!after.isEmpty()) {
            pieces.push_back({section, check_piece_t::members, after});
            parts.push_back(utility::apply_result_t());
        }
    }

    // The serializer that reads what the codec leaves to it is made here,
    // on a thread that stays.
    utility::serializer();
    // This thread and up to threads - 1 of the pool's take the pieces.
    for (int i = 1; i < qMin(threads, int(pieces.size())); ++i)
        QThreadPool::globalInstance()->start([run] { run->work(); });
    run->work();
    run->wait();
    for (const utility::apply_result_t &part : parts) {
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
