/*
 * Drives the log singleton and the waits that the role tests build on. initLogs comes first,
 * because logText and clearLog fetch the instance it creates; both stop the logging before they
 * touch the file. The connection and subscription waits run the Qt event loop, so endpoint signals
 * are delivered meanwhile.
 */
#include "RoleTestKit.h"

#include "classlogs.h"
#include "classsubscribe.h"
#include "protobase_t.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using comunication::protobase_t;

bool RoleTestKit::initLogs()
{
    auto *logs = ::utility::logs::classlogs::createInstance();
    logs->setlogFolderName(QDir::tempPath() + QStringLiteral("/log"));
    logs->setVerbosityFile(6);
    logs->setVerbosityStdout(0);
    return logs->initLogFile();
}

QString RoleTestKit::logText()
{
    auto *logs = ::utility::logs::classlogs::getInstance();
    logs->stopLogging();
    QFile file(logs->logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void RoleTestKit::clearLog()
{
    auto *logs = ::utility::logs::classlogs::getInstance();
    logs->stopLogging();
    logs->emptyLogFile();
}

bool RoleTestKit::connectRole(protobase_t *endpoint, bool async)
{
    // The spy exists before connect is called, so an answer emitted during the call is counted
    // too; wait() alone would look for a further signal and time out.
    QSignalSpy answers(endpoint, &protobase_t::onBrokerConnection);
    endpoint->connect(QString(), async);
    if (answers.isEmpty() && !answers.wait(TestTime::scaled(5000)))
        return false;
    return answers.at(0).at(0).toInt() == 0;
}

bool RoleTestKit::subscribed(protobase_t *endpoint)
{
    const auto &book = endpoint->getMessages()->getSubscriptions();
    // An empty book is not ready: the loop below would pass it without having seen one
    // acknowledgement.
    if (book.isEmpty())
        return false;
    for (const auto *record : book) {
        if (record->getState() != comunication::utility::STATE_ACKNOWLEDGED)
            return false;
    }
    return true;
}

bool RoleTestKit::waitSubscribed(protobase_t *endpoint, int timeoutMs)
{
    return QTest::qWaitFor([endpoint] { return subscribed(endpoint); }, timeoutMs);
}

QStringList RoleTestKit::subscriptionTopics(protobase_t *endpoint)
{
    QStringList topics;
    for (const auto *record : endpoint->getMessages()->getSubscriptions())
        topics << record->getTopic();
    return topics;
}
