#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The files handed to support: the diagnostics archive (log and
// configuration folders) and the log mail's attachments. Every copy of
// "comunication.json" is masked; a copy that cannot be masked is left out.
class Diagnostics
{
public:
    static constexpr const char *Mask = "***";
    static constexpr const char *ComunicationFile = "comunication.json";

    // Masks the credentials of a broker settings file in place: connect
    // username and password, security ca_file, client_cert_file and
    // client_key_file (absent sections are skipped). False, and the file
    // untouched, when it is not a readable broker settings file.
    static bool maskComunicationFile(const QString &path);

    // Copies the "*.log" and "*.json" files of both folders (recursively)
    // to the top of workFolder and masks every "comunication.json" below
    // it; those that cannot be masked are deleted. Returns their paths.
    static QStringList collect(const QString &logFolder, const QString &configFolder,
                               const QString &workFolder);

    // The zip entries of a folder: its plain files, then its folders
    // (readable, no symbolic links), each as {absolute path, ""}.
    static QList<QStringList> zipEntries(const QString &folder);

    // Zips the top of workFolder into archivePath; 0 on success.
    static int zipFolder(const QString &workFolder, const QString &archivePath);

    // "%1_%2_%3_log_%4.zip": application name, version, platform word and
    // the time stamp "yyyyMMddhhmmssz" of now.
    static QString archiveName();

    // Copies the existing files to workFolder (by name) for a mail; copies
    // of "comunication.json" are masked, and left out when that fails.
    // Returns the paths of the copies, in the order of files.
    static QStringList maskedCopies(const QStringList &files, const QString &workFolder);

    // The absolute paths of the "*.json" files of a folder, in name order.
    static QStringList jsonFiles(const QString &folder);
};
