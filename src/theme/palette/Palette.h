#pragma once

#include "Categories.h"
#include "Controls.h"
#include "Preference.h"

#include <QObject>

// Root of the palette tree: the shared styles of the controls.
// Owns the whole tree; every node is a child of the node above it.
class Palette : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Controls *control READ control WRITE setControl NOTIFY controlChanged)
    Q_PROPERTY(Categories *category READ category WRITE setCategory NOTIFY categoryChanged)
    Q_PROPERTY(Preference *pref READ pref WRITE setPref NOTIFY prefChanged)

public:
    explicit Palette(QObject *parent = nullptr);

    // Registers the eighteen palette classes as QML types of "Core.Palette" 1.0;
    // runs once per process.
    static void register_palette_types();

    Controls *control() const;
    Categories *category() const;
    Preference *pref() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setControl(Controls *value);
    void setCategory(Categories *value);
    void setPref(Preference *value);

signals:
    void controlChanged(Controls *value);
    void categoryChanged(Categories *value);
    void prefChanged(Preference *value);

private:
    Controls *m_control = nullptr;
    Categories *m_category = nullptr;
    Preference *m_pref = nullptr;
};
