/*
 * Registers one host parameter per parameter-list entry and builds the default value trees, then
 * offers bulk operations on the registered parameters. buildStateTrees must run first: it fills
 * the parameters array and the ID-to-index map that initializeAllParameters and
 * randomizeParameters write through.
 */
#include "plugin/KwParamBase.h"

KwParamBase::KwParamBase (juce::AudioProcessor& processor)
    : KwValueTreeHandler (processor)
{
    // Seeded once per instance, so mode 0 of randomizeParameters gives different pitches in each
    // instance.
    random.setSeedRandomly();
}

void KwParamBase::buildStateTrees()
{
    using Parameter = juce::AudioProcessorValueTreeState::Parameter;
    const auto& list = parameterList;

    // Cleared so that an entry's position in parameters and parameterIds matches its list index
    // for as long as every entry registers.
    parameterIds.clear();
    parameters.clear();

    for (int i = 0; i < list.size(); ++i)
    {
        const auto& id = list.ids[i];
        auto attributes = juce::AudioProcessorValueTreeStateParameterAttributes()
                              .withLabel (list.names[i])
                              .withAutomatable (! list.nonAutomatable.contains (i));

        auto* added = valueTreeState.createAndAddParameter (
            std::make_unique<Parameter> (juce::ParameterID { id, 1 }, list.names[i], list.ranges[i], list.defaults[i], attributes));

        if (added == nullptr)
        {
            // IDs are unique, so this does not happen; a repeated ID would be dropped.
            jassertfalse;
            continue;
        }

        valueTreeState.addParameterListener (id, this);
        parameterIds.add (id);
        parameters.add (valueTreeState.getParameter (id));
        // Stores the list index i, which the int overload of setParameterValue uses to index
        // parameters.
        indexById[id] = i;

        // Pushes each default through the listener so that the routed models start from it; the
        // processor calls this while constructed is false, so these calls do not mark the preset
        // modified.
        parameterChanged (id, list.defaults[i]);
    }

    valueTreeState.state = juce::ValueTree (stateType);

    veloCurveTree = juce::ValueTree ("velocurve");
    // Two break points: point1 at x 0, y 1 and point2 at x 1, y 0.
    for (int j = 0; j < 2; ++j)
    {
        juce::ValueTree point ("point" + juce::String (j + 1));
        point.setProperty ("xfactor", (double) j, nullptr);
        point.setProperty ("yfactor", (double) (1 - j), nullptr);
        point.setProperty ("breakflag", true, nullptr);
        veloCurveTree.addChild (point, j, nullptr);
    }
    veloCurveTree.setProperty ("tablestr", juce::String(), nullptr);

    scaleTree = juce::ValueTree ("scale");
    scaleTree.setProperty ("scale_map", juce::String(), nullptr);

    midiFxTree = juce::ValueTree ("midifx");
    midiFxTree.setProperty ("midifx_order", "MIDIFX:20 10 40", nullptr);
    midiFxTree.setProperty ("viewposfactorx", 0.0, nullptr);
    midiFxTree.setProperty ("midifx_lock", 0, nullptr);
    midiFxTree.setProperty ("midifx_scalelabel", "Scale", nullptr);

    uiStateTree = juce::ValueTree ("uistate");
    uiStateTree.setProperty ("modsnapwndw", 0, nullptr);
    uiStateTree.setProperty ("bottompanel", 1, nullptr);
    for (int k = 1; k <= 4; ++k)
        uiStateTree.setProperty ("macrobutton_mode" + juce::String (k), 0, nullptr);
}

bool KwParamBase::isEffectBlockLocked() const
{
    // Read as text, then as an integer, so a stored 1 or "1" locks, while a missing property, 0 or
    // a negative value does not.
    return midiFxTree.getProperty ("midifx_lock", 0).toString().getIntValue() > 0;
}

void KwParamBase::initializeAllParameters()
{
    const juce::ScopedLock sl (lock);
    const bool locked = isEffectBlockLocked();

    for (int i = 0; i < parameters.size(); ++i)
    {
        // Skipped parameters keep their value; defaults are plain values, which setParameterValue
        // normalises.
        if (i == ParameterList::midiChannelIndex || (locked && parameterList.isEffectParameter (i)))
            continue;
        setParameterValue (i, parameterList.defaults[i]);
    }

    resetDataModels();
}

void KwParamBase::randomizeParameters (int mode)
{
    // Each write looks its parameter up by ID; an ID that is not registered is skipped.
    static const char* const slotSuffixes[] = { "_modsrc1", "_modsrc2", "_moddep1", "_moddep2" };

    for (int k = 1; k <= 7; ++k)
    {
        const auto pitchId = "hexa_pitch" + juce::String (k);
        // nextInt (12) yields 0 to 11, for IDs hexa_pitch1 to hexa_pitch7.
        setParameterValue (pitchId, mode == 0 ? (float) random.nextInt (12) : 0.0f);

        // Mode 1 also zeroes each pitch's four slot parameters, for example hexa_pitch3_moddep2.
        if (mode == 1)
            for (auto* suffix : slotSuffixes)
                setParameterValue (pitchId + suffix, 0.0f);
    }
}
