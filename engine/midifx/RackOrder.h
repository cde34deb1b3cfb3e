#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

// The list of effect indices the rack runs, in rack order. Parsed from the rack
// order text ("MIDIFX:" + one token per unit, tens digit = effect index + 1) and
// packed into one 64-bit word, so that the message thread can hand a new order to
// the audio thread through a single atomic.
struct RackOrder
{
    static constexpr int numEffects = 9;

    std::array<int8_t, numEffects> indices {};
    int count = 0;

    // Each effect runs at most once per block (every effect is one engine with its
    // own running state), so a repeated effect keeps its first place. An empty text,
    // or one without tokens, is an empty rack.
    static RackOrder parse (const juce::String& text);

    // The effect index of one token: tens digit - 1, held within 0..8.
    static int effectIndexOfToken (const juce::String& token) noexcept;

    // A token's leading whole number (after optional white space and a sign;
    // reading stops at the first character that is no digit); 0 without one.
    // Held within +-1000000, far beyond every meaningful token.
    static int leadingNumberOfToken (const juce::String& token) noexcept;

    // Hands each token of an order text to `visit`, in order. The first seven
    // characters ("MIDIFX:" or any others) are skipped; each separator ends a
    // token, so two in a row or one at the end give an empty token (reading as 0).
    template <typename Visitor>
    static void visitTokens (const juce::String& text, Visitor&& visit)
    {
        const auto body = text.substring (7);
        if (body.isEmpty())
            return;

        juce::StringArray tokens;
        tokens.addTokens (body, " \n\r\t", {});
        for (const auto& token : tokens)
            visit (token);
    }

    uint64_t pack() const noexcept;
    static RackOrder unpack (uint64_t packed) noexcept;

    bool operator== (const RackOrder& other) const noexcept { return pack() == other.pack(); }
};
