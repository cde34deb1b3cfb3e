#pragma once

#include <atomic>
#include <cstddef>

// Copying and filling arrays of atomic cells, one atomic store per cell, as the
// snapshot records do when they are copied or reset. A store, not an exchange: a
// record's constructor fills cells that hold no value yet, and an exchange would
// read them.
namespace AtomicCells
{
template <typename T, std::size_t N>
void copy (std::atomic<T> (&destination)[N], const std::atomic<T> (&source)[N]) noexcept
{
    for (std::size_t i = 0; i < N; ++i)
        destination[i].store (source[i].load());
}

template <typename T, std::size_t N, std::size_t M>
void copy (std::atomic<T> (&destination)[N][M], const std::atomic<T> (&source)[N][M]) noexcept
{
    for (std::size_t i = 0; i < N; ++i)
        copy (destination[i], source[i]);
}

template <typename T>
void copy (std::atomic<T>& destination, const std::atomic<T>& source) noexcept
{
    destination.store (source.load());
}

template <typename T, std::size_t N, typename V>
void fill (std::atomic<T> (&cells)[N], V value) noexcept
{
    for (auto& c : cells)
        c.store ((T) value);
}

template <typename T, std::size_t N, std::size_t M, typename V>
void fill (std::atomic<T> (&cells)[N][M], V value) noexcept
{
    for (auto& row : cells)
        fill (row, value);
}
} // namespace AtomicCells
