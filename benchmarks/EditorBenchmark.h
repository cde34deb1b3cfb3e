#pragma once

// The first editor of a process is timed in a process of its own: the benchmark starts
// this program again with this argument, and the child opens one editor and prints its
// wall and CPU milliseconds.
namespace EditorBenchmark
{
    constexpr const char* firstOpenArgument = "--time-first-editor-open";

    // The child's part; answers the process's exit code.
    int timeFirstEditorOfProcess();
}
