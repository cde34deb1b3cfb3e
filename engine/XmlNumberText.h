#pragma once

#include <juce_core/juce_core.h>

// Numbers as the framework writes them into XML attributes and value-tree
// properties (XmlElement::setAttribute with a double, juce::var::toString), byte
// for byte, without the framework's formatting through a string stream: the state
// document carries tens of thousands of them.
namespace XmlNumberText
{
// Room for the longest text any of the functions below writes.
constexpr int bufferSize = 48;

// Writes the text of the number into the buffer (no terminating zero) and returns
// its length.
int write (double value, char* buffer);
int write (int value, char* buffer);

// The number a text starts with, read as the framework reads it
// (CharacterFunctions::getDoubleValue), for text from outside: the framework adds up
// an exponent's digits in an int, which a long exponent overflows. An exponent of
// more than four significant digits is past double's range either way and reads as
// 9999 (infinity or zero, as its sign says).
double read (const char* text) noexcept;
} // namespace XmlNumberText
