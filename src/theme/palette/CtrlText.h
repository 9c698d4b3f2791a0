#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

// Colour and font of a control's text.
class CtrlText : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)

public:
    explicit CtrlText(QObject *parent = nullptr);

    QColor color() const;
    QFont font() const;

    // Setters store and always emit; pointer setters neither delete nor reparent.
    void setColor(const QColor &value);
    void setFont(const QFont &value);

signals:
    void colorChanged(const QColor &value);
    void fontChanged(const QFont &value);

private:
    QColor m_color;
    QFont m_font;
};
