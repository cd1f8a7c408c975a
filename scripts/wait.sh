# Sourced by the test scripts: waiting for a condition, never for the clock.
#   wait_for WHAT SECONDS COMMAND...
# Runs COMMAND every tenth of a second until it succeeds. After SECONDS (a
# deadline only a fault reaches) it says in one line what it waited for and
# what COMMAND printed last, and fails.
wait_for() {
    local what=$1 seconds=$2
    shift 2
    local deadline=$(($(date +%s) + seconds)) seen
    until seen=$("$@" 2>&1); do
        if [ "$(date +%s)" -ge "$deadline" ]; then
            seen=${seen//$'\n'/ | }
            echo "waited $seconds s for $what; saw last: ${seen:0:200}" >&2
            return 1
        fi
        sleep 0.1
    done
}
