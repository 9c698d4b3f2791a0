/*
 * Turns a connection status number into an icon name, a translated name and a translated
 * description, and offers the same three to views as a list. data() passes the row to the
 * look-ups, so the list and a direct call give the same answer. The current status is separate
 * state: setStatus() changes it and emits statusChanged but touches no row, so no dataChanged goes
 * out. A new status needs a case in each of the three look-ups, or it shows as unknown.
 */
#include "ConnectivityModel.h"

#include "Info.h"

#include <QDebug>
#include <QMetaEnum>

namespace {

// Folds what is no real status into unknown: -3, 0 and 11 (the count itself) all give 0, which the
// switches handle in their default branch.
int known(int status)
{
    return status >= ConnectivityModel::CONNECTIVITY_STATUS_OFFLINE
                   && status < ConnectivityModel::CONNECTIVITY_STATUS_COUNT
               ? status
               : ConnectivityModel::CONNECTIVITY_STATUS_UNKNOWN;
}

} // namespace

ConnectivityModel::ConnectivityModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void ConnectivityModel::setStatus(int value)
{
    // Stored before the signal, so a slot that asks for the status gets the new one. The number is
    // kept as given; only the look-ups pass it through known().
    status = value;
    emit statusChanged(value);
    // Null for a number the enum does not declare, such as 42, which is then logged as a number.
    const char *name = QMetaEnum::fromType<ConnectivityStatusEnum>().valueToKey(value);
    qInfo().noquote() << QStringLiteral("Connection status changed: ")
            + (name ? QString::fromLatin1(name) : QString::number(value));
}

QString ConnectivityModel::getStatusIcon(int status) const
{
    switch (known(status)) {
    case CONNECTIVITY_STATUS_OFFLINE: return QStringLiteral("_ico_connection_offline");
    case CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING: return QStringLiteral("_ico_connection_offline_prog");
    case CONNECTIVITY_STATUS_ERROR: return QStringLiteral("_ico_connection_error");
    case CONNECTIVITY_STATUS_TRYING: return QStringLiteral("_ico_connection_trying");
    case CONNECTIVITY_STATUS_WAIT_SERVER: return QStringLiteral("_ico_connection_waitserver");
    case CONNECTIVITY_STATUS_CONNECTED_LOCAL: return QStringLiteral("_ico_connection_local");
    case CONNECTIVITY_STATUS_DEMO_MODE: return QStringLiteral("_ico_connection_offline_demo");
    case CONNECTIVITY_STATUS_CONNECTED_CLOUD: return QStringLiteral("_ico_connection_cloud");
    case CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED: return QStringLiteral("_ico_connection_localwithcloud");
    // Shares the icon of the plain local connection; name and description still tell the two
    // apart.
    case CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED: return QStringLiteral("_ico_connection_local");
    default: return QStringLiteral("_ico_connection_unknown");
    }
}

// The second text of each tr() is not shown to the user, but Qt uses it together with the first to
// find the translation. A changed letter in either can lose the translation until the translation
// files follow.
QString ConnectivityModel::getLocalizedStatusName(int status) const
{
    switch (known(status)) {
    case CONNECTIVITY_STATUS_OFFLINE:
        return tr("OFFLINE", "Visualization::ConnectionStatus::Popup::Label - Connection status name 'offline'");
    case CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING:
        return tr("OFFLINE PROGRAMMING",
                  "Visualization::ConnectionStatus::Popup::Label - Connection status name 'offline programming'");
    case CONNECTIVITY_STATUS_ERROR:
        return tr("ERROR", "Visualization::ConnectionStatus::Popup::Label - Connection status name 'error'");
    case CONNECTIVITY_STATUS_TRYING:
        return tr("TRYING TO CONNECT",
                  "Visualization::ConnectionStatus::Popup::Label - Connection statu sname 'trying to connect'");
    case CONNECTIVITY_STATUS_WAIT_SERVER:
        return tr("WAIT FOR CORE SERVICES",
                  "Visualization::ConnectionStatus::Popup::Label - Connection status name 'wait for core services'");
    case CONNECTIVITY_STATUS_CONNECTED_LOCAL:
        return tr("CONNECTED LOCALLY",
                  "Visualization::ConnectionStatus::Popup::Label - Connection status name 'local connected'");
    case CONNECTIVITY_STATUS_DEMO_MODE:
        return tr("DEMO MODE", "Visualization::ConnectionStatus::Popup::Label - Connection status name 'demo'");
    case CONNECTIVITY_STATUS_CONNECTED_CLOUD:
        return tr("CONNECTED OVER CLOUD",
                  "Visualization::ConnectionStatus::Popup::Label - Connection status name 'cloud connected'");
    case CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED:
        return tr("CONNECTED TO THE CLOUD",
                  "Visualization::ConnectionStatus::Popup::Label - Connection status name 'product connected to cloud'");
    case CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED:
        return tr("NOT CONNECTED TO THE CLOUD",
                  "Visualization::ConnectionStatus::Popup::Label - Connection status name 'product not connected to cloud'");
    default:
        return tr("UNKNOWN", "Visualization::ConnectionStatus::Popup::Label - Connection status name 'unknown'");
    }
}

// The translation is looked up on each call, in the language installed at that moment, so a caller
// that keeps the string also keeps its language.
QString ConnectivityModel::getLocalizedStatusDescription(int status) const
{
    switch (known(status)) {
    case CONNECTIVITY_STATUS_OFFLINE:
        return tr("Not possible to establish a connection to the device",
                  "Visualization::ConnectionStatus::Popup::Text - Connection status description 'offline'");
    case CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING:
        return tr("Not connecting to the device, changes are stored in local database and can be synchronized to "
                  "the device later",
                  "Visualization::ConnectionStatus::Popup::Text - Connection status description 'offline programming'");
    case CONNECTIVITY_STATUS_ERROR:
        return tr("Error on trying to connect to device",
                  "Visualization::ConnectionStatus::Popup::Text - Connection status description 'error'");
    case CONNECTIVITY_STATUS_TRYING:
        return tr("Trying to connect to device",
                  "Visualization::ConnectionStatus::Popup::Text - Connection status description 'trying to connect'");
    case CONNECTIVITY_STATUS_WAIT_SERVER:
        return tr("Connected to device, waiting for core services",
                  "Visualization::ConnectionStatus::Popup::Text - Connection status description 'wait for core services'");
    case CONNECTIVITY_STATUS_CONNECTED_LOCAL:
        return tr("Connected to device through local network",
                  "Visualization::ConnectionStatus::Popup::Text - Connection status description 'local connected'");
    case CONNECTIVITY_STATUS_DEMO_MODE:
        return tr("Demo project is shown, App can be used as usual, but changes won't be saved permanently",
                  "Visualization::ConnectionStatus::Popup::Text - Connection status description 'demo'");
    case CONNECTIVITY_STATUS_CONNECTED_CLOUD:
        return tr("Connected to device through cloud",
                  "Visualization::ConnectionStatus::Popup::Text - Connection status description 'cloud connected'");
    case CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED:
        // The product name is filled in after the look-up, so one translation serves any name and
        // may place it anywhere in the sentence.
        return tr("%1 connected to the cloud",
                  "Visualization::ConnectionStatus::Popup::Text - Connection status description 'product connected to cloud'")
            .arg(Info::getAppInfoProduct());
    case CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED:
        return tr("%1 not connected to the cloud",
                  "Visualization::ConnectionStatus::Popup::Text - Connection status description 'product not connected to cloud'")
            .arg(Info::getAppInfoProduct());
    default:
        return tr("Unknown status",
                  "Visualization::ConnectionStatus::Popup::Text - Connection status description 'unknown'");
    }
}

int ConnectivityModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    // Last status plus one: 9 + 1 gives 10 rows with the cloud, 7 + 1 gives 8 without. Status 10
    // has no row in either case but still works in the look-ups. The setting is read on each call
    // and no row signals are sent here, so an attached view would not notice a change of it.
    return Info::getAppCloudEnabled() ? CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED + 1
                                      : CONNECTIVITY_STATUS_DEMO_MODE + 1;
}

QVariant ConnectivityModel::data(const QModelIndex &index, int role) const
{
    // A valid index has no negative row, so only the upper end needs a test. Without it, row 8
    // would show the cloud connection even with the cloud disabled.
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    // Other roles, Qt::DisplayRole among them, give an empty value, so a view that asks only for
    // that one shows blank rows.
    switch (role) {
    case ROLE_NAME: return getLocalizedStatusName(index.row());
    case ROLE_ICON: return getStatusIcon(index.row());
    case ROLE_DESCRIPTION: return getLocalizedStatusDescription(index.row());
    default: return QVariant();
    }
}

QHash<int, QByteArray> ConnectivityModel::roleNames() const
{
    // QML delegates reach the roles by these names, so renaming one breaks each delegate that
    // reads it. They replace Qt's default names, such as "display".
    return {{ROLE_NAME, "name"}, {ROLE_ICON, "icon"}, {ROLE_DESCRIPTION, "description"}};
}
