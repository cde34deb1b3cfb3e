#!/usr/bin/env bash
# Hunts for tests that fail only now and then: runs the whole CTest suite of a build
# many times on a machine made busy on purpose, every second run held to two cores,
# then the host-level tests (through the VST 2 entry, kwhost and the editor in its
# own X server) more often still. A test that fails even once is a fault.
#
#   tools/hunt-flakes.sh [-n RUNS] [-m HOST_RUNS] [-l HOGS] [-j JOBS] [-b BUILD] [-o FOLDER]
#     -n  whole-suite runs (default 6); the even-numbered ones run under taskset -c 0,1
#     -m  extra runs of the host-level tests alone (default 10), alternating likewise
#     -l  processor hogs kept running meanwhile (default: the number of cores; 0: none),
#         stress-ng's where it is installed (apt-get install stress-ng), else shell loops
#     -j  ctest jobs of a run on all cores (default twice the cores); on two cores, 4
#     -b  the build folder to test (default build/release, as tools/build.sh makes it)
#     -o  the folder for the logs (default build/flake-hunt/<date and time>)
#
# Prints each failure as it happens, then how often each failing test failed; keeps
# every run's ctest output and each failed test's own output in the log folder.
# Exits non-zero when any test failed (or a run could not start).
set -euo pipefail
cd "$(dirname "$0")/.."
tools_dir="$PWD/tools"

cores="$(nproc)"
runs=6
host_runs=10
hogs="$cores"
jobs=$((2 * cores))
pinned_jobs=4
build=build/release
logs="build/flake-hunt/$(date +%Y%m%d-%H%M%S)"
host_tests='ThroughTheVst2Entry|^Host|EngineHostRun|ModulationHost|ProbLfoHost|ForeignHost|UnderWine|^editorshots$'

usage() { sed -n '/^#   tools/,/^#     -o/p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }

while getopts "n:m:l:j:b:o:h" option; do
    case "$option" in
        n) runs="$OPTARG" ;;
        m) host_runs="$OPTARG" ;;
        l) hogs="$OPTARG" ;;
        j) jobs="$OPTARG" ;;
        b) build="$OPTARG" ;;
        o) logs="$OPTARG" ;;
        *) usage ;;
    esac
done
for number in "$runs" "$host_runs" "$hogs" "$jobs"; do
    [[ "$number" =~ ^[0-9]+$ ]] || usage
done

if [ ! -f "$build/CTestTestfile.cmake" ]; then
    echo "no tests in $build: build it first (tools/build.sh Release)" >&2
    exit 2
fi
mkdir -p "$logs"
logs="$(cd "$logs" && pwd)"

# The load: processor hogs for the hunt's whole length, ended by their ids when it ends.
hog_pids=()
stop_load() {
    local pid
    for pid in "${hog_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${hog_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    hog_pids=()
}
trap stop_load EXIT
trap 'exit 130' INT TERM

load="no extra load"
if [ "$hogs" -gt 0 ]; then
    if command -v stress-ng >/dev/null; then
        stress-ng --cpu "$hogs" --quiet >/dev/null 2>&1 &
        hog_pids+=($!)
        load="stress-ng --cpu $hogs"
    else
        for ((i = 0; i < hogs; ++i)); do
            bash -c 'while :; do :; done' &
            hog_pids+=($!)
        done
        load="$hogs busy shell loops"
    fi
fi

failures=()     # "name<TAB>run" for every failure seen
runs_done=0
host_runs_done=0
hunt_start=$SECONDS

# Keeps the output of each named test from the run's ctest log in its own file.
keep_failed_output() {
    local run_log="$1" folder="$2"
    shift 2
    mkdir -p "$folder"
    awk -v folder="$folder" -v names="$(printf '%s\n' "$@")" '
        BEGIN { n = split (names, list, "\n"); for (i = 1; i <= n; ++i) failed[list[i]] = 1 }
        /^[0-9]+\/[0-9]+ Testing: / { name = substr ($0, index ($0, "Testing: ") + 9); file = "" ;
                                      if (name in failed) { file = folder "/" name ".log" } }
        file != "" { print > file }' "$run_log"
}

# run_once LABEL CPU_LIST JOBS [CTEST OPTIONS...]: one ctest run; records its failures.
run_once() {
    local label="$1" cpus="$2" run_jobs="$3" start=$SECONDS status=0 where
    shift 3
    local folder="$logs/$label" ctest_cmd=(ctest --test-dir "$build" -j "$run_jobs" "$@")
    mkdir -p "$folder"
    if [ -n "$cpus" ]; then
        ctest_cmd=(taskset -c "$cpus" "${ctest_cmd[@]}")
        where="cores $cpus, -j $run_jobs"
    else
        where="all $cores cores, -j $run_jobs"
    fi

    "$tools_dir/with-display.sh" "${ctest_cmd[@]}" >"$folder/ctest.out" 2>&1 || status=$?
    cp "$build/Testing/Temporary/LastTest.log" "$folder/LastTest.log" 2>/dev/null || true

    local failed=()
    mapfile -t failed < <(sed -n '/^The following tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' "$folder/ctest.out")
    local tally
    tally="$(grep -E '^[0-9]+% tests passed' "$folder/ctest.out" || echo "no tests ran")"
    printf '%-12s %-26s %5ss  %s\n' "$label" "($where)" $((SECONDS - start)) "$tally"

    if [ "$status" -ne 0 ] && [ ${#failed[@]} -eq 0 ]; then
        failed=("ctest itself (see $folder/ctest.out)")
    fi
    local name
    for name in "${failed[@]}"; do
        echo "  FAILED $name"
        failures+=("$name"$'\t'"$label")
    done
    if [ ${#failed[@]} -gt 0 ]; then
        keep_failed_output "$folder/LastTest.log" "$folder/failed" "${failed[@]}"
    fi
}

echo "hunting flakes in $build: $runs whole-suite runs, $host_runs host-level runs, under $load; logs in $logs"

for ((run = 1; run <= runs; ++run)); do
    if ((run % 2 == 0)); then
        run_once "suite-$run" 0,1 "$pinned_jobs"
    else
        run_once "suite-$run" "" "$jobs"
    fi
    runs_done=$run
done

for ((run = 1; run <= host_runs; ++run)); do
    if ((run % 2 == 0)); then
        run_once "host-$run" 0,1 "$pinned_jobs" -R "$host_tests"
    else
        run_once "host-$run" "" "$jobs" -R "$host_tests"
    fi
    host_runs_done=$run
done

stop_load

echo
echo "== $runs_done whole-suite runs and $host_runs_done host-level runs in $(((SECONDS - hunt_start) / 60)) min, under $load"
if [ ${#failures[@]} -eq 0 ]; then
    echo "no test failed"
    exit 0
fi

echo "failed tests (times failed: runs); each failed test's output is in $logs/<run>/failed/"
printf '%s\n' "${failures[@]}" | awk -F '\t' '{ count[$1]++; where[$1] = where[$1] (where[$1] == "" ? "" : ", ") $2 }
    END { for (name in count) printf "  %-70s %3d: %s\n", name, count[name], where[name] }' | sort
exit 1
