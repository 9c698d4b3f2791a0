// Arbitrary bytes as a database file: the first byte picks the part (even:
// persistent, odd: realtime), the rest is parsed as JSON and, when it is an
// object, loaded into a new database. Nothing may crash; a refused load
// changes nothing; what the library holds after a load must load again
// without errors to the same content, and a second load of the same input
// must change nothing and count the same errors as the first.
#include "classlogs.h"
#include "database_t.h"
#include "migration/migration_t.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

using database::database_t;

namespace {

std::unique_ptr<database_t> makeDatabase()
{
    return std::make_unique<database_t>(database::definition::service_t::offline,
                                        database::definition::type_brand_t::KAVORI,
                                        database::persistent::definition::ps_knx_mode_t::baos);
}

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_database: %s\n", what);
    std::abort();
}

// Loads into one part; returns the part's JSON before and after.
bool loadPart(database_t &db, bool realtime, const QJsonObject &json, int &errors)
{
    if (realtime)
        return db.getRealtime()->loadFromJson(json, database::migration::migration_t::currentMajor(),
                                              errors);
    return db.getPersistent()->loadFromJson(json, errors);
}

QJsonObject partJson(const database_t &db, bool realtime)
{
    return realtime ? db.getRealtime()->getJdata() : db.getPersistent()->getJdata();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QCoreApplication *const app = [] {
        static int argc = 1;
        static char name[] = "fuzz_database";
        static char *argv[] = {name, nullptr};
        ::utility::logs::classlogs::getInstance()->setVerbosityStdout(0);
        return new QCoreApplication(argc, argv);
    }();
    Q_UNUSED(app)
    if (size < 1 || size > size_t(std::numeric_limits<int>::max()))
        return 0;
    const bool realtime = (data[0] & 1) != 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, int(size - 1));
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject())
        return 0;
    const QJsonObject json = document.object();

    {
        const auto db = makeDatabase();
        const QJsonObject before = partJson(*db, realtime);
        int errors = 0;
        if (!loadPart(*db, realtime, json, errors)) {
            if (partJson(*db, realtime) != before)
                fail("a refused load changed the data");
        } else {
            const QJsonObject loaded = partJson(*db, realtime);
            int again = 0;
            if (!loadPart(*db, realtime, json, again) || partJson(*db, realtime) != loaded)
                fail("a second load of the same input changed the data");
            if (again != errors)
                fail("a second load of the same input counted other errors");

            const auto fresh = makeDatabase();
            int reloadErrors = 0;
            if (!loadPart(*fresh, realtime, loaded, reloadErrors) || reloadErrors != 0)
                fail("the data the library holds does not load again");
            if (partJson(*fresh, realtime) != loaded)
                fail("the data the library holds loads to other data");
            if (!realtime && fresh->getPersistent()->getHash() != db->getPersistent()->getHash())
                fail("equal data with other hashes");
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
