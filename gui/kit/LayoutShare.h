#pragma once

// A fraction of a length, as the panels' layouts compute it: a single-precision
// product truncated toward zero.
namespace LayoutShare
{
inline int share (float fraction, int length) noexcept
{
    return (int) (fraction * (float) length);
}
} // namespace LayoutShare
