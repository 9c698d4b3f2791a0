/*
 * Talks to a cloud HTTP API with JSON bodies and a bearer token. Calls pass through request(),
 * which either waits in an event loop and returns the result, or in async mode returns an empty
 * object and leaves the result to handleAsyncReply and the cloudReply signal. A missing token or a
 * 401 leads to a login, after which the original call is sent again as a replay; a 401 on a replay
 * is final. Both modes share the token, the URL table and the limits on size and time. init() must
 * run before anything else, as it creates the network manager.
 */
#include "Cloud.h"

#include "classlogs.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

using utility::logs::LOG_LEVEL_ERROR;
using utility::logs::LOG_LEVEL_INFO;
using utility::logs::LOG_LEVEL_WARNING;

namespace {

// Set on a reply before it is aborted. Qt reports aborts with the same error, so these marks tell
// the causes apart.
const char *const tooLargeProperty = "tooLarge";
const char *const tooLateProperty = "tooLate";
// Used both to build the URL and to recognize the reply in handleAsyncReply; the two uses have to
// agree.
const QString loginPath = QStringLiteral("/auth/login");
const QString refreshPath = QStringLiteral("/auth/refresh_token");

QVariant httpStatus(QNetworkReply *reply)
{
    // Invalid when the exchange ended before an HTTP status arrived.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
}

QString bodyKind(const QJsonValue &body)
{
    switch (body.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("bool");
    case QJsonValue::Double: return QStringLiteral("number");
    case QJsonValue::String: return QStringLiteral("string");
    case QJsonValue::Array: return QStringLiteral("array");
    case QJsonValue::Object: return QStringLiteral("object");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("undefined");
}

} // namespace

Cloud::Cloud(QString user, QString password, QString loginMode, QStringList caTexts)
{
    // Waits for replies and does not refresh the token; the base URL is the value m_baseUrl
    // already holds.
    init(user, password, m_baseUrl, false, false, loginMode, caTexts);
}

Cloud::Cloud(QString user, QString password, bool refresh, bool async, QString loginMode,
             QStringList caTexts)
{
    init(user, password, m_baseUrl, refresh, async, loginMode, caTexts);
}

Cloud::Cloud(QString user, QString password, QString baseUrl, bool refresh, bool async,
             QString loginMode, QStringList caTexts)
{
    init(user, password, baseUrl, refresh, async, loginMode, caTexts);
}

Cloud::~Cloud()
{
    // Disconnected first, so that replies ended by deleting the manager do not reach the handler
    // of an object being destroyed.
    if (m_async)
        disconnect(m_manager, &QNetworkAccessManager::finished, this, &Cloud::handleAsyncReply);
    if (m_refreshTimer) {
        m_refreshTimer->stop();
        disconnect(m_refreshTimer, nullptr, this, nullptr);
        delete m_refreshTimer;
        m_refreshTimer = nullptr;
    }
    disconnect(m_manager, &QNetworkAccessManager::sslErrors, this, &Cloud::onSslErrors);
    // Pending replies go with their manager.
    delete m_manager;
    m_manager = nullptr;
}

QStringList Cloud::builtInAuthorities()
{
    QStringList texts;
    // A resource that cannot be opened is left out, so the list can be shorter than the names
    // given here.
    for (const char *name : {":/skylink/certs/cloud_root_r1.pem", ":/skylink/certs/cloud_root_r2.pem"}) {
        QFile file(QString::fromLatin1(name));
        if (file.open(QIODevice::ReadOnly))
            texts << QString::fromUtf8(file.readAll());
    }
    return texts;
}

void Cloud::init(QString user, QString password, QString baseUrl, bool refresh, bool async,
                 QString loginMode, QStringList caTexts)
{
    m_manager = new QNetworkAccessManager(this);
    m_username = user;
    m_password = password;
    m_async = async;
    m_refresh = refresh;
    m_loginMode = loginMode;
    // An empty list keeps the certificate texts already in m_caTexts.
    if (!caTexts.isEmpty())
        m_caTexts = caTexts;
    setUrls(baseUrl);
    // One PEM text may hold several certificates; all that can be decoded are added.
    for (const QString &text : qAsConst(m_caTexts))
        m_trusted << QSslCertificate::fromData(text.toUtf8(), QSsl::Pem);
    connect(m_manager, &QNetworkAccessManager::sslErrors, this, &Cloud::onSslErrors);
    // Created but not started: extractToken starts it once the validity of a token is known.
    if (m_refresh) {
        m_refreshTimer = new QTimer(this);
        m_refreshTimer->setSingleShot(false);
        connect(m_refreshTimer, &QTimer::timeout, this, &Cloud::refreshToken);
    }
    // In waiting mode request() listens to its own reply instead, so replies are not handled
    // twice.
    if (m_async)
        connect(m_manager, &QNetworkAccessManager::finished, this, &Cloud::handleAsyncReply);
}

void Cloud::setUrls(QString baseUrl)
{
    // Paths are appended as they stand, so the base URL should not end in a slash. Calling this
    // again replaces the whole table, while the token is kept.
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Set base url to ") + baseUrl);
    m_baseUrl = baseUrl;
    m_urls.insert(QStringLiteral("LOGIN"), baseUrl + loginPath);
    m_urls.insert(QStringLiteral("GEN_API_TOKEN"), baseUrl + QStringLiteral("/installation/gen_api_token"));
    m_urls.insert(QStringLiteral("REFRESH_TOKEN"), baseUrl + refreshPath);
    m_urls.insert(QStringLiteral("INSTALLATIONS"), baseUrl + QStringLiteral("/installations"));
    m_urls.insert(QStringLiteral("INSTALLATION"), baseUrl + QStringLiteral("/installation"));
}

void Cloud::setCredentials(QString user, QString password, QString loginMode)
{
    m_username = user;
    m_password = password;
    m_loginMode = loginMode;
    // Requests sent after this no longer carry the token obtained with the former credentials.
    m_token = QStringLiteral("");
}

QString Cloud::getBaseUrl() const
{
    return m_baseUrl;
}

QString Cloud::getUsername() const
{
    return m_username;
}

QString Cloud::getPassword() const
{
    return m_password;
}

bool Cloud::getIsAsync() const
{
    return m_async;
}

void Cloud::setTransferTimeout(int msecs)
{
    // Negative values become 0, and with 0 request() sets no transfer timeout.
    m_transferTimeout = qMax(0, msecs);
}

int Cloud::getTransferTimeout() const
{
    return m_transferTimeout;
}

void Cloud::setMaxReplySize(qint64 bytes)
{
    // Unlike the two time limits, 0 does not switch the check off: it lets only empty bodies
    // through.
    m_maxReplySize = qMax<qint64>(0, bytes);
}

qint64 Cloud::getMaxReplySize() const
{
    return m_maxReplySize;
}

void Cloud::setDeadline(int msecs)
{
    // 0 switches the deadline off. The value applies to requests sent afterwards, as each reply
    // gets its own timer.
    m_deadline = qMax(0, msecs);
}

int Cloud::getDeadline() const
{
    return m_deadline;
}

// ---- engine -------------------------------------------------------------------

void Cloud::watchSize(QNetworkReply *reply)
{
    // Copied, so a later setMaxReplySize does not affect a reply already under way.
    const qint64 limit = m_maxReplySize;
    // A body of exactly the limit passes. With a limit of 1000, an announced 5000 aborts at once,
    // while 600 bytes with an unknown total (-1) go on.
    auto check = [reply, limit](qint64 received, qint64 total) {
        if (reply->property(tooLargeProperty).toBool())
            return;
        if (received > limit || total > limit) {
            // Must precede abort(), which can run the finished handlers at once, and those read
            // the mark.
            reply->setProperty(tooLargeProperty, true);
            reply->abort();
        }
    };
    // Stops an oversized reply when its headers arrive, before the body is loaded.
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, check] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid())
            check(0, length.toLongLong());
    });
    // Catches replies that announce no length or send more than they announced.
    connect(reply, &QNetworkReply::downloadProgress, reply, check);
}

// The transfer timeout only sees data stop moving; this ends a reply that
// keeps trickling in.
void Cloud::watchDeadline(QNetworkReply *reply)
{
    if (m_deadline <= 0)
        return;
    // Child of the reply, so it disappears with it.
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply] {
        // A finished reply can live on for a while, for instance during a nested login; it must
        // not be marked late then.
        if (reply->isFinished())
            return;
        reply->setProperty(tooLateProperty, true);
        reply->abort();
    });
    // Runs from sending and is not restarted by arriving data.
    timer->start(m_deadline);
}

// Covers both time limits: the deadline by its mark, the transfer timeout by the error Qt leaves.
bool Cloud::endedLate(QNetworkReply *reply)
{
    if (reply->property(tooLateProperty).toBool())
        return true;
    // The transfer timeout aborts the reply.
    const QNetworkReply::NetworkError error = reply->error();
    // An oversize abort ends with the same cancel error, hence the test of its mark.
    return !reply->property(tooLargeProperty).toBool()
           && (error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError);
}

QString Cloud::reason(QNetworkReply *reply) const
{
    // The order matters: endedLate is also true for a missed deadline, which would otherwise be
    // described as a lack of data.
    if (reply->property(tooLargeProperty).toBool())
        return QStringLiteral("reply larger than %1 bytes").arg(m_maxReplySize);
    if (reply->property(tooLateProperty).toBool())
        return QStringLiteral("no complete reply within %1 ms").arg(m_deadline);
    if (endedLate(reply))
        return QStringLiteral("no data for %1 ms").arg(reply->request().transferTimeout());
    return reply->errorString();
}

QJsonObject Cloud::request(QString verb, QString url, QJsonValue body, bool isReplay,
                           QJsonValue origin)
{
    // Sends one call and, when waiting, returns its JSON or an error object. isReplay skips the
    // login for a missing token and makes a 401 final. origin is the call to send again after a
    // login; null stands for this call itself. A wrong body or verb is returned directly in both
    // modes, without a cloudReply.
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Request ") + verb + QStringLiteral(" to url: ") + url);
    // For a login started without an origin this records the login itself, by which
    // handleAsyncReply knows that nothing has to be sent again.
    if (origin.isNull())
        origin = QJsonObject{{QStringLiteral("verb"), verb},
                             {QStringLiteral("url"), url},
                             {QStringLiteral("body"), body}};
    verb = verb.toUpper();

    // Logins are sent as replays, or this branch would call itself without end.
    if (m_token.isEmpty() && !isReplay) {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Token is empty"));
        login(origin);
        // The call is not lost: it travels as the origin of the login and is sent when that
        // succeeds. When waiting, the code goes on below with whatever token the login left.
        if (m_async)
            return QJsonObject();
    }

    // Checked for every verb, although only POST and PUT send the data; get() and deleteResource()
    // pass an empty object for this reason.
    QByteArray data;
    if (body.isObject())
        data = QJsonDocument(body.toObject()).toJson(QJsonDocument::Indented);
    else if (body.isArray())
        data = QJsonDocument(body.toArray()).toJson(QJsonDocument::Indented);
    else {
        // The content itself may be a credential: only its kind is reported.
        qWarning() << "unknown content; body must be an object or an array:" << bodyKind(body);
        return buildError(5, QStringLiteral("body content is not an object or array"), nullptr);
    }

    QNetworkRequest req{QUrl(url)};
    QSslConfiguration ssl = req.sslConfiguration();
    // Replaces the default list, so the system's own authorities do not count for this request.
    ssl.setCaCertificates(m_trusted);
    req.setSslConfiguration(ssl);
    if (m_transferTimeout > 0)
        req.setTransferTimeout(m_transferTimeout);
    // Left out when there is no token yet, as on a first login.
    if (!m_token.isEmpty())
        req.setRawHeader("Authorization", QByteArrayLiteral("Bearer ") + m_token.toUtf8());
    req.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));

    QNetworkReply *reply = nullptr;
    if (verb == QLatin1String("GET"))
        reply = m_manager->get(req);
    else if (verb == QLatin1String("POST"))
        reply = m_manager->post(req, data);
    else if (verb == QLatin1String("PUT"))
        reply = m_manager->put(req, data);
    else if (verb == QLatin1String("DELETE"))
        reply = m_manager->deleteResource(req);
    else {
        // Nothing has been sent at this point.
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Unknown verb:") + verb);
        return buildError(1, QStringLiteral("unknown verb: ") + verb, nullptr);
    }
    // An async reply is handled long after this call has returned, so what the handler needs
    // travels on the reply itself.
    reply->setProperty("isReplay", isReplay);
    reply->setProperty("origin_req", QVariant::fromValue(origin));
    watchSize(reply);
    watchDeadline(reply);

    if (m_async)
        return QJsonObject();

    // The finished signal of a reply that is already done would not come again, and the loop would
    // wait for good.
    if (!reply->isFinished()) {
        QEventLoop loop;
        // The reply's own signal: a nested request must not end this wait.
        connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Other events are handled meanwhile, among them the refresh timer, so m_token may have
        // changed afterwards.
        loop.exec();
    }
    // Released on the way out: a login below runs its own event loop.
    struct Release
    {
        QNetworkReply *reply;
        ~Release() { reply->deleteLater(); }
    } release{reply};

    // Tested before the status, because an aborted reply may already carry a 200.
    if (reply->property(tooLargeProperty).toBool()) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Reply too large from url: ") + url);
        return buildError(6, QStringLiteral("reply too large"), reply);
    }
    const QVariant status = httpStatus(reply);
    if (!status.isValid()) {
        LOG_ASYNCH(LOG_LEVEL_ERROR,
                   QStringLiteral("Status code not valid: ") + QString::number(int(reply->error())));
        return buildError(2, QStringLiteral("status code not valid"), reply);
    }
    // Reached only when a status had arrived; a reply that timed out before that is reported above
    // with code 2.
    if (endedLate(reply)) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Reply not complete in time from url: ") + url);
        return buildError(7, QStringLiteral("reply not complete in time"), reply);
    }
    const int code = status.toInt();
    // Ends the chain of login and resend. Refused login credentials also end here, since a login
    // is a replay.
    if (code == 401 && isReplay) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Unauthorized while doing a replay; giving up"));
        return buildError(3, QStringLiteral("unauthorized while doing a replay"), reply);
    }
    if (code == 401) {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Token expired; new login required"));
        // An expired token thus takes three exchanges: the call with its 401, the login, and the
        // call again as a replay. The inner result is returned as the result of this call.
        if (login(QJsonValue()))
            return request(verb, url, body, true, QJsonValue());
        return buildError(5, QStringLiteral("unauthorized while doing a replay"), reply);
    }
    // Other success codes such as 201 or 204 do not count and end in error 4.
    if (code == 200)
        return replyToJson(reply);
    LOG_ASYNCH(LOG_LEVEL_ERROR, verb + QStringLiteral(" call failed"));
    return buildError(4, QStringLiteral("call failed"), reply);
}

QJsonObject Cloud::get(QString url)
{
    // In async mode the returned object is empty and the result comes through cloudReply; the same
    // holds for post, put and deleteResource.
    return request(QStringLiteral("get"), url, QJsonObject(), false, QJsonValue());
}

QJsonObject Cloud::post(QString url, QJsonObject body)
{
    return request(QStringLiteral("post"), url, body, false, QJsonValue());
}

QJsonObject Cloud::put(QString url, QJsonObject body)
{
    return request(QStringLiteral("put"), url, body, false, QJsonValue());
}

QJsonObject Cloud::deleteResource(QString url)
{
    return request(QStringLiteral("delete"), url, QJsonObject(), false, QJsonValue());
}

QJsonObject Cloud::replyToJson(QNetworkReply *reply)
{
    QJsonParseError error;
    // readAll empties the reply, so this conversion works once per reply.
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &error);
    // An array is wrapped to fit the return type: [1,2] becomes {"data": [1,2]}, without a
    // request_url.
    if (doc.isArray())
        return QJsonObject{{QStringLiteral("data"), doc.array()}};
    // Only logged: the caller then gets an object holding nothing but request_url, not an error
    // object.
    if (doc.isNull())
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Reply is not JSON: ") + error.errorString());
    QJsonObject json = doc.object();
    json.insert(QStringLiteral("request_url"), reply->request().url().toString());
    return json;
}

QJsonObject Cloud::buildError(int code, QString message, QNetworkReply *reply)
{
    // reply_code is 0 without a reply, 1 for a reply without a status, and otherwise the HTTP
    // status. A 404 gives code 4, reply_code 404 and reply_message 203, Qt's ContentNotFoundError.
    // reply_message can thus be a number or a text.
    int replyCode = 0;
    QJsonValue replyMessage = QStringLiteral("");
    QString requestUrl = QStringLiteral("");
    if (reply) {
        const QVariant status = httpStatus(reply);
        if (status.isValid()) {
            replyCode = status.toInt();
            // The network layer's error number; its reason goes to the log.
            replyMessage = int(reply->error());
            requestUrl = reply->request().url().toString();
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Reply from %1 failed: %2").arg(requestUrl, reason(reply)));
        } else {
            replyCode = 1;
            replyMessage = QStringLiteral("invalid reply");
        }
    }
    const QJsonObject inner{{QStringLiteral("error"), true},
                            {QStringLiteral("code"), code},
                            {QStringLiteral("message"), message},
                            {QStringLiteral("reply_code"), replyCode},
                            {QStringLiteral("reply_message"), replyMessage},
                            {QStringLiteral("request_url"), requestUrl}};
    // Nested under "error", so callers can recognize a failure by that key.
    return QJsonObject{{QStringLiteral("error"), inner}};
}

void Cloud::handleAsyncReply(QNetworkReply *reply)
{
    if (!reply)
        return;
    // Scheduled first to cover all the returns below; the reply stays valid until control is back
    // in the event loop.
    reply->deleteLater();
    if (!m_async)
        return;
    const QString path = reply->url().path();
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Replay async from url : ") + path);

    // Same order of checks as in request(), for the same reasons, with results emitted instead of
    // returned.
    if (reply->property(tooLargeProperty).toBool()) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Reply too large from url: ") + path);
        emit cloudReply(buildError(6, QStringLiteral("reply too large"), reply));
        return;
    }
    const QVariant status = httpStatus(reply);
    if (!status.isValid()) {
        LOG_ASYNCH(LOG_LEVEL_ERROR,
                   QStringLiteral("Status code not valid: ") + QString::number(int(reply->error())));
        emit cloudReply(buildError(2, QStringLiteral("status code not valid"), reply));
        return;
    }
    if (endedLate(reply)) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Reply not complete in time from url: ") + path);
        emit cloudReply(buildError(7, QStringLiteral("reply not complete in time"), reply));
        return;
    }
    const int code = status.toInt();
    // For a login this is the call that made it necessary; for other replies it is the call
    // itself.
    const QJsonValue origin = reply->property("origin_req").value<QJsonValue>();
    if (code == 401) {
        // When a login is refused, the call waiting behind it is given up too, and this error is
        // the one report for both.
        if (reply->property("isReplay").toBool()) {
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Unauthorized while doing a replay; giving up"));
            emit cloudReply(buildError(3, QStringLiteral("unauthorized while doing a replay"), reply));
            return;
        }
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Token expired; new login required (async call)"));
        // No cloudReply yet: the outcome follows after the login and the second attempt.
        login(origin);
        return;
    }
    if (code != 200) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Error in async return"));
        emit cloudReply(buildError(4, QStringLiteral("call failed"), reply));
        return;
    }

    const QJsonObject json = replyToJson(reply);
    if (path.endsWith(loginPath)) {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Successful login, try to original request "));
        // Must come before the call is sent again, since request() reads the new token from
        // m_token.
        const bool gotToken = extractToken(json);
        const QJsonObject req = origin.toObject();
        const QString url = req.value(QStringLiteral("url")).toString();
        // A login asked for directly reports itself; nothing to send again.
        if (url == m_urls.value(QStringLiteral("LOGIN")) || url.isEmpty()) {
            emit cloudReply(json);
            return;
        }
        // The login returned 200 but no usable token, so sending the call again would be
        // pointless.
        if (!gotToken) {
            emit cloudReply(buildError(5, QStringLiteral("unauthorized while doing a replay"), reply));
            return;
        }
        // Marked as a replay, so another 401 ends in error 3 instead of a further login.
        request(req.value(QStringLiteral("verb")).toString(), url, req.value(QStringLiteral("body")),
                true, QJsonValue());
        return;
    }
    // Listeners of cloudReply also receive the replies to refreshes started by the timer.
    if (path.endsWith(refreshPath))
        extractToken(json);
    emit cloudReply(json);
}

void Cloud::onSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    for (const QSslError &error : errors) {
        // One error outside the tolerated set is enough to stop: without ignoreSslErrors, Qt ends
        // the connection. The reply goes on only if all its errors are in the set.
        if (!m_toleratedErrors.contains(error.error())) {
            qWarning() << "SSL: STOPPING at error" << error;
            return;
        }
    }
    reply->ignoreSslErrors(errors);
}

// ---- login, tokens, installations -----------------------------------------------

bool Cloud::login(QString user, QString password, QJsonValue origin)
{
    // Selects the pair of JSON keys under which the two credentials are sent; any other mode
    // counts as a user login.
    const bool installation = m_loginMode == QLatin1String("installation");
    const QJsonObject body{{installation ? m_installationIdKey : m_usernameKey, user},
                           {installation ? m_apiTokenKey : m_passwordKey, password}};
    const QJsonObject result =
        request(QStringLiteral("post"), m_urls.value(QStringLiteral("LOGIN")), body, true, origin);
    // Says only that the login was sent; handleAsyncReply takes the token later.
    if (m_async)
        return true;
    return extractToken(result);
}

bool Cloud::login(QJsonValue origin)
{
    return login(m_username, m_password, origin);
}

bool Cloud::userLogin(QString user, QString password)
{
    // Stored before the login, which reads the mode from m_loginMode. Later automatic logins use
    // these credentials too, even if this login fails.
    setCredentials(user, password, QStringLiteral("user"));
    return login(user, password, QJsonValue());
}

bool Cloud::extractToken(QJsonObject reply)
{
    // Expects {"result": {"token": "...", "valid_for": 3600}}. Error objects have no "result" and
    // give false, as does the empty object of async mode. On false the former token and a running
    // timer stay as they are.
    if (reply.isEmpty() || !reply.contains(QStringLiteral("result")))
        return false;
    const QJsonObject result = reply.value(QStringLiteral("result")).toObject();
    const QJsonValue token = result.value(QStringLiteral("token"));
    if (!token.isString() || token.toString().isEmpty()) {
        if (result.contains(QStringLiteral("token")))
            LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Login reply refused: token is not a text"));
        return false;
    }
    m_token = token.toString();
    if (m_refresh && m_refreshTimer) {
        m_refreshTimer->stop();
        // A missing value counts as 0 and, like anything up to 9, leaves the timer stopped. 3600
        // gives 3595000 ms, and the cap of 24 days gives 2073595000 ms, just under the int limit
        // of 2147483647.
        const int validFor = result.value(QStringLiteral("valid_for")).toInt(0);
        qWarning() << "token validity" << validFor;
        // Renewed 5 s before it runs out; capped to stay within the timer's range.
        if (validFor > 9)
            m_refreshTimer->start(qMin(validFor, 24 * 24 * 3600) * 1000 - 5000);
    }
    return true;
}

bool Cloud::refreshToken()
{
    // Without a token there is nothing to renew, so the stored credentials are used.
    if (m_token.isEmpty())
        return login(QJsonValue());
    // Sent as a replay, so a 401 does not start a login and the old token stays. In async mode
    // this returns false, and the token is taken when the reply arrives.
    return extractToken(request(QStringLiteral("get"), m_urls.value(QStringLiteral("REFRESH_TOKEN")),
                                QJsonObject(), true, QJsonValue()));
}

QJsonObject Cloud::generateAPIToken(QJsonObject body)
{
    // Only the presence of the key is tested, before anything is sent. Codes 201 and 202 belong to
    // this method, apart from the 1 to 7 used for requests.
    if (!body.contains(QStringLiteral("installation_id")))
        return buildError(201, QStringLiteral("unable to generate API token: missing installation_id"),
                          nullptr);
    const QJsonObject result = post(m_urls.value(QStringLiteral("GEN_API_TOKEN")), body);
    if (result.isEmpty())
        return buildError(202, QStringLiteral("empty API token"), nullptr);
    // Hands back the inner "result" object, not the whole reply.
    return result.value(QStringLiteral("result")).toObject();
}

QJsonObject Cloud::getInstallations(QString id)
{
    // An empty id asks for the list; otherwise the singular path is used with the id appended as
    // given.
    const QString url = id.isEmpty() ? m_urls.value(QStringLiteral("INSTALLATIONS"))
                                     : m_urls.value(QStringLiteral("INSTALLATION")) + QLatin1Char('/') + id;
    return get(url);
}

QJsonObject Cloud::getInstallation(QString id)
{
    // An empty id therefore returns the whole list here too.
    return getInstallations(id);
}

QJsonObject Cloud::postInstallation(QJsonObject body)
{
    return post(m_urls.value(QStringLiteral("INSTALLATION")), body);
}

QJsonObject Cloud::putInstallation(QString id, QJsonObject body)
{
    // The id goes into the path and is not added to the body.
    return put(m_urls.value(QStringLiteral("INSTALLATION")) + QLatin1Char('/') + id, body);
}

QJsonObject Cloud::deleteInstallation(QString id)
{
    return deleteResource(m_urls.value(QStringLiteral("INSTALLATION")) + QLatin1Char('/') + id);
}
