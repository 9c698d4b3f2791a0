#pragma once

#include <QMap>
#include <QObject>
#include <QString>

// One status-bar function of the runtime view's header: the item whose
// value it shows ("@item" binding), its key text and whether the display
// is switched on. Stored in the panel's storage table.
class GuiFunc : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString id READ getId WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString type READ getType WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    Q_INVOKABLE explicit GuiFunc(QObject *parent = nullptr);

    QString getId() const { return id; }
    void setId(const QString &value);
    QString getName() const { return name; }
    void setName(const QString &value);
    QString getType() const { return type; }
    void setType(const QString &value);
    bool getEnabled() const { return enabled; }
    void setEnabled(bool value);

signals:
    void idChanged(QString id);
    void nameChanged(QString name);
    void typeChanged(QString type);
    void enabledChanged(bool enabled);

private:
    QString id;
    QString name;
    QString type;
    bool enabled = false;
};

// The status-bar functions by their number as text ("1", "2").
using map_guifunc = QMap<QString, GuiFunc *>;
Q_DECLARE_METATYPE(map_guifunc)
