/*
 * Holds one import rule as a flat set of Qt properties, so code that works through the meta-object
 * system can create the object and read or write it by property name. Getters hand out the members
 * directly, while writes go through setters that compare first and signal afterwards. The class
 * only keeps values: it does not apply the rule and does not reject combinations of fields.
 */
#ifndef ETSIMPORTRULE_H
#define ETSIMPORTRULE_H

#include <QObject>
#include <QString>

// One post-processing rule of the ETS import, stored in the "rules" array of
// "etsimport.json". A write stores and signals only on a change.
class EtsImportRule : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int type READ getType WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString keyword READ getKeyword WRITE setKeyword NOTIFY keywordChanged)
    Q_PROPERTY(QString cmd_keyword READ getCmd_keyword WRITE setCmd_keyword NOTIFY cmd_keywordChanged)
    Q_PROPERTY(QString fb_keyword READ getFb_keyword WRITE setFb_keyword NOTIFY fb_keywordChanged)
    Q_PROPERTY(int addr_level READ getAddr_level WRITE setAddr_level NOTIFY addr_levelChanged)
    Q_PROPERTY(QString cmd_addr READ getCmd_addr WRITE setCmd_addr NOTIFY cmd_addrChanged)
    Q_PROPERTY(QString fb_addr READ getFb_addr WRITE setFb_addr NOTIFY fb_addrChanged)
    Q_PROPERTY(bool enabled READ getEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool addr_enabled READ getAddr_enabled WRITE setAddr_enabled NOTIFY addr_enabledChanged)
    Q_PROPERTY(bool name_enabled READ getName_enabled WRITE setName_enabled NOTIFY name_enabledChanged)

public:
    // The type property is a plain int, so a number outside this enum is stored and returned
    // unchanged. Stored rules carry the number, so a new type needs a new value and existing ones
    // must not be renumbered.
    enum RuleTypeEnum { RULE_TYPE_AUTOLINK_FEEDBACK = 0 };
    // Makes the enum's names reachable through the meta-object system; without it only the bare
    // numbers would be.
    Q_ENUM(RuleTypeEnum)

    Q_INVOKABLE explicit EtsImportRule(QObject *parent = nullptr);

    int getType() const { return type; }
    QString getName() const { return name; }
    QString getKeyword() const { return keyword; }
    QString getCmd_keyword() const { return cmd_keyword; }
    QString getFb_keyword() const { return fb_keyword; }
    int getAddr_level() const { return addr_level; }
    QString getCmd_addr() const { return cmd_addr; }
    QString getFb_addr() const { return fb_addr; }
    bool getEnabled() const { return enabled; }
    bool getAddr_enabled() const { return addr_enabled; }
    bool getName_enabled() const { return name_enabled; }

    // QString treats null and empty as equal, so replacing one by the other counts as no change
    // here.
    void setType(int value);
    void setName(const QString &value);
    void setKeyword(const QString &value);
    void setCmd_keyword(const QString &value);
    void setFb_keyword(const QString &value);
    void setAddr_level(int value);
    void setCmd_addr(const QString &value);
    void setFb_addr(const QString &value);
    void setEnabled(bool value);
    void setAddr_enabled(bool value);
    void setName_enabled(bool value);

signals:
    // The part before "Changed" must match the data member exactly, because the setter macro
    // builds the signal name from it. The argument is the value just stored.
    void typeChanged(int value);
    void nameChanged(QString value);
    void keywordChanged(QString value);
    void cmd_keywordChanged(QString value);
    void fb_keywordChanged(QString value);
    void addr_levelChanged(int value);
    void cmd_addrChanged(QString value);
    void fb_addrChanged(QString value);
    void enabledChanged(bool value);
    void addr_enabledChanged(bool value);
    void name_enabledChanged(bool value);

private:
    // A new rule is an enabled feedback auto-link rule, with name_enabled on and addr_enabled off,
    // until a writer sets something else.
    int type = RULE_TYPE_AUTOLINK_FEEDBACK;
    QString name = QLatin1String("");
    QString keyword = QLatin1String("");
    QString cmd_keyword = QLatin1String("");
    QString fb_keyword = QLatin1String("");
    int addr_level = 0;
    QString cmd_addr = QLatin1String("");
    QString fb_addr = QLatin1String("");
    bool enabled = true;
    bool addr_enabled = false;
    bool name_enabled = true;
};

#endif // ETSIMPORTRULE_H
