// The window that both boards share, checked on each of them: its design, the
// title-bar and Menu pictures, what makes a click on a picture, and its one size.
#include "boardlook.h"
#include "game.h"

namespace {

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
    DragOn, // press off the picture, release on it: the window keeps it from the picture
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

class TestBoardWindow : public QObject
{
    Q_OBJECT

private slots:
    void design_data();
    void design();
    void windowPictures_data();
    void windowPictures();
    void onlyAClickActs_data();
    void onlyAClickActs();
    void menuIsModal_data();
    void menuIsModal();
    void keepsItsSize_data();
    void keepsItsSize();
};

void TestBoardWindow::design_data()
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

void TestBoardWindow::design()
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
    Board *board = game.startBoard(twoPlayerBoard);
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

void TestBoardWindow::windowPictures_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<QList<int>>("turns"); // whole turns played first
    QTest::addColumn<int>("coins"); // then taken in the turn on move
    QTest::addColumn<bool>("thinking"); // the computer's turn goes on while minimised
    QTest::newRow("Coin, computer's turn") << false << QList<int> {1} << 0 << true;
    QTest::newRow("coin1, in a turn") << true << QList<int> {2} << 2 << false;
    QTest::newRow("coin1, match over") << true << QList<int>(8, 3) << 1 << false;
}

void TestBoardWindow::windowPictures()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(QList<int>, turns);
    QFETCH(int, coins);
    QFETCH(bool, thinking);
    Game game;
    Board *board = game.startBoard(twoPlayerBoard);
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

void TestBoardWindow::onlyAClickActs_data()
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

void TestBoardWindow::onlyAClickActs()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(QString, picture);
    QFETCH(Gesture, gesture);
    QFETCH(QString, done);
    Game game;
    Board *board = game.startBoard(twoPlayerBoard);
    QWidget *target = pictureNamed(board, picture);
    QMenu *menu = whileMenuOpen([&] { perform(board, target, gesture); },
                                [](QMenu *open) { open->close(); });
    QCOMPARE(outcome(game, board, menu), done);
}

void TestBoardWindow::menuIsModal_data()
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
void TestBoardWindow::menuIsModal()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(QString, item);
    QFETCH(QStringList, record);
    Game game;
    Board *board = game.startBoard(twoPlayerBoard);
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

void TestBoardWindow::keepsItsSize_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::newRow("Coin") << false;
    QTest::newRow("coin1") << true;
}

// The window manager learns the board's one size from its window's limits; the
// board holds to it whatever size it is asked to take.
void TestBoardWindow::keepsItsSize()
{
    QFETCH(bool, twoPlayerBoard);
    Game game;
    Board *board = game.startBoard(twoPlayerBoard);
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

QTEST_MAIN(TestBoardWindow)
#include "tst_boardwindow.moc"
