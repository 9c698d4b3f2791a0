/*
 * Declares the shared named constants, each defined once in namedvalues.cpp, so that all users see
 * the same objects and ids. Some names occur both as a destination and as a segment, for example
 * "all"; the types differ, so choose the constant by its type.
 */
#pragma once

#include "destination_t.h"
#include "relaywire_global.h"
#include "segment_t.h"
#include "service_t.h"

namespace comunication {
namespace utility {

RELAYWIRE_EXPORT extern const service_t SERVICE_SERVER;
RELAYWIRE_EXPORT extern const service_t SERVICE_CLIENT;

RELAYWIRE_EXPORT extern const destination_t DESTINATION_IDSERVER;
RELAYWIRE_EXPORT extern const destination_t DESTINATION_OWN_SERVER;
RELAYWIRE_EXPORT extern const destination_t DESTINATION_ALL;
RELAYWIRE_EXPORT extern const destination_t DESTINATION_ALL_SERVERS;
RELAYWIRE_EXPORT extern const destination_t DESTINATION_ALL_CLIENTS;

RELAYWIRE_EXPORT extern const segment_t SEGMENT_ANY;
RELAYWIRE_EXPORT extern const segment_t SEGMENT_ALL_LEVELS;
RELAYWIRE_EXPORT extern const segment_t SEGMENT_ALL;
RELAYWIRE_EXPORT extern const segment_t SEGMENT_ALL_CLIENTS;
RELAYWIRE_EXPORT extern const segment_t SEGMENT_IDSERVER;
RELAYWIRE_EXPORT extern const segment_t SEGMENT_IDCLIENT;

} // namespace utility
} // namespace comunication
