// Quibbet: take one to three coins a turn; whoever takes the last coin loses.
#include "shared/picturecache.h"
#include "shared/qtplatform.h"
#include "single_player/formregistry.h"
#include "single_player/nodisplay.h"
#include "single_player/standardstreams.h"

#include <QApplication>

#include <algorithm>

int main(int argc, char *argv[])
{
    StandardStreams::openMissing();
    // The game reads no command line. Qt gets the program's name alone, so that none
    // of Qt's own options (-reverse, -stylesheet, -display ...) can change the game.
    int qtArgc = std::min(argc, 1);
    NoDisplay::watch();
    QApplication app(qtArgc, argv);
    NoDisplay::stopWatching();
    // A menu command unloads the only board before it loads the next one.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPlatform platform;
    PictureCache pictures;
    FormRegistry forms(platform, pictures);
    forms.Load(BoardName::Coin);
    forms.Show(BoardName::Coin);
    return QApplication::exec();
}
