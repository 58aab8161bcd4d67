// The single-player board: one player against the computer.
#pragma once

#include "shared/board.h"

class QTimer;

class Coin : public Board
{
    Q_OBJECT

public:
    Coin(Forms &forms, PictureCache &pictures);

    void Form_Load() override;
    void stopTimer() override;

    // Ends the computer's turn 500 ms after its move began.
    QTimer *Timer1;

    // -1 once a coin was clicked since the turn button last let the computer
    // move; otherwise 0, or 1 after a refused press.
    qint16 PickState = 0;
    qint16 FirstMover = 0; // 1 the player, 2 the computer
    QString PlayerName;

public slots:
    void Image1_Click(qint16 Index) override;
    void Command1_Click() override;
    void Timer1_Timer();

private:
    enum class Press { Player, SetUp };
    // The turn button's press; the set-up's own press skips the pick test.
    void pressTurnButton(Press press);
    bool passesPickTest();
    void makeComputersMove();
};
