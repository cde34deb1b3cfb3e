#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/EnvControlPoint.h"
#include "gui/mod/EnvelopeCurvePath.h"
#include "gui/mod/EnvelopePointsFormat.h"
#include "engine/mod/ModMpeData.h"

// The point editor of one MPE-envelope unit. Break points and curve points on the field
// describe one cycle of the envelope, from the left edge to the right, value 1 at the top
// and 0 at the bottom; the curve through them is drawn as a loop (it ends at the height it
// starts from). A right click adds a break point, turns a break point into a curve point
// and deletes a curve point; the left button drags points. The editor always holds at
// least one point.
//
// 100 ms after the last repaint the drawn curve becomes the unit's 1024-entry table,
// handed to the engine through the unit's record; 200 ms later the enclosing MPE page
// stores the points in the unit's points tree, which the plug-in state carries.
class KwMPE_EnvPointsControlField : public KwVarnolt2_GuiBase,
                                    public juce::ComponentListener
{
public:
    enum TimerIds
    {
        tableTimer = 0,   // restarted by every paint
        storeTimer = 1
    };

    static constexpr int tableDelayMs = 100;
    static constexpr int storeDelayMs = 200;
    static constexpr int maximumPoints = EnvelopePointsFormat::maximumPoints;
    // Envelope documents are a few kilobytes; longer texts are not read.
    static constexpr int maximumTextSize = 1024 * 1024;

    using Point = EnvelopePointsFormat::Point;

    explicit KwMPE_EnvPointsControlField (ModMpeData* unitData);
    ~KwMPE_EnvPointsControlField() override;

    // Back to one break point at the bottom-left corner, named "init*".
    void initialiseEnvelope();
    // Replaces the points by 2..11 random break points and 1..11 curve points (never more
    // curve points than break points).
    void randomizePoints();
    void randomizePoints (juce::Random& source);
    // Moves every point by a hundredth of the width, wrapping around the edges.
    void shiftPoints (bool left);

    // Right-button press at a position in the editor: adds, converts or deletes (see above).
    void rightClickAt (juce::Point<int> position);
    // Fixes the factors of the point under a position from where it now stands (after a drag).
    void updatePointAt (juce::Point<int> position);

    // Rebuilds the unit's points tree from the points; properties set by others go.
    void storePointsToTree();
    // Loads an envelope document: its attributes become the tree's properties and its
    // points replace the editor's. A document that is no envelope changes nothing and
    // answers false; one without a single point gives the initial point.
    bool loadPointsFromXml (const juce::XmlElement* xml);
    // The clipboard paste: the text as a whole XML document, loaded as above. A text
    // longer than maximumTextSize or no well-formed document changes nothing.
    bool loadPointsFromText (const juce::String& text);
    // Loads the points the unit's tree holds now (after a state load, when shown).
    void reloadFromUnitData();
    // The clipboard copy: the stored points as an XML document with "presetname".
    void getPointsAsText (juce::String& out, const juce::String& presetName);
    std::unique_ptr<juce::XmlElement> createPresetXml (const juce::String& presetName);

    // Samples the drawn curve into the table and hands it to the engine.
    void computeEnvelopeTable();

    std::vector<Point> getPoints() const;
    // Replaces the points (capped, factors limited to 0..1) and lays them out.
    void setPoints (const std::vector<Point>& newPoints);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;
    void applyAccentColour() override;
    void updateLayout() override;
    void timerCallback (int timerId) override;
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;

    juce::OwnedArray<EnvControlPoint> points;
    int pointSize = 0;
    juce::Path envelopePath, gridMajorPath, gridMinorPath;
    float gridX[5] {}, gridY[5] {};
    float lineThickness = 1.0f;
    juce::Array<EnvelopeCurvePath::Node> centres;
    juce::Random random;
    juce::ValueTree pointsTree;
    juce::Value presetNameValue;
    juce::Array<float> envelopeTable;
    juce::Path tablePath;
    juce::CriticalSection pointsLock;
    ModMpeData* const mpeData;
    juce::Image gridImage;

private:
    juce::CriticalSection& treeLock();
    EnvControlPoint* attachNewPoint (const Point& point);
    void deleteAllPoints();
    void renderGridImage();
    void drawEnvelope (juce::Graphics& g);
    void sortPointsLeftToRight();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMPE_EnvPointsControlField)
};
