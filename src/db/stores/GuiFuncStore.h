#pragma once

#include "GuiFunc.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// The two status-bar temperature functions of the runtime view's header
// (1 outdoor, 2 indoor), read from the panel's storage table by DbMan, and
// the two temperature signals the header follows: an item value that
// reaches itemValueUpdated becomes the temperature of every enabled
// function bound to that item. GUI thread only.
class GuiFuncStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(map_guifunc guifunction READ getGuifunction WRITE setGuifunction NOTIFY guifunctionChanged)

public:
    enum GuiFunctionsEnum {
        GUI_FUNCTIONS_TEMPERATURE_OUTDOOR = 1,
        GUI_FUNCTIONS_TEMPERATURE_INDOOR = 2
    };
    Q_ENUM(GuiFunctionsEnum)

    Q_INVOKABLE explicit GuiFuncStore(QObject *parent = nullptr);

    map_guifunc getGuifunction() const { return guifunction; }
    // Takes over the records that have no parent.
    void setGuifunction(const map_guifunc &value);

    // Item keys of the enabled functions, kept by DbMan.
    QStringList getItemKeys() const { return itemKeys; }
    void setItemKeys(const QStringList &keys) { itemKeys = keys; }

    Q_INVOKABLE GuiFunc *getInstanceByKey(QString key);
    Q_INVOKABLE GuiFunc *createGuiFunc();
    Q_INVOKABLE QVariantMap createMapGuiFunc();
    Q_INVOKABLE QString getLocalizedGuiFuncName(int guiFuncEnum);
    Q_INVOKABLE QString getGuiFuncKey(int guiFuncEnum);
    Q_INVOKABLE QString getLocalizedPrefix(int guiFuncEnum);

signals:
    void guifunctionChanged(map_guifunc guifunction);
    void request_set_value(QString key, QString value);
    void mainOutdoorTemperatureChanged(double value);
    void mainIndoorTemperatureChanged(double value);

public slots:
    void itemValueUpdated(QString item_key, QString item_value);

private:
    map_guifunc guifunction;
    QStringList itemKeys;
};
