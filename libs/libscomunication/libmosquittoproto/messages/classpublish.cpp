/*
 * Builds publication records and reads their payload back as JSON.
 */
#include "classpublish.h"

#include <QJsonDocument>

namespace comunication {
namespace message {

classpublish::classpublish(QObject *parent)
    : classmessage(parent)
{
}

classpublish::classpublish(QString const &topic, QString const &payload, int mid,
                           utility::qos_t qos, bool retainflag, utility::state_req_t state,
                           QObject *)
    : classmessage(qos, state, mid)
    , m_payload(payload)
    , m_retainflag(retainflag)
{
    // Set in the body because m_topic belongs to the base class, and an initializer list can name
    // only own members and direct bases.
    m_topic = topic;
}

// A QObject cannot be copied, so the base builds a fresh one and only the record's data is taken
// over.
classpublish::classpublish(classpublish const &other)
    : classmessage(other)
    , m_payload(other.m_payload)
    , m_retainflag(other.m_retainflag)
    , m_dubflag(other.m_dubflag)
{
}

QJsonObject classpublish::getPayloadObj() const
{
    // The payload characters are normally the bytes on the wire.
    bool bytes = true;
    // "é" held as its UTF-8 bytes is U+00C3 U+00A9, both within 0xFF, and Latin-1 restores C3 A9.
    // A "€" held as U+20AC is beyond it and takes the UTF-8 path.
    for (const QChar c : m_payload)
        bytes = bytes && c.unicode() <= 0xFF;
    const QJsonDocument document =
        QJsonDocument::fromJson(bytes ? m_payload.toLatin1() : m_payload.toUtf8());
    return document.isObject() ? document.object() : QJsonObject();
}

} // namespace message
} // namespace comunication
