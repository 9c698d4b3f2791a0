/*
 * Holds the state of one row as plain members that the meta-object also exposes as properties.
 * PrefModel reads the members directly but writes them by property name, so member, property and
 * role name have to agree. The signals form two groups: those ending in Changed follow a property
 * write, while those starting with action report what the user did and leave the state alone. A
 * new field that the model should offer needs the member, the property and its signal here, and
 * the role, its name and its read case in PrefModel.
 */
#ifndef PREFMODELELEMENT_H
#define PREFMODELELEMENT_H

#include <QObject>
#include <QString>

// One row of a settings page. Every property is also a public member that
// builders may write directly (no signal) before the row is shown; writes
// through the meta-object compare first and signal a change once.
class PrefModelElement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString entryTitle MEMBER entryTitle NOTIFY entryTitleChanged)
    Q_PROPERTY(QString entrySubtitle MEMBER entrySubtitle NOTIFY entrySubtitleChanged)
    Q_PROPERTY(QString entryTarget MEMBER entryTarget NOTIFY entryTargetChanged)
    Q_PROPERTY(int permission MEMBER permission NOTIFY permissionChanged)
    Q_PROPERTY(QString entryInputPlaceholder MEMBER entryInputPlaceholder NOTIFY entryInputPlaceholderChanged)
    Q_PROPERTY(bool entryEnableArrow MEMBER entryEnableArrow NOTIFY entryEnableArrowChanged)
    Q_PROPERTY(bool entryEnableSwitch MEMBER entryEnableSwitch NOTIFY entryEnableSwitchChanged)
    Q_PROPERTY(bool entryEnableInputField MEMBER entryEnableInputField NOTIFY entryEnableInputFieldChanged)
    Q_PROPERTY(bool entryEnableIcon MEMBER entryEnableIcon NOTIFY entryEnableIconChanged)
    Q_PROPERTY(bool entryEnableThumbnail MEMBER entryEnableThumbnail NOTIFY entryEnableThumbnailChanged)
    Q_PROPERTY(QString entryThumbnailPic MEMBER entryThumbnailPic NOTIFY entryThumbnailPicChanged)
    Q_PROPERTY(int entryThumbnailFillMode MEMBER entryThumbnailFillMode NOTIFY entryThumbnailFillModeChanged)
    Q_PROPERTY(QString entryIconPic MEMBER entryIconPic NOTIFY entryIconPicChanged)
    Q_PROPERTY(int entryIconFillMode MEMBER entryIconFillMode NOTIFY entryIconFillModeChanged)
    Q_PROPERTY(QString entryInputFieldText MEMBER entryInputFieldText NOTIFY entryInputFieldTextChanged)
    Q_PROPERTY(QString entryInputFieldTextValidator MEMBER entryInputFieldTextValidator NOTIFY entryInputFieldTextValidatorChanged)
    Q_PROPERTY(QString entrySection MEMBER entrySection NOTIFY entrySectionChanged)
    Q_PROPERTY(bool entrySwitchChecked MEMBER entrySwitchChecked NOTIFY entrySwitchCheckedChanged)
    Q_PROPERTY(bool entryDisabled MEMBER entryDisabled NOTIFY entryDisabledChanged)
    Q_PROPERTY(bool entryVisible MEMBER entryVisible NOTIFY entryVisibleChanged)
    Q_PROPERTY(bool entryEnableSelectionText MEMBER entryEnableSelectionText NOTIFY entryEnableSelectionTextChanged)
    Q_PROPERTY(QString entrySelectionText MEMBER entrySelectionText NOTIFY entrySelectionTextChanged)
    Q_PROPERTY(QString entryTag MEMBER entryTag NOTIFY entryTagChanged)
    Q_PROPERTY(QString entryProperty MEMBER entryProperty NOTIFY entryPropertyChanged)
    Q_PROPERTY(bool entryChecked MEMBER entryChecked NOTIFY entryCheckedChanged)
    Q_PROPERTY(bool entrySelected MEMBER entrySelected NOTIFY entrySelectedChanged)
    Q_PROPERTY(int entryNumber MEMBER entryNumber NOTIFY entryNumberChanged)
    Q_PROPERTY(bool entryEnableEdit MEMBER entryEnableEdit NOTIFY entryEnableEditChanged)
    Q_PROPERTY(bool entryDisableClickAction MEMBER entryDisableClickAction NOTIFY entryDisableClickActionChanged)

public:
    // A parent is optional: PrefModel deletes a listed row without one itself, and a row that is
    // the model's child goes with the model.
    explicit PrefModelElement(QObject *parent = nullptr);
    ~PrefModelElement() override;

    // The emit methods let a delegate that holds the row through the entryInstance role trigger
    // its action signals.
    Q_INVOKABLE void emitActionSwitch(bool value);
    Q_INVOKABLE void emitActionEntryClicked();
    Q_INVOKABLE void emitActionEditClicked();
    Q_INVOKABLE void emitActionDeleteClicked();
    Q_INVOKABLE void emitActionTextinputChanged(const QString &value);
    Q_INVOKABLE void emitActionThumbnailClicked();
    Q_INVOKABLE void emitFocusChanged(bool value);

    // Assigning a member from C++ bypasses the property system, so bindings on it are not told;
    // use setProperty or PrefModel::set once the row is in use.
    QString entryTitle;
    QString entrySubtitle;
    QString entryTarget;
    // The one field without the entry prefix: its role is named "entryPermission", and PrefModel
    // translates the name when writing.
    int permission = 0;
    QString entryInputPlaceholder;
    bool entryEnableArrow = false;
    bool entryEnableSwitch = false;
    bool entryEnableInputField = false;
    bool entryEnableIcon = false;
    bool entryEnableThumbnail = false;
    QString entryThumbnailPic;
    int entryThumbnailFillMode = 0;
    QString entryIconPic;
    int entryIconFillMode = 0;
    QString entryInputFieldText;
    QString entryInputFieldTextValidator;
    QString entrySection;
    bool entrySwitchChecked = false;
    bool entryDisabled = false;
    // The only flag that starts as true, so a new row counts as visible without further setup.
    bool entryVisible = true;
    bool entryEnableSelectionText = false;
    QString entrySelectionText;
    QString entryTag;
    QString entryProperty;
    bool entryChecked = false;
    bool entrySelected = false;
    // Starts at -1 where the other integers start at 0, so an untouched row differs from one set
    // to 0; a getIndexbyRole search for "-1" finds it.
    int entryNumber = -1;
    bool entryEnableEdit = false;
    bool entryDisableClickAction = false;

signals:
    // Raised by the setter code that the MEMBER properties generate, with the new value and only
    // if it differs: writing "a" over "a" stays silent. PrefModel does not listen to these
    // signals, so its dataChanged comes from its own methods.
    void entryTitleChanged(const QString &value);
    void entrySubtitleChanged(const QString &value);
    void entryTargetChanged(const QString &value);
    void permissionChanged(int value);
    void entryInputPlaceholderChanged(const QString &value);
    void entryEnableArrowChanged(bool value);
    void entryEnableSwitchChanged(bool value);
    void entryEnableInputFieldChanged(bool value);
    void entryEnableIconChanged(bool value);
    void entryEnableThumbnailChanged(bool value);
    void entryThumbnailPicChanged(const QString &value);
    void entryThumbnailFillModeChanged(int value);
    void entryIconPicChanged(const QString &value);
    void entryIconFillModeChanged(int value);
    void entryInputFieldTextChanged(const QString &value);
    void entryInputFieldTextValidatorChanged(const QString &value);
    void entrySectionChanged(const QString &value);
    // Follows a write to entrySwitchChecked, whereas actionSwitch reports the user's action; a
    // handler of the latter that writes the property triggers this one if the value differs.
    void entrySwitchCheckedChanged(bool vlaue);
    void entryDisabledChanged(bool value);
    void entryVisibleChanged(bool value);
    void entryEnableSelectionTextChanged(bool value);
    void entrySelectionTextChanged(const QString &value);
    void entryTagChanged(const QString &value);
    void entryPropertyChanged(const QString &value);
    void entryCheckedChanged(bool);
    void entrySelectedChanged(bool value);
    void entryNumberChanged(int value);
    void entryEnableEditChanged(bool value);
    void entryDisableClickActionChanged(bool value);

    // From here on the signals have no property behind them, so repeated equal values are each
    // delivered.
    void actionSwitch(bool value);
    void actionEntryClicked();
    void actionEditClicked();
    void actionDeleteClicked();
    // Carries the text as an argument only; entryInputFieldText keeps its old value until someone
    // writes it.
    void actionTextinputChanged(const QString &value);
    void actionThumbnailClicked();
    // Raised by emitFocusChanged, whose name lacks the "Action" of the other emit methods.
    void actionFocusChanged(bool value);
};

#endif // PREFMODELELEMENT_H
