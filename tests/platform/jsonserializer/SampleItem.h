#pragma once

#include <QObject>
#include <QString>

// A small record; declares itself polymorphic and counts its live instances.
class SampleItem : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("polymorphic", "true")
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(int value MEMBER m_value)
    Q_PROPERTY(Kind kind MEMBER m_kind)
public:
    enum class Kind { Light, Blind, Scene };
    Q_ENUM(Kind)

    Q_INVOKABLE explicit SampleItem(QObject *parent = nullptr);
    ~SampleItem() override;

    static int alive();

    QString m_name;
    int m_value = 0;
    Kind m_kind = Kind::Light;
};
