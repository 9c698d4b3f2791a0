// Qt 5.15 leaks a few bytes in QJsonDocument::fromJson when a key repeats
// with an object value. The fuzz targets meet such input all the time, so
// their leak detection suppresses it (lsan.supp). Run under LeakSanitizer
// without the suppression this program shows the leak; once Qt no longer
// leaks, its test fails and the suppression goes.
#include <QByteArray>
#include <QJsonDocument>

#include <cstdio>

int main()
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(R"({"a": {"b": 1}, "a": {"c": 2}})"));
    std::printf("parsed: %s\n", document.isObject() ? "object" : "error");
    return 0;
}
