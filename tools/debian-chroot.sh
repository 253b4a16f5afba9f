# A fresh Debian 12 or 13 in a folder of its own, for the scripts that check the game on a clean machine
# (tools/install-check, tools/suite-check): sourced, not run.
# The caller sets suite (bookworm or trixie) and fresh (true: make the base again); make_root then sets root.

# The machine's own Debian release, the default suite.
machine_suite() { (. /etc/os-release && echo "${VERSION_CODENAME:-}"); }

case ${suite:=$(machine_suite)} in
  bookworm | trixie) ;;
  *) echo "no such suite: '$suite' (bookworm or trixie)" >&2; exit 2 ;;
esac

root=""
mounts=()
pids=()
cleanup_root() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  sleep 0.5
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[$i]}" 2> /dev/null || true; done
  [ -n "$root" ] || return 0
  # Never delete through a mount that is still there: /dev would go with it.
  if findmnt -rn -o TARGET | grep -q "^$root/"; then
    echo "left $root in place: something is still mounted under it" >&2
  else
    rm -rf "$root"
  fi
}

in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive "$@"
}

# The first mirror of this machine's apt sources whose release has the given label.
debian_repo() {
  apt-get indextargets --format '$(REPO_URI) $(LABEL)' 'Origin: Debian' 'Created-By: Packages' |
    awk -v label="$1" '$2 == label { print $1; exit }'
}

# Unpacks the cached base of the suite (made with debootstrap the first time) into a new folder, points its apt
# at the machine's mirrors and mounts what programs inside need. The caller traps cleanup_root on EXIT.
make_root() {
  "$top/tools/install-packages" <(printf '%s\n' debootstrap)
  local mirror security cache base
  mirror=$(debian_repo Debian)
  security=$(debian_repo Debian-Security)
  [ -n "$mirror" ] || { echo "no Debian mirror in this machine's apt sources" >&2; exit 1; }
  cache=${XDG_CACHE_HOME:-$HOME/.cache}/pilvoro
  base=$cache/$suite-minbase.tar
  root=$(mktemp -d "${TMPDIR:-/var/tmp}/pilvoro-$suite.XXXXXX")

  if $fresh || [ ! -s "$base" ]; then
    step "debootstrap $suite (minbase) from $mirror"
    debootstrap --variant=minbase "$suite" "$root" "$mirror" > "$root.debootstrap.log" 2>&1 ||
      { tail -n 20 "$root.debootstrap.log"; exit 1; }
    rm -f "$root.debootstrap.log"
    mkdir -p "$cache"
    tar -C "$root" -cf "$base.new" . && mv "$base.new" "$base"
  else
    step "$suite base from $base"
    tar -C "$root" -xf "$base"
  fi

  {
    echo "deb $mirror $suite main"
    echo "deb $mirror $suite-updates main"
    [ -z "$security" ] || echo "deb $security $suite-security main"
  } > "$root/etc/apt/sources.list"
  # apt fetches as its own user, which must be able to reach the lists inside.
  chmod 755 "$root"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # Packages must not start services on the machine that hosts the chroot.
  printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
  chmod +x "$root/usr/sbin/policy-rc.d"
  mount -t proc proc "$root/proc" && mounts+=("$root/proc")
  mount -t sysfs sysfs "$root/sys" && mounts+=("$root/sys")
  mount --bind /dev "$root/dev" && mounts+=("$root/dev")
  mount --bind /dev/pts "$root/dev/pts" && mounts+=("$root/dev/pts")
  mount -t tmpfs tmpfs "$root/dev/shm" && mounts+=("$root/dev/shm")
  mount -t tmpfs tmpfs "$root/tmp" && mounts+=("$root/tmp")
}

# Runs the package's autopkgtest on the root itself, as root inside it (the null virt server): the folder given
# (a path inside the root) holds the source package and the .deb, as tools/package leaves them in dist/.
autopkgtest_in_root() {
  local dist=$1 deb
  deb=$(cd "$root$dist" && ls pilvoro_*_"$(dpkg --print-architecture)".deb)
  in_root apt-get install -y -qq --no-install-recommends autopkgtest dpkg-dev > "$root/tmp/autopkgtest.log" 2>&1 ||
    { cat "$root/tmp/autopkgtest.log"; exit 1; }
  in_root sh -c "cd $dist && autopkgtest --output-dir /tmp/autopkgtest ./$deb ./${deb%_*}.dsc -- null"
}
