/*
 * Plays the single-player board: the player clicks coins and presses the turn button, and the
 * computer then takes its coins at once while a 500 ms timer holds its turn open. TakenThisTurn
 * doubles as the turn marker: it is -1 while the computer's turn lasts, and the timer sets it back
 * to 0. PickState records whether the player has clicked a coin since the last press that passed.
 * Form_Load reads and clears Module1::NewGameMode and skips the whole set-up when the mode is 2,
 * as a stand-by load.
 */
#include "single_player/coin.h"

#include "shared/boardrules.h"
#include "shared/module1.h"
#include "shared/picture.h"
#include "shared/platform.h"
#include "single_player/computermove.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using BoardRules::turnText;

namespace {

// Coin cells by index from 1: coin 5 stands 8 pixels above its row, coin 1 alone on the left.
const BoardDesign coinDesign {
    BoardName::Coin,
    ":/assets/background.bmp",
    {39, 312, 158, 28},
    {13, 199, 209, 145},
    {{{181, 141}, {240, 196}, {296, 196}, {352, 252}, {408, 244}, {352, 196}, {352, 32},
      {408, 196}, {240, 32},  {296, 32},  {408, 32},  {352, 88},  {408, 88},  {240, 252},
      {296, 252}, {240, 308}, {296, 308}, {352, 308}, {240, 88},  {296, 88},  {408, 144},
      {296, 144}, {240, 144}, {408, 308}, {352, 144}}},
};

} // namespace

Coin::Coin(Forms &forms, PictureCache &pictures)
    : Board(coinDesign, forms, pictures)
    , Timer1(new QTimer(this))
{
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &Coin::Timer1_Timer);
}

void Coin::Form_Load()
{
    // Mode 2 means this board is only the stand-by for New on the two-player menu: no prompt and
    // no boxes.
    if (Module1::NewGameMode != 2) {
        PlayerName = askName(QStringLiteral("Enter Your Name"), QStringLiteral("Player"));
        Label1->setText(turnText(PlayerName));
        CoinsLeft = BoardRules::CoinCount;
        if (Module1::ComputerName.isEmpty())
            Module1::ComputerName = QStringLiteral("Computer");
        m_platform.reseedFromClock();
        // drawFirstMover gives 1 below 0.5 and 2 from 0.5 up, so a draw of r = 0.7 lets the
        // computer move first.
        FirstMover = ComputerMove::drawFirstMover(m_platform.nextFraction());
        if (FirstMover == 2) {
            m_platform.messageBox(QStringLiteral("Computer plays first"), QStringLiteral("Start"));
            // The computer's opening move goes down the turn button's path but skips the pick
            // test.
            pressTurnButton(Press::SetUp);
        }
        if (FirstMover == 1)
            m_platform.messageBox(PlayerName + QStringLiteral(" plays first"),
                                  QStringLiteral("Start"));
    }
    // The mode is cleared in every case, so the next load of either board sees 0.
    Module1::NewGameMode = 0;
}

void Coin::stopTimer()
{
    Timer1->stop();
}

void Coin::Image1_Click(qint16 Index)
{
    if (TakenThisTurn == -1)
        return; // the computer's turn
    // Any coin click, even one that takeCoin refuses, counts as a pick and lets the next press
    // through.
    PickState = -1;
    if (!takeCoin(Index))
        return;
    // Whoever takes the last coin loses, here the player.
    if (CoinsLeft == 0)
        endMatch(QStringLiteral("You Lose! ") + Module1::ComputerName + QStringLiteral(" wins!!"));
}

void Coin::Command1_Click()
{
    pressTurnButton(Press::Player);
}

void Coin::pressTurnButton(Press press)
{
    // Trace: after a coin click PickState is -1, and the press lifts it to 0 and passes. With no
    // click since, a press lifts 0 to 1 and is refused, and further presses stay at 1.
    if (press == Press::Player && !passesPickTest()) {
        m_platform.messageBox(QStringLiteral("Take atleast one!"), QStringLiteral("Warning"));
    } else {
        // The timer starts before the move, so the computer's turn lasts 500 ms from the press.
        Timer1->start();
        Label1->setText(Module1::ComputerName + QStringLiteral(" is thinking..."));
        // -1 blocks coin clicks until Timer1_Timer sets the count back to 0.
        TakenThisTurn = -1;
        makeComputersMove();
    }
    // When the computer's move takes the last coin, the player wins.
    if (CoinsLeft == 0)
        endMatch(QStringLiteral("You Win!!"));
    // Every press ends here, the button drawn released however it was pressed; no handler runs.
    Command1->setDown(false);
}

bool Coin::passesPickTest()
{
    // Held at 1 at most: only "1 or more" matters, however many presses are refused in a row.
    PickState = static_cast<qint16>(std::min(PickState + 1, 1));
    return PickState <= 0;
}

void Coin::makeComputersMove()
{
    // The computer chooses among the coins still enabled, and each coin in its move is removed
    // here, in the order the move lists them.
    const ComputerMove::Move move = ComputerMove::play(coinsEnabled(), CoinsLeft, m_platform);
    for (qint16 i : move.taken) {
        Image1[i]->setEnabled(false);
        Image1[i]->setVisible(false);
        --CoinsLeft;
    }
    for (int beep = 0; beep < move.beeps; ++beep)
        m_platform.beep();
}

void Coin::Timer1_Timer()
{
    Label1->setText(turnText(PlayerName));
    Timer1->stop();
    // At 0, coin clicks work again and the player's count for the new turn starts fresh.
    TakenThisTurn = 0;
    m_platform.beep();
}
