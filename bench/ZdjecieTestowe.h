#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

// The size of a camera's photo, as the pictures benchmarks decode it.
inline const QSize kRozmiarZdjeciaTestowego(2000, 1500);

// A photo-like picture, the same on every run: soft light, shapes with edges, fine stripes and
// its number, so that the JPEG decoder has real detail to work through.
QImage ZdjecieTestowe(int numer);

// Writes forty pictures drawn by `zdjecie` into the media folder (made when missing) and points
// every photo of the catalogue in gBaza at one of them in turn, with the digest the program would
// have stored. False when a picture cannot be written.
bool DolaczZdjecia(const QString& folderMultimediow,
                   const std::function<QImage(int numer)>& zdjecie);
