# Sourced by install.sh and skipped.sh: how this user runs a command as
# root.  Sets root_way to "root" (already root), "sudo" (sudo lets the user
# in, perhaps after a password) or "su" (no sudo, or sudo refuses the user,
# so only root's password helps); for "su", no_sudo says why.
root_way=root
no_sudo=""
if [ "$(id -u)" -ne 0 ]; then
  # A user sudo refuses would be asked for a password that cannot help.
  # "sudo -n -v" tells that user ("may not run sudo") from one it lets in
  # after a password ("a password is required") without asking; "sudo -n
  # true" and "sudo -n -l" say the latter to both.
  root_way=sudo
  if ! command -v sudo >/dev/null; then
    no_sudo="this system has no sudo."
  elif ! said=$(LC_ALL=C sudo -n -v 2>&1) && ! grep -q "a password is required" <<< "$said"; then
    no_sudo="sudo says: $said"
  fi
  [ -z "$no_sudo" ] || root_way=su
fi
