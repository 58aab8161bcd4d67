// A platform for tests: answers the boxes from a script, records every box and
// beep in the order they came, and hands out scripted fractions.
#pragma once

#include "shared/qtplatform.h"

#include <QList>
#include <QStringList>

#include <functional>

class ScriptedPlatform : public Platform
{
public:
    struct Box
    {
        QString title;
        QString text;
        bool operator==(const Box &) const = default;
    };

    void messageBox(const QString &text, const QString &title) override
    {
        boxes.append({title, text});
        events.append(QStringLiteral("box ") + title);
        if (whileBoxOpen)
            whileBoxOpen();
    }
    QString inputBox(const QString &prompt, const QString &title) override
    {
        prompts.append({title, prompt});
        events.append(QStringLiteral("input ") + title);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    void beep() override
    {
        ++beeps;
        events.append(QStringLiteral("beep"));
    }
    void reseedFromClock() override { ++reseeds; }
    double nextFraction() override
    {
        ++draws;
        return fractions.isEmpty() ? defaultFraction : fractions.takeFirst();
    }
    void endProgram() override
    {
        ++ends;
        events.append(QStringLiteral("end"));
    }

    // Forgets what was recorded, keeping the script.
    void clearRecord()
    {
        boxes.clear();
        prompts.clear();
        events.clear();
        beeps = reseeds = draws = ends = 0;
    }

    QStringList answers; // input boxes answered in turn; empty once they run out
    QList<double> fractions; // drawn in turn; then defaultFraction
    double defaultFraction = 0.0;
    std::function<void()> whileBoxOpen; // runs inside every message box

    QList<Box> boxes;
    QList<Box> prompts;
    QStringList events;
    int beeps = 0;
    int reseeds = 0;
    int draws = 0;
    int ends = 0;
};

// Scripted boxes with the program's real end, which stops every event loop.
struct RealEnd : ScriptedPlatform
{
    void endProgram() override
    {
        ScriptedPlatform::endProgram();
        real.endProgram();
    }
    QtPlatform real;
};
