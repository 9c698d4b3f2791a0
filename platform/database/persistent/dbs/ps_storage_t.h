#pragma once

#include "utility/table_t.h"

#include <QJsonObject>
#include <QString>

namespace database {
namespace persistent {
namespace dbs {

// Object lists stored for the program, by prefix (such as "guifunction").
// JSON: {"objects_list": {prefix: list}}; a path below the table may name
// the prefix directly ("storage/guifunction").
class ps_storage_t : public utility::table_t
{
    Q_OBJECT
    Q_PROPERTY(QJsonObject objects_list READ getObjects WRITE setObjects_list)

public:
    Q_INVOKABLE explicit ps_storage_t(QObject *parent = nullptr);
    ~ps_storage_t() override;

    // Every object list, by prefix.
    Q_INVOKABLE QJsonObject getObjects() const;
    // One object list (empty when there is none).
    Q_INVOKABLE QJsonObject list(const QString &prefix) const;
    void setObjects_list(const QJsonObject &lists);

    // Asks the panel to replace one object list.
    Q_INVOKABLE void requestSetObjectList(const QString &prefix, const QJsonObject &list);

    bool applyPath(const QStringList &path, const QJsonValue &value,
                   utility::apply_result_t &result) override;
    QJsonValue valueAt(const QStringList &path, bool *found) const override;

private:
    QJsonObject m_lists;
};

} // namespace dbs
} // namespace persistent
} // namespace database
