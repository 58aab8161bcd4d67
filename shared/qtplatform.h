// The real side of the game's needs of the desktop, on Qt's dialogs and a standard generator.
#pragma once

#include "shared/platform.h"

#include <random>

class QtPlatform : public Platform
{
public:
    void messageBox(const QString &text, const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title) override;
    void beep() override;
    void reseedFromClock() override;
    double nextFraction() override;
    void endProgram() override;

private:
    std::mt19937 m_generator;
};
