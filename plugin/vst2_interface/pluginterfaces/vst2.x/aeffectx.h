// Extended part of the VST 2 binary interface: events, time information, pins,
// speaker arrangements and the later dispatcher and host opcodes.
//
// Written for this project from the published VST 2.4 binary interface; values
// and layouts are those existing hosts use and must not change.
#ifndef KW_VST2_INTERFACE_AEFFECTX_H
#define KW_VST2_INTERFACE_AEFFECTX_H

#include "aeffect.h"

#pragma pack(push, 8)

// A macro, as hosts and wrappers use it outside any namespace.
#define kVstVersion 2400

//------------------------------------------------------------------------------
// Events

struct VstEvent
{
    // A generic event is 32 bytes (four 4-byte fields and 16 data bytes); the typed events
    // declared below begin with the same four fields, so the type field tells which record a
    // pointer really leads to.
    VstInt32 type;
    VstInt32 byteSize;      // size of the event after the first two fields
    VstInt32 deltaFrames;   // sample offset within the block
    VstInt32 flags;
    char data[16];
};

// The array is declared with two slots but holds numEvents pointers, so more events need more
// memory than sizeof reports and loops must stop at numEvents; on 64-bit builds, 8-byte packing
// pads four bytes after numEvents, putting reserved at offset 8.
struct VstEvents
{
    VstInt32 numEvents;
    VstIntPtr reserved;
    VstEvent* events[2];    // really numEvents entries
};

// Each event's type field takes one of these; only kVstMidiType and kVstSysExType match a record
// declared in this file.
enum VstEventTypes
{
    kVstMidiType      = 1,
    kVstAudioType     = 2,
    kVstVideoType     = 3,
    kVstParameterType = 4,
    kVstTriggerType   = 5,
    kVstSysExType     = 6
};

// Also 32 bytes, like VstEvent: six 4-byte fields, four MIDI bytes and four single-byte fields, as
// the build check asserts.
struct VstMidiEvent
{
    VstInt32 type;          // kVstMidiType
    VstInt32 byteSize;
    VstInt32 deltaFrames;
    VstInt32 flags;         // VstMidiEventFlags
    VstInt32 noteLength;
    VstInt32 noteOffset;
    char midiData[4];       // status and up to two data bytes, the fourth is zero
    char detune;
    char noteOffVelocity;
    char reserved1;
    char reserved2;
};

enum VstMidiEventFlags
{
    kVstMidiEventIsRealtime = 1 << 0
};

// Its size depends on pointer width: five 4-byte fields take 20 bytes, then 8-byte packing pads to
// 24 before resvd1 on 64-bit builds, giving 48 bytes there and 32 on 32-bit ones.
struct VstMidiSysexEvent
{
    VstInt32 type;          // kVstSysExType
    VstInt32 byteSize;
    VstInt32 deltaFrames;
    VstInt32 flags;
    VstInt32 dumpBytes;
    VstIntPtr resvd1;
    char* sysexDump;
    VstIntPtr resvd2;
};

//------------------------------------------------------------------------------
// Time information

struct VstTimeInfo
{
    // Eight doubles then six 4-byte fields make 88 bytes with no padding on 32- and 64-bit builds
    // alike, the size the build check requires.
    double samplePos;
    double sampleRate;
    double nanoSeconds;
    double ppqPos;          // position in quarter notes
    double tempo;           // beats per minute
    double barStartPos;     // quarter-note position of the last bar start
    double cycleStartPos;
    double cycleEndPos;
    VstInt32 timeSigNumerator;
    VstInt32 timeSigDenominator;
    VstInt32 smpteOffset;
    VstInt32 smpteFrameRate;
    VstInt32 samplesToNextClock;
    VstInt32 flags;         // VstTimeInfoFlags
};

// Single bits combined with |, so kVstTransportPlaying | kVstTempoValid is 2 | 1024 = 1026.
enum VstTimeInfoFlags
{
    kVstTransportChanged     = 1,
    kVstTransportPlaying     = 1 << 1,
    kVstTransportCycleActive = 1 << 2,
    kVstTransportRecording   = 1 << 3,
    kVstAutomationWriting    = 1 << 6,
    kVstAutomationReading    = 1 << 7,
    kVstNanosValid           = 1 << 8,
    kVstPpqPosValid          = 1 << 9,
    kVstTempoValid           = 1 << 10,
    kVstBarsValid            = 1 << 11,
    kVstCyclePosValid        = 1 << 12,
    kVstTimeSigValid         = 1 << 13,
    kVstSmpteValid           = 1 << 14,
    kVstClockValid           = 1 << 15
};

enum VstSmpteFrameRate
{
    kVstSmpte24fps    = 0,
    kVstSmpte25fps    = 1,
    kVstSmpte2997fps  = 2,
    kVstSmpte30fps    = 3,
    kVstSmpte2997dfps = 4,
    kVstSmpte30dfps   = 5,
    kVstSmpteFilm16mm = 6,
    kVstSmpteFilm35mm = 7,
    kVstSmpte239fps   = 10,
    kVstSmpte249fps   = 11,
    kVstSmpte599fps   = 12,
    kVstSmpte60fps    = 13
};

//------------------------------------------------------------------------------
// Opcodes

enum AEffectXOpcodes
{
    // Continues where the first block ends: effSetChunk is 24, so this is 25, and each later entry
    // counts on by one up to 79 for effGetNumMidiOutputChannels, as the build check asserts;
    // inserting or removing a line here shifts every later opcode.
    effProcessEvents = effSetChunk + 1,
    effCanBeAutomated,
    effString2Parameter,
    effGetNumProgramCategories,
    effGetProgramNameIndexed,
    effCopyProgram,
    effConnectInput,
    effConnectOutput,
    effGetInputProperties,
    effGetOutputProperties,
    effGetPlugCategory,
    effGetCurrentPosition,
    effGetDestinationBuffer,
    effOfflineNotify,
    effOfflinePrepare,
    effOfflineRun,
    effProcessVarIo,
    effSetSpeakerArrangement,
    effSetBlockSizeAndSampleRate,
    effSetBypass,
    effGetEffectName,
    effGetErrorText,
    effGetVendorString,
    effGetProductString,
    effGetVendorVersion,
    effVendorSpecific,
    effCanDo,
    effGetTailSize,
    effIdle,
    effGetIcon,
    effSetViewPosition,
    effGetParameterProperties,
    effKeysRequired,
    effGetVstVersion,
    effEditKeyDown,
    effEditKeyUp,
    effSetEditKnobMode,
    effGetMidiProgramName,
    effGetCurrentMidiProgram,
    effGetMidiProgramCategory,
    effHasMidiProgramsChanged,
    effGetMidiKeyName,
    effBeginSetProgram,
    effEndSetProgram,
    effGetSpeakerArrangement,
    effShellGetNextPlugin,
    effStartProcess,
    effStopProcess,
    effSetTotalSampleToProcess,
    effSetPanLaw,
    effBeginLoadBank,
    effBeginLoadProgram,
    effSetProcessPrecision,
    effGetNumMidiInputChannels,
    effGetNumMidiOutputChannels
};

enum AudioMasterOpcodesX
{
    // Starts two past audioMasterPinConnected (4), so this is 6 and 5 is skipped;
    // audioMasterGetTime is then 7 and the last entry 49, the values the build check asserts.
    audioMasterWantMidi = audioMasterPinConnected + 2,
    audioMasterGetTime,
    audioMasterProcessEvents,
    audioMasterSetTime,
    audioMasterTempoAt,
    audioMasterGetNumAutomatableParameters,
    audioMasterGetParameterQuantization,
    audioMasterIOChanged,
    audioMasterNeedIdle,
    audioMasterSizeWindow,
    audioMasterGetSampleRate,
    audioMasterGetBlockSize,
    audioMasterGetInputLatency,
    audioMasterGetOutputLatency,
    audioMasterGetPreviousPlug,
    audioMasterGetNextPlug,
    audioMasterWillReplaceOrAccumulate,
    audioMasterGetCurrentProcessLevel,
    audioMasterGetAutomationState,
    audioMasterOfflineStart,
    audioMasterOfflineRead,
    audioMasterOfflineWrite,
    audioMasterOfflineGetCurrentPass,
    audioMasterOfflineGetCurrentMetaPass,
    audioMasterSetOutputSampleRate,
    audioMasterGetOutputSpeakerArrangement,
    audioMasterGetVendorString,
    audioMasterGetProductString,
    audioMasterGetVendorVersion,
    audioMasterVendorSpecific,
    audioMasterSetIcon,
    audioMasterCanDo,
    audioMasterGetLanguage,
    audioMasterOpenWindow,
    audioMasterCloseWindow,
    audioMasterGetDirectory,
    audioMasterUpdateDisplay,
    audioMasterBeginEdit,
    audioMasterEndEdit,
    audioMasterOpenFileSelector,
    audioMasterCloseFileSelector,
    audioMasterEditFile,
    audioMasterGetChunkFile,
    audioMasterGetInputSpeakerArrangement
};

// Bits a host may ask for with the update-display and io-changed calls.
enum
{
    audioMasterUpdateDisplayBit = 1,
    audioMasterIOChangedBit     = 2
};

enum VstProcessLevels
{
    kVstProcessLevelUnknown = 0,
    kVstProcessLevelUser,
    kVstProcessLevelRealtime,
    kVstProcessLevelPrefetch,
    kVstProcessLevelOffline
};

enum VstProcessPrecision
{
    kVstProcessPrecision32 = 0,
    kVstProcessPrecision64
};

// kPlugCategMaxCount follows kPlugCategGenerator (11), so it is 12, the number of entries before
// it.
enum VstPlugCategory
{
    kPlugCategUnknown = 0,
    kPlugCategEffect,
    kPlugCategSynth,
    kPlugCategAnalysis,
    kPlugCategMastering,
    kPlugCategSpacializer,
    kPlugCategRoomFx,
    kPlugSurroundFx,
    kPlugCategRestoration,
    kPlugCategOfflineProcess,
    kPlugCategShell,
    kPlugCategGenerator,
    kPlugCategMaxCount
};

//------------------------------------------------------------------------------
// Pins and speakers

enum
{
    kVstMaxNameLen       = 64,
    kVstMaxLabelLen      = 64,
    kVstMaxShortLabelLen = 8,
    kVstMaxCategLabelLen = 24,
    kVstMaxFileNameLen   = 100
};

// 64 + 4 + 4 + 8 + 48 = 128 bytes with no padding; label and shortLabel are fixed char arrays, so
// any text written into them has to fit their sizes.
struct VstPinProperties
{
    char label[kVstMaxLabelLen];
    VstInt32 flags;             // VstPinPropertiesFlags
    VstInt32 arrangementType;
    char shortLabel[kVstMaxShortLabelLen];
    char future[48];
};

enum VstPinPropertiesFlags
{
    kVstPinIsActive   = 1 << 0,
    kVstPinIsStereo   = 1 << 1,
    kVstPinUseSpeaker = 1 << 2
};

struct VstSpeakerProperties
{
    // Four floats, a 64-char name, a 4-byte type and 28 reserved bytes add up to 112, as the build
    // check asserts.
    float azimuth;
    float elevation;
    float radius;
    float reserved;
    char name[kVstMaxNameLen];
    VstInt32 type;
    char future[28];
};

struct VstSpeakerArrangement
{
    VstInt32 type;
    VstInt32 numChannels;
    // Declared with eight slots but holding numChannels entries: the declared record is 8 + 8 *
    // 112 = 904 bytes, so more channels need a larger allocation and reads must stop at
    // numChannels.
    VstSpeakerProperties speakers[8];   // really numChannels entries
};

enum VstSpeakerType
{
    // The one entry outside the counting sequence takes the largest 32-bit signed value, so no
    // counted speaker can equal it.
    kSpeakerUndefined = 0x7fffffff,
    kSpeakerM = 0,
    kSpeakerL,
    kSpeakerR,
    kSpeakerC,
    kSpeakerLfe,
    kSpeakerLs,
    kSpeakerRs,
    kSpeakerLc,
    kSpeakerRc,
    kSpeakerS,
    // An alias: kSpeakerCs and kSpeakerS are both 9, and kSpeakerSl continues from the alias at
    // 10.
    kSpeakerCs = kSpeakerS,
    kSpeakerSl,
    kSpeakerSr,
    kSpeakerTm,
    kSpeakerTfl,
    kSpeakerTfc,
    kSpeakerTfr,
    kSpeakerTrl,
    kSpeakerTrc,
    kSpeakerTrr,
    kSpeakerLfe2
};

enum VstSpeakerArrangementType
{
    // Two negative codes come before the counted arrangements, which start at kSpeakerArrMono = 0;
    // kNumSpeakerArr, 29, counts only the non-negative entries.
    kSpeakerArrUserDefined = -2,
    kSpeakerArrEmpty = -1,
    kSpeakerArrMono = 0,
    kSpeakerArrStereo,
    kSpeakerArrStereoSurround,
    kSpeakerArrStereoCenter,
    kSpeakerArrStereoSide,
    kSpeakerArrStereoCLfe,
    kSpeakerArr30Cine,
    kSpeakerArr30Music,
    kSpeakerArr31Cine,
    kSpeakerArr31Music,
    kSpeakerArr40Cine,
    kSpeakerArr40Music,
    kSpeakerArr41Cine,
    kSpeakerArr41Music,
    kSpeakerArr50,
    kSpeakerArr51,
    kSpeakerArr60Cine,
    kSpeakerArr60Music,
    kSpeakerArr61Cine,
    kSpeakerArr61Music,
    kSpeakerArr70Cine,
    kSpeakerArr70Music,
    kSpeakerArr71Cine,
    kSpeakerArr71Music,
    kSpeakerArr80Cine,
    kSpeakerArr80Music,
    kSpeakerArr81Cine,
    kSpeakerArr81Music,
    kSpeakerArr102,
    kNumSpeakerArr
};

#pragma pack(pop)

#endif
