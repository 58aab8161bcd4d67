/*
 * Runs a two-player coin game on a shared board: Form_Load names the players and fills the pile,
 * Image1_Click takes coins and ends the match when none remain, and Command1_Click passes the
 * turn. The parity of TurnCount picks the player on move, and applyTurnRule must follow each
 * change to it so the label and button stay in step.
 */
#include "two_player/coin1.h"

#include "shared/boardrules.h"
#include "shared/module1.h"
#include "shared/platform.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Coin cells by index from 1: coin 5 stands 8 pixels above its row, coin 1 alone on the left.
const BoardDesign coin1Design {
    BoardName::coin1,
    ":/assets/background2.bmp",
    {22, 310, 206, 28},
    {12, 197, 222, 145},
    {{{186, 141}, {247, 200}, {303, 200}, {359, 256}, {415, 248}, {359, 200}, {359, 32},
      {415, 200}, {247, 32},  {303, 32},  {415, 32},  {359, 88},  {415, 88},  {247, 256},
      {303, 256}, {247, 312}, {303, 312}, {359, 312}, {247, 88},  {303, 88},  {415, 144},
      {303, 144}, {247, 144}, {415, 312}, {359, 144}}},
};

} // namespace

coin1::coin1(Forms &forms, PictureCache &pictures)
    : Board(coin1Design, forms, pictures)
{
}

void coin1::Form_Load()
{
    // Mode 1 keeps the current names, turn and coin count, while any other value starts afresh.
    // The mode is then reset to 0.
    if (Module1::NewGameMode != 1) {
        Player1Name = askName(QStringLiteral("Enter Player1's Name"), QStringLiteral("Player 1"));
        Player2Name = askName(QStringLiteral("Enter Player2's Name"), QStringLiteral("Player 2"));
        applyTurnRule();
        CoinsLeft = BoardRules::CoinCount;
    }
    Module1::NewGameMode = 0;
}

void coin1::Image1_Click(qint16 Index)
{
    if (!takeCoin(Index))
        return;
    // An odd TurnCount means player 2 took the last coin, so player 1 is named.
    if (CoinsLeft == 0) // the player on move took the last coin: the other one wins
        endMatch((TurnCount % 2 == 1 ? Player1Name : Player2Name) + QStringLiteral(" wins!!"));
}

void coin1::Command1_Click()
{
    if (TakenThisTurn == 0) {
        m_platform.messageBox(QStringLiteral("Take atleast one Coin"),
                              QStringLiteral("Illegal Move"));
        return;
    }
    // Counting the hand-over before applyTurnRule makes the label and button show the new mover.
    // Clearing TakenThisTurn makes the next player take at least one coin.
    ++TurnCount;
    applyTurnRule();
    TakenThisTurn = 0;
}

void coin1::applyTurnRule()
{
    // With TurnCount 0 the label names Player1Name and the button reads "Give turn to"
    // Player2Name; at 1 they swap.
    const bool player1OnMove = TurnCount % 2 == 0;
    setCaption(Command1,
               QStringLiteral("Give turn to ") + (player1OnMove ? Player2Name : Player1Name));
    Label1->setText(BoardRules::turnText(player1OnMove ? Player1Name : Player2Name));
}
