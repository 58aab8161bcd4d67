// The window that both boards share: background, coin cells, turn button and
// label, the title-bar pictures and the Menu picture, made from a board's design.
#pragma once

#include "shared/boarddesign.h"

#include <QPixmap>
#include <QWidget>

#include <array>

class Forms;
class Picture;
class PictureCache;
class Platform;
class QLabel;
class QPushButton;

class Board : public QWidget
{
    Q_OBJECT

public:
    Board(const BoardDesign &design, Forms &forms, PictureCache &pictures);

    // Sets up a match; runs once at each load, before the board is first shown.
    virtual void Form_Load() = 0;
    // Shows the window, centred on the screen at its first show.
    void showBoard();
    // Takes the board off the screen for good; it is destroyed once the running handler is over.
    void unload();
    // Stops what the board has running, so that nothing of it ticks any more.
    virtual void stopTimer() { }

    // The controls, by the names the game gives them.
    QPushButton *Command1;
    QLabel *Label1;
    std::array<Picture *, 26> Image1 {}; // coins by index, 1 to 25
    Picture *Image2; // restore: does nothing
    Picture *Image3; // close
    Picture *Image4; // minimise, the only one of its set, index 0
    Picture *Image5; // Menu

    qint16 CoinsLeft = 0;
    qint16 TakenThisTurn = 0;

public slots:
    virtual void Image1_Click(qint16 Index) = 0;
    virtual void Command1_Click() = 0;
    void Image3_Click();
    void Image4_Click(qint16 Index);
    void Image5_Click();

protected:
    // The board's coins: shown and enabled while on the board.
    std::array<bool, 26> coinsEnabled() const;
    // Plain-text caption of a button, so that no '&' turns into an access key.
    static void setCaption(QPushButton *button, const QString &caption);

    QString askName(const QString &prompt, const QString &defaultName);
    // Counts the click into the turn and takes the coin, unless the turn has had three already.
    bool takeCoin(qint16 Index);
    // Announces the result, then puts the turn button and the label away.
    void endMatch(const QString &result);

    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    Platform &m_platform;

private:
    void makeTurnLabel(const QRect &place);
    void makeTurnButton(const QRect &place);
    void makePictures(const std::array<QPoint, 25> &coinCells, PictureCache &pictures);

    Forms &m_forms;
    const BoardName m_name;
    QPixmap m_background;
    bool m_placed = false;
};
