#pragma once

#include <QString>

#include <memory>

namespace database {
namespace persistent {
namespace objects {
class ps_object_item_t;
}
} // namespace persistent
} // namespace database

// One BAOS datapoint (item) of a system function (clock, status-bar
// temperatures, presence simulation, smart button): picks its key and free
// BAOS object indexes, builds the item with its DPT's interpreter, writes
// it into the panel's item table and waits (bounded) for the database;
// without a confirmation the previous state goes back. A value made on the
// caller's stack for one datapoint; it owns the items it made.
class baos_item_detail_t
{
public:
    static constexpr int ApplyTimeoutMs = 5000;

    // An empty key (after trimming) gets a new item key, written back into
    // `key`. With `newCommandIndex` (`newStatusIndex`) an empty command
    // (status) address gets a free object index.
    baos_item_detail_t(QString &key, const QString &name, const QString &driverId, const QString &type,
                       const QString &typeformat, bool newCommandIndex, bool newStatusIndex, const QString &command,
                       const QString &status, int flags);
    ~baos_item_detail_t();
    baos_item_detail_t(const baos_item_detail_t &) = delete;
    baos_item_detail_t &operator=(const baos_item_detail_t &) = delete;

    void generate_item_detail(QString &key, const QString &name, const QString &driverId, const QString &type,
                              const QString &typeformat, bool newCommandIndex, bool newStatusIndex,
                              const QString &command, const QString &status, int flags);
    // True when the item table holds the item; false when nothing was
    // written (no item, not in configuration mode, no database) or when the
    // database did not confirm in time (then the previous state is
    // requested back).
    bool apply_to_database();
    void backup_previous_item();
    void rollback_item();

    QString getKey() const { return key; }
    // The generated item, or null.
    const database::persistent::objects::ps_object_item_t *getItem() const { return item.get(); }

private:
    QString key;
    std::unique_ptr<database::persistent::objects::ps_object_item_t> item;
    QString previous_key;
    std::unique_ptr<database::persistent::objects::ps_object_item_t> previous_item;
};
