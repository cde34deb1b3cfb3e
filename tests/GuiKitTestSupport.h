#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwEditorBase.h"
#include "gui/kit/KwCLAF_Base.h"

#include "MessageLoop.h"

// Helpers shared by the GUI kit tests: a do-nothing processor, an editor built on the
// kit's editor base, and headless rendering of components into images.
namespace GuiKitTest
{
    class NullProcessor : public juce::AudioProcessor
    {
    public:
        const juce::String getName() const override { return "null"; }
        void prepareToPlay (double, int) override {}
        void releaseResources() override {}
        void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
        double getTailLengthSeconds() const override { return 0.0; }
        bool acceptsMidi() const override { return false; }
        bool producesMidi() const override { return false; }
        juce::AudioProcessorEditor* createEditor() override { return nullptr; }
        bool hasEditor() const override { return false; }
        int getNumPrograms() override { return 1; }
        int getCurrentProgram() override { return 0; }
        void setCurrentProgram (int) override {}
        const juce::String getProgramName (int) override { return {}; }
        void changeProgramName (int, const juce::String&) override {}
        void getStateInformation (juce::MemoryBlock&) override {}
        void setStateInformation (const void*, int) override {}
    };

    class TestEditor : public KwEditorBase
    {
    public:
        TestEditor (juce::AudioProcessor& p, int w, int h) : KwEditorBase (p) { setSize (w, h); }
        KwMessageWindow* getMessageWindow() const noexcept override { return messageWindow; }
        KwMessageWindow* messageWindow = nullptr;
    };

    // An editor of the given size with its processor; children are added by the test.
    struct EditorFixture
    {
        EditorFixture (int w = 1140, int h = 650) : editor (processor, w, h) {}
        ~EditorFixture() { editor.deleteAllChildren(); }

        NullProcessor processor;
        TestEditor editor;
    };

    // Installs the kit's base look-and-feel as the default for the scope, as the editor does.
    // The framework keeps the typeface it found for each font name in a process-wide cache
    // that a new default look-and-feel does not empty: it is emptied on the way in and out,
    // so that fonts resolved by earlier tests under another look-and-feel (the plain
    // "<Sans-Serif>" as a system face, say) do not answer here, nor ours after the scope.
    struct ScopedBaseLookAndFeel
    {
        ScopedBaseLookAndFeel()
        {
            juce::LookAndFeel::setDefaultLookAndFeel (&base.get());
            juce::Typeface::clearTypefaceCache();
        }

        ~ScopedBaseLookAndFeel()
        {
            juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
            juce::Typeface::clearTypefaceCache();
        }

        juce::SharedResourcePointer<KwCLAF_Base> base;
    };

    inline juce::Image render (juce::Component& c)
    {
        juce::Image image (juce::Image::ARGB, juce::jmax (1, c.getWidth()), juce::jmax (1, c.getHeight()), true);
        juce::Graphics g (image);
        c.paintEntireComponent (g, true);
        return image;
    }

    inline juce::Image renderButton (juce::Button& b, bool toggled, juce::Button::ButtonState state, bool enabled = true)
    {
        b.setEnabled (enabled);
        b.setToggleState (toggled, juce::dontSendNotification);
        b.setState (state);
        return render (b);
    }

    // True when both pictures have the same size and every pixel alike.
    inline bool samePixels (const juce::Image& a, const juce::Image& b)
    {
        if (a.getBounds() != b.getBounds())
            return false;

        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;
        return true;
    }

    inline juce::uint32 argbAt (const juce::Image& image, int x, int y)
    {
        return image.getPixelAt (x, y).getARGB();
    }
}
