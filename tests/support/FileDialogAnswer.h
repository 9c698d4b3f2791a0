#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

// Answers the next file dialog the way a user does: types the chosen path
// into the dialog's file name field and accepts (and, replacing, says yes
// when the dialog asks whether to replace the file), or cancels. It answers
// again while the dialog stays open, so a dialog still settling (its window
// being activated, its folder being read) is never left waiting. Deleting
// the answer drops it; once the answered dialog is gone it answers no
// other. It notes the words the dialog shows, and with a picture file
// given it saves a picture of the dialog as it first shows.
class FileDialogAnswer : public QObject
{
public:
    enum Choice { Accept, AcceptReplacing, Cancel };

    explicit FileDialogAnswer(const QString &path, Choice choice = Accept, QObject *parent = nullptr);

    // What the dialog showed when it was first seen.
    bool seen() const { return m_seen; }
    QString nameFilters() const { return m_filters; }
    QString folder() const { return m_folder; }
    // Its labels' texts by object name (lookInLabel, fileNameLabel,
    // fileTypeLabel) and its buttons' as "accept" and "reject", as a user
    // reads them: without the accelerators' marks.
    QMap<QString, QString> words() const { return m_words; }
    // The text a label or button with `text` shows: "&" marks the next
    // letter as the accelerator, "&&" shows one "&".
    static QString shownText(const QString &text);

    // The PNG file the picture of the dialog goes to; none when empty.
    void setPicture(const QString &file) { m_picture = file; }

private:
    void answer();
    void noteWords(QWidget *dialog);

    QString m_path;
    Choice m_choice;
    QTimer m_poll;
    QPointer<QWidget> m_dialog;
    bool m_seen = false;
    // An accept asked for and not yet run.
    bool m_accepting = false;
    QString m_filters;
    QString m_folder;
    QMap<QString, QString> m_words;
    QString m_picture;
};
