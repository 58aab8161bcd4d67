// A platform for tests: answers the boxes from a script, records every box and
// beep in the order they came, and hands out scripted fractions.
#pragma once

#include "shared/qtplatform.h"

#include <QList>
#include <QStringList>
#include <QTest>

#include <functional>

class ScriptedPlatform : public Platform
{
public:
    struct Box
    {
        QString title;
        QString text;
        bool operator==(const Box &) const = default;
        QString line() const { return title + QStringLiteral(": ") + text; }
        // How a box reads in a failed comparison (found by argument-dependent lookup).
        friend char *toString(const Box &box) { return QTest::toString(box.line()); }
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

namespace QTest {

// Lists of boxes compare whole: Qt Test would show only the sizes of two lists of
// different lengths, and a box too many or too few is the usual failure. The helper
// that takes the printers as callbacks is Qt Test's own since Qt 6.4.
inline bool qCompare(const QList<ScriptedPlatform::Box> &actual,
                     const QList<ScriptedPlatform::Box> &expected, const char *actualExpression,
                     const char *expectedExpression, const char *file, int line)
{
    const auto shown = [](const QList<ScriptedPlatform::Box> &boxes) {
        QStringList lines;
        for (const ScriptedPlatform::Box &box : boxes)
            lines << box.line();
        return toString(QLatin1Char('[') + lines.join(QStringLiteral("; ")) + QLatin1Char(']'));
    };
    return compare_helper(
        actual == expected, "Compared boxes are not the same", [&] { return shown(actual); },
        [&] { return shown(expected); }, actualExpression, expectedExpression, file, line);
}

} // namespace QTest
