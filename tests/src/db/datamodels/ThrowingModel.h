#ifndef THROWINGMODEL_H
#define THROWINGMODEL_H

#include <QStringListModel>

// A string list whose role "boom" throws for the row "boom" and gives the
// row's text otherwise.
class ThrowingModel : public QStringListModel
{
    Q_OBJECT

public:
    static constexpr int BoomRole = Qt::UserRole + 1;

    explicit ThrowingModel(const QStringList &rows, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

#endif // THROWINGMODEL_H
