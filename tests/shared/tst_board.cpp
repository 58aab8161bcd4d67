// What both boards do alike, checked on each of them through its window: the layout
// of each, the limit of three coins a turn, Enter as the turn button, the end of a
// match, the title-bar and Menu pictures, what makes a click on a picture, and the
// window's one size.
#include "boardlook.h"
#include "game.h"

#include <QSignalSpy>

using Box = ScriptedPlatform::Box;

namespace {

const Box overThree {"Illegal Move", "Aha!Only a maximum of three at a time"};

// Ann opening against the computer, or Ann and Bob on the two-player board with Ann on move.
Board *startBoard(Game &game, bool twoPlayerBoard)
{
    return twoPlayerBoard ? static_cast<Board *>(game.startTwoPlayerMatch())
                          : game.startPlayerOpening();
}

// The match as the players see it and as the board counts it.
QVariantList matchState(const Board *board)
{
    QVariantList state {board->CoinsLeft, board->TakenThisTurn, putAway(board), captions(board),
                        coinsShown(board)};
    if (auto *two = qobject_cast<const coin1 *>(board))
        state << two->TurnCount;
    return state;
}

// The control that a click at each of these points reaches first.
QWidgetList widgetsAt(const Board *board, const QList<QPoint> &points)
{
    QWidgetList found;
    for (QPoint point : points)
        found << board->childAt(point);
    return found;
}

// A player's ways with the mouse button over a picture; only a click acts.
enum class Gesture {
    Click, // press and release on the picture
    DragOff, // press on the picture, release off it: the press taken back
    DragOn, // press off the picture, release on it
    StrayRelease, // a release that comes to the picture with no press of its own
};

// The cream background, clear of every control on both boards.
const QPoint offEveryPicture(150, 150);

void perform(Board *board, QWidget *picture, Gesture gesture)
{
    QWindow *window = board->windowHandle();
    const QPoint on = picture->geometry().center();
    switch (gesture) {
    case Gesture::Click:
        QTest::mousePress(window, Qt::LeftButton, {}, on);
        QTest::mouseRelease(window, Qt::LeftButton, {}, on);
        break;
    case Gesture::DragOff:
        QTest::mousePress(window, Qt::LeftButton, {}, on);
        QTest::mouseRelease(window, Qt::LeftButton, {}, offEveryPicture);
        break;
    case Gesture::DragOn:
        QTest::mousePress(window, Qt::LeftButton, {}, offEveryPicture);
        QTest::mouseRelease(window, Qt::LeftButton, {}, on);
        break;
    case Gesture::StrayRelease:
        // Through the window Qt hands a release only to the control that had the press
        // (so DragOn's release goes to the background), so this one is sent to the
        // picture itself: the picture must not take it for a click.
        QTest::mouseRelease(picture, Qt::LeftButton);
        break;
    }
}

QWidget *pictureNamed(const Board *board, const QString &name)
{
    const QMap<QString, QWidget *> pictures {{"Image1(25)", board->Image1[25]},
                                             {"Image3", board->Image3},
                                             {"Image4", board->Image4},
                                             {"Image5", board->Image5}};
    return pictures.value(name);
}

// What a gesture did: the beeps, boxes and end recorded, then coin 25 taken, the
// window minimised, the menu opened.
QString outcome(const Game &game, const Board *board, const QMenu *menu)
{
    QStringList done = game.platform.events;
    if (board->Image1[25]->isHidden())
        done << QStringLiteral("Image1(25) taken");
    if (board->windowState() & Qt::WindowMinimized)
        done << QStringLiteral("minimised");
    if (menu)
        done << menu->objectName() + QStringLiteral(" opened");
    return done.join(QStringLiteral(", "));
}

// The computer's turn runs on the single-player board's timer until it ticks.
bool computerThinking(const Board *board)
{
    auto *single = qobject_cast<const Coin *>(board);
    return single && single->Timer1->isActive();
}

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void design_data();
    void design();
    void limitOfThree_data();
    void limitOfThree();
    void enterActsAsTheButton_data();
    void enterActsAsTheButton();
    void endOfMatch_data();
    void endOfMatch();
    void windowPictures_data();
    void windowPictures();
    void onlyAClickActs_data();
    void onlyAClickActs();
    void menuIsModal_data();
    void menuIsModal();
    void keepsItsSize_data();
    void keepsItsSize();
};

void TestBoard::design_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<QRect>("button");
    QTest::addColumn<QRect>("label");
    QTest::addColumn<QList<int>>("columns"); // of the coin grid, left to right
    QTest::addColumn<QList<int>>("rows"); // of the coin grid, top to bottom
    QTest::addColumn<QPoint>("firstCoin"); // coin 1's cell, alone left of the grid
    QTest::addColumn<QList<QPoint>>("onButton"); // where the button lies over the label
    QTest::addColumn<QList<QPoint>>("onLabel"); // where the label shows around it
    QTest::addColumn<QList<int>>("timers"); // the intervals of the board's own timers
    QTest::newRow("Coin") << false << QRect(39, 312, 158, 28) << QRect(13, 199, 209, 145)
                          << QList<int> {240, 296, 352, 408}
                          << QList<int> {32, 88, 144, 196, 252, 308} << QPoint(181, 141)
                          << QList<QPoint> {{39, 312}, {100, 320}, {196, 339}}
                          << QList<QPoint> {{100, 250}, {15, 330}, {100, 341}} << QList<int> {500};
    QTest::newRow("coin1") << true << QRect(22, 310, 206, 28) << QRect(12, 197, 222, 145)
                           << QList<int> {247, 303, 359, 415}
                           << QList<int> {32, 88, 144, 200, 256, 312} << QPoint(186, 141)
                           << QList<QPoint> {{22, 310}, {100, 320}, {227, 337}}
                           << QList<QPoint> {{100, 250}, {15, 330}, {100, 340}} << QList<int>();
}

void TestBoard::design()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(QRect, button);
    QFETCH(QRect, label);
    QFETCH(QList<int>, columns);
    QFETCH(QList<int>, rows);
    QFETCH(QPoint, firstCoin);
    QFETCH(QList<QPoint>, onButton);
    QFETCH(QList<QPoint>, onLabel);
    QFETCH(QList<int>, timers);
    Game game;
    Board *board = startBoard(game, twoPlayerBoard);
    verifySharedLook(board);
    QCOMPARE(board->Command1->geometry(), button);
    QCOMPARE(board->Label1->geometry(), label);
    verifyCoinCells(board, cellsFromGrid(columns, rows, firstCoin));
    QCOMPARE(widgetsAt(board, onButton), QWidgetList(onButton.size(), board->Command1));
    QCOMPARE(widgetsAt(board, onLabel), QWidgetList(onLabel.size(), board->Label1));
    QList<int> intervals;
    for (const QTimer *timer : board->findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
        intervals << timer->interval();
    QCOMPARE(intervals, timers);
}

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
    Board *board = startBoard(game, twoPlayerBoard);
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
    Board *board = startBoard(game, twoPlayerBoard);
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
    Board *board = startBoard(game, twoPlayerBoard);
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

void TestBoard::windowPictures_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<QList<int>>("turns"); // whole turns played first
    QTest::addColumn<int>("coins"); // then taken in the turn on move
    QTest::addColumn<bool>("thinking"); // the computer's turn goes on while minimised
    QTest::newRow("Coin, computer's turn") << false << QList<int> {1} << 0 << true;
    QTest::newRow("coin1, in a turn") << true << QList<int> {2} << 2 << false;
    QTest::newRow("coin1, match over") << true << QList<int>(8, 3) << 1 << false;
}

void TestBoard::windowPictures()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(QList<int>, turns);
    QFETCH(int, coins);
    QFETCH(bool, thinking);
    Game game;
    Board *board = startBoard(game, twoPlayerBoard);
    playTurns(board, turns);
    takeCoins(board, coins);
    const QVariantList state = matchState(board);
    game.platform.clearRecord();

    clickAt(board, board->Image2->geometry().center());
    QCOMPARE(game.platform.events, QStringList());
    QVERIFY(!(board->windowState() & Qt::WindowMinimized));

    clickAt(board, board->Image4->geometry().center());
    QVERIFY(board->windowState() & Qt::WindowMinimized);
    QCOMPARE(game.platform.events, QStringList());
    QCOMPARE(matchState(board), state);
    QCOMPARE(coinsShown(board), board->CoinsLeft);
    QCOMPARE(computerThinking(board), thinking);

    clickAt(board, board->Image3->geometry().center());
    QCOMPARE(game.platform.events, QStringList {"end"});
}

void TestBoard::onlyAClickActs_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QString>("done");
    const QList<std::pair<const char *, Gesture>> gestures {
        {"click", Gesture::Click},
        {"press on, release off", Gesture::DragOff},
        {"press off, release on", Gesture::DragOn},
        {"stray release", Gesture::StrayRelease}};
    for (bool twoPlayerBoard : {false, true}) {
        const QList<std::pair<QString, QString>> clicked {
            {"Image1(25)", "beep, Image1(25) taken"},
            {"Image3", "end"},
            {"Image4", "minimised"},
            {"Image5", twoPlayerBoard ? "file2 opened" : "file1 opened"}};
        for (const auto &[picture, effect] : clicked)
            for (const auto &[name, gesture] : gestures)
                QTest::addRow("%s, %s, %s", twoPlayerBoard ? "coin1" : "Coin", qPrintable(picture),
                              name)
                    << twoPlayerBoard << picture << gesture
                    << (gesture == Gesture::Click ? effect : QString());
    }
}

void TestBoard::onlyAClickActs()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(QString, picture);
    QFETCH(Gesture, gesture);
    QFETCH(QString, done);
    Game game;
    Board *board = startBoard(game, twoPlayerBoard);
    QWidget *target = pictureNamed(board, picture);
    QMenu *menu = whileMenuOpen([&] { perform(board, target, gesture); },
                                [](QMenu *open) { open->close(); });
    QCOMPARE(outcome(game, board, menu), done);
}

void TestBoard::menuIsModal_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<QString>("item"); // chosen; none: the menu is closed with Escape
    QTest::addColumn<QStringList>("record");
    QTest::newRow("file1, How to Play")
        << false << "play1" << QStringList {"menu open", "box Instructions", "click returned"};
    QTest::newRow("file1, closed")
        << false << QString() << QStringList {"menu open", "click returned"};
    QTest::newRow("file2, About") << true << "about2"
                                  << QStringList {"menu open", "box Dorvel made this stuff",
                                                  "click returned"};
    QTest::newRow("file2, closed")
        << true << QString() << QStringList {"menu open", "click returned"};
}

// The Menu picture's click returns only once the menu is closed and the command
// chosen, if any, has run.
void TestBoard::menuIsModal()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(QString, item);
    QFETCH(QStringList, record);
    Game game;
    Board *board = startBoard(game, twoPlayerBoard);
    QStringList &seen = game.platform.events; // the command's box is noted there too
    // Connected after the board's own handler, so this runs once Image5_Click has returned.
    QObject::connect(board->Image5, &Picture::clicked, board, [&seen] {
        seen << (QApplication::activePopupWidget() ? "click returned, menu open"
                                                   : "click returned");
    });
    withMenu(board, [&](QMenu *menu) {
        seen << QStringLiteral("menu open");
        if (item.isEmpty())
            QTest::keyClick(menu, Qt::Key_Escape);
        else
            QTest::mouseClick(menu, Qt::LeftButton, {},
                              menu->actionGeometry(menu->findChild<QAction *>(item)).center());
    });
    QCOMPARE(seen, record);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestBoard::keepsItsSize_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::newRow("Coin") << false;
    QTest::newRow("coin1") << true;
}

// The window manager learns the board's one size from its window's limits; the
// board holds to it whatever size it is asked to take.
void TestBoard::keepsItsSize()
{
    QFETCH(bool, twoPlayerBoard);
    Game game;
    Board *board = startBoard(game, twoPlayerBoard);
    const QSize size(461, 354);
    QWindow *window = board->windowHandle();
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
    for (QSize attempt : {QSize(600, 400), QSize(300, 200)}) {
        board->resize(attempt);
        QCOMPARE(board->size(), size);
        QCOMPARE(window->size(), size);
    }
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
