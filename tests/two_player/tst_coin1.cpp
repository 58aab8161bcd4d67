// The two-player board, driven through its window with a scripted platform.
#include "game.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

using Box = ScriptedPlatform::Box;

namespace {

// The box expected each time the turn is handed over before a coin was taken; boxes are compared
// by title and text together, so both must match the board's wording character for character.
const Box noCoinTaken {"Illegal Move", "Take atleast one Coin"};

// Expected captions in the order the tests compare them with captions(board): the turn label for
// the player on move, then the hand-over button naming the other. For example, turnOf("Ann",
// "Bob") gives {"Ann's turn", "Give turn to Bob"}.
QStringList turnOf(const QString &onMove, const QString &next)
{
    return {onMove + QStringLiteral("'s turn"), QStringLiteral("Give turn to ") + next};
}

} // namespace

// Every slot builds its own Game. The only value set across tests is Module1::NewGameMode, and
// each test that sets it expects it back at 0 once the board has loaded.
class TestCoin1 : public QObject
{
    Q_OBJECT

private slots:
    void setUp_data();
    void setUp();
    void setUpThroughTheMenu();
    void standByLoad();
    void fullMatchOneCoinPerTurn();
    void handOversSwapTheTurn();
    void handOverWithoutCoin_data();
    void handOverWithoutCoin();
    void lastCoinOfTheMatch_data();
    void lastCoinOfTheMatch();
    void namesArePlainText();
    void menuPicture();
};

// mode is stored in NewGameMode before loading, answers are the scripted input-box replies, and
// first and second are the names expected on the board. An empty reply, or a script that has run
// out (inputBox then returns an empty string), falls back to "Player 1" or "Player 2". Blanks and
// a repeated name are kept as typed. Mode 2 behaves like 0; mode 1 is covered by standByLoad.
void TestCoin1::setUp_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("typed") << 0 << QStringList {"Ann", "Bob"} << "Ann"
                           << "Bob";
    QTest::newRow("both empty") << 0 << QStringList {"", ""} << "Player 1"
                                << "Player 2";
    QTest::newRow("both cancelled") << 0 << QStringList {} << "Player 1"
                                    << "Player 2";
    QTest::newRow("first empty") << 0 << QStringList {"", "Bob"} << "Player 1"
                                 << "Bob";
    QTest::newRow("second empty") << 0 << QStringList {"Ann", ""} << "Ann"
                                  << "Player 2";
    QTest::newRow("blanks") << 0 << QStringList {"  ", " "} << "  "
                            << " ";
    QTest::newRow("same name") << 0 << QStringList {"Ann", "Ann"} << "Ann"
                               << "Ann";
    QTest::newRow("mode 2") << 2 << QStringList {"Ann", "Bob"} << "Ann"
                            << "Bob";
}

void TestCoin1::setUp()
{
    QFETCH(int, mode);
    QFETCH(QStringList, answers);
    QFETCH(QString, first);
    QFETCH(QString, second);
    Game game;
    // Set before Load; the checks below expect it back at 0 afterwards, whatever the row gave.
    Module1::NewGameMode = qint16(mode);
    game.platform.answers = answers;
    game.forms.Load(BoardName::coin1);
    game.forms.Show(BoardName::coin1);

    coin1 *board = game.twoPlayer();
    QCOMPARE(
        game.platform.prompts,
        (QList<Box> {{"Welcome", "Enter Player1's Name"}, {"Welcome", "Enter Player2's Name"}}));
    // Player 1 always opens: no box says who starts.
    QCOMPARE(game.platform.events, (QStringList {"input Welcome", "input Welcome"}));
    QCOMPARE(board->Player1Name, first);
    QCOMPARE(board->Player2Name, second);
    QCOMPARE(captions(board), turnOf(first, second));
    QCOMPARE(board->CoinsLeft, 25);
    QCOMPARE(board->TurnCount, 0);
    QCOMPARE(board->TakenThisTurn, 0);
    QCOMPARE(coinsShown(board), 25);
    QCOMPARE(Module1::NewGameMode, 0);
    QVERIFY(board->isVisible());
    // A fresh board reports nothing put away; the end-of-match tests expect allPutAway instead.
    QCOMPARE(putAway(board), QString());
}

// Reaches the board the way a user would: from the opening, through the "two1" entry of the coin
// form's menu. The opening's name Cy is never asked for again; both names come from the script.
void TestCoin1::setUpThroughTheMenu()
{
    Game game;
    game.startPlayerOpening(QStringLiteral("Cy"));
    // Queued before the choice, because the name prompts are asked while the choice is handled.
    game.platform.answers = {QStringLiteral("Ann"), QStringLiteral("Bob")};
    choose(game.coin(), "two1");

    coin1 *board = game.twoPlayer();
    QVERIFY(board);
    QCOMPARE(game.shown(), board);
    QCOMPARE(
        game.platform.prompts,
        (QList<Box> {{"Welcome", "Enter Player1's Name"}, {"Welcome", "Enter Player2's Name"}}));
    QCOMPARE(game.platform.events, (QStringList {"input Welcome", "input Welcome"}));
    QCOMPARE(captions(board), turnOf("Ann", "Bob"));
    QCOMPARE(board->CoinsLeft, 25);
    QCOMPARE(board->TurnCount, 0);
    // Centred on the screen, to the pixel that an odd margin allows.
    const QRect place = board->geometry();
    const QRect screen = board->screen()->geometry();
    // Left and right margins may differ by at most one pixel. For example, margins of 729 and 730
    // pass, while 729 and 731 fail. The next line checks top and bottom the same way.
    QVERIFY(qAbs((place.left() - screen.left()) - (screen.right() - place.right())) <= 1);
    QVERIFY(qAbs((place.top() - screen.top()) - (screen.bottom() - place.bottom())) <= 1);
}

// With NewGameMode 1, Load alone asks nothing and shows nothing. Both scripted answers stay
// queued, the names stay empty, there are no coins, the labels keep their design-time captions,
// and the mode is still reset to 0.
void TestCoin1::standByLoad()
{
    Game game;
    Module1::NewGameMode = 1;
    game.platform.answers = {QStringLiteral("Ann"), QStringLiteral("Bob")};
    game.forms.Load(BoardName::coin1);

    coin1 *board = game.twoPlayer();
    QCOMPARE(game.platform.events, QStringList());
    QCOMPARE(game.platform.answers.size(), 2);
    QCOMPARE(shownCaption(board->Command1), QStringLiteral("Next Turn >>"));
    QCOMPARE(board->Label1->text(), QStringLiteral("Player 1's Turn "));
    QCOMPARE(board->CoinsLeft, 0);
    QCOMPARE(board->TurnCount, 0);
    QVERIFY(board->Player1Name.isEmpty() && board->Player2Name.isEmpty());
    QCOMPARE(Module1::NewGameMode, 0);
    QVERIFY(!board->isVisible());
}

// Twenty-four single-coin turns leave one coin and, since 24 is even, Ann on move again. Her last
// coin ends the match with Bob as winner after 25 beeps, one per coin, and TurnCount stays 24.
// After that, neither Enter nor the hand-over button records anything.
void TestCoin1::fullMatchOneCoinPerTurn()
{
    Game game;
    coin1 *board = game.startTwoPlayerMatch();
    for (int turn = 0; turn < 24; ++turn)
        playTurns(board, {1});
    QCOMPARE(board->TurnCount, 24);
    QCOMPARE(game.platform.boxes, QList<Box>());
    QCOMPARE(captions(board), turnOf("Ann", "Bob"));

    takeCoins(board, 1); // Ann takes the 25th coin and loses
    QCOMPARE(game.platform.boxes, (QList<Box> {{"End of Match", "Bob wins!!"}}));
    QCOMPARE(game.platform.events.last(), QStringLiteral("box End of Match"));
    QCOMPARE(game.platform.beeps, 25);
    QCOMPARE(board->CoinsLeft, 0);
    QCOMPARE(coinsShown(board), 0);
    QCOMPARE(board->TurnCount, 24);
    QCOMPARE(putAway(board), allPutAway);

    // Cleared so the next check sees only what the presses after the end cause.
    game.platform.clearRecord();
    pressEnter(board);
    handOver(board);
    QCOMPARE(game.platform.events, QStringList());
    QCOMPARE(board->TurnCount, 24);

    // The Menu picture still works once the match is over.
    QMenu *menu = withMenu(board, [](QMenu *open) { open->close(); });
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QStringLiteral("file2"));
}

// A turn of n coins records exactly n beeps and nothing else, counts one turn, zeroes
// TakenThisTurn and swaps the captions. For example, after 1, 2 and 3 coins, 19 are left and index
// 2 is even, so Bob is on move.
void TestCoin1::handOversSwapTheTurn()
{
    Game game;
    coin1 *board = game.startTwoPlayerMatch();
    const QList<int> turns {1, 2, 3, 2, 1};
    int taken = 0;
    for (int turn = 0; turn < turns.size(); ++turn) {
        game.platform.clearRecord();
        playTurns(board, {turns[turn]});
        taken += turns[turn];
        // QStringList(n, s) holds n copies of s.
        QCOMPARE(game.platform.events, QStringList(turns[turn], QStringLiteral("beep")));
        QCOMPARE(board->TurnCount, turn + 1);
        QCOMPARE(board->TakenThisTurn, 0);
        QCOMPARE(board->CoinsLeft, 25 - taken);
        QCOMPARE(coinsShown(board), 25 - taken);
        QCOMPARE(captions(board), turn % 2 == 0 ? turnOf("Bob", "Ann") : turnOf("Ann", "Bob"));
    }
}

// before lists whole turns played first; byEnter chooses between the Enter key and the hand-over
// button.
void TestCoin1::handOverWithoutCoin_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("at the start, button") << QList<int> {} << false;
    QTest::newRow("at the start, Enter") << QList<int> {} << true;
    QTest::newRow("after a hand-over, button") << QList<int> {2} << false;
    QTest::newRow("after two hand-overs, Enter") << QList<int> {1, 3} << true;
}

// Each press without a coin gives one Illegal Move box and changes nothing else. Once a coin is
// taken, the next press passes the turn without a new box, so the count stays at 2.
void TestCoin1::handOverWithoutCoin()
{
    QFETCH(QList<int>, before);
    QFETCH(bool, byEnter);
    Game game;
    coin1 *board = game.startTwoPlayerMatch();
    playTurns(board, before);
    const QStringList shown = captions(board);
    const qint16 turnCount = board->TurnCount;
    const qint16 coinsLeft = board->CoinsLeft;
    game.platform.clearRecord();

    for (int press = 0; press < 2; ++press)
        byEnter ? pressEnter(board) : handOver(board);
    QCOMPARE(game.platform.boxes, (QList<Box> {noCoinTaken, noCoinTaken}));
    QCOMPARE(game.platform.beeps, 0);
    QCOMPARE(board->TurnCount, turnCount);
    QCOMPARE(board->TakenThisTurn, 0);
    QCOMPARE(board->CoinsLeft, coinsLeft);
    QCOMPARE(captions(board), shown);

    takeCoins(board, 1);
    byEnter ? pressEnter(board) : handOver(board);
    QCOMPARE(board->TurnCount, turnCount + 1);
    QCOMPARE(game.platform.boxes.size(), 2);
}

// Each row's turns add up to 25 minus lastTurn. "Ann, first coin": 8 × 3 = 24, leaving 1, and an
// even turn count puts Ann on move. "Bob, third coin": 18 + 2 + 1 + 1 = 22, leaving 3, and 9 turns
// put Bob on move. The winner is always the other player.
void TestCoin1::lastCoinOfTheMatch_data()
{
    QTest::addColumn<QList<int>>("turns"); // whole turns played first
    QTest::addColumn<int>("lastTurn"); // coins taken in the last turn
    QTest::addColumn<QString>("winner");
    QTest::newRow("Ann, first coin") << QList<int> {3, 3, 3, 3, 3, 3, 3, 3} << 1 << "Bob";
    QTest::newRow("Ann, second coin") << QList<int> {3, 3, 3, 3, 3, 3, 3, 2} << 2 << "Bob";
    QTest::newRow("Ann, third coin") << QList<int> {3, 3, 3, 3, 3, 3, 2, 2} << 3 << "Bob";
    QTest::newRow("Bob, first coin") << QList<int> {3, 3, 3, 3, 3, 3, 3, 2, 1} << 1 << "Ann";
    QTest::newRow("Bob, second coin") << QList<int> {3, 3, 3, 3, 3, 3, 3, 1, 1} << 2 << "Ann";
    QTest::newRow("Bob, third coin") << QList<int> {3, 3, 3, 3, 3, 3, 2, 1, 1} << 3 << "Ann";
}

void TestCoin1::lastCoinOfTheMatch()
{
    QFETCH(QList<int>, turns);
    QFETCH(int, lastTurn);
    QFETCH(QString, winner);
    Game game;
    coin1 *board = game.startTwoPlayerMatch();
    playTurns(board, turns);
    // Checks that the row's turns really leave exactly lastTurn coins.
    QCOMPARE(board->CoinsLeft, lastTurn);
    QCOMPARE(board->TurnCount, turns.size());

    // The turn cannot pass without a coin, however few are left.
    game.platform.clearRecord();
    handOver(board);
    QCOMPARE(game.platform.boxes, (QList<Box> {noCoinTaken}));

    game.platform.clearRecord();
    // Takes every coin but the last; none of these ends the match.
    takeCoins(board, lastTurn - 1);
    QCOMPARE(game.platform.boxes, QList<Box>());
    takeCoins(board, 1);
    QCOMPARE(game.platform.boxes, (QList<Box> {{"End of Match", winner + " wins!!"}}));
    // mid skips the beeps of the coins taken earlier in this turn. For lastTurn 3 it starts at
    // index 2, leaving the last coin's beep and the End of Match box.
    QCOMPARE(game.platform.events.mid(lastTurn - 1), (QStringList {"beep", "box End of Match"}));
    QCOMPARE(board->CoinsLeft, 0);
    QCOMPARE(board->TurnCount, turns.size());
    QCOMPARE(putAway(board), allPutAway);
}

// Names holding tags and & signs must appear exactly as typed: the label shows plain text, and the
// captions keep the raw names.
void TestCoin1::namesArePlainText()
{
    const QString first = QStringLiteral("<b>Tom</b> & &Jerry");
    const QString second = QStringLiteral("A&B <i>x</i>&&");
    Game game;
    coin1 *board = game.startTwoPlayerMatch(first, second);
    QCOMPARE(board->Label1->textFormat(), Qt::PlainText);
    QCOMPARE(captions(board), turnOf(first, second));

    playTurns(board, {1});
    QCOMPARE(captions(board), turnOf(second, first));

    // After the single coin, seven turns of 3 leave 25 − 1 − 21 = 3 coins. Eight turns is even, so
    // the first player is on move.
    playTurns(board, {3, 3, 3, 3, 3, 3, 3});
    takeCoins(board, 3); // the first player takes the last coin
    QCOMPARE(game.platform.boxes, (QList<Box> {{"End of Match", second + " wins!!"}}));
}

// Opening the board's menu twice changes nothing. Each time it pops up at the same board point,
// Escape closes it, nothing is recorded, and the board stays shown with its coins and turn as
// before.
void TestCoin1::menuPicture()
{
    Game game;
    coin1 *board = game.startTwoPlayerMatch();
    takeCoins(board, 2);
    game.platform.clearRecord();

    for (int click = 0; click < 2; ++click) {
        QPoint popupAt;
        QMenu *menu = withMenu(board, [&popupAt](QMenu *open) {
            popupAt = open->geometry().topLeft();
            QTest::keyClick(open, Qt::Key_Escape);
        });
        QVERIFY(menu);
        QCOMPARE(menu->objectName(), QStringLiteral("file2"));
        // The popup's top-left corner sits at (10, 81) in board coordinates.
        QCOMPARE(popupAt, board->mapToGlobal(QPoint(10, 81)));
        QVERIFY(!menu->isVisible());
    }
    QCOMPARE(game.platform.events, QStringList());
    QCOMPARE(game.twoPlayer(), board);
    QCOMPARE(game.shown(), board);
    QCOMPARE(board->CoinsLeft, 23);
    QCOMPARE(captions(board), turnOf("Ann", "Bob"));

    // The turn goes on where it was: one more coin, then the limit.
    takeCoins(board, 2);
    QCOMPARE(game.platform.events, (QStringList {"beep", "box Illegal Move"}));
    QCOMPARE(board->CoinsLeft, 22);
}

QTEST_MAIN(TestCoin1)
#include "tst_coin1.moc"
