#!/usr/bin/env bash
# Plays the seeded random player (tests/shell/monkey) for as long as asked, one seed after
# another, in the sanitizer build of scripts/test.sh. A failing seed keeps its log (every
# step, the fault and the line that replays it); a passing seed's log is removed.
#
#   scripts/monkey.sh [--seconds N] [--seed S] [--steps K] [--logs DIR] [--program P]
#
# --seconds: how long to play in all (60); --seed: the first seed (1); --steps: the most
# steps of one seed (1000); --logs: where the logs go (build/asan/monkey-logs);
# --program: another build of the monkey (build/asan/bin/test_shell_monkey).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds=60 seed=1 steps=1000 logs="$root/build/asan/monkey-logs"
program="$root/build/asan/bin/test_shell_monkey"
while (($#)); do
    case "$1" in
        --seconds) seconds="$2" ;;
        --seed) seed="$2" ;;
        --steps) steps="$2" ;;
        --logs) logs="$2" ;;
        --program) program="$2" ;;
        *) echo "monkey.sh: unknown option $1" >&2; exit 2 ;;
    esac
    shift 2
done

if [[ ! -x "$program" ]]; then
    cmake -S "$root" -B "$root/build/asan" -DCMAKE_BUILD_TYPE=Debug -DQUENDAL_SANITIZE=ON \
          -DQUENDAL_WERROR=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1"
    cmake --build "$root/build/asan" -j "$(nproc)" --target test_shell_monkey
fi
mkdir -p "$logs"

# The test's environment (tests/CMakeLists.txt); the program makes its own home.
export QT_QPA_PLATFORM="offscreen:configfile=$root/tests/shell/Screen800x600.json"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

end=$((SECONDS + seconds))
first=$seed runs=0 failed=0 played=0
while ((SECONDS < end)); do
    log="$logs/seed-$seed.log"
    if "$program" --seed "$seed" --steps "$steps" --seconds "$((end - SECONDS))" >"$log" 2>&1; then
        status=passed
    else
        status=FAILED
        failed=$((failed + 1))
    fi
    done_steps=$(grep -c "^monkey $seed step [0-9]*: [^ ]*: " "$log" || true)
    played=$((played + done_steps))
    runs=$((runs + 1))
    echo "monkey.sh: seed $seed $status, $done_steps steps"
    if [[ $status == passed ]]; then
        rm -f "$log"
    else
        echo "monkey.sh: the log of seed $seed: $log"
        grep -E "FAULT|ERROR: |runtime error|replay with" "$log" | head -n 5 || true
    fi
    seed=$((seed + 1))
done
echo "monkey.sh: $runs seeds ($first to $((seed - 1))), $played steps, $failed failed"
((failed == 0))
