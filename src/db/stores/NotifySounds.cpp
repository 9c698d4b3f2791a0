#include "NotifySounds.h"

#include <dlfcn.h>

namespace {

using Factory = NotifySounds *(*)(const QStringList &, const QStringList &);

struct Module
{
    Factory factory = nullptr;
    QString error;
};

} // namespace

NotifySounds *NotifySounds::create(const QStringList &files, const QStringList &words, QString *error)
{
    // Loaded once, found beside the program's other libraries (its run
    // path); never unloaded, since the players' code lives there.
    static const Module module = [] {
        Module m;
        void *handle = dlopen("libtrelmark_notifysounds.so", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            m.error = QStringLiteral("The sound module cannot be loaded: %1").arg(QString::fromLocal8Bit(dlerror()));
            return m;
        }
        m.factory = reinterpret_cast<Factory>(dlsym(handle, "trelmark_make_notify_sounds"));
        if (!m.factory)
            m.error = QStringLiteral("The sound module lacks its players");
        return m;
    }();
    if (!module.factory) {
        if (error)
            *error = module.error;
        return nullptr;
    }
    return module.factory(files, words);
}
