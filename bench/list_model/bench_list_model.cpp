// Fills a keyed list model with 1000 keys through its chunked announcement
// and filters it by a search text through DataModelFilter; the baseline is a
// QStringListModel with the same rows behind a QSortFilterProxyModel.
#include "BenchKeyModel.h"
#include "DataModelFilter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStringListModel>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr int Keys = 1000;
constexpr int FillRounds = 3;
// Two texts taken in turn over 50 rounds give each text 25 rounds; the best round counts,
// whichever text it used.
constexpr int FilterRounds = 50;
const QStringList SearchTexts{QStringLiteral("light 9"), QStringLiteral("room 1[0-2]$")};

struct Cost
{
    // Negative means no round has been taken yet, so the first one is kept whatever it measured.
    double wallMs = -1;
    double cpuMs = -1;
};

// Best wall and CPU time of several rounds, in milliseconds.
Cost bestOf(int rounds, const std::function<void()> &prepare, const std::function<void()> &work)
{
    Cost best;
    for (int i = 0; i < rounds; ++i) {
        // Runs before the clocks start, so emptying a model is not part of the cost.
        prepare();
        QElapsedTimer timer;
        const std::clock_t cpuStart = std::clock();
        timer.start();
        work();
        const double wall = timer.nsecsElapsed() / 1e6;
        const double cpu = 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        // The two minima are kept apart and may come from different rounds.
        if (best.wallMs < 0 || wall < best.wallMs)
            best.wallMs = wall;
        if (best.cpuMs < 0 || cpu < best.cpuMs)
            best.cpuMs = cpu;
    }
    return best;
}

void report(const char *what, double ours, double baseline)
{
    // A baseline of 0, which the coarse steps of clock() can give for short work, prints a ratio
    // of 0.0 instead of dividing by it.
    std::printf("%-13s ListModel_t %10.3f ms   QStringListModel %8.3f ms   ratio %.1f\n", what,
                ours, baseline, baseline > 0 ? ours / baseline : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    QStringList keys;
    QStringList rows;
    BenchKeyModel model;
    for (int i = 1; i <= Keys; ++i) {
        const QString key = QString::number(i);
        // The room runs from 0 to 12: key 12 gives "Light 12 room 12", key 13 gives "Light 13 room
        // 0". Each search text therefore hits only part of the rows.
        const QString name = QStringLiteral("Light %1 room %2").arg(i).arg(i % 13);
        keys.append(key);
        rows.append(name);
        model.names.insert(key, name);
    }
    model.store = keys;

    DataModelFilter filter;
    filter.setFilterMode(DataModelFilter::FILTER_MODEL_DEFAULT);
    filter.setSourceModel(&model);
    QStringListModel plain;
    QSortFilterProxyModel plainFilter;
    plainFilter.setFilterCaseSensitivity(Qt::CaseInsensitive);
    plainFilter.setSourceModel(&plain);

    // Filling: the views behind the filters see every row before the clock stops.
    const Cost fillOurs = bestOf(
        FillRounds, [&] { model.clear(); },
        [&] {
            QEventLoop loop;
            // The connection ends with loop, which lives for one round; the next round makes its
            // own.
            QObject::connect(&model, &QAbstractItemModel::rowsInserted, &loop, [&] {
                if (model.rowCount() == Keys)
                    loop.quit();
            });
            model.reload();
            // If reload() has already announced every row, quit() came before exec() and had no
            // effect, and waiting here would not end.
            if (model.rowCount() < Keys)
                loop.exec();
            filter.rowCount();
        });
    const Cost fillPlain = bestOf(
        FillRounds, [&] { plain.setStringList({}); },
        [&] {
            plain.setStringList(rows);
            // The proxy maps its rows on demand, so asking for the count puts that work inside the
            // measured time.
            plainFilter.rowCount();
        });
    if (filter.rowCount() != Keys || plainFilter.rowCount() != Keys) {
        std::fprintf(stderr, "the models were not filled\n");
        return 1;
    }

    int round = 0;
    int oursShown = 0;
    int plainShown = 0;
    const Cost filterOurs = bestOf(
        FilterRounds, [] {},
        [&] {
            const QString &text = SearchTexts.at(round++ % SearchTexts.size());
            filter.insertFilter(QStringLiteral("name"), text);
            filter.update();
            oursShown += filter.rowCount();
        });
    // Back to the first text, so that both filters get the same sequence.
    round = 0;
    const Cost filterPlain = bestOf(
        FilterRounds, [] {},
        [&] {
            const QString &text = SearchTexts.at(round++ % SearchTexts.size());
            plainFilter.setFilterRegularExpression(
                QRegularExpression(text, QRegularExpression::CaseInsensitiveOption));
            plainShown += plainFilter.rowCount();
        });
    // "light 9" is found in 111 rows (9, 90 to 99, 900 to 999) and rooms 10 to 12 in 231 (77
    // each), so 25 rounds of each add up to 8550.
    if (oursShown != plainShown) {
        std::fprintf(stderr, "the filters disagree: %d and %d rows\n", oursShown, plainShown);
        return 1;
    }

    std::printf("%d keys; fill best of %d rounds (chunks of 21 rows every 50 ms), filter best "
                "of %d rounds\n",
                Keys, FillRounds, FilterRounds);
    // Filling ours may wait in the event loop between chunks. Wall time includes those pauses
    // while clock() counts processor time, hence two figures.
    report("fill (wall)", fillOurs.wallMs, fillPlain.wallMs);
    report("fill (CPU)", fillOurs.cpuMs, fillPlain.cpuMs);
    report("filter (wall)", filterOurs.wallMs, filterPlain.wallMs);
    return 0;
}
