// The program's forms by name, as the boards and the menu form reach them: the four
// board operations, each board's File menu, and the end of the program.
#pragma once

#include "shared/boardname.h"

class Board;
class Platform;
class QMenu;

class Forms
{
public:
    virtual ~Forms() = default;

    // Every load makes a new board and runs its Form_Load before anything is shown.
    virtual void Load(BoardName name) = 0;
    // Loads the board first when none is loaded under that name.
    virtual void Show(BoardName name) = 0;
    virtual void Hide(BoardName name) = 0;
    // The name stands for no board from here on; the old board goes once its handler is over.
    virtual void Unload(BoardName name) = 0;

    // Ends the program at once, as Exit and the close pictures do. The boards' timers
    // stop first: the event loops wind down only after the current pass, in which a
    // tick already due would still run.
    virtual void End() = 0;

    // The File menu that the named board's Menu picture pops up; the menu form that
    // carries both menus is made at the first call and kept to the end of the program.
    virtual QMenu *fileMenu(BoardName name) = 0;
    virtual Platform &platform() const = 0;
};
