// The File menus and their commands, chosen with the mouse from a board's Menu picture.
#include "game.h"

#include <QActionGroup>

#include <QRegularExpression>
#include <QThread>

using Box = ScriptedPlatform::Box;

namespace {

// The exact text expected in the Instructions box of both boards.
const QString rules = QStringLiteral(
    "Players take turns picking up coins. A player must pick up one or two or three coins at a "
    "time. The player who picks the last coin on the screen loses.");
// The About text is split around the contact address, which withoutAddress replaces before boxes
// are compared.
const QString aboutStart
    = QStringLiteral("This little stuff was made by Dorvel Ambrin Hosk. You can contact me at ");
const QString aboutEnd
    = QStringLiteral(". About should include info on this program but.. anyway.");

// Ann opens against the computer, then Bo and Cy play on the two-player board.
coin1 *twoPlayer(Game &game)
{
    game.startPlayerOpening();
    // The two answers feed the name prompts that choosing two1 raises. The record is cleared so
    // that later checks see only their own events.
    game.platform.answers = {QStringLiteral("Bo"), QStringLiteral("Cy")};
    choose(game.coin(), "two1");
    Game::flushUnloaded();
    game.platform.clearRecord();
    return game.twoPlayer();
}

Board *boardOf(Game &game, bool twoPlayerBoard)
{
    // The cast gives both branches of ?: one type, since coin1 * and Coin * do not convert into
    // each other.
    return twoPlayerBoard ? static_cast<Board *>(twoPlayer(game)) : game.startPlayerOpening();
}

// The player on move has taken the two highest coins of the board.
Board *twoCoinsTaken(Game &game, bool twoPlayerBoard)
{
    Board *board = boardOf(game, twoPlayerBoard);
    // Two coins of a turn whose limit is three: tests can take one more and then see the fourth
    // refused.
    clickCoin(board, 25);
    clickCoin(board, 24);
    game.platform.clearRecord();
    return board;
}

// Each item as the popup lists it: name, caption (a line for a separator), check mark.
QStringList itemsOf(const QMenu *menu)
{
    // Each line reads like one1 "1 Player Game" [x], or sep1 ---- for a separator, so captions are
    // compared character for character.
    QStringList items;
    for (const QAction *action : menu->actions()) {
        const QString caption = action->isSeparator() ? QStringLiteral("----")
                                                      : QLatin1Char('"') + action->text() + '"';
        items << action->objectName() + ' ' + caption + (action->isChecked() ? " [x]" : "");
    }
    return items;
}

// Whatever an item shows or offers beyond its plain caption and fixed check mark.
QStringList extrasOf(const QMenu *menu)
{
    // Each entry names one feature of an item beyond its caption; both menus are expected to yield
    // none.
    QStringList extras;
    if (menu->defaultAction())
        extras << "default " + menu->defaultAction()->objectName();
    for (const QAction *action : menu->actions()) {
        const QString name = action->objectName();
        if (!action->icon().isNull())
            extras << name + " icon";
        if (!action->shortcut().isEmpty())
            extras << name + " shortcut";
        if (!QKeySequence::mnemonic(action->text()).isEmpty())
            extras << name + " access key";
        if (!action->isEnabled() || !action->isVisible())
            extras << name + " not in use";
        if (action->isCheckable() != action->isChecked())
            extras << name + " mark would change when chosen";
        // Such a group draws its mark as a bullet, not a tick.
        if (action->actionGroup() && action->actionGroup()->isExclusive())
            extras << name + " radio bullet"; // an exclusive group's mark is drawn as a bullet
        if (!action->whatsThis().isEmpty())
            extras << name + " help";
    }
    return extras;
}

// The box with the program's contact address, a fixed one under example.com, as "<address>".
Box withoutAddress(Box box)
{
    // The pattern matches only an address that follows a space and is followed by a full stop and
    // a space, as in the About text.
    static const QRegularExpression address(
        QStringLiteral("(?<= )[A-Za-z0-9._%+-]+@([a-z0-9-]+\\.)*example\\.com(?=\\. )"));
    box.text.replace(address, QStringLiteral("<address>"));
    return box;
}

int menuForms()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // qobject_cast gives null for every top-level window that is not a menu form, so only those
    // are counted.
    return int(std::count_if(windows.cbegin(), windows.cend(),
                             [](QWidget *window) { return qobject_cast<frmmenu *>(window); }));
}

// Opens the board's menu and closes it again, returning the menu and where it stood.
QMenu *peek(Board *board, QPoint *topLeft = nullptr)
{
    // The pointer is still valid after the menu closes, so callers can compare it with a form's
    // menus.
    return withMenu(board, [topLeft](QMenu *menu) {
        if (topLeft)
            *topLeft = menu->geometry().topLeft();
        menu->close();
    });
}

// A left click on the item that waits in the event queue until the menu's loop takes it.
void postClick(QMenu *menu, const char *item)
{
    // Posted rather than sent, so the click waits until the menu's own event loop runs; the item
    // is found by its object name.
    postClick(menu, menu->actionGeometry(menu->findChild<QAction *>(item)).center());
}

} // namespace

class TestFrmmenu : public QObject
{
    Q_OBJECT

private slots:
    void items_data();
    void items();
    void popupPlace_data();
    void popupPlace();
    void oneMenuForm();
    void closedWithoutChoice_data();
    void closedWithoutChoice();
    void rightButtonChoosesNothing_data();
    void rightButtonChoosesNothing();
    void informationBoxes_data();
    void informationBoxes();
    void aboutTexts();
    void computerName_data();
    void computerName();
    void newNameNotShownAtOnce();
    void nameAtNextSetUp_data();
    void nameAtNextSetUp();
    void exitCommand_data();
    void exitCommand();
    void exitInComputersTurn();
    void exitAsTheTickFallsDue();
};

void TestFrmmenu::items_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("file1") << false << "one1"
                           << QStringList {"new1 \"New\"",
                                           "one1 \"1 Player Game\" [x]",
                                           "two1 \"2 Player Game\"",
                                           "name1 \"Computer's Name\"",
                                           "sep1 ----",
                                           "play1 \"How to Play\"",
                                           "about1 \"About\"",
                                           "sep2 ----",
                                           "exit1 \"Exit\""};
    // The two-player captions differ from file1's ("1 player Game", "About " with a trailing
    // space), and itemsOf keeps those differences.
    QTest::newRow("file2")
        << true << "two2"
        << QStringList {"new2 \"New\"", "one2 \"1 player Game\"", "two2 \"2 Player Game\" [x]",
                        "sep3 ----",    "play2 \"How to Play\"",  "about2 \"About \"",
                        "sep4 ----",    "exit2 \"Exit\""};
}

void TestFrmmenu::items()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(QString, marked);
    QFETCH(QStringList, items);
    Game game;
    // A QPointer becomes null if a chosen command deletes the board, which the checks below rely
    // on.
    QPointer<Board> board = boardOf(game, twoPlayerBoard);
    QStringList seen;
    QStringList extras;
    withMenu(board, [&](QMenu *menu) {
        seen = itemsOf(menu);
        extras = extrasOf(menu);
        menu->close();
    });
    QCOMPARE(seen, items);
    QCOMPARE(extras, QStringList());

    // Choosing the marked item leaves its mark where it was.
    choose(board, marked.toLatin1().constData());
    // Choosing the already marked item shows one box (Wrong Selection, per informationBoxes_data)
    // and leaves the menu as it was.
    QCOMPARE(game.platform.boxes.size(), 1);
    QVERIFY(board);
    QCOMPARE(itemsOf(peek(board)), items);
}

void TestFrmmenu::popupPlace_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<QPoint>("place"); // (0, 0): where the board first stood
    QTest::newRow("file1, centred") << false << QPoint();
    QTest::newRow("file1, moved") << false << QPoint(40, 20);
    QTest::newRow("file2, centred") << true << QPoint();
    QTest::newRow("file2, moved") << true << QPoint(300, 150);
}

void TestFrmmenu::popupPlace()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(QPoint, place);
    Game game;
    Board *board = boardOf(game, twoPlayerBoard);
    if (!place.isNull()) {
        board->move(place);
        QCOMPARE(board->pos(), place);
    }
    QPoint topLeft;
    peek(board, &topLeft);
    // The menu's top-left corner is board point (10, 81) in screen coordinates, wherever the board
    // has been moved.
    QCOMPARE(topLeft, board->mapToGlobal(QPoint(10, 81)));
}

void TestFrmmenu::oneMenuForm()
{
    Game game;
    game.startPlayerOpening();
    QCOMPARE(menuForms(), 0); // nothing of the menus exists before the first popup

    QMenu *first = peek(game.coin());
    frmmenu *form = &game.forms.menuForm();
    QCOMPARE(menuForms(), 1);
    // The first popup builds the form, and its file1 is the menu that popped up.
    QCOMPARE(first, form->file1);

    game.platform.answers = {QStringLiteral("Bo"), QStringLiteral("Cy")};
    choose(game.coin(), "two1");
    Game::flushUnloaded();
    QCOMPARE(peek(game.twoPlayer()), form->file2);

    game.platform.answers = {QStringLiteral("Ann")};
    choose(game.twoPlayer(), "one2");
    Game::flushUnloaded();
    // After switching to the two-player board and back, the same menu and form are used, so the
    // form outlives the boards it serves.
    QCOMPARE(peek(game.coin()), first);
    QCOMPARE(&game.forms.menuForm(), form);
    QCOMPARE(menuForms(), 1);
    QVERIFY(!form->isVisible());
    QVERIFY(!form->testAttribute(Qt::WA_WState_ExplicitShowHide)); // never shown
}

void TestFrmmenu::closedWithoutChoice_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<bool>("escape"); // or a click off the menu and off the board
    QTest::newRow("file1, Escape") << false << true;
    QTest::newRow("file1, click outside") << false << false;
    QTest::newRow("file2, Escape") << true << true;
    QTest::newRow("file2, click outside") << true << false;
}

void TestFrmmenu::closedWithoutChoice()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(bool, escape);
    Game game;
    Board *board = twoCoinsTaken(game, twoPlayerBoard);
    const QString label = board->Label1->text();
    const QString caption = shownCaption(board->Command1);

    // Starts true, so the check fails unless the menu reports itself hidden after the key or
    // click.
    bool open = true;
    withMenu(board, [&](QMenu *menu) {
        if (escape)
            QTest::keyClick(menu, Qt::Key_Escape);
        else
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->mapFromGlobal(QPoint(3, 3)));
        open = menu->isVisible();
    });
    // Closing without a choice records no event and changes neither label nor button caption.
    QVERIFY(!open);
    QCOMPARE(game.platform.events, QStringList());
    QCOMPARE(board->Label1->text(), label);
    QCOMPARE(shownCaption(board->Command1), caption);

    // Still the same turn: one more coin, then the limit.
    clickCoin(board, 23);
    clickCoin(board, 22);
    QCOMPARE(game.platform.events, (QStringList {"beep", "box Illegal Move"}));
    QCOMPARE(board->CoinsLeft, 22);
}

void TestFrmmenu::rightButtonChoosesNothing_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<QString>("item");
    QTest::newRow("two1") << false << "two1";
    QTest::newRow("name1") << false << "name1";
    QTest::newRow("about1") << false << "about1";
    QTest::newRow("exit1") << false << "exit1";
    QTest::newRow("new2") << true << "new2";
    QTest::newRow("two2") << true << "two2";
    QTest::newRow("exit2") << true << "exit2";
}

void TestFrmmenu::rightButtonChoosesNothing()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(QString, item);
    Game game;
    QPointer<Board> board = boardOf(game, twoPlayerBoard);
    // A right click on the item must not choose it; Escape then closes the menu.
    withMenu(board, [&](QMenu *menu) {
        QAction *action = menu->findChild<QAction *>(item);
        QVERIFY(action);
        QTest::mouseClick(menu, Qt::RightButton, {}, menu->actionGeometry(action).center());
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    Game::flushUnloaded();
    QCOMPARE(game.platform.events, QStringList());
    QVERIFY(board);
    // The same board stays shown and no other board has been loaded.
    QCOMPARE(game.shown(), board.data());
    QCOMPARE(game.loadedBoards(), 1);
}

void TestFrmmenu::informationBoxes_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<QString>("item");
    QTest::addColumn<Box>("box");
    const QString address = QStringLiteral("<address>");
    QTest::newRow("play1") << false << "play1" << Box {"Instructions", rules};
    QTest::newRow("play2") << true << "play2" << Box {"Instructions", rules};
    QTest::newRow("one1") << false << "one1"
                          << Box {"Wrong Selection", "This is a One Player Game!!"};
    QTest::newRow("two2") << true << "two2"
                          << Box {"Wrong Selection", "This is a Two Player Game!!"};
    QTest::newRow("about1") << false << "about1"
                            << Box {"Dorvel made this stuff", aboutStart + address + aboutEnd};
    QTest::newRow("about2") << true << "about2"
                            << Box {"Dorvel made this stuff",
                                    aboutStart + address + aboutEnd + ' '};
}

void TestFrmmenu::informationBoxes()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(QString, item);
    QFETCH(Box, box);
    Game game;
    QPointer<Board> board = twoCoinsTaken(game, twoPlayerBoard);
    // A snapshot of label, caption and computer name, compared after the box to show the command
    // changed none of them.
    const QStringList before {board->Label1->text(), shownCaption(board->Command1),
                              Module1::ComputerName};

    choose(board, item.toLatin1().constData());
    Game::flushUnloaded();
    QCOMPARE(game.platform.boxes.size(), 1);
    QCOMPARE(withoutAddress(game.platform.boxes.first()), box);
    QCOMPARE(game.platform.events, QStringList {"box " + box.title});
    QVERIFY(board);
    QCOMPARE(game.shown(), board.data());
    QCOMPARE(game.loadedBoards(), 1);
    QCOMPARE(
        (QStringList {board->Label1->text(), shownCaption(board->Command1), Module1::ComputerName}),
        before);
    // The single-player board keeps its player's name and the two-player board its turn count.
    if (auto *single = qobject_cast<Coin *>(board))
        QCOMPARE(single->PlayerName, QStringLiteral("Ann"));
    else
        QCOMPARE(static_cast<coin1 *>(board.data())->TurnCount, 0);

    // The two coins taken before still count in this turn.
    game.platform.clearRecord();
    clickCoin(board, 23);
    clickCoin(board, 22);
    QCOMPARE(game.platform.events, (QStringList {"beep", "box Illegal Move"}));
    QCOMPARE(board->CoinsLeft, 22);
}

void TestFrmmenu::aboutTexts()
{
    Game game;
    choose(game.startPlayerOpening(), "about1");
    choose(game.coin(), "about1");
    game.platform.answers = {QStringLiteral("Bo"), QStringLiteral("Cy")};
    choose(game.coin(), "two1");
    choose(game.twoPlayer(), "about2");
    const QList<Box> &boxes = game.platform.boxes;
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(boxes[1].text, boxes[0].text); // one fixed address, not a new one each time
    QCOMPARE(boxes[2].text, boxes[0].text + ' ');
}

void TestFrmmenu::computerName_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("thinking");
    QTest::addColumn<QString>("loss");
    QTest::newRow("typed") << QStringList {"Hal"} << "Hal"
                           << "Hal is thinking..."
                           << "You Lose! Hal wins!!";
    QTest::newRow("padded") << QStringList {" Hal 9 "} << " Hal 9 "
                            << " Hal 9  is thinking..."
                            << "You Lose!  Hal 9  wins!!";
    QTest::newRow("blanks") << QStringList {"  "} << "  "
                            << "   is thinking..."
                            << "You Lose!    wins!!";
    QTest::newRow("markup") << QStringList {"<b>H&al</b>"} << "<b>H&al</b>"
                            << "<b>H&al</b> is thinking..."
                            << "You Lose! <b>H&al</b> wins!!";
    QTest::newRow("empty") << QStringList {""} << ""
                           << " is thinking..."
                           << "You Lose!  wins!!";
    // With no answer scripted the prompt counts as cancelled, which sets the same empty name as an
    // empty answer.
    QTest::newRow("cancelled") << QStringList {} << ""
                               << " is thinking..."
                               << "You Lose!  wins!!";
}

void TestFrmmenu::computerName()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, name);
    QFETCH(QString, thinking);
    QFETCH(QString, loss);
    Game game;
    Coin *coin = game.startPlayerOpening();
    clickCoin(coin, 25);
    game.platform.clearRecord();

    game.platform.answers = answers;
    choose(coin, "name1");
    QCOMPARE(game.platform.prompts,
             (QList<Box> {{"Computer's Name", "Enter a name for Computer"}}));
    QCOMPARE(game.platform.events, QStringList {"input Computer's Name"});
    // The name is kept exactly as entered, with spaces, markup or nothing, and is not trimmed or
    // escaped.
    QCOMPARE(Module1::ComputerName, name);
    // Ann's label and her coin count for this turn are untouched by the prompt.
    QCOMPARE(coin->Label1->text(), QStringLiteral("Ann's turn"));
    QCOMPARE(coin->TakenThisTurn, 1);

    pressEnter(coin);
    QCOMPARE(coin->Label1->text(), thinking);
    // QTRY_COMPARE waits for the computer's timed move to hand the turn back.
    QTRY_COMPARE(coin->Label1->text(), QStringLiteral("Ann's turn"));

    game.platform.clearRecord();
    // The lone coin left is taken by the player, who therefore loses; the box carries the name as
    // stored.
    leaveCoins(coin, {9});
    clickCoin(coin, 9);
    QCOMPARE(game.platform.boxes, (QList<Box> {{"End of Match", loss}}));
}

void TestFrmmenu::newNameNotShownAtOnce()
{
    Game game;
    Coin *coin = game.startPlayerOpening();
    clickCoin(coin, 25);
    pressEnter(coin);
    game.platform.answers = {QStringLiteral("Hal")};
    choose(coin, "name1");
    // The name changed while the computer was thinking; its label keeps the old name until the
    // next turn.
    QCOMPARE(coin->Label1->text(), QStringLiteral("Computer is thinking..."));
    QTRY_COMPARE(coin->Label1->text(), QStringLiteral("Ann's turn"));

    clickCoin(coin, 24);
    pressEnter(coin);
    QCOMPARE(coin->Label1->text(), QStringLiteral("Hal is thinking..."));
}

void TestFrmmenu::nameAtNextSetUp_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << ""
                           << "Computer";
    QTest::newRow("blanks") << " "
                            << " ";
}

void TestFrmmenu::nameAtNextSetUp()
{
    QFETCH(QString, typed);
    QFETCH(QString, name);
    Game game;
    Coin *first = game.startPlayerOpening();
    game.platform.answers = {typed};
    choose(first, "name1");
    // The typed text is stored as it is at first.
    QCOMPARE(Module1::ComputerName, typed);

    game.platform.answers = {QStringLiteral("Bo")};
    game.platform.fractions = {0.2};
    choose(game.coin(), "new1");
    // Starting a new match turns an empty name into "Computer" and leaves a blank one unchanged.
    QCOMPARE(Module1::ComputerName, name);
    Coin *coin = game.coin();
    clickCoin(coin, 25);
    pressEnter(coin);
    QCOMPARE(coin->Label1->text(), name + QStringLiteral(" is thinking..."));
}

void TestFrmmenu::exitCommand_data()
{
    QTest::addColumn<bool>("twoPlayerBoard");
    QTest::addColumn<bool>("ended");
    QTest::newRow("exit1 mid-turn") << false << false;
    QTest::newRow("exit1 after the end") << false << true;
    QTest::newRow("exit2 mid-turn") << true << false;
    QTest::newRow("exit2 after the end") << true << true;
}

void TestFrmmenu::exitCommand()
{
    QFETCH(bool, twoPlayerBoard);
    QFETCH(bool, ended);
    Game game;
    QPointer<Board> board = twoCoinsTaken(game, twoPlayerBoard);
    if (ended) {
        // Taking the lone coin ends the match, after which every coin must be put away.
        leaveCoins(board, {9});
        clickCoin(board, 9);
        QCOMPARE(putAway(board), allPutAway);
        game.platform.clearRecord();
    }
    choose(board, twoPlayerBoard ? "exit2" : "exit1");
    Game::flushUnloaded();
    // Exit records one "end" and nothing else, in mid-turn and after a finished match alike.
    QCOMPARE(game.platform.events, QStringList {"end"});
    QCOMPARE(game.platform.ends, 1);
    // The end takes the program down as it stands: no board is unloaded on the way.
    QVERIFY(board);
    QCOMPARE(game.shown(), board.data());
}

void TestFrmmenu::exitInComputersTurn()
{
    Game game;
    Coin *coin = game.startPlayerOpening();
    clickCoin(coin, 25);
    pressEnter(coin);
    game.platform.clearRecord();

    choose(coin, "exit1");
    // The scripted end leaves the event loop running, so only the command's own run can be
    // judged here: it stops the timer, so that no tick comes on the way out
    // (exitAsTheTickFallsDue runs the real end).
    QCOMPARE(game.platform.events, QStringList {"end"});
    QVERIFY(!coin->Timer1->isActive());
    QCOMPARE(coin->Label1->text(), QStringLiteral("Computer is thinking..."));
}

void TestFrmmenu::exitAsTheTickFallsDue()
{
    EndingGame game;
    Coin *coin = game.startComputersTurn();

    // In the program's own event loop, as main() runs it, Exit is clicked within the
    // computer's 500 ms; the program is busy and the tick falls due before it takes the click.
    QTimer::singleShot(0, coin, [coin] {
        withMenu(coin, [](QMenu *menu) {
            postClick(menu, "exit1");
            // Sleeping 600 ms inside the menu holds the event loop past the computer's 500 ms, so
            // the tick is due before the posted click is handled.
            QThread::msleep(600);
        });
    });
    game.runUntilEnd();
    QCOMPARE(game.platform.ends, 1);
    // The label and the lone "end" event show that the overdue tick made no move before the
    // program ended.
    QCOMPARE(coin->Label1->text(), QStringLiteral("Computer is thinking..."));
    QCOMPARE(game.platform.events, QStringList {"end"});
}

QTEST_MAIN(TestFrmmenu)
#include "tst_frmmenu.moc"
