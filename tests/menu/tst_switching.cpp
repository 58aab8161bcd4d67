// Switching between the boards and New, chosen from the File menus as a player does.
#include "game.h"

#include <QEventLoop>

using Box = ScriptedPlatform::Box;

namespace {

// Every board that comes on screen, with the coins it has at that moment.
class ShowWatch : public QObject
{
public:
    // Installs itself as an application-wide event filter, so it sees the Show event of every
    // Board, including one shown while a menu command is still running; the callback runs at that
    // moment, before the command returns.
    explicit ShowWatch(std::function<void()> onShow = nullptr)
        : m_onShow(std::move(onShow))
    {
        qApp->installEventFilter(this);
    }
    // Removes the filter, or qApp would go on calling a destroyed watch.
    ~ShowWatch() override { qApp->removeEventFilter(this); }

    // Parallel to coins: one entry per Show event, so index i of both lists describes the same
    // showing.
    QList<Board *> boards;
    QList<int> coins;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returns false below, so the Show event still reaches the board; only Board objects
        // count, not their child widgets.
        if (auto *board = qobject_cast<Board *>(watched); board && event->type() == QEvent::Show) {
            boards << board;
            coins << board->CoinsLeft;
            if (m_onShow)
                m_onShow();
        }
        return false;
    }

private:
    std::function<void()> m_onShow;
};

// Of the items these tests choose, only two1 (from the single-player board) and new2 (from the
// two-player board) load a two-player board; new1 and one2 load a single-player one.
bool loadsTwoPlayerBoard(const QString &item)
{
    return item == QLatin1String("two1") || item == QLatin1String("new2");
}

// Ann against the computer, in her first turn with coin 25 taken.
Coin *singlePlayerMidTurn(Game &game)
{
    Coin *coin = game.startPlayerOpening();
    clickCoin(coin, 25);
    return coin;
}

// Di and Ed, in Ed's first turn with one coin taken.
coin1 *twoPlayerMidTurn(Game &game)
{
    game.startPlayerOpening();
    // The two name prompts consume the answers in order: Di becomes Player 1 and Ed becomes Player
    // 2.
    game.platform.answers = {QStringLiteral("Di"), QStringLiteral("Ed")};
    choose(game.coin(), "two1");
    // Lets the single-player board unloaded by two1 be destroyed before the new board is played
    // on.
    Game::flushUnloaded();
    coin1 *board = game.twoPlayer();
    // Di takes coin 25 and Enter passes the turn; Ed then takes coin 24, so TurnCount is 1 and
    // TakenThisTurn is 1.
    clickCoin(board, 25);
    pressEnter(board);
    clickCoin(board, 24);
    return board;
}

enum class Moment { ComputersTurn, ComputerWon, PlayerLost, TwoPlayerEnded };

// A board at that moment of its match.
Board *boardAt(Game &game, Moment moment)
{
    // The two-player match is ended by clicking coin 9 once it is the only coin left.
    if (moment == Moment::TwoPlayerEnded) {
        coin1 *board = twoPlayerMidTurn(game);
        leaveCoins(board, {9});
        clickCoin(board, 9);
        return board;
    }
    Coin *coin = singlePlayerMidTurn(game);
    // For ComputersTurn and ComputerWon, Enter ends Ann's turn and hands the move to the computer;
    // PlayerLost has Ann click coin 9 herself instead.
    if (moment == Moment::ComputerWon)
        leaveCoins(coin, {17});
    if (moment == Moment::PlayerLost) {
        leaveCoins(coin, {9});
        clickCoin(coin, 9);
    } else {
        pressEnter(coin);
    }
    return coin;
}

} // namespace

// Required so that Moment can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Moment)

class TestSwitching : public QObject
{
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void oldBoardStaysQuiet_data();
    void oldBoardStaysQuiet();
    void computerName_data();
    void computerName();
};

void TestSwitching::commands_data()
{
    QTest::addColumn<bool>("fromTwoPlayer");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QList<double>>("fractions");
    QTest::addColumn<QStringList>("prompts"); // each titled "Welcome"
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QList<Box>>("boxes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("coins");

    const QStringList bothNames {"Enter Player1's Name", "Enter Player2's Name"};
    const QStringList twoInputs {"input Welcome", "input Welcome"};
    const QStringList yourName {"Enter Your Name"};
    const QStringList inputAndStart {"input Welcome", "box Start"};
    // On a fresh board of 25 coins, 25 % 4 == 1, so the computer has no target and beeps 25 times
    // during its opening move.
    const QStringList computersOpening = inputAndStart + QStringList(25, "beep");
    const QList<Box> computerFirst {{"Start", "Computer plays first"}};

    // An empty fractions list, because two-player set-up draws none; in the single-player rows a
    // first fraction of 0.2 lets the player open and 0.7 or 0.9 lets the computer open.
    QTest::newRow("two1") << false << "two1" << QStringList {"A", "B"} << QList<double> {}
                          << bothNames << twoInputs << QList<Box> {} << QStringList {"A", "B"}
                          << "A's turn"
                          << "Give turn to B" << 25;
    // No answers makes both prompts come back empty, so the names fall back to Player 1 and Player
    // 2.
    QTest::newRow("two1, prompts cancelled")
        << false << "two1" << QStringList {} << QList<double> {} << bothNames << twoInputs
        << QList<Box> {} << QStringList {"Player 1", "Player 2"} << "Player 1's turn"
        << "Give turn to Player 2" << 25;
    QTest::newRow("new2") << true << "new2" << QStringList {"A", "B"} << QList<double> {}
                          << bothNames << twoInputs << QList<Box> {} << QStringList {"A", "B"}
                          << "A's turn"
                          << "Give turn to B" << 25;
    QTest::newRow("new2, prompts cancelled")
        << true << "new2" << QStringList {} << QList<double> {} << bothNames << twoInputs
        << QList<Box> {} << QStringList {"Player 1", "Player 2"} << "Player 1's turn"
        << "Give turn to Player 2" << 25;
    QTest::newRow("one2, player opens")
        << true << "one2" << QStringList {"Cy"} << QList<double> {0.2} << yourName << inputAndStart
        << QList<Box> {{"Start", "Cy plays first"}} << QStringList {"Cy"} << "Cy's turn"
        << "Next Turn >>" << 25;
    // The second fraction sets the computer's opening take: in these rows 0.0 leaves 22 coins and
    // 0.99 leaves 24.
    QTest::newRow("one2, prompt cancelled, computer opens")
        << true << "one2" << QStringList {} << QList<double> {0.7, 0.0} << yourName
        << computersOpening << computerFirst << QStringList {"Player"} << "Computer is thinking..."
        << "Next Turn >>" << 22;
    QTest::newRow("new1, prompt cancelled, player opens")
        << false << "new1" << QStringList {} << QList<double> {0.2} << yourName << inputAndStart
        << QList<Box> {{"Start", "Player plays first"}} << QStringList {"Player"} << "Player's turn"
        << "Next Turn >>" << 25;
    QTest::newRow("new1, computer opens")
        << false << "new1" << QStringList {"Cy"} << QList<double> {0.9, 0.99} << yourName
        << computersOpening << computerFirst << QStringList {"Cy"} << "Computer is thinking..."
        << "Next Turn >>" << 24;
}

void TestSwitching::commands()
{
    QFETCH(bool, fromTwoPlayer);
    QFETCH(QString, item);
    QFETCH(QStringList, answers);
    QFETCH(QList<double>, fractions);
    QFETCH(QStringList, prompts);
    QFETCH(QStringList, events);
    QFETCH(QList<Box>, boxes);
    QFETCH(QStringList, names);
    QFETCH(QString, label);
    QFETCH(QString, caption);
    QFETCH(int, coins);
    Game game;
    // A QPointer, so that it turns null once the old board is destroyed; this is checked after
    // flushUnloaded.
    QPointer<Board> old
        = fromTwoPlayer ? static_cast<Board *>(twoPlayerMidTurn(game)) : singlePlayerMidTurn(game);
    // Clears what the set-up recorded, so only the command's prompts, events and boxes are
    // compared.
    game.platform.clearRecord();
    game.platform.answers = answers;
    game.platform.fractions = fractions;

    // A raw copy, still usable for comparison after old has gone null.
    const Board *oldBoard = old;
    bool oldIntactAtShow = false;
    // Runs while the command is still executing, when the new board is shown; it records whether
    // the old board and its label still exist at that point.
    ShowWatch shows([&] { oldIntactAtShow = old && old->Label1; });
    choose(old, item.toLatin1().constData());
    QList<Box> welcome;
    for (const QString &prompt : prompts)
        welcome << Box {"Welcome", prompt};
    QCOMPARE(game.platform.prompts, welcome);
    QCOMPARE(game.platform.events, events);
    QCOMPARE(game.platform.boxes, boxes);

    // One new board, on screen, the only one shown; the old one, intact while the command
    // ran, is gone once control is back.
    Board *now = game.shown();
    QVERIFY(now);
    QVERIFY(now != oldBoard);
    QVERIFY(oldIntactAtShow);
    QCOMPARE(bool(qobject_cast<coin1 *>(now)), loadsTwoPlayerBoard(item));
    // Exactly one Show event, and it belongs to the new board, so no other board came on screen.
    QCOMPARE(shows.boards, QList<Board *> {now});
    QCOMPARE(shows.coins, QList<int> {coins}); // a stand-by board has none
    QCOMPARE(game.loadedBoards(), 1);
    QCOMPARE(Module1::NewGameMode, 0);
    // Only after this may the old board be gone; before it, the old board must still exist.
    Game::flushUnloaded();
    QVERIFY(!old);
    QCOMPARE(game.loadedBoards(), 1);
    QCOMPARE(game.shown(), now);

    QCOMPARE(now->Label1->text(), label);
    QCOMPARE(shownCaption(now->Command1), caption);
    QCOMPARE(now->CoinsLeft, coins);
    QCOMPARE(coinsShown(now), coins);
    if (auto *single = qobject_cast<Coin *>(now)) {
        QCOMPARE(single->PlayerName, names[0]);
        // Polls, because when the computer opens, the label reads "is thinking..." until the
        // computer's real 500 ms timer fires and the label changes to the player's turn.
        QTRY_COMPARE(single->Label1->text(), names[0] + QStringLiteral("'s turn"));
        QCOMPARE(single->PickState, 0);
    } else {
        auto *two = static_cast<coin1 *>(now);
        QCOMPARE((QStringList {two->Player1Name, two->Player2Name}), names);
        QCOMPARE(two->TurnCount, 0);
    }
    QCOMPARE(now->TakenThisTurn, 0);
}

void TestSwitching::oldBoardStaysQuiet_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<QString>("item");
    QTest::newRow("new1 in the computer's turn") << Moment::ComputersTurn << "new1";
    QTest::newRow("two1 in the computer's turn") << Moment::ComputersTurn << "two1";
    QTest::newRow("new1 after the computer's win") << Moment::ComputerWon << "new1";
    QTest::newRow("two1 after the computer's win") << Moment::ComputerWon << "two1";
    QTest::newRow("new1 after the player's loss") << Moment::PlayerLost << "new1";
    QTest::newRow("new2 after the end") << Moment::TwoPlayerEnded << "new2";
    QTest::newRow("one2 after the end") << Moment::TwoPlayerEnded << "one2";
}

void TestSwitching::oldBoardStaysQuiet()
{
    QFETCH(Moment, moment);
    QFETCH(QString, item);
    Game game;
    QPointer<Board> old = boardAt(game, moment);
    const QString oldLabel = old->Label1->text();
    game.platform.clearRecord();
    game.platform.answers = {QStringLiteral("Cy"), QStringLiteral("Dee")};
    // 0.2 lets the player open the new single-player board, so the new board itself makes no
    // computer move and no beeps.
    game.platform.fractions = {0.2};

    // The new single-player board's first box stays open for longer than the computer's
    // 500 ms, in a loop of its own as a modal box runs, while the old board still exists.
    QStringList whileOpen;
    QString oldLabelWhileOpen;
    // The guard stops the hook once a label has been recorded, so only the first box runs the
    // nested loop.
    game.platform.whileBoxOpen = [&] {
        if (!oldLabelWhileOpen.isNull())
            return;
        const qsizetype before = game.platform.events.size();
        QEventLoop box;
        // 600 ms is longer than the computer's 500 ms, so a timer still running on the old board
        // would fire inside this loop, and its events would show up in whileOpen.
        QTimer::singleShot(600, &box, &QEventLoop::quit);
        box.exec();
        whileOpen = game.platform.events.mid(before);
        oldLabelWhileOpen = old ? old->Label1->text() : QStringLiteral("<destroyed>");
    };
    QStringList oldAtShow;
    ShowWatch shows([&] {
        if (!old) {
            oldAtShow = {QStringLiteral("<destroyed>")};
            return;
        }
        auto *oldCoin = qobject_cast<Coin *>(old);
        // The expected {oldLabel, ""} means that, when the new board is shown, the old board's
        // label is unchanged and its timer is not active.
        oldAtShow = {old->Label1->text(), oldCoin && oldCoin->Timer1->isActive() ? "ticking" : ""};
    });
    choose(old, item.toLatin1().constData());
    QCOMPARE(oldAtShow, (QStringList {oldLabel, ""}));
    // Two-player set-up shows only its two input prompts and no box, so whileOpen and
    // oldLabelWhileOpen are never filled for those items.
    if (!loadsTwoPlayerBoard(item)) {
        QCOMPARE(whileOpen, QStringList());
        QCOMPARE(oldLabelWhileOpen, oldLabel);
    }
    game.platform.clearRecord();
    // Gives a timer left running on the old board time to fire after control is back; any event it
    // caused would appear in the record.
    QTest::qWait(600);
    QCOMPARE(game.platform.events, QStringList());

    // A fresh match: the button and label are back, a press without a coin is refused,
    // and the first turn takes three coins.
    Board *now = game.shown();
    QVERIFY(now);
    QCOMPARE(putAway(now), QString());
    // Enter with no coin taken is refused. Coins 25, 24 and 23 are then taken with a beep each,
    // and 22, the fourth, is refused, which leaves 25 - 3 = 22.
    pressEnter(now);
    for (int index : {25, 24, 23, 22})
        clickCoin(now, index);
    const QString refusal = loadsTwoPlayerBoard(item) ? "box Illegal Move" : "box Warning";
    QCOMPARE(game.platform.events,
             (QStringList {refusal, "beep", "beep", "beep", "box Illegal Move"}));
    QCOMPARE(now->CoinsLeft, 22);
}

void TestSwitching::computerName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("names"); // after each item
    // An empty name carries through the two-player boards unchanged; setting up a single-player
    // board turns an empty name into "Computer", while blanks are not empty and are kept.
    QTest::newRow("empty, to two players and back")
        << "" << QStringList {"two1", "new2", "one2"} << QStringList {"", "", "Computer"};
    QTest::newRow("empty, new1") << "" << QStringList {"new1"} << QStringList {"Computer"};
    QTest::newRow("blanks") << "  " << QStringList {"new1", "two1", "new2", "one2"}
                            << QStringList {"  ", "  ", "  ", "  "};
    QTest::newRow("Hal") << "Hal" << QStringList {"two1", "new2", "one2", "new1"}
                         << QStringList {"Hal", "Hal", "Hal", "Hal"};
}

void TestSwitching::computerName()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, items);
    QFETCH(QStringList, names);
    Game game;
    singlePlayerMidTurn(game);
    game.platform.answers = {typed};
    // name1 reads the typed answer as the computer's name.
    choose(game.coin(), "name1");
    QCOMPARE(Module1::ComputerName, typed);

    QStringList seen;
    for (const QString &item : items) {
        // Set before every item, so each single-player board is opened by the player and the
        // computer never moves.
        game.platform.fractions = {0.2};
        choose(game.shown(), item.toLatin1().constData());
        Game::flushUnloaded();
        seen << Module1::ComputerName;
    }
    QCOMPARE(seen, names);
}

QTEST_MAIN(TestSwitching)
#include "tst_switching.moc"
