// A long random walk over both boards and their File menus: coin clicks, the turn
// button, Enter, the computer's tick and every menu command but Exit, each checked
// against what it must do, and what must always hold checked after every step.
// Each row's seed replays its walk step for step.
#include "game.h"

#include <random>

using Box = ScriptedPlatform::Box;

namespace {

// The walk decides when the computer's 500 ms are up: a slow step (the sanitizer
// build) must not let a real tick in, or a seed would not replay its walk.
constexpr int heldInterval = 24 * 60 * 60 * 1000;

enum class Kind { Info, Rename, ToSingle, ToTwo };

struct Item
{
    const char *name;
    Kind kind;
    const char *title; // of the one box an information item shows
};

// Every item but Exit, which ends the program.
const QList<Item> singleItems = {
    {"new1", Kind::ToSingle, ""},
    {"two1", Kind::ToTwo, ""},
    {"name1", Kind::Rename, ""},
    {"play1", Kind::Info, "Instructions"},
    {"about1", Kind::Info, "Dorvel made this stuff"},
    {"one1", Kind::Info, "Wrong Selection"},
};
const QList<Item> twoItems = {
    {"new2", Kind::ToTwo, ""},
    {"one2", Kind::ToSingle, ""},
    {"play2", Kind::Info, "Instructions"},
    {"about2", Kind::Info, "Dorvel made this stuff"},
    {"two2", Kind::Info, "Wrong Selection"},
};

const QStringList typedNames = {
    QString(),
    QString(),
    QStringLiteral(" "),
    QStringLiteral("   "),
    QStringLiteral("Ann"),
    QStringLiteral(" Bo "),
    QStringLiteral("R&D"),
    QStringLiteral("<b>Cy</b>"),
};

// What a step may change on the board in use.
struct Snapshot
{
    explicit Snapshot(Board *inUse)
        : board(inUse)
    {
    }

    QPointer<Board> board;
    QList<int> coins; // on the board: shown and enabled
    qint16 coinsLeft = 0;
    qint16 taken = 0;
    qint16 pickState = 0; // single-player board only
    qint16 turns = 0; // two-player board only
    bool timer = false; // single-player board only
};

struct Expected
{
    Expected(const Snapshot &after, const QList<Box> &shown = {}, int beepCount = 0)
        : state(after)
        , boxes(shown)
        , beeps(beepCount)
    {
    }

    Snapshot state;
    QList<Box> boxes;
    int beeps;
};

// Notes every board as it is made, the hidden stand-bys of New included.
class BoardWatch : public QObject
{
public:
    QList<QPointer<Board>> boards;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded)
            if (auto *board = qobject_cast<Board *>(watched); board && !boards.contains(board))
                boards.append(board);
        return false;
    }
};

struct Tally
{
    int steps = 0;
    int playerOpened = 0;
    int computerOpened = 0;
    int singleOver = 0;
    int twoOver = 0;
    int refusals = 0;
    int unloadedChecked = 0; // unloaded boards caught before they were destroyed
    int unloadsWhileThinking = 0; // New or a switch in the computer's turn
    int unloadsAfterEnd = 0; // New or a switch once the match was over
};

Snapshot freshBoard(Board *board)
{
    Snapshot fresh(board);
    for (int index = 1; index <= 25; ++index)
        fresh.coins.append(index);
    fresh.coinsLeft = 25;
    return fresh;
}

} // namespace

class Walk
{
public:
    explicit Walk(quint32 seed);
    ~Walk() { qApp->removeEventFilter(&m_watch); }

    void start();
    void step();
    const QString &action() const { return m_action; }
    const Tally &tally() const { return m_tally; }

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }
    double fraction() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random); }
    void script();
    Snapshot snapshot() const;
    int pickCoin(const Snapshot &before);

    void clickRandomCoin(const Snapshot &before);
    void pressTurnButton(const Snapshot &before, bool enter);
    void tick(const Snapshot &before);
    void command(const Snapshot &before);
    void chooseInMenu(QMenu *menu, const Snapshot &before, const Item &item);

    void expectCoinClick(const Snapshot &before, int index);
    void expectSinglePlayerPress(const Snapshot &before);
    void expectTwoPlayerPress(const Snapshot &before);
    void expectComputerMove(const Snapshot &before, const QList<Box> &boxesBefore);
    void expectRename(const Snapshot &before);
    void expectSinglePlayerSetUp(const QString &computerNameBefore);
    void expectTwoPlayerSetUp(const QString &computerNameBefore);
    QString lossText() const;
    void verify(const Expected &expected);
    void noteEnd(const Snapshot &before);

    void checkInvariants();
    void checkSinglePlayer(const Coin *coin);
    void checkTwoPlayer(const coin1 *board);
    void checkUnloaded();
    void checkDestroyed();
    void holdTimer();

    Game m_game;
    BoardWatch m_watch;
    std::mt19937 m_random;
    QStringList m_answers;
    double m_firstFraction = 0.0;
    QString m_action;
    Tally m_tally;
};

Walk::Walk(quint32 seed)
    : m_random(seed)
{
    qApp->installEventFilter(&m_watch);
}

void Walk::start()
{
    m_action = QStringLiteral("start");
    script();
    m_game.start();
    expectSinglePlayerSetUp(QString());
    if (!QTest::currentTestFailed())
        checkInvariants();
    holdTimer();
}

void Walk::step()
{
    ++m_tally.steps;
    script();
    const Snapshot before = snapshot();
    m_game.platform.clearRecord();
    const int weights[] = {45, 12, 8, before.timer ? 15 : 0, 3};
    switch (std::discrete_distribution<int>(std::begin(weights), std::end(weights))(m_random)) {
    case 0:
        clickRandomCoin(before);
        break;
    case 1:
        pressTurnButton(before, false);
        break;
    case 2:
        pressTurnButton(before, true);
        break;
    case 3:
        tick(before);
        break;
    default:
        command(before);
        break;
    }
    if (QTest::currentTestFailed())
        return;
    noteEnd(before);
    checkInvariants();
    if (!QTest::currentTestFailed())
        checkDestroyed();
    holdTimer();
}

// Answers for every input box the step may show, the empty answer included, and
// draws on both sides of one half, so that either side opens a new match.
void Walk::script()
{
    m_answers.clear();
    for (int answer = 0; answer < 3; ++answer)
        m_answers.append(typedNames[below(typedNames.size())]);
    m_game.platform.answers = m_answers;
    m_firstFraction = fraction();
    m_game.platform.fractions = {m_firstFraction, fraction(), fraction()};
    m_game.platform.defaultFraction = fraction();
}

Snapshot Walk::snapshot() const
{
    Board *board = m_game.shown();
    Snapshot now(board);
    if (!board)
        return now;
    for (int index = 1; index <= 25; ++index)
        if (board->Image1[index]->isEnabled() && !board->Image1[index]->isHidden())
            now.coins.append(index);
    now.coinsLeft = board->CoinsLeft;
    now.taken = board->TakenThisTurn;
    if (const Coin *coin = qobject_cast<Coin *>(board)) {
        now.pickState = coin->PickState;
        now.timer = coin->Timer1->isActive();
    } else {
        now.turns = qobject_cast<coin1 *>(board)->TurnCount;
    }
    return now;
}

int Walk::pickCoin(const Snapshot &before)
{
    // Half the clicks aim at a coin still there, so that matches run to their end;
    // the rest may land on a coin already taken, that is, on the board.
    if (!before.coins.isEmpty() && below(2) == 0)
        return before.coins[below(before.coins.size())];
    return 1 + below(25);
}

void Walk::clickRandomCoin(const Snapshot &before)
{
    const int index = pickCoin(before);
    m_action = QStringLiteral("coin %1").arg(index);
    clickCoin(before.board, index);
    expectCoinClick(before, index);
}

void Walk::pressTurnButton(const Snapshot &before, bool enter)
{
    m_action = enter ? QStringLiteral("Enter") : QStringLiteral("turn button");
    Board *board = before.board;
    if (enter)
        pressEnter(board);
    else
        clickAt(board, board->Command1->geometry().center());
    if (before.coinsLeft == 0)
        return verify({before}); // the button is gone: the click lands on the board
    if (m_game.coin())
        expectSinglePlayerPress(before);
    else
        expectTwoPlayerPress(before);
}

void Walk::tick(const Snapshot &before)
{
    m_action = QStringLiteral("tick");
    m_game.coin()->Timer1_Timer();
    Expected expected {before, {}, 1};
    expected.state.timer = false;
    expected.state.taken = 0;
    verify(expected);
}

void Walk::command(const Snapshot &before)
{
    const QList<Item> &items = m_game.coin() ? singleItems : twoItems;
    const Item &item = items[below(items.size())];
    m_action = QString::fromLatin1(item.name);
    const QString computerName = Module1::ComputerName;
    QVERIFY(withMenu(before.board, [&](QMenu *menu) { chooseInMenu(menu, before, item); }));
    if (QTest::currentTestFailed())
        return;
    const bool unloads = item.kind == Kind::ToSingle || item.kind == Kind::ToTwo;
    m_tally.unloadsWhileThinking += unloads && before.timer;
    m_tally.unloadsAfterEnd += unloads && before.coinsLeft == 0;
    switch (item.kind) {
    case Kind::Info:
        QCOMPARE(m_game.platform.boxes.size(), 1);
        QCOMPARE(m_game.platform.boxes.first().title, QString::fromLatin1(item.title));
        return verify({before, m_game.platform.boxes});
    case Kind::Rename:
        return expectRename(before);
    case Kind::ToSingle:
        return expectSinglePlayerSetUp(computerName);
    case Kind::ToTwo:
        return expectTwoPlayerSetUp(computerName);
    }
}

// Chooses the item as a player does and, while the popup is still open, looks at the
// boards that the command has unloaded: the board whose Menu picture is still handling
// its click must be intact until that handler returns, and New puts a new board in use.
void Walk::chooseInMenu(QMenu *menu, const Snapshot &before, const Item &item)
{
    QAction *action = menu->findChild<QAction *>(QString::fromLatin1(item.name));
    if (!action)
        menu->close(); // or the popup would wait for a choice for ever
    QVERIFY(action);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    QVERIFY(before.board);
    const bool keepsBoard = item.kind == Kind::Info || item.kind == Kind::Rename;
    QCOMPARE(m_game.shown() == before.board.data(), keepsBoard);
    checkUnloaded();
}

void Walk::expectCoinClick(const Snapshot &before, int index)
{
    // A coin already taken is not there to click, and the computer's turn ignores clicks.
    if (!before.coins.contains(index) || before.taken == -1)
        return verify({before});
    Expected expected {before};
    expected.state.taken = qint16(before.taken + 1);
    if (before.taken >= 3) {
        ++m_tally.refusals;
        expected.boxes = {Box {"Illegal Move", "Aha!Only a maximum of three at a time"}};
    } else {
        expected.state.coins.removeOne(index);
        expected.state.coinsLeft = qint16(before.coinsLeft - 1);
        expected.beeps = 1;
    }
    if (expected.state.coinsLeft == 0)
        expected.boxes = {Box {"End of Match", lossText()}};
    if (const Coin *coin = m_game.coin())
        QCOMPARE(coin->PickState, -1);
    verify(expected);
}

// The end of the match when the player on move has taken the last coin.
QString Walk::lossText() const
{
    const coin1 *board = m_game.twoPlayer();
    if (!board)
        return QStringLiteral("You Lose! ") + Module1::ComputerName + QStringLiteral(" wins!!");
    const QString &winner = board->TurnCount % 2 == 1 ? board->Player1Name : board->Player2Name;
    return winner + QStringLiteral(" wins!!");
}

void Walk::expectSinglePlayerPress(const Snapshot &before)
{
    if (before.pickState < 0)
        return expectComputerMove(before, {});
    ++m_tally.refusals;
    QVERIFY(m_game.coin()->PickState >= 1);
    verify({before, {{"Warning", "Take atleast one!"}}});
}

void Walk::expectTwoPlayerPress(const Snapshot &before)
{
    if (before.taken == 0) {
        ++m_tally.refusals;
        return verify({before, {{"Illegal Move", "Take atleast one Coin"}}});
    }
    Expected expected {before};
    expected.state.turns = qint16(before.turns + 1);
    expected.state.taken = 0;
    verify(expected);
}

// The computer leaves one more than a multiple of four when it can, else takes one
// to three; always the lowest-indexed coins, with a beep for each pass it did not end.
void Walk::expectComputerMove(const Snapshot &before, const QList<Box> &boxesBefore)
{
    const Coin *coin = m_game.coin();
    const bool fromTarget = before.coinsLeft % 4 == 1;
    const int taken = before.coinsLeft - coin->CoinsLeft;
    QVERIFY2(fromTarget ? taken >= 1 && taken <= 3 : taken == (before.coinsLeft - 1) % 4,
             qPrintable(QStringLiteral("took %1 of %2").arg(taken).arg(before.coinsLeft)));
    Expected expected {before, boxesBefore};
    expected.state.coins = before.coins.mid(taken);
    expected.state.coinsLeft = coin->CoinsLeft;
    expected.state.taken = -1;
    expected.state.timer = true;
    expected.beeps = fromTarget ? 25 : before.coins[taken - 1] - 1;
    if (coin->CoinsLeft == 0)
        expected.boxes.append(Box {"End of Match", "You Win!!"});
    QCOMPARE(coin->PickState, 0);
    QCOMPARE(coin->Label1->text(), Module1::ComputerName + QStringLiteral(" is thinking..."));
    verify(expected);
}

void Walk::expectRename(const Snapshot &before)
{
    QCOMPARE(m_game.platform.prompts,
             (QList<Box> {{"Computer's Name", "Enter a name for Computer"}}));
    QCOMPARE(Module1::ComputerName, m_answers[0]);
    verify({before});
}

void Walk::expectSinglePlayerSetUp(const QString &computerNameBefore)
{
    Coin *coin = m_game.coin();
    QVERIFY(coin);
    const QString name = m_answers[0].isEmpty() ? QStringLiteral("Player") : m_answers[0];
    QCOMPARE(m_game.platform.prompts, (QList<Box> {{"Welcome", "Enter Your Name"}}));
    QCOMPARE(coin->PlayerName, name);
    QCOMPARE(Module1::ComputerName,
             computerNameBefore.isEmpty() ? QStringLiteral("Computer") : computerNameBefore);
    const bool computerOpens = m_firstFraction >= 0.5;
    QCOMPARE(coin->FirstMover, computerOpens ? 2 : 1);
    ++(computerOpens ? m_tally.computerOpened : m_tally.playerOpened);
    if (computerOpens)
        return expectComputerMove(freshBoard(coin), {{"Start", "Computer plays first"}});
    QCOMPARE(coin->PickState, 0);
    verify({freshBoard(coin), {{"Start", name + " plays first"}}});
}

void Walk::expectTwoPlayerSetUp(const QString &computerNameBefore)
{
    coin1 *board = m_game.twoPlayer();
    QVERIFY(board);
    QCOMPARE(
        m_game.platform.prompts,
        (QList<Box> {{"Welcome", "Enter Player1's Name"}, {"Welcome", "Enter Player2's Name"}}));
    QCOMPARE(board->Player1Name,
             m_answers[0].isEmpty() ? QStringLiteral("Player 1") : m_answers[0]);
    QCOMPARE(board->Player2Name,
             m_answers[1].isEmpty() ? QStringLiteral("Player 2") : m_answers[1]);
    QCOMPARE(Module1::ComputerName, computerNameBefore);
    verify({freshBoard(board)});
}

void Walk::verify(const Expected &expected)
{
    const Snapshot now = snapshot();
    QCOMPARE(now.board.data(), expected.state.board.data());
    QCOMPARE(now.coins, expected.state.coins);
    QCOMPARE(now.coinsLeft, expected.state.coinsLeft);
    QCOMPARE(now.taken, expected.state.taken);
    QCOMPARE(now.turns, expected.state.turns);
    QCOMPARE(now.timer, expected.state.timer);
    QCOMPARE(m_game.platform.boxes, expected.boxes);
    QCOMPARE(m_game.platform.beeps, expected.beeps);
}

void Walk::noteEnd(const Snapshot &before)
{
    const Board *board = m_game.shown();
    if (board == before.board.data() && before.coinsLeft > 0 && board->CoinsLeft == 0)
        ++(m_game.coin() ? m_tally.singleOver : m_tally.twoOver);
}

void Walk::checkInvariants()
{
    QCOMPARE(m_game.platform.ends, 0);
    QCOMPARE(m_game.loadedBoards(), 1);
    Board *board = m_game.coin() ? static_cast<Board *>(m_game.coin()) : m_game.twoPlayer();
    QCOMPARE(m_game.shown(), board);
    QCOMPARE(Module1::NewGameMode, qint16(0));
    QCOMPARE(board->CoinsLeft, qint16(coinsShown(board)));
    const bool over = board->CoinsLeft == 0;
    QCOMPARE(putAway(board), over ? allPutAway : QString());
    if (const Coin *coin = m_game.coin())
        checkSinglePlayer(coin);
    else
        checkTwoPlayer(m_game.twoPlayer());
}

void Walk::checkSinglePlayer(const Coin *coin)
{
    QVERIFY(coin->TakenThisTurn >= -1);
    QCOMPARE(coin->TakenThisTurn == -1, coin->Timer1->isActive());
    QCOMPARE(shownCaption(coin->Command1), QStringLiteral("Next Turn >>"));
    if (coin->CoinsLeft == 0)
        return;
    if (coin->Timer1->isActive())
        QVERIFY(coin->Label1->text().endsWith(QStringLiteral(" is thinking...")));
    else
        QCOMPARE(coin->Label1->text(), coin->PlayerName + QStringLiteral("'s turn"));
}

void Walk::checkTwoPlayer(const coin1 *board)
{
    QVERIFY(board->TakenThisTurn >= 0);
    QVERIFY(board->TurnCount >= 0 && board->TurnCount <= 24);
    if (board->CoinsLeft == 0)
        return;
    const bool firstOnMove = board->TurnCount % 2 == 0;
    QCOMPARE(board->Label1->text(),
             (firstOnMove ? board->Player1Name : board->Player2Name) + QStringLiteral("'s turn"));
    QCOMPARE(shownCaption(board->Command1),
             QStringLiteral("Give turn to ")
                 + (firstOnMove ? board->Player2Name : board->Player1Name));
}

// A board that was unloaded, old or stand-by, is off the screen with its timer
// stopped for as long as it still exists.
void Walk::checkUnloaded()
{
    const Board *loaded = m_game.shown();
    for (const QPointer<Board> &made : std::as_const(m_watch.boards)) {
        if (!made || made.data() == loaded)
            continue;
        ++m_tally.unloadedChecked;
        QVERIFY(!made->isVisible());
        if (const Coin *coin = qobject_cast<Coin *>(made.data()))
            QVERIFY(!coin->Timer1->isActive());
    }
}

// Once the event loop has control again, every unloaded board is gone.
void Walk::checkDestroyed()
{
    checkUnloaded();
    Game::flushUnloaded();
    const Board *loaded = m_game.shown();
    for (const QPointer<Board> &made : std::as_const(m_watch.boards))
        QVERIFY(!made || made.data() == loaded);
    m_watch.boards.removeIf([](const QPointer<Board> &made) { return made.isNull(); });
}

void Walk::holdTimer()
{
    if (Coin *coin = m_game.coin(); coin && coin->Timer1->interval() != heldInterval)
        coin->Timer1->setInterval(heldInterval); // a running timer restarts and keeps running
}

class TestStress : public QObject
{
    Q_OBJECT

private slots:
    void randomWalk_data();
    void randomWalk();
};

void TestStress::randomWalk_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    for (quint32 seed : {1u, 2024u, 77'777u, 3'141'592u})
        QTest::addRow("seed %u", seed) << seed << 3000;
}

void TestStress::randomWalk()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    Walk walk(seed);
    walk.start();
    for (int step = 1; step <= steps && !QTest::currentTestFailed(); ++step)
        walk.step();
    const Tally &tally = walk.tally();
    if (QTest::currentTestFailed()) {
        qWarning("seed %u failed at step %d (%s)", seed, tally.steps, qPrintable(walk.action()));
        return;
    }
    qInfo("%d steps; first move: player %d, computer %d; matches over: one player %d, two "
          "players %d; refusals %d; unloaded boards checked %d; unloads in the computer's turn "
          "%d, after the end %d",
          tally.steps, tally.playerOpened, tally.computerOpened, tally.singleOver, tally.twoOver,
          tally.refusals, tally.unloadedChecked, tally.unloadsWhileThinking, tally.unloadsAfterEnd);
    // The walk must reach what it is meant to stress, or a passing run proves little.
    QVERIFY(tally.playerOpened > 0 && tally.computerOpened > 0);
    QVERIFY(tally.singleOver > 0 && tally.twoOver > 0);
    QVERIFY(tally.unloadsWhileThinking > 0 && tally.unloadsAfterEnd > 0);
}

QTEST_MAIN(TestStress)
#include "tst_stress.moc"
