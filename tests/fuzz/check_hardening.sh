#!/usr/bin/env bash
# Checks that an executable carries the hardening of the release build, as Debian's own check
# of a package does: position-independent, relocations read-only and bound at start-up, the
# stack protector in use, and fortified libc calls wherever fortification applies.
set -euo pipefail
exe=$1
[ -f "$exe" ] || { echo "$exe: no such executable" >&2; exit 1; }
failed=0
fail() { echo "$exe: $1" >&2; failed=1; }

readelf -h "$exe" | grep -Eq 'Type:[[:space:]]+DYN' || fail "not a position-independent executable"
readelf -lW "$exe" | grep -q 'GNU_RELRO' || fail "no read-only relocations (GNU_RELRO)"
readelf -dW "$exe" | grep -Eq '\(BIND_NOW\)|\(FLAGS_1\).*NOW' || fail "not bound at start-up (BIND_NOW)"

imports=$(readelf --dyn-syms -W "$exe" | awk '$7 == "UND" { sub(/@.*/, "", $8); print $8 }')
grep -qx '__stack_chk_fail' <<<"$imports" || fail "no stack protector (__stack_chk_fail)"

# Fortified code calls the checked __*_chk variants. Where none is called, a plain call of the
# formatted-output family shows that fortification was off: it replaces printf and its kin
# always, sprintf and snprintf wherever the buffer's size is known at compile time. Plain
# memcpy and the like prove nothing: they stay wherever the size is only known at run time.
if ! grep -Eq '^__[a-z0-9_]+_chk$' <<<"$imports"; then
    plain=$(grep -Ex 'v?(f|d|s|sn)?printf' <<<"$imports" | tr '\n' ' ' || true)
    [ -z "$plain" ] || fail "formatted output not fortified: $plain"
fi

[ "$failed" -eq 0 ] && echo "$exe: hardened"
exit "$failed"
