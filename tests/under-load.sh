#!/usr/bin/env bash
# Runs a command with busy CPU hogs beside it, so that a check that leans on
# timing fails here rather than one day on a loaded machine:
#   tests/under-load.sh [--hogs N] [--limit SECONDS] COMMAND...
# N hogs (default 2) of Debian's stress-ng, each keeping one core busy; they
# stop when COMMAND ends, or after SECONDS at most (default 7200) whatever
# happens. Says the command's status, its time and the load beside it;
# exits with the command's status.
set -euo pipefail
cd "$(dirname "$0")/.."
hogs=2 limit=7200
while [ $# -gt 0 ]; do
    case $1 in
        --hogs) hogs=$2; shift 2 ;;
        --limit) limit=$2; shift 2 ;;
        *) break ;;
    esac
done
if [ $# -eq 0 ] || ! [[ $hogs =~ ^[0-9]+$ && $limit =~ ^[0-9]+$ ]] || [ "$limit" -eq 0 ]; then
    echo "usage: tests/under-load.sh [--hogs N] [--limit SECONDS] COMMAND..." >&2
    exit 2
fi
. scripts/prepare.sh
install_packages stress-ng
hog=
if [ "$hogs" -gt 0 ]; then
    stress-ng --cpu "$hogs" --timeout "${limit}s" --quiet &
    hog=$!
fi
trap '[ -z "$hog" ] || { kill "$hog" 2> /dev/null; wait "$hog" 2> /dev/null; }' EXIT
start=$(date +%s)
status=0
timeout -k 10 "$limit" "$@" || status=$?
read -r load _ < /proc/loadavg
echo "under-load: '$*' ended with status $status after $(( $(date +%s) - start )) s beside $hogs hogs (load $load at the end)"
exit "$status"
