#pragma once

#include "platform/Skroty.h"

#include <QCache>
#include <QImage>
#include <QString>
#include <cstdint>

// The thumbnail cache. Pictures attached to entries are shown small in the tiles of the entry
// list, the editor's photo list, the viewer's strip and the template picker; each of them reads
// a reduced copy (at most 250 × 250 pixels, a BMP in the data root's "Miniatury" folder) instead
// of decoding the full photo on every repaint. A copy is named after the MD5 of the picture's
// path and rebuilt when the picture is newer than its copy. Nothing ever removes copies.
//
// GUI thread only: thumbnails are built inside paint handlers.
class MiniaturyUnit {
public:
    MiniaturyUnit();
    MiniaturyUnit(const MiniaturyUnit&) = delete;
    MiniaturyUnit& operator=(const MiniaturyUnit&) = delete;

    uint32_t MaksSzerokosc = 250;
    uint32_t MaksWysokosc = 250;
    // The cache folder, with "/" at the end; set by the main window when the data root is
    // known. While it is empty no thumbnail is made (they would land in the working folder).
    QString FolderMiniatur;

    // The path of the picture's thumbnail in the program's cache (gMiniatury: its folder and
    // limits), built or rebuilt first when needed; the empty text when the picture does not
    // exist, cannot be decoded or the copy cannot be written. The path is hashed exactly as
    // given: two spellings of one file give two copies.
    static QString PlikMiniatury(const QString& sciezka);

    // A picture file decoded once and kept in memory while it does not change on disk (the key
    // holds its write time and size), so that scrolling the tiles never decodes one thumbnail
    // twice. Kept up to about 64 MB, the least recently used go first. A null image when the
    // file cannot be read. EXIF-rotated photos come out upright.
    QImage Obraz(const QString& sciezka);
    // Forgets every decoded picture.
    void WyczyscPamiec();

private:
    QCache<QString, QImage> m_obrazy;
};

// The one cache of the program; it lives for the whole run.
extern MiniaturyUnit gMiniatury;

// Writes the picture `zrodlo` scaled to fit maksSzerokosc × maksWysokosc (small pictures are
// enlarged the same way) as a BMP at `cel`, making `folder` first when it is missing. Returns
// `cel`, or the empty text on any failure; the file at `cel` is replaced whole or not at all.
QString UtworzMiniature(const QString& zrodlo, const QString& cel, const QString& folder,
                        uint32_t maksSzerokosc, uint32_t maksWysokosc);
