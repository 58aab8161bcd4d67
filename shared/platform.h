// The game's few needs of the desktop: modal boxes, the beep, the random
// draw and the end of the program. Tests put a scripted side in its place.
#pragma once

#include <QString>

class Platform
{
public:
    virtual ~Platform() = default;

    // Modal box with the information icon and a single OK button.
    virtual void messageBox(const QString &text, const QString &title) = 0;
    // Modal input box with an empty field; Cancel gives the empty text.
    virtual QString inputBox(const QString &prompt, const QString &title) = 0;
    virtual void beep() = 0;
    virtual void reseedFromClock() = 0;
    // The generator's next fraction r, 0 <= r < 1.
    virtual double nextFraction() = 0;
    virtual void endProgram() = 0;
};
