/*
 * Manages the converter object QML works with: creating one replaces the previous, and
 * cterminalChanged follows each change of the pointer.
 */
#include "DbMan.h"

#include <QQmlEngine>

ConvTerminal *DbMan::createTerminalConverter(QString file)
{
    delete cterminal.data();
    cterminal = new ConvTerminal(this, file);
    // Returned to QML, it stays the manager's.
    QQmlEngine::setObjectOwnership(cterminal, QQmlEngine::CppOwnership);
    emit cterminalChanged(cterminal);
    return cterminal;
}

void DbMan::destroyTerminalConverter()
{
    // Deferred deletion lets a call still running inside the converter return before the object is
    // destroyed.
    if (cterminal)
        cterminal->deleteLater();
    cterminal = nullptr;
    emit cterminalChanged(nullptr);
}

void DbMan::onImportExternalTerminal(QString file)
{
    if (!checkExternalImportAllowed())
        return;
    const QString stored = copyExternalFile(file);
    createTerminalConverter(stored.isEmpty() ? file : stored);
    cterminal->convert();
}
