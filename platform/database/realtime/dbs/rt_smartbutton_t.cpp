/*
 * Keeps the smart button's state as text next to a scenario key, and sends the requests that
 * change them. The text is the stored form; getState() parses it on each call, so no second, typed
 * copy has to be kept in step. The request methods build a JSON object from their arguments or
 * from the fixed stop state and do not assign either member themselves.
 */
#include "rt_smartbutton_t.h"

#include <QJsonObject>

namespace database {
namespace realtime {
namespace dbs {

namespace {

void register_rt_smartbutton_t()
{
    qRegisterMetaType<rt_smartbutton_t *>();
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(register_rt_smartbutton_t)

rt_smartbutton_t::rt_smartbutton_t(QObject *parent)
    : rt_record_t(parent)
{
}

rt_smartbutton_t::rt_smartbutton_t(const rt_smartbutton_t &other)
    : rt_record_t(nullptr)
{
    copyFrom(other);
}

QString rt_smartbutton_t::getStateText() const
{
    return get(m_state);
}

database::definition::type_smartbutton_state_t rt_smartbutton_t::getState() const
{
    return database::definition::type_smartbutton_state_t::getFromString(getStateText());
}

void rt_smartbutton_t::setState(const QString &value)
{
    set(m_state, value);
}

QString rt_smartbutton_t::getRecScena() const
{
    return get(m_rec_scena);
}

void rt_smartbutton_t::setRec_scena(const QString &value)
{
    set(m_rec_scena, value);
}

// Only the state goes out; rec_scena is left out of the object rather than sent empty.
void rt_smartbutton_t::requestSetStop()
{
    request(QString(), QJsonObject{{QStringLiteral("state"), database::definition::type_smartbutton_state_t::stop.ToString()}});
}

// State and key travel in one object, so they arrive together. With "4" as scenarioKey, the object
// holds rec_scena "4" beside the state's text.
void rt_smartbutton_t::requestSetRecIndexScena(database::definition::type_smartbutton_state_t state,
                                               const QString &scenarioKey)
{
    request(QString(), QJsonObject{{QStringLiteral("state"), state.ToString()},
                                   {QStringLiteral("rec_scena"), scenarioKey}});
}

} // namespace dbs
} // namespace realtime
} // namespace database
