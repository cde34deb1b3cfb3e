/*
 * Copies a modulatable control's main value, and the source and depth of one or two modulation
 * slots, into a ModKnobValues and back, with every write notifying listeners synchronously.
 */
#include "gui/kit/ModKnobValues.h"
#include "gui/kit/FxModKnob.h"

void ModKnobValues::read (ModKnobValues& out, const juce::Slider& main, const FxModKnob& slot0, const FxModKnob* slot1)
{
    out.mainValue = main.getValue();
    out.slot0Depth = slot0.getDepth();
    out.slot0Source = slot0.getSource();

    if (slot1 != nullptr)
    {
        out.slot1Depth = slot1->getDepth();
        out.slot1Source = slot1->getSource();
    }
}

void ModKnobValues::write (const ModKnobValues& in, juce::Slider& main, FxModKnob& slot0, FxModKnob* slot1)
{
    // Written first, so any listener it triggers has run before the slots are set.
    main.setValue (in.mainValue, juce::sendNotificationSync);

    auto writeSlot = [] (FxModKnob& slot, double source, double depth)
    {
        slot.sourceSlider.setValue (source, juce::sendNotificationSync);
        slot.refreshDisplay();
        slot.setDepth (depth);
    };

    writeSlot (slot0, in.slot0Source, in.slot0Depth);

    if (slot1 != nullptr)
        writeSlot (*slot1, in.slot1Source, in.slot1Depth);
}
