/*
 * Keeps an ordered vector of row objects and translates between role numbers and the rows'
 * properties. Reads go from data through roleOf to the row's members; writes go from set or
 * setData through writeRole to setProperty and then dataChanged. Rows enter through append and
 * leave through removeAt, clear or their own destruction, which the model learns of from the
 * destroyed signal or, for its children, from child events. A value written straight to a row
 * raises no dataChanged, so insert, updateData or updateDataAt must follow for views to read it
 * again.
 */
#include "PrefModel.h"

#include <QChildEvent>
#include <QDebug>
#include <QMetaType>
#include <QQmlEngine>

PrefModel::PrefModel(QObject *parent)
    : QAbstractListModel(parent)
{
    qRegisterMetaType<PrefModelElement *>("PrefModelElement*");
}

PrefModel::~PrefModel()
{
    // Rows that are children go with the model at once; a deletion posted
    // for them would be searched for in the event queue, row by row.
    for (PrefModelElement *row : qAsConst(rows)) {
        // The null signal and null slot act as wildcards: every connection from this row to the
        // model goes, whatever made it.
        disconnect(row, nullptr, this, nullptr);
        if (row->parent() != this)
            row->deleteLater();
    }
    rows.clear();
}

// A list has no children under a valid parent.
int PrefModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows.size();
}

// An invalid index has row -1 and so gives an empty value, as does a row past the end.
QVariant PrefModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= rows.size())
        return QVariant();
    return roleOf(rows.at(row), role);
}

// Reads the members directly and does not check the pointer; that holds because append refuses
// null, so no entry of rows is null.
QVariant PrefModel::roleOf(PrefModelElement *e, int role)
{
    switch (role) {
    case ROLE_TITLE: return e->entryTitle;
    case ROLE_SUBTITLE: return e->entrySubtitle;
    case ROLE_PERMISSION: return e->permission;
    case ROLE_NAVI_TARGET: return e->entryTarget;
    case ROLE_INPUT_PLACEHOLDER: return e->entryInputPlaceholder;
    case ROLE_CONTROL_ARROW: return e->entryEnableArrow;
    case ROLE_CONTROL_SWITCH: return e->entryEnableSwitch;
    case ROLE_CONTROL_INPUT_FIELD: return e->entryEnableInputField;
    case ROLE_CONTROL_ICON: return e->entryEnableIcon;
    case ROLE_CONTROL_THUMBNAIL: return e->entryEnableThumbnail;
    case ROLE_THUMBNAIL_PIC: return e->entryThumbnailPic;
    case ROLE_ICON_PIC: return e->entryIconPic;
    case ROLE_INPUT_TEXT: return e->entryInputFieldText;
    case ROLE_SECTION: return e->entrySection;
    case ROLE_SWITCH_CHECKED: return e->entrySwitchChecked;
    case ROLE_DISABLED: return e->entryDisabled;
    case ROLE_VISIBLE: return e->entryVisible;
    case ROLE_CONTROL_SELECTION: return e->entryEnableSelectionText;
    case ROLE_SELECTION_TEXT: return e->entrySelectionText;
    case ROLE_CHECKED: return e->entryChecked;
    case ROLE_TAG: return e->entryTag;
    case ROLE_PROPERTY: return e->entryProperty;
    // Hands out the live row, not a copy, so a delegate can call its methods and write its
    // properties.
    case ROLE_INSTANCE: return QVariant::fromValue(e);
    case ROLE_THUMBNAIL_FILLMODE: return e->entryThumbnailFillMode;
    case ROLE_SELECTED: return e->entrySelected;
    case ROLE_INPUT_TEXT_VLIDATOR: return e->entryInputFieldTextValidator;
    case ROLE_ICON_FILLMODE: return e->entryIconFillMode;
    case ROLE_NUMBER: return e->entryNumber;
    case ROLE_CONTROL_EDIT: return e->entryEnableEdit;
    case ROLE_DISABLE_CLICK_ACTION: return e->entryDisableClickAction;
    default: return QVariant();
    }
}

bool PrefModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    return writeRole(index.row(), value, role);
}

// These names serve delegates and also writeRole and getIndexbyRole, which use them as property
// names on the row. A name that differs from its property needs a translation like the one
// writeRole has for ROLE_PERMISSION.
QHash<int, QByteArray> PrefModel::roleNames() const
{
    return {
        {ROLE_TITLE, "entryTitle"},
        {ROLE_SUBTITLE, "entrySubtitle"},
        {ROLE_PERMISSION, "entryPermission"},
        {ROLE_NAVI_TARGET, "entryTarget"},
        {ROLE_INPUT_PLACEHOLDER, "entryInputPlaceholder"},
        {ROLE_CONTROL_ARROW, "entryEnableArrow"},
        {ROLE_CONTROL_SWITCH, "entryEnableSwitch"},
        {ROLE_CONTROL_INPUT_FIELD, "entryEnableInputField"},
        {ROLE_CONTROL_ICON, "entryEnableIcon"},
        {ROLE_CONTROL_THUMBNAIL, "entryEnableThumbnail"},
        {ROLE_THUMBNAIL_PIC, "entryThumbnailPic"},
        {ROLE_ICON_PIC, "entryIconPic"},
        {ROLE_INPUT_TEXT, "entryInputFieldText"},
        {ROLE_SECTION, "entrySection"},
        {ROLE_SWITCH_CHECKED, "entrySwitchChecked"},
        {ROLE_DISABLED, "entryDisabled"},
        {ROLE_VISIBLE, "entryVisible"},
        {ROLE_CONTROL_SELECTION, "entryEnableSelectionText"},
        {ROLE_SELECTION_TEXT, "entrySelectionText"},
        {ROLE_CHECKED, "entryChecked"},
        {ROLE_TAG, "entryTag"},
        {ROLE_PROPERTY, "entryProperty"},
        {ROLE_INSTANCE, "entryInstance"},
        {ROLE_THUMBNAIL_FILLMODE, "entryThumbnailFillMode"},
        {ROLE_SELECTED, "entrySelected"},
        {ROLE_INPUT_TEXT_VLIDATOR, "entryInputFieldTextValidator"},
        {ROLE_ICON_FILLMODE, "entryIconFillMode"},
        {ROLE_NUMBER, "entryNumber"},
        {ROLE_CONTROL_EDIT, "entryEnableEdit"},
        {ROLE_DISABLE_CLICK_ACTION, "entryDisableClickAction"},
    };
}

// The row has no parent, so when QML calls this the engine owns the result and may collect it
// until append hands it to the model.
PrefModelElement *PrefModel::createObject()
{
    return new PrefModelElement(nullptr);
}

void PrefModel::append(PrefModelElement *listElement)
{
    if (!listElement)
        return;
    // A row that is the model's child is watched through the child events,
    // and the QML engine never collects an object that has a parent.
    if (listElement->parent() != this)
        watch(listElement);
    // The new row's index is the old size: with 3 rows held, row 3 is announced and then filled.
    const int n = rows.size();
    beginInsertRows(QModelIndex(), n, n);
    rows.append(listElement);
    endInsertRows();
}

bool PrefModel::removeAt(int index)
{
    if (index < 0 || index >= rows.size())
        return false;
    qInfo().noquote() << QStringLiteral("REMOVE AT: ") + QString::number(index);
    beginRemoveRows(QModelIndex(), index, index);
    PrefModelElement *row = rows.takeAt(index);
    // The same row may be listed twice. With rows A, B, A, removing index 0 leaves B, A, and the
    // connection stays so that rowDestroyed drops the second entry when A is deleted.
    if (!rows.contains(row))
        disconnect(row, nullptr, this, nullptr);
    // Deletion waits for the event loop, so a row removed from a handler of its own signal
    // outlives that call.
    row->deleteLater();
    endRemoveRows();
    return true;
}

// Takes out the first entry if the row is listed more than once; null is never listed and gives
// false.
bool PrefModel::remove(PrefModelElement *listElement)
{
    const int index = rows.indexOf(listElement);
    if (index < 0)
        return false;
    return removeAt(index);
}

int PrefModel::count() const
{
    return rowCount();
}

// QML does not take ownership of the result: a listed row is either a child of the model or was
// marked as C++ owned by watch.
PrefModelElement *PrefModel::get(int index) const
{
    return index >= 0 && index < rows.size() ? rows.at(index) : nullptr;
}

// Takes no position: an unknown row goes to the end, while a row already listed stays where it is
// and is announced as changed. Null is not found either and is then refused by append.
void PrefModel::insert(PrefModelElement *listElement)
{
    const int index = rows.indexOf(listElement);
    if (index < 0) {
        append(listElement);
        return;
    }
    const QModelIndex changed = this->index(index, 0);
    // An empty role list tells views that any role may have changed.
    emit dataChanged(changed, changed, {});
}

void PrefModel::set(int index, const QVariant &value, int role)
{
    // Out of range, index() returns an invalid index whose row is -1, and writeRole then writes
    // nothing.
    setData(this->index(index, 0), value, role);
}

void PrefModel::clear()
{
    // With no rows the range below would run from 0 to -1, which beginRemoveRows does not accept.
    if (rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, rows.size() - 1);
    for (PrefModelElement *row : qAsConst(rows)) {
        // No entry stays behind, so unlike removeAt this needs no check for duplicates; a second
        // deleteLater on the same row is harmless.
        disconnect(row, nullptr, this, nullptr);
        row->deleteLater();
    }
    rows.clear();
    endRemoveRows();
}

void PrefModel::updateData()
{
    if (rowCount() == 0)
        return;
    // Names every role explicitly over one span: 3 rows are announced as 0 to 2.
    emit dataChanged(index(0, 0), index(rowCount() - 1, 0), roleNames().keys().toVector());
}

void PrefModel::updateDataAt(int index)
{
    if (index < 0 || index >= rows.size())
        return;
    const QModelIndex changed = this->index(index, 0);
    emit dataChanged(changed, changed, roleNames().keys().toVector());
}

// Finds the first row on which all wanted properties match, comparing as text: true matches "true"
// and -1 matches "-1". A role may be given as its number or directly as a property name. With
// roles 257 and "entryTag" but the single keyword "Wifi", one pair counts and only entryTitle is
// compared.
int PrefModel::getIndexbyRole(const QVariantList &roleEnums, const QVariantList &keyword) const
{
    const QHash<int, QByteArray> names = roleNames();
    QHash<QByteArray, QString> wanted;
    // Only complete pairs of role and keyword count.
    const int pairs = qMin(roleEnums.size(), keyword.size());
    for (int i = 0; i < pairs; ++i) {
        const QVariant &role = roleEnums.at(i);
        const QByteArray name = role.userType() == QMetaType::QString
                                    ? role.toString().toUtf8()
                                    : names.value(role.toInt());
        // Numbers without a role name are skipped; a role given twice keeps the later keyword.
        if (!name.isEmpty())
            wanted.insert(name, keyword.at(i).toString());
    }
    // An empty condition would match row 0, so it is answered as not found.
    if (wanted.isEmpty() || rows.isEmpty())
        return -1;

    for (int row = 0; row < rows.size(); ++row) {
        const PrefModelElement *e = rows.at(row);
        bool match = true;
        for (auto it = wanted.cbegin(); it != wanted.cend() && match; ++it) {
            // A property the row does not have reads as an invalid value, which fails the match
            // instead of comparing equal to empty text.
            const QVariant value = e->property(it.key().constData());
            match = value.isValid() && value.toString() == it.value();
        }
        if (match)
            return row;
    }
    return -1;
}

// Compares QVariants, not their text as getIndexbyRole does, and returns the first match.
PrefModelElement *PrefModel::getInstanceByProperty(const QString &property,
                                                   const QVariant &value) const
{
    const QByteArray name = property.toUtf8();
    for (PrefModelElement *row : rows) {
        const QVariant current = row->property(name.constData());
        if (current.isValid() && current == value)
            return row;
    }
    return nullptr;
}

int PrefModel::getIndexByInstance(PrefModelElement *instance) const
{
    return rows.indexOf(instance);
}

QQmlListProperty<PrefModelElement> PrefModel::list()
{
    // The second argument is the data pointer that the static callbacks cast back to the model.
    return QQmlListProperty<PrefModelElement>(this, this, &PrefModel::listAppend,
                                              &PrefModel::listCount, &PrefModel::listAt,
                                              &PrefModel::listClear);
}

// Role 259 stands for the row's property "permission"; the row object itself
// (role 279) cannot be written.
bool PrefModel::writeRole(int row, const QVariant &value, int role)
{
    // The role is checked before the row, so an unknown role is logged even when the row is out of
    // range too.
    QByteArray name = roleNames().value(role);
    if (name.isEmpty()) {
        qCritical().noquote() << QStringLiteral("No role available for index ")
                                     + QString::number(role);
        return false;
    }
    if (row < 0 || row >= rows.size() || role == ROLE_INSTANCE)
        return false;
    // Under the role name "entryPermission" setProperty would add a dynamic property to the row
    // and leave the real one unchanged.
    if (role == ROLE_PERMISSION)
        name = QByteArrayLiteral("permission");
    rows.at(row)->setProperty(name.constData(), value);
    const QModelIndex changed = index(row, 0);
    emit dataChanged(changed, changed, {role});
    return true;
}

// A row deleted elsewhere leaves the model as a removed row, never as a
// dangling pointer.
void PrefModel::watch(PrefModelElement *row)
{
    // The model disposes of its rows: the QML engine must not collect them.
    QQmlEngine::setObjectOwnership(row, QQmlEngine::CppOwnership);
    // A row appended twice is still connected once; a single call of rowDestroyed clears all its
    // entries.
    connect(row, &QObject::destroyed, this, &PrefModel::rowDestroyed, Qt::UniqueConnection);
}

// Handles two ways a child leaves: one being destroyed is dropped from the list by address, while
// a living one that gets another parent stays listed and is watched from now on, since child
// events no longer report it.
void PrefModel::childEvent(QChildEvent *event)
{
    QAbstractListModel::childEvent(event);
    if (event->type() != QEvent::ChildRemoved)
        return;
    // A child in its destructor is no PrefModelElement any more.
    auto *row = qobject_cast<PrefModelElement *>(event->child());
    if (!row)
        rowDestroyed(event->child());
    else if (rows.contains(row))
        watch(row);
}

void PrefModel::rowDestroyed(QObject *object)
{
    // Runs backwards so that a removal does not shift entries still to be visited: for A, B, A,
    // index 2 goes first, then index 0, leaving B.
    for (int i = rows.size() - 1; i >= 0; --i) {
        // Addresses only: the row is no longer a PrefModelElement here.
        if (static_cast<const void *>(rows.at(i)) != static_cast<const void *>(object))
            continue;
        beginRemoveRows(QModelIndex(), i, i);
        rows.remove(i);
        endRemoveRows();
    }
}

void PrefModel::listAppend(QQmlListProperty<PrefModelElement> *list, PrefModelElement *element)
{
    static_cast<PrefModel *>(list->data)->append(element);
}

int PrefModel::listCount(QQmlListProperty<PrefModelElement> *list)
{
    return static_cast<PrefModel *>(list->data)->count();
}

PrefModelElement *PrefModel::listAt(QQmlListProperty<PrefModelElement> *list, int index)
{
    return static_cast<PrefModel *>(list->data)->get(index);
}

void PrefModel::listClear(QQmlListProperty<PrefModelElement> *list)
{
    static_cast<PrefModel *>(list->data)->clear();
}
