#!/usr/bin/env bash
# Tells whether this machine can execute 32-bit x86 programs, which Wine needs to
# run the 32-bit Windows build: some machines of our kind can, some cannot. It
# does so by running one: a static 32-bit program of three instructions, built
# with the binutils that come with the compiler, that only exits.
#   exit 0: it ran
#   exit 1: it did not; the reason is printed on standard output
#   exit 2: the program could not be built (the answer is unknown)
set -uo pipefail

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

printf '.globl _start\n_start:\n    movl $1, %%eax\n    xorl %%ebx, %%ebx\n    int $0x80\n' >"$work/exit32.s"
if ! as --32 -o "$work/exit32.o" "$work/exit32.s" || ! ld -m elf_i386 -o "$work/exit32" "$work/exit32.o"; then
    echo "can-run-32bit: cannot build the 32-bit test program" >&2
    exit 2
fi

error="$( ("$work/exit32") 2>&1 )"
status=$?
[ "$status" -eq 0 ] && exit 0

echo "this machine cannot execute 32-bit programs (a 32-bit test program: ${error##*: }${error:+, }exit code $status)"
exit 1
