/*
 * Hands the parent to QObject; defaults sit beside the members.
 */
#include "config_connect.h"

namespace comunication::config {

config_connect::config_connect(QObject *parent)
    : QObject(parent)
{
}

} // namespace comunication::config
