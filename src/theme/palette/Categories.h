/*
 * Declares a set of replaceable PalData pointers, one per category, as Qt properties. Each
 * property ties a getter, a setter and a change signal together, so bindings can follow a swap of
 * the whole object. The setters' signals tell of a new pointer, not of a change inside the PalData
 * it points to.
 */
#pragma once

#include "PalData.h"

#include <QObject>

// One colour set per element category.
class Categories : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PalData *generic READ generic WRITE setGeneric NOTIFY genericChanged)
    Q_PROPERTY(PalData *electric READ electric WRITE setElectric NOTIFY electricChanged)
    Q_PROPERTY(PalData *shading READ shading WRITE setShading NOTIFY shadingChanged)
    Q_PROPERTY(PalData *access READ access WRITE setAccess NOTIFY accessChanged)
    Q_PROPERTY(PalData *alarm READ alarm WRITE setAlarm NOTIFY alarmChanged)
    Q_PROPERTY(PalData *heating READ heating WRITE setHeating NOTIFY heatingChanged)
    Q_PROPERTY(PalData *cooling READ cooling WRITE setCooling NOTIFY coolingChanged)
    Q_PROPERTY(PalData *irrigation READ irrigation WRITE setIrrigation NOTIFY irrigationChanged)
    Q_PROPERTY(PalData *multimedia READ multimedia WRITE setMultimedia NOTIFY multimediaChanged)
    Q_PROPERTY(PalData *scenary READ scenary WRITE setScenary NOTIFY scenaryChanged)

public:
    // Fills every category, so the getters return non-null until a setter stores null.
    explicit Categories(QObject *parent = nullptr);

    // Callers do not own the result and must not delete it; a kept pointer can fall out of date
    // once the setter is called.
    PalData *generic() const;
    PalData *electric() const;
    PalData *shading() const;
    PalData *access() const;
    PalData *alarm() const;
    PalData *heating() const;
    PalData *cooling() const;
    PalData *irrigation() const;
    PalData *multimedia() const;
    PalData *scenary() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setGeneric(PalData *value);
    // Only the raw pointer is kept, so the caller must see that the object outlives its use here.
    void setElectric(PalData *value);
    void setShading(PalData *value);
    void setAccess(PalData *value);
    void setAlarm(PalData *value);
    void setHeating(PalData *value);
    void setCooling(PalData *value);
    void setIrrigation(PalData *value);
    void setMultimedia(PalData *value);
    void setScenary(PalData *value);

signals:
    // The argument is the pointer just stored, which can be null or the same as before.
    void genericChanged(PalData *value);
    void electricChanged(PalData *value);
    void shadingChanged(PalData *value);
    void accessChanged(PalData *value);
    void alarmChanged(PalData *value);
    void heatingChanged(PalData *value);
    void coolingChanged(PalData *value);
    void irrigationChanged(PalData *value);
    void multimediaChanged(PalData *value);
    void scenaryChanged(PalData *value);

private:
    // These are plain pointers, so they are not reset when the object they point to is destroyed.
    PalData *m_generic = nullptr;
    PalData *m_electric = nullptr;
    PalData *m_shading = nullptr;
    PalData *m_access = nullptr;
    PalData *m_alarm = nullptr;
    PalData *m_heating = nullptr;
    PalData *m_cooling = nullptr;
    PalData *m_irrigation = nullptr;
    PalData *m_multimedia = nullptr;
    PalData *m_scenary = nullptr;
};
