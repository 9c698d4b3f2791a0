#pragma once

// Helpers the NetMan source files share; included by those files only.

#include "NetMan.h"
#include "classlogs.h"

#include <QObject>

namespace netman {

constexpr int LogFatal = ::utility::logs::LOG_LEVEL_FATAL;
constexpr int LogError = ::utility::logs::LOG_LEVEL_ERROR;
constexpr int LogWarning = ::utility::logs::LOG_LEVEL_WARNING;
constexpr int LogInfo = ::utility::logs::LOG_LEVEL_INFO;
constexpr int LogVerbose = ::utility::logs::LOG_LEVEL_VERBOSE;

// Longest wait for the client's thread to end.
constexpr int ClientThreadEndMs = 10000;

// Makes (init) or removes one connection of the given type to the manager.
template<typename Sender, typename Signal, typename Slot>
void toggle(bool init, Sender *sender, Signal signal, NetMan *receiver, Slot slot, Qt::ConnectionType type)
{
    if (!sender)
        return;
    if (init)
        QObject::connect(sender, signal, receiver, slot, type);
    else
        QObject::disconnect(sender, signal, receiver, slot);
}

// Makes (init) or removes one queued connection to the manager, unique when asked.
template<typename Sender, typename Signal, typename Slot>
void wire(bool init, Sender *sender, Signal signal, NetMan *receiver, Slot slot, bool unique)
{
    toggle(init, sender, signal, receiver, slot,
           unique ? Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection) : Qt::QueuedConnection);
}

// Makes (init) or removes one direct, unique connection to a slot of the
// manager that only passes the packet on to the client (a signal emission,
// safe from any thread): a request reaches the client's thread without
// waiting in the manager's queue first.
template<typename Sender, typename Signal, typename Slot>
void forward(bool init, Sender *sender, Signal signal, NetMan *receiver, Slot slot)
{
    toggle(init, sender, signal, receiver, slot, Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

} // namespace netman
