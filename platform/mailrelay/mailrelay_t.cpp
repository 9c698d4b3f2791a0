/*
 * Tests a mail account or sends one message through a libcurl handle that lives for a single call.
 * The setters store settings for the next run; test() and connect_login_send() both go through
 * run(), which checks the settings, sets up the handle, blocks during the transfer and turns the
 * outcome into an error value and text. Both are cleared when a run starts. The members are used
 * without a lock, so one object must not be used from two threads at once.
 */
#include "mailrelay_t.h"

#include <QByteArray>
#include <QUrl>

#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace mailrelay {

namespace {

// The constructor calls this, so libcurl is set up before run() can create a handle. With objects
// built on several threads, one initialises and the others wait for it.
void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Upload
{
    QByteArray data;
    qsizetype offset = 0;
};

// Copies the next piece of the message into libcurl's buffer; a return of 0 means the end. The
// offset carries over between calls: 100 bytes with room for 64 go out as 64, then 36, and a
// further call yields 0.
size_t readUpload(char *buffer, size_t size, size_t count, void *user)
{
    auto *upload = static_cast<Upload *>(user);
    const qsizetype room = qsizetype(size * count);
    const qsizetype left = upload->data.size() - upload->offset;
    const qsizetype n = left < room ? left : room;
    if (n > 0) {
        std::memcpy(buffer, upload->data.constData() + upload->offset, size_t(n));
        upload->offset += n;
    }
    return size_t(n);
}

// Server replies are not kept.
size_t discard(char *, size_t size, size_t count, void *)
{
    return size * count;
}

} // namespace

mailrelay_t::mailrelay_t(const QString &host, int port, const QString &connectionType, const QString &unused)
    : m_host(host)
    , m_port(port)
    , m_connectionType(connectionType)
{
    Q_UNUSED(unused)
    globalInit();
}

mailrelay_t::~mailrelay_t()
{
    // Nothing of the password stays behind in this object's memory.
    m_password.fill(QLatin1Char('\0'));
}

void mailrelay_t::setHost(const QString &host)
{
    m_host = host;
}

void mailrelay_t::setPort(int port)
{
    m_port = port;
}

void mailrelay_t::setUser(const QString &user)
{
    m_user = user;
}

void mailrelay_t::setPassword(const QString &password)
{
    m_password = password;
}

void mailrelay_t::setConnectionType(const QString &type)
{
    m_connectionType = type;
}

void mailrelay_t::setAuthMethod(const QString &method)
{
    m_authMethod = method;
}

void mailrelay_t::setTimeoutMs(int ms)
{
    // Zero or a negative value restores the default, because a total time-out of 0 means "no
    // limit" to libcurl and run() could then block without end.
    m_timeoutMs = ms > 0 ? ms : 20000;
}

bool mailrelay_t::test()
{
    return run(nullptr);
}

bool mailrelay_t::connect_login_send(email_message_t message)
{
    return run(&message);
}

void mailrelay_t::fail(int error, const QString &message)
{
    m_error = error;
    m_errorMessage = message;
}

// A null message selects the account test. Settings and recipients are checked before the handle
// exists, so those early returns have nothing to free.
bool mailrelay_t::run(const email_message_t *message)
{
    m_error = ERROR_NONE;
    m_errorMessage.clear();

    QString scheme;
    bool startTls = false;
    if (m_connectionType == QLatin1String("TCP")) {
        scheme = QStringLiteral("smtp");
    } else if (m_connectionType == QLatin1String("SSL")) {
        scheme = QStringLiteral("smtps");
    } else if (m_connectionType == QLatin1String("TLS")) {
        scheme = QStringLiteral("smtp");
        startTls = true;
    } else {
        fail(ERROR_CONNECTION_TYPE, QStringLiteral("Connection type \"%1\" is none of TCP, SSL, TLS")
                                        .arg(m_connectionType.left(20)));
        return false;
    }
    const QString host = m_host.trimmed();
    if (host.isEmpty() || host.contains(QLatin1Char('/')) || host.contains(QLatin1Char('@'))
        || host.contains(QLatin1Char(' ')) || m_port <= 0 || m_port > 65535) {
        fail(ERROR_CONNECTION_TIMEOUT, QStringLiteral("No valid server address"));
        return false;
    }
    // The match is exact: with another value, "login" in lower case included, no user name is
    // handed to libcurl.
    const bool login = m_authMethod == QLatin1String("LOGIN");

    QList<email_address_t> recipients;
    if (message) {
        for (const email_address_t &address : message->getDestinationTO()) {
            if (!address.isValid()) {
                fail(ERROR_CLIENT, QStringLiteral("Invalid recipient address"));
                return false;
            }
            recipients.append(address);
        }
        if (recipients.isEmpty()) {
            fail(ERROR_CLIENT, QStringLiteral("No recipient"));
            return false;
        }
    }

    CURL *curl = curl_easy_init();
    if (!curl) {
        fail(ERROR_CLIENT, QStringLiteral("The mail client could not start"));
        return false;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist *rcpt = nullptr;
    // Declared outside the branch that fills it, because libcurl keeps a pointer to it during the
    // transfer and the time-out handling reads its offset afterwards.
    Upload upload;

    // An IPv6 literal needs brackets in the URL.
    const QString urlHost = host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    const QByteArray url = QStringLiteral("%1://%2:%3").arg(scheme, urlHost).arg(m_port).toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(m_timeoutMs));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(m_timeoutMs));
    // This option counts whole seconds, so the value is rounded up: 1500 ms gives 2, and 1 ms
    // gives 1 instead of 0.
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long((m_timeoutMs + 999) / 1000));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, static_cast<curl_write_callback>(discard));
    // With CURLUSESSL_ALL the transfer fails when the server offers no STARTTLS, rather than going
    // on unencrypted.
    if (startTls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    const QByteArray user = m_user.toUtf8();
    QByteArray password = m_password.toUtf8();
    if (login) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }

    if (message) {
        // libcurl copies this string, so it may go out of scope before the transfer. The recipient
        // list is not copied and has to live until curl_easy_perform has returned.
        const QByteArray from = "<" + message->getSender().getAddress().toUtf8() + ">";
        curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
        for (const email_address_t &address : qAsConst(recipients))
            rcpt = curl_slist_append(rcpt, ("<" + address.getAddress().toUtf8() + ">").constData());
        curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
        upload.data = message->toMime();
        curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, static_cast<curl_read_callback>(readUpload));
        curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    } else {
        // Connect, greet, log in and end with a harmless command.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "NOOP");
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    }

    const CURLcode code = curl_easy_perform(curl);
    // This and the connect time belong to the handle, so they are read before the cleanup. The
    // connect time stays 0 when no connection was made.
    long response = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response);
    curl_off_t connectTime = 0;
    curl_easy_getinfo(curl, CURLINFO_CONNECT_TIME_T, &connectTime);
    QString detail = QString::fromUtf8(errorBuffer).trimmed();
    if (detail.isEmpty())
        detail = QString::fromUtf8(curl_easy_strerror(code));

    password.fill('\0');
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);

    if (code == CURLE_OK)
        return true;
    switch (code) {
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        fail(ERROR_AUTHENTICATION, detail);
        break;
    case CURLE_OPERATION_TIMEDOUT:
        // Sorts the time-out by how far the run got. In test() the offset stays 0, so a time-out
        // after connecting counts as a missing response.
        if (connectTime <= 0)
            fail(ERROR_CONNECTION_TIMEOUT, detail);
        else if (upload.offset > 0)
            fail(ERROR_SEND_TIMEOUT, detail);
        else
            fail(ERROR_RESPONSE_TIMEOUT, detail);
        break;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_USE_SSL_FAILED:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        fail(ERROR_CONNECTION_TIMEOUT, detail);
        break;
    default:
        // For codes not listed above the server's reply decides: 451 gives ERROR_SERVER, 535
        // ERROR_AUTHENTICATION and 550 ERROR_CLIENT. Below 400 it depends on whether a connection
        // was made.
        if (response >= 400 && response < 500)
            fail(ERROR_SERVER, detail);
        else if (response >= 500)
            fail(response == 530 || response == 535 ? ERROR_AUTHENTICATION : ERROR_CLIENT, detail);
        else if (connectTime <= 0)
            fail(ERROR_CONNECTION_TIMEOUT, detail);
        else
            fail(ERROR_CLIENT, detail);
        break;
    }
    return false;
}

} // namespace mailrelay
