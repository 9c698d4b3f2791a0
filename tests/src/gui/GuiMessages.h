#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Collects the messages of the process; a message counts as a fault unless
// it names one of the tolerated documents.
class GuiMessages
{
public:
    struct Message
    {
        int type;
        QString text;
        QString file;
    };

    // Installs the collector in front of the current handler; uninstall
    // puts that handler back.
    static void install();
    static void uninstall();
    static QList<Message> take();
    // Faults among the messages, one line each.
    static QStringList faults(const QList<Message> &messages);
    static void setTolerated(const QStringList &names);

    // The faults of the messages so far (the start-up's), then the collector
    // in front of Qt Test's own handler, which does not pass messages on: a
    // walk's initTestCase calls this first, its cleanupTestCase uninstall().
    static QStringList beginCases();
    // The faults of the messages taken now, one line each in one text;
    // those containing one of the expected texts left out.
    static QString takeFaults(const QStringList &expected = QStringList());
};
