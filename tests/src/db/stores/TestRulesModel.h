#pragma once

#include "ListModel_t.h"

#include <QHash>
#include <QVariant>

// The rules of NetMan's database as a keyed list: it keeps the keys only
// and reads each rule afresh at every access.
class TestRulesModel : public ListModel_t
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_NAME = Qt::UserRole + 1,
        ROLE_KEY
    };
    Q_ENUM(Roles)

    explicit TestRulesModel(QObject *parent = nullptr);

    QStringList getStoreKeys() override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The name in the row of a key ("" when there is none).
    QString nameOf(const QString &key) const;
};
