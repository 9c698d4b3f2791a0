/*
 * Gathers the broker's message figures in small nested structs, one for each kind of figure, under
 * a single object with one time stamp. The figures are strings, so a reader must convert them
 * before adding or comparing.
 */
#pragma once

#include "relaywire_global.h"

#include <QDateTime>
#include <QString>

namespace comunication {
namespace brokerdiagnostic {

// Message and publication counters of the broker, as received.
class RELAYWIRE_EXPORT diagnostic_messages
{
public:
    struct counts_t
    {
        QString stored;
        QString received;
        QString sent;
    };
    struct publish_t
    {
        QString dropped;
        QString received;
        QString sent;
    };
    struct bytes_t
    {
        QString received;
        QString sent;
    };
    struct store_t
    {
        QString count;
        QString bytes;
    };

    diagnostic_messages();
    ~diagnostic_messages();

    QDateTime time;
    counts_t messages;
    publish_t publish_messages;
    bytes_t publish_bytes;
    store_t store;
};

} // namespace brokerdiagnostic
} // namespace comunication
