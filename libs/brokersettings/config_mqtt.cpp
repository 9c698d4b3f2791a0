/*
 * Creates the default parts of a settings tree and deletes the current ones with it.
 */
#include "config_mqtt.h"

namespace comunication::config {

config_mqtt::config_mqtt(QObject *parent)
    : QObject(parent)
{
    QObject *owner = parent ? parent : this;
    m_connect = new config_connect(owner);
    m_global = new config_global(owner);
    m_security = new config_security(owner);
}

config_mqtt::~config_mqtt()
{
    // A part destroyed earlier reads as null here, so nothing is deleted twice.
    delete m_connect.data();
    delete m_global.data();
    delete m_security.data();
}

} // namespace comunication::config
