// Arbitrary bytes as an ETS OPC export: read from a file and from memory,
// then merged, typed and linked by a rule as the import does. Nothing may
// crash or hang; both reads give the same rows, layout (and whether it was
// uncertain) and count of skipped lines, an uncertain layout is the name in
// the path, every address is a group address written without leading zeros,
// no more rows and skipped lines than the input has lines, every type is a known tag,
// a size placeholder or empty, a typeformat is "001" or empty, after the
// type pass no placeholder is left, and a linked datapoint's status is the
// address of another datapoint of its type.
#include "EtsExportReader.h"
#include "EtsImportLinker.h"
#include "EtsImportMerge.h"
#include "EtsImportRule.h"
#include "KnxDptTable.h"

#include "persistent/objects/ps_object_item_t.h"

#include <QByteArray>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using database::persistent::objects::ps_items_map;
using database::persistent::objects::ps_object_item_t;

namespace {

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_ets_import: %s\n", what);
    std::abort();
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Rows beyond this are read but not merged and linked (keeps a run short).
constexpr int LinkedRows = 400;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qInstallMessageHandler(quiet);
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    EtsExportReader::Summary fromMemory;
    const QVector<EtsExportRow> rows = EtsExportReader::parseText(EtsExportReader::decode(bytes), nullptr, &fromMemory);

    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("input.esf"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            fail("cannot write the input");
    }
    QVector<EtsExportRow> read;
    EtsExportReader::Summary fromFile;
    if (EtsExportReader::readFile(path, &read, nullptr, nullptr, nullptr, &fromFile) != EtsExportReader::ReadOk)
        fail("a written file did not read");
    if (read.size() != rows.size())
        fail("file and memory give different rows");
    if (fromFile.layout != fromMemory.layout || fromFile.layoutUncertain != fromMemory.layoutUncertain
        || fromFile.skipped != fromMemory.skipped)
        fail("file and memory give a different layout or skipped lines");
    if (fromFile.layoutUncertain && fromFile.layout != EtsExportReader::NameInPath)
        fail("an uncertain layout other than the name in the path");
    // Lines end at a LF, a CR LF or a lone CR; the first may be a data line.
    if (rows.size() + fromFile.skipped > bytes.count('\n') + bytes.count('\r') - bytes.count("\r\n") + 1)
        fail("more rows and skipped lines than lines");

    const QSet<QString> placeholders{QStringLiteral("1 BYTE"), QStringLiteral("2 BYTE"), QStringLiteral("3 BYTE"),
                                     QStringLiteral("4 BYTE")};
    std::vector<std::unique_ptr<ps_object_item_t>> owned;
    ps_items_map imported;
    for (int i = 0; i < rows.size(); ++i) {
        const EtsExportRow &row = rows.at(i);
        if (row.name != read.at(i).name || row.address != read.at(i).address || row.type != read.at(i).type)
            fail("file and memory give different rows");
        QString canonical;
        if (!EtsExportReader::isGroupAddress(row.address, &canonical) || canonical != row.address)
            fail("an address that is no group address, or not written plainly");
        if (!row.type.isEmpty() && !placeholders.contains(row.type) && KnxDptTable::index(row.type) < 0)
            fail("unknown type");
        if (!row.typeformat.isEmpty() && row.typeformat != QLatin1String("001"))
            fail("unknown typeformat");
        if (i >= LinkedRows)
            continue;
        owned.push_back(std::make_unique<ps_object_item_t>());
        ps_object_item_t *item = owned.back().get();
        item->setName(row.name);
        item->setCommand(row.address);
        item->setType(row.type);
        item->setTypeformat(row.typeformat);
        imported.insert(QString::number(i + 1), item);
    }

    ps_items_map result;
    if (!EtsImportMerge::merge(imported, {}, EtsImportMerge::Options(), &result))
        fail("the merge stopped by itself");
    if (result.size() != imported.size())
        fail("the merge lost datapoints");
    EtsImportMerge::dptPass(result);
    for (ps_object_item_t *item : qAsConst(result)) {
        if (placeholders.contains(item->getType()))
            fail("a placeholder is left after the type pass");
    }

    // Keywords from the input itself, so that links happen.
    EtsImportRule rule;
    rule.setCmd_keyword(rows.isEmpty() ? QStringLiteral("schalten") : rows.first().name.left(6));
    rule.setFb_keyword(rows.size() < 2 ? QStringLiteral("status") : rows.at(1).name.right(6));
    EtsImportLinker::apply(result, {&rule}, true);
    QHash<QString, QSet<QString>> addressesByType;
    for (ps_object_item_t *item : qAsConst(result))
        addressesByType[item->getType()].insert(item->getCommand());
    for (ps_object_item_t *item : qAsConst(result)) {
        if (!item->getStatus().isEmpty() && !addressesByType.value(item->getType()).contains(item->getStatus()))
            fail("a status address of another type or of nothing");
        if (item->getStatus() != item->getFeedback())
            fail("status and feedback differ");
    }
    return 0;
}
