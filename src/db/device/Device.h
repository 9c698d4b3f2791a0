#ifndef DEVICE_H
#define DEVICE_H

#include <QObject>
#include <QString>

class PrefModel;

// One known panel. Its eight stored properties form its entry in
// "devices.json"; its per-panel folder is the configuration folder followed
// by its `index`, and holds the panel's "comunication.json" while it is
// paired.
//
// An index is used in a path only when it is made of digits alone;
// folder work is refused, and logged, for any other index, and never leaves
// the configuration folder.
class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString serial READ getSerial WRITE setSerial NOTIFY serialChanged)
    Q_PROPERTY(int flags READ getFlags WRITE setFlags NOTIFY flagsChanged)
    Q_PROPERTY(QString index READ getIndex WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(int type READ getType WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString hostname READ getHostname WRITE setHostname NOTIFY hostnameChanged)
    Q_PROPERTY(QString ipaddress READ getIpaddress WRITE setIpaddress NOTIFY ipaddressChanged)
    Q_PROPERTY(QString knx_mode READ getKnx_mode WRITE setKnx_mode NOTIFY knx_modeChanged)
    Q_PROPERTY(bool paired READ getPaired NOTIFY pairedChanged STORED false)
    Q_PROPERTY(QString pairingUserName READ getPairingUserName WRITE setPairingUserName STORED false)
    Q_PROPERTY(QString pairingPassword READ getPairingPassword WRITE setPairingPassword STORED false)
    Q_PROPERTY(QString pairingInstallationId READ getPairingInstallationId WRITE setPairingInstallationId STORED false)

public:
    enum DeviceFlag {
        DEVICE_FLAG_LOCAL_MODE = 1,
        DEVICE_FLAG_OFFLINE_PROG = 2,
        DEVICE_FLAG_PENDING_OFFLINE_CHANGES = 4
    };
    Q_ENUM(DeviceFlag)

    enum DeviceType {
        DEVICE_TYPE_UNKNOWN = -1,
        DEVICE_TYPE_KNXONDRIX = 0
    };
    Q_ENUM(DeviceType)

    Q_INVOKABLE explicit Device(QObject *parent = nullptr);
    // Takes the source's parent, its stored properties, pairing credentials
    // and paired flag, without signals; gets an empty KNX-mode model of its
    // own and no index-change link.
    Device(const Device &other);
    Device &operator=(const Device &) = delete;

    Q_INVOKABLE bool getFlag(int flagEnum) const;
    Q_INVOKABLE QString getKnxMode() const;
    Q_INVOKABLE QString getLocalizedDeviceTypeName(int typeEnum) const;
    Q_INVOKABLE void checkPairing();
    Q_INVOKABLE void addPairing();
    Q_INVOKABLE void removePairing();
    Q_INVOKABLE void createFolder();
    Q_INVOKABLE void removeData();
    Q_INVOKABLE PrefModel *createKnxModeModel();

    QString getName() const { return name; }
    QString getSerial() const { return serial; }
    int getFlags() const { return flags; }
    QString getIndex() const { return index; }
    int getType() const { return type; }
    QString getHostname() const { return hostname; }
    QString getIpaddress() const { return ipaddress; }
    QString getKnx_mode() const { return knx_mode; }
    // Checks the pairing file first.
    bool getPaired();
    QString getPairingUserName() const { return pairingUserName; }
    QString getPairingPassword() const { return pairingPassword; }
    QString getPairingInstallationId() const { return pairingInstallationId; }
    bool getConnected() const { return connected; }

    void setName(const QString &value);
    void setSerial(const QString &value);
    void setFlags(int value);
    void setIndex(const QString &value);
    void setType(int value);
    void setHostname(const QString &value);
    void setIpaddress(const QString &value);
    void setKnx_mode(const QString &value);
    void setPairingUserName(const QString &value);
    void setPairingPassword(const QString &value);
    void setPairingInstallationId(const QString &value);
    void setConnected(bool value) { connected = value; }

    // The configuration folder, ending with "/": the one set with
    // setConfigFolder, else the product's (Info).
    static QString configFolder();
    static void setConfigFolder(const QString &folder);
    // True for a non-empty index of ASCII digits only.
    static bool isValidIndex(const QString &index);
    // The per-panel folder of an index (without a trailing "/"), or an empty
    // text when the index is refused or there is no absolute configuration
    // folder.
    static QString folderOfIndex(const QString &index);
    // Removes a per-panel folder with its content; a symbolic link is
    // removed itself, never followed. True when nothing is left.
    static bool removeFolder(const QString &path);
    // Whether something stands at the path that may be a panel's: anything
    // but nothing, or a folder that holds no more than what saves cut short
    // left. A link, a file and a folder this user may not list count.
    static bool holdsPanelFiles(const QString &path);
    // Flag arithmetic of the flag words: every bit of mask set or cleared,
    // and whether every bit of mask is set (a zero mask counts as set).
    static int setFlagBits(int field, int mask, bool value);
    static bool hasFlagBits(int field, int mask);

public slots:
    void onIndexChanged(QString value);

signals:
    void nameChanged(QString value);
    void serialChanged(QString value);
    void flagsChanged(int value);
    void indexChanged(QString value);
    void typeChanged(int value);
    void hostnameChanged(QString value);
    void ipaddressChanged(QString value);
    void pairedChanged(bool value);
    void knx_modeChanged(QString value);

private:
    friend class DeviceStore;

    QString pairingFilePath() const;
    void setPaired(bool value);

    QString name = QLatin1String("");
    QString serial = QLatin1String("");
    int flags = DEVICE_FLAG_LOCAL_MODE;
    QString index = QLatin1String("");
    int type = DEVICE_TYPE_UNKNOWN;
    QString hostname = QLatin1String("");
    QString ipaddress = QLatin1String("");
    QString knx_mode = QLatin1String("");
    bool paired = false;
    QString pairingUserName = QLatin1String("");
    QString pairingPassword = QLatin1String("");
    QString pairingInstallationId = QLatin1String("");
    bool connected = false;
    PrefModel *knxModeModel = nullptr;
};

#endif // DEVICE_H
