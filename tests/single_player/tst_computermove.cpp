// The computer's strategy and the draws, with no widget at all.
#include "scriptedplatform.h"
#include "single_player/computermove.h"

#include <QTest>

using namespace ComputerMove;

class TestComputerMove : public QObject
{
    Q_OBJECT

private slots:
    void drawFirstMover_data();
    void drawFirstMover();
    void drawNextTake_data();
    void drawNextTake();
    void fromFullBoard_data();
    void fromFullBoard();
    void leavesTargetCount_data();
    void leavesTargetCount();
    void examples_data();
    void examples();
    void drawThatCountsIsAtTheLowestCoin();
    void neverTakesMoreThanThree();
};

// Below one half draws 1, the player; one half and above draws 2, the computer.
void TestComputerMove::drawFirstMover_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("mover");
    QTest::newRow("zero") << 0.0 << 1;
    QTest::newRow("just below a half") << std::nextafter(0.5, 0.0) << 1;
    QTest::newRow("a half") << 0.5 << 2;
    QTest::newRow("just below one") << std::nextafter(1.0, 0.0) << 2;
}

void TestComputerMove::drawFirstMover()
{
    QFETCH(double, r);
    QFETCH(int, mover);
    QCOMPARE(ComputerMove::drawFirstMover(r), mover);
}

void TestComputerMove::drawNextTake_data()
{
    // The edges sit at the thirds: 0.33 still gives 1 and 0.34 gives 2, while 0.66 gives 2 and
    // 0.67 gives 3.
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("take");
    QTest::newRow("zero") << 0.0 << 1;
    QTest::newRow("below a third") << 0.33 << 1;
    QTest::newRow("above a third") << 0.34 << 2;
    QTest::newRow("below two thirds") << 0.66 << 2;
    QTest::newRow("above two thirds") << 0.67 << 3;
    QTest::newRow("just below one") << std::nextafter(1.0, 0.0) << 3;
}

void TestComputerMove::drawNextTake()
{
    QFETCH(double, r);
    QFETCH(int, take);
    QCOMPARE(ComputerMove::drawNextTake(r), take);
}

// Index 0 is never a coin, so coin numbers 1 to 25 index the array directly.
static std::array<bool, 26> board(const QList<int> &coins)
{
    std::array<bool, 26> enabled {};
    for (int coin : coins)
        enabled[coin] = true;
    return enabled;
}

static std::array<bool, 26> fullBoard()
{
    std::array<bool, 26> enabled {};
    enabled.fill(true);
    enabled[0] = false;
    return enabled;
}

// From the full board of 25 the take comes from the draw: d = 1 takes coins 1 to 3, d = 3 takes
// coin 1 alone.
void TestComputerMove::fromFullBoard_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QList<qint16>>("taken");
    QTest::newRow("d = 1") << 0.1 << QList<qint16> {1, 2, 3};
    QTest::newRow("d = 2") << 0.5 << QList<qint16> {1, 2};
    QTest::newRow("d = 3") << 0.9 << QList<qint16> {1};
}

void TestComputerMove::fromFullBoard()
{
    QFETCH(double, r);
    QFETCH(QList<qint16>, taken);
    ScriptedPlatform platform;
    // With no scripted fractions queued, every draw returns r.
    platform.defaultFraction = r;
    const Move move = play(fullBoard(), 25, platform);
    QCOMPARE(move.taken, taken);
    QCOMPARE(move.beeps, 25);
    QCOMPARE(platform.reseeds, 25); // every pass reseeds, drawing or not
    QCOMPARE(platform.draws, 1); // only the first pass sees a target count
}

void TestComputerMove::leavesTargetCount_data()
{
    QTest::addColumn<int>("coinsLeft");
    QTest::addColumn<int>("taken");
    // Counts of the form 4k + 1 are skipped, since a draw decides there. For the rest, the take is
    // (count - 1) % 4: for example, 11 coins take 2 and leave 9.
    for (int count = 2; count <= 24; ++count) {
        if (count % 4 == 1)
            continue;
        QTest::addRow("%d coins", count) << count << (count - 1) % 4;
    }
}

void TestComputerMove::leavesTargetCount()
{
    QFETCH(int, coinsLeft);
    QFETCH(int, taken);
    // The lowest coins are missing; the board holds coins 26 - coinsLeft to 25.
    std::array<bool, 26> enabled {};
    for (int coin = 26 - coinsLeft; coin <= 25; ++coin)
        enabled[coin] = true;
    ScriptedPlatform platform;
    const Move move = play(enabled, coinsLeft, platform);
    QCOMPARE(move.taken.size(), taken);
    // The take begins at the lowest coin present, here coin 26 - coinsLeft.
    QCOMPARE(move.taken.first(), 26 - coinsLeft);
    QVERIFY(isTargetCount(coinsLeft - taken));
    QCOMPARE(move.beeps, move.taken.last() - 1); // the last pass ends the move silently
    // Away from a target count, the move needs no draw.
    QCOMPARE(platform.draws, 0);
}

void TestComputerMove::examples_data()
{
    QTest::addColumn<QList<int>>("coins");
    QTest::addColumn<double>("r");
    QTest::addColumn<QList<qint16>>("taken");
    QTest::addColumn<int>("beeps");
    // Four coins are off a target count, so three go, and the beeps end at coin 12 less one, 11.
    // From 1 and 7, coin 1 goes with no beep. Five coins are a target count, where r = 0 gives d =
    // 1 and three coins.
    QTest::newRow("5, 9, 12, 20") << QList<int> {5, 9, 12, 20} << 0.0 << QList<qint16> {5, 9, 12}
                                  << 11;
    QTest::newRow("1 and 7") << QList<int> {1, 7} << 0.0 << QList<qint16> {1} << 0;
    QTest::newRow("17 alone") << QList<int> {17} << 0.9 << QList<qint16> {17} << 25;
    QTest::newRow("target 5, d = 1")
        << QList<int> {3, 8, 9, 10, 24} << 0.0 << QList<qint16> {3, 8, 9} << 25;
}

void TestComputerMove::examples()
{
    QFETCH(QList<int>, coins);
    QFETCH(double, r);
    QFETCH(QList<qint16>, taken);
    QFETCH(int, beeps);
    ScriptedPlatform platform;
    platform.defaultFraction = r;
    const Move move = play(board(coins), qint16(coins.size()), platform);
    QCOMPARE(move.taken, taken);
    QCOMPARE(move.beeps, beeps);
}

void TestComputerMove::drawThatCountsIsAtTheLowestCoin()
{
    // 13 coins, 9 to 21: passes 1 to 9 each draw; only the ninth draw decides.
    std::array<bool, 26> enabled {};
    for (int coin = 9; coin <= 21; ++coin)
        enabled[coin] = true;
    ScriptedPlatform platform;
    // Eight draws of 0.9 and then 0.0: a take of three coins shows that the ninth draw, made at
    // coin 9, set d = 1.
    platform.fractions = {0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.9, 0.0};
    platform.defaultFraction = 0.9;
    const Move move = play(enabled, 13, platform);
    QCOMPARE(move.taken, (QList<qint16> {9, 10, 11}));
    QCOMPARE(platform.draws, 9);
    QCOMPARE(move.beeps, 25);
}

void TestComputerMove::neverTakesMoreThanThree()
{
    for (int count = 1; count <= 25; ++count) {
        for (double r : {0.0, 0.5, 0.99}) {
            std::array<bool, 26> enabled {};
            for (int coin = 1; coin <= count; ++coin)
                enabled[coin * 25 / count] = true;
            ScriptedPlatform platform;
            platform.defaultFraction = r;
            const Move move = play(enabled, qint16(count), platform);
            QVERIFY2(move.taken.size() >= 1 && move.taken.size() <= 3,
                     qPrintable(QString::number(count)));
            // Each coin taken must be one that the board holds.
            for (qint16 coin : move.taken)
                QVERIFY(enabled[coin]);
        }
    }
}

QTEST_GUILESS_MAIN(TestComputerMove)
#include "tst_computermove.moc"
