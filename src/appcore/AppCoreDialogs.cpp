// Message boxes, system messages and notifications, loading screens,
// the PIN lock and the preference wizards opened by name.

#include "AppCore.h"

#include "DbMan.h"
#include "DeviceStore.h"
#include "FileProblemBox.h"
#include "Info.h"
#include "JsonSerializer.h"
#include "RtNotificationsModel.h"
#include "classlogs.h"
#include "realtime/objects/rt_object_notify_t.h"

#include <QDebug>
#include <QDir>
#include <QJsonDocument>

using namespace utility::logs;

// Carries events of the application to the QML documents by calling their functions by name
// through callDocument. Messages from the network manager, the database, file handling and pairing
// are reduced to a text, a level, a set of buttons and a tag, and all of them end in dlgBox. It
// shows a box only when the status is past INITIALIZING and is not LOADING; otherwise the box
// joins pendingBoxes, which showPendingBoxes empties in order. The tag travels with the box, and
// dlgCallback uses it with the button code to choose the next step. Loading screens go to
// appFrame, the PIN lock and wizards to the root.
bool AppCore::boxesCanOpen() const
{
    return appGuiStatus > NetMan::APP_GUI_STATUS_INITIALIZING && appGuiStatus != NetMan::APP_GUI_STATUS_LOADING;
}

void AppCore::dlgBox(QString text, QString description, int levelEnum, int buttons, int tag, bool native_dlg,
                     QObject *callback)
{
    // Boxes asked for before the interface exists, or while a database
    // builds the interface, wait for it, in order: they open over the room
    // shown first.
    if (!boxesCanOpen() || !pendingBoxes.isEmpty()) {
        pendingBoxes.append({text, description, levelEnum, buttons, tag, native_dlg, callback});
        // Reached with boxes allowed only when older ones are still queued, for example when
        // showing box A asks for box C while B waits: C is appended, this call shows B and then C,
        // and the outer loop finds the queue empty.
        if (boxesCanOpen())
            showPendingBoxes();
        return;
    }
    callDocument(getRoot(), "modalBox",
                 {text, description, levelEnum, buttons, tag, native_dlg, QVariant::fromValue(callback)});
}

void AppCore::showPendingBoxes()
{
    // A box's callback may ask for further boxes; they queue behind.
    while (!pendingBoxes.isEmpty()) {
        // The box leaves the queue before it is shown, so a nested call of this method made from
        // within modalBox cannot show it a second time.
        const PendingBox box = pendingBoxes.takeFirst();
        // The argument order must match the direct call in dlgBox, since both feed the same
        // modalBox function.
        callDocument(getRoot(), "modalBox",
                     {box.text, box.description, box.level, box.buttons, box.tag, box.nativeDlg,
                      QVariant::fromValue(box.callback.data())});
    }
}

// The tag given to dlgBox selects the case, and only the button code decides within it; the
// accepted flag plays no part. A new tag that expects an answer needs a case here, or its answer
// ends as a warning in the log.
void AppCore::dlgCallback(int tag, bool accepted, int code)
{
    Q_UNUSED(accepted)
    switch (tag) {
    case MSG_TAG_INCOMPATIBLE_KNX_MODE:
    case MSG_TAG_OFFLINE_DOWNLOAD_ETS_MODE:
        // Any answer other than YES, including a box that was merely closed with another code,
        // leads back to the device selection.
        if (code == MSG_BUTTONS_YES)
            clearAndReconnect();
        else
            onNetManagerStatusChanged(NetMan::NET_MAN_BACK_TO_DEVICE_SELECT);
        return;
    case MSG_TAG_OFFLINE_DOWNLOAD_FREE_MODE:
        // Three outcomes here: YES asks for the offline download, NO clears and reconnects, and
        // any other code goes back to the device selection.
        if (code == MSG_BUTTONS_YES)
            emit requestDownloadOfflineProg();
        else if (code == MSG_BUTTONS_NO)
            clearAndReconnect();
        else
            onNetManagerStatusChanged(NetMan::NET_MAN_BACK_TO_DEVICE_SELECT);
        return;
    case MSG_TAG_INCOMPATIBLE_DB_RESET:
        if (code == MSG_BUTTONS_YES) {
            resetLocalDatabase();
        } else if (code == MSG_BUTTONS_NO || code == MSG_BUTTONS_ABORT || code == MSG_BUTTONS_CANCEL) {
            // Refusing the reset leaves the database as it is. In BAOS mode the root document is
            // closed, otherwise another device has to be chosen. A code outside the ones listed
            // does nothing.
            if (Info::getAppKnxBaosMode()) {
                callDocument(getRoot(), "close");
            } else {
                // The wait state is set and the current key emptied before selectValidDevice runs,
                // so the selection does not start with the refused device still stored as current.
                setNetManSync(NETMAN_SYNC_WAIT_DEVICE_SELECTION);
                if (DeviceStore *store = databaseManager()->getDevice_store())
                    store->setCurrentKey(QString());
                selectValidDevice(true);
            }
        }
        return;
    default:
        LOG_ASYNCH(LOG_LEVEL_WARNING,
                   QStringLiteral("Nothing defined for handling message tag %1, with result %2").arg(tag).arg(code));
        return;
    }
}

// Each error code picks its texts, while the level is passed on unchanged. The defaults below give
// a box with a plain OK and no callback; only codes 5 and 6 replace them, because their box asks a
// question.
void AppCore::onNetManSystemMsg(int level, int error_code, QString error_description)
{
    QString text;
    QString description;
    int buttons = MSG_BUTTONS_OK;
    int tag = MSG_TAG_NO_VALIDATION;
    QObject *callback = nullptr;
    switch (error_code) {
    case 0:
        text = tr("Request timed out!", "Visualization::Popup::Title - Driver knx scan timeout error");
        description = tr("The scan request timed out, please retry.",
                         "Visualization::Popup::Text - Driver knx scan timeout error description");
        break;
    case 1:
        text = tr("Request timed out!", "Visualization::Popup::Title - Set driver knx address timeout error");
        description = tr("Setting interface address failed, please retry.",
                         "Visualization::Popup::Text - Set driver knx address timeout error description");
        break;
    case 2:
        text = tr("Update required!",
                  "Visualization::Popup::Title - Incompatible version detected, product (server) update required");
        description = tr("This version of %1 is not compatible, please update!",
                         "Visualization::Popup::Text - Incompatible version detected, product (server) update required "
                         "description")
                          .arg(Info::getAppInfoProduct());
        break;
    case 3:
        text = tr("Update required!",
                  "Visualization::Popup::Title - Incompatible version detected, App (client) update required");
        // Both names are filled in by one arg call, so a percent sign inside the application name
        // cannot be taken for the second placeholder.
        description = tr("This version of %1 App is not compatible with %2, please update!",
                         "Visualization::Popup::Text - Incompatible version detected, App (client) update required "
                         "description")
                          .arg(Info::getAppInfoAppname(), Info::getAppInfoProduct());
        break;
    case 4:
        text = tr("Intenral error!", "Visualization::Popup::Title - Version check internal error");
        description = tr("Please contact the %1 support", "Visualization::Popup::Text - Version check internal error description")
                          .arg(Info::getAppInfoCompany());
        break;
    case 5:
    case 6:
        text = tr("Database incompatible!",
                  "Visualization::Popup::Title - Database version newer than application database version");
        description = Info::getInstance()->getAppIdeOnlyMode()
            ? tr("Database version higher than supported by the application; reset database or update application. "
                 "Reset database now?",
                 "Visualization::Popup::Text - Database version newer than application database version BAOS mode "
                 "description")
            : tr("Database version higher than supported by the application; reset database of selected device or "
                 "update application. Reset database now?",
                 "Visualization::Popup::Text - Database version newer than application database version description");
        // This box offers YES and ABORT, and with the tag and this object as callback the answer
        // is meant for the reset case of dlgCallback.
        buttons = MSG_BUTTONS_YES | MSG_BUTTONS_ABORT;
        tag = MSG_TAG_INCOMPATIBLE_DB_RESET;
        callback = this;
        break;
    default:
        // The number is inserted first and the free text last, so percent signs in
        // error_description are not replaced. Code 42 with "lost" gives "Unknown error: 42 (lost)"
        // in the untranslated text.
        text = tr("Unknown error: %1 (%2)", "Visualization::Popup::Text - Unknown data/connection error")
                   .arg(error_code)
                   .arg(error_description);
        break;
    }
    dlgBox(text, description, level, buttons, tag, false, callback);

    // Codes 2 to 4 go back to the device selection whether the box was shown or only queued. Codes
    // 0 and 1 merely ask for a retry, and 5 and 6 leave the decision to the answer.
    if (error_code >= 2 && error_code <= 4)
        returnToDeviceSelection();
}

void AppCore::onFileProblem(int problem, QString path, int cause, QString detail)
{
    dlgBox(FileProblemBox::title(problem), FileProblemBox::text(problem, path, cause, detail),
           FileProblemBox::level(problem), MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
}

void AppCore::onDbError(QString error_description, int error_code)
{
    Q_UNUSED(error_code)
    dlgBox(error_description, QString(), NetMan::MSG_LEVEL_ERROR, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
}

void AppCore::onDbMsg(QString text, QString description, int levelEnum)
{
    dlgBox(text, description, levelEnum, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
}

// The title stays empty and the number is joined to the text: "refused" with 7 reads "refused-7".
void AppCore::onProcessPairingError(QString description, int err)
{
    dlgBox(QString(), QStringLiteral("%1-%2").arg(description).arg(err), NetMan::MSG_LEVEL_ERROR, MSG_BUTTONS_OK,
           MSG_TAG_NO_VALIDATION, false);
}

// Shows an unread notification as a box. If the JSON cannot be read into the notification object,
// the compact JSON itself becomes the description, so the message is not lost.
void AppCore::onProcessNetManSystemNotification(QJsonObject json)
{
    auto *serializer = new jsonserializer::JsonSerializer(this);
    database::realtime::objects::rt_object_notify_t notification;
    QString error;
    const bool read = serializer->deserializeInto(json, &notification, &error);
    // Released before the result is checked, so both paths free it; otherwise it would live as
    // long as its parent, this object.
    serializer->deleteLater();
    if (!read) {
        qCritical() << "Not possible to deserialize system notification, showing plain json!";
        dlgBox(tr("Unknown system error", "Visualization::Popup::Text - Unknown system error, showing plain json"),
               QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)), NetMan::MSG_LEVEL_ERROR,
               MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        return;
    }
    if (notification.getRead())
        return;
    // A known system code shows its own text, as in the notification centre.
    const QString text = RtNotificationsModel::isSystemCode(notification.getName())
        ? RtNotificationsModel::systemNotificationText(notification.getMessage(), notification.getArgs(),
                                                       notification.getName())
        : notificationText(notification.getMessage(), notification.getArgs());
    dlgBox(text, QString(), notificationMessageLevel(notification.getVerbosity()), MSG_BUTTONS_OK,
           MSG_TAG_NO_VALIDATION, false);
}

QString AppCore::notificationText(const QString &message, const QStringList &args)
{
    // One scan: the longest placeholder number that has an argument wins,
    // so "%10" with ten arguments is argument 10, and "%10" with nine is
    // argument 1 followed by "0".
    QString text;
    text.reserve(message.size());
    const int length = message.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = message.at(i);
        // A percent sign that ends the text or has no digit after it is ordinary text. Inserted
        // arguments go to the output and are not scanned again, so a "%1" inside an argument stays
        // as it is.
        if (c != QLatin1Char('%') || i + 1 >= length || !message.at(i + 1).isDigit()) {
            text.append(c);
            continue;
        }
        int end = i + 1;
        while (end < length && message.at(end).isDigit())
            ++end;
        int used = 0;
        int number = 0;
        for (int k = i + 1; k < end; ++k) {
            const int candidate = number * 10 + message.at(k).digitValue();
            // Further digits only make the number larger, so the search can stop at the first one
            // beyond the argument count. A leading zero stops it at once, which leaves "%0" and
            // "%01" unchanged.
            if (candidate == 0 || candidate > args.size())
                break;
            number = candidate;
            used = k - i;
        }
        // No usable number: only the percent sign is copied here, and the digits follow as normal
        // characters in the next passes. "%3" with one argument therefore stays "%3".
        if (used == 0) {
            text.append(c);
            continue;
        }
        text.append(args.at(message.midRef(i + 1, used).toInt() - 1));
        // Leaves i on the last digit used, and the loop's own step moves past it. For "%10" with
        // nine arguments i goes from 0 to 1, then to 2, where the "0" is copied.
        i += used;
    }
    return text;
}

// The position in notifyLevelNames is compared with the NOTIFICATION_LEVEL constants, so the list
// must keep their order and hold lower-case names. An unknown name gives -1 and falls to the info
// level.
int AppCore::notificationMessageLevel(const QString &verbosity) const
{
    const int position = notifyLevelNames.indexOf(verbosity.toLower());
    switch (position) {
    case NOTIFICATION_LEVEL_WARNING:
        return NetMan::MSG_LEVEL_WARNING;
    case NOTIFICATION_LEVEL_ALARM:
        return NetMan::MSG_LEVEL_ALARM;
    default:
        return NetMan::MSG_LEVEL_INFO;
    }
}

// Showing and hiding call the same document function with a flag, and pass the lock id along; a
// caller should hide with the id it used to show. Without an appFrame the request is dropped, not
// queued.
void AppCore::showLoadingScreen(int lockId)
{
    if (appFrame)
        callDocument(appFrame, "showLoadingScreen", {true, lockId});
}

void AppCore::hideLoadingScreen(int lockId)
{
    if (appFrame)
        callDocument(appFrame, "showLoadingScreen", {false, lockId});
}

void AppCore::setLoadingScreenDescription(QString text)
{
    if (appFrame)
        callDocument(appFrame, "setLoadingScreenDescription", {text});
}

void AppCore::onDbShowLoadingscreen()
{
    showLoadingScreen(LSLID_NOLOCK);
}

void AppCore::onDbHideLoadingscreen()
{
    hideLoadingScreen(LSLID_NOLOCK);
}

void AppCore::showPinLock(QString title, QVariant tag, QObject *callback, int permission, QVariantMap auth)
{
    // The function name and the order of arguments are not checked by the compiler, so a change in
    // the document must be repeated here. The last argument is fixed at 0.
    callDocument(getRoot(), "showPinLock",
                 {title, tag, QVariant::fromValue(callback), permission, auth, 0});
}

void AppCore::tempLoginWithUser(QString user_key)
{
    callDocument(getRoot(), "tempLoginWithUser", {user_key});
}

void AppCore::showNotificationsPopup()
{
    callDocument(appFrame, "showNotificationsPopup");
}

void AppCore::showElementAdvancedPref(QString key)
{
    // This and the wizard calls below differ only in the function name they pass; the key is
    // handed over unchecked, so an unknown key is left to the document.
    callDocument(getRoot(), "adminWizardAdvanced", {key});
}

void AppCore::showElementFunctionPref(QString id_key)
{
    callDocument(getRoot(), "adminWizardFunctions", {id_key});
}

void AppCore::showItemPref(QString id_key)
{
    callDocument(getRoot(), "adminWizardItem", {id_key});
}

void AppCore::showDriverKnxPref(QString id_key)
{
    callDocument(getRoot(), "adminWizardDriverKnx", {id_key});
}

void AppCore::showDevicePref(QString id_key)
{
    callDocument(getRoot(), "adminWizardDevice", {id_key});
}

void AppCore::showClientPref(QString id_key)
{
    callDocument(getRoot(), "adminWizardClient", {id_key});
}

void AppCore::showLauncherPref(int authlevel, bool master)
{
    Q_UNUSED(authlevel)
    Q_UNUSED(master)
}
