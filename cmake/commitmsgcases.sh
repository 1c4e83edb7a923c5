#!/bin/sh
# The commit-msg hook's cases: each message with the exit status the hook must give it.
#   sh commitmsgcases.sh HOOK
set -u
hook=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
subject72=$(printf '%072d' 0 | tr 0 x)
check() { # expected-status description message [--merge]
  expected=$1 what=$2
  printf '%b' "$3" > "$work/message"
  # Run outside any checkout, so that a merge in progress there does not make every case a merge.
  (cd "$work" && GIT_DIR="$work/no-repository" LC_ALL=C sh "$hook" "$work/message" ${4:-}) > "$work/out" 2>&1
  status=$?
  if [ "$status" -ne "$expected" ]; then
    echo "FAIL: $what: status $status, expected $expected"; sed 's/^/  /' "$work/out"
    failures=$((failures + 1))
  fi
  if [ "$what" = "no body is only warned about" ] && ! grep -q 'warning: no body' "$work/out"; then
    echo "FAIL: $what: no warning"; failures=$((failures + 1))
  fi
}
check 0 "subject and body" 'Say what changed\n\nSay why.\n'
check 0 "72 characters" "$subject72\n\nWhy.\n"
check 1 "73 characters" "${subject72}y\n\nWhy.\n"
check 0 "72 characters beyond ASCII" "$(printf '%071d' 0 | tr 0 x)\303\244\n\nWhy.\n"
check 1 "empty subject" '\n\nA body alone.\n'
check 1 "only comments" '# Please enter the commit message\n#\n'
check 1 "no blank second line" 'Subject\nBody at once.\n'
check 0 "comments are not the message" 'Subject\n\nWhy.\n# Please enter the commit message\n'
check 0 "no body is only warned about" 'Subject only\n'
check 1 "a long merge subject" "Merge ${subject72}\n" --merge
check 0 "a merge needs no body" 'Merge branch main\n' --merge
check 0 "below the scissors is not the message" "Subject\n\nWhy.\n# ------------------------ >8 ------------------------\n${subject72}y\n"
[ $failures -eq 0 ] && echo "commit-msg: every case as expected"
exit $failures
