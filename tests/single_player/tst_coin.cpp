// The single-player board, driven through its window with a scripted platform.
#include "game.h"

#include <QLabel>
#include <QPushButton>
#include <QThread>

using Box = ScriptedPlatform::Box;

// Each slot builds its own Game from game.h, so the boards, the scripted record and the Module1
// name and mode start afresh. Clicks and keys reach the board through its window.
class TestCoin : public QObject
{
    Q_OBJECT

private slots:
    void computerOpens_data();
    void computerOpens();
    void playerOpens();
    void names_data();
    void names();
    void nameIsPlainText();
    void pressBeforeAnyCoinIsRefused();
    void computersTurnIgnoresCoins();
    void moveOnTheBoard_data();
    void moveOnTheBoard();
    void playerTakesLastCoin_data();
    void playerTakesLastCoin();
    void computerTakesLastCoin();
    void closeAsTheTickFallsDue();
    void closedByTheDesktop();
    void inertPlaces_data();
    void inertPlaces();
};

// r is the second draw, after the 0.5 that makes the computer open, and it sets the computer's
// take from the lowest coins: three when d = 1, two when d = 2 and one when d = 3.
void TestCoin::computerOpens_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<QString>("computerName"); // as set before the load
    // The name the label shows: an empty name reads Computer, but blanks are kept as they are.
    QTest::addColumn<QString>("thinking");
    QTest::newRow("d = 1") << 0.0 << QList<int> {1, 2, 3} << QString() << "Computer";
    QTest::newRow("d = 2, renamed") << 0.4 << QList<int> {1, 2} << "Hal"
                                    << "Hal";
    QTest::newRow("d = 3, blanks") << 0.99 << QList<int> {1} << "  "
                                   << "  ";
}

void TestCoin::computerOpens()
{
    QFETCH(double, r);
    QFETCH(QList<int>, taken);
    QFETCH(QString, computerName);
    QFETCH(QString, thinking);
    Game game;
    Module1::ComputerName = computerName;
    game.platform.answers = {QStringLiteral("Ann")};
    // 0.5 is at least one half, so the computer is the first mover; r is then used for its take.
    game.platform.fractions = {0.5, r};
    game.forms.Load(BoardName::Coin);

    // The whole opening move is made before the board is first shown.
    Coin *coin = game.coin();
    QVERIFY(!coin->isVisible());
    // Only the start notice is recorded as a box; the name prompt is recorded apart, among the
    // prompts.
    QCOMPARE(game.platform.boxes, (QList<Box> {{"Start", "Computer plays first"}}));
    // The opening move over a full board beeps 25 times, as play() reports in the strategy test.
    QCOMPARE(game.platform.beeps, 25);
    QCOMPARE(coin->CoinsLeft, 25 - taken.size());
    for (int index = 1; index <= 25; ++index)
        QCOMPARE(coin->Image1[index]->isHidden(), taken.contains(index));
    QCOMPARE(coin->Label1->text(), thinking + QStringLiteral(" is thinking..."));
    // The timer still runs at this point, so the turn has not yet passed to Ann.
    QVERIFY(coin->Timer1->isActive());
    QCOMPARE(coin->PickState, 0);

    // Once the board is shown, the event loop lets the tick fall due: it beeps once more, stops
    // the timer and puts Ann's name on the label.
    game.forms.Show(BoardName::Coin);
    QTRY_COMPARE(coin->Label1->text(), QStringLiteral("Ann's turn"));
    QCOMPARE(game.platform.beeps, 26);
    QVERIFY(!coin->Timer1->isActive());

    // The opening press skipped the pick test; the player's first press does not.
    pressEnter(coin);
    QCOMPARE(game.platform.boxes.last(), (Box {"Warning", "Take atleast one!"}));
    QCOMPARE(coin->CoinsLeft, 25 - taken.size());
}

void TestCoin::playerOpens()
{
    Game game;
    game.platform.answers = {QStringLiteral("Ann")};
    // The largest double below one half: the last fraction that still draws the player as first
    // mover.
    game.platform.fractions = {std::nextafter(0.5, 0.0)};
    game.start();
    Coin *coin = game.coin();
    QCOMPARE(game.platform.prompts, (QList<Box> {{"Welcome", "Enter Your Name"}}));
    QCOMPARE(game.platform.boxes, (QList<Box> {{"Start", "Ann plays first"}}));
    // The start reseeds once, for its first-mover draw.
    QCOMPARE(game.platform.reseeds, 1);
    QCOMPARE(coin->FirstMover, 1);
    QCOMPARE(coin->CoinsLeft, 25);
    QCOMPARE(coinsShown(coin), 25);
    QCOMPARE(coin->Label1->text(), QStringLiteral("Ann's turn"));
    QCOMPARE(shownCaption(coin->Command1), QStringLiteral("Next Turn >>"));
    QVERIFY(!coin->Timer1->isActive());
    QCOMPARE(game.platform.beeps, 0);
    // The cleared computer name has been filled in as Computer, and the mode stays at the 0 the
    // Game set.
    QCOMPARE(Module1::ComputerName, QStringLiteral("Computer"));
    QCOMPARE(Module1::NewGameMode, 0);
}

void TestCoin::names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    // Only an empty answer is replaced, by Player; blanks and padding are kept as typed, both in
    // the board's name and on its label.
    QTest::newRow("empty") << QString() << QStringLiteral("Player");
    QTest::newRow("blanks") << QStringLiteral("  ") << QStringLiteral("  ");
    QTest::newRow("padded") << QStringLiteral(" Bo ") << QStringLiteral(" Bo ");
}

void TestCoin::names()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    Game game;
    Coin *coin = game.startPlayerOpening(typed);
    QCOMPARE(coin->PlayerName, name);
    QCOMPARE(coin->Label1->text(), name + QStringLiteral("'s turn"));
}

void TestCoin::nameIsPlainText()
{
    Game game;
    // Markup and ampersands must reach the start box and the label verbatim; the label's plain
    // text format keeps them from being read as rich text.
    const QString name = QStringLiteral("<b>Tom</b> & &Jerry");
    game.platform.answers = {name};
    // 0.0 is below one half, so the player opens.
    game.platform.fractions = {0.0};
    game.start();
    QCOMPARE(game.platform.boxes.first().text, name + QStringLiteral(" plays first"));
    QCOMPARE(game.coin()->Label1->textFormat(), Qt::PlainText);
    QCOMPARE(game.coin()->Label1->text(), name + QStringLiteral("'s turn"));
}

void TestCoin::pressBeforeAnyCoinIsRefused()
{
    Game game;
    Coin *coin = game.startPlayerOpening();
    // Three presses with no coin taken give three warnings and leave the turn, the timer and the
    // coins as they were.
    for (int press = 0; press < 3; ++press)
        QTest::mouseClick(coin->Command1, Qt::LeftButton);
    QCOMPARE(game.platform.boxes, QList<Box>(3, {"Warning", "Take atleast one!"}));
    QCOMPARE(game.platform.beeps, 0);
    QCOMPARE(coin->CoinsLeft, 25);
    QVERIFY(!coin->Timer1->isActive());
    QCOMPARE(coin->Label1->text(), QStringLiteral("Ann's turn"));

    // Once one coin is taken, the same press is accepted and starts the computer's turn.
    clickCoin(coin, 7);
    QTest::mouseClick(coin->Command1, Qt::LeftButton);
    QVERIFY(coin->Timer1->isActive());
    QCOMPARE(coin->Label1->text(), QStringLiteral("Computer is thinking..."));
}

void TestCoin::computersTurnIgnoresCoins()
{
    Game game;
    Coin *coin = game.startPlayerOpening();
    clickCoin(coin, 25);
    pressEnter(coin); // 24 left: the computer takes coins 1, 2 and 3
    QCOMPARE(coin->CoinsLeft, 21);
    // TakenThisTurn reads -1 while the computer's turn is pending.
    QCOMPARE(coin->TakenThisTurn, -1);
    // The record is emptied so that what follows shows only the effects of input made during the
    // computer's turn.
    game.platform.clearRecord();

    // Coin 10, clicked while the computer's timer runs, stays shown, is not picked and records
    // nothing.
    clickCoin(coin, 10);
    QVERIFY(!coin->Image1[10]->isHidden());
    QCOMPARE(coin->PickState, 0);
    QCOMPARE(game.platform.events, QStringList());

    pressEnter(coin);
    QCOMPARE(game.platform.boxes, (QList<Box> {{"Warning", "Take atleast one!"}}));
    QCOMPARE(coin->CoinsLeft, 21); // the computer does not move twice

    // QTRY waits for the tick, which ends with a beep and gives the turn back; after it, the same
    // click takes coin 10.
    QTRY_COMPARE(coin->Label1->text(), QStringLiteral("Ann's turn"));
    QCOMPARE(game.platform.events.last(), QStringLiteral("beep"));
    clickCoin(coin, 10);
    QVERIFY(coin->Image1[10]->isHidden());
    QCOMPARE(coin->TakenThisTurn, 1);
}

void TestCoin::moveOnTheBoard_data()
{
    QTest::addColumn<QList<int>>("coins");
    QTest::addColumn<QList<int>>("left");
    QTest::addColumn<int>("beeps");
    // The boards of the strategy test's examples: from 5, 9, 12 and 20 the computer takes three
    // and leaves 20 after 11 beeps; from 1 and 7 it takes coin 1 without a beep.
    QTest::newRow("5, 9, 12, 20") << QList<int> {5, 9, 12, 20} << QList<int> {20} << 11;
    QTest::newRow("1 and 7") << QList<int> {1, 7} << QList<int> {7} << 0;
}

void TestCoin::moveOnTheBoard()
{
    QFETCH(QList<int>, coins);
    QFETCH(QList<int>, left);
    QFETCH(int, beeps);
    Game game;
    Coin *coin = game.startPlayerOpening();
    // Taking coin 25 first lets the hand-over pass the pick test; leaveCoins then sets out the
    // board while keeping that count.
    clickCoin(coin, 25);
    game.platform.clearRecord();
    leaveCoins(coin, coins);

    // The computer's move is made within the press, before the tick, which adds its one beep
    // later.
    QTest::mouseClick(coin->Command1, Qt::LeftButton);
    QCOMPARE(game.platform.beeps, beeps);
    QCOMPARE(coin->CoinsLeft, left.size());
    for (int index : coins)
        QCOMPARE(coin->Image1[index]->isHidden(), !left.contains(index));
    QTRY_COMPARE(game.platform.beeps, beeps + 1); // the tick's
}

void TestCoin::playerTakesLastCoin_data()
{
    QTest::addColumn<QList<int>>("coins");
    QTest::addColumn<QList<int>>("clicks");
    // The clicks may come in any order: the coin that empties the board ends the match, whether it
    // is the first or the third of the turn.
    QTest::newRow("first of the turn") << QList<int> {9} << QList<int> {9};
    QTest::newRow("third of the turn") << QList<int> {4, 9, 16} << QList<int> {16, 4, 9};
}

void TestCoin::playerTakesLastCoin()
{
    QFETCH(QList<int>, coins);
    QFETCH(QList<int>, clicks);
    Game game;
    Coin *coin = game.startPlayerOpening();
    leaveCoins(coin, coins);
    // Set after the start, the name is still the one read when the loss is announced.
    Module1::ComputerName = QStringLiteral("Hal");

    for (int index : clicks)
        clickCoin(coin, index);
    QCOMPARE(game.platform.boxes, (QList<Box> {{"End of Match", "You Lose! Hal wins!!"}}));
    // The end box is the last thing recorded: no beep follows it.
    QCOMPARE(game.platform.events.last(), QStringLiteral("box End of Match"));
    QCOMPARE(coin->CoinsLeft, 0);
    QCOMPARE(putAway(coin), allPutAway);

    // After the match, Enter and a wait beyond the computer's 500 ms must record nothing: no
    // warning, no move, no tick.
    game.platform.clearRecord();
    pressEnter(coin);
    QTest::qWait(600);
    QCOMPARE(game.platform.events, QStringList());
}

void TestCoin::computerTakesLastCoin()
{
    Game game;
    Coin *coin = game.startPlayerOpening();
    clickCoin(coin, 2);
    // Coin 2 is taken so that the hand-over is accepted; coin 17 alone is then left for the
    // computer, whose move empties the board, wins the match for Ann and beeps 25 times.
    leaveCoins(coin, {17});
    game.platform.clearRecord();

    pressEnter(coin);
    QCOMPARE(game.platform.boxes, (QList<Box> {{"End of Match", "You Win!!"}}));
    QCOMPARE(game.platform.beeps, 25);
    QCOMPARE(coin->CoinsLeft, 0);
    QCOMPARE(putAway(coin), allPutAway);

    // The tick still comes, once, and the match stays over.
    QTRY_COMPARE(game.platform.beeps, 26);
    QVERIFY(!coin->Timer1->isActive());
    QCOMPARE(putAway(coin), allPutAway);
    QTest::qWait(600);
    QCOMPARE(game.platform.beeps, 26);
}

void TestCoin::closeAsTheTickFallsDue()
{
    EndingGame game;
    // Ann has handed over, so the computer's timer runs; EndingGame's platform really ends the
    // program, which lets runUntilEnd return.
    Coin *coin = game.startComputersTurn();

    // In the program's own event loop the close picture is clicked within the computer's
    // 500 ms, and the tick falls due before the program takes the click.
    QTimer::singleShot(0, coin, [coin] {
        postClick(coin->Image3, coin->Image3->rect().center());
        // Sleeping inside the loop holds it past the 500 ms, so the posted click and the due tick
        // are both waiting when the loop resumes.
        QThread::msleep(600);
    });
    game.runUntilEnd();
    // The close is all that happens: the program ends, no beep is recorded and the label still
    // shows the computer thinking.
    QCOMPARE(game.platform.events, QStringList {"end"});
    QCOMPARE(coin->Label1->text(), QStringLiteral("Computer is thinking..."));
}

void TestCoin::closedByTheDesktop()
{
    Game game;
    Coin *coin = game.startPlayerOpening();
    clickCoin(coin, 4);
    pressEnter(coin);
    coin->close(); // the game never closes a board itself; the desktop does
    // Closing the board ends the program exactly once.
    QCOMPARE(game.platform.ends, 1);
    QVERIFY(!coin->Timer1->isActive()); // nothing of the board ticks on the way out
    QCOMPARE(game.platform.boxes, QList<Box>());
}

void TestCoin::inertPlaces_data()
{
    QTest::addColumn<QPoint>("point");
    // Points of the board that hold no coin, button or picture; the label's place is among them.
    QTest::newRow("title bar") << QPoint(200, 10);
    QTest::newRow("frame") << QPoint(1, 200);
    QTest::newRow("cream") << QPoint(150, 150);
    QTest::newRow("label") << QPoint(50, 220);
}

void TestCoin::inertPlaces()
{
    QFETCH(QPoint, point);
    Game game;
    Coin *coin = game.startPlayerOpening();
    const QPoint place = coin->pos();
    clickAt(coin, point);
    // Besides the click, a press, a move of 40 by 30 pixels and a release try to drag the board.
    // It must stay where it was, and nothing may be recorded or taken.
    QTest::mousePress(coin->windowHandle(), Qt::LeftButton, {}, point);
    QTest::mouseMove(coin->windowHandle(), point + QPoint(40, 30));
    QTest::mouseRelease(coin->windowHandle(), Qt::LeftButton, {}, point + QPoint(40, 30));
    QCOMPARE(coin->pos(), place);
    QCOMPARE(game.platform.events, QStringList());
    QCOMPARE(coin->CoinsLeft, 25);
}

QTEST_MAIN(TestCoin)
#include "tst_coin.moc"
