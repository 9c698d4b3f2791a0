#ifndef FAVORITES_H
#define FAVORITES_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// The favourites page of one panel: the ordered element keys and the tile
// design, stored as "favorites.json". The title and the page object are not
// stored.
class Favorites : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList element_list READ getElement_list WRITE setElement_list NOTIFY element_listChanged)
    Q_PROPERTY(int design READ getDesign WRITE setDesign NOTIFY designChanged)

public:
    Q_INVOKABLE explicit Favorites(QObject *parent = nullptr);

    Q_INVOKABLE int getFavoritesCount() const;

    QStringList getElement_list() const { return element_list; }
    void setElement_list(const QStringList &value);
    int getDesign() const { return design; }
    // Emits designChanged on every call, also without a change.
    void setDesign(int value);
    QString getName() const { return name; }

    // Title of the favourites page.
    QString name;
    // The interface object of the favourites page, attached by the application core.
    QPointer<QObject> pagePtr;

signals:
    void element_listChanged(QStringList elementList);
    void nameChanged(QString name);
    void designChanged(int design);

private:
    QStringList element_list;
    int design = 0;
};

#endif // FAVORITES_H
