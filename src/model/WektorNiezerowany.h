#pragma once

#include <memory>
#include <type_traits>
#include <vector>

// An allocator that leaves elements made without a value as they come. A vector of it sized for
// work that threads then fill has its fresh pages faulted in by those threads, side by side,
// rather than all of them cleared by the caller first.
template <class T> struct BezZerowania : std::allocator<T> {
    template <class U> struct rebind { using other = BezZerowania<U>; };
    BezZerowania() = default;
    template <class U> BezZerowania(const BezZerowania<U>&) noexcept {}

    // Elements made from values are made as std::allocator makes them.
    template <class U> void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
};

// Elements of such a vector sized without a value hold nothing defined until written.
template <class T> using WektorNiezerowany = std::vector<T, BezZerowania<T>>;
