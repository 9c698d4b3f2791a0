/*
 * Flattens a map of minutes, each with its own item-to-value actions, into text rows for list
 * views, and turns an item and its value into a readable label. Rows come in through setActions,
 * which builds the new list first and touches the model only when that list differs. Element
 * details are fetched through the element store when a view asks for them, so they reflect the
 * store at that moment.
 */
#include "PresSimActionModel.h"

#include "DbMan.h"
#include "ElementStore.h"

#include "definition/type_object_t.h"
#include "persistent/objects/ps_object_element_t.h"
#include "presencesimulation/objects/psi_object_presencesimulation_minute_t.h"

using database::persistent::objects::ps_object_element_t;

namespace {

ps_object_element_t *elementOfItem(const QString &itemKey)
{
    ElementStore *store = DbMan::getInstance()->getElement_store();
    return store ? store->getFirstElementWithFunctionId(itemKey) : nullptr;
}

} // namespace

PresSimActionModel::PresSimActionModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int PresSimActionModel::rowCount(const QModelIndex &parent) const
{
    // Qt also asks for the children of a row; a flat list has to answer 0 there, or it would look
    // like a tree.
    return parent.isValid() ? 0 : rows.size();
}

QVariant PresSimActionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows.size())
        return QVariant();
    const QStringList &row = rows.at(index.row());
    switch (role) {
    case ROLE_MINUTE:
        return row.at(0);
    case ROLE_ACTION_ID:
        return row.at(1);
    case ROLE_ACTION_VALUE:
        return row.at(2);
    case ROLE_ELEMENT_ID: {
        ps_object_element_t *element = elementOfItem(row.at(1));
        return element ? QVariant(element->getId()) : QVariant();
    }
    case ROLE_ELEMENT_VALUE: {
        // The label comes back empty when the item has no element or no matching function; views
        // then get an invalid value instead of blank text.
        const QString label = actionLabel(row.at(1), row.at(2));
        return label.isEmpty() ? QVariant() : QVariant(label);
    }
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> PresSimActionModel::roleNames() const
{
    return {{ROLE_MINUTE, "action_minute"},        {ROLE_ACTION_ID, "action_id"},
            {ROLE_ACTION_VALUE, "action_value"},   {ROLE_ELEMENT_FUNCTION, "element_function"},
            {ROLE_ELEMENT_ID, "element_id"},       {ROLE_ELEMENT_VALUE, "element_value"}};
}

void PresSimActionModel::setActions(const MinuteMap &minutes)
{
    QList<QStringList> made;
    for (auto minute = minutes.cbegin(); minute != minutes.cend(); ++minute) {
        if (!minute.value())
            continue;
        const QMap<QString, QString> actions = minute.value()->getActions();
        for (auto action = actions.cbegin(); action != actions.cend(); ++action)
            made.append({minute.key(), action.key(), action.value()});
    }
    // The same rows again (the accessor refreshes on every read) change
    // nothing, so views keep their delegates.
    if (made == rows)
        return;
    // The old rows go first, so the new ones can be announced from 0: two minutes with 2 and 1
    // actions give rows 0 to 2. An empty list has to leave before beginInsertRows, whose last row
    // would be -1.
    clearRows();
    if (made.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, made.size() - 1);
    rows = made;
    endInsertRows();
}

void PresSimActionModel::clearRows()
{
    if (rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, rows.size() - 1);
    rows.clear();
    endRemoveRows();
}

QString PresSimActionModel::actionLabel(const QString &itemKey, const QString &value)
{
    ElementStore *store = DbMan::getInstance()->getElement_store();
    ps_object_element_t *element = store ? store->getFirstElementWithFunctionId(itemKey) : nullptr;
    if (!element)
        return QString();
    const QVariantMap functions = element->getFunction_map();
    QString functionKey;
    // The map leads from function key to item key, so the function of an item is found by
    // searching the values; the first match in key order wins.
    for (auto it = functions.cbegin(); it != functions.cend(); ++it) {
        if (it.value() == QVariant(itemKey)) {
            functionKey = it.key();
            break;
        }
    }
    if (functionKey.isEmpty())
        return QString();
    // The raw value stays in the label when none of the function's actions carries it.
    QString shown = value;
    const QMap<QString, QString> actions = store->getFunctionActions(element, functionKey);
    for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
        if (it.value() == value) {
            shown = store->getLocalizedFunctionAction(it.key(), database::definition::type_object_t::item.ToString(),
                                                      itemKey);
            break;
        }
    }
    const QString function = store->getLocalizedFunctionName(store->getFunctionEnum(functionKey), element);
    // The three-argument form fills all places in one pass, so a name that itself contains "%2" is
    // printed unchanged.
    return QStringLiteral("%1 - %2: %3").arg(element->getName(), function, shown);
}
