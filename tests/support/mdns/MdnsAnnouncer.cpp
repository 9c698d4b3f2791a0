/*
 * Announces services over mDNS through a Python script that runs as a child process. addService()
 * gathers descriptions, and start() hands them to the script as one JSON argument and waits until
 * it prints "ready". Services therefore have to be added before start(); later ones reach the
 * script only with the next launch. start() and stop() collect the script's output into the text
 * that log() returns.
 */
#include "MdnsAnnouncer.h"
#include "TestTime.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace {

const QString Script = QStringLiteral(TRELMARK_MDNS_ANNOUNCER);

// Any result but a normal exit with code 0 counts as missing, including a program that cannot
// start or exceeds the limit.
bool hasZeroconf(const QString &python)
{
    QProcess probe;
    probe.start(python, {QStringLiteral("-c"), QStringLiteral("import zeroconf")});
    return probe.waitForFinished(TestTime::scaled(20000)) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

} // namespace

MdnsAnnouncer::MdnsAnnouncer() = default;

// Gives the script its chance to end in order; destroying a QProcess that still runs kills it.
MdnsAnnouncer::~MdnsAnnouncer()
{
    stop();
}

QString MdnsAnnouncer::python()
{
    // The first python3 on PATH may be one without Debian's packages.
    static const QString found = [] {
        // Evaluated once per test process, with the answer kept even when it is empty. PATH order
        // decides between several usable interpreters, and the system folders serve as a fallback
        // when PATH leaves them out.
        QStringList candidates;
        const QStringList path = QProcessEnvironment::systemEnvironment()
                                     .value(QStringLiteral("PATH"))
                                     .split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (const QString &dir : path) {
            const QString exe = QStandardPaths::findExecutable(QStringLiteral("python3"), {dir});
            if (!exe.isEmpty() && !candidates.contains(exe))
                candidates << exe;
        }
        const QString system = QStandardPaths::findExecutable(QStringLiteral("python3"),
                                                              {QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
        if (!system.isEmpty() && !candidates.contains(system))
            candidates << system;
        for (const QString &candidate : qAsConst(candidates)) {
            if (hasZeroconf(candidate))
                return candidate;
        }
        return QString();
    }();
    return found;
}

void MdnsAnnouncer::addService(const QString &type, const QString &name, const QString &host,
                               const QStringList &addresses, const QJsonObject &txt, int port)
{
    // Null values are left out of the properties, so a caller can pass null for a key that must
    // not be announced. An empty string is not null and stays in.
    QJsonObject properties;
    for (auto it = txt.constBegin(); it != txt.constEnd(); ++it) {
        if (!it.value().isNull())
            properties.insert(it.key(), it.value());
    }
    m_services.append(QJsonObject{{QStringLiteral("type"), type},
                                  {QStringLiteral("name"), name},
                                  {QStringLiteral("host"), host},
                                  {QStringLiteral("addresses"), QJsonArray::fromStringList(addresses)},
                                  {QStringLiteral("port"), port},
                                  {QStringLiteral("txt"), properties}});
}

bool MdnsAnnouncer::start(QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString program = python();
    if (program.isEmpty())
        return fail(QStringLiteral("no python3 with zeroconf (python3-zeroconf) found"));
    // The services go out on the loopback interface, which keeps the announcements on this
    // machine.
    const QJsonObject services{{QStringLiteral("services"), m_services},
                           {QStringLiteral("interface"), QStringLiteral("127.0.0.1")},
                           {QStringLiteral("ipv6"), m_ipv6}};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    env.insert(QStringLiteral("PYTHONUNBUFFERED"), QStringLiteral("1"));
    m_process.reset(new QProcess());
    m_process->setProcessEnvironment(env);
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    // Must be empty before each launch: a "ready" left from an earlier run would end the wait
    // below at once.
    m_output.clear();
    m_process->start(program, {Script, QString::fromUtf8(QJsonDocument(services).toJson(QJsonDocument::Compact))});
    if (!m_process->waitForStarted(10000))
        return fail(QStringLiteral("the announcer did not start"));
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < TestTime::scaled(30000)) {
        m_process->waitForReadyRead(200);
        // Searching the whole text so far, not just the new piece, finds "ready\n" even when it
        // arrives as "rea" and "dy\n".
        m_output += QString::fromUtf8(m_process->readAll());
        if (m_output.contains(QLatin1String("ready\n")))
            return true;
        // Tested after the read, so that the last words of a script that ended, such as a Python
        // traceback, are part of the message.
        if (m_process->state() == QProcess::NotRunning)
            return fail(QStringLiteral("the announcer ended: ") + m_output);
    }
    // Stopping comes before the message is built, because stop() adds the remaining output to
    // m_output.
    stop();
    return fail(QStringLiteral("the announcer did not get ready: ") + m_output);
}

// Closes the script's standard input and asks it to terminate, then kills it after five seconds.
// Calling it again, or without a start(), does nothing.
void MdnsAnnouncer::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->closeWriteChannel();
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(2000);
        }
    }
    // Unread output is held by the process object and would be lost with it, so it is fetched
    // before the reset.
    m_output += QString::fromUtf8(m_process->readAll());
    m_process.reset();
}

// A process that is still starting counts as running here.
bool MdnsAnnouncer::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

// Does not read from the process itself: what the script prints after "ready" appears here once
// stop() has fetched it.
QString MdnsAnnouncer::log() const
{
    return m_output;
}
