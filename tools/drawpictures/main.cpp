#include "pictures.h"

#include <QDir>
#include <cstdio>
#include <utility>

namespace {

// Fixed resolution, so that the header does not depend on the screen the tool runs on.
constexpr int kDotsPerMeter = 3780;

bool writeBmp(const QString &path, QImage image)
{
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    // Every picture is RGB32, which Qt writes as an uncompressed 24-bit BMP.
    return image.save(path, "BMP");
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawpictures OUTDIR\n");
        return 2;
    }
    const QDir outDir(QString::fromLocal8Bit(argv[1]));
    if (!outDir.mkpath(".")) {
        std::fprintf(stderr, "drawpictures: cannot create %s\n", argv[1]);
        return 1;
    }
    const QImage background = drawBackground();
    const std::pair<const char *, QImage> pictures[] = {
        {"background.bmp", background},
        {"background2.bmp", clearLowGreenBits(background)},
        {"coin.bmp", drawCoin()},
        {"menu.bmp", drawMenu()},
        {"minimise.bmp", cutMinimise(background)},
        {"restore.bmp", drawRestore()},
        {"close.bmp", cutClose(background)},
    };
    for (const auto &[name, image] : pictures) {
        if (!writeBmp(outDir.filePath(QString::fromLatin1(name)), image)) {
            std::fprintf(stderr, "drawpictures: cannot write %s\n", name);
            return 1;
        }
    }
    return 0;
}
