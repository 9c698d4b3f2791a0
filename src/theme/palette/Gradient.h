#pragma once

#include <QObject>
#include <QString>

// Three gradient stops, each a colour held as text ("#aarrggbb", "#rrggbb" or an SVG colour name).
class Gradient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString top READ top WRITE setTop NOTIFY topChanged)
    Q_PROPERTY(QString middle READ middle WRITE setMiddle NOTIFY middleChanged)
    Q_PROPERTY(QString bottom READ bottom WRITE setBottom NOTIFY bottomChanged)

public:
    explicit Gradient(QObject *parent = nullptr);

    QString top() const;
    QString middle() const;
    QString bottom() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setTop(const QString &value);
    void setMiddle(const QString &value);
    void setBottom(const QString &value);

signals:
    void topChanged(const QString &value);
    void middleChanged(const QString &value);
    void bottomChanged(const QString &value);

private:
    QString m_top;
    QString m_middle;
    QString m_bottom;
};
