#pragma once

#include <juce_core/juce_core.h>

#include <charconv>
#include <cstring>
#include <string_view>

// The name of a snapshot property put together from its pieces, text and numbers
// ({ "seq_pitch", 3, "_modsrc", 1 } is "seq_pitch3_modsrc1"), on the stack: a state
// names tens of thousands of properties on every save and load.
class SnapshotPropertyName
{
public:
    template <typename... Pieces>
    SnapshotPropertyName (const Pieces&... pieces)
    {
        (append (pieces), ...);
        text[length] = 0;
    }

    std::string_view view() const noexcept { return { text, (size_t) length }; }
    const char* c_str() const noexcept { return text; }
    juce::String toString() const { return juce::String::fromUTF8 (text, length); }
    juce::Identifier toIdentifier() const { return juce::Identifier (toString()); }

private:
    void append (const char* piece) { append (std::string_view (piece)); }
    void append (const juce::String& piece) { append (std::string_view (piece.toRawUTF8(), piece.getNumBytesAsUTF8())); }
    void append (const juce::Identifier& piece) { append (piece.toString()); }

    void append (std::string_view piece)
    {
        // Property names are a few dozen characters; a longer one is a programming error.
        jassert (length + (int) piece.size() < capacity);
        const auto count = juce::jmin ((int) piece.size(), capacity - 1 - length);
        std::memcpy (text + length, piece.data(), (size_t) count);
        length += count;
    }

    void append (int number)
    {
        char digits[16];
        append (std::string_view (digits, (size_t) (std::to_chars (digits, digits + sizeof (digits), number).ptr - digits)));
    }

    static constexpr int capacity = 96;
    char text[capacity];
    int length = 0;
};
