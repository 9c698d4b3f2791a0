#pragma once

#include <QFileInfo>
#include <QLibrary>
#include <QString>

#include <dlfcn.h>

// Functions of a C library that is loaded when they are first asked for,
// instead of with the program. The library is never unloaded: the functions
// resolved stay valid for good.
class LibraryFunctions
{
public:
    // Loads `name` (as QLibrary, e.g. "curl") of the major `version`;
    // `label` names the library in errors.
    LibraryFunctions(const QString &name, int version, const QString &label)
        : m_library(name, version)
        , m_label(label)
    {
        load();
    }

    // Loads the library file `fileName` (a path, or a file name for the
    // loader to find).
    LibraryFunctions(const QString &fileName, const QString &label)
        : m_library(fileName)
        , m_label(label)
    {
        load();
    }

    bool loaded() const { return m_library.isLoaded(); }

    // Sets `function` to the library's `symbol` (nullptr when missing,
    // which error() then reports).
    template <typename Function>
    void resolve(Function &function, const char *symbol)
    {
        function = reinterpret_cast<Function>(m_library.resolve(symbol));
        if (!function && m_error.isEmpty())
            m_error = QStringLiteral("%1 lacks the function %2").arg(m_label, QLatin1String(symbol));
    }

    // Empty while the library is loaded with every function resolved.
    QString error() const { return m_error; }

    // The path of `fileName` in the folder of the loaded library that holds
    // `anchor` (one of its functions), where the program's own modules lie;
    // the bare file name when it is not there. Asked of the loader, since a
    // sanitizer's dlopen does not search the program's run path.
    static QString besideLibraryOf(const void *anchor, const QString &fileName)
    {
        Dl_info info;
        if (dladdr(anchor, &info) && info.dli_fname) {
            const QString path = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath()
                                 + QLatin1Char('/') + fileName;
            if (QFileInfo::exists(path))
                return path;
        }
        return fileName;
    }

private:
    void load()
    {
        if (!m_library.load())
            m_error = QStringLiteral("%1 cannot be loaded: %2").arg(m_label, m_library.errorString());
    }

    QLibrary m_library;
    QString m_label;
    QString m_error;
};

// A set of library functions `Api`, loaded once by the first caller (the
// others wait for it) and kept for good.
template <typename Api>
class LoadedOnce
{
public:
    // `make` returns the loaded set, or nullptr with its argument set to
    // the reason.
    template <typename Make>
    explicit LoadedOnce(Make make)
        : m_api(make(&m_error))
    {
    }

    // The set, or nullptr with `error` (when given) set to the reason.
    const Api *get(QString *error) const
    {
        if (!m_api && error)
            *error = m_error;
        return m_api;
    }

private:
    QString m_error;
    const Api *m_api;
};
