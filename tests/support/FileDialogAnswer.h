#pragma once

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
// other.
class FileDialogAnswer : public QObject
{
public:
    enum Choice { Accept, AcceptReplacing, Cancel };

    explicit FileDialogAnswer(const QString &path, Choice choice = Accept, QObject *parent = nullptr);

    // What the dialog showed when it was first seen.
    bool seen() const { return m_seen; }
    QString nameFilters() const { return m_filters; }
    QString folder() const { return m_folder; }

private:
    void answer();

    QString m_path;
    Choice m_choice;
    QTimer m_poll;
    QPointer<QWidget> m_dialog;
    bool m_seen = false;
    // An accept asked for and not yet run.
    bool m_accepting = false;
    QString m_filters;
    QString m_folder;
};
