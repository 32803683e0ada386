#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace benchmark {
class State;
}

// The size of a camera's photo, as the pictures benchmarks decode it.
inline const QSize kRozmiarZdjeciaTestowego(2000, 1500);

// A photo-like picture, the same on every run: soft light, shapes with edges, fine stripes and
// its number, so that the JPEG decoder has real detail to work through.
QImage ZdjecieTestowe(int numer);

// Writes the pictures 0 .. liczba - 1 as JPEG files "zdjecie_0000.jpg" ... into `folder`; their
// paths in order, or an empty list when one cannot be written.
QStringList ZapiszZdjeciaTestowe(const QString& folder, int liczba);

// Writes forty pictures drawn by `zdjecie` into the media folder (made when missing) and points
// every photo of the catalogue in gBaza at one of them in turn, with the digest the program would
// have stored. False when a picture cannot be written.
bool DolaczZdjecia(const QString& folderMultimediow,
                   const std::function<QImage(int numer)>& zdjecie);

// The bare work of the picture benchmarks: each file decoded straight to that size. False, the
// benchmark told why, when a picture cannot be decoded.
bool DekodujZmniejszone(benchmark::State& stan, const QStringList& zdjecia, QSize rozmiar);
