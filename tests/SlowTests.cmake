# The tests that run longest, with their time in seconds on one core, roughly: ctest
# starts them first. Times it has measured in an earlier run of the same build
# folder take their place; a name that no longer exists is passed over.
set_tests_properties(HostView.CorruptChunksNeitherCrashNorChangeTheState PROPERTIES COST 200)
set_tests_properties(UserFolder.ADeeplyNestedSettingsFileIsSetAsideToo PROPERTIES COST 90)
set_tests_properties(StateChunkText.SavesFromTwoThreadsAtOnceBothReadBack PROPERTIES COST 7)
set_tests_properties(HostLevelEffects.ALoadedRackTransformsEveryNoteFromTheFirstThroughTheEntryPoint PROPERTIES COST 6)
set_tests_properties(ProcessorSoak.HostLoadFromManyThreadsLeavesNoRaceHangingNoteOrLostState PROPERTIES COST 6)
