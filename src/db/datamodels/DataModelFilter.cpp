/*
 * Decides which source rows a view shows. Qt calls filterAcceptsRow() for a row, and the mode
 * sends it either to the settings test (visibility, then permission or the proxy's expression,
 * then object class) or to the test against prepared role entries. Role numbers and entries are
 * cached until next needed: a new or reset source drops the numbers, a changed role map or exact
 * flag drops the entries.
 */
#include "DataModelFilter.h"

#include <QDebug>
#include <QMetaObject>
#include <QMetaType>
#include <QRegExp>

#include <exception>

namespace {

constexpr int PermissionRole = Qt::UserRole + 3; // PrefModel::ROLE_PERMISSION

const QByteArray VisibleRoleName = QByteArrayLiteral("entryVisible");

QRegularExpression searchExpression(const QString &pattern)
{
    QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    // An invalid pattern is searched literally: "a(" is escaped to "a\(" and finds that text,
    // still ignoring case.
    if (!expression.isValid())
        expression = QRegularExpression(QRegularExpression::escape(pattern),
                                        QRegularExpression::CaseInsensitiveOption);
    // Prepared ahead of use, as one expression is matched against many rows.
    expression.optimize();
    return expression;
}

} // namespace

DataModelFilter::DataModelFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    connect(this, &QAbstractProxyModel::sourceModelChanged, this,
            &DataModelFilter::watchSourceModel);
}

DataModelFilter::~DataModelFilter() = default;

void DataModelFilter::setFilterRoleName(const QByteArray &role)
{
    if (m_filterRole == role)
        return;
    m_filterRole = role;
    invalidateFilter();
    emit filterRoleChanged();
}

void DataModelFilter::setFilterValue(const QVariant &value)
{
    if (m_filterValue == value && m_filterValue.isValid() == value.isValid())
        return;
    m_filterValue = value;
    invalidateFilter();
    emit filterValueChanged();
}

void DataModelFilter::setFilterItemClass(const QString &className)
{
    if (m_filterItemClass == className)
        return;
    m_filterItemClass = className;
    invalidateFilter();
    emit filterItemClassChanged(m_filterItemClass);
}

void DataModelFilter::setFilterMode(int mode)
{
    if (m_filterMode == mode)
        return;
    m_filterMode = mode;
    invalidate();
    emit filterModeChanged();
}

// Stores the map and drops the entries built from the old one. The rows are not tested again here;
// update() does that.
void DataModelFilter::setFilterMultiRoles(const QVariantMap &roles)
{
    if (m_filterMultiRoles == roles)
        return;
    m_filterMultiRoles = roles;
    dropPreparedEntries();
    emit filterMultiRolesChanged(m_filterMultiRoles);
}

void DataModelFilter::setFilterMultiRolesAndOr(bool orMode)
{
    if (m_filterMultiRolesAndOr == orMode)
        return;
    m_filterMultiRolesAndOr = orMode;
    emit filterMultiRolesAndOrChanged(m_filterMultiRolesAndOr);
}

void DataModelFilter::setExactMatch(bool exact)
{
    if (m_exactMatch == exact)
        return;
    m_exactMatch = exact;
    // Entries hold expressions only while exact matching is off, so they must be rebuilt for the
    // new setting.
    dropPreparedEntries();
    emit exactMatchChanged(m_exactMatch);
}

void DataModelFilter::setFilterPermission(int permission)
{
    if (m_filterPermission == permission)
        return;
    m_filterPermission = permission;
    invalidate();
    emit filterPermissionChanged(m_filterPermission);
}

void DataModelFilter::update()
{
    invalidate();
}

void DataModelFilter::insertFilter(const QString &role, const QString &expression)
{
    m_filterMultiRoles.insert(role, expression);
    dropPreparedEntries();
}

void DataModelFilter::removeFilter(const QString &role)
{
    m_filterMultiRoles.remove(role);
    dropPreparedEntries();
    invalidateFilter();
}

void DataModelFilter::clearFilter()
{
    m_filterMultiRoles.clear();
    dropPreparedEntries();
    invalidateFilter();
}

void DataModelFilter::sortColumn(int column)
{
    sort(column, Qt::AscendingOrder);
}

// Gives -1 without a source and also for a row the filter hides, since that row maps to an invalid
// index.
int DataModelFilter::mapRowIndexFromSource(int column, int row) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return -1;
    return mapFromSource(source->index(row, column)).row();
}

QVariant DataModelFilter::rowData(int row, int role) const
{
    return index(row, 0).data(role);
}

QVariant DataModelFilter::rowData(int row) const
{
    return rowData(row, 0);
}

bool DataModelFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // Keeps exceptions from passing through Qt's filtering code; a row whose test throws stays
    // visible.
    try {
        const QAbstractItemModel *source = sourceModel();
        if (!source)
            return true;
        const QModelIndex index = source->index(sourceRow, 0, sourceParent);
        if (m_filterMode == FILTER_MODEL_PREFMODEL)
            return acceptsPrefModelRow(index);
        return acceptsDefaultRow(index);
    } catch (...) {
        qCritical().noquote() << QStringLiteral("Filter error*********************************");
        return true;
    }
}

bool DataModelFilter::filterAcceptsColumn(int sourceColumn, const QModelIndex &sourceParent) const
{
    Q_UNUSED(sourceColumn)
    Q_UNUSED(sourceParent)
    return true;
}

bool DataModelFilter::acceptsPrefModelRow(const QModelIndex &index) const
{
    const QVariant visible = index.data(roleNumber(VisibleRoleName));
    if (visible.isValid() && !visible.toBool())
        return false;

    const int role = roleNumber(m_filterRole);
    const QVariant value = index.data(role);
    // Comes before the permission and class tests, so a row without a value for the filter role
    // stays visible even when a class is set.
    if (!value.isValid())
        return true;

    if (role == PermissionRole) {
        const int needed = value.toInt();
        // One common bit is enough: with permission 4, a row needing 6 passes and one needing 3 is
        // hidden. A need of 0 passes for everyone.
        if (needed != 0 && (needed & m_filterPermission) == 0)
            return false;
    } else if (!matchesOwnExpression(value.toString())) {
        return false;
    }

    if (m_filterItemClass.isEmpty())
        return true;
    // A value that holds no object has no class to compare.
    const QObject *object = qvariant_cast<QObject *>(value);
    // Compares the object's own class name, including any namespace, so an instance of a subclass
    // does not pass.
    return object && QString::fromLatin1(object->metaObject()->className()) == m_filterItemClass;
}

bool DataModelFilter::acceptsDefaultRow(const QModelIndex &index) const
{
    // Must come before the loop: in OR mode, a run over no entries would end by rejecting the row.
    if (m_filterMultiRoles.isEmpty())
        return true;
    prepareEntries();
    for (const Entry &entry : qAsConst(m_entries)) {
        const bool match = entryMatches(entry, index);
        if (m_filterMultiRolesAndOr && match)
            return true;
        if (!m_filterMultiRolesAndOr && !match)
            return false;
    }
    return !m_filterMultiRolesAndOr;
}

// One hit of any text on any role satisfies the entry, in AND mode too, because the mode only
// joins entries. Roles without a valid value are skipped; if all of them lack one, the entry
// fails.
bool DataModelFilter::entryMatches(const Entry &entry, const QModelIndex &index) const
{
    if (entry.roles.isEmpty())
        return true;
    for (const QByteArray &name : entry.roles) {
        const QVariant value = index.data(roleNumber(name));
        if (!value.isValid())
            continue;
        const QString plain = value.toString();
        if (m_exactMatch) {
            // Whole text and case must agree here, unlike the expressions below, which find a part
            // and ignore case.
            if (entry.texts.contains(plain))
                return true;
            continue;
        }
        QString text = plain;
        // A list of a and b gets "{a,b}" appended, so patterns can find its items. In OR mode only
        // the toString() text is searched.
        if (!m_filterMultiRolesAndOr && value.userType() == QMetaType::QStringList) {
            const QStringList items = value.toStringList();
            if (!items.isEmpty())
                text += QLatin1Char('{') + items.join(QLatin1Char(',')) + QLatin1Char('}');
        }
        for (const QRegularExpression &expression : entry.expressions) {
            if (expression.match(text).hasMatch())
                return true;
        }
    }
    return false;
}

// The proxy's own expression; an invalid one matches as plain text.
bool DataModelFilter::matchesOwnExpression(const QString &text) const
{
    const QRegularExpression expression = filterRegularExpression();
    // A non-empty QRegularExpression takes precedence; the QRegExp is consulted only without one,
    // and with neither set every text passes.
    if (!expression.pattern().isEmpty()) {
        if (expression.isValid())
            return expression.match(text).hasMatch();
        const Qt::CaseSensitivity cs =
            expression.patternOptions() & QRegularExpression::CaseInsensitiveOption
                ? Qt::CaseInsensitive
                : Qt::CaseSensitive;
        return text.contains(expression.pattern(), cs);
    }
    const QRegExp regExp = filterRegExp();
    if (regExp.isEmpty())
        return true;
    if (regExp.isValid())
        return regExp.indexIn(text) != -1;
    return text.contains(regExp.pattern(), regExp.caseSensitivity());
}

int DataModelFilter::roleNumber(const QByteArray &name) const
{
    if (!m_roleNumbersValid) {
        m_roleNumbers.clear();
        if (const QAbstractItemModel *source = sourceModel()) {
            const QHash<int, QByteArray> names = source->roleNames();
            for (auto it = names.cbegin(); it != names.cend(); ++it) {
                // The lowest number wins when a name is given twice.
                auto known = m_roleNumbers.find(it.value());
                // QHash iterates in no fixed order; the comparison makes 258 win over 260
                // whichever comes first.
                if (known == m_roleNumbers.end() || it.key() < known.value())
                    m_roleNumbers.insert(it.value(), it.key());
            }
        }
        m_roleNumbersValid = true;
    }
    // An unknown name gives 0, which is Qt::DisplayRole, so callers then read the display value.
    return m_roleNumbers.value(name, 0);
}

// Key "name/serial" with value "kitchen,hall" becomes one entry with two roles and two texts, thus
// four pairings to try. Every comma separates, so a pattern cannot contain one, and blanks beside
// it are kept: "a, b" gives "a" and " b".
void DataModelFilter::prepareEntries() const
{
    if (m_entriesValid)
        return;
    m_entries.clear();
    for (auto it = m_filterMultiRoles.cbegin(); it != m_filterMultiRoles.cend(); ++it) {
        Entry entry;
        const QStringList names = it.key().split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString &name : names)
            entry.roles.append(name.toUtf8());
        const QStringList parts = it.value().toString().split(QLatin1Char(','));
        for (const QString &part : parts) {
            if (part != QLatin1String(" "))
                entry.texts.append(part);
        }
        // A value of a single space leaves no text; "." used as an expression then asks for at
        // least one character.
        if (entry.texts.isEmpty())
            entry.texts.append(QStringLiteral("."));
        if (!m_exactMatch) {
            for (const QString &text : qAsConst(entry.texts))
                entry.expressions.append(searchExpression(text));
        }
        m_entries.append(entry);
    }
    m_entriesValid = true;
}

void DataModelFilter::dropPreparedEntries()
{
    m_entries.clear();
    m_entriesValid = false;
}

void DataModelFilter::watchSourceModel()
{
    m_roleNumbersValid = false;
    // Ends the watch on the previous source, whose resets would otherwise keep clearing the
    // numbers of the new one.
    disconnect(m_sourceResetConnection);
    if (QAbstractItemModel *source = sourceModel()) {
        m_sourceResetConnection = connect(source, &QAbstractItemModel::modelAboutToBeReset, this,
                                          [this]() { m_roleNumbersValid = false; });
    }
}
