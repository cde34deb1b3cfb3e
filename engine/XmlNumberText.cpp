/*
 * Produces and parses number text for the state document. The double writer picks scientific
 * notation with 15 fraction digits for magnitudes of at least 1e6 or at most 1e-5, one decimal for
 * whole numbers, and otherwise fixed notation with a decimal count from decimalPlacesFor, then
 * trims the text through reduce. read measures the exponent before handing the text to the
 * framework's parser, replacing an over-long one so the parser's int sum cannot overflow.
 */
#include "engine/XmlNumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace XmlNumberText
{
namespace
{
// Shortens a number text the way the framework does before it keeps one: trailing
// zeros of the fraction go (one digit stays after the point), and so do the plus
// sign and leading zeros of an exponent, or a zero exponent altogether. Works in
// place and returns the new length.
int reduce (char* text, int length)
{
    const char* const start = text;
    const char* const end = text + length;
    const char* trimStart = end;
    const char* trimEnd = end;
    const char* exponentTrimStart = end;
    const char* exponentTrimEnd = end;
    char currentChar = 0;

    // Scans from the end back towards the start and stops at the decimal point; the first
    // character is never examined, so a sign or a leading digit is never trimmed.
    for (auto* c = end - 1; c > start; --c)
    {
        currentChar = *c;

        // The run of zeros grows only while it stays joined to the zeros already found at its
        // right.
        if (currentChar == '0' && c + 1 == trimStart)
        {
            --trimStart;
        }
        else if (currentChar == '.')
        {
            // Gives back one zero after the point, so 2.000 becomes 2.0 while 2.500 becomes 2.5.
            if (trimStart == c + 1 && trimStart != end && *trimStart == '0')
                ++trimStart;
            break;
        }
        else if (currentChar == 'e' || currentChar == 'E')
        {
            auto* next = c + 1;

            if (next != end)
            {
                // A minus sign is kept; only a plus sign and the exponent's leading zeros fall
                // inside the trimmed span, so e-06 becomes e-6 and e+06 becomes e6.
                if (*next == '-')
                    ++next;

                exponentTrimStart = next;

                if (next != end && *next == '+')
                    ++next;

                exponentTrimEnd = next;
            }

            while (next != end)
            {
                const char digit = *next++;
                if (digit != '0')
                    break;
                exponentTrimEnd = next;
            }

            // An exponent made only of a sign and zeros is dropped along with its e.
            if (exponentTrimEnd == end)
                exponentTrimStart = c;

            trimStart = c;
            trimEnd = trimStart;
        }
    }

    // Without a point in the scan (as in 100) and without an exponent to shorten, the text stays
    // as written.
    if (! ((trimStart != trimEnd && currentChar == '.') || exponentTrimStart != exponentTrimEnd))
        return length;

    // The kept pieces, in order: [start, a), [b, c), [d, end).
    const char* a = trimStart;
    const char* b = trimEnd;
    const char* cut = exponentTrimStart;
    const char* d = exponentTrimEnd;

    // Without a fraction trim only the exponent span goes; without an exponent trim the text
    // simply ends at a; when the fraction trim runs up to a dropped exponent, both cuts join, as
    // 0.000000000000000e+00 becoming 0.0.
    if (trimStart == trimEnd)                       { a = exponentTrimStart; b = cut = d = exponentTrimEnd; }
    else if (exponentTrimStart == exponentTrimEnd)  { cut = d = end; }
    else if (trimEnd == exponentTrimStart)          { b = cut = exponentTrimEnd; }

    char* out = text + (a - start);
    std::memmove (out, b, (size_t) (cut - b));
    out += cut - b;
    std::memmove (out, d, (size_t) (end - d));
    out += end - d;
    return (int) (out - text);
}

int writeFixed (double value, int decimalPlaces, char* buffer)
{
    // Callers pass magnitudes below 1e6 with at most 20 decimals, which with the sign fits within
    // bufferSize.
    return (int) (std::to_chars (buffer, buffer + bufferSize, value, std::chars_format::fixed, decimalPlaces).ptr - buffer);
}

// One more decimal per decade downwards keeps about sixteen significant digits: 0.25 gets 16
// places and 123.4 gets 13.
int decimalPlacesFor (double magnitude)
{
    if (magnitude < 1.0)
    {
        if (magnitude >= 1.0e-3)
        {
            if (magnitude >= 1.0e-1) return 16;
            if (magnitude >= 1.0e-2) return 17;
            return 18;
        }

        if (magnitude >= 1.0e-4) return 19;
        return 20;
    }

    if (magnitude < 1.0e3)
    {
        if (magnitude < 1.0e1) return 15;
        if (magnitude < 1.0e2) return 14;
        return 13;
    }

    if (magnitude < 1.0e4) return 12;
    if (magnitude < 1.0e5) return 11;
    return 10;
}
} // namespace

int write (double value, char* buffer)
{
    // Infinities and NaNs take the framework's own path: no state holds them.
    if (! std::isfinite (value))
    {
        // The framework's own text is copied, cut at bufferSize if it were longer.
        const auto text = juce::var (value).toString();
        const auto length = juce::jmin ((int) text.getNumBytesAsUTF8(), bufferSize);
        std::memcpy (buffer, text.toRawUTF8(), (size_t) length);
        return length;
    }

    const auto magnitude = std::abs (value);

    // Both bounds are inclusive, so 1e6 and 1e-5 themselves go scientific, and so does 0, which
    // reduce turns into 0.0.
    if (magnitude >= 1.0e6 || magnitude <= 1.0e-5)
    {
        const auto end = std::to_chars (buffer, buffer + bufferSize, value, std::chars_format::scientific, 15).ptr;
        return reduce (buffer, (int) (end - buffer));
    }

    // The int cast cannot overflow here, because the magnitude is below 1e6; 15 is written as
    // 15.0.
    if ((double) (int) value == value)
        return writeFixed (value, 1, buffer);

    return reduce (buffer, writeFixed (value, decimalPlacesFor (magnitude), buffer));
}

int write (int value, char* buffer)
{
    return (int) (std::to_chars (buffer, buffer + bufferSize, value).ptr - buffer);
}
double read (const char* text) noexcept
{
    constexpr std::ptrdiff_t longestExponent = 4;
    auto isDigit = [] (char c) { return c >= '0' && c <= '9'; };

    // The framework's grammar: white space, a sign, digits with at most one point, then
    // an exponent only after at least one digit.
    const char* p = juce::CharPointer_UTF8 (text).findEndOfWhitespace().getAddress();
    if (*p == '+' || *p == '-')
        ++p;

    bool hasDigits = false;
    for (bool pointSeen = false;; ++p)
    {
        if (isDigit (*p))
            hasDigits = true;
        else if (*p == '.' && ! pointSeen)
            pointSeen = true;
        else
            break;
    }

    if (hasDigits && (*p == 'e' || *p == 'E'))
    {
        const char* digits = p + 1;
        if (*digits == '+' || *digits == '-')
            ++digits;
        // Leading zeros of the exponent do not count, so 1e0000300 has a three-digit exponent.
        while (*digits == '0')
            ++digits;

        const char* end = digits;
        while (isDigit (*end))
            ++end;

        if (end - digits > longestExponent)
        {
            // The text up to the first significant exponent digit is kept and four nines are
            // appended, so 1e-123456 reads as 1e-9999.
            std::string shortened (text, digits);
            shortened.append ((size_t) longestExponent, '9');
            return juce::CharacterFunctions::getDoubleValue (juce::CharPointer_UTF8 (shortened.c_str()));
        }
    }

    return juce::CharacterFunctions::getDoubleValue (juce::CharPointer_UTF8 (text));
}
} // namespace XmlNumberText
