/*
 * Keeps two maps from message id to heap record, one for subscriptions and one for publications,
 * and deletes records as they are replaced, removed or reset. The engine adds a record once the
 * client has accepted a request and looks it up again when the broker's answer brings the same id.
 * Exceptions stop at the public methods and become false, nullptr or -2. There is no locking here,
 * so calls must not overlap between threads.
 */
#include "classmessages.h"

#include "classlogs.h"

#include <exception>

namespace comunication {
namespace message {

namespace {
void logException()
{
    LOG_ASYNCH(::utility::logs::LOG_LEVEL_EXCEPTION, QStringLiteral("Handling exception"));
}

// Deletes the record and its entry, returning 1 when something was removed. An unknown id or a
// null entry gives 0 and leaves the map as it is.
template<class Map>
int removeFrom(Map &map, int mid)
{
    const auto it = map.find(mid);
    if (it == map.end() || !it.value())
        return 0;
    // Delete before remove: afterwards the iterator is no longer valid and the pointer would be
    // lost.
    delete it.value();
    return map.remove(mid);
}

// The records go first, since clearing a map of raw pointers frees only the entries.
template<class Map>
void clear(Map &map)
{
    for (auto *record : qAsConst(map))
        delete record;
    map.clear();
}
} // namespace

classmessages::classmessages()
    : m_subscriptions(new QMap<int, classsubscribe *>())
    , m_publications(new QMap<int, classpublish *>())
{
}

classmessages::~classmessages()
{
    clear(*m_publications);
    clear(*m_subscriptions);
    delete m_publications;
    delete m_subscriptions;
}

// Adding under an id already in use replaces and deletes the earlier record, so pointers obtained
// for that id become invalid.
bool classmessages::addSubscription(int mid, QString const &topic, utility::qos_t qos)
{
    try {
        // Built before the old record is touched: if construction throws, the earlier entry is
        // still intact.
        auto *record = new classsubscribe(topic, qos, mid, utility::STATE_REQUESTED);
        delete m_subscriptions->value(mid, nullptr);
        m_subscriptions->insert(mid, record);
        return true;
    } catch (...) {
        logException();
        return false;
    }
}

bool classmessages::addPublication(int mid, QString const &topic, QString const &payload,
                                   utility::qos_t qos, bool retain)
{
    try {
        auto *record = new classpublish(topic, payload, mid, qos, retain, utility::STATE_REQUESTED);
        // value() gives nullptr for a new id, and deleting nullptr does nothing.
        delete m_publications->value(mid, nullptr);
        m_publications->insert(mid, record);
        return true;
    } catch (...) {
        logException();
        return false;
    }
}

// The pointer is borrowed. It holds until the same id is added again or removed, or the book is
// reset or destroyed.
classsubscribe *classmessages::getSubsciption(int mid)
{
    try {
        return m_subscriptions->value(mid, nullptr);
    } catch (...) {
        logException();
        return nullptr;
    }
}

classpublish *classmessages::getPublications(int mid)
{
    try {
        return m_publications->value(mid, nullptr);
    } catch (...) {
        logException();
        return nullptr;
    }
}

int classmessages::getMidSubsciption(QString const &topic)
{
    try {
        for (auto it = m_subscriptions->cbegin(); it != m_subscriptions->cend(); ++it) {
            // The map is sorted by id, so the first match is the smallest: with ids 4 and 9 on one
            // topic the result is 4.
            if (it.value() && it.value()->getTopic() == topic)
                return it.key();
        }
        return -1;
    } catch (...) {
        logException();
        return -2;
    }
}

int classmessages::removeSubsciption(int mid)
{
    try {
        return removeFrom(*m_subscriptions, mid);
    } catch (...) {
        logException();
        return -2;
    }
}

int classmessages::removePublications(int mid)
{
    try {
        return removeFrom(*m_publications, mid);
    } catch (...) {
        logException();
        return -2;
    }
}

int classmessages::reset()
{
    try {
        clear(*m_publications);
        clear(*m_subscriptions);
        return 0;
    } catch (...) {
        logException();
        return -2;
    }
}

} // namespace message
} // namespace comunication
