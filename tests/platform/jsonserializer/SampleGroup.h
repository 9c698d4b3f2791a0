#pragma once

#include <QObject>
#include <QString>

// A settings group owned by its parent and exposed read-only.
class SampleGroup : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString host MEMBER m_host)
    Q_PROPERTY(quint16 port MEMBER m_port)
public:
    Q_INVOKABLE explicit SampleGroup(QObject *parent = nullptr);

    QString m_host;
    quint16 m_port = 1883;
};
