#ifndef TESTKEYMODEL_H
#define TESTKEYMODEL_H

#include "ListModel_t.h"

#include <QHash>
#include <QStringList>

class QTimer;

// A keyed list model over a collection held by the test itself, with the
// base's bookkeeping opened up for inspection.
class TestKeyModel : public ListModel_t
{
    Q_OBJECT

public:
    enum Roles { ROLE_KEY = Qt::UserRole + 1, ROLE_NAME };
    Q_ENUM(Roles)

    explicit TestKeyModel(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    QStringList getStoreKeys() override;

    int nextKeyValue() const { return nextKey; }
    void setNextKeyValue(int value) { nextKey = value; }
    QStringList freeKeyList() const { return freeKeys; }
    void disableKeyManagement() { keyManagementDisabled = true; }
    QTimer *timer() const { return chunkTimer; }
    bool insertionInProgress() const { return chunkInProgress; }
    static int freeKeyBound() { return maxFreeKeys; }

    // The collection: keys in row order, and a name for some of them.
    QStringList store;
    QHash<QString, QString> names;
    int storeReads = 0;
    // "inserted 3 k", "updated 0 k", "removed 1 k": hook, row, key at row.
    QStringList hookCalls;
    // rowCount() as each hook saw it.
    QList<int> hookRowCounts;

protected:
    void rowUpdated(int row) override;
    void rowRemoved(int row) override;
    void rowInserted(int row) override;

private:
    void record(const char *hook, int row);
};

#endif // TESTKEYMODEL_H
