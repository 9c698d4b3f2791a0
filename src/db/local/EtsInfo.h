/*
 * Carries the project data as a plain record of Qt properties, created, filled and read by
 * property name. The properties have no notify signals, so a binding to one of them would not
 * follow later writes.
 */
#ifndef ETSINFO_H
#define ETSINFO_H

#include <QObject>
#include <QString>
#include <QStringList>

// The ETS project that a panel configuration belongs to, stored as
// "device_info.json" and carried in KNX BAOS export files unchanged.
class EtsInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString location READ getLocation WRITE setLocation)
    Q_PROPERTY(QString address READ getAddress WRITE setAddress)
    Q_PROPERTY(QString name READ getName WRITE setName)
    Q_PROPERTY(QString project READ getProject WRITE setProject)
    Q_PROPERTY(QStringList rooms READ getRooms WRITE setRooms)

public:
    // Q_INVOKABLE lets the object be created through its meta-object, without naming the class at
    // compile time.
    Q_INVOKABLE explicit EtsInfo(QObject *parent = nullptr);

    QString getLocation() const { return location; }
    QString getAddress() const { return address; }
    QString getName() const { return name; }
    QString getProject() const { return project; }
    QStringList getRooms() const { return rooms; }
    void setLocation(const QString &value);
    void setAddress(const QString &value);
    void setName(const QString &value);
    void setProject(const QString &value);
    void setRooms(const QStringList &value);

private:
    QString location = QLatin1String("");
    QString address = QLatin1String("");
    QString name = QLatin1String("");
    QString project = QLatin1String("");
    // Order and duplicates are kept as written.
    QStringList rooms;
};

#endif // ETSINFO_H
