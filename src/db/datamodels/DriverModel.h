#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QVariant>

class DriverModelElement;

// A plain list of driver rows (buses with their status, or the interfaces
// a scan found), filled from outside with append and known by position.
// The rows keep the parent their creator gave them; a removed row is
// released with deleteLater. GUI thread only.
class DriverModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ROLE_NAME = Qt::UserRole + 1, // 257
        ROLE_KEY,
        ROLE_TYPE,
        ROLE_DESCRIPTION,
        ROLE_INTERFACE,
        ROLE_ENABLED,
        ROLE_INFO,
        ROLE_INSTANCE // 264
    };
    Q_ENUM(Roles)

    Q_INVOKABLE explicit DriverModel(QObject *parent = nullptr);
    ~DriverModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new empty model owned by the caller (never by the QML engine).
    Q_INVOKABLE DriverModel *createObject();
    Q_INVOKABLE void append(DriverModelElement *driver);
    // Rows outside the list change nothing; true when a row was removed.
    Q_INVOKABLE bool remove(int index);
    Q_INVOKABLE int count();
    // The row's element (never deleted by the QML engine), or null.
    Q_INVOKABLE DriverModelElement *get(int index);
    Q_INVOKABLE void set(int index, QVariant value, int role);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void updateDriver(int index);

private:
    bool validRow(int index) const { return index >= 0 && index < rows.size(); }

    QList<DriverModelElement *> rows;
};
