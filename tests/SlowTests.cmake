# The tests that run longest, with their time in seconds on one idle core, roughly:
# ctest starts them first, and they get a time limit of several times that, since a
# machine shared with other work, or one with few cores, runs them far slower. Times
# that ctest has measured in an earlier run of the same build folder take the place
# of these; a name that no longer exists is passed over.
set_tests_properties(HostView.CorruptChunksNeitherCrashNorChangeTheState PROPERTIES COST 200 TIMEOUT 1500)
set_tests_properties(UserFolder.ADeeplyNestedSettingsFileIsSetAsideToo PROPERTIES COST 90 TIMEOUT 900)
set_tests_properties(StateChunkText.SavesFromTwoThreadsAtOnceBothReadBack PROPERTIES COST 7)
set_tests_properties(HostLevelEffects.ALoadedRackTransformsEveryNoteFromTheFirstThroughTheEntryPoint PROPERTIES COST 6)
set_tests_properties(ProcessorSoak.HostLoadFromManyThreadsLeavesNoRaceHangingNoteOrLostState PROPERTIES COST 6)
# (Where Wine runs; elsewhere it takes only the Linux build's pictures, a few seconds.)
set_tests_properties(WindowsEditorUnderWine.ShowsTheSamePanelsAsTheLinuxBuild PROPERTIES COST 25)
