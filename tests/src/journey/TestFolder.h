#pragma once

#include <QString>

#include <sys/types.h>

// The folder tests/support/run-isolated made for a test (its homes, XDG
// folders and temporary folder), named by TRELMARK_TEST_ROOT. run-isolated
// names it by its canonical path and marks it with a regular file in it
// whose content is that path. Only such a folder is handed to another
// user: never one reached through a link, nor one without the mark or
// whose mark names another folder.
class TestFolder
{
public:
    // The name of the mark in the folder.
    static const char *const MarkName;

    explicit TestFolder(const QString &path);

    // The folder of this test, empty when it has none.
    static TestFolder ofThisTest();

    QString path() const { return m_path; }

    // Why the folder may not be handed over, empty when it may.
    QString refusal() const;

    // Gives the folder and what it holds to `uid`, where root or `other`
    // owns them; files of other owners stay as they are. Links are given
    // themselves, never followed, nor a folder swapped for one meanwhile.
    // False, with why, when the folder is refused or something cannot be
    // given.
    bool handOver(uid_t uid, gid_t gid, uid_t other, QString *why) const;

private:
    // The folder opened without following a link anywhere on its path, and
    // checked for its mark; -1, with why, when refused.
    int open(QString *why) const;

    QString m_path;
};
