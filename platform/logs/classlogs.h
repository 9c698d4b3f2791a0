#ifndef UTILITY_LOGS_CLASSLOGS_H
#define UTILITY_LOGS_CLASSLOGS_H

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

class QTimer;

namespace spdlog {
class formatter;
}

namespace utility {
namespace logs {

class HeaderRotatingSink;

enum level_t {
    LOG_LEVEL_FATAL = 0,
    LOG_LEVEL_EXCEPTION = 1,
    LOG_LEVEL_ERROR = 2,
    LOG_LEVEL_WARNING = 3,
    LOG_LEVEL_INFO = 4,
    LOG_LEVEL_DEBUG = 5,
    LOG_LEVEL_VERBOSE = 6
};

// The process-wide log. Any thread queues lines with log_asynch; they are
// written to stdout and to a rotating file on the thread the object lives in.
class classlogs : public QObject
{
    Q_OBJECT

public:
    // Lines waiting beyond this are dropped, oldest first, and counted.
    static constexpr std::size_t maxPendingLines = 20000;

    static classlogs *createInstance(QObject *parent = nullptr);
    static classlogs *getInstance();

    ~classlogs() override;

    // Thread-safe, never touches the disk.
    void log_asynch(const QString &message, int level, const QString &module,
                    const QString &source, int line);
    // Whether a line of this level reaches stdout or the file; lines that
    // cost work to build are built only then. Thread-safe.
    bool printed(int level) const;

    // __FILE__ relative to the repository root, without extension.
    static QString sourcePath(const char *file);

    // Texts that never reach a line, also where other code puts them into
    // its own lines (a pairing code is also a client id and a topic level):
    // every occurrence is written as "***". Counted: a text added twice
    // stays masked until removed twice. Thread-safe; empty texts are ignored.
    static void addMaskedText(const QString &text);
    static void removeMaskedText(const QString &text);
    static QString masked(const QString &line);

    // Folder, name and sizes take effect at the next initLogFile.
    void setlogFolderName(const QString &folder);
    void setLogFileName(const QString &name, unsigned maxFileSizeKb, unsigned maxFiles);
    void setLogFileHeader(const QString &header);
    // The mail account of sendMail. An empty account sends without AUTH.
    // Port 465 uses implicit TLS; any other port starts plain and switches to
    // TLS (STARTTLS) when the server offers it. timeoutMs bounds a whole mail
    // request, connecting included (30000 when 0 or less).
    void setSmtpConfig(const QString &account, const QString &password, const QString &host,
                       int port, int timeoutMs);
    void setIgnoreMap(const QHash<QString, int> &map);
    bool initLogFile();
    void setVerbosityFile(unsigned level);
    void setVerbosityStdout(unsigned level);
    bool emptyLogFile();
    bool deleteRotationFiles();
    QString logFilePath() const;

    // When true, stdout lines carry thread, module and source:line too.
    bool debugOutput = false;

public slots:
    // Writes every pending line and flushes, on the calling thread. On the
    // object's own thread it also cancels the mails still being sent.
    void stopLogging();

    // Sends a mail with the account of setSmtpConfig: a text part and the
    // files of addFiles as Base64 attachments (missing ones are skipped with
    // a log line). Reach it through a queued connection: it runs on the
    // object's thread without blocking it. `to` may hold several addresses
    // separated by "," or ";". Every call is answered by exactly one
    // statusMail: "Message sent", or a failure text.
    void sendMail(const QString &subject, const QString &body, const QStringList &addFiles,
                  const QString &to, const QString &from);

signals:
    void statusMail(QString status);

private:
    struct Pending
    {
        std::chrono::system_clock::time_point time;
        std::size_t threadId;
        int level;
        int line;
        bool toStdout;
        bool toFile;
        QString message;
        QString module;
        QString source;
    };

    struct MailJob;

    explicit classlogs(QObject *parent);

    void writePending();
    void writeLine(const Pending &p, const QHash<QString, int> &ignore, bool verboseStdout);
    static void messageHandler(QtMsgType type, const QMessageLogContext &context,
                               const QString &message);

    void driveMails();
    void finishMail(MailJob *job, const QString &status);
    void abortMails(const QString &status);
    QString mailFailure(const MailJob &job, int result) const;

    // Lock order: m_writeMutex, then m_configMutex, then m_queueMutex.
    std::mutex m_writeMutex;
    mutable std::mutex m_configMutex;
    std::mutex m_queueMutex;

    std::deque<Pending> m_pending;
    std::size_t m_dropped = 0;

    std::atomic<unsigned> m_verbosityFile{LOG_LEVEL_INFO};
    std::atomic<unsigned> m_verbosityStdout{LOG_LEVEL_INFO};
    std::atomic<bool> m_fileReady{false};

    QString m_folder;
    QString m_name;
    unsigned m_maxFileSizeKb = 5120;
    unsigned m_maxFiles = 5;
    QString m_header;
    QString m_currentPath;
    QHash<QString, int> m_ignore;
    QString m_smtpAccount;
    QString m_smtpPassword;
    QString m_smtpHost;
    int m_smtpPort = 0;
    int m_smtpTimeoutMs = 0;

    // Owned by the writer: touched only with m_writeMutex held.
    std::unique_ptr<HeaderRotatingSink> m_file;
    bool m_writeFailed = false;
    std::unique_ptr<spdlog::formatter> m_stdoutShort;
    std::unique_ptr<spdlog::formatter> m_stdoutLong;

    // Mails in flight: touched only on the object's thread (and on destruction).
    std::vector<std::unique_ptr<MailJob>> m_mailJobs;
    void *m_curlMulti = nullptr;
    // Sockets of the mail connections, open or cached.
    QVector<qintptr> m_mailSockets;
    QTimer *m_mailTimer = nullptr;
};

} // namespace logs
} // namespace utility

// The text, function and source of a line are built only when the line is
// printed; a dropped level costs one check.
#define LOG_ASYNCH(level, text) \
    (::utility::logs::classlogs::getInstance()->printed(level) \
         ? ::utility::logs::classlogs::getInstance()->log_asynch((text), (level), QString::fromLatin1(__func__), \
                                                                ::utility::logs::classlogs::sourcePath(__FILE__), __LINE__) \
         : void())

#endif // UTILITY_LOGS_CLASSLOGS_H
