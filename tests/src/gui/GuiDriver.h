#pragma once

#include "FileDialogAnswer.h"
#include "GuiMessages.h"
#include "GuiTexts.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class AppCore;
class QAbstractItemModel;
class QQuickItem;
class QQuickWindow;

// Drives the real interface of a running application core the way a user
// does: opens the preferences through the header, clicks entries and the
// back button, and reads what the pages show. Entries and texts are named
// in English and found in the language the program runs in. Each time the
// interface settles (a page on top, the runtime view still, a box open, the
// end of a case) every text on the screen is checked: a raw value, or in
// another language an English text, is a fault of the case.
class GuiDriver
{
public:
    explicit GuiDriver(AppCore *core);

    // A data folder of the program's own names below the current HOME, with
    // the user preferences given (merged into what is there).
    static QString dataRoot();
    static bool writeUserPref(const QVariantMap &values);
    // The language and the design a walk runs in: TRELMARK_WALK_LANGUAGE
    // (en_EN, de_DE, it_IT, fr_FR; English when not set) and
    // TRELMARK_WALK_DESIGN (light or dark; light when not set).
    static QString runLanguage();
    static int runDesign();

    // The texts of the language the program runs in.
    const GuiTexts &texts() const;
    // The English text as the program shows it now (where it is translated
    // apart by place, as at the place whose disambiguation has `place`).
    QString shown(const QString &english, const QString &place = QString()) const
    {
        return texts().shown(english, place);
    }
    // Whether the shown text is the English text in the program's language.
    bool isText(const QString &shown, const QString &english) const { return texts().matches(shown, english); }
    // Whether the preferences' title is the English text in that language.
    bool titleIs(const QString &english) const { return isText(navTitle(), english); }
    // Checks every text on the screen (see above); each fault once a case.
    void checkShownTexts();
    // Waits until the interface is quiet: over a few frames in a row the QML
    // engine has no object to make and the window's item tree keeps its
    // size. Counted in objects, not in frames: a busy indicator or the
    // cursor of a focused field draws frames for ever, while a settled
    // interface makes nothing, shown or hidden. `why` says what it still
    // made when not.
    bool waitForQuiet(QString *why = nullptr, int timeoutMs = 30000);
    // Each time the interface settles: a fault of the case when it does not
    // go quiet (checked once a case: an interface that never rests would
    // hold every later wait to its limit).
    void checkQuiet();
    // Untouched, the interface's thread sleeps until the header's clock
    // needs it. Waits until the window rests (two ticks of the clock with
    // no frame drawn between them), then watches the thread over a window:
    // true when it woke about as often as the clock ticked (the tick, its
    // handler, the frame of a new minute). `why` counts the wake-ups and
    // names what they were for.
    bool restsUntouched(QString *why);

    QQuickWindow *window() const;
    QObject *root() const;
    QQuickItem *prefWindow() const;
    QObject *prefStack() const;
    QQuickItem *currentPage() const;
    int depth() const;
    QString navTitle() const;
    bool prefsShown() const;
    // Slid out completely: a panel on its way out is not gone yet.
    bool prefsGone() const;

    // Waits until the loading screen is gone from the main window.
    bool waitForInterface(int timeoutMs = 30000);
    // Waits until the preferences window is loaded.
    bool waitForPrefWindow(int timeoutMs = 30000);
    // Opens the preferences the way the header's settings button does and
    // waits until the panel has slid in.
    bool openPrefs(int timeoutMs = 10000);
    bool waitForStackIdle(int timeoutMs = 10000);
    // Waits until the preferences have slid out completely.
    bool waitPrefsClosed(int timeoutMs = 10000);
    // Closes the preferences as a user does: the header's settings button,
    // or where the preferences cover it, their first page's back button.
    bool closePrefs();
    // Lets the window render a frame.
    void waitForFrame(int timeoutMs = 1000);

    // The filter of the current list page and the shown row of an entry
    // (-1 when the page shows no such entry).
    QAbstractItemModel *pageRows(QQuickItem *page) const;
    int entryRow(QQuickItem *page, const QString &title) const;
    QVariant entryData(QQuickItem *page, int row, int role) const;
    // The cell of a shown row, scrolled into view and, as far as the list
    // scrolls, clear of the page's add button that floats over its corner.
    QQuickItem *entryCell(QQuickItem *page, int row);

    bool clickItem(QQuickItem *item);
    // A click delivered at once, the event loop not run after it: what the
    // caller does next happens in the same turn, before a frame is drawn or
    // a slide moves on, however loaded the machine.
    bool clickInTurn(QQuickItem *item);
    // The tool button of the preferences' navigation bar, once it shows
    // `type` (any type for -1): clicked when it takes clicks again, and
    // waited for until it has acted (it acts after a short delay, locked
    // until then).
    bool clickTool(int type = -1);
    // Scrolls the flickables around the item until it is in view, as a user
    // would, then clicks it.
    bool tapInView(QQuickItem *item);
    // An item of the visual tree below `root`, by object name (delegates are
    // no QObject children of their view).
    static QQuickItem *findItem(QQuickItem *root, const QString &name);
    // Visible with all its parents, none of them fully transparent.
    static bool isVisibleOnScreen(const QQuickItem *item);
    // Visible with all its parents, each fully opaque: faded in completely.
    static bool isOpaqueOnScreen(const QQuickItem *item);
    // Every loader below the item that is asked for a document has it.
    static bool loadersSettled(QQuickItem *root);
    bool pressKey(int key);
    // Clicks the entry of the current page; true when a new page came on top.
    bool openEntry(const QString &title, QString *why = nullptr);
    // Clicks the switch of the entry; true when the entry's state changed.
    bool toggleEntrySwitch(const QString &title, QString *why = nullptr);
    // Selects the entry with the arrow keys and opens it with Return.
    bool openEntryByKeys(const QString &title, QString *why = nullptr);
    // The back button (or Escape); true when the stack got shallower.
    bool goBack(bool byKey = false);
    bool backToFirstPage();

    // Whether a visible text of the page contains `text`.
    bool pageShowsText(QQuickItem *page, const QString &text) const;
    QStringList pageTexts(QQuickItem *page) const;

    // Every visible item of the main window, popups included.
    QList<QQuickItem *> visibleItems() const;
    // The shown texts below `root` (the window when none) that stand in a
    // header, tile or row and do not fit: painted beyond their own box, or
    // beyond the header, tile or row. One line each, naming the text.
    QStringList textsOutOfFrame(QQuickItem *root = nullptr) const;
    // Whether a visible text of the main window contains `text`.
    bool windowShowsText(const QString &text) const;
    // Clicks the entry of the current page, whatever it opens.
    bool clickEntry(const QString &title);
    // Clicks the enabled button of the open box or hint whose text is
    // `label`; true once the button is gone from the screen.
    bool clickDialogButton(const QString &label);
    // Answers the next file dialog with a file, as a user picks one (and,
    // replacing, says yes when it asks whether to replace the file); a
    // newer answer or the end of the case drops it.
    void answerFileDialog(const QString &path, bool replacing = false);
    // Cancels the next file dialog, as a user does with its cancel button;
    // with a name, a picture of the dialog as `name`.png, where pictures go
    // (see shoot()).
    void cancelFileDialog(const QString &picture = QString());
    // The answer given last, which has noted what its dialog showed; null
    // once the case has ended.
    const FileDialogAnswer *fileDialogAnswer() const { return m_fileAnswer; }

    // Pushes a page by name on the preferences stack, as the program's own
    // roads do; the page once it is on top.
    QQuickItem *pushPage(const QString &name, const QVariantMap &params = QVariantMap());
    // The cell of an entry of the current page.
    QQuickItem *cellOf(const QString &title);
    // Types into the input of an entry and ends the edit as Return does.
    bool typeIntoEntry(const QString &title, const QString &text);
    // The open message box (the top one of several), its title and text,
    // and a click on one of its buttons (by property name) until it is gone.
    QObject *openBox() const;
    QString boxText(QObject *box) const;
    bool answerBox(const char *button);
    // Waits until a wizard closed and the preferences are back at `depth`.
    bool waitForWizardEnd(int depth);
    // Waits until the preferences stand still: no slide or resize running,
    // and either slid in with an idle page stack or gone.
    bool waitForPrefsSettled(int timeoutMs = 10000);
    // Waits until the window stands still: no animation of a limited run
    // running, no page stack, list or popup moving, no image loading; then
    // lets it render.
    bool waitForStill(int timeoutMs = 10000);

    // The runtime view: its page stack, which waits until the stack and the
    // swipe view stand still, and a tile scrolled into its page's view that
    // has stopped moving on the screen; `why` says where it stood when not.
    QObject *mainStack() const;
    bool waitForViewIdle();
    bool waitTileStill(QQuickItem *tile, QString *why = nullptr);

    // Opens the preferences and turns the configuration mode on, which logs
    // the administrator in (off first where it is on for another user).
    bool loginAdministrator(QString *why = nullptr);
    // The end of a case: the light design again, a frame, no file dialog
    // answer left; the faults among the messages since the case began.
    QString endCase();
    // The faults so far less the item model's reports of group addresses
    // in BAOS mode, one per address of a KNX datapoint at each reload of
    // the model (as many as the panel's changes cause, some of the items
    // changed since). `reports` counts them.
    QString takeFaultsBesideGroupAddressReports(int *reports);

    QImage grab();
    static void setDesign(int themeId);
    // With TRELMARK_SCREENS_DIR set, a picture of the window in that
    // folder: `name`.png as it is, or in both designs `name`_light.png and
    // `name`_dark.png, the run's design again after. In another language
    // than English the name begins with the language ("de_").
    void shoot(const QString &name);
    void shootDesigns(const QString &name);
    bool shooting() const { return !m_screens.isEmpty(); }
    AppCore *core() const { return m_core; }

private:
    bool waitFor(const std::function<bool()> &condition, int timeoutMs);
    // Whether an animation of the item or of an item above it runs, a list
    // above it moves or a stack above it changes views.
    static bool moving(const QQuickItem *item);
    void save(const QString &file);
    // The file of a picture named `name`.
    QString pictureFile(const QString &name) const;
    void answerNextFileDialog(const QString &path, FileDialogAnswer::Choice choice);
    QString placeOf(const QQuickItem *item) const;
    bool projectText(const QString &text) const;
    int windowItemCount() const;

    AppCore *m_core;
    QString m_screens;
    QPointer<FileDialogAnswer> m_fileAnswer;
    QSet<QString> m_shownFaults;
    bool m_loud = false;
    // What the walk typed into the program: a name as the user gives it.
    QSet<QString> m_typed;
};
