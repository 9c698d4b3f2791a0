#ifndef BENCHKEYMODEL_H
#define BENCHKEYMODEL_H

#include "ListModel_t.h"

#include <QHash>
#include <QStringList>

// A keyed list model over an in-memory collection of named objects.
class BenchKeyModel : public ListModel_t
{
    Q_OBJECT

public:
    enum Roles { ROLE_KEY = Qt::UserRole + 1, ROLE_NAME };

    explicit BenchKeyModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    QStringList getStoreKeys() override;

    QStringList store;
    QHash<QString, QString> names;
};

#endif // BENCHKEYMODEL_H
