/*
 * Trades a user's account for a cloud API token in one blocking call: it picks the service
 * address, logs in, asks for the token and emits the outcome. A failed login and a missing token
 * carry different error codes. Only the address is kept in the object, and it is set afresh at the
 * start of each request.
 */
#include "CloudMan.h"

#include "NetMan.h"

#include "Cloud.h"
#include "Info.h"
#include "classlogs.h"

#include <QJsonObject>
#include <QStringList>

#include <memory>

namespace {

// CloudStore::ErrorReason.
constexpr int InvalidCredentials = 0;
constexpr int InvalidTokenRequest = 1;

} // namespace

CloudMan::CloudMan(QObject *parent)
    : QObject(parent)
{
}

void CloudMan::getCloudToken(const QString &username, const QString &password, const QString &installationId,
                             const QString &installationDescription)
{
    uri = Info::getAppCloudServiceUrl();

    if (Info::getInstance()->getIsBrandDevice()) {
        // An empty answer, which execCommand also gives when the command cannot be started, keeps
        // the address from Info. Quotes in a configured value are removed before it is used.
        QString configured = NetMan::execCommand(QStringLiteral("config get static.zentra.urls.cloud_service"));
        if (!configured.isEmpty()) {
            uri = configured.remove(QLatin1Char('"'));
            LOG_ASYNCH(utility::logs::LOG_LEVEL_INFO,
                       QStringLiteral("Performing overwrite of cloud uri due to found system cloud uri setting: %1")
                           .arg(uri));
        }
    }

    // One client per request: no login survives into the next one.
    const auto cloud = std::make_unique<Cloud>(username, password, uri, false, false, QStringLiteral("user"),
                                               QStringList());

    if (!cloud->userLogin(username, password)) {
        emit processCloudTokenFailed(InvalidCredentials);
        return;
    }

    const QJsonObject request{{QStringLiteral("installation_id"), installationId},
                              {QStringLiteral("description"), installationDescription}};
    // A reply without a string under api_token gives an empty string here and so ends as
    // InvalidTokenRequest.
    const QString token = cloud->generateAPIToken(request).value(QStringLiteral("api_token")).toString();

    if (!token.isEmpty())
        emit processCloudTokenSuccess(token);
    else
        emit processCloudTokenFailed(InvalidTokenRequest);
}
