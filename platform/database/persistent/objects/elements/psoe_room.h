/*
 * Declares a room element that refers to its elements by key and holds no element objects itself.
 * Element list, design and picture share the signal elementChanged, while the page has a signal of
 * its own, so a new page does not look like a change of the room's data.
 */
#pragma once

#include "persistent/objects/ps_object_element_t.h"

#include <QPointer>

namespace database {
namespace persistent {
namespace objects {

// Room (type 11): the keys of its elements, its design and its picture
// ("#RRGGBB" or a file name). `pagePtr` is the room's runtime page, not stored
// and not copied.
class psoe_room : public ps_object_element_t
{
    Q_OBJECT
    Q_PROPERTY(QStringList element_list READ getElement_list WRITE setElement_list NOTIFY elementChanged)
    Q_PROPERTY(int design READ getDesign WRITE setDesign NOTIFY elementChanged)
    Q_PROPERTY(QString room_picture READ getRoom_picture WRITE setRoom_picture NOTIFY elementChanged)
    Q_PROPERTY(QObject *pagePtr READ getPagePtr WRITE setPagePtr NOTIFY pagePtrChanged STORED false)

public:
    // Bits 26 to 31 of the element's flags, to be combined with OR. Other element types give the
    // same bits other meanings: 0x10000000 is music here but the smart button in psoe_scenario, so
    // check the type before testing a bit.
    enum ROOM_FLAG {
        ROOM_FLAG_LIGHT_ENABLED = 0x4000000,
        ROOM_FLAG_SHUTTER_ENABLED = 0x8000000,
        ROOM_FLAG_MUSIC_ENABLED = 0x10000000,
        ROOM_FLAG_TEMPERATURE_ENABLED = 0x20000000,
        ROOM_FLAG_SHOW_CENTRAL_FUNC_ON_PINLOCKED = 0x40000000,
        // Bit 31 does not fit a positive int, and the cast makes it -2147483648; test it with &
        // and != 0, not with > 0.
        ROOM_FLAG_CUSTOM_PIC = static_cast<int>(0x80000000u)
    };
    Q_ENUM(ROOM_FLAG)

    Q_INVOKABLE explicit psoe_room(QObject *parent = nullptr);
    psoe_room(const QString &id, const QString &name, const QString &description,
              const QVariantMap &function_map, const QStringList &rooms, int flags,
              const QStringList &element_list, const QString &room_picture, int design,
              QObject *parent = nullptr);
    psoe_room(const psoe_room &other);
    ~psoe_room() override;

    int getTypeIndex() const override;
    psoe_room *clone() const override;

    Q_INVOKABLE QStringList getElement_list() const;
    Q_INVOKABLE int getDesign() const;
    Q_INVOKABLE QString getRoom_picture() const;
    void setElement_list(const QStringList &element_list);
    void setDesign(int design);
    void setRoom_picture(const QString &room_picture);


    // Unlike setDesign(), lets the caller pass `silent` on to setField.
    Q_INVOKABLE void update_design(int design, bool silent = false);
    Q_INVOKABLE QObject *getPagePtr() const;
    void setPagePtr(QObject *page);

signals:
    void pagePtrChanged();

private:
    QStringList m_element_list;
    int m_design = ELEMENT_DESIGN_CLASSIC;
    QString m_room_picture;
    // Does not own the page, and becomes null by itself when the page is destroyed.
    QPointer<QObject> m_pagePtr;
};

} // namespace objects
} // namespace persistent
} // namespace database
