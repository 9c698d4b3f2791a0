/*
 * Hands the parent to QObject; defaults sit beside the members.
 */
#include "config_global.h"

namespace comunication::config {

config_global::config_global(QObject *parent)
    : QObject(parent)
{
}

} // namespace comunication::config
