#include "NotifySounds.h"

#include "LibraryFunctions.h"
#include "classlogs.h"

namespace {

using Factory = NotifySounds *(*)(const QStringList &, const QStringList &);

struct Module
{
    Factory factory = nullptr;
    QString error;
};

// The module lies beside the program's own libraries, which the log library
// is one of.
QString modulePath()
{
    return LibraryFunctions::besideLibraryOf(
        reinterpret_cast<const void *>(&::utility::logs::classlogs::getInstance),
        QStringLiteral("libtrelmark_notifysounds.so"));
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
