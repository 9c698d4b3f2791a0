#pragma once

#include <QObject>
#include <QString>

// Obtains a cloud API token for an installation: logs in to the cloud
// service with the user's account and asks it for a token. Lives on its own
// thread; every request runs synchronously and ends in exactly one signal.
class CloudMan : public QObject
{
    Q_OBJECT

public:
    explicit CloudMan(QObject *parent = nullptr);

public slots:
    void getCloudToken(const QString &username, const QString &password, const QString &installationId,
                       const QString &installationDescription);

signals:
    void processCloudTokenSuccess(const QString &token);
    // error_code: a CloudStore::ErrorReason value.
    void processCloudTokenFailed(int error_code);

private:
    QString uri;
};
