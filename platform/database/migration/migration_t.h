#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace database {
namespace migration {

// Brings persistent JSON of an older database version to the version of
// this library. Stateless: every function may run on any thread at once.
//
// Layout changes by major version:
// 1 -> 2: "items", "users" and "thermo" were flat maps of records and are
//   wrapped as "objects_list"; "elements" was a flat map of elements whose
//   type number was "type_index", with "page_stack" and "options" at the
//   top level; "drivers"/"knx_mode" was a number (0 kdrive, 1 baos,
//   2 automatic); "notify"/"sound_len" is now "sound_loop".
class migration_t
{
public:
    // The version of the data this library writes, and the protocol version.
    static const char *const DATABASE_VERSION;
    static const char *const COMUNICATION_VERSION;

    static migration_t *getInstance();

    // 0 nothing to do, 1 migration needed, -1 the data cannot be migrated
    // (unreadable or no longer supported version), -2 the data's major
    // version is higher than this library's.
    int needMigration(const QJsonObject &persistentJson) const;
    // The parts of the data's "versions"/"database" text (this library's
    // version when the data has none).
    QStringList versions(const QJsonObject &persistentJson) const;
    // Migrates in place; error is set to the negative needMigration code on
    // failure, and the object is then unchanged. True when the object is
    // current afterwards; data without a database version is given this
    // library's versions.
    bool migrate_persistent(QJsonObject &persistentJson, int &error) const;

    static int currentMajor();

private:
    migration_t() = default;

    // Data without a database version is of this library's version.
    static void stampVersions(QJsonObject &json);
    static void migrate_1_to_2(QJsonObject &json);
};

} // namespace migration
} // namespace database
