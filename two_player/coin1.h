// The two-player board: two named players share one mouse.
#pragma once

#include "shared/board.h"

class coin1 : public Board
{
    Q_OBJECT

public:
    coin1(Forms &forms, PictureCache &pictures);

    void Form_Load() override;

    qint16 TurnCount = 0; // hand-overs so far: even while player 1 is on move
    QString Player1Name;
    QString Player2Name;

public slots:
    void Image1_Click(qint16 Index) override;
    void Command1_Click() override;

private:
    // The label names the player on move, the button the one who gets the turn next.
    void applyTurnRule();
};
