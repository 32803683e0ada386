#pragma once

#include <QTemporaryDir>

// The benchmark's own temporary folder, made on first use and removed when the program ends:
// the generated files of every figure go there.
inline QTemporaryDir& katalog() {
    static QTemporaryDir k;
    return k;
}
