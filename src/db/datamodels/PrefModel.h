/*
 * Declares a list model that holds pointers to PrefModelElement rows and can be filled from code,
 * from script calls or through the list property. All three ways meet in append, so the rules for
 * ownership and row signals sit in one place. Subclasses can replace get and getIndexByInstance,
 * and reach the row values through roleOf, but the vector itself stays private.
 */
#ifndef PREFMODEL_H
#define PREFMODEL_H

#include "PrefModelElement.h"

#include <QAbstractListModel>
#include <QQmlListProperty>
#include <QVariant>
#include <QVariantList>
#include <QVector>

// The list model of a settings page: an ordered list of rows whose
// properties are offered as roles of the same names. Rows that leave the
// model, and rows still held when it is destroyed, are deleted later; rows
// that are its children go with it.
class PrefModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QQmlListProperty<PrefModelElement> list READ list NOTIFY listChanged)

public:
    // Values run without gaps from 257 to 286. A new role needs a case in roleOf, or it reads as
    // empty, and a name in roleNames, or writeRole refuses it. Adding one in the middle shifts the
    // numbers after it.
    enum Roles {
        ROLE_TITLE = Qt::UserRole + 1,
        ROLE_SUBTITLE,
        ROLE_PERMISSION,
        ROLE_NAVI_TARGET,
        ROLE_INPUT_PLACEHOLDER,
        ROLE_CONTROL_ARROW,
        ROLE_CONTROL_SWITCH,
        ROLE_CONTROL_INPUT_FIELD,
        ROLE_CONTROL_ICON,
        ROLE_CONTROL_THUMBNAIL,
        ROLE_THUMBNAIL_PIC,
        ROLE_ICON_PIC,
        ROLE_INPUT_TEXT,
        ROLE_SECTION,
        ROLE_SWITCH_CHECKED,
        ROLE_DISABLED,
        ROLE_VISIBLE,
        ROLE_CONTROL_SELECTION,
        ROLE_SELECTION_TEXT,
        ROLE_CHECKED,
        ROLE_TAG,
        ROLE_PROPERTY,
        ROLE_INSTANCE,
        ROLE_THUMBNAIL_FILLMODE,
        ROLE_SELECTED,
        ROLE_INPUT_TEXT_VLIDATOR,
        ROLE_ICON_FILLMODE,
        ROLE_NUMBER,
        ROLE_CONTROL_EDIT,
        ROLE_DISABLE_CLICK_ACTION
    };
    Q_ENUM(Roles)

    explicit PrefModel(QObject *parent = nullptr);
    ~PrefModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Neither this nor setData repeats the base class's default role, so calls made through
    // PrefModel must name one.
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE PrefModelElement *createObject();
    Q_INVOKABLE void append(PrefModelElement *listElement);
    Q_INVOKABLE bool removeAt(int index);
    Q_INVOKABLE bool remove(PrefModelElement *listElement);
    Q_INVOKABLE int count() const;
    // The list property reads through this method too, so an override also changes what QML sees
    // there.
    Q_INVOKABLE virtual PrefModelElement *get(int index) const;
    Q_INVOKABLE void insert(PrefModelElement *listElement);
    Q_INVOKABLE void set(int index, const QVariant &value, int role);
    Q_INVOKABLE void clear();
    Q_INVOKABLE void updateData();
    Q_INVOKABLE void updateDataAt(int index);
    Q_INVOKABLE int getIndexbyRole(const QVariantList &roleEnums, const QVariantList &keyword) const;
    Q_INVOKABLE PrefModelElement *getInstanceByProperty(const QString &property,
                                                        const QVariant &value) const;
    Q_INVOKABLE virtual int getIndexByInstance(PrefModelElement *instance) const;

    QQmlListProperty<PrefModelElement> list();

signals:
    void listChanged();

protected:
    // Sees the rows that are children of the model; the others are followed through their
    // destroyed signal.
    void childEvent(QChildEvent *event) override;
    // The value of a role of a row.
    static QVariant roleOf(PrefModelElement *row, int role);

private:
    bool writeRole(int row, const QVariant &value, int role);
    void watch(PrefModelElement *row);
    // Gets a QObject whose derived part is already gone: use its address only.
    void rowDestroyed(QObject *object);

    static void listAppend(QQmlListProperty<PrefModelElement> *list, PrefModelElement *element);
    static int listCount(QQmlListProperty<PrefModelElement> *list);
    static PrefModelElement *listAt(QQmlListProperty<PrefModelElement> *list, int index);
    static void listClear(QQmlListProperty<PrefModelElement> *list);

    // Holds no null, may hold a row twice, and must change only between the matching begin and end
    // calls.
    QVector<PrefModelElement *> rows;
};

#endif // PREFMODEL_H
