// Writes the demo installation into a folder (by default the demo folder
// of the resources), as the program reads it in demo mode; with --maximal
// the project at every limit of the product instead.
#include "DemoProject.h"
#include "MaximalProject.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool maximal = args.removeAll(QStringLiteral("--maximal")) > 0;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s [--maximal] <folder>\n", argv[0]);
        return 2;
    }
    QString error;
    if (!(maximal ? MaximalProject::writeFiles(args.at(1), &error) : DemoProject::writeFiles(args.at(1), &error))) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
