#!/usr/bin/env bash
# Checks that an executable carries the hardening of the release build, as Debian's own check
# of a package does: position-independent, relocations read-only and bound at start-up, the
# stack protector in use, and fortified libc calls wherever a fortifiable one is made.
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

# The libc functions that _FORTIFY_SOURCE can replace by a checked __*_chk variant.
fortifiable='memcpy|memmove|mempcpy|memset|stpcpy|stpncpy|strcat|strcpy|strncat|strncpy|sprintf|snprintf|vsprintf|vsnprintf|printf|fprintf|vprintf|vfprintf|dprintf|fgets|fread|read|pread|pread64|readlink|getcwd|realpath|wcscpy|wcsncpy|wmemcpy|wmemmove|wmemset|mbstowcs|wcstombs|poll|ppoll'
if ! grep -Eq '^__[a-z0-9_]+_chk$' <<<"$imports"; then
    unprotected=$(grep -Ex "$fortifiable" <<<"$imports" | tr '\n' ' ' || true)
    [ -z "$unprotected" ] || fail "fortifiable calls, none fortified: $unprotected"
fi

[ "$failed" -eq 0 ] && echo "$exe: hardened"
exit "$failed"
