/*
 * Collects log lines from any thread into a queue and writes them in batches to a rotating file
 * and to stdout, and sends mails over SMTP with libcurl. log_asynch stamps, masks and queues a
 * line; writePending, posted to the object's event loop, takes the whole queue and hands each line
 * to writeLine. Qt's own messages enter the same path through messageHandler. Where locks nest,
 * m_writeMutex is taken first and m_configMutex or m_queueMutex inside it. Mail state has no lock:
 * sendMail, the timer-driven driveMails and finishMail rely on running in the object's own thread.
 */
#include "classlogs.h"

#include "HeaderRotatingSink.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <spdlog/details/log_msg.h>
#include <spdlog/details/os.h>
#include <spdlog/pattern_formatter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>

#include <sys/socket.h>
#include <unistd.h>

namespace utility {
namespace logs {

namespace {

// writeLine indexes this table with the level number, so the order must match the level constants.
// log_asynch clamps levels to the range from FATAL to VERBOSE before they get that far.
const char *const levelNames[] = {"FATAL", "EXCEPTION", "ERROR", "WARNING",
                                  "INFO",  "DEBUG",     "VERBOSE"};

// The record's name field carries our level name, its payload what follows
// the thread id.
const char filePattern[] = "%Y-%m-%d %H:%M:%S.%e [%n] [%t] %v";
const char stdoutShortPattern[] = "%Y-%m-%d %H:%M:%S.%e [%n] %v";

// instanceMutex serialises creation and removal of the instance, while the atomics let getInstance
// and messageHandler read without it. A null previousHandler makes messageHandler print to stderr
// itself.
std::mutex instanceMutex;
std::atomic<classlogs *> instance{nullptr};
std::atomic<QtMessageHandler> previousHandler{nullptr};

// Both flags are per thread. inHandler stops a Qt message raised inside messageHandler from
// entering the log again, and writing stops writePending from locking m_writeMutex a second time
// in the thread that already holds it.
thread_local bool inHandler = false;
thread_local bool writing = false;

// Turns line breaks into the visible two-character sequences \n and \r, so that one record stays
// one line in the log.
QByteArray oneLine(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return s.toUtf8();
}

// The view borrows the bytes: the QByteArray must outlive every use of the result.
spdlog::string_view_t view(const QByteArray &bytes)
{
    return spdlog::string_view_t(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

const char mailSent[] = "Message sent";
const char mailCancelled[] = "Sending mail cancelled: logging stopped";
const int mailPollMs = 10;
const int defaultMailTimeoutMs = 30000;

void curlGlobalInit()
{
    // curl_global_init must not run concurrently with itself, so all callers go through one
    // call_once.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A header value on one line: no CR or LF can start a header of its own.
QString headerText(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.trimmed();
}

// Accepts the printable characters from space to tilde. An empty text passes too.
bool plainAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// RFC 2047 encoded words of at most 45 UTF-8 bytes each, folded.
QByteArray encodedWords(const QString &text)
{
    QList<QByteArray> words;
    QByteArray chunk;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one unit of two, so no character is split between words and
        // each word decodes on its own.
        int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray utf8 = text.mid(i, length).toUtf8();
        i += length - 1;
        // The limit counts UTF-8 bytes, not characters. With 23 letters of two bytes each, the
        // first 22 fill 44 bytes, the next would make 46, and so it opens a second word. 45 bytes
        // become 60 Base64 characters, which with the 12 of the wrapper stay below the 75 allowed
        // for an encoded word.
        if (chunk.size() + utf8.size() > 45) {
            words << chunk;
            chunk.clear();
        }
        chunk += utf8;
    }
    // An empty text still yields one, empty, encoded word.
    if (!chunk.isEmpty() || words.isEmpty())
        words << chunk;
    QByteArray result;
    for (const QByteArray &word : qAsConst(words)) {
        if (!result.isEmpty())
            result += "\r\n ";
        result += "=?UTF-8?B?" + word.toBase64() + "?=";
    }
    return result;
}

// Plain text goes out unchanged. Text containing "=?" is encoded although it is ASCII, because a
// mail reader could take it for an encoded word, and so is text over 900 characters, since
// encodedWords folds its output while a plain value would stay on one line.
QByteArray headerValue(const QString &text)
{
    const QString value = headerText(text);
    if (plainAscii(value) && !value.contains(QLatin1String("=?")) && value.size() <= 900)
        return value.toLatin1();
    return encodedWords(value);
}

// A MIME parameter: quoted when plain, RFC 2231 otherwise.
QByteArray mimeParameter(const char *name, const QString &value)
{
    // A quote or backslash would need escaping inside the quoted form, so such values take the
    // percent-encoded form as well. For the name "filename", the value "ä b.txt" gives
    // filename*=UTF-8''%C3%A4%20b.txt.
    const QString v = headerText(value);
    if (plainAscii(v) && !v.contains(QLatin1Char('"')) && !v.contains(QLatin1Char('\\')))
        return QByteArray(name) + "=\"" + v.toLatin1() + '"';
    return QByteArray(name) + "*=UTF-8''" + QUrl::toPercentEncoding(v);
}

// Splits the Base64 text into lines of 76 characters, the most MIME allows, each ended by CRLF.
// 100 bytes encode to 136 characters and so give lines of 76 and 60; empty data gives no line at
// all.
QByteArray base64Lines(const QByteArray &data)
{
    const QByteArray encoded = data.toBase64();
    QByteArray result;
    result.reserve(encoded.size() + encoded.size() / 76 * 2 + 2);
    for (int i = 0; i < encoded.size(); i += 76)
        result += encoded.mid(i, 76) + "\r\n";
    return result;
}

// "Name <a@b>" gives "a@b"; a bare address stays as it is.
QString addressOf(const QString &text)
{
    const int open = text.lastIndexOf(QLatin1Char('<'));
    const int close = text.lastIndexOf(QLatin1Char('>'));
    if (open >= 0 && close > open)
        return text.mid(open + 1, close - open - 1).trimmed();
    return headerText(text);
}

// Splits at commas and semicolons and keeps the bare address of each piece. Pieces without an
// address, such as the one after a trailing comma, are left out, so the result can be empty, which
// sendMail refuses.
QStringList recipientsOf(const QString &to)
{
    QStringList result;
    const QStringList parts = to.split(QRegularExpression(QStringLiteral("[,;]")));
    for (const QString &part : parts) {
        const QString address = addressOf(part);
        if (!address.isEmpty())
            result << address;
    }
    return result;
}

// Client lines of the protocol trace: credentials never appear.
QString traceCommand(const QString &line)
{
    // A list of what may be shown rather than of what to hide: the replies in a login exchange are
    // bare Base64 lines without a command word, so a line starting with an unknown word is
    // replaced as a whole. "AUTH PLAIN abc" becomes "AUTH PLAIN <hidden>", which keeps the
    // mechanism visible.
    static const QStringList plain{QStringLiteral("EHLO"), QStringLiteral("HELO"),
                                   QStringLiteral("STARTTLS"), QStringLiteral("MAIL"),
                                   QStringLiteral("RCPT"), QStringLiteral("DATA"),
                                   QStringLiteral("QUIT"), QStringLiteral("RSET"),
                                   QStringLiteral("NOOP")};
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString verb = words.value(0).toUpper();
    if (plain.contains(verb))
        return line;
    if (verb == QLatin1String("AUTH"))
        return QStringLiteral("AUTH %1%2").arg(words.value(1),
                                              words.size() > 2 ? QStringLiteral(" <hidden>")
                                                               : QString());
    return QStringLiteral("<hidden>");
}

} // namespace

// One mail on its way. libcurl keeps raw pointers to the job itself, its error buffer and its
// recipient list, so a job must stay at one address until its easy handle is cleaned up;
// m_mailJobs therefore holds unique_ptrs, and growing the list moves the pointers, not the jobs.
struct classlogs::MailJob
{
    classlogs *owner = nullptr;
    CURL *easy = nullptr;
    curl_slist *recipients = nullptr;
    QByteArray payload;
    // Number of payload bytes already handed to libcurl, from 0 up to payload.size().
    qint64 sent = 0;
    QString subject;
    QString to;
    QString host;
    QString password;
    int port = 0;
    int timeoutMs = 0;
    char error[CURL_ERROR_SIZE] = {};

    ~MailJob()
    {
        // The easy handle goes first because it still refers to the recipient list, which libcurl
        // does not copy. Either pointer may be null when a mail was refused early.
        if (easy)
            curl_easy_cleanup(easy);
        curl_slist_free_all(recipients);
    }

    // The password never leaves in a text.
    QString hidden(QString text) const
    {
        if (!password.isEmpty())
            text.replace(password, QStringLiteral("***"));
        return text;
    }
};

classlogs::classlogs(QObject *parent)
    : QObject(parent)
    , m_folder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
               + QLatin1String("/logs"))
    , m_name(QStringLiteral("trelmark"))
    , m_stdoutShort(std::make_unique<spdlog::pattern_formatter>(stdoutShortPattern))
    , m_stdoutLong(std::make_unique<spdlog::pattern_formatter>(filePattern))
    , m_mailTimer(new QTimer(this))
{
    // A child, so it follows the object to the log thread.
    m_mailTimer->setInterval(mailPollMs);
    connect(m_mailTimer, &QTimer::timeout, this, &classlogs::driveMails);
}

// Returns the existing instance if there is one, and then ignores the parent. The check is made
// under the lock, so threads racing through getInstance end up with the same object. The instance
// is stored before the handler is installed, so that messageHandler finds it from its first call.
classlogs *classlogs::createInstance(QObject *parent)
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (classlogs *existing = instance.load())
        return existing;
    auto *logs = new classlogs(parent);
    instance.store(logs);
    previousHandler.store(qInstallMessageHandler(&classlogs::messageHandler));
    return logs;
}

classlogs *classlogs::getInstance()
{
    if (classlogs *logs = instance.load(std::memory_order_acquire))
        return logs;
    return createInstance();
}

classlogs::~classlogs()
{
    {
        std::lock_guard<std::mutex> lock(instanceMutex);
        if (instance.load() == this) {
            instance.store(nullptr);
            // Give the handler back, unless someone installed another since.
            const QtMessageHandler current = qInstallMessageHandler(previousHandler.load());
            if (current != &classlogs::messageHandler)
                qInstallMessageHandler(current);
        }
    }
    // The order matters: jobs are finished while the multi handle still exists, and the multi
    // handle is cleaned up while m_mailSockets is alive, because closing a cached connection calls
    // back into this object. stopLogging comes last so that the lines about cancelled mails are
    // still written.
    abortMails(QString::fromLatin1(mailCancelled));
    // No QUIT on cached connections: a silent server would hold us here.
    for (const qintptr socket : qAsConst(m_mailSockets))
        ::shutdown(int(socket), SHUT_RDWR);
    if (m_curlMulti)
        curl_multi_cleanup(m_curlMulti);
    stopLogging();
}

// Makes the same decision as log_asynch, so the two must change together. A smaller number is more
// severe, and a line is printed when its level does not exceed the verbosity of at least one open
// output.
bool classlogs::printed(int level) const
{
    const auto lvl = static_cast<unsigned>(qBound(int(LOG_LEVEL_FATAL), level, int(LOG_LEVEL_VERBOSE)));
    return lvl <= m_verbosityStdout.load(std::memory_order_relaxed)
           || (m_fileReady.load(std::memory_order_relaxed) && lvl <= m_verbosityFile.load(std::memory_order_relaxed));
}

namespace {

// maskedMutex guards the list. anyMasked mirrors whether the list has entries, so that masked can
// return without locking in the common case of nothing to hide.
std::mutex maskedMutex;
QStringList maskedTexts;
std::atomic<bool> anyMasked{false};

} // namespace

void classlogs::addMaskedText(const QString &text)
{
    if (text.isEmpty())
        return;
    std::lock_guard<std::mutex> lock(maskedMutex);
    maskedTexts.append(text);
    // Longer texts first, so that no part of one is left by a shorter one.
    std::stable_sort(maskedTexts.begin(), maskedTexts.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    // Sorting matters because masked replaces the texts in list order. With "abc" before "abcdef",
    // the line "abcdef" would become "***def" and show the rest of the longer text.
    anyMasked.store(true);
}

// Takes out one entry, so a text added twice stays masked until it has been removed twice. Lines
// queued earlier keep their mask, since masking happens when a line is logged.
void classlogs::removeMaskedText(const QString &text)
{
    std::lock_guard<std::mutex> lock(maskedMutex);
    maskedTexts.removeOne(text);
    anyMasked.store(!maskedTexts.isEmpty());
}

QString classlogs::masked(const QString &line)
{
    if (!anyMasked.load(std::memory_order_relaxed))
        return line;
    std::lock_guard<std::mutex> lock(maskedMutex);
    QString result = line;
    for (const QString &text : qAsConst(maskedTexts))
        result.replace(text, QStringLiteral("***"));
    return result;
}

void classlogs::log_asynch(const QString &message, int level, const QString &module,
                           const QString &source, int line)
{
    level = qBound(int(LOG_LEVEL_FATAL), level, int(LOG_LEVEL_VERBOSE));
    const auto lvl = static_cast<unsigned>(level);
    // The outputs are chosen here and stored with the line, so a later change of verbosity does
    // not affect lines already queued.
    const bool toStdout = lvl <= m_verbosityStdout.load(std::memory_order_relaxed);
    const bool toFile = m_fileReady.load(std::memory_order_relaxed)
                        && lvl <= m_verbosityFile.load(std::memory_order_relaxed);
    if (!toStdout && !toFile)
        return;

    // Time and thread id are taken in the calling thread, as the line is usually written later by
    // another one. The message is masked before it enters the queue.
    Pending p{std::chrono::system_clock::now(), spdlog::details::os::thread_id(), level, line,
              toStdout, toFile, masked(message), module, source};
    bool post;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // Only the line that finds the queue empty posts a write. Lines added before that write
        // runs are covered by it, and once writePending has swapped the queue out, the next line
        // posts again. This keeps a burst of lines from filling the event loop with calls.
        post = m_pending.empty();
        // A full queue gives up its oldest line and counts it; writePending reports the count.
        // Logging therefore neither blocks nor grows without bound when the writing thread is
        // stalled.
        if (m_pending.size() >= maxPendingLines) {
            m_pending.pop_front();
            ++m_dropped;
        }
        m_pending.push_back(std::move(p));
    }
    if (post)
        QMetaObject::invokeMethod(this, [this] { writePending(); }, Qt::QueuedConnection);
}

// Shortens a __FILE__ path to one relative to the source root, without its extension:
// "../../src/a/b.cpp" gives "src/a/b". A null file, as Qt may pass in a message context, gives an
// empty text. Absolute paths outside the root keep their folders.
QString classlogs::sourcePath(const char *file)
{
    if (!file)
        return QString();
    QString path = QString::fromUtf8(file);
    static const QString root = QString::fromUtf8(TRELMARK_SOURCE_ROOT);
    if (!root.isEmpty() && path.startsWith(root)) {
        path.remove(0, root.size());
    } else if (!path.startsWith(QLatin1Char('/'))) {
        // Relative to a build folder inside the checkout (ccache's base_dir).
        for (;;) {
            if (path.startsWith(QLatin1String("./")))
                path.remove(0, 2);
            else if (path.startsWith(QLatin1String("../")))
                path.remove(0, 3);
            else
                break;
        }
    }
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // The dot must lie after the last slash and not be the first character of the file name, so
    // dots in folder names and names such as ".profile" are left alone.
    if (dot > slash + 1)
        path.truncate(dot);
    return path;
}

void classlogs::setlogFolderName(const QString &folder)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_folder = folder;
}

// Like the folder name, these values are only stored; an open file keeps its name and limits until
// initLogFile runs again.
void classlogs::setLogFileName(const QString &name, unsigned maxFileSizeKb, unsigned maxFiles)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_name = name;
    m_maxFileSizeKb = maxFileSizeKb;
    m_maxFiles = maxFiles;
}

void classlogs::setLogFileHeader(const QString &header)
{
    // The write mutex is held throughout, so initLogFile cannot open a file with the old header
    // between storing the new one and passing it on. An open file gets the new header at its next
    // rotation or truncation; nothing is written now.
    std::lock_guard<std::mutex> writeLock(m_writeMutex);
    {
        std::lock_guard<std::mutex> lock(m_configMutex);
        m_header = header;
    }
    if (m_file)
        m_file->setHeader(header.toUtf8().toStdString());
}

void classlogs::setSmtpConfig(const QString &account, const QString &password,
                              const QString &host, int port, int timeoutMs)
{
    {
        std::lock_guard<std::mutex> lock(m_configMutex);
        m_smtpAccount = account;
        m_smtpPassword = password;
        m_smtpHost = host;
        m_smtpPort = port;
        m_smtpTimeoutMs = timeoutMs;
    }
    log_asynch(QStringLiteral("mail account %1 on %2:%3, timeout %4 ms")
                   .arg(account, host)
                   .arg(port)
                   .arg(timeoutMs),
               LOG_LEVEL_INFO, QStringLiteral("classlogs"), sourcePath(__FILE__), __LINE__);
}

void classlogs::setIgnoreMap(const QHash<QString, int> &map)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_ignore = map;
}

// Closes the current file, if any, and opens one with the stored settings. On failure it returns
// false and leaves no file open, so lines go to stdout alone until a later call succeeds.
bool classlogs::initLogFile()
{
    std::lock_guard<std::mutex> writeLock(m_writeMutex);
    QString folder, name, header;
    unsigned maxKb, maxFiles;
    {
        std::lock_guard<std::mutex> lock(m_configMutex);
        folder = m_folder;
        name = m_name;
        header = m_header;
        maxKb = m_maxFileSizeKb;
        maxFiles = m_maxFiles;
        m_currentPath.clear();
    }
    // Cleared before the file goes away and set again once the new one is ready, so that new lines
    // are not marked for a file that is missing.
    m_fileReady.store(false);
    m_file.reset();
    m_writeFailed = false;

    const QString path = QDir(folder).filePath(name + QLatin1String(".log"));
    QString reason;
    if (folder.isEmpty() || name.isEmpty()) {
        reason = QStringLiteral("no folder or file name");
    } else if (!QDir().mkpath(folder)) {
        reason = QStringLiteral("cannot create the folder");
    } else {
        try {
            // The size limit is stored in KB, so 2 gives 2048 bytes; 0 stays 0, which switches
            // rotation off in the sink. The constructor opens the file and throws when it cannot.
            m_file = std::make_unique<HeaderRotatingSink>(
                QFile::encodeName(path).toStdString(), std::size_t(maxKb) * 1024u, maxFiles,
                header.toUtf8().toStdString());
            m_file->set_formatter(std::make_unique<spdlog::pattern_formatter>(filePattern));
        } catch (const std::exception &e) {
            m_file.reset();
            reason = QString::fromLocal8Bit(e.what());
        }
    }
    if (!m_file) {
        // Logging with m_writeMutex held is fine here because log_asynch only queues the line and
        // does not take that mutex.
        log_asynch(QStringLiteral("cannot open log file %1: %2").arg(path, reason),
                   LOG_LEVEL_ERROR, QStringLiteral("classlogs"), sourcePath(__FILE__), __LINE__);
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_configMutex);
        m_currentPath = path;
    }
    m_fileReady.store(true);
    return true;
}

void classlogs::setVerbosityFile(unsigned level)
{
    m_verbosityFile.store(level);
}

void classlogs::setVerbosityStdout(unsigned level)
{
    m_verbosityStdout.store(level);
}

// Returns false when no file is open or the sink throws. writePending has to run before the lock
// is taken, since it locks the same non-recursive mutex itself.
bool classlogs::emptyLogFile()
{
    // Lines logged before the call belong to the old content.
    writePending();
    std::lock_guard<std::mutex> writeLock(m_writeMutex);
    if (!m_file)
        return false;
    try {
        m_file->truncate();
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

bool classlogs::deleteRotationFiles()
{
    std::lock_guard<std::mutex> writeLock(m_writeMutex);
    {
        // This lock needs its own scope: logFilePath below takes the same mutex again.
        std::lock_guard<std::mutex> lock(m_configMutex);
        if (m_currentPath.isEmpty() && m_folder.isEmpty())
            return true;
    }
    const QFileInfo current(logFilePath());
    QDir dir = current.absoluteDir();
    if (!dir.exists())
        return true;
    // Matches the numbered files next to the current one: for "trelmark.log" that is
    // "trelmark.1.log" or "trelmark.12.log", but not "trelmark.log" itself. The name is escaped so
    // that dots in it match literally.
    const QRegularExpression rotated(
        QStringLiteral("^%1\\.\\d+\\.log$")
            .arg(QRegularExpression::escape(current.completeBaseName())));
    bool ok = true;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        // One file that cannot be removed does not stop the others from being removed; it just
        // makes the result false.
        if (rotated.match(entry).hasMatch() && !dir.remove(entry))
            ok = false;
    }
    return ok;
}

// Gives the path of the open file, even if folder or name were changed since. Without an open file
// it gives the path the stored settings would lead to.
QString classlogs::logFilePath() const
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    if (!m_currentPath.isEmpty())
        return m_currentPath;
    return QDir(m_folder).filePath(m_name + QLatin1String(".log"));
}

// Writes what is queued in the calling thread instead of waiting for the event loop. The object
// stays usable afterwards.
void classlogs::stopLogging()
{
    // Reached from any thread by a fatal message: mails belong to ours only.
    if (QThread::currentThread() == thread())
        abortMails(QString::fromLatin1(mailCancelled));
    writePending();
}

// Builds the whole message in memory, sets up one libcurl transfer for it and returns without
// waiting for the server. The outcome, including a refusal, is reported through statusMail, which
// can be emitted before this method returns. It must be called in the object's thread because it
// uses the job list, the timer and the multi handle without a lock.
void classlogs::sendMail(const QString &subject, const QString &body, const QStringList &addFiles,
                         const QString &to, const QString &from)
{
    auto job = std::make_unique<MailJob>();
    job->owner = this;
    job->subject = subject;
    job->to = to;
    QString account;
    {
        std::lock_guard<std::mutex> lock(m_configMutex);
        account = m_smtpAccount;
        job->password = m_smtpPassword;
        job->host = m_smtpHost;
        job->port = m_smtpPort;
        job->timeoutMs = m_smtpTimeoutMs > 0 ? m_smtpTimeoutMs : defaultMailTimeoutMs;
    }
    const QStringList recipients = recipientsOf(to);
    const QString sender = addressOf(from);
    QString refused;
    if (job->host.isEmpty() || job->port <= 0)
        refused = QStringLiteral("No SMTP account configured");
    else if (recipients.isEmpty())
        refused = QStringLiteral("No recipient given");
    else if (sender.isEmpty())
        refused = QStringLiteral("No sender given");
    if (!refused.isEmpty()) {
        // The job is not in m_mailJobs yet, so finishMail only logs and reports, and the
        // unique_ptr here frees it.
        finishMail(job.get(), refused);
        return;
    }

    // The message: a text part and one Base64 part per file.
    const QByteArray boundary = "=_trelmark_" + QUuid::createUuid().toRfc4122().toHex();
    const QString domain = sender.section(QLatin1Char('@'), 1).isEmpty()
                               ? QStringLiteral("trelmark")
                               : sender.section(QLatin1Char('@'), 1);
    QByteArray &m = job->payload;
    m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "From: " + headerText(from).toUtf8() + "\r\n";
    m += "To: " + headerText(to).toUtf8() + "\r\n";
    m += "Subject: " + headerValue(subject) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@'
         + headerText(domain).toUtf8() + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    m += "This is a multi-part message in MIME format.\r\n";
    QString text = body;
    // Existing CRLFs are reduced to LF first; otherwise the second step would turn them into CR CR
    // LF.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    m += "\r\n--" + boundary + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: base64\r\n\r\n";
    m += base64Lines(text.toUtf8());
    int attached = 0;
    const QMimeDatabase mimeTypes;
    for (const QString &path : addFiles) {
        const QFileInfo info(path);
        QFile file(path);
        // A missing or unreadable attachment is skipped with a warning and the mail still goes out
        // without it, so the count logged below can be smaller than the number of paths given.
        if (!info.isFile()) {
            log_asynch(QStringLiteral("Attachment not found, skipped: %1").arg(path),
                       LOG_LEVEL_WARNING, QStringLiteral("sendMail"), sourcePath(__FILE__),
                       __LINE__);
            continue;
        }
        if (!file.open(QIODevice::ReadOnly)) {
            log_asynch(QStringLiteral("Attachment not readable, skipped: %1 (%2)")
                           .arg(path, file.errorString()),
                       LOG_LEVEL_WARNING, QStringLiteral("sendMail"), sourcePath(__FILE__),
                       __LINE__);
            continue;
        }
        const QByteArray data = file.readAll();
        const QString type = mimeTypes.mimeTypeForFile(info).name();
        m += "\r\n--" + boundary + "\r\n";
        m += "Content-Type: " + type.toLatin1() + "; " + mimeParameter("name", info.fileName())
             + "\r\n";
        m += "Content-Transfer-Encoding: base64\r\n";
        m += "Content-Disposition: attachment; " + mimeParameter("filename", info.fileName())
             + "\r\n\r\n";
        m += base64Lines(data);
        ++attached;
    }
    m += "\r\n--" + boundary + "--\r\n";

    curlGlobalInit();
    // The multi handle is created with the first mail and kept until the destructor, which lets
    // later mails reuse an open connection.
    if (!m_curlMulti)
        m_curlMulti = curl_multi_init();
    job->easy = curl_easy_init();
    if (!m_curlMulti || !job->easy) {
        finishMail(job.get(), QStringLiteral("Sending mail failed: libcurl cannot be started"));
        return;
    }
    for (const QString &r : recipients)
        job->recipients = curl_slist_append(job->recipients, ('<' + r + '>').toUtf8().constData());

    const QString hostPart =
        job->host.contains(QLatin1Char(':')) ? '[' + job->host + ']' : job->host;
    QString local = QSysInfo::machineHostName();
    if (local.isEmpty())
        local = QStringLiteral("localhost");
    const QByteArray url = (job->port == 465 ? "smtps://" : "smtp://") + hostPart.toUtf8() + ':'
                           + QByteArray::number(job->port) + '/'
                           + QUrl::toPercentEncoding(local);
    CURL *easy = job->easy;
    // libcurl copies string options, so the temporary byte arrays here may die after each call.
    // The recipient list, the error buffer and the job pointers are not copied and must live as
    // long as the handle.
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    curl_easy_setopt(easy, CURLOPT_USE_SSL,
                     long(job->port == 465 ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (!account.isEmpty()) {
        curl_easy_setopt(easy, CURLOPT_USERNAME, account.toUtf8().constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, job->password.toUtf8().constData());
    }
    curl_easy_setopt(easy, CURLOPT_MAIL_FROM, ('<' + sender + '>').toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, job->recipients);
    curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(m.size()));
    // Hands out the payload piece by piece; returning 0 tells libcurl that the upload is complete.
    // With a payload of 100000 bytes and a buffer of 65536, the calls return 65536, 34464 and then
    // 0. The lambda captures nothing, as it has to convert to a plain function pointer.
    auto read = [](char *buffer, size_t size, size_t count, void *data) -> size_t {
        auto *j = static_cast<MailJob *>(data);
        const qint64 n = std::min<qint64>(qint64(size * count), j->payload.size() - j->sent);
        std::memcpy(buffer, j->payload.constData() + j->sent, size_t(n));
        j->sent += n;
        return size_t(n);
    };
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, static_cast<curl_read_callback>(read));
    curl_easy_setopt(easy, CURLOPT_READDATA, job.get());
    // The limit holds for the whole transfer, not for each step. The response timeout below takes
    // whole seconds and is rounded up: 1500 ms gives 2, and 1 ms gives 1 instead of 0.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(job->timeoutMs));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(job->timeoutMs));
    // Also bounds the waits libcurl makes while closing a connection.
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, long((job->timeoutMs + 999) / 1000));
    // Known sockets let a cancel cut the connection instead of waiting on it.
    auto openSocket = [](void *owner, curlsocktype, curl_sockaddr *address) -> curl_socket_t {
        const curl_socket_t socket =
            ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (socket != CURL_SOCKET_BAD)
            static_cast<classlogs *>(owner)->m_mailSockets.append(socket);
        return socket;
    };
    // libcurl leaves closing to this callback, so it has to close the descriptor as well as forget
    // it. A number left in the list could later belong to another connection, which a cancel would
    // then shut down.
    auto closeSocket = [](void *owner, curl_socket_t socket) -> int {
        static_cast<classlogs *>(owner)->m_mailSockets.removeAll(socket);
        return ::close(socket);
    };
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION,
                     static_cast<curl_opensocket_callback>(openSocket));
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION,
                     static_cast<curl_closesocket_callback>(closeSocket));
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, this);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->error);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, job.get());
    // Decided once per mail: raising the verbosity while a mail is under way does not start a
    // trace for it.
    if (m_verbosityFile.load() >= LOG_LEVEL_VERBOSE
        || m_verbosityStdout.load() >= LOG_LEVEL_VERBOSE) {
        // The protocol, without the mail's data and without credentials.
        auto trace = [](CURL *, curl_infotype type, char *data, size_t size, void *user) -> int {
            auto *j = static_cast<MailJob *>(user);
            const char *prefix = type == CURLINFO_TEXT        ? "* "
                                 : type == CURLINFO_HEADER_IN  ? "S: "
                                 : type == CURLINFO_HEADER_OUT ? "C: "
                                                               : nullptr;
            // The mail's content and raw TLS data arrive as other types and are left out. The data
            // has no terminating zero and may hold several lines, hence the explicit size and the
            // split.
            if (!prefix)
                return 0;
            static const QRegularExpression lineEnd(QStringLiteral("\r?\n"));
            const QStringList lines =
                QString::fromUtf8(data, int(size)).split(lineEnd, Qt::SkipEmptyParts);
            for (const QString &line : lines) {
                const QString text =
                    type == CURLINFO_HEADER_OUT ? traceCommand(line.trimmed()) : line.trimmed();
                j->owner->log_asynch(j->hidden(QLatin1String(prefix) + text), LOG_LEVEL_VERBOSE,
                                     QStringLiteral("sendMail"), sourcePath(__FILE__), __LINE__);
            }
            return 0;
        };
        curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, static_cast<curl_debug_callback>(trace));
        curl_easy_setopt(easy, CURLOPT_DEBUGDATA, job.get());
        curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
    }
    if (curl_multi_add_handle(m_curlMulti, easy) != CURLM_OK) {
        finishMail(job.get(), QStringLiteral("Sending mail failed: libcurl cannot be started"));
        return;
    }
    log_asynch(QStringLiteral("Sending mail \"%1\" to %2 via %3:%4 with %5 attachment(s)")
                   .arg(subject, to, job->host)
                   .arg(job->port)
                   .arg(attached),
               LOG_LEVEL_INFO, QStringLiteral("sendMail"), sourcePath(__FILE__), __LINE__);
    // From here the list owns the job and the local pointer is null. The job must be listed before
    // driveMails runs, because finishMail looks it up there.
    m_mailJobs.push_back(std::move(job));
    if (!m_mailTimer->isActive())
        m_mailTimer->start();
    driveMails();
}

// Moves all transfers on as far as possible without blocking, then finishes the completed ones.
// The timer calls it every mailPollMs while mails are pending; it stops the timer when the list is
// empty and sendMail starts it again.
void classlogs::driveMails()
{
    if (!m_curlMulti)
        return;
    int running = 0;
    curl_multi_perform(m_curlMulti, &running);
    // Collected first: finishing a mail may start another.
    std::vector<std::pair<CURL *, CURLcode>> done;
    int left = 0;
    while (CURLMsg *msg = curl_multi_info_read(m_curlMulti, &left)) {
        // Handle and result are copied because a CURLMsg is no longer valid once its handle is
        // removed, which finishMail does.
        if (msg->msg == CURLMSG_DONE)
            done.emplace_back(msg->easy_handle, msg->data.result);
    }
    for (const auto &d : done) {
        MailJob *job = nullptr;
        curl_easy_getinfo(d.first, CURLINFO_PRIVATE, &job);
        if (job)
            finishMail(job, d.second == CURLE_OK ? QString::fromLatin1(mailSent)
                                                 : mailFailure(*job, d.second));
    }
    if (m_mailJobs.empty())
        m_mailTimer->stop();
}

// Turns a libcurl result into a text for the user. It asks the easy handle for details, so it must
// run before finishMail destroys the job.
QString classlogs::mailFailure(const MailJob &job, int result) const
{
    const auto code = static_cast<CURLcode>(result);
    long response = 0;
    long osErrno = 0;
    curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &response);
    curl_easy_getinfo(job.easy, CURLINFO_OS_ERRNO, &osErrno);
    const QString server = QStringLiteral("%1:%2").arg(job.host).arg(job.port);
    // The error buffer is more precise than the general text for the code, but libcurl may leave
    // it empty.
    QString detail = QString::fromUtf8(job.error).trimmed();
    if (detail.isEmpty())
        detail = QString::fromUtf8(curl_easy_strerror(code));
    QString text;
    switch (code) {
    case CURLE_COULDNT_CONNECT:
        text = osErrno == ECONNREFUSED
                   ? QStringLiteral("Mail server %1 refused the connection").arg(server)
                   : QStringLiteral("Mail server %1 cannot be reached").arg(server);
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
        text = QStringLiteral("Mail server %1 not found").arg(job.host);
        break;
    case CURLE_OPERATION_TIMEDOUT:
        text = QStringLiteral("Mail server %1 timed out after %2 ms")
                   .arg(server)
                   .arg(job.timeoutMs);
        break;
    case CURLE_LOGIN_DENIED:
    case CURLE_AUTH_ERROR:
        text = QStringLiteral("Authentication at mail server %1 failed").arg(server);
        break;
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        text = QStringLiteral("TLS connection to mail server %1 failed: %2").arg(server, detail);
        break;
    default:
        // The server's reply decides before the transfer error does: a reply of 550 followed by
        // CURLE_SEND_ERROR is reported as a rejection, not as a lost connection.
        if (response >= 400)
            text = QStringLiteral("Mail server %1 rejected the message: %2").arg(server, detail);
        else if (code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR
                 || code == CURLE_GOT_NOTHING)
            text = QStringLiteral("Connection to mail server %1 was lost: %2").arg(server, detail);
        else
            text = QStringLiteral("Sending mail failed: %1").arg(detail);
    }
    // Server replies and libcurl details are part of the text, so the password is blanked out in
    // the finished result.
    return job.hidden(text);
}

// Ends a job with a status text, whether it was listed or refused earlier. A listed job is moved
// into owned, which keeps the pointer valid for the log lines; an unlisted one remains the
// caller's.
void classlogs::finishMail(MailJob *job, const QString &status)
{
    std::unique_ptr<MailJob> owned;
    const auto it =
        std::find_if(m_mailJobs.begin(), m_mailJobs.end(),
                     [job](const std::unique_ptr<MailJob> &j) { return j.get() == job; });
    if (it != m_mailJobs.end()) {
        owned = std::move(*it);
        m_mailJobs.erase(it);
        // libcurl wants an easy handle taken out of the multi handle before it is cleaned up,
        // which happens when owned is reset.
        curl_multi_remove_handle(m_curlMulti, job->easy);
    }
    const bool sent = status == QLatin1String(mailSent);
    const QString text = sent ? status : job->hidden(status);
    if (sent)
        log_asynch(QStringLiteral("Mail \"%1\" sent to %2").arg(job->subject, job->to),
                   LOG_LEVEL_INFO, QStringLiteral("sendMail"), sourcePath(__FILE__), __LINE__);
    else
        log_asynch(QStringLiteral("Sending mail \"%1\" to %2 failed: %3")
                       .arg(job->subject, job->to, text),
                   LOG_LEVEL_ERROR, QStringLiteral("sendMail"), sourcePath(__FILE__), __LINE__);
    // The job is gone before the signal, so a slot that sends another mail finds the finished one
    // already removed.
    owned.reset();
    emit statusMail(text);
}

void classlogs::abortMails(const QString &status)
{
    // libcurl would finish the protocol on removal and wait for the server.
    if (!m_mailJobs.empty()) {
        for (const qintptr socket : qAsConst(m_mailSockets))
            ::shutdown(int(socket), SHUT_RDWR);
    }
    // finishMail erases the job from the list, so the loop takes the front one each time instead
    // of iterating.
    while (!m_mailJobs.empty())
        finishMail(m_mailJobs.front().get(), status);
    // A QTimer can only be stopped from its own thread.
    if (m_mailTimer && m_mailTimer->isActive() && m_mailTimer->thread() == QThread::currentThread())
        m_mailTimer->stop();
}

void classlogs::writePending()
{
    // A fatal message raised while writing must not wait for ourselves.
    if (writing)
        return;
    std::lock_guard<std::mutex> writeLock(m_writeMutex);
    writing = true;

    QHash<QString, int> ignore;
    {
        std::lock_guard<std::mutex> lock(m_configMutex);
        ignore = m_ignore;
    }
    const bool verboseStdout = debugOutput;

    std::deque<Pending> batch;
    std::size_t dropped;
    {
        // The queue is swapped out in one step and written without this lock, so other threads can
        // go on logging during slow file output.
        std::lock_guard<std::mutex> lock(m_queueMutex);
        batch.swap(m_pending);
        dropped = m_dropped;
        m_dropped = 0;
    }

    // The note comes before the batch because the dropped lines were older than all that remain.
    // It gets an empty ignore map, so no filter can hide it.
    if (dropped > 0) {
        const Pending note{std::chrono::system_clock::now(),
                           spdlog::details::os::thread_id(),
                           LOG_LEVEL_WARNING,
                           __LINE__,
                           LOG_LEVEL_WARNING <= m_verbosityStdout.load(),
                           m_file != nullptr,
                           QStringLiteral("%1 lines dropped: the log queue was full").arg(dropped),
                           QStringLiteral("classlogs"),
                           sourcePath(__FILE__)};
        writeLine(note, {}, verboseStdout);
    }
    for (const Pending &p : batch)
        writeLine(p, ignore, verboseStdout);

    // One flush per batch rather than per line. A failing flush is swallowed, so that it cannot
    // leave the writing flag set.
    if (m_file) {
        try {
            m_file->flush();
        } catch (const std::exception &) {
        }
    }
    std::fflush(stdout);
    writing = false;
}

void classlogs::writeLine(const Pending &p, const QHash<QString, int> &ignore, bool verboseStdout)
{
    // An entry suppresses lines that contain its text and are at its level or less severe: with
    // INFO as the value, matching INFO, DEBUG and VERBOSE lines vanish while warnings and errors
    // stay.
    for (auto it = ignore.cbegin(); it != ignore.cend(); ++it) {
        if (p.level >= it.value() && !it.key().isEmpty() && p.message.contains(it.key()))
            return;
    }

    const QByteArray text = oneLine(p.message);
    const QByteArray detailed = '[' + oneLine(p.module) + "] " + oneLine(p.source) + ':'
                                + QByteArray::number(p.line) + ' ' + text;
    // The record only refers to the level name and to detailed, so the byte arrays must outlive
    // both outputs. spdlog fills in the id of the writing thread, which is then replaced by that
    // of the thread that logged.
    spdlog::details::log_msg msg(p.time, spdlog::source_loc{}, levelNames[p.level],
                                 spdlog::level::info, view(detailed));
    msg.thread_id = p.threadId;

    if (p.toFile && m_file) {
        try {
            m_file->log(msg);
        } catch (const std::exception &e) {
            // Reported on stderr once, not for each line, until initLogFile clears the flag.
            // Output to stdout goes on regardless.
            if (!m_writeFailed)
                std::fprintf(stderr, "classlogs: %s\n", e.what());
            m_writeFailed = true;
        }
    }
    if (p.toStdout) {
        spdlog::memory_buf_t buf;
        if (verboseStdout) {
            m_stdoutLong->format(msg, buf);
        } else {
            // The short form leaves out module, source and line. The payload may be changed only
            // after the file has been written, as both share one record.
            msg.payload = view(text);
            m_stdoutShort->format(msg, buf);
        }
        std::fwrite(buf.data(), 1, buf.size(), stdout);
    }
}

// Installed as Qt's message handler, so it can run in any thread. It queues the message and then
// passes it on to the handler that was there before, masked in both cases.
void classlogs::messageHandler(QtMsgType type, const QMessageLogContext &context,
                               const QString &message)
{
    if (!inHandler) {
        inHandler = true;
        if (classlogs *logs = instance.load(std::memory_order_acquire)) {
            int level = LOG_LEVEL_DEBUG;
            switch (type) {
            case QtDebugMsg:
                level = LOG_LEVEL_DEBUG;
                break;
            case QtInfoMsg:
                level = LOG_LEVEL_INFO;
                break;
            case QtWarningMsg:
                level = LOG_LEVEL_WARNING;
                break;
            case QtCriticalMsg:
                level = LOG_LEVEL_ERROR;
                break;
            case QtFatalMsg:
                level = LOG_LEVEL_FATAL;
                break;
            }
            // Qt leaves the function and file null when the context is not recorded; the module is
            // then "qt" and the source empty.
            logs->log_asynch(message, level,
                             context.function ? QString::fromUtf8(context.function)
                                              : QStringLiteral("qt"),
                             sourcePath(context.file), context.line);
            // The process ends right after a fatal message.
            if (type == QtFatalMsg)
                logs->stopLogging();
        }
        inHandler = false;
    }
    // Comes after the fatal case above because the previous handler may end the process. It also
    // runs for nested messages, so these are still shown although they are kept out of the log.
    if (const QtMessageHandler previous = previousHandler.load())
        previous(type, context, masked(message));
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, masked(message))));
}

} // namespace logs
} // namespace utility
