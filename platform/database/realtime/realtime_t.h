#pragma once

#include "definition/service_t.h"
#include "definition/type_smartbutton_state_t.h"
#include "realtime/rt_data_t.h"
#include "realtime/rt_handler_topic_t.h"
#include "utility/part_t.h"
#include "FileFailure.h"

#include <QJsonObject>
#include <QString>

namespace database {
namespace realtime {

// The realtime part: the panel's live state (rt_data_t), its file, its
// requests ("request/DB/realtime/…") and the statuses that change it.
class realtime_t : public utility::part_t
{
    Q_OBJECT

public:
    explicit realtime_t(database::definition::service_t service, QObject *parent = nullptr);
    ~realtime_t() override;

    database::definition::service_t getService() const;
    rt_data_t *getData() const;
    rt_handler_topic_t *getHandlerTopic() const;

    // Replaces the live state with the realtime file's JSON. A file written
    // for another persistent major version is dropped (the state stays
    // empty until the panel sends its own). Values that cannot be read are
    // skipped (see rt_data_t::load) and counted in `errors`; false when
    // nothing was loaded.
    bool loadFromJson(const QJsonObject &json, int persistentMajor, int &errors);
    QJsonObject getJdata() const;
    // Writes the live state whole or not at all (indented, compact when
    // `compact`); `error`, when given, gets the reason of a failure, or,
    // with true, why the file's folder is not on disk yet
    // (json_file_t::write).
    bool saveToFile(const QString &path, bool compact = false, ::utility::files::FileFailure *error = nullptr) const;

    // Applies a status packet and emits the change signals.
    void update(const QJsonObject &statusPacket);

    // Asks the panel to record the smart button into a scenario (or stop).
    void requestSetRecIndexScena(database::definition::type_smartbutton_state_t state,
                                 const QString &scenarioKey);

    QObject *dataRoot() const override;
    QRecursiveMutex *dataLock() const override;

signals:
    void onRealtimeRequest(const QJsonObject &packet);
    void onRealtimeObjectNotExist(const QJsonObject &packet);
    void onRealtimeObjectError(const QJsonObject &packet, const QString &message);
    void onRealtimeErrorUpdateChangeDatabase(const QString &topic, const QString &message);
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

private:
    database::definition::service_t m_service;
    rt_data_t *m_data;
    rt_handler_topic_t *m_handler;
};

} // namespace realtime
} // namespace database
