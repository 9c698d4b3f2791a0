// Sun times and positions against almanac values.

#include "heliotrack_t.h"

#include <QTest>

#include <cmath>
#include <limits>

using schedulers::heliotrack_t;

namespace {

// Local wall time at a fixed offset, in hours.
QDateTime local(const QDate &date, const QTime &time, double tzone)
{
    // The fractional zone becomes whole seconds, so 5.5 gives 19800 and -3.5 gives -12600. The
    // tests build their expected offsets with the same expression; changing the rounding here
    // alone would make those comparisons disagree.
    return QDateTime(date, time, Qt::OffsetFromUTC, int(tzone * 3600));
}

// Smallest angle between two directions, in degrees.
double angleBetween(double a, double b)
{
    // Folding keeps directions on both sides of north close together: 359 and 1 differ by 358,
    // which becomes 2. The Sydney row of solarNoon needs this, since its expected azimuth is 0 and
    // a result just below 360 is equally near.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

} // namespace

// Qt Test calls the private slots by name: a slot ending in _data fills a table, and the slot
// without the suffix then runs once per row. Renaming one of a pair cuts the link. utcDay has no
// table and runs once. The class has no data members, so each test builds its own heliotrack_t and
// none depends on another's order. Q_OBJECT in a .cpp file is why the .moc file is included at the
// end.
class tst_heliotrack : public QObject
{
    Q_OBJECT

private slots:
    void sunriseSunset_data();
    void sunriseSunset();
    void solarNoon_data();
    void solarNoon();
    void polar_data();
    void polar();
    void utcDay();
    void timeZone_data();
    void timeZone();
    void badInput_data();
    void badInput();
};

void tst_heliotrack::sunriseSunset_data()
{
    // QFETCH looks columns up by this name and type, and each row must stream its values in the
    // order the columns are added. A double column needs 2.0, not 2.
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("tzone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("sunrise");
    QTest::addColumn<QTime>("sunset");
    // Day length has its own column because sunset minus sunrise does not always give it. In the
    // Reykjavik row that would be 0:03 minus 2:55, a negative span, while the expected 21:08 runs
    // from 2:55 to 0:03 of the next day.
    QTest::addColumn<QTime>("daylen");

    // Almanac values, local time.
    QTest::newRow("Berlin, June solstice") << 52.52 << 13.405 << 2.0 << QDate(2024, 6, 21) << QTime(4, 43)
                                           << QTime(21, 33) << QTime(16, 50);
    QTest::newRow("London, June solstice") << 51.5074 << -0.1278 << 1.0 << QDate(2024, 6, 21) << QTime(4, 43)
                                           << QTime(21, 21) << QTime(16, 38);
    QTest::newRow("London, December solstice") << 51.5074 << -0.1278 << 0.0 << QDate(2024, 12, 21)
                                                << QTime(8, 4) << QTime(15, 53) << QTime(7, 49);
    QTest::newRow("New York, June") << 40.7128 << -74.006 << -4.0 << QDate(2024, 6, 20) << QTime(5, 25)
                                    << QTime(20, 31) << QTime(15, 6);
    QTest::newRow("Sydney, December") << -33.8688 << 151.2093 << 11.0 << QDate(2024, 12, 21) << QTime(5, 41)
                                      << QTime(20, 5) << QTime(14, 24);
    // The evening's sunset falls after midnight: the day's sunset is the
    // previous evening's, before its sunrise.
    QTest::newRow("Reykjavik, June solstice") << 64.1466 << -21.9426 << 0.0 << QDate(2024, 6, 21)
                                              << QTime(2, 55) << QTime(0, 3) << QTime(21, 8);
}

void tst_heliotrack::sunriseSunset()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, tzone);
    QFETCH(QDate, date);
    QFETCH(QTime, sunrise);
    QFETCH(QTime, sunset);
    QFETCH(QTime, daylen);

    // Any moment of the local day gives that day.
    for (const QTime &at : {QTime(0, 0, 1), QTime(12, 0), QTime(23, 59, 59)}) {
        // The first and last seconds of the day matter because the UTC date can differ there:
        // 00:00:01 in Berlin at +2 is 22:00:01 UTC on the day before, yet the results must belong
        // to the local date.
        const heliotrack_t sun(latitude, longitude, tzone, local(date, at, tzone));
        QVERIFY2(sun.isValid(), qPrintable(sun.errorString()));
        QCOMPARE(sun.getSunState(false), heliotrack_t::sun_rises_and_sets);
        const QDateTime rise = sun.getSunrise(false);
        const QDateTime set = sun.getSunset(false);
        QCOMPARE(rise.offsetFromUtc(), int(tzone * 3600));
        QCOMPARE(rise.date(), date);
        QCOMPARE(set.date(), date);
        // secsTo is signed, hence the abs, and it does not wrap at midnight. The date checks above
        // therefore have to come first: a sunset at 23:59 would be almost a day away from 0:03
        // here.
        QVERIFY2(std::abs(rise.time().secsTo(sunrise)) <= 150, qPrintable(rise.toString(Qt::ISODate)));
        QVERIFY2(std::abs(set.time().secsTo(sunset)) <= 150, qPrintable(set.toString(Qt::ISODate)));
        QVERIFY2(std::abs(sun.getDaylen(false).secsTo(daylen)) <= 180,
                 qPrintable(sun.getDaylen(false).toString()));
    }
}

void tst_heliotrack::solarNoon_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("tzone");
    QTest::addColumn<QDateTime>("noon");
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("declination");

    // Solar noon from the almanac; the sun is due south (north) and stands
    // at 90 - |latitude - declination|.
    QTest::newRow("Berlin, June solstice") << 52.52 << 13.405 << 2.0
                                           << local(QDate(2024, 6, 21), QTime(13, 7), 2.0) << 180.0 << 23.44;
    QTest::newRow("London, December solstice") << 51.5074 << -0.1278 << 0.0
                                               << local(QDate(2024, 12, 21), QTime(11, 58), 0.0) << 180.0
                                               << -23.44;
    QTest::newRow("Sydney, December solstice") << -33.8688 << 151.2093 << 11.0
                                               << local(QDate(2024, 12, 21), QTime(12, 53), 11.0) << 0.0
                                               << -23.44;
}

void tst_heliotrack::solarNoon()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, tzone);
    QFETCH(QDateTime, noon);
    QFETCH(double, azimuth);
    QFETCH(double, declination);

    const heliotrack_t sun(latitude, longitude, tzone, noon);
    QVERIFY(sun.isValid());
    QVERIFY2(std::fabs(sun.getDeclination() - declination) < 0.1, qPrintable(QString::number(sun.getDeclination())));
    const QPair<double, double> position = sun.getHeliotrack(false);
    // The flag picks a day and a zone for rise and set times; the position belongs to the instant
    // and must not change with it.
    QCOMPARE(sun.getHeliotrack(true), position);
    // The range is half open, so due north must come out as 0 and not 360. A NaN azimuth fails
    // here too.
    QVERIFY(position.first >= 0.0 && position.first < 360.0);
    // A high sun swings quickly through the meridian. In the Sydney row it stands near 79.6
    // degrees and its azimuth moves about 1.3 degrees a minute, so a noon given to the minute
    // needs this much room.
    QVERIFY2(angleBetween(position.first, azimuth) < 2.0, qPrintable(QString::number(position.first)));
    // The object's own declination goes in, so this checks the altitude separately from the
    // declination error. Berlin gives 90 - |52.52 - 23.44| = 60.92, London in December about
    // 15.05.
    const double altitude = 90.0 - std::fabs(latitude - sun.getDeclination());
    QVERIFY2(std::fabs(position.second - altitude) < 0.15, qPrintable(QString::number(position.second)));

    // Six hours later the sun stands in the west (azimuth from north through east) and lower.
    const heliotrack_t later(latitude, longitude, tzone, noon.addSecs(6 * 3600));
    // This holds in the southern row as well: from due north the Sydney sun moves back through 360
    // towards 270.
    QVERIFY(later.getHeliotrack(false).first > 180.0);
    // In the London row the sun has already set by then, so the altitude must go on falling below
    // the horizon instead of stopping at 0.
    QVERIFY(later.getHeliotrack(false).second < position.second);
}

void tst_heliotrack::polar_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("state");
    QTest::addColumn<QTime>("daylen");

    // The state is cast to int to match the column type. A full day is written as 23:59:59.999
    // because QTime cannot hold 24:00.
    QTest::newRow("Tromso, June") << 69.6492 << QDate(2024, 6, 21) << int(heliotrack_t::sun_polar_day)
                                  << QTime(23, 59, 59, 999);
    QTest::newRow("Tromso, December") << 69.6492 << QDate(2024, 12, 21) << int(heliotrack_t::sun_polar_night)
                                      << QTime(0, 0);
    QTest::newRow("South Pole, June") << -90.0 << QDate(2024, 6, 21) << int(heliotrack_t::sun_polar_night)
                                      << QTime(0, 0);
    // At the poles the tangent of the latitude has no usable value, so the usual hour angle
    // relation breaks down; these rows cover that edge on both sides.
    QTest::newRow("North Pole, June") << 90.0 << QDate(2024, 6, 21) << int(heliotrack_t::sun_polar_day)
                                      << QTime(23, 59, 59, 999);
}

// No sunrise and no sunset: invalid times, a full or empty day.
void tst_heliotrack::polar()
{
    QFETCH(double, latitude);
    QFETCH(QDate, date);
    QFETCH(int, state);
    QFETCH(QTime, daylen);

    const heliotrack_t sun(latitude, 18.9553, 1.0, local(date, QTime(12, 0), 1.0));
    // A day without sunrise is not an error. Callers have to look at getSunState, since isValid
    // stays true while both times are invalid.
    QVERIFY(sun.isValid());
    for (const bool utc : {false, true}) {
        QCOMPARE(int(sun.getSunState(utc)), state);
        QVERIFY(!sun.getSunrise(utc).isValid());
        QVERIFY(!sun.getSunset(utc).isValid());
        QCOMPARE(sun.getDaylen(utc), daylen);
    }
    const double altitude = sun.getHeliotrack(false).second;
    QVERIFY(std::isfinite(altitude));
    // The moment is local noon, when the Tromso sun is near its highest. In December that is still
    // about 90 - (69.65 + 23.44) = -3.1 degrees, so the sign of the altitude has to agree with the
    // state.
    QCOMPARE(altitude > 0.0, state == heliotrack_t::sun_polar_day);
}

// true: UTC times of the UTC day; false: times at the zone offset, of the zone's day.
void tst_heliotrack::utcDay()
{
    // 08:00 on 15 January in Wellington (+13) is still 14 January in UTC.
    const heliotrack_t sun(-41.2865, 174.7762, 13.0, local(QDate(2024, 1, 15), QTime(8, 0), 13.0));
    QVERIFY(sun.isValid());
    const QDateTime localRise = sun.getSunrise(false);
    const QDateTime localSet = sun.getSunset(false);
    const QDateTime utcRise = sun.getSunrise(true);
    const QDateTime utcSet = sun.getSunset(true);
    QCOMPARE(localRise.timeSpec(), Qt::OffsetFromUTC);
    QCOMPARE(localRise.offsetFromUtc(), 13 * 3600);
    QCOMPARE(localRise.date(), QDate(2024, 1, 15));
    QCOMPARE(localSet.date(), QDate(2024, 1, 15));
    QCOMPARE(utcRise.timeSpec(), Qt::UTC);
    QCOMPARE(utcRise.date(), QDate(2024, 1, 14));
    QCOMPARE(utcSet.date(), QDate(2024, 1, 14));
    // The morning is the same instant; the UTC day's sunset is the evening before.
    QCOMPARE(utcRise, localRise);
    // The two sunsets are one day apart, and sunset shifts by less than two minutes from one day
    // to the next at this latitude and season.
    QVERIFY(std::abs(utcSet.secsTo(localSet) - 86400) < 120);
    // Within the UTC day the sunset comes first, so code that subtracts sunrise from sunset to get
    // a day length would go negative here.
    QVERIFY(utcSet < utcRise);
    QVERIFY(std::abs(sun.getDaylen(true).secsTo(sun.getDaylen(false))) < 120);
}

void tst_heliotrack::timeZone_data()
{
    QTest::addColumn<double>("tzone");
    QTest::addColumn<int>("hours");

    QTest::newRow("+2") << 2.0 << 2;
    QTest::newRow("+5:30") << 5.5 << 5;
    // Whole hours are cut towards zero: -3.5 must give -3, where rounding down would give -4.
    QTest::newRow("-3:30") << -3.5 << -3;
    QTest::newRow("-12") << -12.0 << -12;
    QTest::newRow("+14") << 14.0 << 14;
}

void tst_heliotrack::timeZone()
{
    QFETCH(double, tzone);
    QFETCH(int, hours);

    const QDateTime at = local(QDate(2024, 6, 21), QTime(12, 0), tzone);
    const heliotrack_t sun(28.6, 77.2, tzone, at);
    QCOMPARE(sun.getTzone(), hours);
    // QDateTime equality compares instants, so this does not check the offset of the returned
    // moment.
    QCOMPARE(sun.getMoment(), at);
    // The fraction is kept for the times.
    QCOMPARE(sun.getSunrise(false).offsetFromUtc(), int(tzone * 3600));
}

void tst_heliotrack::badInput_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("tzone");
    QTest::addColumn<QDateTime>("at");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QDateTime noon(QDate(2024, 6, 21), QTime(12, 0), Qt::UTC);
    QTest::newRow("latitude 91") << 91.0 << 0.0 << 0.0 << noon;
    // Every comparison with NaN is false, so a check that only asks whether the latitude is below
    // -90 or above 90 would let it through.
    QTest::newRow("latitude NaN") << nan << 0.0 << 0.0 << noon;
    QTest::newRow("longitude infinite") << 0.0 << std::numeric_limits<double>::infinity() << 0.0 << noon;
    // The zone limit lies between this row and the +14 row of timeZone_data, which must be
    // accepted.
    QTest::newRow("zone 15") << 0.0 << 0.0 << 15.0 << noon;
    QTest::newRow("invalid moment") << 0.0 << 0.0 << 0.0 << QDateTime();
}

// Refused with a reason, never a crash; nothing is computed.
void tst_heliotrack::badInput()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, tzone);
    QFETCH(QDateTime, at);

    const heliotrack_t sun(latitude, longitude, tzone, at);
    QVERIFY(!sun.isValid());
    QVERIFY(!sun.errorString().isEmpty());
    QVERIFY(!sun.getSunrise(false).isValid());
    QVERIFY(!sun.getSunset(true).isValid());
    // isnan is needed because NaN never equals itself, so a QCOMPARE based on plain equality could
    // not express this.
    QVERIFY(std::isnan(sun.getHeliotrack(false).first));
    QVERIFY(std::isnan(sun.getDeclination()));
}

// This main creates no application object, so the tests run without an event loop.
QTEST_APPLESS_MAIN(tst_heliotrack)

#include "tst_heliotrack.moc"
