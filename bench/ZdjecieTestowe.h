#pragma once

#include <QImage>
#include <QSize>

// The size of a camera's photo, as the pictures benchmarks decode it.
inline const QSize kRozmiarZdjeciaTestowego(2000, 1500);

// A photo-like picture, the same on every run: soft light, shapes with edges, fine stripes and
// its number, so that the JPEG decoder has real detail to work through.
QImage ZdjecieTestowe(int numer);
