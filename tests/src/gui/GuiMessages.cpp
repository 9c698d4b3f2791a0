#include "GuiMessages.h"

#include <QMessageLogContext>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

QMutex messagesMutex;
QList<GuiMessages::Message> collected;
QStringList toleratedNames;
QVector<QtMessageHandler> previousHandlers;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker lock(&messagesMutex);
        collected.append({int(type), text, QString::fromUtf8(context.file)});
        previous = previousHandlers.isEmpty() ? nullptr : previousHandlers.constLast();
    }
    if (previous)
        previous(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

} // namespace

void GuiMessages::install()
{
    QMutexLocker lock(&messagesMutex);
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

void GuiMessages::setTolerated(const QStringList &names)
{
    QMutexLocker lock(&messagesMutex);
    toleratedNames = names;
}

QStringList GuiMessages::faults(const QList<Message> &messages)
{
    QStringList names;
    {
        QMutexLocker lock(&messagesMutex);
        names = toleratedNames;
    }
    QStringList lines;
    for (const Message &m : messages) {
        if (m.type == QtDebugMsg || m.type == QtInfoMsg)
            continue;
        bool tolerated = false;
        for (const QString &name : qAsConst(names)) {
            if (m.text.contains(name) || m.file.contains(name)) {
                tolerated = true;
                break;
            }
        }
        if (!tolerated)
            lines << (m.file.isEmpty() ? m.text : m.file + QStringLiteral(": ") + m.text);
    }
    return lines;
}

QStringList GuiMessages::beginCases()
{
    const QStringList startup = faults(take());
    install();
    return startup;
}

QString GuiMessages::takeFaults(const QStringList &expected)
{
    QStringList lines = faults(take());
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [&](const QString &line) {
                                   return std::any_of(expected.cbegin(), expected.cend(),
                                                      [&](const QString &text) { return line.contains(text); });
                               }),
                lines.end());
    return lines.join(QLatin1Char('\n'));
}
