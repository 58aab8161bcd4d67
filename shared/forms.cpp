/*
 * Keeps the two boards in a table indexed by BoardName and makes, shows, hides and unloads them by
 * name. It also caches pictures by path and makes the menu form on first demand. Unload takes a
 * board out of the table before asking it to go, and End stops every loaded board's timer before
 * ending the program.
 */
#include "shared/forms.h"

#include "menu/frmmenu.h"
#include "shared/platform.h"
#include "single_player/coin.h"
#include "two_player/coin1.h"

#include <utility>

Forms::Forms(Platform &platform)
    : m_platform(platform)
{
}

Forms::~Forms()
{
    for (Board *board : m_boards)
        delete board;
}

void Forms::Load(BoardName name)
{
    Board *board = name == BoardName::Coin ? static_cast<Board *>(new Coin(*this))
                                           : static_cast<Board *>(new coin1(*this));
    slot(name) = board;
    board->Form_Load();
}

void Forms::Show(BoardName name)
{
    if (!board(name))
        Load(name);
    board(name)->showBoard();
}

void Forms::Hide(BoardName name)
{
    if (Board *board = slot(name))
        board->hide();
}

void Forms::Unload(BoardName name)
{
    // exchange empties the slot before unload runs, so nothing reaches the board by its name once
    // it is on its way out.
    if (Board *board = std::exchange(slot(name), nullptr))
        board->unload();
}

void Forms::End()
{
    for (Board *board : m_boards)
        if (board)
            board->stopTimer();
    m_platform.endProgram();
}

Board *Forms::board(BoardName name) const
{
    // Coin is index 0 and coin1 index 1, following the enum's order.
    return m_boards[static_cast<int>(name)];
}

QPixmap Forms::picture(const QString &path)
{
    auto found = m_pictures.find(path);
    if (found == m_pictures.end())
        found = m_pictures.insert(path, QPixmap(path));
    return *found;
}

frmmenu &Forms::menuForm()
{
    if (!m_menuForm)
        m_menuForm = std::make_unique<frmmenu>(*this);
    return *m_menuForm;
}
