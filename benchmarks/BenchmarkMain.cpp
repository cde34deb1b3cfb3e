#include "EditorBenchmark.h"
#include "XvfbDisplay.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

int main (int argc, char** argv)
{
    if (argc == 2 && std::strcmp (argv[1], EditorBenchmark::firstOpenArgument) == 0)
        return EditorBenchmark::timeFirstEditorOfProcess();

    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    // The editor is shown on a private X server with a window manager, the same desktop on
    // every machine, whatever display the shell has.
    XvfbDisplay display (1920, 1080);
    if (display.isRunning())
        setenv ("DISPLAY", display.name().toRawUTF8(), 1);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
