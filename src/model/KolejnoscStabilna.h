#pragma once

#include <QtGlobal>
#include <span>
#include <vector>

// Orders whole-number keys the way std::stable_sort would (equal keys keep the order they had),
// by their digits rather than by comparing pairs: the list of 100 000 entries is put in order in
// a few linear passes. Keys that stand in order already, either way, as when a header is
// clicked again, are answered in one pass.

// The positions 0..n-1 of the keys in ascending order of the keys; of equal keys the earlier
// position comes first. With `malejaco` descending, equal keys still in the order they had.
std::vector<int> KolejnoscStabilna(const std::vector<qint64>& klucze, bool malejaco);
// The stable descending order from the stable ascending one of the same keys: the runs of equal
// keys taken from the last to the first, each in the order it has.
std::vector<int> OdwroconaStabilnie(const std::vector<int>& rosnaco,
                                    const std::vector<qint64>& klucze);
// The same for numbers, ascending: -0.0 comes just before 0.0. A NaN, which no "less than"
// places, goes beyond the infinity of its sign.
std::vector<int> KolejnoscStabilna(std::span<const double> klucze);
