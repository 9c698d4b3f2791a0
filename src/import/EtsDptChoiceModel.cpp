/*
 * Serves rows of an import table as a list model and creates a PrefModelElement for a row only
 * when one is asked for or the row is written to. Until then data() answers from the spans
 * gathered in the constructor. Once made, the element holds the row's state, and data(),
 * entryAt(), tagAt() and sectionAt() read it, so changes to it are seen. element() fills made and
 * rowOfMade together, which link rows and elements both ways.
 */
#include "EtsDptChoiceModel.h"

#include "KnxDptTable.h"

#include <QQmlEngine>

using Table = EtsImportTable;

EtsDptChoiceModel::EtsDptChoiceModel(std::shared_ptr<EtsImportTable> table,
                                     const QVector<EtsImportMerge::DptChoice> &rows, QObject *parent)
    : PrefModel(parent)
    , table(std::move(table))
    , blank(new PrefModelElement(this))
{
    // blank answers the roles that data() has no span for, so these flags must match the ones
    // element() sets, or a row would change its look once its element is made.
    blank->entryEnableSelectionText = true;
    blank->entryEnableArrow = true;
    // Labels are looked up once per type and subtype.
    Table::Memo<QPair<quint64, quint64>, Table::Span> labels;
    choices.reserve(rows.size());
    for (const EtsImportMerge::DptChoice &choice : rows) {
        // Plain table would name the constructor's parameter here, which was already moved into
        // the member and is empty.
        const int row = this->table->entries().at(choice.entry).row;
        const Table::Span tag = this->table->row(row).fields[Table::Type];
        const Table::Span section = this->table->row(row).fields[Table::Typeformat];
        const Table::Span label = labels.get(qMakePair(Table::idOf(tag), Table::idOf(section)), [&] {
            return this->table->shared(KnxDptTable::label(this->table->text(tag), this->table->text(section)));
        });
        choices.append({choice.entry, choice.placeholder, tag, section, label});
    }
}

int EtsDptChoiceModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : choices.size();
}

QString EtsDptChoiceModel::key(int row) const
{
    return table->keyText(table->entries().at(choices.at(row).entry).key);
}

// Expects a row in range; data(), setData() and get() check it before calling.
PrefModelElement *EtsDptChoiceModel::element(int row) const
{
    auto found = made.constFind(row);
    if (found != made.cend())
        return found.value();
    const Choice &choice = choices.at(row);
    auto *e = new PrefModelElement(const_cast<EtsDptChoiceModel *>(this));
    // made keeps the pointer for later calls, so the QML engine must not garbage collect the
    // element.
    QQmlEngine::setObjectOwnership(e, QQmlEngine::CppOwnership);
    e->entryTarget = key(row);
    e->entryTitle = table->fieldText(table->entries().at(choice.entry).row, Table::Name);
    e->entrySubtitle = table->text(choice.placeholder);
    e->entryTag = table->text(choice.tag);
    e->entrySection = table->text(choice.section);
    e->entrySelectionText = table->text(choice.selection);
    e->entryEnableSelectionText = true;
    e->entryEnableArrow = true;
    made.insert(row, e);
    rowOfMade.insert(e, row);
    return e;
}

QVariant EtsDptChoiceModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= choices.size())
        return QVariant();
    if (role == ROLE_INSTANCE)
        return QVariant::fromValue(element(row));
    const auto found = made.constFind(row);
    if (found != made.cend())
        return roleOf(found.value(), role);
    const Choice &choice = choices.at(row);
    switch (role) {
    case ROLE_TITLE: return table->fieldText(table->entries().at(choice.entry).row, Table::Name);
    case ROLE_SUBTITLE: return table->text(choice.placeholder);
    case ROLE_NAVI_TARGET: return key(row);
    case ROLE_TAG: return table->text(choice.tag);
    case ROLE_SECTION: return table->text(choice.section);
    case ROLE_SELECTION_TEXT: return table->text(choice.selection);
    default: return roleOf(blank, role);
    }
}

// Writing makes the row's element if there is none yet, because the spans in choices stay as
// built. The role's name serves as the property name, except for ROLE_PERMISSION, which is mapped
// by hand; a role without a name is refused.
bool EtsDptChoiceModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const QByteArray name = role == ROLE_PERMISSION ? QByteArrayLiteral("permission") : roleNames().value(role);
    const int row = index.row();
    if (name.isEmpty() || row < 0 || row >= choices.size() || role == ROLE_INSTANCE)
        return false;
    element(row)->setProperty(name.constData(), value);
    emit dataChanged(index, index, {role});
    return true;
}

PrefModelElement *EtsDptChoiceModel::get(int index) const
{
    return index >= 0 && index < choices.size() ? element(index) : nullptr;
}

// Gives -1 for null and for an element this model did not make.
int EtsDptChoiceModel::getIndexByInstance(PrefModelElement *instance) const
{
    return rowOfMade.value(instance, -1);
}

// While the element's target is still the row's own key, the stored entry is returned without a
// lookup. A changed target is looked up in the table by its key.
int EtsDptChoiceModel::entryAt(int row) const
{
    const auto found = made.constFind(row);
    if (found == made.cend() || found.value()->entryTarget == key(row))
        return choices.at(row).entry;
    return table->entryOfKey(found.value()->entryTarget);
}

EtsImportTable::Span EtsDptChoiceModel::tagAt(int row) const
{
    const auto found = made.constFind(row);
    // The element's tag may have been edited as text, so it is turned back into a span of the
    // table for the caller.
    return found == made.cend() ? choices.at(row).tag : table->shared(found.value()->entryTag);
}

EtsImportTable::Span EtsDptChoiceModel::sectionAt(int row) const
{
    const auto found = made.constFind(row);
    return found == made.cend() ? choices.at(row).section : table->shared(found.value()->entrySection);
}
