/*
 * Builds one board window from a BoardDesign: a frameless, fixed-size window painted with the
 * design's background, a turn label, a turn button laid over the label's lowest part, twenty-five
 * coin pictures at the design's cells, and the close, restore, minimise and Menu pictures. Coin
 * and turn-button clicks go to the pure virtual Image1_Click and Command1_Click that each board
 * defines. The close picture ends the program through Forms, and the Menu picture pops up the
 * board's File menu, which Forms supplies. Each board counts its coins and the turn's takes
 * through takeCoin and reads which coins remain through coinsEnabled.
 */
#include "shared/board.h"

#include "shared/boardrules.h"
#include "shared/forms.h"
#include "shared/picture.h"
#include "shared/picturecache.h"
#include "shared/platform.h"
#include "shared/turnlabel.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

const QSize windowSize(461, 354);

QFont buttonFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(16); // 12 point at 96 dpi, whatever this screen's dpi
    font.setWeight(QFont::Normal);
    return font;
}

QFont labelFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Tempus Sans ITC"), QStringLiteral("Comic Neue")});
    font.setPixelSize(27); // 20.25 point at 96 dpi
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

Board::Board(const BoardDesign &design, Forms &forms, PictureCache &pictures)
    : m_platform(forms.platform())
    , m_forms(forms)
    , m_name(design.name)
    , m_background(pictures.picture(QString::fromLatin1(design.background)))
{
    // With no frame there is no title bar; the close and minimise pictures end and minimise the
    // program instead.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Quibbet"));
    setFixedSize(windowSize);
    // paintEvent draws the background over the whole window, so Qt skips erasing it first.
    setAttribute(Qt::WA_OpaquePaintEvent);

    makeTurnLabel(design.label1);
    // The button comes after the label, so that it lies over the label's lowest part.
    makeTurnButton(design.command1);
    makePictures(design.coinCells, pictures);
}

void Board::makeTurnLabel(const QRect &place)
{
    // The first caption keeps a trailing blank; later captions come from turnText.
    Label1 = new TurnLabel(QStringLiteral("Player 1's Turn "), this);
    Label1->setGeometry(place);
    Label1->setFont(labelFont());
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 0));
    palette.setColor(QPalette::WindowText, QColor(0, 192, 0));
    Label1->setPalette(palette);
}

void Board::makeTurnButton(const QRect &place)
{
    Command1 = new QPushButton(this);
    setCaption(Command1, QStringLiteral("Next Turn >>"));
    Command1->setGeometry(place);
    Command1->setFont(buttonFont());
    // The lambda calls the concrete board's override.
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Board::makePictures(const std::array<QPoint, 25> &coinCells, PictureCache &pictures)
{
    // Image5 comes first, then the coins and the title-bar pictures; where siblings overlap, the
    // one made later lies on top.
    Image5 = new Picture(pictures.picture(QStringLiteral(":/assets/menu.bmp")), {10, 44}, this);
    const QPixmap coin = pictures.picture(QStringLiteral(":/assets/coin.bmp"));
    // Index runs from 1 to 25, so Image1[0] stays null, and the 0-based cell table is read at
    // index - 1.
    for (qint16 index = 1; index <= BoardRules::CoinCount; ++index) {
        Image1[index] = new Picture(coin, coinCells[index - 1], this);
        // The index is captured by value, so each click reports the coin it came from.
        connect(Image1[index], &Picture::clicked, this, [this, index] { Image1_Click(index); });
    }
    Image3 = new Picture(pictures.picture(QStringLiteral(":/assets/close.bmp")), {436, 1}, this);
    Image2 = new Picture(pictures.picture(QStringLiteral(":/assets/restore.bmp")), {410, 2}, this);
    Image4 = new Picture(pictures.picture(QStringLiteral(":/assets/minimise.bmp")), {384, 1}, this);
    connect(Image3, &Picture::clicked, this, &Board::Image3_Click);
    connect(Image4, &Picture::clicked, this, [this] { Image4_Click(0); });
    connect(Image5, &Picture::clicked, this, &Board::Image5_Click);
}

void Board::showBoard()
{
    // The window is centred once only. On a 1920 by 1080 screen the 461 by 354 window goes to
    // (729, 363) from the screen's corner, and later shows leave it where it is.
    if (!m_placed) {
        const QRect screenArea = screen()->geometry();
        move(screenArea.topLeft()
             + QPoint((screenArea.width() - width()) / 2, (screenArea.height() - height()) / 2));
        m_placed = true;
    }
    show();
    activateWindow();
    Command1->setFocus();
}

void Board::unload()
{
    // The timer stops first, so no tick reaches a board that is already off the screen.
    stopTimer();
    hide();
    // A menu command may unload the board whose Menu picture is still handling its click.
    deleteLater();
}

std::array<bool, 26> Board::coinsEnabled() const
{
    // Slot 0 is never filled and stays false, matching Image1's empty slot.
    std::array<bool, 26> enabled {};
    for (qint16 index = 1; index <= BoardRules::CoinCount; ++index)
        enabled[index] = Image1[index]->isEnabled();
    return enabled;
}

void Board::setCaption(QPushButton *button, const QString &caption)
{
    // Next & Back becomes Next && Back, which the button shows with a single '&'.
    button->setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

void Board::Image3_Click()
{
    m_forms.End();
}

void Board::Image4_Click(qint16)
{
    // Adds the minimised state and keeps the window's other states.
    setWindowState(windowState() | Qt::WindowMinimized);
}

void Board::Image5_Click()
{
    QMenu *menu = m_forms.fileMenu(m_name);
    // The popup opens at the picture's bottom-left corner, mapped from window to screen
    // coordinates.
    const QPoint belowPicture(Image5->x(), Image5->y() + Image5->height());
    // exec blocks until the menu closes, and the chosen command runs inside it.
    menu->exec(mapToGlobal(belowPicture));
    // The chosen command may have unloaded this board: nothing more to do here.
}

QString Board::askName(const QString &prompt, const QString &defaultName)
{
    const QString name = m_platform.inputBox(prompt, QStringLiteral("Welcome"));
    // Cancel and an empty entry both give defaultName.
    return name.isEmpty() ? defaultName : name;
}

bool Board::takeCoin(qint16 Index)
{
    // A refused click still counts: the fourth click in a turn brings the count to 4, and every
    // later click stays refused until the board resets the count.
    if (!BoardRules::countClick(TakenThisTurn)) {
        m_platform.messageBox(QStringLiteral("Aha!Only a maximum of three at a time"),
                              QStringLiteral("Illegal Move"));
        return false;
    }
    m_platform.beep();
    // The coin is both hidden and disabled, so coinsEnabled reports it as gone to the computer's
    // move.
    Image1[Index]->setVisible(false);
    Image1[Index]->setEnabled(false);
    --CoinsLeft;
    return true;
}

void Board::endMatch(const QString &result)
{
    m_platform.messageBox(result, QStringLiteral("End of Match"));
    // Disabled and hidden, the button no longer takes Enter in keyPressEvent.
    Command1->setEnabled(false);
    Command1->setVisible(false);
    Label1->setVisible(false);
}

void Board::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, m_background);
}

void Board::keyPressEvent(QKeyEvent *event)
{
    // A plain window has no default button: Enter presses the turn button itself.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // When the button is hidden or disabled, as after endMatch, Enter goes to the default
    // handling.
    if (enter && !Command1->isHidden() && Command1->isEnabled())
        Command1->click();
    else
        QWidget::keyPressEvent(event);
}

void Board::closeEvent(QCloseEvent *)
{
    // Only the desktop closes a board (the game hides and unloads its own): end the
    // game as the close picture does, rather than leave it running with no window.
    m_forms.End();
}
