# Sourced by the install tests: sudo_stand_in FILE writes a stand-in for
# sudo there.  It answers as sudo answers a user it lets in without a
# password (TEST_SUDO nopasswd), one it lets in after a password (password),
# and one it refuses (refuses), whom it asks for the password first; with
# -n it asks none.  As set up by default, it passes none of the caller's
# variables on.  What it runs, and each password it asks for, goes to the
# file log beside it.
sudo_stand_in() {
  cat > "$1" <<'END'
#!/bin/sh
log="${0%/*}/log"
n=; [ "$1" = -n ] && { n=1; shift; }
case $TEST_SUDO in
  password) [ -n "$n" ] && { echo 'sudo: a password is required' >&2; exit 1; } ;;
  refuses)
    if [ -z "$n" ]; then echo 'sudo asks for a password' >> "$log"; echo 'u is not in the sudoers file.' >&2
    elif [ "$1" = -v ]; then echo 'Sorry, user u may not run sudo on host.' >&2
    else echo 'sudo: a password is required' >&2
    fi
    exit 1 ;;
esac
case $1 in -v | -l) exit 0 ;; esac
echo sudo >> "$log"
exec env -i PATH="$PATH" "$@"
END
  chmod +x "$1"
}
