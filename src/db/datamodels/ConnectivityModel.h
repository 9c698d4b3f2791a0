#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QString>

// The connection status of the tool to its panel, and the list of every
// status with its translated name and description and its icon name (a bare
// name: the pages put the theme's icon path in front). The row number is the
// status number; the rows list all statuses, not the current one. The
// application core writes each status the network manager reports. GUI
// thread only.
class ConnectivityModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int status READ getStatus WRITE setStatus NOTIFY statusChanged)

public:
    enum ConnectivityStatusEnum {
        CONNECTIVITY_STATUS_UNKNOWN = 0,
        CONNECTIVITY_STATUS_OFFLINE = 1,
        CONNECTIVITY_STATUS_OFFLINE_PROGRAMMING = 2,
        CONNECTIVITY_STATUS_ERROR = 3,
        CONNECTIVITY_STATUS_TRYING = 4,
        CONNECTIVITY_STATUS_WAIT_SERVER = 5,
        CONNECTIVITY_STATUS_CONNECTED_LOCAL = 6,
        CONNECTIVITY_STATUS_DEMO_MODE = 7,
        CONNECTIVITY_STATUS_CONNECTED_CLOUD = 8,
        CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_CONNECTED = 9,
        CONNECTIVITY_STATUS_CONNECTED_LOCALWITHCLOUD_DISCONNECTED = 10,
        CONNECTIVITY_STATUS_COUNT = 11
    };
    Q_ENUM(ConnectivityStatusEnum)

    enum Roles {
        ROLE_NAME = Qt::UserRole + 1, // 257
        ROLE_ICON,
        ROLE_DESCRIPTION
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit ConnectivityModel(QObject *parent = nullptr);

    int getStatus() const { return status; }
    // Announces every write, also of the same status, and logs it.
    void setStatus(int value);

    // Look-ups of any number; one outside 1 to 10 is taken as unknown.
    Q_INVOKABLE QString getStatusIcon(int status) const;
    Q_INVOKABLE QString getLocalizedStatusDescription(int status) const;
    Q_INVOKABLE QString getLocalizedStatusName(int status) const;

    // The statuses 0 to 9 with the cloud, else 0 to 7; a list has no
    // children, so a valid parent has no rows.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void statusChanged(int status);

private:
    int status = CONNECTIVITY_STATUS_UNKNOWN;
};
