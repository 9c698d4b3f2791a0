#ifndef CONVTERMINAL_H
#define CONVTERMINAL_H

#include "ConvUtility.h"
#include "TerminalRecords.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// One terminal project file being imported: the XML project of another KNX
// visualisation terminal, read into a JSON tree on construction and
// converted into a complete new panel database by convert(). The export and
// import page drives it: project choice, floor choice, then the database
// (progress tells which). Lives on the GUI thread; everything runs
// synchronously there.
class ConvTerminal : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int errorCode READ getErrorCode CONSTANT)
    Q_PROPERTY(QString errorMsg READ getErrorMsg CONSTANT)

public:
    enum CONV_TERMINAL_ERR_ENUM {
        CONV_TERMINAL_ERR_NOERROR = 0,
        CONV_TERMINAL_ERR_INCOMPATIBLE_VERSION = 1000,
        CONV_TERMINAL_ERR_NOT_SUPPORTED = 1001,
        CONV_TERMINAL_ERR_CONVERSION_FAILED_EMPTY_DB = 1002
    };
    Q_ENUM(CONV_TERMINAL_ERR_ENUM)

    enum CONV_TERMINAL_PROGRESS_ENUM {
        CONV_TERMINAL_PROGRESS_IDLE = 0,
        CONV_TERMINAL_PROGRESS_PROJECT_SELECTION = 1,
        CONV_TERMINAL_PROGRESS_FLOOR_SELECTION = 2,
        CONV_TERMINAL_PROGRESS_PROCESSING = 4,
        CONV_TERMINAL_PROGRESS_DONE = 5,
        CONV_TERMINAL_PROGRESS_ABORT = 6,
        CONV_TERMINAL_PROGRESS_DONE_CONF_DRIVER_HINT = 7,
        CONV_TERMINAL_PROGRESS_CONVERSION_FAILED = 8
    };
    Q_ENUM(CONV_TERMINAL_PROGRESS_ENUM)

    // Reads the file unless the import is refused (KNX BAOS mode, or the
    // product's switch off): errorCode tells the outcome.
    explicit ConvTerminal(QObject *parent = nullptr, const QString &path = QString());
    ~ConvTerminal() override;

    // The product ships with terminal import off (and works in KNX BAOS
    // mode, which refuses it too); this turns the import on as a product
    // with terminal import in KNX mode has it. The tests build and check
    // the import with it.
    static void setTerminalSupport(bool enabled);
    // Whether a converter may read files: the product's switch is on and
    // the panel does not work in KNX BAOS mode, or the import was turned on.
    static bool importAvailable();

    int getErrorCode() const { return errorCode; }
    QString getErrorMsg() const { return errorMsg; }

    Q_INVOKABLE int getProjectIndex() const;
    Q_INVOKABLE void setProjectIndex(int index);
    Q_INVOKABLE QList<int> getFloorSel() const;
    Q_INVOKABLE void setFloorSel(const QList<int> &indexes);
    // One step: asks for a project, then for floors, then builds the
    // database into convertedData. Emits exactly one progress value, last.
    Q_INVOKABLE void convert();
    Q_INVOKABLE QJsonObject getConvertedData() const;
    Q_INVOKABLE QString getLocalizedErrorMsg(int err_code) const;
    Q_INVOKABLE QString getLocalizedProcessMsg(int step) const;
    Q_INVOKABLE QStringList getFloors() const;
    Q_INVOKABLE QStringList getProjects() const;

    static TerminalFloor parseFloor(const QJsonObject &json);
    static TerminalRoom parseRoom(const QJsonObject &json);
    static TerminalFunction parseFunction(const QJsonObject &json);
    static TerminalGroupAddress parseGroupAddress(const QJsonObject &json);
    static QString getRoomTypeText(const TerminalRoom &room);

    // False (and errorCode 1000) when the file's format version is newer
    // than the supported one or no number.
    bool checkVersion();

    const QStringList pathFileVersion;
    const QString supportedFileVersion;
    const QStringList pathTerminalVersion;
    const QString supportedTerminalVersion;
    const QStringList pathProjects;
    const QStringList pathFloors;
    const QStringList pathRooms;
    const QStringList pathFunctions;
    const QStringList pathGroupAddresses;

signals:
    void progress(int step);

private:
    // Builds the database of the chosen project and floors.
    void build(const QJsonArray &floorList);

    QJsonObject xmlData;
    QJsonObject convertedData;
    int errorCode = CONV_TERMINAL_ERR_NOERROR;
    QString errorMsg;
    QString filePath;
    QString fileVersion;
    QString terminalVersion;
    QStringList floors;
    QStringList projects;
    int projectIndex = -1;
    QList<int> floorSel;
};

#endif // CONVTERMINAL_H
