/*
 * Groups the broker's load averages under one time stamp. Most are plain members, while bytes and
 * publish are separate objects that live exactly as long as the record.
 */
#pragma once

#include "diagnostic_average_bytes.h"
#include "diagnostic_avarage_publish.h"
#include "diagnostic_minutes.h"
#include "relaywire_global.h"

#include <QDateTime>

namespace comunication {
namespace brokerdiagnostic {

// Load averages of the broker, as received.
class RELAYWIRE_EXPORT diagnostic_load
{
public:
    diagnostic_load();
    ~diagnostic_load();

    // The destructor deletes bytes and publish, so a copied record would delete them a second
    // time.
    diagnostic_load(diagnostic_load const &) = delete;
    diagnostic_load &operator=(diagnostic_load const &) = delete;

    QDateTime time;
    diagnostic_minutes connections;
    diagnostic_average_bytes *bytes;
    diagnostic_minutes sockets;
    diagnostic_avarage_publish *publish;
    diagnostic_minutes messages_sent;
    diagnostic_minutes messages_received;
    diagnostic_minutes messages_stored;
};

} // namespace brokerdiagnostic
} // namespace comunication
