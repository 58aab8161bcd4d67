// Quibbet: take one to three coins a turn; whoever takes the last coin loses.
#include "app/formregistry.h"
#include "shared/picturecache.h"
#include "shared/qtplatform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A menu command unloads the only board before it loads the next one.
    QApplication::setQuitOnLastWindowClosed(false);

    QtPlatform platform;
    PictureCache pictures;
    FormRegistry forms(platform, pictures);
    forms.Load(BoardName::Coin);
    forms.Show(BoardName::Coin);
    return QApplication::exec();
}
