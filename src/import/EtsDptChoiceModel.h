#ifndef ETSDPTCHOICEMODEL_H
#define ETSDPTCHOICEMODEL_H

#include "EtsImportMerge.h"
#include "EtsImportTable.h"
#include "PrefModel.h"

#include <QHash>
#include <QVector>

#include <memory>

// The rows of the datapoint type choice of an ETS import: a datapoint of
// the import's table, its size and the type and subtype chosen for it.
// Rows are kept as spans of the table; the object of a row is made only
// when the list shows the row or a caller asks for it, and from then on
// holds the row.
class EtsDptChoiceModel : public PrefModel
{
    Q_OBJECT

public:
    EtsDptChoiceModel(std::shared_ptr<EtsImportTable> table, const QVector<EtsImportMerge::DptChoice> &choices,
                      QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    PrefModelElement *get(int index) const override;
    int getIndexByInstance(PrefModelElement *instance) const override;

    // The entry of the table a row stands for, -1 when its key is gone.
    int entryAt(int row) const;
    // The type and subtype chosen for a row, as shared spans of the table.
    EtsImportTable::Span tagAt(int row) const;
    EtsImportTable::Span sectionAt(int row) const;

private:
    struct Choice
    {
        int entry;
        EtsImportTable::Span placeholder;
        EtsImportTable::Span tag;
        EtsImportTable::Span section;
        EtsImportTable::Span selection;
    };

    PrefModelElement *element(int row) const;
    QString key(int row) const;

    std::shared_ptr<EtsImportTable> table;
    QVector<Choice> choices;
    PrefModelElement *blank;
    mutable QHash<int, PrefModelElement *> made;
    mutable QHash<PrefModelElement *, int> rowOfMade;
};

#endif // ETSDPTCHOICEMODEL_H
