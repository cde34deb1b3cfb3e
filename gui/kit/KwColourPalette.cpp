/*
 * Builds the colour table once, at construction, from three constant tables: four-colour mode
 * groups, four lane colours repeated for every colour mode, and single entries. Between them the
 * tables set each of the 122 entries, with no index written twice. Lookups assert the index in
 * debug builds and clamp it to the table in every build.
 */
#include "gui/kit/KwColourPalette.h"

namespace
{
    // A group writes its mode-n colour to index start + n, so the group starting at 69 fills
    // entries 69 to 72.
    struct ModeGroup
    {
        int start;
        juce::uint32 mode0, mode1, mode2, mode3;
    };

    // Mode groups: one colour per colour mode 0..3.
    constexpr ModeGroup modeGroups[] =
    {
        {   1, 0xff616263, 0xff616263, 0xff616263, 0xff616263 },
        {   5, 0xff1e2123, 0xff1e2123, 0xff1e2123, 0xff1e2123 },
        {   9, 0xffdcdcdc, 0xff30353c, 0xffdcdcdc, 0xffdcdcdc },
        {  13, 0xffb4b4b4, 0xff4f5359, 0xffb4b4b4, 0xffb4b4b4 },
        {  17, 0xff929292, 0xff52565c, 0xff929292, 0xff929292 },
        {  21, 0xff4b4b4b, 0xff999b9f, 0xff1e2123, 0xff1e2123 },
        {  25, 0xff979797, 0xff696c71, 0xffb0b0b0, 0xffb0b0b0 },
        {  29, 0xff929292, 0xff1a1d21, 0xff929292, 0xff929292 },
        {  33, 0xffdcdcdc, 0xff30353c, 0xffdcdcdc, 0xffdcdcdc },
        {  37, 0xffdcdcdc, 0xff23272c, 0xffdcdcdc, 0xffdcdcdc },
        {  41, 0xff929292, 0xff5f6369, 0xff929292, 0xff929292 },
        {  45, 0xffc8c8c8, 0xff282c32, 0xffc8c8c8, 0xffc8c8c8 },
        {  49, 0xff4b4b4b, 0xff85888c, 0xff1e2123, 0xff1e2123 },
        {  53, 0xff737373, 0xff75787d, 0xff7a7a7a, 0xff7a7a7a },
        {  57, 0xff7a7a7a, 0xff65696e, 0xff7a7a7a, 0xff7a7a7a },
        {  61, 0xffdcdcdc, 0xff8c8e92, 0xffdcdcdc, 0xffdcdcdc },
        {  65, 0xffdcdcdc, 0xff8c8e92, 0xffdcdcdc, 0xffdcdcdc },
        {  69, 0xffe1e1e1, 0xff52565c, 0xffe1e1e1, 0xffe1e1e1 },
        {  90, 0xffbfc0c0, 0xffbfc0c0, 0xffbfc0c0, 0xffbfc0c0 },
        { 106, 0xffe74236, 0xffe74236, 0xffe74236, 0xffe74236 },
    };

    // The four lane colours, the same in every colour mode.
    constexpr juce::uint32 lanes[] = { 0xfffed770, 0xfff29f8f, 0xfffb7552, 0xff47908e };

    struct Single
    {
        int index;
        juce::uint32 argb;
    };

    constexpr Single singles[] =
    {
        {   0, 0xff202020 }, {  89, 0xff1e2123 },
        {  94, 0xff0073a8 }, {  95, 0xff00885a }, {  96, 0xffb5a42e }, {  97, 0xffaf0082 },
        {  98, 0xff0073a8 }, {  99, 0xff00885a }, { 100, 0xffbbac41 }, { 101, 0xffb20c87 },
        { 102, 0xff0073a8 }, { 103, 0xff00885a }, { 104, 0xffb5a42e }, { 105, 0xffaf0082 },
        { 110, 0xff585a5c }, { 111, 0xff46494a }, { 112, 0xff383a3b }, { 113, 0xff5b5e5f },
        { 114, 0xff232425 }, { 115, 0xffa2a4a4 }, { 116, 0xff383b3c }, { 117, 0xff1f2121 },
        { 118, 0xff858585 }, { 119, 0xff636567 }, { 120, 0xff414b64 }, { 121, 0xffccced4 },
    };
}

KwColourPalette::KwColourPalette()
{
    for (const auto& group : modeGroups)
    {
        colours[(size_t) group.start]     = juce::Colour (group.mode0);
        colours[(size_t) group.start + 1] = juce::Colour (group.mode1);
        colours[(size_t) group.start + 2] = juce::Colour (group.mode2);
        colours[(size_t) group.start + 3] = juce::Colour (group.mode3);
    }

    // A lane colour lands at laneColours + 4 × mode + lane; mode 2, lane 1 gives 73 + 8 + 1 = 82.
    for (int mode = 0; mode < 4; ++mode)
        for (int lane = 0; lane < 4; ++lane)
            colours[(size_t) (laneColours + 4 * mode + lane)] = juce::Colour (lanes[lane]);

    for (const auto& single : singles)
        colours[(size_t) single.index] = juce::Colour (single.argb);
}

const juce::Colour& KwColourPalette::operator[] (int index) const noexcept
{
    // An out-of-range index trips the assertion in debug builds and is clamped otherwise, so -5
    // reads entry 0 and 200 reads entry 121.
    jassert (index >= 0 && index < numEntries);
    return colours[(size_t) juce::jlimit (0, numEntries - 1, index)];
}

juce::Colour KwColourPalette::forMode (int groupStart, int colourMode) const noexcept
{
    // The mode is clamped to 0..3 before it is added, so panelFill (5) in mode 2 reads entry 7.
    // groupStart is only checked by operator[].
    jassert (colourMode >= 0 && colourMode <= 3);
    return (*this)[groupStart + juce::jlimit (0, 3, colourMode)];
}

juce::Colour KwColourPalette::laneColour (int colourMode, int lane) const noexcept
{
    // Both the mode and the lane are clamped to 0..3, so no call can read outside the 16 lane
    // entries.
    return (*this)[laneColours + 4 * juce::jlimit (0, 3, colourMode) + juce::jlimit (0, 3, lane)];
}
