#!/usr/bin/env bash
# Files on other machines: three remote files of 200 MB (zone-less ISO stamps)
# merged through ssh over loopback, against copying each with `ssh HOST cat
# FILE` into a local file and merging those. A real sshd is started for the
# run on 127.0.0.2-4 at a free port, with keys made for it; the client's
# configuration names the three "hosts" web1, web2 and db1.
# Usage: bench/remote.sh [runs]   (data in $BENCH_DATA, default /tmp/varrowby-bench)
source "$(dirname "$0")/common.sh"
install_missing_packages openssh-server openssh-client
runs="${1:-5}"
cd "$BENCH_DATA"
VARROWBY="$VARROWBY_ROOT/build/varrowby"
export LC_ALL=C

make_set remote-3 3 200000000 local

ssh_dir="$(mktemp -d /tmp/varrowby-bench-ssh-XXXXXX)"
trap 'kill "$(cat "$ssh_dir/sshd.pid" 2>/dev/null)" 2>/dev/null; rm -rf "$ssh_dir"' EXIT
for key in host_key user_key; do ssh-keygen -q -t ed25519 -N '' -f "$ssh_dir/$key"; done
cp "$ssh_dir/user_key.pub" "$ssh_dir/authorized_keys"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.2", 0)); print(s.getsockname()[1])')
cat > "$ssh_dir/sshd_config" <<CONF
Port $port
ListenAddress 127.0.0.2
ListenAddress 127.0.0.3
ListenAddress 127.0.0.4
HostKey $ssh_dir/host_key
PidFile $ssh_dir/sshd.pid
AuthorizedKeysFile $ssh_dir/authorized_keys
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
StrictModes no
UsePAM no
LogLevel ERROR
CONF
{
    for alias in web1:127.0.0.2 web2:127.0.0.3 db1:127.0.0.4; do
        printf 'Host %s\n  HostName %s\n' "${alias%%:*}" "${alias#*:}"
    done
    printf 'Host *\n  Port %s\n  User %s\n  IdentityFile %s/user_key\n  IdentitiesOnly yes\n' \
        "$port" "$(id -un)" "$ssh_dir"
    printf '  UserKnownHostsFile %s/known_hosts\n  StrictHostKeyChecking yes\n  LogLevel ERROR\n' "$ssh_dir"
} > "$ssh_dir/ssh_config"
printf '[127.0.0.2]:%s,[127.0.0.3]:%s,[127.0.0.4]:%s %s\n' "$port" "$port" "$port" \
    "$(cut -d' ' -f1,2 "$ssh_dir/host_key.pub")" > "$ssh_dir/known_hosts"
mkdir -p "$ssh_dir/bin"
printf '#!/bin/sh\nexec /usr/bin/ssh -F %s/ssh_config "$@"\n' "$ssh_dir" > "$ssh_dir/bin/ssh"
chmod 700 "$ssh_dir/bin/ssh"
[ "$(id -u)" -eq 0 ] && mkdir -p /run/sshd
/usr/sbin/sshd -f "$ssh_dir/sshd_config"
export PATH="$ssh_dir/bin:$PATH" SSH_AUTH_SOCK=
for _ in $(seq 50); do ssh -o BatchMode=yes web1 true 2>/dev/null && break; sleep 0.1; done

data="$BENCH_DATA/remote-3"
copies="$ssh_dir/copies"
mkdir -p "$copies"
cat "$data"/f*.log > /dev/null
copy_then_merge="ssh web1 cat $data/f00000.log > $copies/a && ssh web2 cat $data/f00001.log > $copies/b && ssh db1 cat $data/f00002.log > $copies/c && $VARROWBY --join=time $copies/a $copies/b $copies/c > /dev/null"
hyperfine -N -w 1 -r "$runs" --export-json "$BENCH_DATA/remote.json" \
    -n peer "bash -c '$copy_then_merge'" \
    -n varrowby "bash -c '$VARROWBY --join=time web1:$data/f00000.log web2:$data/f00001.log db1:$data/f00002.log > /dev/null'" >/dev/null
print_ratio "merge of 3 remote files of 200 MB vs ssh cat, then merge" "$BENCH_DATA/remote.json" "-"
