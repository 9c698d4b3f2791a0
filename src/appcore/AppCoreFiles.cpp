// Local log, log mail and diagnostics archive, sharing, the file
// dialog and the folder and drive lists.

#include "AppCore.h"

#include "DbMan.h"
#include "Diagnostics.h"
#include "FileTelling.h"
#include "Info.h"
#include "PrefModelElement.h"
#include "classlogs.h"
#include "utility/json_file_t.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>

using namespace utility::logs;

// Runs the local log and gets its data out of the application, and serves the file dialog and the
// lists used to browse folders and drives. Enabling the log configures the shared log object,
// which level changes and clearing then use if it exists. A log mail is handed over by signal and
// ends when its status comes back, with the loading screen up in between. Sharing works in one go
// instead: it collects into a temporary folder, zips that and copies the archive to the place
// chosen in the dialog.
void AppCore::enableLocalLog(bool enable, int level)
{
    if (!enable) {
        stopLocalLog();
        return;
    }
    // Has to come first, since the log object is used without a check from here on.
    setUpLogging();
    Info *info = Info::getInstance();
    logObject->setlogFolderName(QStringLiteral("%1log").arg(info->getDataRootFolder()));
    logObject->setLogFileName(Info::getAppInfoLogFileName(), 5120, 5);

    // All four values go into one arg call. In a chain of calls, a host name containing something
    // like %2 would itself be taken for a place marker by the next call.
    const QString osLine = QStringLiteral("OS: %1, CPU: %2, hostname: %3, kernel: %4")
                               .arg(QSysInfo::prettyProductName(), QSysInfo::currentCpuArchitecture(),
                                    QSysInfo::machineHostName(), QSysInfo::kernelVersion());
    const QString appLine = QStringLiteral("APP: %1").arg(Info::getAppInfoVersion());
    logObject->setLogFileHeader(QStringLiteral("%1 %2\n%3\n").arg(Info::getAppInfoProduct(), osLine, appLine));

    const QString host = Info::getAppLogSmtpServer();
    const QString account = Info::getAppLogSmtpUser();
    const QString password = Info::getAppLogSmtpPass();
    const int port = Info::getAppLogSmtpPort();
    // Mail settings count only as a complete set: if the account, password or host is empty, or
    // the port is 0 or less, the log runs without them.
    if (!account.isEmpty() && !password.isEmpty() && !host.isEmpty() && port > 0)
        logObject->setSmtpConfig(account, password, host, port, 30000);

    QHash<QString, int> ignore;
    ignore.insert(QStringLiteral("QGridLayoutEngine::addItem: Cell ("), 3);
    logObject->setIgnoreMap(ignore);
    // Folder, file name, header and ignore map are set before this call, so that they are in place
    // when the log file is set up.
    logObject->initLogFile();
    localLogSetLevel(level);

    if (!logThread->isRunning())
        logThread->start(QThread::InheritPriority);

    qInfo() << "************* Start logging ***************";
    qInfo() << "************* " << Info::getAppInfoAppname() << " V" << Info::getAppInfoVersion()
            << "***************";
}

void AppCore::localLogSetLevel(int level)
{
    if (!logObject)
        return;
    // Values outside the range are pulled to the nearest end, so a level above LOG_LEVEL_VERBOSE
    // counts as LOG_LEVEL_VERBOSE. The cast to unsigned follows the clamping; the other way round,
    // a negative level would become a huge number and end up as the most verbose one.
    const unsigned value = unsigned(qBound(int(LOG_LEVEL_FATAL), level, int(LOG_LEVEL_VERBOSE)));
    logObject->setVerbosityFile(value);
    // Without an attached console the level for standard output is 0, whatever level the file
    // gets.
    logObject->setVerbosityStdout(consoleAttached ? value : 0u);
    logObject->debugOutput = level > LOG_LEVEL_INFO;
}

void AppCore::clearLocalLog()
{
    if (!logObject)
        return;
    // Emptying the current file and deleting the rotated ones are separate attempts, each with its
    // own log line, so a failure of the first does not keep the second from running.
    if (logObject->emptyLogFile())
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Clearing actual logfile OK"));
    else
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Clearing actual logfile failed"));
    if (logObject->deleteRotationFiles())
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Delete log rotation files OK"));
    else
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Delete log rotation files failed"));
}

void AppCore::sendLocalLog()
{
    DbMan *db = databaseManager();
    const QString application = QStringLiteral("Application: %1\nVersion: %2\nHostname: %3\nSystem: %4\nkernel: %5\nCPU: %6")
                                    .arg(Info::getAppInfoAppname(), Info::getAppInfoVersion(),
                                         QSysInfo::machineHostName(), QSysInfo::prettyProductName(),
                                         QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture());
    const QString framework = QStringLiteral("Framework: \n- abi: %1\n- kernel: %2")
                                  .arg(QSysInfo::buildAbi(), QSysInfo::kernelType());
    const QString body = QStringLiteral("%1\n%2").arg(application, framework);

    // Without user preferences this is false, and the project's folder is used.
    const bool demo = db->getUser_pref() && db->getUser_pref()->demo_mode;
    // The demo takes the configuration folder itself. Otherwise the project index is appended with
    // no separator in between, so the path has to be stored in a form that allows this.
    const QString folder = demo ? db->configFolderPath : db->configFolderPath + getProjectIndex();

    const QString to = Info::getAppLogSmtpTo();
    const QString from = Info::getAppLogSmtpFrom();
    // Checked before the temporary folder is made and the loading screen shown, so this return has
    // nothing to undo.
    if (to.isEmpty() || from.isEmpty()) {
        dlgBox(tr("Send Logs failed!", "Preferences::App::Log::Popup::Title - Sending logs per mail failed"),
               tr("Send logs failed, due to missing destination information",
                  "Preferences::App::Log::Popup::Text - Sending logs per mail failed description"),
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        return;
    }

    // The mail carries masked copies; they live until its status arrives.
    auto attachments = std::make_unique<QTemporaryDir>();
    QStringList files;
    if (attachments->isValid())
        files = Diagnostics::maskedCopies(Diagnostics::jsonFiles(folder), attachments->path());
    else
        LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Log mail: no temporary folder, sending without attachments"));
    mailAttachments = std::move(attachments);

    // The file list may be empty here, as a missing temporary folder does not stop the mail. The
    // loading screen shown next stays until logSendMailStatus hides it, so each mail needs a
    // status in return.
    emit logSendMail(QStringLiteral("%1 log").arg(Info::getAppInfoAppname()), body, files, to, from);
    showLoadingScreen();
}

void AppCore::logSendMailStatus(QString status)
{
    // Success is recognised by this exact text. Any other status counts as a failure and is shown
    // to the user word for word, so a change of wording at the sender must be made here too.
    if (status == QLatin1String("Message sent")) {
        qInfo() << "Log mail sent successfully";
        dlgBox(tr("Logs sent successfully!", "Preferences::App::Log::Popup::Title - Sending logs per mail succeed"),
               QString(), NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    } else {
        qCritical().noquote() << "Sending log mail failed: " + status;
        dlgBox(tr("Send Logs failed!", "Preferences::App::Log::Popup::Title - Sending logs per mail failed"), status,
               NetMan::MSG_LEVEL_NEUTRAL, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    }
    // Destroying the QTemporaryDir deletes the masked copies from disk, which is why it waits for
    // the status, good or bad.
    mailAttachments.reset();
    hideLoadingScreen();
}

void AppCore::shareLocalLog()
{
    showLoadingScreen();
    // The work below blocks this thread. Handling pending events first, for up to 500 ms, gives
    // the loading screen a chance to be drawn; the later calls between the stages do the same.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    const QString failedTitle =
        tr("Share logs failed!", "Preferences::App::Log::Popup::Title - Share diagnostics files failed");
    LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Diagnostics: collecting data "));

    Info *info = Info::getInstance();
    const QString logFolder = QStringLiteral("%1log/").arg(info->getDataRootFolder());
    const QString configFolder = QStringLiteral("%1conf/").arg(info->getConfigRootFolder());

    // Deleted with all its content when this method returns, on each path. Whatever is to outlast
    // the call has to be copied out before then.
    QTemporaryDir work;
    if (!work.isValid()) {
        LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Diagnostics: collecting data failed, not possible to create "
                                                   "temporary directory"));
        dlgBox(failedTitle,
               tr("Not possible to create temporary folder for collecting data",
                  "Preferences::App::Log::Popup::Text - Share diagnostics file failed due not possible to create "
                  "temporaray folder for collecting data"),
               NetMan::MSG_LEVEL_ERROR, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
        hideLoadingScreen();
        return;
    }
    const QString archivePath = QStringLiteral("%1/%2").arg(work.path(), Diagnostics::archiveName());

    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    Diagnostics::collect(logFolder, configFolder, work.path());

    // ETS logs are added only when both modes are on.
    if (Info::getAppKnxBaosMode() && info->getAppIdeOnlyMode()) {
        const QStringList homes = QStandardPaths::standardLocations(QStandardPaths::HomeLocation);
        const QStringList versions{QStringLiteral("ETS5"), QStringLiteral("ETS6")};
        for (const QString &ets : versions) {
            // Tested inside the loop so that the log names each ETS version whose logs are left
            // out; the archive is still made from the rest.
            if (homes.isEmpty()) {
                LOG_ASYNCH(LOG_LEVEL_WARNING, QStringLiteral("Diagnostics: Copy: Copy %1 logs failed, due to standard "
                                                             "user path not found").arg(ets));
                continue;
            }
            // With the home folder C:/Users/me and ETS6 this gives
            // C:/Users/me/AppData/Local/KNX/ETS6/Log, copied to the subfolder ETS6 of the working
            // folder. A version that is not installed has no such folder and is passed over
            // silently.
            const QString source = QStringLiteral("%1/AppData/Local/KNX/%2/Log").arg(homes.first(), ets);
            if (QDir(source).exists())
                DbMan::copyDir(source, QStringLiteral("%1/%2").arg(work.path(), ets));
        }
    }

    QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
    const int result = Diagnostics::zipFolder(work.path(), archivePath);
    // Zero means success; any other value is an error code that goes into the log and the dialog.
    if (result == 0) {
        LOG_ASYNCH(LOG_LEVEL_INFO,
                   QStringLiteral("Diagnsotics: Diagnsotic data zipped successfully into \u201d%1\u201d").arg(archivePath));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 500);
        // Returns only after the user has chosen a target and the copy has been tried, so the
        // temporary folder still exists while the archive is read.
        shareFile(archivePath, QString());
    } else {
        LOG_ASYNCH(LOG_LEVEL_INFO, QStringLiteral("Diagnsotics: Zipping diagnsotic data into \u201d%1\u201d failed "
                                                  "(error: %2)").arg(archivePath).arg(result));
        dlgBox(failedTitle,
               tr("Create ZIP-file failed, error code: %1",
                  "Preferences::App::Log::Popup::Text - Share diagnostics file failed with error").arg(result),
               NetMan::MSG_LEVEL_ERROR, MSG_BUTTONS_OK, MSG_TAG_NO_VALIDATION, false);
    }
    hideLoadingScreen();
}

void AppCore::shareFile(QString file, QString mimetype)
{
    Q_UNUSED(mimetype)
    const QString title = tr("Share file", "Preferences::Dialog::Title - Share file window title");
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString name = QFileInfo(file).fileName();
    // The dialog starts on the desktop with the archive's own name filled in.
    const QString target = fileDialog(FILE_DIALOG_MODE_SAVE_FILE, title, QStringLiteral("*.zip"), name,
                                      QStringLiteral("%1/%2").arg(desktop, name), {QStringLiteral("*.zip")},
                                      QString(), desktop);
    // An empty target means the dialog was cancelled, which is not reported as an error.
    if (target.isEmpty())
        return;
    // Whole or not at all: a file chosen to be replaced stays until the copy
    // is complete on disk, its folder too; one this user may not write, or
    // a link, is left as it is.
    QFile source(file);
    ::utility::files::FileFailure failure;
    if (source.open(QIODevice::ReadOnly))
        database::utility::json_file_t::writeBytes(target, source.readAll(), &failure);
    else
        failure = ::utility::files::FileFailure::ofOpening(file, source.errorString());
    // Reading and writing leave their outcome in the same failure object, so one check covers
    // both. None means that the copy succeeded.
    const int problem = FileTelling::problemOf(failure, true);
    if (problem == FileTelling::None)
        return;
    LOG_ASYNCH(LOG_LEVEL_ERROR, QStringLiteral("Sharing \u201d%1\u201d as \u201d%2\u201d: %3")
                                    .arg(file, target, failure.text()));
    onFileProblem(problem, target, failure.cause(), failure.systemText());
}

QString AppCore::fileDialog(int mode, QString title, QString suffix, QString default_name, QString folder,
                            QStringList filters, QString tag, QString dir)
{
    Q_UNUSED(suffix)
    Q_UNUSED(default_name)
    Q_UNUSED(dir)
    fileDialogTag = tag;
    // Relies on the open-file mode being the lowest value and the open-folder mode the highest.
    // The tag is already stored at this point, but no signal is sent for a refused mode.
    if (mode < FILE_DIALOG_MODE_OPEN_FILE || mode > FILE_DIALOG_MODE_OPEN_FOLDER) {
        qCritical().noquote() << QStringLiteral("File dialog mode %1 not supported, aborting").arg(mode);
        return QString();
    }
    const QString filter = filters.join(QLatin1Char(','));
    QString chosen;
    switch (mode) {
    case FILE_DIALOG_MODE_SAVE_FILE:
        chosen = QFileDialog::getSaveFileName(nullptr, title, folder, filter);
        break;
    case FILE_DIALOG_MODE_OPEN_FOLDER:
        chosen = QFileDialog::getExistingDirectory(nullptr, title, folder, QFileDialog::ShowDirsOnly);
        break;
    // After the range check above, what is left for this branch is opening a file.
    default:
        chosen = QFileDialog::getOpenFileName(nullptr, title, folder, filter);
        break;
    }
    const QString result = QUrl(chosen, QUrl::TolerantMode).toString();
    // Sent after a cancelled dialog as well, then with an empty string, so receivers must expect
    // that. Callers in C++ can use the return value instead, as shareFile does.
    emit mainFileDialogAccepted(tag, result);
    return result;
}

// Answers with the tag of the latest fileDialog call, as the selection itself carries none.
void AppCore::onFileDialogSelected(QString file)
{
    emit mainFileDialogAccepted(fileDialogTag, file);
}

// The number is cast unchecked, so callers must pass a value of QStandardPaths::StandardLocation.
QString AppCore::getStandardLocation(int typeEnum)
{
    return QStandardPaths::writableLocation(QStandardPaths::StandardLocation(typeEnum));
}

QString AppCore::getLocalizedInternalMemoryString()
{
    return tr("Internal memory", "Preferences::Resources::Label - KNX Ondrix drives internal memory");
}

// The folder and drive lists have no parent; the engine frees them once no
// document refers to them any more (the documents keep replacing them).
PrefModel *AppCore::getFolderContent(QString path, QStringList filters, bool dirsOnly)
{
    auto *model = new PrefModel();
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    const QDir dir(path);
    // A missing folder gives an empty list, not a null pointer, so callers can use the result
    // either way.
    if (!dir.exists()) {
        qWarning().noquote() << QStringLiteral("Directory %1 not existing!").arg(path);
        return model;
    }
    // Folders come before files, each group sorted by name, and only folders get the arrow. The
    // two dot entries are left out, so the list itself offers no way up.
    const QStringList folders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : folders) {
        // The model is the parent of its entries, so they are freed along with it.
        auto *entry = new PrefModelElement(model);
        entry->entryTitle = name;
        entry->entryTarget = name;
        entry->entryEnableArrow = true;
        model->append(entry);
    }
    if (dirsOnly)
        return model;
    // Spaces are removed because QDir compares patterns literally: " *.zip" would match only names
    // starting with a space. With no filters given, all files are listed.
    QStringList nameFilters;
    for (QString filter : qAsConst(filters))
        nameFilters.append(filter.remove(QLatin1Char(' ')));
    const QStringList files = dir.entryList(nameFilters, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        auto *entry = new PrefModelElement(model);
        entry->entryTitle = name;
        entry->entryTarget = name;
        model->append(entry);
    }
    return model;
}

PrefModel *AppCore::getDrives()
{
    auto *model = new PrefModel();
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    const Info *info = Info::getInstance();
    // Brand devices and brand clients see only the two kinds of mount point handled below;
    // elsewhere each ready volume is listed.
    const bool brand = info->getIsBrandDevice() || info->getIsBrandClient();
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        // Skips volumes that cannot be read at the moment, such as a card reader without a card.
        if (!volume.isValid() || !volume.isReady())
            continue;
        QString root = volume.rootPath();
        // Drops a closing slash, so C:/ becomes C: and a path can be continued with a slash of its
        // own.
        if (root.endsWith(QLatin1Char('/')) && root.lastIndexOf(QLatin1Char('/')) == root.size() - 1)
            root.chop(1);
        auto *entry = new PrefModelElement(model);
        entry->entryEnableArrow = true;
        if (!brand) {
            entry->entryTitle = volume.displayName();
            entry->entrySubtitle = root;
            entry->entryTarget = root;
        } else if (volume.rootPath().contains(QLatin1String("/mnt/media_rw"))) {
            const QString name = volume.displayName();
            // Keeps what follows the last slash: /mnt/media_rw/1A2B becomes 1A2B. Without a slash
            // lastIndexOf gives -1, the start is 0 and the name stays whole.
            entry->entryTitle = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
            entry->entryTarget = root;
        } else if (volume.rootPath().contains(QLatin1String("/storage/emulated"))) {
            entry->entryTitle = getLocalizedInternalMemoryString();
            // The target is the subfolder 0 of the mount point, so /storage/emulated leads to
            // /storage/emulated/0.
            entry->entryTarget = QStringLiteral("%1/0").arg(root);
        } else {
            // The entry already has the model as its parent, so without this delete it would stay
            // in memory, unlisted, as long as the model lives.
            delete entry;
            continue;
        }
        model->append(entry);
    }
    return model;
}
