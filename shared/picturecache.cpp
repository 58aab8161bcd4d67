/*
 * Decodes each picture at its first request and hands out the kept pixmap after that.
 */
#include "shared/picturecache.h"

QPixmap PictureCache::picture(const QString &path)
{
    auto found = m_pictures.find(path);
    if (found == m_pictures.end())
        found = m_pictures.insert(path, QPixmap(path));
    return *found;
}
