#include "FileDialogAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

FileDialogAnswer::FileDialogAnswer(const QString &path, Choice choice, QObject *parent)
    : QObject(parent), m_path(path), m_choice(choice)
{
    m_poll.setInterval(50);
    connect(&m_poll, &QTimer::timeout, this, &FileDialogAnswer::answer);
    m_poll.start();
}

void FileDialogAnswer::answer()
{
    if (m_seen && (!m_dialog || !m_dialog->isVisible())) {
        m_poll.stop();
        return;
    }
    QWidget *modal = QApplication::activeModalWidget();
    // A box the dialog raised over itself (a missing file, an overwrite
    // question) would wait for ever: say what it asked, close it and
    // cancel the dialog; the question whether to replace a file is
    // answered with yes when the answer replaces.
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        QAbstractButton *yes = box->button(QMessageBox::Yes);
        if (m_choice == AcceptReplacing && yes && qobject_cast<QFileDialog *>(box->parentWidget())) {
            yes->click();
            m_choice = Accept;
            return;
        }
        if (qobject_cast<QFileDialog *>(box->parentWidget())) {
            qWarning("file dialog asked: %s", qPrintable(box->text()));
            box->reject();
            m_choice = Cancel;
        }
        return;
    }
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog)
        return;
    if (!m_seen) {
        m_seen = true;
        m_dialog = dialog;
        m_filters = dialog->nameFilters().join(QLatin1Char('|'));
        m_folder = dialog->directory().absolutePath();
        noteWords(dialog);
    }
    // A user answers a dialog once it shows: a window closed before the
    // windowing system mapped it gets its focus request refused.
    if (dialog->windowHandle() && !dialog->windowHandle()->isExposed())
        return;
    if (!m_picture.isEmpty()) {
        if (!dialog->grab().save(m_picture))
            qWarning("file dialog picture not saved: %s", qPrintable(m_picture));
        m_picture.clear();
    }
    if (m_choice == Cancel) {
        // Its cancel button, as a user does.
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        QAbstractButton *cancel = buttons ? buttons->button(QDialogButtonBox::Cancel) : nullptr;
        if (cancel && cancel->isEnabled())
            cancel->click();
        else
            dialog->reject();
        return;
    }
    // The name field takes a whole path; selectFile() ignores the name
    // while the field has the focus.
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (!name) {
        qWarning("file dialog without a file name field");
        return;
    }
    if (m_accepting)
        return;
    name->setText(m_path);
    // Accepted after this poll: a question the dialog asks runs an event
    // loop of its own, in which this poll's timer fires only once the poll
    // has returned.
    m_accepting = true;
    QMetaObject::invokeMethod(
        this,
        [this, dialog = QPointer<QFileDialog>(dialog)] {
            if (dialog)
                QMetaObject::invokeMethod(dialog, "accept");
            m_accepting = false;
        },
        Qt::QueuedConnection);
}

void FileDialogAnswer::noteWords(QWidget *dialog)
{
    for (const char *name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        if (auto *label = dialog->findChild<QLabel *>(QLatin1String(name)))
            m_words.insert(QLatin1String(name), shownText(label->text()));
    }
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (!buttons)
        return;
    for (QAbstractButton *button : buttons->buttons()) {
        const QDialogButtonBox::ButtonRole role = buttons->buttonRole(button);
        if (role == QDialogButtonBox::AcceptRole)
            m_words.insert(QStringLiteral("accept"), shownText(button->text()));
        else if (role == QDialogButtonBox::RejectRole)
            m_words.insert(QStringLiteral("reject"), shownText(button->text()));
    }
}

QString FileDialogAnswer::shownText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown.append(text.at(i));
    }
    return shown;
}
