#pragma once

#include "skylink_global.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>
#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// REST client of the cloud service: one login with its bearer token, JSON
// requests synchronously (local event loop) or asynchronously (cloudReply).
// Failures come back as error objects {"error": {error, code, message,
// reply_code, reply_message, request_url}}, reply_message giving the reason
// as a text. Lives on the creating thread.
class SKYLINK_EXPORT Cloud : public QObject
{
    Q_OBJECT

public:
    // Replies larger than this are cut off with error 6.
    static constexpr qint64 defaultMaxReplySize = 8 * 1024 * 1024;
    // A request with no data moving for this long is given up: error 2
    // before the reply's status arrived, error 7 after.
    static constexpr int defaultTransferTimeout = 60000;
    // A request not complete this long after it was sent is given up the
    // same way, however steadily its data trickles in.
    static constexpr int defaultDeadline = 120000;

    Cloud(QString user, QString password, QString loginMode, QStringList caTexts);
    Cloud(QString user, QString password, bool refresh, bool async, QString loginMode,
          QStringList caTexts);
    Cloud(QString user, QString password, QString baseUrl, bool refresh, bool async,
          QString loginMode, QStringList caTexts);
    ~Cloud() override;

    void setUrls(QString baseUrl);
    // Empties the token.
    void setCredentials(QString user, QString password, QString loginMode);
    QString getBaseUrl() const;
    QString getUsername() const;
    QString getPassword() const;
    bool getIsAsync() const;

    // 0 turns the limit off.
    void setTransferTimeout(int msecs);
    int getTransferTimeout() const;
    void setMaxReplySize(qint64 bytes);
    qint64 getMaxReplySize() const;
    // 0 turns the deadline off.
    void setDeadline(int msecs);
    int getDeadline() const;

    // The engine. Verbs GET, POST, PUT, DELETE in any case; isReplay true
    // makes a 401 final instead of starting a new login.
    QJsonObject request(QString verb, QString url, QJsonValue body, bool isReplay,
                        QJsonValue origin);
    QJsonObject get(QString url);
    QJsonObject post(QString url, QJsonObject body);
    QJsonObject put(QString url, QJsonObject body);
    QJsonObject deleteResource(QString url);
    QJsonObject replyToJson(QNetworkReply *reply);
    QJsonObject buildError(int code, QString message, QNetworkReply *reply);

    bool login(QString user, QString password, QJsonValue origin);
    bool login(QJsonValue origin);
    bool userLogin(QString user, QString password);
    bool extractToken(QJsonObject reply);
    QJsonObject generateAPIToken(QJsonObject body);
    QJsonObject getInstallations(QString id);
    QJsonObject getInstallation(QString id);
    QJsonObject postInstallation(QJsonObject body);
    QJsonObject putInstallation(QString id, QJsonObject body);
    QJsonObject deleteInstallation(QString id);

public slots:
    bool refreshToken();
    void handleAsyncReply(QNetworkReply *reply);
    void onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors);

signals:
    void cloudReply(QJsonObject json);

private:
    void init(QString user, QString password, QString baseUrl, bool refresh, bool async,
              QString loginMode, QStringList caTexts);
    void watchSize(QNetworkReply *reply);
    void watchDeadline(QNetworkReply *reply);
    // The reply's status arrived, but not the whole reply in time.
    static bool endedLate(QNetworkReply *reply);
    // Why a reply with a status failed, as a text.
    QString reason(QNetworkReply *reply) const;
    static QStringList builtInAuthorities();

    QNetworkAccessManager *m_manager = nullptr;
    QTimer *m_refreshTimer = nullptr;
    QString m_token;
    QString m_username;
    QString m_password;
    bool m_async = false;
    QString m_loginMode = QStringLiteral("installation");
    QStringList m_caTexts = builtInAuthorities();
    QList<QSslCertificate> m_trusted;
    // A wrong clock is forgiven; a certificate for another host never is.
    QList<QSslError::SslError> m_toleratedErrors{QSslError::CertificateNotYetValid,
                                                 QSslError::InvalidNotBeforeField};
    const char *m_version = "1.0.18";
    bool m_refresh = false;
    QString m_baseUrl = QStringLiteral("http://127.0.0.1:8080");
    QString m_installationIdKey = QStringLiteral("installation_id");
    QString m_apiTokenKey = QStringLiteral("api_token");
    QString m_usernameKey = QStringLiteral("username");
    QString m_passwordKey = QStringLiteral("password");
    QHash<QString, QString> m_urls;
    int m_transferTimeout = defaultTransferTimeout;
    qint64 m_maxReplySize = defaultMaxReplySize;
    int m_deadline = defaultDeadline;
};
