# The private X session of tools/xsession.sh, its session bus included, plus an empty home and settings, for
# the bench scripts, which source this file.
source "$(dirname "${BASH_SOURCE[0]}")/../tools/xsession.sh"
mkdir -m 700 "$work/home"
export HOME=$work/home GSETTINGS_BACKEND=memory
sleep 0.5

machine_line() {
  echo "machine: $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo), $(nproc) cores; $(uname -sr)"
}

# Median of the numbers given as arguments.
median() {
  printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
