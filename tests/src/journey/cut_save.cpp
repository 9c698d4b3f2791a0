// Saves a file again and again through the program's writer until it is
// killed: what the kill leaves is what a save cut short leaves.
// Usage: trelmark_cut_save <file>
#include "utility/json_file_t.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: trelmark_cut_save <file>\n");
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    // Large enough that a save takes a while.
    const QByteArray bytes(16 * 1024 * 1024, ' ');
    for (;;) {
        ::utility::files::FileFailure error;
        if (!database::utility::json_file_t::writeBytes(path, bytes, &error)) {
            std::fprintf(stderr, "trelmark_cut_save: %s\n", qPrintable(error.text()));
            return 1;
        }
    }
}
