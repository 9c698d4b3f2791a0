/*
 * Holds one version as three independent text properties that can be created, filled and read
 * through the meta-object system.
 */
#ifndef VERSIONINFO_H
#define VERSIONINFO_H

#include <QObject>
#include <QString>

// One version triple of a writer of a configuration or export file.
class VersionInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString major READ getMajor WRITE setMajor)
    Q_PROPERTY(QString minor READ getMinor WRITE setMinor)
    Q_PROPERTY(QString revision READ getRevision WRITE setRevision)

public:
    Q_INVOKABLE explicit VersionInfo(QObject *parent = nullptr);

    QString getMajor() const { return major; }
    QString getMinor() const { return minor; }
    QString getRevision() const { return revision; }
    void setMajor(const QString &value);
    void setMinor(const QString &value);
    void setRevision(const QString &value);

private:
    // The parts are strings, so "07" and "7" are different values, and as text "10" sorts before
    // "9"; a comparison by age has to convert them to numbers first.
    QString major = QLatin1String("");
    QString minor = QLatin1String("");
    QString revision = QLatin1String("");
};

#endif // VERSIONINFO_H
