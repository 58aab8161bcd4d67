/*
 * Keeps the game's forms by name. Each Load builds a new board through make() and puts it in a
 * two-slot array indexed by BoardName. Show loads a board only when its slot is empty. Unload
 * empties the slot before the board unloads. The menu form is built at the first call to
 * menuForm() and owned here. End stops the timer of each loaded board before the platform ends the
 * program. The destructor deletes whatever boards are still in the slots.
 */
#include "single_player/formregistry.h"

#include "menu/frmmenu.h"
#include "shared/platform.h"
#include "single_player/coin.h"
#include "two_player/coin1.h"

#include <utility>

FormRegistry::FormRegistry(Platform &platform, PictureCache &pictures)
    : m_platform(platform)
    , m_pictures(pictures)
{
}

FormRegistry::~FormRegistry()
{
    for (Board *board : m_boards)
        delete board;
}

void FormRegistry::Load(BoardName name)
{
    // Every Load builds a fresh board and overwrites the slot, even when one is already there.
    // Form_Load then runs on the board the slot now holds.
    Board *board = make(name);
    slot(name) = board;
    board->Form_Load();
}

void FormRegistry::Show(BoardName name)
{
    if (!board(name))
        Load(name);
    board(name)->showBoard();
}

void FormRegistry::Hide(BoardName name)
{
    if (Board *board = slot(name))
        board->hide();
}

void FormRegistry::Unload(BoardName name)
{
    // The slot is emptied before unload() runs, so during and after the call board(name) reports
    // no board under that name.
    if (Board *board = std::exchange(slot(name), nullptr))
        board->unload();
}

void FormRegistry::End()
{
    // Timers are stopped before endProgram, so no board's tick can fall due while the program goes
    // down.
    for (Board *board : m_boards)
        if (board)
            board->stopTimer();
    m_platform.endProgram();
}

QMenu *FormRegistry::fileMenu(BoardName name)
{
    switch (name) {
    case BoardName::Coin:
        return menuForm().file1;
    case BoardName::coin1:
        return menuForm().file2;
    }
    Q_UNREACHABLE();
    return nullptr;
}

Board *FormRegistry::board(BoardName name) const
{
    return m_boards[static_cast<int>(name)];
}

frmmenu &FormRegistry::menuForm()
{
    if (!m_menuForm)
        m_menuForm = std::make_unique<frmmenu>(*this);
    return *m_menuForm;
}

Board *FormRegistry::make(BoardName name)
{
    switch (name) {
    case BoardName::Coin:
        return new Coin(*this, m_pictures);
    case BoardName::coin1:
        return new coin1(*this, m_pictures);
    }
    Q_UNREACHABLE();
    return nullptr;
}
