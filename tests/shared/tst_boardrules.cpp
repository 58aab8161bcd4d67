// The limit of three, over plain values.
#include "shared/boardrules.h"

#include <QTest>

#include <limits>

class TestBoardRules : public QObject
{
    Q_OBJECT

private slots:
    void countClick_data();
    void countClick();
};

void TestBoardRules::countClick_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("takes");
    QTest::newRow("first") << 0 << 1 << true;
    QTest::newRow("third") << 2 << 3 << true;
    // Past three the count still rises but no coin is taken: 3 becomes 4 and countClick returns
    // false.
    QTest::newRow("fourth") << 3 << 4 << false;
    QTest::newRow("fifth") << 4 << 5 << false;
    // At qint16's largest value the click is refused and the count is expected to stay put, so
    // counting never wraps around.
    const int largest = std::numeric_limits<qint16>::max();
    QTest::newRow("at the largest count") << largest << largest << false;
}

void TestBoardRules::countClick()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, takes);
    // countClick updates its argument in place, so the row's count is held in a qint16 and checked
    // after the call.
    qint16 taken = qint16(before);
    QCOMPARE(BoardRules::countClick(taken), takes);
    QCOMPARE(taken, after);
}

QTEST_GUILESS_MAIN(TestBoardRules)
#include "tst_boardrules.moc"
