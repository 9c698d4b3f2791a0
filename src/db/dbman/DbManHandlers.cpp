/*
 * Wires DbMan to NetMan and turns what arrives into model changes and signals for the interface.
 * linkNetMan holds one table of connections that serves both connecting and disconnecting, and
 * netManConnected remembers which was done last. Requests leave as dbRequest signals and answers
 * come back to the onProcess slots, queued in both directions. Most of the slots below simply pass
 * their event on; onProcessElementChanged also decides who frees the element it receives, and the
 * consistency slots share a flag and a timer.
 */
#include "DbMan.h"

#include "ElementsModel.h"
#include "NetMan.h"
#include "database_t.h"
#include "persistent/ps_data_t.h"
#include "persistent/ps_handler_topic_t.h"
#include "realtime/dbs/rt_system_t.h"

namespace {

// Makes (on) or removes (off) one queued, unique connection.
template<typename Sender, typename Signal, typename Receiver, typename Slot>
void link(bool on, Sender *sender, Signal signal, Receiver *receiver, Slot slot)
{
    // QObject::connect would only warn about a null end. Leaving early keeps a sender that is not
    // there from disturbing the rest of the table.
    if (!sender || !receiver)
        return;
    // Queued delivery runs the slot from the receiver's event loop, so an emit returns before its
    // effect is seen and the arguments travel as copies. The unique flag makes a repeated connect
    // harmless: without it one signal would run the slot twice. Qt supports that flag only for
    // member functions, so a lambda cannot be passed here.
    if (on)
        QObject::connect(sender, signal, receiver, slot,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    else
        QObject::disconnect(sender, signal, receiver, slot);
}

} // namespace

void DbMan::connectNetMan()
{
    netManConnected = true;
    linkNetMan(true);
}

void DbMan::disconnectNetMan()
{
    netManConnected = false;
    linkNetMan(false);
}

// A signal added here is both made and removed by the same line, so the two directions cannot
// drift apart. For requests the sender is this object, for answers it is NetMan.
void DbMan::linkNetMan(bool on)
{
    NetMan *net = NetMan::getInstance();
    link(on, this, &DbMan::dbRequestSetDb, net, &NetMan::onGuiRequestSetDb);
    link(on, this, &DbMan::dbRequestSetRtUserEnabled, net, &NetMan::onRequestSetUserEnabled);
    link(on, this, &DbMan::dbRequestSetRtUserDescription, net, &NetMan::onRequestSetUserDescription);
    link(on, net, &NetMan::processRtUserChanged, this, &DbMan::onProcessRtUserChanged);
    link(on, this, &DbMan::dbRequestSetStorage, net, &NetMan::onRequestSetStorage);
    link(on, net, &NetMan::processStorageChanged, this, &DbMan::onProcessStorageChanged);
    link(on, this, &DbMan::dbRequestDeleteRtUser, net, &NetMan::onRequestDeleteUser);
    link(on, this, &DbMan::dbRequestSetInstallationDescription, net, &NetMan::onRequestSetInstallationDescription);
    link(on, this, &DbMan::dbRequestSetEnableCloud, net, &NetMan::onRequestSetEnableCloud);
    link(on, this, &DbMan::dbRequestSetCloudApiToken, net, &NetMan::onRequestSetCloudApiToken);
    link(on, net, &NetMan::processRtInstallationChanged, this, &DbMan::onProcessRtInstallationChanged);
    link(on, net, &NetMan::processRtInstallationIdChanged, this, &DbMan::onProcessRtInstallationIdChanged);
    link(on, net, &NetMan::processRtInstallationDescriptionChanged, this,
         &DbMan::onProcessRtInstallationDescriptionChanged);
    link(on, net, &NetMan::processRtInstallationMasterChanged, this, &DbMan::onProcessRtInstallationMasterChanged);
    link(on, this, &DbMan::dbRequestGetInstallationId, net, &NetMan::onRequestGetInstallationId);
    link(on, this, &DbMan::dbRequestGetInstallationDescription, net, &NetMan::onRequestGetInstallationDescription);
    link(on, net, &NetMan::processGeneralChanged, this, &DbMan::onProcessGeneralChanged);
    link(on, this, &DbMan::dbRequestGetRtAstronomical, net, &NetMan::onGuiRequestRtGetAstronomical);
    link(on, net, &NetMan::processRtAstronomicalChanged, this, &DbMan::onProcessRtAstronomicalChanged);
    link(on, this, &DbMan::dbRequestSetPresenceSimulation, net, &NetMan::onGuiRequestSetPresenceSimulation);
    link(on, net, &NetMan::processPresenceSimulationChanged, this, &DbMan::onProcessPresenceSimulationChanged);
    link(on, this, &DbMan::dbRequestGetRtPresenceSimulation, net, &NetMan::onGuiRequestRtGetPresenceSimulation);
    link(on, this, &DbMan::dbRequestGetPresenceSimulationData, net, &NetMan::onGuiRequestGetPresenceSimulationData);
    link(on, this, &DbMan::dbRequestPresenceSimulationDataSetAction, net,
         &NetMan::onGuiRequestPresenceSimulationDataSetAction);
    link(on, this, &DbMan::dbRequestPresenceSimulationDataDeleteAction, net,
         &NetMan::onGuiRequestPresenceSimulationDataDeleteAction);
    link(on, this, &DbMan::dbRequestPresenceSimulationDataDeleteHour, net,
         &NetMan::onGuiRequestPresenceSimulationDataDeleteHour);
    link(on, this, &DbMan::dbRequestPresenceSimulationDataDeleteDay, net,
         &NetMan::onGuiRequestPresenceSimulationDataDeleteDay);
    link(on, this, &DbMan::dbRequestPresenceSimulationDataDelete, net,
         &NetMan::onGuiRequestPresenceSimulationDataDelete);
    link(on, net, &NetMan::processPresenceSimulationError, this, &DbMan::onProcessPresenceSimulationError);
    link(on, net, &NetMan::processRtPresenceSimulationChanged, this, &DbMan::onProcessRtPresenceSimulationChanged);
    link(on, net, &NetMan::processPresenceSimulationDataChanged, this, &DbMan::onProcessPresenceSimulationDataChanged);
    link(on, this, &DbMan::dbRequestPauseConnection, net, &NetMan::onPauseConnection);
    link(on, this, &DbMan::dbRequestResumeConnection, net, &NetMan::onResumeConnection);
    // The handler topic belongs to the database, so without a database this connection is left
    // out. Calling connectNetMan or reconnectNetMan once there is one makes it.
    if (net->database)
        link(on, net->database->getPersistent()->getHandlerTopic(),
             &database::persistent::ps_handler_topic_t::onPersistentConsistencyInRun, this,
             &DbMan::onPersistentConsistencyInRun);
}

// Drops the old connections only if they were made, then builds the whole table again; this way
// the flag ends as true in either case.
void DbMan::reconnectNetMan()
{
    if (netManConnected)
        disconnectNetMan();
    connectNetMan();
}

// Takes over `obj`: each path either leaves it with the model or schedules its deletion. A null
// pointer means that the element is gone, and then only the key is passed on.
void DbMan::onProcessElementChanged(QString key, database::persistent::objects::ps_object_element_t *obj)
{
    if (!obj) {
        emit uiDeleteElement(key);
        return;
    }
    // Without a store nobody would take the element, so it is released here instead of leaking.
    if (!element_store) {
        obj->deleteLater();
        return;
    }
    // Has to be fetched before the model is changed, because afterwards the key may lead to the
    // new element. The replace case needs both.
    database::persistent::objects::ps_object_element_t *previous = element_store->getElement(key);
    switch (element_store->setElementInModel(key, obj)) {
    case ElementsModel::RETURN_ELEMENT_REPLACE:
        if (previous) {
            // Both pointers are valid while the signal is handled directly. deleteLater then frees
            // the old one only when control is back in the event loop.
            emit uiReplaceElement(previous, obj);
            // The interface has taken the new element; the old one is no row.
            previous->deleteLater();
        }
        break;
    case ElementsModel::RETURN_ELEMENT_UPDATE:
        emit uiUpdateElement(key);
        // The model copied its values; the clone itself is not kept.
        obj->deleteLater();
        break;
    // The one case besides the replacement where the model keeps the new element, so it must not
    // be deleted here.
    case ElementsModel::RETURN_ELEMENT_ADD:
        emit uiUpdateElement(key);
        break;
    // Any other result means that the model did not take the element.
    default:
        obj->deleteLater();
        break;
    }
}

void DbMan::onProcessPageStackChanged()
{
    emit uiUpdatePageStack();
}

void DbMan::onProcessGeneralChanged()
{
    createGeneral();
}

void DbMan::requestGetAstronomical()
{
    emit dbRequestGetRtAstronomical();
}

void DbMan::onProcessRtAstronomicalChanged(QJsonObject json)
{
    createRtAstro(json);
}

void DbMan::onProcessRtSystemDateTime(QDateTime datetime)
{
    emit rtSystemDateTimeChanged(datetime);
}

// Reads the time the local database holds at this moment and sends no request to the other side.
// Nothing is emitted without a database or as long as the time is invalid, so a caller must not
// wait for an answer.
void DbMan::requestGetRtSystemDateTime()
{
    NetMan *net = NetMan::getInstance();
    if (!net->database)
        return;
    const QDateTime datetime = net->database->getRealtime()->getData()->getSystem()->getDatetime();
    if (datetime.isValid())
        emit rtSystemDateTimeChanged(datetime);
}

void DbMan::onSystemMsg(int level, int error_code, QString error_description)
{
    emit systemMsg(level, error_code, error_description);
}

void DbMan::onHideLoadingScreen()
{
    emit dbHideLoadingScreen();
}

void DbMan::onShowLoadingScreen()
{
    emit dbShowLoadingScreen();
}

void DbMan::onLanguageChangedReceived(QString lang)
{
    emit languageChangeReceived(lang);
}

// Start and end share one signal, told apart by its first argument. The start has no result yet
// and reports error 0.
void DbMan::onMigrationStarted(QString type, QString version_from, QString version_to)
{
    emit processMigration(true, type, version_from, version_to, 0);
}

void DbMan::onMigrationFinished(QString type, QString version_from, QString version_to, int error)
{
    emit processMigration(false, type, version_from, version_to, error);
}

// The flag rises at once but falls late: the end of a run only starts the timer, and
// onTimeoutWaitConsistency clears the flag. When a second run begins before the timeout, stopping
// the timer keeps the flag true across the gap.
void DbMan::onPersistentConsistencyInRun(bool _status)
{
    if (_status) {
        timerWaitConsistency->stop();
        consistencyInRun = true;
    } else {
        timerWaitConsistency->start();
    }
}

void DbMan::onTimeoutWaitConsistency()
{
    // Clearing the flag here rather than at the end of a run makes several runs in close
    // succession look like one.
    consistencyInRun = false;
}
