#include "NotifySounds.h"

#include "LibraryFunctions.h"
#include "classlogs.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace {

using Factory = NotifySounds *(*)(const QStringList &, const QStringList &);

struct Module
{
    Factory factory = nullptr;
    QString error;
};

constexpr char ModuleFile[] = "libtrelmark_notifysounds.so";

// The module's path: beside the program's own libraries, which the log
// library is one of. Asked of the loader, since a sanitizer's dlopen does
// not search the program's run path.
QString modulePath()
{
    Dl_info info;
    const auto *anchor = reinterpret_cast<const void *>(&::utility::logs::classlogs::getInstance);
    if (dladdr(anchor, &info) && info.dli_fname) {
        const QString folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
        const QString path = folder + QLatin1Char('/') + QLatin1String(ModuleFile);
        if (QFileInfo::exists(path))
            return path;
    }
    return QLatin1String(ModuleFile);
}

} // namespace

NotifySounds *NotifySounds::create(const QStringList &files, const QStringList &words, QString *error)
{
    // Loaded once; never unloaded, since the players' code lives there.
    static const Module module = [] {
        Module m;
        LibraryFunctions library(modulePath(), QStringLiteral("The sound module"));
        if (library.loaded())
            library.resolve(m.factory, "trelmark_make_notify_sounds");
        m.error = library.error();
        return m;
    }();
    if (!module.factory) {
        if (error)
            *error = module.error;
        return nullptr;
    }
    return module.factory(files, words);
}
