#ifndef CONVUTILITY_H
#define CONVUTILITY_H

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// XML project files as JSON trees, and the walk through such a tree.
class ConvUtility : public QObject
{
public:
    // Element name -> names of the child elements accepted under it.
    using XmlFilter = QMap<QString, QStringList>;

    // Codes of the "error" member of readXmlFile's result.
    enum ReadError { ReadErrorNone = 0, ReadErrorOpen = 1, ReadErrorXml = 3 };

    // Open accepted elements beyond this depth are an XML error.
    static constexpr int MaxDepth = 256;

    ConvUtility();

    static QJsonObject readXmlFile(const QString &path, const XmlFilter &filter);
    static QJsonValue getValueByPath(const QStringList &path, const QJsonObject &object);
    static QJsonArray toArray(const QJsonValue &value);
};

#endif // CONVUTILITY_H
