#pragma once

#include "persistent/objects/element_types.h"
#include "persistent/objects/ps_object_element_t.h"
#include "utility/record_map_t.h"
#include "utility/table_t.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace database {
namespace persistent {
namespace objects {
// Page stack: page key -> keys of its rooms ("0" main page, "sys" system).
using map_stringlist = QMap<QString, QStringList>;
} // namespace objects

namespace dbs {

// Elements (rooms included) by key, the page stack and the visualisation
// options. JSON: {"objects_list": {key: element with its "type"},
// "page_stack": {page: [room keys]}, "options": {"flags", "design"}}.
class ps_elements_t : public utility::table_t
{
    Q_OBJECT
    Q_PROPERTY(QVariant objects_list READ objectsValue WRITE setObjectsValue)
    Q_PROPERTY(database::persistent::objects::map_stringlist page_stack READ getPageStack WRITE setPage_stack)
    Q_PROPERTY(QVariantMap options READ getOptions WRITE setOptions)

public:
    enum OPTIONS_DESIGN {
        OPTIONS_DESIGN_DEFAULT = 2,
        OPTIONS_DESIGN_HOME_PAGE = 3,
        OPTIONS_DESIGN_FAVORITES_PAGE = 4,
        OPTIONS_DESIGN_PLUGINS_PAGE = 5,
        OPTIONS_DESIGN_SINGLEROOM_PAGE = 6
    };
    Q_ENUM(OPTIONS_DESIGN)

    Q_INVOKABLE explicit ps_elements_t(QObject *parent = nullptr);
    ~ps_elements_t() override;

    objects::ps_elements_map getObjects() const;
    Q_INVOKABLE database::persistent::objects::ps_object_element_t *list(const QString &key) const;
    objects::map_stringlist getPageStack() const;
    Q_INVOKABLE QVariantMap getOptions() const;
    // Room key -> keys of the elements whose first room it is (every room
    // has an entry); `other` gets the keys of elements in no room.
    void getElements(QMap<QString, QStringList> &roomElements, QStringList &other) const;

    // Panel side, after the element of `key` was set or deleted: a room on
    // no page joins the end of the pages its "rooms" name (the main page
    // when it names none), a new element the end of its first room's list,
    // and a deleted one leaves every page and room.
    // The paths (below this table) of what changed.
    QList<QStringList> keepMembership(const QString &key);

    void setPage_stack(const objects::map_stringlist &pageStack);
    void setOptions(const QVariantMap &options);

    // Requests; the caller keeps what it passes. A null element deletes.
    Q_INVOKABLE void requestSetElement(const QString &key,
                                       database::persistent::objects::ps_object_element_t *element);
    void requestSetPageStack(const objects::map_stringlist &pageStack);
    Q_INVOKABLE void requestSetOptions(const QVariantMap &options);

private:
    QVariant objectsValue() const;
    void setObjectsValue(const QVariant &value);
    static objects::ps_object_element_t *createElement(const QJsonObject &json, QString *error);

    utility::record_map_t<objects::ps_object_element_t> m_objects;
    objects::map_stringlist m_pageStack;
    QVariantMap m_options;
};

} // namespace dbs
} // namespace persistent
} // namespace database
