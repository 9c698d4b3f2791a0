#pragma once

#include "utility/record_t.h"

#include <QString>

namespace database {
namespace persistent {
namespace dbs {

// Versions of the persistent data: of the database layout and of the
// protocol of the program that wrote it (dotted, major first).
class ps_versions_t : public utility::record_t
{
    Q_OBJECT
    Q_PROPERTY(QString database READ getDatabase WRITE setDatabase)
    Q_PROPERTY(QString comunication READ getComunication WRITE setComunication)

public:
    Q_INVOKABLE explicit ps_versions_t(QObject *parent = nullptr);
    ps_versions_t(const ps_versions_t &other);

    Q_INVOKABLE QString getDatabase() const { return m_database; }
    Q_INVOKABLE QString getComunication() const { return m_comunication; }

    void setDatabase(const QString &version) { m_database = version; }
    void setComunication(const QString &version) { m_comunication = version; }

private:
    QString m_database;
    QString m_comunication;
};

} // namespace dbs
} // namespace persistent
} // namespace database
