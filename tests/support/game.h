// A whole game for widget tests: the real forms on a scripted platform, with
// helpers that click as a player does, through the window.
#pragma once

#include "menu/frmmenu.h"
#include "scriptedplatform.h"
#include "shared/board.h"
#include "shared/module1.h"
#include "shared/picture.h"
#include "shared/picturecache.h"
#include "single_player/coin.h"
#include "single_player/formregistry.h"
#include "two_player/coin1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

// A left click at a point of the board, delivered through its window so that it
// reaches whatever control lies there (or the board itself).
inline void clickAt(Board *board, QPoint point)
{
    QTest::mouseClick(board->windowHandle(), Qt::LeftButton, {}, point);
}

inline void clickCoin(Board *board, int index)
{
    QWidget *picture = board->Image1[index];
    clickAt(board, picture->geometry().center());
}

// A left click that waits in the event queue until an event loop takes it.
inline void postClick(QWidget *widget, QPoint at)
{
    const QPoint global = widget->mapToGlobal(at);
    QCoreApplication::postEvent(
        widget,
        new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(
        widget,
        new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {}));
}

inline void pressEnter(Board *board)
{
    QTest::keyClick(board->windowHandle(), Qt::Key_Return);
}

// The caption as the player reads it; fails the test where an '&' would mark an access key.
inline QString shownCaption(const QAbstractButton *button)
{
    if (!QKeySequence::mnemonic(button->text()).isEmpty())
        return QStringLiteral("<access key in '%1'>").arg(button->text());
    return QString(button->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// How many coins are still shown and enabled.
inline int coinsShown(const Board *board)
{
    int count = 0;
    for (int index = 1; index <= 25; ++index)
        count += board->Image1[index]->isEnabled() && !board->Image1[index]->isHidden();
    return count;
}

// What the end of a match has put away on the board, in one line that a failed
// comparison shows whole: empty while the match runs.
inline QString putAway(const Board *board)
{
    QStringList away;
    if (!board->Command1->isEnabled())
        away << QStringLiteral("Command1 disabled");
    if (board->Command1->isHidden())
        away << QStringLiteral("Command1 hidden");
    if (board->Label1->isHidden())
        away << QStringLiteral("Label1 hidden");
    return away.join(QStringLiteral(", "));
}

// All that the end of a match puts away.
inline const QString allPutAway
    = QStringLiteral("Command1 disabled, Command1 hidden, Label1 hidden");

// Leaves only these coins on the board, shown and enabled; the turn's count stays as it was.
inline void leaveCoins(Board *board, const QList<int> &coins)
{
    for (int index = 1; index <= 25; ++index) {
        board->Image1[index]->setVisible(coins.contains(index));
        board->Image1[index]->setEnabled(coins.contains(index));
    }
    board->CoinsLeft = qint16(coins.size());
}

// What the players read: the turn label, then the turn button.
inline QStringList captions(const Board *board)
{
    return {board->Label1->text(), shownCaption(board->Command1)};
}

// Clicks the highest-numbered coins still on the board.
inline void takeCoins(Board *board, int count)
{
    for (int index = 25; index >= 1 && count > 0; --index) {
        if (!board->Image1[index]->isHidden()) {
            clickCoin(board, index);
            --count;
        }
    }
}

inline void handOver(Board *board)
{
    clickAt(board, board->Command1->geometry().center());
}

// Plays whole turns, taking that many coins in each and handing over. On the
// single-player board a hand-over starts the computer's turn, in which coins stay put.
inline void playTurns(Board *board, const QList<int> &turns)
{
    for (int coins : turns) {
        takeCoins(board, coins);
        handOver(board);
    }
}

// Runs `open` and, when a popup menu opens meanwhile, runs `inMenu` with it while it is
// open (to choose an item, or close it). Returns the menu seen, if any. A menu that
// `inMenu` leaves open, as a check that fails there does, is closed, so that the test
// fails rather than waits.
inline QMenu *whileMenuOpen(const std::function<void()> &open,
                            const std::function<void(QMenu *)> &inMenu)
{
    QMenu *seen = nullptr;
    QTimer poll; // waits for the popup's own event loop
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            poll.stop();
            seen = menu;
            inMenu(menu);
            if (menu->isVisible())
                menu->close();
        }
    });
    poll.start();
    open();
    poll.stop();
    return seen;
}

// Opens the board's File menu with a click on its Menu picture and, while it is
// open, runs `inMenu` with it. Returns the menu seen.
inline QMenu *withMenu(Board *board, const std::function<void(QMenu *)> &inMenu)
{
    return whileMenuOpen([board] { clickAt(board, board->Image5->geometry().center()); }, inMenu);
}

// Chooses an item, by name, from the board's File menu with a left click.
inline QMenu *choose(Board *board, const char *item)
{
    return withMenu(board, [item](QMenu *menu) {
        QAction *action = menu->findChild<QAction *>(QString::fromLatin1(item));
        QVERIFY2(action, item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    });
}

template <typename ThePlatform> struct BasicGame
{
    BasicGame()
    {
        Module1::NewGameMode = 0;
        Module1::ComputerName.clear();
    }
    ~BasicGame() { flushUnloaded(); }

    // Starts the program as main() does: loads and shows the single-player board.
    void start()
    {
        forms.Load(BoardName::Coin);
        forms.Show(BoardName::Coin);
    }

    Coin *coin() const { return qobject_cast<Coin *>(forms.board(BoardName::Coin)); }
    coin1 *twoPlayer() const { return qobject_cast<coin1 *>(forms.board(BoardName::coin1)); }
    Board *shown() const
    {
        for (BoardName name : {BoardName::Coin, BoardName::coin1})
            if (Board *board = forms.board(name); board && board->isVisible())
                return board;
        return nullptr;
    }
    int loadedBoards() const
    {
        return (forms.board(BoardName::Coin) ? 1 : 0) + (forms.board(BoardName::coin1) ? 1 : 0);
    }

    // Destroys unloaded boards, as the event loop does once the command is over.
    static void flushUnloaded()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts the program with the player, by this name, opening against the computer;
    // forgets the set-up's boxes.
    Coin *startPlayerOpening(const QString &name = QStringLiteral("Ann"))
    {
        platform.answers = {name};
        platform.fractions = {0.2}; // below one half: the player opens
        start();
        platform.clearRecord();
        return coin();
    }

    // Ann opening against the computer, or Ann and Bob on the two-player board with Ann on
    // move; forgets the set-up's boxes.
    Board *startBoard(bool twoPlayerBoard)
    {
        return twoPlayerBoard ? static_cast<Board *>(startTwoPlayerMatch()) : startPlayerOpening();
    }

    // Loads and shows the two-player board for these two names; forgets the set-up's boxes.
    coin1 *startTwoPlayerMatch(const QString &first = QStringLiteral("Ann"),
                               const QString &second = QStringLiteral("Bob"))
    {
        platform.answers = {first, second};
        forms.Load(BoardName::coin1);
        forms.Show(BoardName::coin1);
        platform.clearRecord();
        return twoPlayer();
    }

    // Starts the program with Ann opening, who takes coin 25 and hands over: the
    // computer's 500 ms have begun. Forgets the boxes and beeps so far.
    Coin *startComputersTurn()
    {
        Coin *board = startPlayerOpening();
        clickCoin(board, 25);
        pressEnter(board);
        platform.clearRecord();
        return board;
    }

    // Runs the program's own event loop, as main() does, until the program ends;
    // gives up after five seconds.
    void runUntilEnd()
    {
        QTimer neverEnded;
        QObject::connect(&neverEnded, &QTimer::timeout, qApp, &QCoreApplication::quit);
        neverEnded.start(5000);
        QApplication::exec();
    }

    ThePlatform platform;
    PictureCache pictures;
    FormRegistry forms {platform, pictures};
};

using Game = BasicGame<ScriptedPlatform>;
// A game that really ends: for what happens as the event loops wind down.
using EndingGame = BasicGame<RealEnd>;
