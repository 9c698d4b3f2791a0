// Arbitrary bytes as a terminal project file, read with the terminal
// filter and with no filter. Nothing may crash or hang; the result always
// carries the code 0 or 3, an error returns nothing else, every value in the
// tree is text, null, an object or an array of objects, the filter does not
// change whether the file reads, and a second read gives the same.
#include "ConvUtility.h"
#include "classlogs.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_import: %s\n", what);
    std::abort();
}

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

const ConvUtility::XmlFilter &terminalFilter()
{
    static const ConvUtility::XmlFilter filter{
        {"configuration", {}},
        {"header", {}},
        {"projects", {}},
        {"floors", {}},
        {"rooms", {}},
        {"functions", {}},
        {"group_addresses", {}},
        {"file", {"version", "created", "hash", "language_id"}},
        {"terminal", {"version", "instance", "hash"}},
        {"project", {"id", "name", "description", "type_id", "version", "created", "changed",
                     "system_id", "number"}},
        {"floor", {"id", "name", "level", "description"}},
        {"room", {"id", "name", "description", "type_id"}},
        {"function", {"id", "name", "type_id", "system_id", "function_for_id", "group"}},
        {"group_address", {"address", "address_name", "action", "dpt_id", "dpt_name"}},
    };
    return filter;
}

// Counts the members of the tree; aborts on a value the reader cannot make.
int checkTree(const QJsonObject &object, int depth)
{
    if (depth > ConvUtility::MaxDepth + 1)
        fail("tree deeper than the limit");
    int members = 0;
    for (auto it = object.begin(); it != object.end(); ++it) {
        ++members;
        const QJsonValue value = it.value();
        if (value.isObject()) {
            members += checkTree(value.toObject(), depth + 1);
        } else if (value.isArray()) {
            const QJsonArray array = value.toArray();
            if (array.size() < 2)
                fail("array of fewer than two records");
            for (const QJsonValue &item : array) {
                if (!item.isObject())
                    fail("array holds something other than objects");
                members += checkTree(item.toObject(), depth + 1);
            }
        } else if (!value.isString() && !value.isNull()) {
            fail("value that is neither text, null, object nor array");
        }
    }
    return members;
}

// Returns the member count of the tree, or -1 after an XML error.
int checkResult(QJsonObject result)
{
    const QJsonValue error = result.take(QStringLiteral("error"));
    if (!error.isObject() || error.toObject().size() != 1)
        fail("no error member");
    const int code = error.toObject().value(QStringLiteral("code")).toInt(-1);
    if (code == 3) {
        if (!result.isEmpty())
            fail("an XML error returned part of the tree");
        return -1;
    }
    if (code != 0)
        fail("unexpected code");
    if (result.size() > 1)
        fail("more than one root");
    return checkTree(result, 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir *const dir = [] {
        qInstallMessageHandler(quiet);
        ::utility::logs::classlogs::getInstance()->setVerbosityStdout(0);
        return new QTemporaryDir;
    }();
    if (!dir->isValid())
        fail("no temporary folder");
    if (size > size_t(std::numeric_limits<int>::max()))
        return 0;

    const QString path = dir->filePath(QStringLiteral("input.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        fail("cannot write the input");
    file.close();

    const QJsonObject all = ConvUtility::readXmlFile(path, {});
    const QJsonObject filtered = ConvUtility::readXmlFile(path, terminalFilter());
    const int allMembers = checkResult(all);
    const int filteredMembers = checkResult(filtered);
    // The filter skips elements but the reader still checks them.
    if ((allMembers < 0) != (filteredMembers < 0))
        fail("the filter changed whether the file reads");
    if (ConvUtility::readXmlFile(path, terminalFilter()) != filtered)
        fail("a second read differs");
    return 0;
}
