#pragma once

#include "definition/service_t.h"
#include "definition/type_brand_t.h"
#include "persistent/definition/ps_knx_mode_t.h"
#include "persistent/ps_data_t.h"
#include "persistent/ps_handler_topic_t.h"
#include "utility/part_t.h"
#include "FileFailure.h"

#include <QJsonObject>
#include <QString>

namespace database {
namespace persistent {

// The persistent part: the panel's configuration (ps_data_t), its files,
// its requests ("request/DB/persistent/…") and the statuses that change it.
// Lives on the database's thread; update runs there, readers may call the
// tables from any thread.
class persistent_t : public utility::part_t
{
    Q_OBJECT

public:
    // Starts with the default data of the brand and KNX mode.
    persistent_t(database::definition::service_t service, database::definition::type_brand_t brand,
                 definition::ps_knx_mode_t knxMode, QObject *parent = nullptr);
    ~persistent_t() override;

    database::definition::service_t getService() const;
    ps_data_t *getData() const;
    ps_handler_topic_t *getHandlerTopic() const;

    // A JSON file's object; empty (and logged) when the file is missing,
    // unreadable or no JSON object. `unreadable`, when given, tells a file
    // that is there but could not be opened.
    QJsonObject readFromFile(const QString &path, bool *unreadable = nullptr) const;
    // Replaces the data with a persistent JSON object, migrating an older
    // version first. Values that cannot be read are skipped, logged and
    // counted in `errors`; when the object is unusable as a whole (empty,
    // unknown version, no database member) nothing changes, `errors` is
    // made negative and false is returned.
    bool loadFromJson(const QJsonObject &json, int &errors);
    // The data as JSON.
    QJsonObject getJdata() const;
    // Lower-case hex SHA-1 of the compact JSON text (UTF-8) of the data.
    QString getHash() const;
    // Writes the data whole or not at all (indented JSON, compact when
    // `compact`); false and a log line when the file cannot be written.
    // `hash`, when given, gets the getHash() of the data written; `error`
    // the reason of a failure, or, with true, why the file's folder is not
    // on disk yet (json_file_t::write).
    bool saveToFile(const QString &path, bool compact = false, QString *hash = nullptr,
                    ::utility::files::FileFailure *error = nullptr) const;
    // As saveToFile, for data taken before with getJdata().
    static bool saveJdataToFile(const QJsonObject &data, const QString &path, bool compact = false,
                                QString *hash = nullptr, ::utility::files::FileFailure *error = nullptr);

    // Applies a status packet and emits the change signals.
    void update(const QJsonObject &statusPacket);

    // Sends the whole data of `data` to the panel; null sends nothing.
    void requestSetDB(ps_data_t *data);

    QObject *dataRoot() const override;
    QRecursiveMutex *dataLock() const override;

    // The object a whole-database topic path ("DB") carries, migrated.
    static bool wholeDatabase(const QJsonValue &value, QJsonObject *json, QString *error);

signals:
    void onPersistentRequest(const QJsonObject &packet);
    void onPersistentObjectNotExist(const QJsonObject &packet);
    void onPersistentObjectError(const QJsonObject &packet, const QString &message);
    void onPersistentErrorUpdateChangeDatabase(const QString &topic, const QString &message);
    void onSaveRequest();

protected:
    void emitRequest(const QJsonObject &packet) override;
    void notify(const QJsonObject &packet, const QStringList &path) override;
    void emitObjectNotExist(const QJsonObject &packet) override;
    void emitObjectError(const QJsonObject &packet, const QString &message) override;
    void emitErrorUpdate(const QString &topic, const QString &message) override;
    bool applyValue(const QStringList &path, const QJsonValue &value,
                    utility::apply_result_t &result, QStringList *statusPath,
                    QJsonObject *extra) override;
    QJsonValue readValue(const QStringList &path, bool *found) const override;
    QList<QStringList> keepConsistent(const QStringList &path) override;

private:
    database::definition::service_t m_service;
    ps_data_t *m_data;
    ps_handler_topic_t *m_handler;
};

} // namespace persistent
} // namespace database
