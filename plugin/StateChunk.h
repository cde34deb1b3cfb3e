#pragma once

#include "engine/XmlTextWriter.h"
#include "engine/XmlViewDocument.h"

#include <juce_core/juce_core.h>

#include <functional>
#include <memory>
#include <string>

// The host chunk: the state document in the framework's binary wrapper (magic,
// 32-bit length, the XML text, a terminating zero).
namespace StateChunk
{
// Largest chunk accepted; real states are a few hundred kilobytes.
constexpr int maximumSize = 16 * 1024 * 1024;
// Deepest element nesting accepted; real states nest a few levels.
constexpr int maximumNesting = 64;

void write (const juce::XmlElement& document, juce::MemoryBlock& destination);

// The same chunk, with the document streamed by writeRoot (its root element and
// everything in it) instead of built first.
void write (const std::function<void (XmlTextWriter&)>& writeRoot, juce::MemoryBlock& destination);

// The document of a chunk, or null (logged) for a chunk that is too short, too
// large, has the wrong magic or length, or whose text is no valid UTF-8 or no
// acceptable XML.
// A length word beyond the data reads only the bytes that are present.
std::unique_ptr<juce::XmlElement> read (const void* data, int sizeInBytes);

// The same document, for the same chunks, in the form that is quick to read.
std::unique_ptr<XmlViewDocument> readDocument (const void* data, int sizeInBytes);

// The document of a state text (a chunk's or a preset file's), or null (logged)
// for text that nests too deeply, is no XML, or breaks off before its root
// element closes (the framework's parser accepts some such texts).
std::unique_ptr<juce::XmlElement> parseText (const juce::String& text);

// The same for UTF-8 text, in the form that is quick to read. Text in the form the
// state is written in is read without the framework's parser.
std::unique_ptr<XmlViewDocument> parseDocument (std::string text);

// Whether the bytes are well-formed UTF-8 up to the first zero byte or the length:
// no stray or missing continuation bytes, no overlong forms, no surrogates, nothing
// above U+10FFFF. The framework's own check lets overlong forms through, and its
// strings then miscount their bytes.
bool isValidUtf8 (const char* bytes, int length);

// Whether an XML text nests its elements deeper than the parser should recurse.
bool nestsTooDeep (const juce::String& text, int limit = maximumNesting);

// Whether a processing instruction ("<?") stands anywhere but at the very start.
// The framework's parser loops forever on one followed by text inside an element;
// the documents this plug-in writes never hold one there (a '<' in a value is
// always escaped).
bool hasStrayProcessingInstruction (const juce::String& text);

// Whether the framework's XML parser can be given the text: not nested too deeply
// and no stray processing instruction.
bool isSafeToParse (const juce::String& text);
} // namespace StateChunk
