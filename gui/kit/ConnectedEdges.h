#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The edges by which a button joins its neighbours, short enough for the tables of
// button rows: Edge::right | Edge::bottom, with namespace Edge = ConnectedEdges.
namespace ConnectedEdges
{
constexpr int left = juce::Button::ConnectedOnLeft;
constexpr int right = juce::Button::ConnectedOnRight;
constexpr int top = juce::Button::ConnectedOnTop;
constexpr int bottom = juce::Button::ConnectedOnBottom;
} // namespace ConnectedEdges
