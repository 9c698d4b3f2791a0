/*
 * Gathers scalar, text, date, JSON, variant, enum, list and object properties in one class, so a
 * single instance can exercise a serializer across them. Most properties map straight to public
 * members; options and the item properties go through setters, and the group has a getter only.
 * The item setters share adopt(), which makes this object the parent of what it is given, so the
 * items also die with it. Defaults are partly non-zero, which lets a test tell an untouched
 * property from one that was cleared.
 */
#pragma once

#include "SampleGroup.h"
#include "SampleItem.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <QUuid>
#include <QVariant>

// One property of every supported kind. Item setters take ownership of the
// items they are given and delete the ones they replace.
class SampleSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool flag MEMBER m_flag)
    Q_PROPERTY(int count MEMBER m_count)
    Q_PROPERTY(uint size MEMBER m_size)
    Q_PROPERTY(qint64 big MEMBER m_big)
    Q_PROPERTY(quint64 ubig MEMBER m_ubig)
    Q_PROPERTY(double ratio MEMBER m_ratio)
    Q_PROPERTY(float scale MEMBER m_scale)
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(QStringList tags MEMBER m_tags)
    Q_PROPERTY(QByteArray blob MEMBER m_blob)
    Q_PROPERTY(QDateTime stamp MEMBER m_stamp)
    Q_PROPERTY(QDate day MEMBER m_day)
    Q_PROPERTY(QTime time MEMBER m_time)
    Q_PROPERTY(QUuid uuid MEMBER m_uuid)
    Q_PROPERTY(QUrl url MEMBER m_url)
    Q_PROPERTY(QJsonValue raw MEMBER m_raw)
    Q_PROPERTY(QJsonObject rawObject MEMBER m_rawObject)
    Q_PROPERTY(QJsonArray rawArray MEMBER m_rawArray)
    Q_PROPERTY(QVariant any MEMBER m_any)
    Q_PROPERTY(QVariantMap map MEMBER m_map)
    Q_PROPERTY(QVariantHash hash MEMBER m_hash)
    Q_PROPERTY(QVariantList list MEMBER m_list)
    Q_PROPERTY(Mode mode MEMBER m_mode)
    Q_PROPERTY(Options options READ options WRITE setOptions)
    Q_PROPERTY(QList<int> ints MEMBER m_ints)
    Q_PROPERTY(QList<double> doubles MEMBER m_doubles)
    Q_PROPERTY(QList<QString> strings MEMBER m_strings)
    Q_PROPERTY(QList<SampleItem::Kind> kinds MEMBER m_kinds)
    Q_PROPERTY(SampleItem *item READ item WRITE setItem)
    Q_PROPERTY(QList<SampleItem *> items READ items WRITE setItems)
    Q_PROPERTY(QMap<QString, SampleItem *> itemMap READ itemMap WRITE setItemMap)
    Q_PROPERTY(QHash<QString, SampleItem *> itemHash READ itemHash WRITE setItemHash)
    Q_PROPERTY(SampleGroup *global READ global CONSTANT)
    Q_PROPERTY(int transient MEMBER m_transient STORED false)
public:
    // Values run from 0 to 2, so 42 names no enumerator.
    enum Mode { Alpha, Beta, Gamma };
    Q_ENUM(Mode)
    enum Option { OptA = 1, OptB = 2, OptC = 4 };
    // The three bits combine to values from 0 to 7; 8 has a bit that no option declares.
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    Q_INVOKABLE explicit SampleSettings(QObject *parent = nullptr);

    Options options() const;
    void setOptions(Options options);
    SampleItem *item() const;
    // Null is accepted and deletes the current item.
    void setItem(SampleItem *item);
    QList<SampleItem *> items() const;
    void setItems(const QList<SampleItem *> &items);
    QMap<QString, SampleItem *> itemMap() const;
    void setItemMap(const QMap<QString, SampleItem *> &items);
    QHash<QString, SampleItem *> itemHash() const;
    void setItemHash(const QHash<QString, SampleItem *> &items);
    // Never null after construction. Callers change the group through this pointer, as there is no
    // setter to replace it.
    SampleGroup *global() const;

    bool m_flag = false;
    // Non-zero, so a count missing from the input can be told from a count of 0.
    int m_count = 7;
    uint m_size = 0;
    qint64 m_big = 0;
    quint64 m_ubig = 0;
    double m_ratio = 0.5;
    float m_scale = 1.0f;
    QString m_name = QStringLiteral("default");
    QStringList m_tags;
    QByteArray m_blob;
    QDateTime m_stamp;
    QDate m_day;
    QTime m_time;
    QUuid m_uuid;
    QUrl m_url;
    QJsonValue m_raw;
    QJsonObject m_rawObject;
    QJsonArray m_rawArray;
    QVariant m_any;
    QVariantMap m_map;
    QVariantHash m_hash;
    QVariantList m_list;
    Mode m_mode = Alpha;
    QList<int> m_ints;
    QList<double> m_doubles;
    QList<QString> m_strings;
    QList<SampleItem::Kind> m_kinds;
    // Declared with STORED false, which marks the property as not part of the persistent state.
    int m_transient = 0;

private:
    // Must run while the field still holds the old items; entries of the second list are kept.
    void adopt(const QList<SampleItem *> &before, const QList<SampleItem *> &after);

    // Private, unlike the MEMBER fields, so that writes have to pass through setOptions().
    Options m_options = OptA;
    SampleItem *m_item = nullptr;
    QList<SampleItem *> m_items;
    QMap<QString, SampleItem *> m_itemMap;
    QHash<QString, SampleItem *> m_itemHash;
    // Set in the constructor and freed as a child of this object.
    SampleGroup *m_global;
};

// Makes OptA | OptC yield Options instead of a plain integer. It has to stand outside the class,
// after Options is declared.
Q_DECLARE_OPERATORS_FOR_FLAGS(SampleSettings::Options)
