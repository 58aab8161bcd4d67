// The game's pictures, each decoded at its first use and shared from then on.
#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

class PictureCache
{
public:
    // The picture at a resource path.
    QPixmap picture(const QString &path);

private:
    QHash<QString, QPixmap> m_pictures;
};
