#pragma once

#include "persistent/objects/element_types.h"

#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace database {
namespace persistent {
namespace objects {
class ps_object_element_t;
}
} // namespace persistent
} // namespace database

// The elements of the element store as a list: one row per key of the
// store's map from element key to element, showing the store's own
// instances (no copies). Rows are added, replaced and removed here, and the
// map changes with them; each instance gets its key as its "id". Keeps its
// own numeric key bookkeeping for new elements. GUI thread only.
//
// Rows asked for by index are checked: an index that is no row is refused
// with a warning. A replaced element (another type under the same key)
// keeps its row and is announced as a change.
class ElementsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_NAME = Qt::UserRole + 1, // 257
        ROLE_DESCRIPTION,
        ROLE_KEY,
        ROLE_FUNCTION_MAP,
        ROLE_FUNCTION_MAP_KEYS,
        ROLE_PSI_RECORD_KEYS,
        ROLE_AUTH,
        ROLE_ROOMS,
        ROLE_FLAGS,
        ROLE_LOCK_UI_MAP,
        ROLE_ICON,
        ROLE_INSTANCE // 268
    };
    Q_ENUM(Roles)

    enum ReturnType {
        RETURN_ERROR = -1,
        RETURN_OK = 0,
        RETURN_ELEMENT_REPLACE = 1,
        RETURN_ELEMENT_UPDATE = 2,
        RETURN_ELEMENT_ADD = 3
    };
    Q_ENUM(ReturnType)

    // Until it is given a map the model works on an empty map of its own.
    Q_INVOKABLE explicit ElementsModel(QObject *parent = nullptr);
    ~ElementsModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new empty model without parent, owned by the program.
    Q_INVOKABLE ElementsModel *createObject();
    // Adds the element under a new key.
    Q_INVOKABLE void append(database::persistent::objects::ps_object_element_t *element);
    // Removes a row and releases its element; false for an index that is no row.
    Q_INVOKABLE bool remove(int index);
    Q_INVOKABLE int count() const;
    // The row's element, owned by the program; null for no row.
    Q_INVOKABLE database::persistent::objects::ps_object_element_t *get(int index);
    // Writes a value to the property the role names.
    Q_INVOKABLE void set(int index, const QVariant &value, int role);
    // Removes every row and releases every element.
    Q_INVOKABLE void clear();
    Q_INVOKABLE void updateElement(int index);
    Q_INVOKABLE QModelIndex getIndexByKey(const QString &key) const;
    // Puts an element under a key: updates the element held there (same
    // type; the caller keeps the given one), replaces it (another type; the
    // old one goes back to the caller) or adds it. ReturnType.
    Q_INVOKABLE int setElement(const QString &key, database::persistent::objects::ps_object_element_t *element);
    Q_INVOKABLE database::persistent::objects::ps_object_element_t *getInstanceByKey(const QString &key);

    // Works on the store's map from now on; the views are reset.
    void setElementMap(database::persistent::objects::ps_elements_map *map);
    // Runs a change of the map the model works on (and then takes its keys
    // anew) inside one model reset, so views never see the map half changed.
    void changeElementMap(const std::function<void()> &change);
    database::persistent::objects::ps_elements_map *elementMap() const { return m_map; }
    QStringList keyList() const;

    // A key for a new element: the smallest freed number, else the next;
    // never one the map holds. Each key is handed out once.
    QString getNextId();
    // Copies the stored properties of the source's class and of its direct
    // base onto the element of the key.
    void updateData(database::persistent::objects::ps_object_element_t *source, const QString &key);

signals:
    void element_add(QString key);
    void element_removed(QString key);
    // A plugin element ("plugin_psi", "plugin_schedulers") was added,
    // changed or removed.
    void pluginsChanged();

private:
    bool isRow(int index, const char *operation) const;
    void rebuildKeys();
    // The free numbers below the next one that the last rebuildKeys left
    // to be found; every change of the keys or of the next number finds
    // them first.
    void findFreeKeys();
    // Adds or overwrites the entry of a key as the last row.
    void appendAt(const QString &key, database::persistent::objects::ps_object_element_t *element);
    void checkPlugins(const QString &key);
    void raiseNextId(int value);
    static int numericValue(const QString &key, bool *ok = nullptr);

    database::persistent::objects::ps_elements_map m_ownMap;
    database::persistent::objects::ps_elements_map *m_map = &m_ownMap;
    QVector<QString> m_keys;
    // The element of each row, as the map holds it under the row's key.
    QVector<database::persistent::objects::ps_object_element_t *> m_elements;
    int m_nextId = 1;
    QStringList m_freeKeys;
    bool m_freeKeysDue = false;
};
