/*
 * Keeps a stack of replaced message handlers and sorts what reaches collect() into two lists: one
 * of everything, for take(), and one of warnings, criticals and fatals, for takeFaultLines().
 * Expectations and faults found by the walk wait in lists of their own until takeFaultLines()
 * swaps them out together and compares them. An expectation may therefore be stated before or
 * after its message, as long as both fall between the same two calls. One mutex guards all these
 * lists, since messages can be logged from several threads.
 */
#include "GuiMessages.h"

#include <QMessageLogContext>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

struct Expectation
{
    QtMsgType type;
    QString text;
    QRegularExpression pattern;
    // Met by one message or more.
    bool repeated = false;
    bool met = false;

    bool matches(const GuiMessages::Message &m) const
    {
        if (m.type != type)
            return false;
        // An empty pattern means an exact comparison with text, which is why the pattern overload
        // of expect() asserts a pattern that is not empty. A pattern without anchors is met by a
        // match anywhere in the message.
        return pattern.pattern().isEmpty() ? m.text == text : pattern.match(m.text).hasMatch();
    }
    QString describe() const
    {
        return pattern.pattern().isEmpty() ? QStringLiteral("\"%1\"").arg(text)
                                           : QStringLiteral("/%1/").arg(pattern.pattern());
    }
};

QMutex messagesMutex;
QList<GuiMessages::Message> collected;
QList<GuiMessages::Message> unexpected;
QList<Expectation> expectations;
QStringList found;
QVector<QtMessageHandler> previousHandlers;

bool isFault(int type)
{
    return type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
}

QString typeName(int type)
{
    switch (type) {
    case QtWarningMsg:
        return QStringLiteral("warning");
    case QtCriticalMsg:
        return QStringLiteral("critical");
    case QtFatalMsg:
        return QStringLiteral("fatal");
    default:
        return QStringLiteral("message");
    }
}

void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&messagesMutex);
        // A message without a context has a null file, which becomes an empty string here; its
        // fault line then shows the text alone.
        const GuiMessages::Message message{int(type), text, QString::fromUtf8(context.file)};
        collected.append(message);
        if (isFault(type))
            unexpected.append(message);
        previous = previousHandlers.isEmpty() ? nullptr : previousHandlers.constLast();
    }
    // Called with the mutex released, so that a previous handler that calls into this class does
    // not wait for a lock its own thread holds.
    if (previous)
        previous(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

void GuiMessages::install()
{
    QMutexLocker lock(&messagesMutex);
    // The lock spans both steps: a message logged in between waits in collect() until its previous
    // handler is on the stack. Two calls need another handler installed between them, as Qt Test
    // does; otherwise collect would be stacked as its own previous handler and call itself without
    // end.
    previousHandlers.append(qInstallMessageHandler(collect));
}

void GuiMessages::uninstall()
{
    QMutexLocker lock(&messagesMutex);
    if (previousHandlers.isEmpty())
        return;
    qInstallMessageHandler(previousHandlers.takeLast());
}

QList<GuiMessages::Message> GuiMessages::take()
{
    QMutexLocker lock(&messagesMutex);
    QList<Message> messages;
    messages.swap(collected);
    return messages;
}

void GuiMessages::addFault(const QString &line)
{
    QMutexLocker lock(&messagesMutex);
    found.append(line);
}

void GuiMessages::expect(QtMsgType type, const QString &text)
{
    Q_ASSERT(isFault(type));
    QMutexLocker lock(&messagesMutex);
    expectations.append({type, text, QRegularExpression()});
}

void GuiMessages::expect(QtMsgType type, const QRegularExpression &pattern)
{
    Q_ASSERT(isFault(type) && pattern.isValid() && !pattern.pattern().isEmpty());
    QMutexLocker lock(&messagesMutex);
    expectations.append({type, QString(), pattern});
}

void GuiMessages::expectRepeated(QtMsgType type, const QString &text)
{
    Q_ASSERT(isFault(type));
    QMutexLocker lock(&messagesMutex);
    expectations.append({type, text, QRegularExpression(), true});
}

QStringList GuiMessages::takeFaultLines()
{
    QList<Message> messages;
    QList<Expectation> expected;
    QStringList lines;
    {
        // The three lists change hands under one lock, so a message logged during the comparison
        // counts for the next call.
        QMutexLocker lock(&messagesMutex);
        messages.swap(unexpected);
        expected.swap(expectations);
        lines.swap(found);
    }
    for (const Message &m : qAsConst(messages)) {
        // An expectation not met yet first, then a repeated one met before.
        auto met = std::find_if(expected.begin(), expected.end(),
                                [&](const Expectation &e) { return !e.met && e.matches(m); });
        if (met == expected.end())
            met = std::find_if(expected.begin(), expected.end(),
                               [&](const Expectation &e) { return e.repeated && e.matches(m); });
        if (met != expected.end()) {
            // A single expectation is used up by its message, so two equal ones need two messages.
            // A repeated one stays and is only marked: with two equal repeated ones, the first
            // message marks one, the second the other, and a third falls to the second search.
            if (met->repeated)
                met->met = true;
            else
                expected.erase(met);
            continue;
        }
        lines << (m.file.isEmpty() ? m.text : m.file + QStringLiteral(": ") + m.text);
    }
    for (const Expectation &e : qAsConst(expected)) {
        // Only repeated expectations can still be here although met.
        if (!e.met)
            lines << QStringLiteral("expected %1 not logged: %2").arg(typeName(e.type), e.describe());
    }
    return lines;
}

QStringList GuiMessages::beginCases()
{
    const QStringList startup = takeFaultLines();
    install();
    return startup;
}

QString GuiMessages::takeFaults()
{
    return takeFaultLines().join(QLatin1Char('\n'));
}
