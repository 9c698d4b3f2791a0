// Arbitrary bytes as an export file, read section by section in the order
// of a restore. Nothing may crash or inflate beyond the limit; a fault
// consumes nothing and the position never passes the end; a JSON section
// that was read writes back to a section that reads the same again.
#include "ExportFile.h"

#include <QByteArray>
#include <QJsonObject>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_export: %s\n", what);
    std::abort();
}

void checkPosition(const ExportFile &file, int before, ExportFile::Fault fault, int size)
{
    if (file.position() < 0 || file.position() > size)
        fail("position beyond the file");
    if (fault != ExportFile::FaultNone && file.position() != before)
        fail("a fault consumed bytes");
}

void takeJson(ExportFile &file, int size)
{
    const int before = file.position();
    QJsonObject json;
    const ExportFile::Fault fault = file.takeJson(&json);
    checkPosition(file, before, fault, size);
    if (fault != ExportFile::FaultNone)
        return;
    ExportFile again(ExportFile::jsonSection(json));
    QJsonObject reread;
    if (again.takeJson(&reread) != ExportFile::FaultNone || reread != json || again.remaining() != 0)
        fail("a section read does not write back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > size_t(std::numeric_limits<int>::max()))
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString identity = QStringLiteral("##FFKVQT|xvq");
    ExportFile::tailSignedWith(bytes.right(ExportFile::SigningTailSize), identity, true);

    // The whole input as one compressed block, under a small limit.
    QByteArray out;
    ExportFile::Fault why = ExportFile::FaultNone;
    if (ExportFile::uncompress(bytes, &out, 4096, &why) && out.size() > 4096)
        fail("inflated beyond the limit");
    if (why != ExportFile::FaultNone && !out.isEmpty())
        fail("a refused block left data");

    ExportFile file(bytes);
    for (int i = 0; i < 4; ++i) // versions, database, schedulers, scenary
        takeJson(file, bytes.size());
    int before = file.position();
    QJsonObject ets;
    bool present = false;
    ExportFile::Fault fault = file.takeEtsInfo(&ets, &present);
    checkPosition(file, before, fault, bytes.size());
    before = file.position();
    fault = file.skipObjectFunctionList(&present);
    checkPosition(file, before, fault, bytes.size());
    file.restIsTrailer(identity, true);
    return 0;
}
