/*
 * Declares a list model whose rows are rule pointers, edited by row number from QML, with rules()
 * giving C++ code the whole list by reference.
 */
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QVariant>

class EtsImportRule;

// The ETS import rules in their stored order, for the rule pages and the
// import. Rules leave the list only through deleteLater (remove, clear,
// replace). GUI thread only.
class EtsImportRuleModel : public QAbstractListModel
{
    Q_OBJECT

public:
    // Values run on from Qt::UserRole + 1 to stay clear of Qt's own roles; a new role also needs
    // an entry in roleNames and a case in data.
    enum Roles {
        ROLE_NAME = Qt::UserRole + 1, // 257
        ROLE_TYPE,
        ROLE_KEYWORD,
        ROLE_CMD_KEYWORD,
        ROLE_FB_KEYWORD,
        ROLE_ADDR_LEVEL,
        ROLE_CMD_ADDR,
        ROLE_FB_ADDR,
        ROLE_ENABLED,
        ROLE_KEY,
        ROLE_ADDR_ENABLED,
        ROLE_NAME_ENABLED // 268
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit EtsImportRuleModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The reference follows later changes of the model, and entries can be null.
    const QList<EtsImportRule *> &rules() const { return list; }

    Q_INVOKABLE void append(EtsImportRule *obj);
    Q_INVOKABLE bool remove(int index);
    Q_INVOKABLE int count() const;
    Q_INVOKABLE EtsImportRule *get(int index) const;
    Q_INVOKABLE void set(int index, QVariant value, int role);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void update(int index);
    Q_INVOKABLE void setObject(int index, EtsImportRule *obj);
    Q_INVOKABLE EtsImportRule *createObject();

private:
    // Guards each access by row, since QList::at requires an index within the list.
    bool isRow(int index) const { return index >= 0 && index < list.size(); }
    void removeDataAt(int index);
    void updateData(EtsImportRule *obj, int index);

    QList<EtsImportRule *> list;
};
