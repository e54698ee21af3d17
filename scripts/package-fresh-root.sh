#!/usr/bin/env bash
# Proves the package's Depends: makes a fresh minimal Debian 12 root with
# debootstrap, installs build-package/package/qyclient_*.deb there with
# "apt-get install ./...deb" (no recommends), then starts the installed program
# as an ordinary user of that root on a virtual X server of this machine against
# the sandbox, until its login window shows. Slow (a few hundred MiB from the
# mirror), so not part of the test suite. Needs root (debootstrap, chroot, mounts).
# The mirror is read from this machine's own apt configuration.
#   bash scripts/package-fresh-root.sh        (runs scripts/package.sh first when no package exists)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "$(id -u)" -ne 0 ]; then
  exec sudo bash "$0" "$@"
fi
build="$root/build-package"
deb="$(ls "$build"/package/*.deb 2>/dev/null | head -n 1 || true)"
if [ -z "$deb" ] || [ ! -x "$build/bin/xw-sandbox" ]; then
  bash "$root/scripts/package.sh"
  deb="$(ls "$build"/package/*.deb | head -n 1)"
fi
bash "$root/scripts/setup.sh" debootstrap

# The Debian 12 repositories this machine uses: "URI suite" pairs.
mapfile -t repos < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' \
  | awk '$2 ~ /^(bookworm|stable)(-updates|-security)?$/' | sort -u)
mirror="$(printf '%s\n' "${repos[@]}" | awk '$2 == "bookworm" || $2 == "stable" { print $1; exit }')"
if [ -z "$mirror" ]; then
  echo "fresh-root: no Debian 12 (bookworm) repository in this machine's apt configuration" >&2
  exit 1
fi
echo "fresh-root: mirror $mirror"

work="$build/fresh-root"
base="$work/bookworm-minbase.tar"
mkdir -p "$work"
if [ ! -f "$base" ]; then
  echo "fresh-root: debootstrap --variant=minbase bookworm (once; kept in $base)"
  rm -rf "$work/base"
  debootstrap --variant=minbase bookworm "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1 \
    || { tail -n 30 "$work/debootstrap.log" >&2; exit 1; }
  tar -C "$work/base" -cf "$base.part" . && mv "$base.part" "$base"
  rm -rf "$work/base"
fi

target="$work/root"
mounts=()
sandbox_pid=""
xvfb_pid=""
client_pid=""
cleanup() {
  [ -n "$client_pid" ] && kill -- -"$client_pid" 2>/dev/null
  [ -n "$sandbox_pid" ] && kill "$sandbox_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  sleep 1
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -l "${mounts[$i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
rm -rf "$target"
mkdir -p "$target"
tar -C "$target" -xf "$base"
for r in "${repos[@]}"; do
  echo "deb ${r% *} ${r#* } main"
done >"$target/etc/apt/sources.list"
cp /etc/resolv.conf "$target/etc/resolv.conf"
mount_in() { # <type|--bind> <source> <dir under the root>
  mkdir -p "$target$3"
  if [ "$1" = --bind ]; then mount --bind "$2" "$target$3"; else mount -t "$1" "$2" "$target$3"; fi
  mounts+=("$target$3")
}
mount_in proc proc /proc
mount_in sysfs sys /sys
mount_in --bind /dev /dev
mount_in devpts devpts /dev/pts
mount_in tmpfs shm /dev/shm
mkdir -p /tmp/.X11-unix
mount_in --bind /tmp/.X11-unix /tmp/.X11-unix
# Downloaded packages are kept between runs (the root itself is new each time).
mkdir -p "$work/apt-archives/partial"
mount_in --bind "$work/apt-archives" /var/cache/apt/archives

cp "$deb" "$target/tmp/"
name="$(basename "$deb")"
echo "fresh-root: apt-get install ./$name"
chroot "$target" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
chroot "$target" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "./tmp/$name" \
  >"$work/apt-install.log" 2>&1 || { tail -n 40 "$work/apt-install.log" >&2; exit 1; }
grep -E "newly installed|^Need to get|^After this operation" "$work/apt-install.log"
echo "fresh-root: installed $(chroot "$target" dpkg-query -W -f='${Package} ${Version}\n' qyclient)"

# An ordinary user of that root, as a pupil's teacher would be.
chroot "$target" useradd -m teacher
chroot "$target" install -d -o teacher -m 0700 /run/user-teacher

# The sandbox and the X server run here; the root shares the loopback and the X socket.
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp 2>/dev/null; }
xvfb_pid=$XVFB_PID
read -r -t 60 display <&"${XVFB[0]}"
sandbox_log="$work/sandbox.log"
"$build/bin/xw-sandbox" --api-port 0 --media-port 0 --data "$work/sandbox-data" >"$sandbox_log" 2>&1 &
sandbox_pid=$!
for _ in $(seq 1 900); do
  grep -q "media listening" "$sandbox_log" && break
  kill -0 "$sandbox_pid" 2>/dev/null || { cat "$sandbox_log" >&2; exit 1; }
  sleep 0.2
done
api="$(sed -n 's/^xw-sandbox api listening on \(http[^ ]*\).*/\1/p' "$sandbox_log" | head -n 1)"
echo "fresh-root: sandbox $api, display :$display"

client_log="$work/client.log"
setsid chroot --userspec=teacher:teacher "$target" env -i HOME=/home/teacher USER=teacher LANG=C.UTF-8 \
  PATH=/usr/bin:/bin DISPLAY=":$display" XDG_RUNTIME_DIR=/run/user-teacher \
  qyclient --api-url "$api" >"$client_log" 2>&1 &
client_pid=$!
log="$target/home/teacher/.local/share/qyclient/infolog.log"
shown=""
for _ in $(seq 1 900); do
  if grep -q "openLogin 2" "$log" 2>/dev/null; then shown=1; break; fi
  kill -0 "$client_pid" 2>/dev/null || break
  sleep 0.2
done
sleep 2 # let the window draw before the picture
mkdir -p "$root/build/screenshots"
import -display ":$display" -window root "$root/build/screenshots/fresh_root_login.png" 2>/dev/null || true

echo "----- client output"
cat "$client_log"
echo "----- $log"
tr -d '\r' <"$log" 2>/dev/null | grep -v '^$' | grep -v '^[A-Z][a-z][a-z] ' || true
echo "----- the teacher's files of the program"
chroot "$target" find /home/teacher/.local/share/qyclient /home/teacher/.cache/qyclient -printf '%M %u %p\n' | sort -k3
echo "----- the program's folder (nothing but the program)"
ls -A "$target/usr/lib/qyclient"
if [ -z "$shown" ]; then
  echo "fresh-root: FAILED: the login window did not show" >&2
  exit 1
fi
echo "fresh-root: the login window showed (build/screenshots/fresh_root_login.png)"
