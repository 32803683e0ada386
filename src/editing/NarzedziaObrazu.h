#pragma once

#include <QImage>
#include <QString>

// Operations of PrzeksztalcObraz.
enum KodPrzeksztalcenia {
    BezZmian = 0, // re-encoded only
    WPrawo90 = 1, // clockwise
    WLewo90 = 2,  // counter-clockwise
    Obrot180 = 3,
    PrzerzutPoziomy = 4, // left to right
    PrzerzutPionowy = 5, // top to bottom
};

// Reads any picture Qt decodes (upright, as its EXIF data says), turns or mirrors it by `kod`
// (any other code: unchanged) and writes it to `cel` as a JPEG, whole or not at all. The size of
// the result goes to `szerokosc` and `wysokosc`. False, with 0 × 0, when the source cannot be read
// or the target cannot be written; the source is never changed.
bool PrzeksztalcObraz(const QString& zrodlo, int kod, const QString& cel, int& szerokosc,
                      int& wysokosc);

// The picture redrawn with a one-pixel frame along its edges, as a JPEG at `cel`. False when the
// source cannot be read or the target cannot be written.
bool ZapiszObrazZRamka(const QString& zrodlo, const QString& cel);

// The whole picture, upright as its EXIF data says; a null picture when it cannot be read. A page
// scanned at a high resolution is read too, however much memory it takes decoded.
QImage CzytajObraz(const QString& zrodlo);
