// Compiled with the same include paths as the framework's VST 2 wrapper: it stops
// the build if those paths lead to any VST 2 interface headers but our own.
#include <pluginterfaces/vst2.x/aeffect.h>
#include <pluginterfaces/vst2.x/aeffectx.h>

#ifndef KW_VST2_INTERFACE_LAYER
 #error "The VST 2 interface headers in use are not this project's own layer"
#endif

static_assert (sizeof (VstEvent) == 32, "VstEvent must be 32 bytes");
static_assert (sizeof (VstMidiEvent) == 32, "VstMidiEvent must be 32 bytes");
static_assert (sizeof (VstTimeInfo) == 8 * 8 + 6 * 4, "VstTimeInfo layout");
static_assert (sizeof (ERect) == 8, "ERect layout");
static_assert (sizeof (VstPinProperties) == 64 + 4 + 4 + 8 + 48, "VstPinProperties layout");
static_assert (sizeof (VstSpeakerProperties) == 112, "VstSpeakerProperties layout");
static_assert (sizeof (void*) != 8 || sizeof (AEffect) == 192, "AEffect layout (64-bit)");
static_assert (sizeof (void*) != 4 || sizeof (AEffect) == 144, "AEffect layout (32-bit)");
static_assert (effProcessEvents == 25 && effGetNumMidiOutputChannels == 79, "dispatcher opcodes");
static_assert (audioMasterGetTime == 7 && audioMasterGetInputSpeakerArrangement == 49, "host opcodes");
