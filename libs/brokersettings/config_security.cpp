/*
 * Hands the parent to QObject; defaults sit beside the members.
 */
#include "config_security.h"

namespace comunication::config {

config_security::config_security(QObject *parent)
    : QObject(parent)
{
}

} // namespace comunication::config
