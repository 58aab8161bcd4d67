// What both boards do alike in a turn, checked on each of them through its window: the
// limit of three coins a turn, Enter as the turn button, and the end of a match.
#include "game.h"

#include <QSignalSpy>

using Box = ScriptedPlatform::Box;

namespace {

const Box overThree {"Illegal Move", "Aha!Only a maximum of three at a time"};

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void limitOfThree_data();
    void limitOfThree();
    void enterActsAsTheButton_data();
    void enterActsAsTheButton();
    void endOfMatch_data();
    void endOfMatch();
};

void TestBoard::limitOfThree_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<bool>("byEnter"); // the turn is handed over with Enter, else the button
    QTest::addColumn<int>("leftForNextTurn");
    QTest::addColumn<QStringList>("nextTurn"); // the label and the button then
    QTest::newRow("Coin") << false << true << 21 << QStringList {"Ann's turn", "Next Turn >>"};
    QTest::newRow("coin1") << true << false << 22 << QStringList {"Bob's turn", "Give turn to Ann"};
}

void TestBoard::limitOfThree()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(bool, byEnter);
    QFETCH(int, leftForNextTurn);
    QFETCH(QStringList, nextTurn);
    Game game;
    Board *board = game.startBoard(twoPlayerBoard);
    for (int index : {25, 24, 23, 22, 21})
        clickCoin(board, index);
    QCOMPARE(game.platform.events,
             (QStringList {"beep", "beep", "beep", "box Illegal Move", "box Illegal Move"}));
    QCOMPARE(game.platform.beeps, 3);
    QCOMPARE(game.platform.boxes, (QList<Box> {overThree, overThree}));
    QCOMPARE(board->CoinsLeft, 22);
    QVERIFY(board->Image1[23]->isHidden() && !board->Image1[23]->isEnabled());
    for (int index : {22, 21})
        QVERIFY(!board->Image1[index]->isHidden() && board->Image1[index]->isEnabled());

    // The refused clicks still let the turn pass, and the next turn has three again;
    // on the single-player board that turn comes once the computer has moved.
    byEnter ? pressEnter(board) : handOver(board);
    QCOMPARE(board->CoinsLeft, leftForNextTurn);
    QTRY_COMPARE(board->TakenThisTurn, 0);
    QCOMPARE(captions(board), nextTurn);
    if (auto *two = qobject_cast<coin1 *>(board))
        QCOMPARE(two->TurnCount, 1);
    game.platform.clearRecord();
    for (int index : {20, 19, 18, 17})
        clickCoin(board, index);
    QCOMPARE(game.platform.beeps, 3);
    QCOMPARE(game.platform.boxes, (QList<Box> {overThree}));
    QCOMPARE(board->CoinsLeft, leftForNextTurn - 3);
    QVERIFY(!board->Image1[17]->isHidden());
}

void TestBoard::enterActsAsTheButton_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<Box>("refusal"); // of a hand-over without a coin
    QTest::addColumn<QStringList>("handedOver"); // the label and the button then
    QTest::newRow("Coin") << false << Box {"Warning", "Take atleast one!"}
                          << QStringList {"Computer is thinking...", "Next Turn >>"};
    QTest::newRow("coin1") << true << Box {"Illegal Move", "Take atleast one Coin"}
                           << QStringList {"Bob's turn", "Give turn to Ann"};
}

void TestBoard::enterActsAsTheButton()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(Box, refusal);
    QFETCH(QStringList, handedOver);
    Game game;
    Board *board = game.startBoard(twoPlayerBoard);
    QSignalSpy clicks(board->Command1, &QPushButton::clicked);
    pressEnter(board);
    QTest::keyClick(board->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(game.platform.boxes, (QList<Box> {refusal, refusal}));

    takeCoins(board, 1);
    pressEnter(board);
    QCOMPARE(clicks.size(), 3);
    QCOMPARE(captions(board), handedOver);
    if (auto *two = qobject_cast<coin1 *>(board))
        QCOMPARE(two->TurnCount, 1);

    // A button put away is not pressed, in a turn in which a press would be heard.
    QTRY_COMPARE(board->TakenThisTurn, 0); // the computer's turn, if any, is over
    game.platform.clearRecord();
    board->Command1->setEnabled(false);
    pressEnter(board);
    board->Command1->setEnabled(true);
    board->Command1->hide();
    pressEnter(board);
    QCOMPARE(clicks.size(), 3);
    QCOMPARE(game.platform.events, QStringList());
}

void TestBoard::endOfMatch_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<QList<int>>("turns"); // whole turns played first
    QTest::addColumn<bool>("computerTakesLast"); // else the player on move does
    QTest::addColumn<Box>("result");
    QTest::newRow("Coin, player takes the last coin")
        << false << QList<int>() << false << Box {"End of Match", "You Lose! Hal wins!!"};
    QTest::newRow("Coin, computer takes the last coin")
        << false << QList<int>() << true << Box {"End of Match", "You Win!!"};
    QTest::newRow("coin1, Ann takes the last coin")
        << true << QList<int>() << false << Box {"End of Match", "Bob wins!!"};
    QTest::newRow("coin1, Bob takes the last coin")
        << true << QList<int> {1} << false << Box {"End of Match", "Ann wins!!"};
}

void TestBoard::endOfMatch()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(QList<int>, turns);
    QFETCH(bool, computerTakesLast);
    QFETCH(Box, result);
    Game game;
    Board *board = game.startBoard(twoPlayerBoard);
    Module1::ComputerName = QStringLiteral("Hal");
    playTurns(board, turns);
    if (computerTakesLast)
        clickCoin(board, 25); // so that the turn button lets the computer move
    leaveCoins(board, {9});
    game.platform.clearRecord();

    // The result is read with the turn button and the label still in place; they are
    // put away once the box is closed.
    QString awayWhileOpen = QStringLiteral("no box");
    game.platform.whileBoxOpen = [&] { awayWhileOpen = putAway(board); };
    computerTakesLast ? handOver(board) : clickCoin(board, 9);
    QCOMPARE(game.platform.boxes, QList<Box> {result});
    QCOMPARE(awayWhileOpen, QString());
    QCOMPARE(putAway(board), allPutAway);
    QCOMPARE(board->CoinsLeft, 0);
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
