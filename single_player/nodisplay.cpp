#include "single_player/nodisplay.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler qtHandler = nullptr;
bool displayRefused = false;

// DISPLAY as it came, each control character shown as '?' so that the line stays one line.
QByteArray printableDisplay()
{
    QByteArray display = qgetenv("DISPLAY");
    for (char &c : display)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    return display;
}

[[noreturn]] void sayNoDisplay()
{
    const QByteArray display = printableDisplay();
    // Qt cannot tell a display where nothing answers from one whose server refuses the
    // game (no authorisation, as when started through su): the line names both.
    if (display.isEmpty())
        std::fputs("Quibbet cannot open a display: DISPLAY is empty or not set. Run it from a "
                   "desktop session.\n",
                   stderr);
    else
        std::fprintf(stderr,
                     "Quibbet cannot open the display \"%s\": no X server answers there, or it "
                     "refused the connection.\n",
                     display.constData());
    // Straight out: the application object is half made, and nothing is left to save.
    std::_Exit(1);
}

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The X connection fails first, in its own words; Qt then says that it could not
    // load its platform, and ends with a fatal message. From that failure on, what Qt
    // says while the application object is made is left unsaid: the line says it all.
    if (qstrcmp(context.category, "qt.qpa.xcb") == 0
        && message.startsWith(QLatin1String("could not connect to display")))
        displayRefused = true;
    if (!displayRefused)
        qtHandler(type, context, message);
    else if (type == QtFatalMsg)
        sayNoDisplay();
}

} // namespace

namespace NoDisplay {

void watch()
{
    qtHandler = qInstallMessageHandler(handler);
}

void stopWatching()
{
    qInstallMessageHandler(qtHandler);
}

} // namespace NoDisplay
