#pragma once

#include "classpublish.h"
#include "classsubscribe.h"
#include "protoenums.h"
#include "relaywire_global.h"

#include <QMap>
#include <QString>

namespace comunication {
namespace message {

// The book of pending subscriptions and publications of one endpoint, by
// message id. Owns every record in it.
class RELAYWIRE_EXPORT classmessages
{
public:
    classmessages();
    ~classmessages();

    classmessages(classmessages const &) = delete;
    classmessages &operator=(classmessages const &) = delete;

    bool addSubscription(int mid, QString const &topic, utility::qos_t qos);
    bool addPublication(int mid, QString const &topic, QString const &payload, utility::qos_t qos,
                        bool retain);
    classsubscribe *getSubsciption(int mid);
    classpublish *getPublications(int mid);
    // The smallest mid recorded for the topic, -1 when none.
    int getMidSubsciption(QString const &topic);
    int removeSubsciption(int mid);
    int removePublications(int mid);
    int reset();

    QMap<int, classsubscribe *> const &getSubscriptions() const { return *m_subscriptions; }
    QMap<int, classpublish *> const &getPublications() const { return *m_publications; }

private:
    QMap<int, classsubscribe *> *m_subscriptions;
    QMap<int, classpublish *> *m_publications;
};

} // namespace message
} // namespace comunication
