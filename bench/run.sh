#!/bin/sh
# Builds the benchmarks in a separate Release directory (build-bench), runs
# them and compares each median with its target. Extra arguments go to the
# benchmark program (for example --benchmark_filter=Sociogram).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"

if ! dpkg-query -W -f='${Status}' libbenchmark-dev 2>/dev/null | grep -q "install ok installed"; then
    if [ "$(id -u)" -eq 0 ]; then
        apt-get install -y libbenchmark-dev
    else
        sudo apt-get install -y libbenchmark-dev
    fi
fi

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKC_BENCH=ON
cmake --build "$build" -j2 --target kc_bench kc_bench_history kc_bench_form kaleidocircle kaleidocircle-export kc_bare_png

results="$build/bench-results.csv"
"$build/bench/kc_bench" --benchmark_out="$results" --benchmark_out_format=csv "$@"
history="$build/bench-history.csv"
rm -f "$history"
"$build/bench/kc_bench_history" --benchmark_out="$history" --benchmark_out_format=csv "$@"
form="$build/bench-form.csv"
rm -f "$form"
"$build/bench/kc_bench_form" --benchmark_out="$form" --benchmark_out_format=csv "$@"
# A filter that matches none of its benchmarks leaves no file.
touch "$history" "$form"

# Median targets in milliseconds (wall time), by benchmark name; memory
# targets come with their runs, labelled "peak_kib=N limit_kib=M" (the peak
# resident memory a read adds, and its limit).
awk -F, '
BEGIN {
    target["BM_BarGraphDraw"] = 20
    target["BM_TargetDiagramDraw"] = 20
    target["BM_CategoriesAndIndices"] = 10
    target["BM_CategoriesUnevenAnswers"] = 100
    target["BM_MetricTableDraw"] = 20
    target["BM_SociogramDraw/800/600"] = 30
    target["BM_SociogramDraw/4000/4000"] = 250
    target["BM_SociogramRedraw"] = 30
    target["BM_SociogramSvg"] = 50
    target["BM_SociogramHover"] = 4
    target["BM_SociogramDragMove"] = 1
    target["BM_ArrangeLargest/800/600/0"] = 100
    target["BM_ArrangeLargest/4000/4000/0"] = 100
    target["BM_ArrangeLargest/4000/4000/1"] = 100
    target["BM_TestFileWriteRead"] = 5
    target["BM_ExportSociogramProcess"] = 150
    target["BM_BarePngProcess"] = 150
    target["BM_ClassReport"] = 300
    target["BM_ExportReportProcess"] = 500
    target["BM_UndoRedoAnswer"] = 2
    target["BM_UndoRedoSociogramMove"] = 2
    target["BM_GroupsSolve/30"] = 200
    target["BM_GroupsSolve/100"] = 1000
    target["BM_GroupsSolveLargest"] = 1000
    target["BM_GroupsPairs/100"] = 50
    target["BM_GroupsPairs/99"] = 1000
    target["BM_FormImport"] = 50
    target["BM_CompareLargest"] = 20
    # The export process against a bare Qt program that paints a PNG: an aim,
    # reported but not enforced, since most of the difference is the PNG
    # encoding of the picture, whose bytes must stay as they are.
    ratioAim = 2
    failed = 0
    checked = 0
}
{
    name = $1
    gsub(/"/, "", name)
    if ($9 ~ /true/) {
        printf "%-32s FAILED %s\n", name, $10
        failed = 1
        next
    }
    if ($8 ~ /peak_kib=/) {
        label = $8
        gsub(/"/, "", label)
        split(label, parts, /[ =]/)
        peak = parts[2]; limit = parts[4]
        sub(/\/iterations.*/, "", name)
        verdict = (peak + 0 <= limit + 0) ? "ok" : "TOO MUCH MEMORY"
        if (peak + 0 > limit + 0) failed = 1
        checked++
        printf "%-32s peak %9.1f MB  limit %6.1f MB  %s\n", name, peak / 1024, limit / 1024, verdict
        next
    }
    if (name !~ /_median$/)
        next
    sub(/_median$/, "", name)
    # Drop the run settings Google Benchmark appends (repeats, iterations, real_time).
    gsub(/\/(repeats|iterations|real_time|min_time)[^\/]*/, "", name)
    if (!(name in target))
        next
    unit = $5
    gsub(/"/, "", unit)
    ms = $3
    if (unit == "ns") ms = ms / 1000000
    else if (unit == "us") ms = ms / 1000
    else if (unit == "s") ms = ms * 1000
    median[name] = ms
    verdict = (ms <= target[name]) ? "ok" : "TOO SLOW"
    if (ms > target[name]) failed = 1
    checked++
    printf "%-32s median %9.3f ms  target %6.1f ms  %s\n", name, ms, target[name], verdict
}
END {
    if (checked == 0) { print "no benchmark results to check"; exit 1 }
    if (("BM_ExportSociogramProcess" in median) && ("BM_BarePngProcess" in median) && median["BM_BarePngProcess"] > 0) {
        ratio = median["BM_ExportSociogramProcess"] / median["BM_BarePngProcess"]
        verdict = (ratio <= ratioAim) ? "ok" : "above the aim"
        printf "%-32s ratio  %9.2f     aim    %6.1f     %s\n", "export / bare Qt PNG process", ratio, ratioAim, verdict
    }
    exit failed
}' "$results" "$history" "$form"
