/*
 * Holds one flat record in public members that MEMBER properties expose, so generic code can read
 * and write them by name through the meta-object.
 */
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

// A database-like record of ten fields.
class SampleRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id MEMBER m_id)
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(QString room MEMBER m_room)
    Q_PROPERTY(QString address MEMBER m_address)
    Q_PROPERTY(bool enabled MEMBER m_enabled)
    Q_PROPERTY(double value MEMBER m_value)
    Q_PROPERTY(int minimum MEMBER m_minimum)
    Q_PROPERTY(int maximum MEMBER m_maximum)
    Q_PROPERTY(QString unit MEMBER m_unit)
    Q_PROPERTY(QDateTime updated MEMBER m_updated)
public:
    // Invokable, so that QMetaObject::newInstance() can create a record from its meta-object
    // alone.
    Q_INVOKABLE explicit SampleRecord(QObject *parent = nullptr);

    int m_id = 0;
    QString m_name;
    QString m_room;
    QString m_address;
    bool m_enabled = false;
    double m_value = 0.0;
    int m_minimum = 0;
    int m_maximum = 100;
    QString m_unit;
    // Invalid until set, as a default-constructed QDateTime is.
    QDateTime m_updated;
};
