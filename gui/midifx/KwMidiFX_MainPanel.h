#pragma once

#include "gui/kit/KwCLAF_Base.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/main/KwVarn2_RecorderPanel.h"
#include "gui/midifx/KwMidiFX_RackContentPanel.h"
#include "gui/midifx/MidiFxPresetFiles.h"

class Kwvarnolt2_freeAudioProcessor;
class PluginSettingState;

// The MIDI effects area of the editor: the rack in a horizontally scrolled frame
// with a tab holding "Menu" (rack presets, initialise, minimise and maximise all)
// and "Lock" (the rack ignores loaded states), and to its right the MIDI recorder.
// The view's scroll position is kept in the state as a share of the rack's width.
class KwMidiFX_MainPanel : public KwVarnolt2_GuiBase,
                           public juce::DragAndDropTarget,
                           public juce::ScrollBar::Listener
{
public:
    enum RackMenuItem
    {
        saveItem = MidiFxPresetFiles::saveItem,
        saveAsItem = MidiFxPresetFiles::saveAsItem,
        openFolderItem = MidiFxPresetFiles::openFolderItem,
        setFolderItem = MidiFxPresetFiles::setFolderItem,
        initialiseItem = 1004,
        minimiseAllItem = 1005,
        maximiseAllItem = 1006,
        firstPresetItem = 1007
    };

    static constexpr int viewPositionTimer = 0;
    static constexpr const char* viewPositionPropertyId = "viewposfactorx";
    static constexpr const char* lockPropertyId = "midifx_lock";

    explicit KwMidiFX_MainPanel (Kwvarnolt2_freeAudioProcessor& processor);
    ~KwMidiFX_MainPanel() override;

    void resized() override;
    void paint (juce::Graphics& g) override;
    void mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    void timerCallback (int timerId) override;
    void scrollBarMoved (juce::ScrollBar*, double) override;

    bool isInterestedInDragSource (const SourceDetails&) override { return true; }
    void itemDragMove (const SourceDetails& details) override;
    void itemDropped (const SourceDetails&) override {}

    // The view's position as a share of the rack's width, stored in the state and
    // restored from it. A rack without width stores nothing; only a finite share
    // is restored, held within 0..1.
    void storeViewPosition();
    void restoreViewPosition();

    // After a state load, and for "Initialize All Param Values" (unless locked).
    void refreshRack();
    void initialiseRack();
    void onLockClicked();
    bool isLocked() const;

    void showRackMenu();
    juce::PopupMenu buildRackMenu();
    void handleRackMenuResult (int itemId);
    void setAllUnitsMinimised (bool minimised);

    // Rack presets: 1000 saves over the current file, 1001 under a new name.
    void saveRackPreset (int mode);
    std::unique_ptr<juce::XmlElement> createRackTree (const juce::String& name);
    void showRackFolderNotFound();
    juce::File getRackPresetFolder() const;

    juce::SharedResourcePointer<KwCLAF_Base> baseLook;
    juce::SharedResourcePointer<KwCLAF_MenuButton> menuLook;
    juce::SharedResourcePointer<KwCLAF_LockButton2> lockLook;

    juce::Rectangle<int> viewArea;
    juce::Rectangle<float> frameArea, tabArea;
    juce::Rectangle<int> buttonArea, recorderArea, wheelArea;
    juce::Path framePath, recorderPath;

    juce::Viewport viewport;
    std::unique_ptr<KwMidiFX_RackContentPanel> rackContent;
    juce::TextButton menuButton { "Menu" };
    KwVarn2_RecorderPanel recorderPanel;
    juce::TextButton lockButton { "Lock" };
    juce::ValueTree stateTree;
    MidiFxPresetFiles presets;
    juce::File presetFolder;

private:
    void setupHeaderButton (juce::TextButton& button, const juce::String& text);
    void reportFailure (const juce::String& text);

    PluginSettingState& settings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFX_MainPanel)
};
