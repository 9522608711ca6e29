# busy_loops.sh -- sourced by the pace benchmarks: two busy processes of the
# game's own priority that keep both cores loaded, started and stopped.
busy=()

stop_busy() {
    local p
    for p in "${busy[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${busy[@]}"; do wait "$p" 2>/dev/null || true; done
    busy=()
}

start_busy() {
    local k
    for k in 1 2; do
        ( exec bash -c 'while :; do :; done' ) &
        busy+=("$!")
    done
}
