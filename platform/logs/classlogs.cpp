#include "classlogs.h"

#include "HeaderRotatingSink.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include <spdlog/details/log_msg.h>
#include <spdlog/details/os.h>
#include <spdlog/pattern_formatter.h>

#include <cstdio>
#include <exception>

namespace utility {
namespace logs {

namespace {

const char *const levelNames[] = {"FATAL", "EXCEPTION", "ERROR", "WARNING",
                                  "INFO",  "DEBUG",     "VERBOSE"};

// The record's name field carries our level name, its payload what follows
// the thread id.
const char filePattern[] = "%Y-%m-%d %H:%M:%S.%e [%n] [%t] %v";
const char stdoutShortPattern[] = "%Y-%m-%d %H:%M:%S.%e [%n] %v";

std::mutex instanceMutex;
std::atomic<classlogs *> instance{nullptr};
std::atomic<QtMessageHandler> previousHandler{nullptr};

thread_local bool inHandler = false;
thread_local bool writing = false;

QByteArray oneLine(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    s.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return s.toUtf8();
}

spdlog::string_view_t view(const QByteArray &bytes)
{
    return spdlog::string_view_t(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

classlogs::classlogs(QObject *parent)
    : QObject(parent)
    , m_folder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
               + QLatin1String("/logs"))
    , m_name(QStringLiteral("trelmark"))
    , m_stdoutShort(std::make_unique<spdlog::pattern_formatter>(stdoutShortPattern))
    , m_stdoutLong(std::make_unique<spdlog::pattern_formatter>(filePattern))
{
}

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
    stopLogging();
}

void classlogs::log_asynch(const QString &message, int level, const QString &module,
                           const QString &source, int line)
{
    level = qBound(int(LOG_LEVEL_FATAL), level, int(LOG_LEVEL_VERBOSE));
    const auto lvl = static_cast<unsigned>(level);
    const bool toStdout = lvl <= m_verbosityStdout.load(std::memory_order_relaxed);
    const bool toFile = m_fileReady.load(std::memory_order_relaxed)
                        && lvl <= m_verbosityFile.load(std::memory_order_relaxed);
    if (!toStdout && !toFile)
        return;

    Pending p{std::chrono::system_clock::now(), spdlog::details::os::thread_id(), level, line,
              toStdout, toFile, message, module, source};
    bool post;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        post = m_pending.empty();
        if (m_pending.size() >= maxPendingLines) {
            m_pending.pop_front();
            ++m_dropped;
        }
        m_pending.push_back(std::move(p));
    }
    if (post)
        QMetaObject::invokeMethod(this, [this] { writePending(); }, Qt::QueuedConnection);
}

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
    if (dot > slash + 1)
        path.truncate(dot);
    return path;
}

void classlogs::setlogFolderName(const QString &folder)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_folder = folder;
}

void classlogs::setLogFileName(const QString &name, unsigned maxFileSizeKb, unsigned maxFiles)
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    m_name = name;
    m_maxFileSizeKb = maxFileSizeKb;
    m_maxFiles = maxFiles;
}

void classlogs::setLogFileHeader(const QString &header)
{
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
        std::lock_guard<std::mutex> lock(m_configMutex);
        if (m_currentPath.isEmpty() && m_folder.isEmpty())
            return true;
    }
    const QFileInfo current(logFilePath());
    QDir dir = current.absoluteDir();
    if (!dir.exists())
        return true;
    const QRegularExpression rotated(
        QStringLiteral("^%1\\.\\d+\\.log$")
            .arg(QRegularExpression::escape(current.completeBaseName())));
    bool ok = true;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (rotated.match(entry).hasMatch() && !dir.remove(entry))
            ok = false;
    }
    return ok;
}

QString classlogs::logFilePath() const
{
    std::lock_guard<std::mutex> lock(m_configMutex);
    if (!m_currentPath.isEmpty())
        return m_currentPath;
    return QDir(m_folder).filePath(m_name + QLatin1String(".log"));
}

void classlogs::stopLogging()
{
    writePending();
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
        std::lock_guard<std::mutex> lock(m_queueMutex);
        batch.swap(m_pending);
        dropped = m_dropped;
        m_dropped = 0;
    }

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
    for (auto it = ignore.cbegin(); it != ignore.cend(); ++it) {
        if (p.level >= it.value() && !it.key().isEmpty() && p.message.contains(it.key()))
            return;
    }

    const QByteArray text = oneLine(p.message);
    const QByteArray detailed = '[' + oneLine(p.module) + "] " + oneLine(p.source) + ':'
                                + QByteArray::number(p.line) + ' ' + text;
    spdlog::details::log_msg msg(p.time, spdlog::source_loc{}, levelNames[p.level],
                                 spdlog::level::info, view(detailed));
    msg.thread_id = p.threadId;

    if (p.toFile && m_file) {
        try {
            m_file->log(msg);
        } catch (const std::exception &e) {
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
            msg.payload = view(text);
            m_stdoutShort->format(msg, buf);
        }
        std::fwrite(buf.data(), 1, buf.size(), stdout);
    }
}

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
    if (const QtMessageHandler previous = previousHandler.load())
        previous(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace logs
} // namespace utility
